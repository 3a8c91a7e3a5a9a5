/*
 * Checks the JSON descriptions of UI components against field tables and keeps each outcome, good
 * or bad, in a cache keyed by address. componentDescription() answers from the cache, or else
 * takes the inline text registered for the address, or else the resource file, and runs it through
 * a Checker. The Checker goes through controllers, then children, then transitions, because
 * children refer to controller pages and transitions refer to child names. The first problem ends
 * the walk and becomes the error text. Code that receives a description can therefore rely on the
 * field types and names checked here.
 */
#include "ui/Package.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "ui/Ease.h"
#include "ui/TextureCache.h"

namespace ui {

using nlohmann::json;

namespace {

// The forms a field value can take. matches() tests them and typeName() words them for messages,
// so a new entry needs a case in both switches.
enum class Type { Number, Int, Bool, String, Color, Vec2, Url, UrlArray, Object, Array, Enum };

// One allowed field of a JSON object. A field that is not required may be absent, but when present
// it must still match its type.
struct Field {
    const char* name;
    Type type;
    bool required = false;
    std::vector<const char*> values = {};  // for Type::Enum
};
using Fields = std::vector<Field>;

// Nested groups deeper than this are taken as a mistake (or a loop).
constexpr int kMaxDepth = 32;

// Fields open to a child of any kind; children() joins them with the table of the child's own
// kind. `gears` is only known to be an object here, and its contents are checked by
// Checker::gears().
const Fields kCommon = {
    {"name", Type::String, true}, {"kind", Type::String, true}, {"x", Type::Number},
    {"y", Type::Number},          {"width", Type::Number},      {"height", Type::Number},
    {"pivot", Type::Vec2},        {"anchor", Type::Bool},       {"scale", Type::Vec2},
    {"rotation", Type::Number},   {"alpha", Type::Number},      {"visible", Type::Bool},
    {"touchable", Type::Bool},    {"grayed", Type::Bool},       {"data", Type::String},
    {"gears", Type::Object},
};

// Shared by the "text" and "input" kinds, so a field added here becomes valid for both.
const Fields kText = {
    {"text", Type::String},
    {"font", Type::String},
    {"fontSize", Type::Number},
    {"color", Type::Color},
    {"align", Type::Enum, false, {"left", "center", "right", "start", "end"}},
    {"valign", Type::Enum, false, {"top", "middle", "bottom"}},
    {"singleLine", Type::Bool},
    {"autoSize", Type::Bool},
    {"shrink", Type::Bool},
    {"outline", Type::Number},
    {"outlineColor", Type::Color},
    {"lineSpacing", Type::Number},
};

// Takes `a` by value on purpose: the shared tables stay untouched and the copy is what gets
// extended.
Fields concat(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The kinds a child may have, each with its own fields. A field name can differ in meaning between
// kinds: `fill` is a colour for a graph but a choice of words for a loader. A kind absent from
// this map is refused by children().
const std::map<std::string, Fields>& kindFields() {
    static const std::map<std::string, Fields> kinds = {
        {"graph",
         {{"fill", Type::Color},
          {"lineColor", Type::Color},
          {"lineWidth", Type::Number},
          {"corner", Type::Number}}},
        {"image", {{"src", Type::Url, true}, {"color", Type::Color}}},
        {"text", kText},
        {"input", concat(kText, {{"placeholder", Type::String},
                                 {"placeholderColor", Type::Color},
                                 {"maxLength", Type::Int}})},
        {"loader",
         {{"src", Type::Url},
          {"fill", Type::Enum, false, {"none", "fit", "fill"}},
          {"color", Type::Color}}},
        {"movieclip",
         {{"frames", Type::UrlArray, true},
          {"interval", Type::Number},
          {"playing", Type::Bool},
          {"times", Type::Int}}},
        {"list",
         {{"item", Type::Url},
          {"layout", Type::Enum, false, {"column", "row", "pages"}},
          {"gap", Type::Number},
          {"align", Type::Enum, false, {"start", "center"}},
          {"selection", Type::Enum, false, {"none", "single"}},
          {"items", Type::Int},
          {"pageController", Type::String},
          {"children", Type::Array}}},
        {"component",
         {{"src", Type::Url, true},
          {"title", Type::String},
          {"icon", Type::Url},
          {"selected", Type::Bool},
          {"enabled", Type::Bool},
          {"min", Type::Number},
          {"max", Type::Number},
          {"value", Type::Number},
          {"opaque", Type::Bool}}},
        {"group", {{"children", Type::Array}, {"opaque", Type::Bool}, {"clip", Type::Bool}}},
    };
    return kinds;
}

// Fields of the document itself. The value of `extends` does not narrow the set, so `min` passes
// the check on a button as well as on a progress.
const Fields kRoot = {
    {"extends", Type::Enum, false, {"component", "button", "toggle", "label", "progress"}},
    {"width", Type::Number, true},
    {"height", Type::Number, true},
    {"opaque", Type::Bool},
    {"clip", Type::Bool},
    {"pivot", Type::Vec2},
    {"anchor", Type::Bool},
    {"data", Type::String},
    {"controllers", Type::Array},
    {"transitions", Type::Array},
    {"children", Type::Array},
    {"mode", Type::Enum, false, {"common", "check", "radio"}},
    {"selected", Type::Bool},
    {"title", Type::String},
    {"icon", Type::Url},
    {"min", Type::Number},
    {"max", Type::Number},
    {"value", Type::Number},
    {"titleType", Type::Enum, false, {"percent", "valueAndMax", "value", "max"}},
};

// The table only says that `pages` is a list; controllers() checks its entries and the range of
// `selected`.
const Fields kController = {
    {"name", Type::String, true},
    {"pages", Type::Array, true},
    {"selected", Type::Int},
};

const Fields kTransition = {{"name", Type::String, true}, {"items", Type::Array, true}};

// `from` and `to` carry a placeholder type, because the right one depends on `prop`. transitions()
// has fields() skip their type and tests them itself.
const Fields kTransitionItem = {
    {"target", Type::String},
    {"prop", Type::Enum, true, {"position", "scale", "size", "alpha", "rotation", "visible"}},
    {"time", Type::Number},
    {"duration", Type::Number},
    {"from", Type::Object},  // type checked by prop below
    {"to", Type::Object, true},
    {"ease", Type::String},
};

// Properties a gear may set for one page, all optional. Whether `text`, `src` or `color` suits the
// child's kind is decided in Checker::gears().
const Fields kGearProps = {
    {"x", Type::Number},      {"y", Type::Number},     {"width", Type::Number},
    {"height", Type::Number}, {"alpha", Type::Number}, {"rotation", Type::Number},
    {"visible", Type::Bool},  {"scale", Type::Vec2},   {"text", Type::String},
    {"color", Type::Color},   {"src", Type::Url},
};

// Wording that completes "must be ...". For Enum it is only the beginning, and fields() appends
// the allowed values.
const char* typeName(Type t) {
    switch (t) {
        case Type::Number:
            return "a number";
        case Type::Int:
            return "a whole number";
        case Type::Bool:
            return "true or false";
        case Type::String:
            return "a text";
        case Type::Color:
            return "a colour \"#RRGGBB\" or \"#AARRGGBB\"";
        case Type::Vec2:
            return "two numbers [x, y]";
        case Type::Url:
            return "an address \"ui://Package/Item\"";
        case Type::UrlArray:
            return "a list of addresses \"ui://Package/Item\"";
        case Type::Object:
            return "an object";
        case Type::Array:
            return "a list";
        case Type::Enum:
            return "one of";
    }
    return "?";
}

// Numbers are built into floats and whole numbers into ints; a value either
// cannot hold is refused here rather than converted out of range.
bool isFiniteNumber(const json& v) {
    // readJson() wants somewhere to put its reason; it is dropped because fail() words the message
    // from typeName().
    std::string why;
    return engine::readJson<float>(v, why).has_value();
}

bool isWholeNumber(const json& v) {
    std::string why;
    return engine::readJson<int>(v, why).has_value();
}

// Tests the form of the address only, not whether the item it names exists.
bool isUrl(const json& v) {
    std::string p, i;
    return v.is_string() && splitAddress(v.get<std::string>(), p, i);
}

// Tests one value against one field without reporting anything; the caller words the error.
bool matches(const json& v, const Field& f) {
    switch (f.type) {
        case Type::Number:
            return isFiniteNumber(v);
        case Type::Int:
            return isWholeNumber(v);
        case Type::Bool:
            return v.is_boolean();
        case Type::String:
            return v.is_string();
        case Type::Color: {
            engine::Color c;
            return v.is_string() && engine::parseColor(v.get<std::string>().c_str(), c);
        }
        case Type::Vec2:
            // Exactly two entries: [1, 2] passes, [1] and [1, 2, 3] do not.
            return v.is_array() && v.size() == 2 && isFiniteNumber(v[0]) && isFiniteNumber(v[1]);
        case Type::Url:
            return isUrl(v);
        case Type::UrlArray:
            if (!v.is_array())
                return false;
            // An empty list passes, since there is no entry to refuse.
            for (auto& e : v) {
                if (!isUrl(e))
                    return false;
            }
            return true;
        case Type::Object:
            return v.is_object();
        case Type::Array:
            return v.is_array();
        case Type::Enum:
            if (!v.is_string())
                return false;
            // The comparison is exact, so "Left" does not match "left".
            for (const char* s : f.values) {
                if (v.get<std::string>() == s)
                    return true;
            }
            return false;
    }
    return false;
}

// Checks one document. Names and the error stay in the object afterwards, so each document needs a
// fresh Checker.
class Checker {
public:
    Checker(std::string url, std::string file) : url_(std::move(url)), file_(std::move(file)) {}

    // Keeps the first message only, so a later call cannot hide the original cause. It returns
    // false so that a check can report and leave in one statement. With `where` set to
    // "children[0]" the text reads: file, "component", address, "children[0]", then the problem.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) {
            error =
                file_ + ": component " + url_ + (where.empty() ? "" : ", " + where) + ": " + what;
        }
        return false;
    }

