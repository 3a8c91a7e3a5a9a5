/*
 * Routes pointer and key events into the object tree and keeps the popups, windows and modal layer
 * in order among the root's children. A press records the path it hit in touches_; later moves and
 * the release look that record up by pointer id, and the release erases it before working out a
 * click. Popups and touch paths are held weakly, so they don't keep objects alive. endFrame must
 * run after the frame's events and drawing, as it collects disposed objects and drops stale
 * entries.
 */
#include "ui/Root.h"

#include <algorithm>
#include <cmath>

#include "ui/Graph.h"
#include "ui/Settings.h"
#include "ui/TextInput.h"
#include "ui/TimerService.h"
#include "ui/Window.h"

namespace ui {
namespace {

Root* gRoot = nullptr;

// A null `o` gives false, so a press that hits nothing counts as outside every popup.
bool isAncestorOrSelf(const Object* a, const Object* o) {
    for (; o; o = o->parent()) {
        if (o == a)
            return true;
    }
    return false;
}

}  // namespace

Root* installedRoot() {
    return gRoot;
}
void installRoot(Root* root) {
    gRoot = root;
}

Root::Root() {
    setName("root");
    // The layer is created but not added here; placeModalLayer puts it in the tree while a modal
    // window is showing.
    modalLayer_ = make<Graph>();
    modalLayer_->setName("modalLayer");
    modalLayer_->setFillColor(settings().modalLayerColor);
    modalLayer_->relateSizeTo(*this);
}

Root::~Root() {
    if (gRoot == this)
        gRoot = nullptr;
    // Dispose while our members still exist: windows call back into us.
    removeChildren(true);
    // The layer is off the tree when no modal window shows, so removing the children may not have
    // reached it.
    modalLayer_->dispose();
    collectDisposed();
}

void Root::fitTo(engine::Vec2 designSize) {
    setSize(designSize);
}

std::vector<Object*> Root::pathOf(Object* target) {
    std::vector<Object*> path;
    for (Object* o = target; o; o = o->parent())
        path.push_back(o);
    return path;
}

void Root::dispatchPointer(const engine::PointerEvent& pe) {
    const engine::Vec2 p{pe.x, pe.y};
    InputEvent e;
    e.pointerId = pe.pointerId;
    e.position = p;

    if (pe.phase == engine::PointerPhase::Down) {
        if (isInputBlocked())
            return;
        Object* target = hitTest(localTransform().inverse().apply(p));
        // A touch outside a popup closes it (the touch still goes on).
        for (auto& w : std::vector(popups_)) {
            // The loop walks a copy because hidePopup erases from popups_.
            auto popup = w.lock();
            if (popup && !isAncestorOrSelf(popup.get(), target))
                hidePopup(popup.get());
        }
        if (focus_ && target != focus_)
            focus_ = nullptr;
        Touch t;
        t.start = p;
        // Strong references for the length of the dispatch, since a handler may remove or dispose
        // objects further up the path.
        std::vector<std::shared_ptr<Object>> held;
        for (Object* o : pathOf(target)) {
            t.path.push_back(o->weak_from_this());
            if (auto s = o->weak_from_this().lock())
                held.push_back(std::move(s));
        }
        // Stored before the handlers run, so that a touch-begin handler can already call
        // cancelClick for this pointer.
        touches_[pe.pointerId] = std::move(t);
        e.target = target;
        for (auto& o : held) {
            if (o->isDisposed())
                continue;
            o->dispatchTouchBegin(e);
            if (e.isPropagationStopped())
                break;
        }
        return;
    }

    // A press swallowed while input was blocked left no record, so its moves and release end here.
    auto it = touches_.find(pe.pointerId);
    if (it == touches_.end())
        return;
    std::vector<std::shared_ptr<Object>> held;
    for (auto& w : it->second.path) {
        if (auto s = w.lock())
            held.push_back(std::move(s));
    }
    e.target = held.empty() ? nullptr : held.front().get();

    if (pe.phase == engine::PointerPhase::Move) {
        const engine::Vec2 s = it->second.start;
        // Measured from the press point, and the flag is not reset if the finger comes back. With
        // a threshold of 10, a move of (6, 8) is exactly 10 and still clicks; (7, 8) is about 10.6
        // and does not.
        if (std::hypot(p.x - s.x, p.y - s.y) > settings().clickDragThreshold) {
            it->second.clickCancelled = true;
        }
        stageMove_.emit(e);
        for (auto& o : held) {
            if (!o->isDisposed())
                o->dispatchTouchMove(e);
        }
        return;
    }

    // Up: the touch ends for everything it began on, then maybe a click.
    const bool cancelled = it->second.clickCancelled;
    // Erased before the handlers run, so isTouchDown is already false in them and a cancelClick
    // made there comes too late; the flag was copied above.
    touches_.erase(it);
    for (auto& o : held) {
        if (!o->isDisposed())
            o->dispatchTouchEnd(e);
    }
    // Blocking is tested after the touch-end handlers, so one that blocks input also suppresses
    // this click.
    if (cancelled || isInputBlocked())
        return;
    Object* upHit = hitTest(localTransform().inverse().apply(p));
    // Finds the deepest pressed object that also contains the release. Press a button's label and
    // release on its icon: the label is no ancestor of the icon, the button is, so `from` is 1 and
    // the click starts at the button. Without a match `from` stays at held.size() and no click is
    // sent.
    std::size_t from = held.size();
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!held[i]->isDisposed() && isAncestorOrSelf(held[i].get(), upHit)) {
            from = i;
            break;
        }
    }
    InputEvent click;
    click.pointerId = pe.pointerId;
    click.position = p;
    click.target = from < held.size() ? held[from].get() : nullptr;
    Object* prev = nullptr;
    for (std::size_t i = from; i < held.size(); ++i) {
        Object* o = held[i].get();
        // Only the unbroken chain above the target: a part taken off the
        // tree meanwhile ends the bubbling.
        if (o->isDisposed() || (prev && prev->parent() != o))
            break;
        o->dispatchClick(click, prev);
        if (click.isPropagationStopped())
            break;
        prev = o;
    }
}

