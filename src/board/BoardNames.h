#pragma once
// Fixed names of the board's UI package and of the shape resources.

namespace board {

// The game's main UI package, holding the cell view, the shapes and the board.
inline constexpr const char* kMainPackage = "Main";
// A shape resource's cells are its children named "cell" and two digits
// ("cell00", "cell01", ...; sibling names must differ), in child order;
// their data text is "x,y".
inline constexpr const char* kCellNamePrefix = "cell";
inline constexpr char kCellSeparator = ',';
// The super shape's resource and id; the shape table has no row for it.
inline constexpr const char* kSuperShapeRes = "SuperBox";
inline constexpr int kSuperShapeId = 10;

}  // namespace board
