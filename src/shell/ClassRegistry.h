#pragma once
// ClassRegistry: the game's component classes for their UI package items, as
// an ordered list of rows.
//
// src/app fills the list before the first scene, each layer giving its own
// rows (the board's first); the start-up screen hands every row, in order,
// to the toolkit's object factory when it is created. A later row for the
// same address replaces an earlier one, as in the factory itself, so the
// order of the rows matters only for such addresses. Main thread only.

#include <string>
#include <vector>

#include "ui/Factory.h"

namespace shell {

struct ClassRow {
    std::string url;  // "ui://Package/Item"
    ui::ClassFactory factory;
};

class ClassRegistry {
public:
    // The process's list.
    static ClassRegistry& Instance();

    void add(std::string url, ui::ClassFactory factory);
    template <typename T>
    void add(std::string url) {
        add(std::move(url), [] { return ui::make<T>(); });
    }
    const std::vector<ClassRow>& rows() const { return rows_; }
    // Registers every row with ui::registerClass, in order.
    void registerAll() const;
    void clear() { rows_.clear(); }

private:
    std::vector<ClassRow> rows_;
};

}  // namespace shell
