#pragma once

class Form1;

// The letter board: selecting a tile, crediting it to a team, resetting the board.
// The handlers read and write the tiles, lblmessage, the two answer buttons and the window's
// selectedletter, selectedcaption and selectedcolour; they never touch the scores.
namespace board {

// Selects tile index (0..24): it turns red and the question line asks for its letter. A
// selection still awaiting an answer is undone first, restoring its face and caption.
void letterClicked(Form1 &form, int index);

// Credit the pending tile to a team: its face takes the team colour, its caption is cleared,
// and the team's captain is invited to select the next letter. The focus, if on an answer
// button, moves to the credited tile.
void blueAnswerClicked(Form1 &form);
void whiteAnswerClicked(Form1 &form);

// Every tile open with its home letter again; nothing awaits an answer.
void newGameClicked(Form1 &form);

// Wires the handlers above to the window's controls.
void connect(Form1 &form);

} // namespace board
