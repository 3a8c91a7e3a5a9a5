#include "ui/Factory.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Graph.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/Package.h"
#include "ui/ProgressBar.h"
#include "ui/TextInput.h"
#include "ui/TextureCache.h"
#include "ui/Toggle.h"
#include "ui/Transition.h"

namespace ui {

using nlohmann::json;

namespace {

// Components that contain components deeper than this are taken as a loop.
constexpr int kMaxNesting = 16;

// Made on first use and never deleted, so classes can be registered from static initialisers
// elsewhere and the map outlives other statics at exit.
std::map<std::string, ClassFactory>& classes() {
    static auto* c = new std::map<std::string, ClassFactory>;
    return *c;
}

std::string& lastError() {
    static auto* e = new std::string;
    return *e;
}

engine::Color color(const json& v) {
    engine::Color c;
    engine::parseColor(v.get<std::string>().c_str(), c);
    return c;
}

engine::Vec2 vec2(const json& v) {
    return {v[0].get<float>(), v[1].get<float>()};
}

template <typename T>
T get(const json& obj, const char* key, T fallback) {
    auto it = obj.find(key);
    return it == obj.end() ? fallback : it->get<T>();
}

// Gear properties: read one from an object (for the base values) and set it.
json readProp(Object& o, const std::string& key) {
    if (key == "x")
        return o.x();
    if (key == "y")
        return o.y();
    if (key == "width")
        return o.width();
    if (key == "height")
        return o.height();
    if (key == "alpha")
        return o.alpha();
    if (key == "rotation")
        return o.rotation();
    if (key == "visible")
        return o.isVisible();
    if (key == "scale")
        return json::array({o.scale().x, o.scale().y});
    auto hex = [](engine::Color c) {
        char buf[10];
        // Alpha comes first: a 255, r 16, g 0, b 128 gives #FF100080. Those nine characters and
        // the terminator fill the buffer exactly.
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.a, c.r, c.g, c.b);
        return std::string(buf);
    };
    if (key == "text") {
        if (auto* t = dynamic_cast<TextField*>(&o))
            return t->text();
        if (auto* l = dynamic_cast<Label*>(&o))
            return l->title();
    }
    if (key == "color") {
        if (auto* t = dynamic_cast<TextField*>(&o))
            return hex(t->color());
        if (auto* i = dynamic_cast<Image*>(&o))
            return hex(i->color());
        if (auto* l = dynamic_cast<Loader*>(&o))
            return hex(l->color());
        if (auto* g = dynamic_cast<Graph*>(&o))
            return hex(g->fillColor());
    }
    if (key == "src") {
        if (auto* i = dynamic_cast<Image*>(&o))
            return i->url();
        if (auto* l = dynamic_cast<Loader*>(&o))
            return l->url();
    }
    // Null marks a property this object does not have. writeProp skips null, so nothing is written
    // when such a key falls back to its base value.
    return nullptr;
}

// Counterpart of readProp. A new gear property has to be added to both: missing there, it has no
// base value to go back to; missing here, it has no effect.
void writeProp(Object& o, const std::string& key, const json& v) {
    if (v.is_null())
        return;
    if (key == "x")
        return o.setX(v.get<float>());
    if (key == "y")
        return o.setY(v.get<float>());
    // Width and height are separate keys, so each write passes the other side as it is now; a page
    // that sets both makes two setSize calls.
    if (key == "width")
        return o.setSize(v.get<float>(), o.height());
    if (key == "height")
        return o.setSize(o.width(), v.get<float>());
    if (key == "alpha")
        return o.setAlpha(v.get<float>());
    if (key == "rotation")
        return o.setRotation(v.get<float>());
    if (key == "visible")
        return o.setVisible(v.get<bool>());
    if (key == "scale")
        return o.setScale(vec2(v));
    if (key == "text") {
        if (auto* t = dynamic_cast<TextField*>(&o))
            t->setText(v.get<std::string>());
        if (auto* l = dynamic_cast<Label*>(&o))
            l->setTitle(v.get<std::string>());
    } else if (key == "color") {
        if (auto* t = dynamic_cast<TextField*>(&o))
            t->setColor(color(v));
        if (auto* i = dynamic_cast<Image*>(&o))
            i->setColor(color(v));
        if (auto* l = dynamic_cast<Loader*>(&o))
            l->setColor(color(v));
        if (auto* g = dynamic_cast<Graph*>(&o))
            g->setFillColor(color(v));
    } else if (key == "src") {
        if (auto* i = dynamic_cast<Image*>(&o))
            i->setUrl(v.get<std::string>());
        if (auto* l = dynamic_cast<Loader*>(&o))
            l->setUrl(v.get<std::string>());
    }
}

std::optional<TransitionProp> transitionProp(const std::string& s) {
    if (s == "position")
        return TransitionProp::Position;
    if (s == "scale")
        return TransitionProp::Scale;
    if (s == "size")
        return TransitionProp::Size;
    if (s == "alpha")
        return TransitionProp::Alpha;
    if (s == "rotation")
        return TransitionProp::Rotation;
    if (s == "visible")
        return TransitionProp::Visible;
    return std::nullopt;
}

// Brings the JSON forms to plain numbers: true becomes 1, [10, 20] becomes two values, 0.5 becomes
// one.
TweenValue transitionValue(const json& v) {
    if (v.is_boolean())
        return {v.get<bool>() ? 1.0f : 0.0f};
    if (v.is_array())
        return {v[0].get<float>(), v[1].get<float>()};
    return {v.get<float>()};
}

class Builder {
public:
    std::string error;

