#pragma once
// KnownShapes: which shapes the shape catalogue can build, as the saved-round
// check asks it.
//
// The catalogue lives above this layer; it installs its own answer at
// start-up. Until then the answer comes from the shape table (ids and
// resource names of its rows).

#include <string>

namespace data {

class IKnownShapes {
public:
    virtual ~IKnownShapes() = default;
    virtual bool knowsShapeId(int shapeId) const = 0;
    virtual bool knowsResName(const std::string& resName) const = 0;
};

// The installed answer, or the shape table's.
const IKnownShapes& knownShapes();
// Installs `shapes` (not owned; it must stay alive while installed); nullptr
// restores the shape table's answer. Returns the previous one, or nullptr.
const IKnownShapes* installKnownShapes(const IKnownShapes* shapes);

}  // namespace data
