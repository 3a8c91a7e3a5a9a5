/*
 * Builds the text of a table fault and reads a table's resource, turning a failed read into that
 * fault.
 */
#include "data/tables/TableError.h"

#include <optional>

#include "engine/Files.h"

namespace data {

namespace {
// Row 0 and an empty field are left out: "a.json", 3, "id", "bad" gives "a.json: row 3: field
// 'id': bad".
std::string describe(const std::string& file, int row, const std::string& field,
                     const std::string& problem) {
    std::string text = file;
    if (row > 0)
        text += ": row " + std::to_string(row);
    if (!field.empty())
        text += ": field '" + field + "'";
    return text + ": " + problem;
}
}  // namespace

// The base class is initialised first, so describe() still sees file and field before they are
// moved from.
TableError::TableError(std::string file, int row, std::string field, const std::string& problem)
    : std::runtime_error(describe(file, row, field, problem)),
      file_(std::move(file)),
      row_(row),
      field_(std::move(field)) {}

namespace detail {
std::string readTableText(const char* resource) {
    std::string problem;
    std::optional<std::string> text = engine::readRequiredResource(resource, problem);
    if (!text)
        throw TableError(resource, 0, "", problem);
    return std::move(*text);
}
}  // namespace detail

}  // namespace data
