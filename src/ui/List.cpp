/*
 * Turns pointer input, timers and tweens into one scroll offset, scroll_, and moves the items
 * themselves to match it in refreshLayout(). A press stops any running motion, a drag follows the
 * pointer, and the release hands over to inertia or, with a page controller bound, to a snap onto
 * a page. The selection is a plain index, so it has to be corrected when an item goes to the pool.
 */
#include "ui/List.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Root.h"
#include "ui/Settings.h"
#include "ui/TimerService.h"

namespace ui {
namespace {
// A flick slower than this (units per frame) stops.
constexpr float kStopSpeed = 0.5f;
// Page flips on release faster than this, whatever the distance.
constexpr float kPageFlickSpeed = 8.0f;
// Seconds an animated scroll takes, page snaps included.
constexpr float kSettleSec = 0.3f;
}  // namespace

List::List() {
    setClipsChildren(true);
    lifetime().add(onTouchBegin([this](InputEvent& e) { onPress(e); }));
    lifetime().add(onTouchMove([this](InputEvent& e) { onDrag(e); }));
    lifetime().add(onTouchEnd([this](InputEvent& e) { onRelease(e); }));
}

void List::setLayout(ListLayout l) {
    layout_ = l;
    refreshLayout();
}

void List::setGap(float g) {
    gap_ = g;
    refreshLayout();
}

void List::setAlign(ListAlign a) {
    align_ = a;
    refreshLayout();
}

// The pool is searched by the address asked for, while removeChildToPool() files a component under
// its resourceUrl(); reuse depends on the two strings being equal.
Object* List::addItemFromPool(std::string_view url) {
    std::string key(url.empty() ? std::string_view(defaultItem_) : url);
    std::shared_ptr<Object> item;
    auto& pooled = pool_[key];
    if (!pooled.empty()) {
        item = std::move(pooled.back());
        pooled.pop_back();
    } else {
        item = createObject(key);
        if (!item) {
            engine::logError("ui", "list '", name(), "': cannot build item ", key);
            return nullptr;
        }
    }
    return addChild(std::move(item));
}

void List::removeChildToPool(Object* item) {
    int index = childIndex(item);
    if (index < 0)
        return;
    auto held = removeChild(item);
    auto* c = dynamic_cast<Component*>(held.get());
    pool_[c ? c->resourceUrl() : std::string()].push_back(std::move(held));
    // The index must keep pointing at the same item: with 3 selected, removing item 1 makes it 2,
    // and removing item 3 itself clears it to -1.
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
}

void List::removeChildrenToPool() {
    while (numChildren() > 0)
        removeChildToPool(childAt(numChildren() - 1));
    selected_ = -1;
    setScrollPos(0);
}

std::size_t List::poolSize() const {
    std::size_t n = 0;
    for (auto& [k, v] : pool_)
        n += v.size();
    return n;
}

void List::setSelectedIndex(int index) {
    if (index < -1 || index >= numItems())
        return;
    selected_ = index;
    // With -1 no index matches, so the same loop deselects each button. Items that are not buttons
    // change only the stored index.
    for (int i = 0; i < numItems(); ++i) {
        if (auto* b = dynamic_cast<Button*>(itemAt(i)))
            b->setSelected(i == selected_);
    }
}

void List::dispatchClick(InputEvent& e, Object* fromChild) {
    int index = childIndex(fromChild);
    if (index >= 0) {
        // Selecting comes before the event, so a click listener already reads the new
        // selectedIndex().
        if (selection_ == ListSelection::Single)
            setSelectedIndex(index);
        // The item outlives this call even if a listener removes it.
        auto held = fromChild->shared_from_this();
        clickItem_.emit(*fromChild, e);
        // A listener may have disposed the list, in which case the click must not go on through
        // the base class.
        if (e.isPropagationStopped() || isDisposed())
            return;
    }
    Component::dispatchClick(e, fromChild);
}

float List::viewSize() const {
    return layout_ == ListLayout::Column ? height() : width();
}

int List::itemsPerLine() const {
    if (numItems() == 0)
        return 1;
    const float cell = itemAt(0)->width() + gap_;
    // A line of n items has only n - 1 gaps, so one gap is added to the width before dividing:
    // width 320, items of 100 and gap 10 give 330 / 110 = 3.
    return cell > 0 ? std::max(1, static_cast<int>((width() + gap_) / cell)) : 1;
}

int List::itemsPerPage() const {
    if (numItems() == 0)
        return 1;
    const float cell = itemAt(0)->height() + gap_;
    const int lines = cell > 0 ? std::max(1, static_cast<int>((height() + gap_) / cell)) : 1;
    return lines * itemsPerLine();
}

float List::startOf(int index) const {
    // Integer division picks the page: with 6 items to a page, item 7 is on page 1 and starts one
    // width in.
    if (layout_ == ListLayout::Pages)
        return static_cast<float>(index / itemsPerPage()) * width();
    float start = 0;
    for (int i = 0; i < index; ++i) {
        const Object* o = itemAt(i);
        start += (layout_ == ListLayout::Column ? o->height() : o->width()) + gap_;
    }
    return start;
}

float List::contentSize() const {
    if (layout_ == ListLayout::Pages) {
        const int perPage = itemsPerPage();
        // Rounds up, so a partly filled page counts whole: 7 items at 6 to a page give (7 + 5) / 6
        // = 2.
        int pages = (numItems() + perPage - 1) / perPage;
        if (pageController_)
            pages = std::max(pages, pageController_->pageCount());
        return static_cast<float>(pages) * width();
    }
    float total = 0;
    for (int i = 0; i < numItems(); ++i) {
        const Object* o = itemAt(i);
        total += (layout_ == ListLayout::Column ? o->height() : o->width()) + (i ? gap_ : 0);
    }
    return total;
}

float List::maxScroll() const {
    return std::max(0.0f, contentSize() - viewSize());
}

void List::refreshLayout() {
    // Items may have gone or the view may have grown since the last layout, so the offset is
    // brought back into range before positions are derived from it.
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    if (layout_ == ListLayout::Pages) {
        const int perLine = itemsPerLine(), perPage = itemsPerPage();
        const engine::Vec2 cell = numItems() ? itemAt(0)->size() : engine::Vec2{};
        for (int i = 0; i < numItems(); ++i) {
            Object* o = itemAt(i);
            const int inPage = i % perPage;
            const float px = static_cast<float>(i / perPage) * width() - scroll_;
            // When the pivot is the anchor, an object's position means its pivot point. Adding the
            // pivot's offset puts the top left corner on the cell.
            const engine::Vec2 anchor =
                o->isPivotAsAnchor() ? engine::Vec2{o->pivot().x * o->width(), o->pivot().y * o->height()}
                                     : engine::Vec2{};
            o->setPosition(px + static_cast<float>(inPage % perLine) * (cell.x + gap_) + anchor.x,
                           static_cast<float>(inPage / perLine) * (cell.y + gap_) + anchor.y);
        }
        return;
    }
    float at = -scroll_;
    // Only spare room is shared out; content longer than the view gets 0 here and starts at its
    // beginning.
    if (align_ == ListAlign::Center)
        at += std::max(0.0f, (viewSize() - contentSize()) * 0.5f);
    for (int i = 0; i < numItems(); ++i) {
        Object* o = itemAt(i);
        if (layout_ == ListLayout::Column) {
            o->setY(at + (o->isPivotAsAnchor() ? o->pivot().y * o->height() : 0));
            at += o->height() + gap_;
        } else {
            o->setX(at + (o->isPivotAsAnchor() ? o->pivot().x * o->width() : 0));
            at += o->width() + gap_;
        }
    }
}

void List::onChildrenChanged() {
    refreshLayout();
}

void List::setScrollPos(float pos, bool animated) {
    pos = std::clamp(pos, 0.0f, maxScroll());
    // Inertia and an earlier tween write scroll_ too, and would pull the list away from the new
    // position if left running.
    timers().remove(this, "inertia");
    killTweens(false);
    if (!animated) {
        scroll_ = pos;
        refreshLayout();
        return;
    }
    tweens().to(scroll_, pos, kSettleSec).setTarget(*this).onUpdate([this](const TweenValue& v) {
        scroll_ = v.x;
        refreshLayout();
    });
}

void List::scrollSteps(int steps) {
    setScrollPos(scroll_ + steps * settings().scrollStep);
}

void List::scrollToView(int index, bool animated) {
    if (index < 0 || index >= numItems())
        return;
    const float start = startOf(index);
    const Object* o = itemAt(index);
    const float end = start + (layout_ == ListLayout::Column ? o->height()
                               : layout_ == ListLayout::Row  ? o->width()
                                                             : width());
    float pos = scroll_;
    // With a view of 300 scrolled to 100, an item from 380 to 480 moves the offset to 180, and one
    // starting at 50 moves it to 50. An item already in full view causes no scroll.
    if (start < pos) {
        pos = start;
    } else if (end > pos + viewSize()) {
        pos = end - viewSize();
    }
    if (pos != scroll_)
        setScrollPos(pos, animated);
}

void List::setPageController(Controller* c) {
    // The old link must go first, or the former controller would still scroll this list. Binding
    // alone does not scroll to the controller's current page.
    pageLink_.disconnect();
    pageController_ = c;
    if (!c)
        return;
    pageLink_ = c->onChanged([this](Controller& ctl) {
        // settlePage() has already started the scroll when it sets the controller's page, so its
        // own change is ignored here.
        if (settingPage_ || viewSize() <= 0)
            return;
        setScrollPos(ctl.selectedIndex() * viewSize(), true);
    });
}

int List::currentPage() const {
    if (viewSize() <= 0)
        return 0;
    return static_cast<int>(std::lround(scroll_ / viewSize()));
}

void List::onPress(InputEvent& e) {
    pressed_ = true;
    dragging_ = false;
    pressAt_ = lastAt_ = axis(e.position);
    pressScroll_ = scroll_;
    velocity_ = 0;
    timers().remove(this, "inertia");
    killTweens(false);
}

void List::onDrag(InputEvent& e) {
    if (!pressed_)
        return;
    const float at = axis(e.position);
    if (!dragging_) {
        // A list whose content fits never starts a drag, so the press can still end as a click.
        if (maxScroll() <= 0 || std::fabs(at - pressAt_) <= settings().clickDragThreshold)
            return;
        dragging_ = true;
        if (Root* r = installedRoot())
            r->cancelClick(e.pointerId);
    }
    // Distance since the previous move, positive when the pointer goes towards smaller
    // coordinates, which scrolls forward.
    velocity_ = lastAt_ - at;
    lastAt_ = at;
    // Measured from the press, not added up per move: pressed at 500 with scroll 100, a pointer at
    // 420 gives 180.
    scroll_ = std::clamp(pressScroll_ + (pressAt_ - at), 0.0f, maxScroll());
    refreshLayout();
}

void List::onRelease(InputEvent&) {
    if (!pressed_)
        return;
    pressed_ = false;
    if (!dragging_)
        return;
    dragging_ = false;
    if (isPageMode()) {
        settlePage();
    } else {
        startInertia();
    }
}

void List::startInertia() {
    if (std::fabs(velocity_) < kStopSpeed)
        return;
    timers().frameLoop(*this, "inertia", [this] {
        // Velocity and deceleration are per frame at 60 a second. A step of 1/30 s counts as 2
        // frames, so it moves twice as far and applies the rate squared.
        const float frames = timers().deltaSeconds() * 60.0f;
        scroll_ += velocity_ * frames;
        velocity_ *= std::pow(settings().scrollDecelerationRate, frames);
        const float clamped = std::clamp(scroll_, 0.0f, maxScroll());
        const bool edge = clamped != scroll_;
        scroll_ = clamped;
        refreshLayout();
        if (edge || std::fabs(velocity_) < kStopSpeed)
            timers().remove(this, "inertia");
    });
}

void List::settlePage() {
    const float view = viewSize();
    if (view <= 0)
        return;
    int page = static_cast<int>(std::lround(scroll_ / view));
    const int from = static_cast<int>(std::lround(pressScroll_ / view));
    // A quick flick turns the page even when the distance rounds back to the starting one: view
    // 720, scroll 0 to 200 rounds to page 0, but a velocity of 12 makes it 1.
    if (page == from && std::fabs(velocity_) > kPageFlickSpeed)
        page += velocity_ > 0 ? 1 : -1;
    // Rounding up lets a partial last page be reached; the small subtraction keeps a float error
    // just above a whole number from adding a page.
    const int last = std::max(0, static_cast<int>(std::ceil(maxScroll() / view - 1e-3f)));
    page = std::clamp(page, 0, last);
    setScrollPos(page * view, true);
    if (pageController_) {
        settingPage_ = true;
        pageController_->setSelectedIndex(page);
        settingPage_ = false;
    }
}

void List::onDispose() {
    pageLink_.disconnect();
    clickItem_.disconnectAll();
    // Pooled items are no longer children, so they are disposed here. Moving the pool into a local
    // keeps the loop independent of the member.
    auto pool = std::move(pool_);
    pool_.clear();
    for (auto& [k, items] : pool) {
        for (auto& o : items)
            o->dispose();
    }
    Component::onDispose();
}

}  // namespace ui
