#pragma once
// Fixed names of the board's UI package.

namespace board {

inline constexpr const char* kBoardPackage = "Board";
// The board view: a background and 64 cell placeholders.
inline constexpr const char* kBoardComponent = "Board";
inline constexpr const char* kBoardUrl = "ui://Board/Board";
// One cell's view.
inline constexpr const char* kCellComponent = "Cell";
// Placeholders are the board view's children named "slot" and two digits
// (sibling names must differ); the n-th in child order is cell
// (n mod 8, n div 8).
inline constexpr const char* kSlotPrefix = "slot";

}  // namespace board
