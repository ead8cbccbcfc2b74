#include "form1.h"

#include "bevel.h"
#include "button.h"
#include "colours.h"
#include "frame.h"
#include "label.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

// The window's layout in the design's own units: lengths in twips, font sizes in points.
namespace {

constexpr int twipsPerPixel = 15;

constexpr char newGameText[] = "New game, select first letter";

struct Twips
{
    int left, top, width, height;
    constexpr QRect toPixels() const
    {
        return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
                height / twipsPerPixel};
    }
};

constexpr QSize clientArea(10965 / twipsPerPixel, 7485 / twipsPerPixel);

enum class Face { Arial, CourierNew, MsSansSerif };

struct FontSpec
{
    Face face;
    double points;
    bool bold = true;
    // A captain's name may be in any script, so its controls fall back on other faces for
    // characters the face lacks. The program's own texts need none, and skipping the fallback
    // search spares fontconfig's slowest call at start.
    bool showsNames = false;
};

// The face itself where it is installed, else its metric-compatible stand-in. Asking Qt for a
// family that is not installed costs a fontconfig fallback search per font, so the choice is
// made once, from the font database.
QString family(Face face)
{
    struct Choice
    {
        const char16_t *face, *standIn, *twin = nullptr;
    };
    // MS Sans Serif is a bitmap face of about Arial's width: Liberation Sans, not a wider sans.
    // DirectWrite lists no bitmap faces; Windows has the same design and metrics in TrueType as
    // Microsoft Sans Serif, its twin.
    static constexpr Choice choices[] = {
        {u"Arial", u"Liberation Sans"},
        {u"Courier New", u"Liberation Mono"},
        {u"MS Sans Serif", u"Liberation Sans", u"Microsoft Sans Serif"},
    };
    static const auto resolved = [] {
        // QFontDatabase::hasFamily() would ask fontconfig for aliases: the list is enough.
        const QStringList installed = QFontDatabase::families();
        std::array<QString, std::size(choices)> out;
        for (size_t i = 0; i < out.size(); ++i) {
            const Choice &choice = choices[i];
            const char16_t *chosen = choice.face;
            for (const char16_t *name : {choice.face, choice.twin, choice.standIn}) {
                if (name && installed.contains(QString::fromUtf16(name))) {
                    chosen = name;
                    break;
                }
            }
            out[i] = QString::fromUtf16(chosen);
        }
        return out;
    }();
    return resolved[size_t(face)];
}