    // Known fields only, each of its type; `skipType` fields are checked by the caller.
    bool fields(const json& obj, const Fields& allowed, const std::string& where,
                std::initializer_list<const char*> skipType = {}) {
        if (!obj.is_object())
            return fail(where, "must be an object");
        for (auto& [key, value] : obj.items()) {
            const Field* f = nullptr;
            for (auto& a : allowed) {
                if (key == a.name)
                    f = &a;
            }
            // Unknown names are errors rather than ignored, so a misspelt optional field is
            // reported instead of silently having no effect.
            if (!f)
                return fail(where, "unknown field '" + key + "'");
            bool skip = false;
            // `key` is a std::string, so this compares text, not pointers.
            for (const char* s : skipType)
                skip |= key == s;
            if (skip || matches(value, *f))
                continue;
            std::string want = typeName(f->type);
            if (f->type == Type::Enum) {
                // Builds, for `valign`: one of "top", "middle", "bottom".
                for (std::size_t i = 0; i < f->values.size(); ++i) {
                    want += std::string(i ? ", " : " ") + "\"" + f->values[i] + "\"";
                }
            }
            return fail(where, "field '" + key + "' must be " + want);
        }
        // Callers index required fields right after a successful check. That relies on this loop,
        // as operator[] on a const json needs the key to exist.
        for (auto& a : allowed) {
            if (a.required && !obj.contains(a.name)) {
                return fail(where, std::string("missing field '") + a.name + "'");
            }
        }
        // The range checks below go by field name, so they hold for each table that has these
        // fields: root, children and gear properties. is_number() guards the conversion.
        for (const char* k : {"width", "height"}) {
            if (obj.contains(k) && obj[k].is_number() && obj[k].get<double>() < 0)
                return fail(where, std::string("field '") + k + "' must not be negative");
        }
        if (obj.contains("alpha") && obj["alpha"].is_number()) {
            double a = obj["alpha"].get<double>();
            // Both ends are allowed: 0 and 1 pass, 1.5 does not.
            if (a < 0 || a > 1)
                return fail(where, "field 'alpha' must be from 0 to 1");
        }
        return true;
    }

