/*
 * Keeps the page names and two indices, selected and previous, where -1 stands for no page. Both
 * indices are stored before gears and listeners run, so these see the new page. After a silent
 * selection the caller has to run applyGears to bring the bound objects into line.
 */
#include "ui/Controller.h"

#include <algorithm>

namespace ui {

int Controller::addPage(std::string pageName) {
    pages_.push_back(std::move(pageName));
    if (selected_ < 0)
        selected_ = 0;
    return pageCount() - 1;
}

void Controller::removePagesFrom(int index) {
    index = std::max(index, 0);
    if (index >= pageCount())
        return;
    pages_.resize(static_cast<std::size_t>(index));
    if (previous_ >= index)
        previous_ = -1;
    if (selected_ < index)
        return;
    if (pages_.empty()) {
        previous_ = selected_ = -1;
        return;
    }
    // index is at least 1 here, since a cut at 0 empties the list and returns above. Cutting five
    // pages at 3 with page 4 selected selects page 2.
    setSelectedIndex(index - 1);
}

const std::string& Controller::pageName(int index) const {
    // Static, so the reference returned for a bad index stays valid.
    static const std::string kNone;
    if (index < 0 || index >= pageCount())
        return kNone;
    return pages_[index];
}

int Controller::pageIndex(std::string_view pageName) const {
    for (int i = 0; i < pageCount(); ++i) {
        if (pages_[i] == pageName)
            return i;
    }
    return -1;
}

void Controller::setSelectedIndex(int index) {
    if (index < 0 || index >= pageCount() || index == selected_)
        return;
    previous_ = selected_;
    selected_ = index;
    applyGears();
    changed_.emit(*this);
}

void Controller::setSelectedPage(std::string_view pageName) {
    // An unknown name gives -1, which setSelectedIndex ignores.
    setSelectedIndex(pageIndex(pageName));
}

void Controller::setSelectedIndexSilently(int index) {
    if (index < 0 || index >= pageCount())
        return;
    previous_ = selected_;
    selected_ = index;
}

arch::Connection Controller::onChanged(std::function<void(Controller&)> fn) {
    return changed_.connect(std::move(fn));
}

void Controller::addGear(std::function<void(int)> apply) {
    gears_.push_back(std::move(apply));
}

void Controller::applyGears() {
    for (auto& g : gears_)
        g(selected_);
}

void Controller::disconnectAll() {
    changed_.disconnectAll();
    gears_.clear();
}

}  // namespace ui
