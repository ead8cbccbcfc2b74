#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

class Button;
class Frame;
class Label;
class QButtonGroup;

// The game window and the program's only store of game state.
//
// The state lives in the controls, under the names the design gives them: a tile's letter is
// its caption, its owner is its face colour, a score is its label's text, and whether a
// selection awaits an answer is the enabled flag of cmdblueanswer. Beside them the window keeps
// a few state fields. The window knows nothing of the game's rules: board/ and scoreboard/
// connect their handlers to these controls, and the handlers read the state back from them.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int tileCount = 25;

    // Asks for one line of text under a title; returns the text, or an empty string on Cancel
    // or when the prompt is closed.
    using Prompt = std::function<QString(const QString &label, const QString &title)>;

    explicit Form1(QWidget *parent = nullptr);

    // Load step, before the window is first shown: asks for the WHITE captain until the answer
    // is not empty, then likewise for the BLUE captain, and makes both display names.
    void load(const Prompt &prompt);

    // Activation step: writes the captains' display names into the answer buttons.
    void activate();

    // The entry's first character (a whole code point) upper case, every other one lower case,
    // in the case mapping of the default locale.
    static QString displayName(const QString &entry);

    // The letter tile `index` carries at start and after a board reset; index is 0..24.
    static QString homeLetter(int index);

    static QString newGameMessage();

    // The bars painted around the board, which are no widgets: each one's name (Shape1 ..
    // Shape6, Shape7(0) .. Shape7(2)) and place in the window.
    static QList<std::pair<QString, QRect>> bars();

    // Controls, by name.
    Frame *Frame3 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;

    Frame *Frame1 = nullptr;
    Button *cmdwhiteanswer = nullptr;
    Button *cmdblueanswer = nullptr;
    Button *cmdnewgame = nullptr;
    Button *cmdquit = nullptr;

    Frame *Frame2 = nullptr;
    Label *Label4 = nullptr;
    Label *lblwhitescore = nullptr;
    Button *cmdwhiteplus = nullptr;
    Button *cmdwhiteminus = nullptr;
    Label *Label6 = nullptr;
    Label *lblbluescore = nullptr;
    Button *cmdblueminus = nullptr;
    Button *cmdblueplus = nullptr;
    Button *cmdreset = nullptr;

    std::array<Button *, tileCount> cmdletter{};
    QButtonGroup *letters = nullptr; // cmdletter as one group, id = tile index

    Label *lblmessage = nullptr;

    // Window state fields, kept for the start-up and board handlers.
    qint16 selectedletter = 0;  // always a tile index 0..24
    QString selectedcaption;    // caption of tile selectedletter when it was selected
    QColor selectedcolour;      // face of tile selectedletter just before it turned red
    QString whiteentry;
    QString blueentry;
    QString whitename;
    QString bluename;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawOffScreen();
    void quitClicked();
};

// The prompt a person answers: a modal QInputDialog.
QString askWithDialog(const QString &label, const QString &title);