    // Returns true if the whole document is valid; otherwise `error` holds the first problem. The
    // order matters: controllers() fills pages_ before children() reads it, and children() fills
    // `names` before transitions() reads it.
    bool component(const json& doc) {
        if (!fields(doc, kRoot, ""))
            return false;
        if (doc.contains("controllers") && !controllers(doc["controllers"]))
            return false;
        std::set<std::string> names;
        if (doc.contains("children") && !children(doc["children"], "", names, 0))
            return false;
        if (doc.contains("transitions") && !transitions(doc["transitions"], names))
            return false;
        return true;
    }

private:
    // Checks the controllers and records their page names in pages_ for the gears and lists that
    // refer to them.
    bool controllers(const json& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "controllers[" + std::to_string(i) + "]";
            const json& c = list[i];
            if (!fields(c, kController, where))
                return false;
            const std::string name = c["name"];
            if (name.empty())
                return fail(where, "field 'name' must not be empty");
            if (pages_.count(name))
                return fail(where, "a second controller named '" + name + "'");
            // operator[] creates the entry, so the duplicate test above has to come first. The
            // reference stays valid because std::map does not move its nodes.
            auto& pages = pages_[name];
            for (auto& p : c["pages"]) {
                if (!p.is_string() || p.get<std::string>().empty())
                    return fail(where, "field 'pages' must be a list of page names");
                // insert() reports false in `second` when the page name is already there.
                if (!pages.insert(p.get<std::string>()).second)
                    return fail(where, "page '" + p.get<std::string>() + "' twice");
            }
            if (pages.empty())
                return fail(where, "field 'pages' must not be empty");
            if (c.contains("selected")) {
                // Pages are unique by now, so the set's size equals the length of the list: with 3
                // pages, 0 to 2 pass and 3 is refused.
                auto s = c["selected"].get<long long>();
                if (s < 0 || s >= static_cast<long long>(pages.size()))
                    return fail(where, "field 'selected' is not a page index");
            }
        }
        return true;
    }