    std::shared_ptr<Component> component(const std::string& url, int depth) {
        // The root has depth 0, so 17 components inside one another still build and depth 17
        // fails. This test ends the recursion when a component contains itself, directly or
        // through others.
        if (depth > kMaxNesting) {
            return fail(url + ": components nested too deep (does it contain itself?)");
        }
        std::string why;
        const json* doc = componentDescription(url, why);
        if (!doc)
            return fail(why);
        const json& d = *doc;

        std::shared_ptr<Component> root;
        // An empty factory counts as no registration. A registered class takes the place of the
        // extends type, but the description is still applied to it, and the casts further down
        // decide which button, label or progress settings fit.
        if (auto it = classes().find(url); it != classes().end() && it->second) {
            root = it->second();
            if (!root)
                return fail(url + ": the registered class gave no object");
        } else {
            const std::string ext = get<std::string>(d, "extends", "component");
            if (ext == "button")
                root = make<Button>();
            else if (ext == "toggle")
                root = make<Toggle>();
            else if (ext == "label")
                root = make<Label>();
            else if (ext == "progress")
                root = make<ProgressBar>();
            else
                root = make<Component>();
        }
        std::string package, item;
        splitAddress(url, package, item);
        root->setName(item);
        root->setResourceUrl(url);
        root->setSize(d["width"].get<float>(), d["height"].get<float>());
        root->setOpaque(get(d, "opaque", true));
        root->setClipsChildren(get(d, "clip", false));
        if (d.contains("pivot")) {
            auto p = vec2(d["pivot"]);
            root->setPivot(p.x, p.y, get(d, "anchor", false));
        }
        root->setData(get<std::string>(d, "data", ""));

        // Controllers come before the children, because gears and a list's page controller are
        // looked up in them by name while the children are built.
        if (d.contains("controllers")) {
            for (auto& c : d["controllers"]) {
                auto ctl = std::make_unique<Controller>(c["name"].get<std::string>());
                for (auto& p : c["pages"])
                    ctl->addPage(p.get<std::string>());
                // addPage has already selected page 0, so an index out of range leaves that page
                // selected. The silent form is enough here: the children's gears do not exist yet
                // and are applied once near the end.
                ctl->setSelectedIndexSilently(get(c, "selected", 0));
                root->addController(std::move(ctl));
            }
        }
        // The root is both parent and owner at this level. Groups and lists further down change
        // the parent, while the owner stays this component, whose controllers drive the gears. A
        // false result has already passed its message to fail.
        if (d.contains("children") && !children(d["children"], *root, *root, url, depth)) {
            return nullptr;
        }
        // After the children, because the targets are looked up in the tree by owner.find.
        if (d.contains("transitions"))
            transitions(d["transitions"], *root);

        // Separate tests, not an else chain, so an object that is more than one of these types
        // gets every part that fits. An unknown mode leaves the mode the object was made with.
        if (auto* b = dynamic_cast<Button*>(root.get())) {
            const std::string mode = get<std::string>(d, "mode", "");
            if (mode == "check")
                b->setMode(ButtonMode::Check);
            if (mode == "radio")
                b->setMode(ButtonMode::Radio);
            if (d.contains("selected"))
                b->setSelected(d["selected"].get<bool>());
        }
        if (auto* l = dynamic_cast<Label*>(root.get())) {
            if (d.contains("title"))
                l->setTitle(d["title"].get<std::string>());
            if (d.contains("icon"))
                l->setIcon(d["icon"].get<std::string>());
        }
        if (auto* p = dynamic_cast<ProgressBar*>(root.get())) {
            const std::string t = get<std::string>(d, "titleType", "percent");
            p->setTitleType(t == "valueAndMax" ? ProgressTitle::ValueAndMax
                            : t == "value"     ? ProgressTitle::Value
                            : t == "max"       ? ProgressTitle::Max
                                               : ProgressTitle::Percent);
            p->setMin(get(d, "min", 0.0));
            p->setMax(get(d, "max", 100.0));
            p->setValue(get(d, "value", 50.0));
        }
        // The start pages were chosen silently, and the children's gears are attached by now, so
        // the values of the current pages can be applied; no change listener is called by this.
        // Where two controllers drive one property, the one with the higher index is applied last
        // and decides the value.
        for (int i = 0; i < root->numControllers(); ++i)
            root->controllerAt(i)->applyGears();

        try {
            // Runs last, when children, controllers, transitions and page values are in place.
            // Only MissingChildError becomes a build error; other exceptions pass on to the
            // caller.
            root->onConstruct();
        } catch (const MissingChildError& e) {
            return fail(url + ": " + e.what());
        }
        return root;
    }

private:
    // Keeps the first message only. The innermost level fails first, so its reason stays and the
    // messages of the levels above are dropped. The nullptr_t result lets callers write "return
    // fail(...)" where a shared_ptr is expected.
    std::nullptr_t fail(std::string why) {
        if (error.empty())
            error = std::move(why);
        return nullptr;
    }