// Pixel sizes, not point sizes: the window is drawn the same whatever dpi the desktop reports,
// and Qt's device-independent pixels still scale it as a whole on a high-dpi screen.
QFont makeFont(FontSpec wanted)
{
    QFont font(family(wanted.face));
    font.setStyleHint(wanted.face == Face::CourierNew ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(qRound(wanted.points * 96 / 72));
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    if (!wanted.showsNames)
        font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

constexpr FontSpec windowFont{Face::MsSansSerif, 8.25, false};

struct FrameRow
{
    Frame *Form1::*control;
    const char *name;
    Twips place;
    const char *caption;
};

constexpr FrameRow frames[] = {
    {&Form1::Frame3, "Frame3", {120, 120, 3735, 1335}, ""},
    {&Form1::Frame1, "Frame1", {120, 1560, 3735, 1695}, "Controls"},
    {&Form1::Frame2, "Frame2", {120, 3360, 3735, 3015}, "Scores"},
};

struct LabelRow
{
    Label *Form1::*control;
    const char *name;
    Frame *Form1::*frame; // nullptr: directly on the window
    Twips place;
    FontSpec font;
    bool border;
    QColor background;
    const char *caption;
    const char *description = ""; // for a screen reader, where the place alone tells it
};

constexpr LabelRow labels[] = {
    {&Form1::Label1, "Label1", &Form1::Frame3, {120, 240, 3495, 855}, {Face::Arial, 26.25},
     false, Colour::panel, "Kestrelix!"},
    {&Form1::Label2, "Label2", &Form1::Frame3, {120, 960, 3495, 255}, {Face::MsSansSerif, 8.25},
     false, Colour::panel, "By the Kestrelix developers, 2026"},
    {&Form1::Label4, "Label4", &Form1::Frame2, {240, 240, 1335, 375}, {Face::Arial, 18}, false,
     Colour::panel, "WHITE"},
    {&Form1::lblwhitescore, "lblwhitescore", &Form1::Frame2, {240, 720, 1335, 1095},
     {Face::Arial, 48}, true, Colour::displayWhite, "0", "WHITE team's score"},
    {&Form1::Label6, "Label6", &Form1::Frame2, {2160, 240, 1335, 375}, {Face::Arial, 18}, false,
     Colour::panel, "BLUE"},
    {&Form1::lblbluescore, "lblbluescore", &Form1::Frame2, {2160, 720, 1335, 1095},
     {Face::Arial, 48}, true, Colour::displayWhite, "0", "BLUE team's score"},
    {&Form1::lblmessage, "lblmessage", nullptr, {120, 6600, 10695, 735},
     {Face::CourierNew, 27.75, true, true}, true, Colour::displayWhite, newGameText},
};

struct ButtonRow
{
    Button *Form1::*control;
    const char *name;
    Frame *Form1::*frame;
    Twips place;
    FontSpec font;
    const char *caption;
    bool enabled;
    const char *description = "";
};

// In focus order.
constexpr ButtonRow buttons[] = {
    {&Form1::cmdwhiteanswer, "cmdwhiteanswer", &Form1::Frame1, {1920, 240, 1695, 615},
     {Face::Arial, 8.25, true, true}, "White Answer", false},
    {&Form1::cmdblueanswer, "cmdblueanswer", &Form1::Frame1, {1920, 960, 1695, 615},
     {Face::Arial, 8.25, true, true}, "Blue Answer", false},
    {&Form1::cmdnewgame, "cmdnewgame", &Form1::Frame1, {120, 240, 1695, 615},
     {Face::Arial, 8.25}, "Reset Board", true},
    {&Form1::cmdquit, "cmdquit", &Form1::Frame1, {120, 960, 1695, 615}, {Face::Arial, 8.25},
     "Quit", true},
    {&Form1::cmdwhiteplus, "cmdwhiteplus", &Form1::Frame2, {960, 1920, 615, 480},
     {Face::Arial, 20.25}, "+", true, "Adds one to the WHITE team's score"},
    {&Form1::cmdwhiteminus, "cmdwhiteminus", &Form1::Frame2, {240, 1920, 615, 480},
     {Face::Arial, 20.25}, "-", true, "Takes one from the WHITE team's score"},
    {&Form1::cmdblueminus, "cmdblueminus", &Form1::Frame2, {2160, 1920, 615, 495},
     {Face::Arial, 20.25}, "-", true, "Takes one from the BLUE team's score"},
    {&Form1::cmdblueplus, "cmdblueplus", &Form1::Frame2, {2880, 1920, 615, 495},
     {Face::Arial, 20.25}, "+", true, "Adds one to the BLUE team's score"},
    {&Form1::cmdreset, "cmdreset", &Form1::Frame2, {240, 2520, 3255, 375}, {Face::Arial, 15.75},
     "Reset Scores", true},
};

constexpr char16_t homeLetters[Form1::tileCount + 1] = u"NHETFBQZGYVDRSUAJWMCKOPIL";

constexpr FontSpec tileFont{Face::CourierNew, 48};
constexpr int tileSize = 975;
constexpr int tilePitch = 960;

// Five columns of five; the odd columns sit half a pitch higher, as on a hexagonal board.
constexpr Twips tilePlace(int index)
{
    const int column = index / 5;
    const int row = index % 5;
    const int top = (column % 2 == 0 ? 1080 : 600) + tilePitch * row;
    return {5040 + tilePitch * column, top, tileSize, tileSize};
}

// The bars that frame the board, bottom first.
struct RectangleRow
{
    const char *name;
    Twips place;
    QColor fill;
};

constexpr RectangleRow rectangles[] = {
    {"Shape1", {4080, 1080, 975, 4815}, Colour::whiteTeam},
    {"Shape2", {9840, 1080, 975, 4815}, Colour::whiteTeam},
    {"Shape3", {5040, 5880, 4815, 495}, Colour::blueTeam},
    {"Shape4", {6000, 5400, 975, 495}, Colour::blueTeam},
    {"Shape5", {7920, 5400, 975, 495}, Colour::blueTeam},
    {"Shape6", {5040, 120, 4815, 495}, Colour::blueTeam},
    {"Shape7(0)", {5040, 600, 975, 495}, Colour::blueTeam},
    {"Shape7(1)", {6960, 600, 975, 495}, Colour::blueTeam},
    {"Shape7(2)", {8880, 600, 975, 495}, Colour::blueTeam},
};

// The board's outline, drawn above the bars.
struct LineRow
{
    const char *name;
    int x1, y1, x2, y2;
};

constexpr LineRow lines[] = {
    {"Line1", 4080, 1080, 5040, 1080},   {"Line2", 4080, 5880, 4080, 1080},
    {"Line3", 5040, 5880, 4080, 5880},   {"Line4", 5040, 1080, 5040, 120},
    {"Line5", 5040, 5880, 5040, 6360},   {"Line6", 5040, 120, 9840, 120},
    {"Line7", 9840, 1080, 9840, 120},    {"Line8", 10800, 1080, 9840, 1080},
    {"Line9", 10800, 5880, 10800, 1080}, {"Line10", 5040, 6360, 9840, 6360},
    {"Line11", 9840, 5880, 10800, 5880}, {"Line12", 9840, 6360, 9840, 5880},
};
constexpr int lineWidth = 3;

QString tileState(const QColor &face)
{
    struct State
    {
        QColor face;
        const char *name;
    };
    static constexpr State states[] = {{Colour::openTile, "open"},
                                       {Colour::selectedTile, "selected"},
                                       {Colour::blueTeam, "BLUE"},
                                       {Colour::whiteTeam, "WHITE"}};
    for (const State &state : states)
        if (state.face == face)
            return QString::fromLatin1(state.name);
    return QString();
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Kestrelix!"_s);
    setFixedSize(clientArea);
    setFont(makeFont(windowFont));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Colour::ink);
    pal.setColor(QPalette::ButtonText, Colour::ink);
    setPalette(pal);
    setBackground(this, Colour::panel);
    setAttribute(Qt::WA_OpaquePaintEvent); // the background is painted with the bars

    // Children stack in the order they are made: the frames and the tiles above the message
    // line, and all of them above the bars and lines painted on the window itself.
    for (const FrameRow &row : frames) {
        Frame *frame = new Frame(QString::fromUtf8(row.caption), this);
        frame->setObjectName(QString::fromLatin1(row.name));
        frame->setGeometry(row.place.toPixels());
        setBackground(frame, Colour::panel);
        this->*row.control = frame;
    }

    for (const LabelRow &row : labels) {
        QWidget *parentWidget = row.frame ? static_cast<QWidget *>(this->*row.frame) : this;
        Label *label = new Label(parentWidget);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setGeometry(row.place.toPixels());
        label->setFont(makeFont(row.font));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setIndent(0); // a framed QLabel would otherwise inset its text by half an 'x'
        label->setFrameStyle(row.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        setBackground(label, row.background);
        label->setText(QString::fromUtf8(row.caption));
        label->setAccessibleDescription(QString::fromUtf8(row.description));
        this->*row.control = label;
    }
    lblmessage->lower();

    QWidget *previous = nullptr;
    auto chainFocus = [&previous](QWidget *widget) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    };

    letters = new QButtonGroup(this);
    for (int index = 0; index < tileCount; ++index) {
        Button *tile = new Button(this, Button::Centring::Ink);
        tile->setObjectName(u"cmdletter%1"_s.arg(index));
        tile->setGeometry(tilePlace(index).toPixels());
        tile->setFont(makeFont(tileFont));
        // A credited tile shows no letter and tells its owner only by colour: a screen reader
        // hears its letter always, and its state as the description.
        tile->setAccessibleName(homeLetter(index));
        connect(tile, &Button::faceChanged, tile, [tile](const QColor &face) {
            tile->setAccessibleDescription(tileState(face));
        });
        tile->setFace(Colour::openTile);
        tile->setCaption(homeLetter(index));
        letters->addButton(tile, index);
        cmdletter[index] = tile;
        chainFocus(tile);
    }

    for (const ButtonRow &row : buttons) {
        Button *button = new Button(this->*row.frame);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.place.toPixels());
        button->setFont(makeFont(row.font));
        button->setFace(Colour::panel);
        button->setCaption(QString::fromUtf8(row.caption));
        button->setEnabled(row.enabled);
        button->setAccessibleDescription(QString::fromUtf8(row.description));
        this->*row.control = button;
        chainFocus(button);
    }

    selectedcolour = Colour::openTile;
    cmdletter[0]->setFocus();
    connect(cmdquit, &QPushButton::clicked, this, &Form1::quitClicked);
}

