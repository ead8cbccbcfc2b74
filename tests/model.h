#pragma once

// A reference model of the board and the scores: what the window must show after any clicks,
// in plain C++ with no widgets, written from the rules rather than from the handlers.

#include <QString>

#include <array>

struct Model
{
    enum Event : int {
        // 0..24: a click of that tile
        WhiteAnswer = 25,
        BlueAnswer,
        NewGame,
        WhitePlus,
        WhiteMinus,
        BluePlus,
        BlueMinus,
        ResetScores,
        EventCount
    };
    static constexpr int tiles = 25;
    static constexpr char homeLetters[tiles + 1] = "NHETFBQZGYVDRSUAJWMCKOPIL";

    // Faces: y open, r selected, b BLUE, w WHITE.
    std::array<char, tiles> face;
    std::array<QString, tiles> caption;
    bool awaiting = false;
    int selected = 0;
    char selectedFace = 'y';
    QString selectedCaption;
    QString message = QStringLiteral("New game, select first letter");
    int white = 0;
    int blue = 0;
    QString whiteName, blueName;

    Model(const QString &whiteName, const QString &blueName)
        : whiteName(whiteName), blueName(blueName)
    {
        resetBoard();
    }

    void resetBoard()
    {
        face.fill('y');
        for (int i = 0; i < tiles; ++i)
            caption[i] = QString(QLatin1Char(homeLetters[i]));
    }

    void apply(int event)
    {
        if (event >= 0 && event < tiles) {
            if (awaiting) { // the misclicked tile gets back what it had
                face[selected] = selectedFace;
                caption[selected] = selectedCaption;
            }
            selected = event;
            selectedFace = face[event];
            selectedCaption = caption[event];
            face[event] = 'r';
            message = QStringLiteral("What '") + selectedCaption + QStringLiteral("' ....?");
            awaiting = true;
            return;
        }
        switch (event) {
        case WhiteAnswer:
        case BlueAnswer:
            if (!awaiting)
                return; // a disabled button takes no click
            face[selected] = event == BlueAnswer ? 'b' : 'w';
            caption[selected].clear();
            message = (event == BlueAnswer ? blueName : whiteName)
                      + QStringLiteral(", select a letter");
            awaiting = false;
            return;
        case NewGame:
            resetBoard();
            message = QStringLiteral("New game, select first letter");
            awaiting = false;
            return;
        case WhitePlus: white = white == 99 ? 99 : white + 1; return;
        case WhiteMinus: white = white == 0 ? 0 : white - 1; return;
        case BluePlus: blue = blue == 99 ? 99 : blue + 1; return;
        case BlueMinus: blue = blue == 0 ? 0 : blue - 1; return;
        case ResetScores: white = blue = 0; return;
        }
    }

    static QString name(int event)
    {
        static const char *const names[] = {"WHITE answer", "BLUE answer", "Reset Board",
                                            "WHITE +",      "WHITE -",     "BLUE +",
                                            "BLUE -",       "Reset Scores"};
        return event < tiles ? QStringLiteral("tile %1").arg(event)
                             : QString::fromLatin1(names[event - tiles]);
    }
};
