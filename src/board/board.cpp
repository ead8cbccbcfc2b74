#include "board/board.h"

#include "window/button.h"
#include "window/colours.h"
#include "window/form1.h"
#include "window/label.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace board {
namespace {

// Only cmdblueanswer is read: cmdwhiteanswer always has the same state.
bool awaitingAnswer(const Form1 &form)
{
    return form.cmdblueanswer->isEnabled();
}

void setAnswersEnabled(Form1 &form, bool enabled)
{
    form.cmdblueanswer->setEnabled(enabled);
    form.cmdwhiteanswer->setEnabled(enabled);
}

void credit(Form1 &form, const QColor &team, const QString &captain)
{
    Button *tile = form.cmdletter[form.selectedletter];
    tile->setFace(team);
    tile->setCaption(QString());
    form.lblmessage->setSentence(QString(), captain, u", select a letter"_s);
    // A disabled button passes its focus on along the chain, to Reset Board, where the host's
    // next Space would wipe the board. The tile just credited takes it instead: a Space there
    // only selects it again, and the next selection undoes that.
    QWidget *focused = form.focusWidget();
    if (focused == form.cmdblueanswer || focused == form.cmdwhiteanswer)
        tile->setFocus(Qt::OtherFocusReason);
    setAnswersEnabled(form, false);
}

} // namespace

void letterClicked(Form1 &form, int index)
{
    Q_ASSERT(index >= 0 && index < Form1::tileCount);
    if (awaitingAnswer(form)) {
        Button *pending = form.cmdletter[form.selectedletter];
        pending->setFace(form.selectedcolour);
        pending->setCaption(form.selectedcaption);
    }

    Button *tile = form.cmdletter[index];
    form.selectedcolour = tile->face();
    tile->setFace(Colour::selectedTile);
    form.selectedletter = qint16(index);
    form.selectedcaption = tile->caption();
    form.lblmessage->setText(u"What '"_s + form.selectedcaption + u"' ....?"_s);
    setAnswersEnabled(form, true);
}

void blueAnswerClicked(Form1 &form)
{
    credit(form, Colour::blueTeam, form.bluename);
}

void whiteAnswerClicked(Form1 &form)
{
    credit(form, Colour::whiteTeam, form.whitename);
}

void newGameClicked(Form1 &form)
{
    for (Button *tile : form.cmdletter)
        tile->setFace(Colour::openTile);
    form.lblmessage->setText(Form1::newGameMessage());
    setAnswersEnabled(form, false);
    for (int index = 0; index < Form1::tileCount; ++index)
        form.cmdletter[index]->setCaption(Form1::homeLetter(index));
}

void connect(Form1 &form)
{
    Form1 *window = &form;
    QObject::connect(form.letters, &QButtonGroup::idClicked, window,
                     [window](int index) { letterClicked(*window, index); });
    QObject::connect(form.cmdblueanswer, &QPushButton::clicked, window,
                     [window] { blueAnswerClicked(*window); });
    QObject::connect(form.cmdwhiteanswer, &QPushButton::clicked, window,
                     [window] { whiteAnswerClicked(*window); });
    QObject::connect(form.cmdnewgame, &QPushButton::clicked, window,
                     [window] { newGameClicked(*window); });
}

} // namespace board
