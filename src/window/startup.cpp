// Start-up and shutdown of the game window.
#include "form1.h"

#include "button.h"
#include "casing.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QInputDialog>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {
const QString promptTitle = u"Kestrelix!"_s;

// Nobody answers a prompt sooner: by then the first prompt is on screen and waits for typing.
constexpr std::chrono::milliseconds promptPause(250);

QString askForEntry(const Form1::Prompt &prompt, const QString &label)
{
    QString entry;
    do
        entry = casing::upper(prompt(label, promptTitle));
    while (entry.isEmpty());
    return entry;
}
} // namespace

void Form1::load(const Prompt &prompt)
{
    selectedletter = 0;
    // While the host types, the window is drawn once off screen: its fonts, glyphs and button
    // faces are then ready, and it appears at once after the last OK.
    QTimer::singleShot(promptPause, this, &Form1::drawOffScreen);
    whiteentry = askForEntry(prompt, u"Please nominate a captain for the WHITE team."_s);
    blueentry = askForEntry(prompt, u"Please nominate a captain for the BLUE team."_s);
    whitename = displayName(whiteentry);
    bluename = displayName(blueentry);
}

void Form1::activate()
{
    cmdwhiteanswer->setCaption(u"White Answer ("_s, whitename, u")"_s);
    cmdblueanswer->setCaption(u"Blue Answer ("_s, bluename, u")"_s);
}

QString Form1::displayName(const QString &entry)
{
    if (entry.isEmpty())
        return entry;
    // A character outside the Basic Multilingual Plane is two UTF-16 units and stays whole.
    const qsizetype first = entry.at(0).isHighSurrogate() && entry.size() > 1
                                    && entry.at(1).isLowSurrogate()
                            ? 2
                            : 1;
    const QString head = entry.first(first);
    // The rest is lowered together with the first character, so that each letter has its
    // context in the name: a Greek word of two letters still ends in a final sigma.
    const QString lowered = casing::lower(entry);
    const QString headLowered = casing::lower(head);
    const QString rest = lowered.startsWith(headLowered) ? lowered.sliced(headLowered.size())
                                                         : casing::lower(entry.sliced(first));
    return casing::upper(head) + rest;
}

void Form1::drawOffScreen()
{
    if (isVisible())
        return;
    // The native window and its backing store are made now, and the window is drawn once into
    // that store: showing the window then only maps it, and its first paint finds the fonts,
    // glyphs and controls' looks ready, and the store's memory already mapped and written.
    create();
    QBackingStore *store = backingStore();
    store->resize(size());
    const QRegion all(rect());
    store->beginPaint(all);
    render(store->paintDevice());
    store->endPaint();
}

void Form1::quitClicked()
{
    QCoreApplication::quit();
}

QString askWithDialog(const QString &label, const QString &title)
{
    return QInputDialog::getText(nullptr, title, label);
}