    bool children(const json& list, Component& parent, Component& owner, const std::string& url,
                  int depth) {
        for (auto& c : list) {
            auto o = child(c, owner, url, depth);
            if (!o)
                return false;
            parent.addChild(o);
            // Has to follow child(): gears() reads the object's present properties as base values,
            // and only now are they those of the package.
            if (c.contains("gears"))
                gears(c["gears"], *o, owner);
        }
        return true;
    }

    std::shared_ptr<Object> child(const json& c, Component& owner, const std::string& url,
                                  int depth) {
        const std::string kind = c["kind"];
        // A new kind needs its own branch that sets o, since the part common to every kind uses it
        // at once.
        std::shared_ptr<Object> o;
        if (kind == "component") {
            // The nested component comes back complete, with its gears applied and onConstruct
            // run. The values below are then written over its own, but only where the child names
            // them: a bar whose component sets max 200 keeps 200 unless the child has a max.
            auto nested = component(c["src"].get<std::string>(), depth + 1);
            if (!nested) {
                fail(url + ", child '" + c["name"].get<std::string>() + "': cannot build its src");
                return nullptr;
            }
            if (c.contains("opaque"))
                nested->setOpaque(c["opaque"].get<bool>());
            if (auto* l = dynamic_cast<Label*>(nested.get())) {
                if (c.contains("title"))
                    l->setTitle(c["title"].get<std::string>());
                if (c.contains("icon"))
                    l->setIcon(c["icon"].get<std::string>());
            }
            if (auto* b = dynamic_cast<Button*>(nested.get())) {
                if (c.contains("selected"))
                    b->setSelected(c["selected"].get<bool>());
                if (c.contains("enabled"))
                    b->setEnabled(c["enabled"].get<bool>());
            }
            if (auto* p = dynamic_cast<ProgressBar*>(nested.get())) {
                if (c.contains("min"))
                    p->setMin(c["min"].get<double>());
                if (c.contains("max"))
                    p->setMax(c["max"].get<double>());
                if (c.contains("value"))
                    p->setValue(c["value"].get<double>());
            }
            o = nested;
        } else if (kind == "group") {
            auto g = make<Component>();
            g->setOpaque(get(c, "opaque", true));
            g->setClipsChildren(get(c, "clip", false));
            o = g;
        } else if (kind == "graph") {
            auto g = make<Graph>();
            if (c.contains("fill"))
                g->setFillColor(color(c["fill"]));
            if (c.contains("lineColor"))
                g->setLineColor(color(c["lineColor"]));
            g->setLineWidth(get(c, "lineWidth", 0.0f));
            g->setCornerRadius(get(c, "corner", 0.0f));
            o = g;
        } else if (kind == "image") {
            o = make<Image>();
        } else if (kind == "text") {
            o = make<TextField>();
        } else if (kind == "input") {
            auto in = make<TextInput>();
            in->setPlaceholder(get<std::string>(c, "placeholder", ""));
            if (c.contains("placeholderColor"))
                in->setPlaceholderColor(color(c["placeholderColor"]));
            in->setMaxLength(get(c, "maxLength", 0));
            o = in;
        } else if (kind == "loader") {
            o = make<Loader>();
        } else if (kind == "movieclip") {
            o = make<MovieClip>();
        } else if (kind == "list") {
            o = make<List>();
        }

        // Geometry and looks common to every kind.
        o->setName(c["name"].get<std::string>());
        o->setPosition(get(c, "x", 0.0f), get(c, "y", 0.0f));
        if (c.contains("width") || c.contains("height")) {
            // A side not named keeps the object's present one: a nested component of 200 by 80
            // placed with only width 300 becomes 300 by 80.
            o->setSize(get(c, "width", o->width()), get(c, "height", o->height()));
        }
        if (c.contains("pivot")) {
            auto p = vec2(c["pivot"]);
            o->setPivot(p.x, p.y, get(c, "anchor", false));
        }
        if (c.contains("scale"))
            o->setScale(vec2(c["scale"]));
        o->setRotation(get(c, "rotation", 0.0f));
        o->setAlpha(get(c, "alpha", 1.0f));
        o->setVisible(get(c, "visible", true));
        o->setTouchable(get(c, "touchable", true));
        o->setGrayed(get(c, "grayed", false));
        o->setData(get<std::string>(c, "data", ""));

        if (auto* img = dynamic_cast<Image*>(o.get())) {
            if (c.contains("color"))
                img->setColor(color(c["color"]));
            img->setUrl(c["src"].get<std::string>());
        } else if (auto* t = dynamic_cast<TextField*>(o.get())) {
            textLook(*t, c);
        } else if (auto* l = dynamic_cast<Loader*>(o.get())) {
            const std::string fill = get<std::string>(c, "fill", "none");
            l->setFill(fill == "fit"    ? LoaderFill::ScaleToFit
                       : fill == "fill" ? LoaderFill::Fill
                                        : LoaderFill::None);
            if (c.contains("color"))
                l->setColor(color(c["color"]));
            l->setUrl(get<std::string>(c, "src", ""));
        } else if (auto* m = dynamic_cast<MovieClip*>(o.get())) {
            m->setInterval(get(c, "interval", 0.1f));
            m->setFrames(c["frames"].get<std::vector<std::string>>());
            if (get(c, "playing", false))
                m->play(get(c, "times", 0));
        } else if (auto* list = dynamic_cast<List*>(o.get())) {
            list->setDefaultItem(get<std::string>(c, "item", ""));
            const std::string layout = get<std::string>(c, "layout", "column");
            list->setLayout(layout == "row"     ? ListLayout::Row
                            : layout == "pages" ? ListLayout::Pages
                                                : ListLayout::Column);
            list->setGap(get(c, "gap", 0.0f));
            list->setAlign(get<std::string>(c, "align", "start") == "center" ? ListAlign::Center
                                                                             : ListAlign::Start);
            list->setSelectionMode(get<std::string>(c, "selection", "single") == "none"
                                       ? ListSelection::None
                                       : ListSelection::Single);
            if (c.contains("pageController")) {
                list->setPageController(owner.controller(c["pageController"].get<std::string>()));
            }
            // Items written out in the package come first, then the default ones.
            if (c.contains("children") && !children(c["children"], *list, owner, url, depth)) {
                return nullptr;
            }
            // This count comes on top of the written children: two of those and items 3 give five.
            // It needs the default item set above.
            const int n = get(c, "items", 0);
            for (int i = 0; i < n; ++i) {
                if (!list->addItemFromPool()) {
                    fail(url + ", child '" + list->name() + "': cannot build its items");
                    return nullptr;
                }
            }
        } else if (kind == "group" && c.contains("children")) {
            // The cast holds because the group branch made a Component. Passing the owner on lets
            // gears inside nested groups reach the component's controllers.
            if (!children(c["children"], static_cast<Component&>(*o), owner, url, depth)) {
                return nullptr;
            }
        }
        return o;
    }

