#pragma once
// Controller: a named set of pages of a component, one of them selected.
//
// Selecting a page first applies the page's property sets to the children
// bound to it in the package (gears), then calls the change listeners in
// registration order. Selecting the page already selected, or an index out
// of range, does nothing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arch/Connection.h"
#include "arch/Signal.h"

namespace ui {

class Controller {
public:
    explicit Controller(std::string name) : name_(std::move(name)) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const std::string& name() const { return name_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Adds a page at the end and returns its index. The first page added
    // becomes the selected one.
    int addPage(std::string pageName);
    // Removes the pages from `index` on (none when it is past the end). When
    // the selected page goes, the last page left is selected, as by
    // setSelectedIndex; with no page left nothing is selected.
    void removePagesFrom(int index);
    const std::string& pageName(int index) const;
    int pageIndex(std::string_view pageName) const;  // -1 when absent

    int selectedIndex() const { return selected_; }
    int previousIndex() const { return previous_; }
    const std::string& selectedPage() const { return pageName(selected_); }
    void setSelectedIndex(int index);
    void setSelectedPage(std::string_view pageName);
    // Changes the page without applying gears or calling listeners (loading).
    void setSelectedIndexSilently(int index);

    [[nodiscard]] arch::Connection onChanged(std::function<void(Controller&)> fn);
    void onChanged(arch::Lifetime& life, std::function<void(Controller&)> fn) {
        life.add(onChanged(std::move(fn)));
    }
    // Property sets applied on every change, before the listeners (the
    // package's gears). Owned by the controller.
    void addGear(std::function<void(int page)> apply);
    void applyGears();
    void disconnectAll();

private:
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = -1;
    int previous_ = -1;
    std::vector<std::function<void(int)>> gears_;
    arch::Signal<Controller&> changed_;
};

}  // namespace ui