    // Checks one list of children and calls itself for groups and lists. `names` receives the
    // names of this level only, and `prefix` carries the path so far, giving messages such as
    // "children[2] 'box'/children[0] 'ok'".
    bool children(const json& list, const std::string& prefix, std::set<std::string>& names,
                  int depth) {
        // The top level has depth 0, so 32 levels of nesting pass and the 33rd is refused. This
        // also bounds the recursion.
        if (depth > kMaxDepth)
            return fail(prefix, "groups nested too deep");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            std::string where = prefix + "children[" + std::to_string(i) + "]";
            if (!c.is_object())
                return fail(where, "must be an object");
            // The name has not been checked yet, so it joins the path only if it is a string; a
            // bad one is reported by fields() below.
            if (c.contains("name") && c["name"].is_string()) {
                where += " '" + c["name"].get<std::string>() + "'";
            }
            // `kind` is tested by hand because it selects the table that fields() needs.
            if (!c.contains("kind") || !c["kind"].is_string())
                return fail(where, "missing field 'kind' (a text)");
            const std::string kind = c["kind"];
            auto k = kindFields().find(kind);
            if (k == kindFields().end())
                return fail(where, "unknown kind '" + kind + "'");
            if (!fields(c, concat(kCommon, k->second), where))
                return false;
            const std::string name = c["name"];
            if (name.empty() || name.find('/') != std::string::npos)
                return fail(where, "field 'name' must be a non-empty name without '/'");
            // Uniqueness holds within one parent; children of different groups may share a name.
            if (!names.insert(name).second)
                return fail(where, "a second child named '" + name + "' in the same parent");
            if (c.contains("gears") && !gears(c["gears"], kind, where))
                return false;
            if (kind == "list" && c.contains("pageController") &&
                !pages_.count(c["pageController"].get<std::string>()))
                return fail(where, "field 'pageController' names no controller");
            if ((kind == "group" || kind == "list") && c.contains("children")) {
                // A new set for each nested level keeps inner names out of `names`. As a result a
                // transition can target only direct children of the component.
                std::set<std::string> inner;
                if (!children(c["children"], where + "/", inner, depth + 1))
                    return false;
            }
        }
        return true;
    }

    // Checks the nesting controller name, page name, properties, as in {"tab": {"open":
    // {"visible": true}}}. Both names must have been recorded by controllers(), and `kind` decides
    // which properties make sense.
    bool gears(const json& g, const std::string& kind, const std::string& where) {
        for (auto& [ctrl, pages] : g.items()) {
            const std::string at = where + ", gears '" + ctrl + "'";
            auto c = pages_.find(ctrl);
            if (c == pages_.end())
                return fail(at, "no controller named '" + ctrl + "'");
            if (!pages.is_object())
                return fail(at, "must be an object of pages");
            for (auto& [page, props] : pages.items()) {
                const std::string pat = at + " page '" + page + "'";
                if (!c->second.count(page))
                    return fail(pat, "no such page");
                if (!fields(props, kGearProps, pat))
                    return false;
                // The kinds for which a gear may set `text`; `src` and `color` below have rules of
                // their own.
                const bool texty = kind == "text" || kind == "input" || kind == "component";
                if (props.contains("text") && !texty)
                    return fail(pat, "field 'text' does not apply to a " + kind);
                if (props.contains("src") && kind != "image" && kind != "loader")
                    return fail(pat, "field 'src' does not apply to a " + kind);
                if (props.contains("color") && (kind == "component" || kind == "group"))
                    return fail(pat, "field 'color' does not apply to a " + kind);
            }
        }
        return true;
    }

    // `children` holds the names of the component's direct children, as collected by children().
    // Transition names must be unique among themselves, but may equal a child's name.
    bool transitions(const json& list, const std::set<std::string>& children) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "transitions[" + std::to_string(i) + "]";
            const json& t = list[i];
            if (!fields(t, kTransition, where))
                return false;
            if (!names.insert(t["name"].get<std::string>()).second)
                return fail(where,
                            "a second transition named '" + t["name"].get<std::string>() + "'");
            const json& items = t["items"];
            for (std::size_t j = 0; j < items.size(); ++j) {
                const std::string at = where + " items[" + std::to_string(j) + "]";
                const json& it = items[j];
                // Skipping the type of `from` and `to` does not skip their presence: a missing
                // `to` is still reported here.
                if (!fields(it, kTransitionItem, at, {"from", "to"}))
                    return false;
                // A target that is absent or empty is accepted without a lookup; any other must
                // name a direct child.
                if (it.contains("target") && !it["target"].get<std::string>().empty() &&
                    !children.count(it["target"].get<std::string>()))
                    return fail(at, "field 'target' names no child");
                if (it.contains("ease") && !parseEase(it["ease"].get<std::string>()))
                    return fail(at, "field 'ease' is not an easing name");
                for (const char* k : {"time", "duration"}) {
                    if (it.contains(k) && it[k].is_number() && it[k].get<double>() < 0)
                        return fail(at, std::string("field '") + k + "' must not be negative");
                }
                const std::string prop = it["prop"];
                // Starts as Number, which covers alpha and rotation. So "scale" needs a pair such
                // as [1, 1], "visible" needs true or false, and "alpha" a single number.
                Field want{"", Type::Number};
                if (prop == "position" || prop == "scale" || prop == "size")
                    want.type = Type::Vec2;
                if (prop == "visible")
                    want.type = Type::Bool;
                for (const char* k : {"from", "to"}) {
                    if (it.contains(k) && !matches(it[k], want))
                        return fail(
                            at, std::string("field '") + k + "' must be " + typeName(want.type));
                }
            }
        }
        return true;
    }

    std::string url_, file_;
    // Page names by controller name, written by controllers() and read by children() and gears().
    std::map<std::string, std::set<std::string>> pages_;

