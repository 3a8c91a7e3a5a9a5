#include "board/ShapeResources.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "board/BoardNames.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace board {

namespace {

// Reads the component file ui/<package>/<resName>.json and collects, in child
// order, the data texts of the children named as cells.
class PackageShapeResources final : public IShapeResources {
public:
    std::optional<std::vector<Vec2f>> cellOffsets(const std::string& package,
                                                  const std::string& resName) override {
        const std::string path = "ui/" + package + "/" + resName + ".json";
        const auto text = engine::readResourceText(path);
        if (!text)
            return std::nullopt;
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::logError("piece", "not a component: ", path);
            return std::nullopt;
        }
        const auto children = json.find("children");
        if (children == json.end() || !children->is_array())
            return std::nullopt;
        std::vector<Vec2f> offsets;
        for (const auto& child : *children) {
            if (!child.is_object() || !isCellName(child.value("name", std::string())))
                continue;
            const auto cell = parseCellData(child.value("data", std::string()));
            if (!cell) {
                engine::logError("piece", "cell without two numbers in ", path);
                return std::nullopt;
            }
            offsets.push_back(*cell);
        }
        return offsets;
    }
};

PackageShapeResources& packageReader() {
    static PackageShapeResources reader;
    return reader;
}

IShapeResources* installed = nullptr;

float parsePart(const std::string& part) {
    const char* begin = part.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    if (end == begin || !std::isfinite(v))
        return 0;
    return v;
}

}  // namespace

IShapeResources& shapeResources() {
    return installed ? *installed : packageReader();
}

IShapeResources* installShapeResources(IShapeResources* resources) {
    IShapeResources* previous = installed;
    installed = resources;
    return previous;
}

bool isCellName(const std::string& name) {
    const std::string prefix = kCellNamePrefix;
    return name.size() == prefix.size() + 2 && name.compare(0, prefix.size(), prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size() + 1]));
}

std::optional<Vec2f> parseCellData(const std::string& text) {
    const auto sep = text.find(kCellSeparator);
    if (sep == std::string::npos)
        return std::nullopt;
    return Vec2f{parsePart(text.substr(0, sep)), parsePart(text.substr(sep + 1))};
}

bool hasWholeOffsets(const std::vector<Vec2f>& offsets) {
    for (const Vec2f& o : offsets)
        if (o.x != std::floor(o.x) || o.y != std::floor(o.y))
            return false;
    return true;
}

}  // namespace board
