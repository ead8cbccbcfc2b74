#pragma once

// A shown game window with scripted captains, and readable views of the board.

#include "model.h"

#include "board/board.h"
#include "scoreboard/scoreboard.h"
#include "window/button.h"
#include "window/colours.h"
#include "window/form1.h"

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

inline const QString homeFaces = QStringLiteral("yyyyyyyyyyyyyyyyyyyyyyyyy");
inline const QString homeCaptions = QStringLiteral("NHETFBQZGYVDRSUAJWMCKOPIL");
