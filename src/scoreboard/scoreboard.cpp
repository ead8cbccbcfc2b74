#include "scoreboard/scoreboard.h"

#include "window/button.h"
#include "window/form1.h"
#include "window/label.h"

using namespace Qt::StringLiterals;

namespace scoreboard {
namespace {

constexpr double lowest = 0;
constexpr double highest = 99;

// Moves the score by step unless it stands at bound. QString::number writes the shortest text
// of a whole number: no sign, no leading zeros, no decimal point.
void step(QLabel *score, double bound, double delta)
{
    const double value = score->text().toDouble();
    if (value != bound)
        score->setText(QString::number(value + delta));
}

} // namespace

void whitePlusClicked(Form1 &form)
{
    step(form.lblwhitescore, highest, +1);
}

void bluePlusClicked(Form1 &form)
{
    step(form.lblbluescore, highest, +1);
}

void whiteMinusClicked(Form1 &form)
{
    step(form.lblwhitescore, lowest, -1);
}

void blueMinusClicked(Form1 &form)
{
    step(form.lblbluescore, lowest, -1);
}

void resetClicked(Form1 &form)
{
    form.lblwhitescore->setText(u"0"_s);
    form.lblbluescore->setText(u"0"_s);
}

void connect(Form1 &form)
{
    Form1 *window = &form;
    const auto wire = [window](Button *button, void (*handler)(Form1 &)) {
        QObject::connect(button, &QPushButton::clicked, window,
                         [window, handler] { handler(*window); });
    };
    wire(form.cmdwhiteplus, whitePlusClicked);
    wire(form.cmdwhiteminus, whiteMinusClicked);
    wire(form.cmdblueplus, bluePlusClicked);
    wire(form.cmdblueminus, blueMinusClicked);
    wire(form.cmdreset, resetClicked);
}

} // namespace scoreboard
