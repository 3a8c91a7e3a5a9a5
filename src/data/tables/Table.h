#pragma once
// Table: the rows of one configuration resource, in file order, with an index.
//
// Each concrete table is a process-wide single instance that loads itself on
// the first Instance() call and stays for the process. The resource is a JSON
// array of row objects under res/; every table ships with the game, so a
// missing or empty resource, one with no rows and an invalid one all throw
// TableError (start-up stops). A row whose key repeats an earlier row's is
// dropped with a warning. Rows are read-only and keep their addresses for
// the life of the instance, so callers may keep pointers to them.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

namespace detail {
// The resource's text; throws TableError when it is missing or blank.
std::string readTableText(const char* resource);
}  // namespace detail

// Derived supplies: `static constexpr const char* kResource`, `static Key keyOf(const Row&)`,
// and may hide `void onRow(const Row&)` to build extra lists.
template <class Derived, class RowT, class Key = int>
class Table {
public:
    using Row = RowT;

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The single instance, loaded on the first call. Throws TableError when
    // the resource is missing, empty or invalid (and again on every later call).
    static Derived& Instance() {
        auto& slot = instanceSlot();
        if (!slot) {
            auto table = std::unique_ptr<Derived>(new Derived());
            table->parse(detail::readTableText(Derived::kResource), /*requireRows=*/true);
            slot = std::move(table);
        }
        return *slot;
    }

    const std::vector<Row>& All() const { return rows_; }

    // Test hooks: drop the instance (the next Instance() reads the resource
    // again), or install one parsed from `json` as if it were the resource;
    // here a blank text or one with no rows gives an empty table.
    static void ResetForTests() { instanceSlot().reset(); }
    static Derived& LoadForTests(std::string_view json) {
        auto table = std::unique_ptr<Derived>(new Derived());
        if (json.find_first_not_of(" \t\r\n") != std::string_view::npos)
            table->parse(std::string(json), /*requireRows=*/false);
        instanceSlot() = std::move(table);
        return *instanceSlot();
    }

protected:
    Table() = default;
    ~Table() = default;

    const Row* find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    void onRow(const Row&) {}

private:
    void parse(const std::string& text, bool requireRows);  // defined in TableLoad.h

    static std::unique_ptr<Derived>& instanceSlot() {
        static std::unique_ptr<Derived> instance;
        return instance;
    }

    std::vector<Row> rows_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace data
