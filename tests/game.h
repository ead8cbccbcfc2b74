#pragma once

// A shown game window with scripted captains, and readable views of the board.

#include "model.h"

#include "board/board.h"
#include "scoreboard/scoreboard.h"
#include "window/button.h"
#include "window/colours.h"
#include "window/form1.h"
#include "window/label.h"

#include <QLabel>
#include <QStringList>
#include <QTest>

// A prompt that hands out `answers` in turn and writes down each label it was shown.
inline Form1::Prompt scriptedPrompt(QStringList answers, QStringList *asked = nullptr)
{
    return [answers, asked, next = 0](const QString &label, const QString &) mutable {
        if (asked)
            asked->append(label);
        return next < answers.size() ? answers.at(next++) : QStringLiteral("fallback");
    };
}

struct Game
{
    Form1 window;

    explicit Game(const QString &white = QStringLiteral("pat"),
                  const QString &blue = QStringLiteral("sam"))
    {
        board::connect(window);
        scoreboard::connect(window);
        window.load(scriptedPrompt({white, blue}));
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }

    bool active = false;
};

// The button that a step of a click script names: a tile's index, B or W for an answer, N for
// Reset Board; nullptr for anything else.
inline Button *buttonNamed(Form1 &w, const QString &step)
{
    bool isTile = false;
    const int index = step.toInt(&isTile);
    if (isTile)
        return index >= 0 && index < Form1::tileCount ? w.cmdletter[index] : nullptr;
    return step == u"B" ? w.cmdblueanswer
           : step == u"W" ? w.cmdwhiteanswer
           : step == u"N" ? w.cmdnewgame
                          : nullptr;
}

// One letter a tile: y open, r selected, b BLUE, w WHITE, ? anything else.
inline QString faces(const Form1 &window)
{
    QString out;
    for (const Button *tile : window.cmdletter) {
        const QColor face = tile->face();
        out += face == Colour::openTile       ? u'y'
               : face == Colour::selectedTile ? u'r'
               : face == Colour::blueTeam     ? u'b'
               : face == Colour::whiteTeam    ? u'w'
                                              : u'?';
    }
    return out;
}

// The tiles' captions, '.' for an empty one.
inline QString captions(const Form1 &window)
{
    QString out;
    for (const Button *tile : window.cmdletter)
        out += tile->caption().isEmpty() ? QStringLiteral(".") : tile->caption();
    return out;
}

// The button that a reference-model event clicks.
inline Button *buttonFor(Form1 &w, int event)
{
    const std::array<Button *, Model::EventCount - Model::tiles> others{
        w.cmdwhiteanswer, w.cmdblueanswer, w.cmdnewgame,   w.cmdwhiteplus,
        w.cmdwhiteminus,  w.cmdblueplus,   w.cmdblueminus, w.cmdreset};
    return event < Model::tiles ? w.cmdletter[event] : others[event - Model::tiles];
}

// The first difference between the window and the model, or an empty string; also checks
// what must hold whatever was clicked.
inline QString difference(const Form1 &w, const Model &m)
{
    using namespace Qt::StringLiterals;
    if (w.cmdwhiteanswer->isEnabled() != w.cmdblueanswer->isEnabled())
        return u"the answer buttons differ in their enabled state"_s;
    if (w.selectedletter < 0 || w.selectedletter >= Form1::tileCount)
        return u"selectedletter is %1"_s.arg(w.selectedletter);
    const QString shown = faces(w);
    for (int i = 0; i < Model::tiles; ++i) {
        if (shown[i] != QLatin1Char(m.face[i]))
            return u"tile %1 looks '%2' (%3), expected '%4'"_s.arg(i)
                .arg(shown[i])
                .arg(w.cmdletter[i]->face().name())
                .arg(QLatin1Char(m.face[i]));
        if (w.cmdletter[i]->caption() != m.caption[i])
            return u"tile %1 reads '%2', expected '%3'"_s.arg(i).arg(w.cmdletter[i]->caption(),
                                                                    m.caption[i]);
        if (!w.cmdletter[i]->isEnabled())
            return u"tile %1 is disabled"_s.arg(i);
    }
    if (w.cmdblueanswer->isEnabled() != m.awaiting)
        return u"answer buttons enabled: %1, expected %2"_s.arg(!m.awaiting).arg(m.awaiting);
    if (w.lblmessage->text() != m.message)
        return u"message '%1', expected '%2'"_s.arg(w.lblmessage->text(), m.message);
    if (w.lblwhitescore->text() != QString::number(m.white))
        return u"WHITE score %1, expected %2"_s.arg(w.lblwhitescore->text()).arg(m.white);
    if (w.lblbluescore->text() != QString::number(m.blue))
        return u"BLUE score %1, expected %2"_s.arg(w.lblbluescore->text()).arg(m.blue);
    if (w.cmdwhiteanswer->caption() != u"White Answer ("_s + m.whiteName + u')'
        || w.cmdblueanswer->caption() != u"Blue Answer ("_s + m.blueName + u')')
        return u"an answer button's caption changed"_s;
    for (const Button *b : {w.cmdnewgame, w.cmdquit, w.cmdwhiteplus, w.cmdwhiteminus,
                            w.cmdblueplus, w.cmdblueminus, w.cmdreset})
        if (!b->isEnabled() || b->face() != Colour::panel)
            return b->objectName() + u" changed its look"_s;
    return {};
}

inline const QString homeFaces = QStringLiteral("yyyyyyyyyyyyyyyyyyyyyyyyy");
inline const QString homeCaptions = QStringLiteral("NHETFBQZGYVDRSUAJWMCKOPIL");