QString Form1::homeLetter(int index)
{
    Q_ASSERT(index >= 0 && index < tileCount);
    return QString(QChar(homeLetters[index]));
}

QString Form1::newGameMessage()
{
    return QString::fromLatin1(newGameText);
}

QList<std::pair<QString, QRect>> Form1::bars()
{
    QList<std::pair<QString, QRect>> out;
    for (const RectangleRow &row : rectangles)
        out.append({QString::fromLatin1(row.name), row.place.toPixels()});
    return out;
}

bool Form1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QWidget::event(event);
}

void Form1::paintEvent(QPaintEvent *event)
{
    // Tiles, labels and frames cover their own pixels, so the window repaints only what lies
    // between them.
    QPainter p(this);
    forEachRect(p, event->region(), [&p](const QRect &area) {
        p.fillRect(area, Colour::panel);
        for (const RectangleRow &row : rectangles) {
            // The outline lies inside the rectangle, on its outermost pixels.
            const QRect place = row.place.toPixels();
            if (!area.intersects(place))
                continue;
            p.fillRect(place, Colour::ink);
            p.fillRect(place.adjusted(1, 1, -1, -1), row.fill);
        }

        // A line covers the pixels within a pixel of its path, its ends squared off.
        constexpr int reach = lineWidth / 2;
        for (const LineRow &row : lines) {
            const QRect path = QRect(QPoint(row.x1, row.y1) / twipsPerPixel,
                                     QPoint(row.x2, row.y2) / twipsPerPixel)
                                   .normalized()
                                   .adjusted(-reach, -reach, reach, reach);
            if (area.intersects(path))
                p.fillRect(path, Colour::ink);
        }
    });
}
