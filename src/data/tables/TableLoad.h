#pragma once
// Table::parse, included only by the tables' own .cpp files, each of which
// instantiates its table explicitly.

#include <optional>

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"
#include "data/tables/Table.h"
#include "data/tables/TableError.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace data {

template <class Derived, class RowT, class Key>
void Table<Derived, RowT, Key>::parse(const std::string& text, bool requireRows) {
    const char* file = Derived::kResource;
    std::string error;
    std::optional<nlohmann::json> doc = engine::parseJson(text, &error);
    if (!doc)
        throw TableError(file, 0, "", "not valid JSON (" + error + ")");
    if (!doc->is_array())
        throw TableError(file, 0, "", "expected a list of rows");
    if (requireRows && doc->empty())
        throw TableError(file, 0, "", "has no rows");

    std::vector<Row> rows;
    rows.reserve(doc->size());
    for (std::size_t i = 0; i < doc->size(); ++i) {
        Row row{};
        try {
            JsonFieldReader::readRecord((*doc)[i], "", row, false);
        } catch (const JsonFieldError& e) {
            throw TableError(file, static_cast<int>(i) + 1, e.path(), e.problem());
        }
        // A repeated key keeps the first row; the later one is dropped from
        // the index and from All() alike, so no list built from the rows
        // holds a row that a lookup by its key would not find.
        if (!index_.emplace(Derived::keyOf(row), rows.size()).second) {
            engine::logWarn("tables", file, ": row ", i + 1, " repeats a key; the first row holds");
            continue;
        }
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
    for (const Row& row : rows_)
        static_cast<Derived*>(this)->onRow(row);
}

}  // namespace data
