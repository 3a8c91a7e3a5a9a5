#pragma once
// TableError: a configuration table that is present but cannot be used.
//
// A packaging fault, not a player's problem: the app catches it at start-up,
// shows what() and stops. what() names the file, the row and the field.

#include <stdexcept>
#include <string>

namespace data {

class TableError : public std::runtime_error {
public:
    // `row` is the 1-based row number, 0 when the fault is not in one row.
    TableError(std::string file, int row, std::string field, const std::string& problem);

    const std::string& file() const { return file_; }
    int row() const { return row_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    int row_;
    std::string field_;
};

}  // namespace data
