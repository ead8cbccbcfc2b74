#pragma once

#include <QString>
#include <QStringView>

// A captain's name as it is shown inside one of the program's own sentences: an isolated run
// (FSI ... PDI), so that a Hebrew or Arabic name reads in its own direction and nothing typed in
// a name can reorder the words around it. A name may close isolates it never opened, or end
// the paragraph, and so escape: those characters are made harmless here.
QString isolated(QStringView name);
