#include "platform.h"

#include <QByteArray>

void platform::prepareApplication()
{
#ifdef Q_OS_WIN
    // Qt 6.4 draws text with GDI by default, and GDI's engine crashed on a captain's name of
    // emoji; DirectWrite, the engine Windows itself now uses, draws it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=directwrite"));
#endif
}
