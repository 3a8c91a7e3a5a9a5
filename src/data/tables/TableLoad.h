#pragma once
// Table::parse, included only by the tables' own .cpp files, each of which
// instantiates its table explicitly.

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"
#include "data/tables/Table.h"
#include "data/tables/TableError.h"
#include "engine/Log.h"

namespace data {

template <class Derived, class RowT, class Key>
void Table<Derived, RowT, Key>::parse(const std::string& text) {
    const char* file = Derived::kResource;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw TableError(file, 0, "", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_array())
        throw TableError(file, 0, "", "expected a list of rows");

    std::vector<Row> rows(doc.size());
    for (std::size_t i = 0; i < doc.size(); ++i) {
        try {
            JsonFieldReader::readRecord(doc[i], "", rows[i], false);
        } catch (const JsonFieldError& e) {
            throw TableError(file, static_cast<int>(i) + 1, e.path(), e.problem());
        }
    }
    rows_ = std::move(rows);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A repeated key keeps the first row in the index; both stay in All().
        if (!index_.emplace(Derived::keyOf(rows_[i]), i).second)
            engine::logWarn("tables", file, ": row ", i + 1, " repeats a key; the first row holds");
        static_cast<Derived*>(this)->onRow(rows_[i]);
    }
}

}  // namespace data