    static void textLook(TextField& t, const json& c) {
        if (c.contains("font"))
            t.setFont(c["font"].get<std::string>());
        t.setFontSize(get(c, "fontSize", 24.0f));
        if (c.contains("color"))
            t.setColor(color(c["color"]));
        const std::string align = get<std::string>(c, "align", "left");
        // The two alignments share one key: "start" and "end" set the reading alignment and leave
        // this one at left, while "center" and "right" set this one and leave the reading
        // alignment fixed.
        t.setAlign(align == "center"  ? engine::TextAlign::Center
                   : align == "right" ? engine::TextAlign::Right
                                      : engine::TextAlign::Left);
        t.setReadingAlign(align == "start" ? ReadingAlign::Start
                          : align == "end" ? ReadingAlign::End
                                           : ReadingAlign::Fixed);
        const std::string valign = get<std::string>(c, "valign", "top");
        t.setVerticalAlign(valign == "middle"   ? VAlign::Middle
                           : valign == "bottom" ? VAlign::Bottom
                                                : VAlign::Top);
        if (c.contains("outline")) {
            t.setOutline(c["outline"].get<float>(), c.contains("outlineColor")
                                                        ? color(c["outlineColor"])
                                                        : engine::Color{0, 0, 0, 255});
        }
        t.setLineSpacing(get(c, "lineSpacing", 0.0f));
        t.setSingleLine(get(c, "singleLine", true));
        // Without a width in the package a text sizes itself.
        t.setAutoSize(get(c, "autoSize", !c.contains("width")));
        t.setShrinkToFit(get(c, "shrink", false));
        t.setText(get<std::string>(c, "text", ""));
    }