public:
    std::string error;
};

// Outcome of one check: either `doc` is set and `error` is empty, or `doc` is empty and `error`
// says why.
struct Cached {
    std::optional<json> doc;
    std::string error;
};

// Never deleted, so it stays usable during static destruction. Map nodes do not move, so a pointer
// to a cached document survives the adding of other entries.
std::map<std::string, Cached>& cache() {
    static auto* c = new std::map<std::string, Cached>;
    return *c;
}
// Inline texts by address, kept as given; they are parsed only when the description is first asked
// for.
std::map<std::string, std::string>& sources() {
    static auto* s = new std::map<std::string, std::string>;
    return *s;
}

// Parses and checks a text without touching the cache. `file` serves only as the label at the
// start of messages.
Cached check(const std::string& url, const std::string& file, const std::string& text) {
    Cached out;
    Checker checker(url, file);
    std::string error;
    std::optional<json> doc = engine::parseJson(text, &error);
    if (!doc) {
        // Sent through the checker so that a parse error gets the same file and address prefix as
        // the others.
        checker.fail("", "not valid JSON (" + error + ")");
        out.error = checker.error;
        return out;
    }
    if (checker.component(*doc)) {
        // The document is handed over only after the whole check has passed, so a partly valid one
        // never reaches the cache.
        out.doc = std::move(*doc);
    } else {
        out.error = checker.error;
    }
    return out;
}

}  // namespace