void Root::dispatchKey(const engine::KeyEvent& e) {
    if (e.down && focus_)
        focus_->handleKey(e.name);
}

void Root::cancelClick(int pointerId) {
    auto it = touches_.find(pointerId);
    if (it != touches_.end())
        it->second.clickCancelled = true;
}

arch::Connection Root::blockInput() {
    auto slot = std::make_shared<arch::detail::Slot>();
    // The root owns the slot and the connection refers to it weakly. Blockers add up: input
    // returns when no slot is active.
    blockers_.push_back(slot);
    return arch::Connection(std::weak_ptr<arch::detail::Slot>(slot));
}

bool Root::isInputBlocked() const {
    return std::any_of(blockers_.begin(), blockers_.end(), [](const auto& s) { return s->active; });
}

void Root::showPopup(Object& popup) {
    // Dropping the old entry first keeps a popup that is shown again from being listed twice.
    std::erase_if(popups_, [&](const auto& w) { return w.expired() || w.lock().get() == &popup; });
    addChild(popup);
    popups_.push_back(popup.weak_from_this());
}

// Returns true if something was really taken off the root. A popup that has already left the root
// just loses its entry.
bool Root::hidePopup(Object* popup) {
    bool any = false;
    for (auto& w : std::vector(popups_)) {
        auto p = w.lock();
        if (!p || (popup && p.get() != popup))
            continue;
        if (p->parent() == this) {
            removeChild(p.get());
            any = true;
        }
    }
    std::erase_if(popups_, [&](const auto& w) {
        auto p = w.lock();
        return !p || !popup || p.get() == popup;
    });
    return any;
}

bool Root::isPopupShowing(const Object* popup) const {
    return std::any_of(popups_.begin(), popups_.end(), [&](const auto& w) {
        // The entry alone proves nothing, as a popup can leave the root without going through
        // hidePopup.
        auto p = w.lock();
        return p && p.get() == popup && p->parent() == this;
    });
}

void Root::addWindow(Window& w) {
    addChild(w);
    placeModalLayer();
}

void Root::removeWindow(Window& w) {
    if (w.parent() == this)
        removeChild(&w);
    placeModalLayer();
}

Window* Root::topWindow() const {
    for (int i = numChildren() - 1; i >= 0; --i) {
        if (auto* w = dynamic_cast<Window*>(childAt(i)); w && w->isShowing())
            return w;
    }
    return nullptr;
}

bool Root::hasModalWindow() const {
    for (auto& c : children()) {
        if (auto* w = dynamic_cast<Window*>(c.get()); w && w->isShowing() && w->isModal())
            return true;
    }
    return false;
}

void Root::placeModalLayer() {
    modalLayer_->setFillColor(settings().modalLayerColor);
    // Taken out first so that the indexes below don't count it. With children [screen, A, B] and
    // only A modal, the scan stops at 1 and the result is [screen, layer, A, B]. With no modal
    // window showing, the layer stays off the tree.
    if (modalLayer_->parent() == this)
        removeChild(modalLayer_.get());
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto* w = dynamic_cast<Window*>(childAt(i));
        if (w && w->isShowing() && w->isModal()) {
            addChildAt(modalLayer_, i);
            return;
        }
    }
}

void Root::advance(float dtSec) {
    timers().update(dtSec);
    tweens().update(dtSec);
}

void Root::renderFrame(engine::Renderer& r) {
    render(r, engine::Affine{}, 1.0f);
}

void Root::endFrame() {
    // Collecting comes first, so that popups freed by it have expired when the next line looks.
    collectDisposed();
    std::erase_if(popups_, [](const auto& w) { return w.expired(); });
    std::erase_if(blockers_, [](const auto& s) { return !s->active; });
}

}  // namespace ui
