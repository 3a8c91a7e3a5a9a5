#pragma once
// List: a column or row of items that scrolls, with an item pool, single
// selection and an item-click event. Not virtual: every item is an object.
//
// Items are the list's children, laid out one after another with a gap: in a
// column, in a row, or in pages: as many items to a line as fit the width and
// as many lines as fit the height (the first item's size is every item's
// cell), the pages side by side from left to right.
// Dragging along the list scrolls it (and cancels the click); a flick goes
// on with the UI's deceleration. In page mode a list bound to a controller
// snaps to whole pages (one view each) and keeps the controller's page and
// its own in step; it reaches as far as the controller has pages, so a page
// of the controller without items shows empty.
//
// A click on (anything in) an item selects it (single selection) and
// emits the item click, unless a listener below stopped the propagation.
//
// Items that do not fill the view start at its beginning, or, aligned to
// the centre, sit in its middle (a row of a few goals under a title).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arch/Signal.h"
#include "ui/Component.h"

namespace ui {

enum class ListLayout { Column = 0, Row = 1, Pages = 2 };
enum class ListSelection { None = 0, Single = 1 };
enum class ListAlign { Start = 0, Center = 1 };

class List : public Component {
public:
    List();

    const std::string& defaultItem() const { return defaultItem_; }
    void setDefaultItem(std::string url) { defaultItem_ = std::move(url); }
    ListLayout layout() const { return layout_; }
    void setLayout(ListLayout l);
    float gap() const { return gap_; }
    void setGap(float g);
    ListAlign align() const { return align_; }
    void setAlign(ListAlign a);
    ListSelection selectionMode() const { return selection_; }
    void setSelectionMode(ListSelection s) { selection_ = s; }

    // An item of package item `url` (empty: the default item), reused from
    // the pool when one is there, added at the end. nullptr (logged) when the
    // item cannot be built.
    Object* addItemFromPool(std::string_view url = {});
    // Takes the item off the list into the pool for reuse.
    void removeChildToPool(Object* item);
    void removeChildrenToPool();
    int numItems() const { return numChildren(); }
    Object* itemAt(int index) const { return childAt(index); }
    std::size_t poolSize() const;

    int selectedIndex() const { return selected_; }
    // -1 clears; out of range does nothing.
    void setSelectedIndex(int index);
    [[nodiscard]] arch::Connection onClickItem(std::function<void(Object& item, InputEvent&)> fn) {
        return clickItem_.connect(std::move(fn));
    }

    // Scroll offset along the list's direction, 0 to maxScroll().
    float scrollPos() const { return scroll_; }
    float maxScroll() const;
    void setScrollPos(float pos, bool animated = false);
    // Scrolls by whole steps of Settings::scrollStep (negative: back).
    void scrollSteps(int steps);
    // Scrolls the least amount that brings item `index` fully into view.
    void scrollToView(int index, bool animated = false);

    // Page mode bound to `c` (owned by this list or an ancestor); nullptr ends it.
    void setPageController(Controller* c);
    bool isPageMode() const { return pageController_ != nullptr; }
    int currentPage() const;

    void dispatchClick(InputEvent& e, Object* fromChild) override;
    // Lays the items out again (after an item changed its size).
    void refreshLayout();

protected:
    void onChildrenChanged() override;
    void onSizeChanged() override { refreshLayout(); }
    void onDispose() override;

private:
    float viewSize() const;
    float contentSize() const;
    float axis(engine::Vec2 p) const { return layout_ == ListLayout::Column ? p.y : p.x; }
    // Pages layout: items to a line and to a page (each at least 1).
    int itemsPerLine() const;
    int itemsPerPage() const;
    // Where item `index` starts along the scroll axis, scroll 0.
    float startOf(int index) const;
    void startInertia();
    void settlePage();
    void onPress(InputEvent& e);
    void onDrag(InputEvent& e);
    void onRelease(InputEvent& e);

    std::string defaultItem_;
    ListLayout layout_ = ListLayout::Column;
    ListSelection selection_ = ListSelection::Single;
    float gap_ = 0;
    ListAlign align_ = ListAlign::Start;
    int selected_ = -1;
    float scroll_ = 0;
    // Touch tracking.
    bool pressed_ = false, dragging_ = false;
    float pressAt_ = 0, pressScroll_ = 0, lastAt_ = 0, velocity_ = 0;
    Controller* pageController_ = nullptr;
    arch::Connection pageLink_;
    bool settingPage_ = false;
    std::map<std::string, std::vector<std::shared_ptr<Object>>> pool_;
    arch::Signal<Object&, InputEvent&> clickItem_;
};

}  // namespace ui
