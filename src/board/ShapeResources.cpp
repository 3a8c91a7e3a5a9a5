/*
 * Turns the "x,y" data texts of a component's cell children into offsets, and holds the source
 * that answers such requests. shapeResources() hands out the installed source, or else a package
 * reader created on first use. That reader gets the description from the UI loader, picks children
 * with isCellName and converts their data with parseCellData; one bad cell fails the whole
 * request. The installed pointer is a plain global without a lock, so installing and reading
 * belong on one thread.
 */
#include "board/ShapeResources.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "board/BoardNames.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "ui/Package.h"

namespace board {

namespace {

// Reads the checked description of ui://<package>/<resName> and collects, in
// child order, the data texts of the children named as cells.
class PackageShapeResources final : public IShapeResources {
public:
    std::optional<std::vector<Vec2f>> cellOffsets(const std::string& package,
                                                  const std::string& resName,
                                                  std::string* error) override {
        std::string why;
        const nlohmann::json* doc =
            ui::componentDescription("ui://" + package + "/" + resName, why);
        auto fail = [&](const std::string& problem) {
            engine::logError("piece", problem);
            if (error)
                *error = problem;
            return std::nullopt;
        };
        if (!doc)
            return fail(why);
        // The loader has checked the types: children are objects with a text
        // name, and data is a text where present.
        std::vector<Vec2f> offsets;
        const nlohmann::json* children = engine::jsonMember(*doc, "children");
        // A component without children yields an empty list, which counts as success and not as an
        // error.
        for (const auto& child : children ? *children : nlohmann::json::array()) {
            if (!isCellName(child["name"].get<std::string>()))
                continue;
            const nlohmann::json* data = engine::jsonMember(child, "data");
            const auto cell = parseCellData(data ? data->get<std::string>() : std::string());
            if (!cell)
                return fail("ui/" + package + "/" + resName + ".json: component ui://" + package +
                            "/" + resName + ", child '" + child["name"].get<std::string>() +
                            "': field 'data' must be two numbers \"x,y\"");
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

// strtof stops at the first character it cannot use, so "3px" gives 3. Text without a number,
// "nan" and a value too large for a float give 0.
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

// The size test comes first so that both digit reads stay in range. The casts are needed because
// isdigit is undefined for negative char values.
bool isCellName(const std::string& name) {
    const std::string prefix = kCellNamePrefix;
    return name.size() == prefix.size() + 2 && name.compare(0, prefix.size(), prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size() + 1]));
}

// The split is at the first separator: "1,-2,7" gives {1, -2}, as the second part is read only up
// to its own comma.
std::optional<Vec2f> parseCellData(const std::string& text) {
    const auto sep = text.find(kCellSeparator);
    if (sep == std::string::npos)
        return std::nullopt;
    return Vec2f{parsePart(text.substr(0, sep)), parsePart(text.substr(sep + 1))};
}

// The comparison is exact: -1.5 floors to -2 and is refused. An empty list passes.
bool hasWholeOffsets(const std::vector<Vec2f>& offsets) {
    for (const Vec2f& o : offsets)
        if (o.x != std::floor(o.x) || o.y != std::floor(o.y))
            return false;
    return true;
}

}  // namespace board