// Returns the checked description, or nullptr with the reason in `error`, which is overwritten on
// each call and left empty on success. The pointer belongs to the cache and is valid until
// addComponentSource() replaces this address or clearPackages() runs.
const json* componentDescription(const std::string& url, std::string& error) {
    auto it = cache().find(url);
    if (it == cache().end()) {
        Cached entry;
        std::string package, item;
        if (!splitAddress(url, package, item)) {
            entry.error = "not a component address: '" + url + "'";
        } else if (auto src = sources().find(url); src != sources().end()) {
            // An inline text wins over a resource file of the same address, which is then not
            // read.
            entry = check(url, "(inline " + url + ")", src->second);
        } else {
            // Package "Shop" and item "Card" give ui/Shop/Card.json.
            const std::string file = "ui/" + package + "/" + item + ".json";
            if (auto text = engine::readResourceText(file)) {
                entry = check(url, file, *text);
            } else {
                entry.error = file + ": component " + url + ": no such file";
            }
        }
        // Failures are stored too, so a missing or faulty file is not read again on each request;
        // it is retried only once its entry has been removed.
        it = cache().emplace(url, std::move(entry)).first;
    }
    error = it->second.error;
    return it->second.doc ? &*it->second.doc : nullptr;
}

// Replaces any earlier inline text. Dropping the cached entry makes the next request check the new
// text, and ends pointers handed out earlier for this address.
void addComponentSource(const std::string& url, std::string jsonText) {
    sources()[url] = std::move(jsonText);
    cache().erase(url);
}

// Also forgets the inline sources, so those must be added again before they can be found. Ends all
// pointers returned by componentDescription().
void clearPackages() {
    cache().clear();
    sources().clear();
}

// Returns the first problem, or an empty string if the text is valid. Neither the cache nor the
// inline sources change, so a text can be tried before it is added.
std::string checkComponentText(const std::string& url, const std::string& jsonText) {
    return check(url, "(inline " + url + ")", jsonText).error;
}

}  // namespace ui
