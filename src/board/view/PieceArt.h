#pragma once
// PieceArt: the pictures only the piece views use, drawn by code and served
// under their own UI package ("PieceArt").

#include <string>

namespace board {

// The rotate ring shown under a piece in rotate mode: a light ring with a
// gap and an arrow head, so its turn reads on screen.
std::string rotateRingAddress();

// Registers the package's picture provider; calling it again does nothing.
void registerPieceArt();

}  // namespace board