    static void gears(const json& g, Object& o, Component& owner) {
        for (auto& [ctrlName, pages] : g.items()) {
            Controller* ctl = owner.controller(ctrlName);
            if (!ctl)
                continue;  // checked at load
            // Union of the properties named on any page. If page "up" sets x and page "down" sets
            // alpha, both are handled on each change: going to "up" writes its x and puts alpha
            // back to its base value.
            std::set<std::string> keys;
            for (auto& [page, props] : pages.items()) {
                for (auto& [k, v] : props.items())
                    keys.insert(k);
            }
            // Holds an entry for each key, null included, because the lambda reads its const copy
            // with base[k], and the const operator[] needs the key to exist.
            json base = json::object();
            for (auto& k : keys)
                base[k] = readProp(o, k);
            // A weak reference, so that a gear does not keep a removed child alive.
            std::weak_ptr<Object> weak = o.weak_from_this();
            // The gear is stored in ctl itself, so the raw pointer stays valid as long as the gear
            // does. pages is copied, which makes the gear independent of the description's
            // lifetime.
            ctl->addGear([weak, ctl, pages = pages, base, keys](int page) {
                auto obj = weak.lock();
                if (!obj || obj->isDisposed())
                    return;
                auto it = pages.find(ctl->pageName(page));
                for (auto& k : keys) {
                    const bool own = it != pages.end() && it->contains(k);
                    writeProp(*obj, k, own ? (*it)[k] : base[k]);
                }
            });
        }
    }

    static void transitions(const json& list, Component& owner) {
        for (auto& t : list) {
            auto tr = std::make_unique<Transition>(owner, t["name"].get<std::string>());
            for (auto& it : t["items"]) {
                TransitionItem item;
                const std::string target = get<std::string>(it, "target", "");
                // No target means the component itself. The item gets a weak reference, so it does
                // not keep its target alive; this works for the owner too, since component()
                // already holds it in a shared_ptr.
                Object* o = target.empty() ? &owner : owner.find(target);
                item.target = o->weak_from_this();
                item.prop = *transitionProp(it["prop"].get<std::string>());
                item.timeSec = get(it, "time", 0.0f);
                item.durationSec = get(it, "duration", 0.0f);
                if (it.contains("from"))
                    item.from = transitionValue(it["from"]);
                item.to = transitionValue(it["to"]);
                if (it.contains("ease"))
                    item.ease = *parseEase(it["ease"].get<std::string>());
                tr->addItem(std::move(item));
            }
            owner.addTransition(std::move(tr));
        }
    }
};

}  // namespace

// The key is the whole URL, compared as text, so it has to be written just as createObject or a
// child's src gives it. A second call replaces the first; objects already built are not changed.
void registerClass(const std::string& url, ClassFactory factory) {
    classes()[url] = std::move(factory);
}
void unregisterClass(const std::string& url) {
    classes().erase(url);
}
void clearClasses() {
    classes().clear();
}

std::shared_ptr<Component> createObject(std::string_view url) {
    Builder b;
    auto c = b.component(std::string(url), 0);
    if (!c) {
        // Only a failure writes the shared message, and a later success leaves it standing, so
        // lastBuildError tells something about a call only when that call gave null.
        lastError() = b.error;
        engine::logError("ui", b.error);
    }
    return c;
}

std::shared_ptr<Component> create(std::string_view package, std::string_view component) {
    return createObject("ui://" + std::string(package) + "/" + std::string(component));
}

// The reference is to the shared string, which the next failed build overwrites; copy the text to
// keep it.
const std::string& lastBuildError() {
    return lastError();
}

}  // namespace ui
