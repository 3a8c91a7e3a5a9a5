#pragma once
// ShapeResources: where a shape's cell offsets come from.
//
// A shape's geometry lives in its UI component: the children named as cells
// carry "x,y" in their data text. The pieces ask the installed source; the
// board layer installs one that reads the component through the UI package
// loader (so a damaged one is refused naming its file and field), tests may
// install their own.

#include <optional>
#include <string>
#include <vector>

#include "board/Landing.h"

namespace board {

class IShapeResources {
public:
    virtual ~IShapeResources() = default;
    // The base offsets of the cells of `resName` in `package`, in child
    // order; nullopt when the resource is missing or broken, with the reason
    // in `error` when one is given.
    virtual std::optional<std::vector<Vec2f>> cellOffsets(const std::string& package,
                                                          const std::string& resName,
                                                          std::string* error = nullptr) = 0;
};

// The installed source; the UI package reader until something else is installed.
IShapeResources& shapeResources();
// Replaces (and returns) the installed source; the caller keeps it alive
// while installed. nullptr restores the package reader.
IShapeResources* installShapeResources(IShapeResources* resources);

// True for the name of a shape resource's cell child.
bool isCellName(const std::string& name);

// Reads one cell's data text: two decimal numbers around the separator ','.
// A part that does not parse reads as 0; no separator is a data error (empty).
std::optional<Vec2f> parseCellData(const std::string& text);

// True when every offset is a whole number (the catalogue refuses others:
// a half-unit offset does not survive rotation).
bool hasWholeOffsets(const std::vector<Vec2f>& offsets);

}  // namespace board
