#pragma once

class Form1;

// The two score counters. A score is the text of its label, a whole number 0..99; the handlers
// touch lblwhitescore and lblbluescore and nothing else.
namespace scoreboard {

// One up, unless the score is 99.
void whitePlusClicked(Form1 &form);
void bluePlusClicked(Form1 &form);

// One down, unless the score is 0.
void whiteMinusClicked(Form1 &form);
void blueMinusClicked(Form1 &form);

// Both scores back to 0.
void resetClicked(Form1 &form);

// Wires the handlers above to the window's controls.
void connect(Form1 &form);

} // namespace scoreboard
