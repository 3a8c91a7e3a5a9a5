#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/UiDriver.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/List.h"
#include "ui/Package.h"
#include "ui/Settings.h"
#include "ui/TextField.h"
#include "ui/Transition.h"

namespace {

// GoogleTest makes a new fixture for each test. The members are built before SetUp and destroyed
// after TearDown, so a tree still attached to the driver's root outlives the clearing of the
// packages and classes.
class PackageTest : public ::testing::Test {
protected:
    // Clears before as well as after, so that registrations left by tests outside this fixture
    // cannot change a result. setLogSink hands back the sink it replaces, which is kept for
    // TearDown; until then log messages are dropped.
    void SetUp() override {
        ui::clearPackages();
        ui::clearClasses();
        oldSink_ = engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    }
    // The sink and both registries belong to the whole process, so leaving them changed would
    // silence the log or leak classes into later tests.
    void TearDown() override {
        engine::setLogSink(oldSink_);
        ui::clearPackages();
        ui::clearClasses();
    }
    // Rendering is off: these tests read state from the objects and need no picture.
    support::UiDriver ui{{.render = false}};
    engine::LogSink oldSink_;
};

const char* kPanel = R"({
  "width": 400, "height": 300,
  "controllers": [{"name": "tab", "pages": ["home", "shop"]}],
  "children": [
    {"name": "bg", "kind": "graph", "width": 400, "height": 300, "fill": "#FF203040", "corner": 16},
    {"name": "title", "kind": "text", "x": 10, "y": 10, "width": 380, "height": 40,
     "text": "Home", "fontSize": 30, "align": "center",
     "gears": {"tab": {"shop": {"text": "Shop", "y": 20}}}},
    {"name": "shopOnly", "kind": "graph", "width": 10, "height": 10, "visible": false,
     "gears": {"tab": {"shop": {"visible": true}}}},
    {"name": "tabs", "kind": "group", "y": 250, "width": 400, "height": 50, "children": [
      {"name": "ok", "kind": "component", "src": "ui://Test/Button", "title": "OK"}
    ]}
  ],
  "transitions": [{"name": "appear", "items": [
    {"target": "bg", "prop": "alpha", "from": 0, "to": 1, "duration": 0.2, "ease": "Linear"},
    {"target": "title", "prop": "position", "to": [10, 60], "time": 0.1, "duration": 0.2}
  ]}]
})";

// The "extends" field is what makes this a ui::Button. Its child named "title" shows the title
// text, which is how the "title": "OK" given in kPanel reaches the screen.
const char* kButton = R"({
  "extends": "button", "width": 120, "height": 40, "mode": "check",
  "children": [{"name": "title", "kind": "text", "width": 120, "height": 40}]
})";

// The panel is registered before the button it refers to, which works because nested addresses are
// resolved when the tree is created, not when the source is added.
TEST_F(PackageTest, BuildsTreesWithChildrenByPathKindsAndOverrides) {
    ui::addComponentSource("ui://Test/Panel", kPanel);
    ui::addComponentSource("ui://Test/Button", kButton);
    auto panel = ui::create("Test", "Panel");
    ASSERT_TRUE(panel) << ui::lastBuildError();
    EXPECT_EQ(panel->resourceUrl(), "ui://Test/Panel");
    EXPECT_EQ(panel->size(), (engine::Vec2{400, 300}));
    auto* ok = panel->find<ui::Button>("tabs/ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->title(), "OK");
    EXPECT_EQ(ok->mode(), ui::ButtonMode::Check);
    EXPECT_EQ(ok->titleField()->text(), "OK");
    EXPECT_EQ(panel->find<ui::Graph>("bg")->cornerRadius(), 16);
    // The path leads to a button, so the typed find() gives null instead of a badly cast pointer.
    // child() treats the same mismatch as an error and throws.
    EXPECT_EQ(panel->find<ui::TextField>("tabs/ok"), nullptr);  // wrong kind
    EXPECT_THROW(panel->child<ui::TextField>("tabs/ok"), ui::MissingChildError);
    // One returns a reference and the other a pointer; comparing addresses shows that both give
    // the same controller.
    EXPECT_EQ(&panel->requireController("tab"), panel->controller("tab"));
    try {
        (void)panel->requireController("mode");
        // Reached only if nothing was thrown. The try block stands in for EXPECT_THROW because the
        // message is checked as well.
        ADD_FAILURE() << "a missing controller must throw";
    } catch (const ui::MissingChildError& e) {
        EXPECT_EQ(std::string(e.what()), "ui://Test/Panel: no controller 'mode'");
    }
}

// The tree holds several objects named "title": one directly under the screen, one in the panel
// and one at top/deep/title. The deepest of these comes under the first child listed, so a
// depth-first search would return it and fail; the search has to go level by level.
TEST_F(PackageTest, TheNearestChildOfANameIsFoundAtAnyDepth) {
    ui::addComponentSource("ui://Test/Panel", kPanel);
    ui::addComponentSource("ui://Test/Button", kButton);
    ui::addComponentSource("ui://Test/Screen", R"({
      "width": 400, "height": 300,
      "children": [
        {"name": "top", "kind": "group", "width": 400, "height": 100, "children": [
          {"name": "deep", "kind": "group", "width": 400, "height": 100, "children": [
            {"name": "title", "kind": "graph", "width": 10, "height": 10}
          ]}
        ]},
        {"name": "panel", "kind": "component", "src": "ui://Test/Panel"},
        {"name": "title", "kind": "text", "width": 100, "height": 20}
      ]})");
    auto screen = ui::create("Test", "Screen");
    ASSERT_TRUE(screen) << ui::lastBuildError();
    // A direct child before a deeper one of the same name.
    EXPECT_EQ(screen->findNearest("title"), screen->find("title"));
    // Through groups and nested components, the shallowest first.
    EXPECT_EQ(screen->findNearest<ui::Button>("ok"), screen->find<ui::Button>("panel/tabs/ok"));
    // The shopOnly graph is hidden on the home page and is still found: visibility plays no part
    // in the search.
    EXPECT_EQ(screen->findNearest<ui::Graph>("shopOnly"), screen->findPath("panel/shopOnly"));
    EXPECT_EQ(screen->findNearest("missing"), nullptr);
    // The name alone picks the object and the type is checked afterwards. The search does not go
    // on to the graph at top/deep/title, although that one would fit the type.
    EXPECT_EQ(screen->findNearest<ui::Graph>("title"), nullptr) << "the nearest is a text";
}

// Listeners record the page together with the title text, so one list of strings shows both how
// often they ran and that the gears had already been applied.
TEST_F(PackageTest, ControllerPagesApplyGearsAndRestoreTheBase) {
    ui::addComponentSource("ui://Test/Panel", kPanel);
    ui::addComponentSource("ui://Test/Button", kButton);
    auto panel = ui::create("Test", "Panel");
    ASSERT_TRUE(panel);
    auto* tab = panel->controller("tab");
    auto* title = panel->find<ui::TextField>("title");
    auto* shopOnly = panel->find("shopOnly");
    std::vector<std::string> seen;
    auto c = tab->onChanged([&](ui::Controller& ctl) {
        // Gears are applied before the listeners run.
        seen.push_back(ctl.selectedPage() + ":" + title->text());
    });
    EXPECT_FALSE(shopOnly->isVisible());
    tab->setSelectedPage("shop");
    EXPECT_EQ(title->text(), "Shop");
    EXPECT_EQ(title->y(), 20);
    EXPECT_TRUE(shopOnly->isVisible());
    tab->setSelectedPage("shop");  // the same page: nothing
    tab->setSelectedIndex(5);      // out of range: nothing
    // "home" has no gear entry for the title or shopOnly, so the values expected next come from
    // their base state, not from a gear.
    tab->setSelectedIndex(0);
    EXPECT_EQ(title->text(), "Home");
    EXPECT_EQ(title->y(), 10);
    EXPECT_FALSE(shopOnly->isVisible());
    // Four selections were made but only two changed the page, so there are two entries. An entry
    // such as "shop:Home" would mean that the listener ran before the gears.
    EXPECT_EQ(seen, (std::vector<std::string>{"shop:Shop", "home:Home"}));
    // The page went from 0 to 1 and back to 0. The ignored selections in between left no trace
    // here.
    EXPECT_EQ(tab->previousIndex(), 1);
    // Pages added by code.
    EXPECT_EQ(tab->addPage("extra"), 2);
    // The new page has index 2, after home at 0 and shop at 1. No gear mentions it, so the title
    // keeps its base text.
    tab->setSelectedPage("extra");
    EXPECT_EQ(tab->selectedIndex(), 2);
    EXPECT_EQ(title->text(), "Home");
}

// The panel is put under the root so that the driver's frames advance the transition. Times below
// add up: 0.1, then 0.35, then 0.65 s against two cycles of 0.3 s.
TEST_F(PackageTest, TransitionsPlayTheirKeyframesOverTime) {
    ui::addComponentSource("ui://Test/Panel", kPanel);
    ui::addComponentSource("ui://Test/Button", kButton);
    auto panel = ui::create("Test", "Panel");
    ASSERT_TRUE(panel);
    ui.root().addChild(panel);
    auto* t = panel->transition("appear");
    ASSERT_NE(t, nullptr);
    // The length is the latest end among the items: the alpha item ends at 0.2 s, the position
    // item at 0.1 + 0.2 = 0.3 s.
    EXPECT_FLOAT_EQ(t->lengthSec(), 0.3f);
    auto* bg = panel->find("bg");
    auto* title = panel->find("title");
    int done = 0;
    // The second argument is the number of cycles. The callback runs once after the last one, not
    // once a cycle.
    t->play([&] { ++done; }, 2);
    ui.wait(0.1f);
    // Linear from 0 to 1 in 0.2 s gives 0.5 at 0.1 s; the tolerance allows for time moving in
    // whole frames.
    EXPECT_NEAR(bg->alpha(), 0.5f, 0.02f);
    EXPECT_EQ(title->position(), (engine::Vec2{10, 10}));  // its item starts at 0.1 s
    ui.wait(0.25f);
    EXPECT_EQ(done, 0);  // the second cycle is running
    // Now at 0.65 s, past the 0.6 s that two cycles take.
    ui.wait(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(title->position(), (engine::Vec2{10, 60}));
    EXPECT_FLOAT_EQ(bg->alpha(), 1.0f);

    // Stopping with the end values and the callback.
    title->setPosition(0, 0);
    // The title was moved to 0, 0 first, so finding it at 10, 60 after the stop proves that stop()
    // itself applied the end value and that it was not left from the earlier run.
    t->play([&] { ++done; });
    // The first flag asks for the end values, the second for the callback. The result tells
    // whether something was playing, which is why the second stop() below returns false.
    EXPECT_TRUE(t->stop(true, true));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(title->position(), (engine::Vec2{10, 60}));
    EXPECT_FALSE(t->stop());

    // A target disposed meanwhile is skipped; the transition still ends.
    t->play([&] { ++done; });
    // From here on the raw pointer must not be used. The transition still has an item aimed at
    // this object, and the callback must come after 0.3 s all the same.
    title->dispose();
    ui.wait(0.4f);
    EXPECT_EQ(done, 3);
}

// Shows that onConstruct runs when the children are already built: child() would throw there if
// the title did not exist yet.
class Greeting : public ui::Component {
public:
    void onConstruct() override {
        title = child<ui::TextField>("title");
        constructedWithChildren = numChildren() > 0;
    }
    // Not owned: the tree holds the text field, so the pointer is good only as long as that child
    // lives.
    ui::TextField* title = nullptr;
    // Noted inside onConstruct and checked later, since afterwards the children are there in any
    // case.
    bool constructedWithChildren = false;
};
// Adds nothing; it only has to be a different type, so that a cast can tell which of two
// registrations was used.
class OtherGreeting : public Greeting {};
// kPanel has "tabs" but nothing named "nothing" in it, so child() throws out of onConstruct in the
// middle of the build.
class NeedsMissing : public ui::Component {
public:
    void onConstruct() override { child<ui::Graph>("tabs/nothing"); }
};

TEST_F(PackageTest, RegisteredClassesAreBuiltAndALaterRegistrationHolds) {
    ui::addComponentSource("ui://Test/Panel", kPanel);
    ui::addComponentSource("ui://Test/Button", kButton);
    ui::registerClass<Greeting>("ui://Test/Panel");
    auto g = ui::create<Greeting>("Test", "Panel");
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->constructedWithChildren);
    EXPECT_EQ(g->title->text(), "Home");
    // The same address again: the later class replaces the earlier one. A plain Greeting would
    // fail the cast in the next check.
    ui::registerClass<OtherGreeting>("ui://Test/Panel");
    EXPECT_TRUE(std::dynamic_pointer_cast<OtherGreeting>(ui::create("Test", "Panel")));

    ui::registerClass<NeedsMissing>("ui://Test/Panel");
    // The exception thrown in onConstruct does not leave create(); the caller gets null, and the
    // message names both the component and the path that was not found.
    EXPECT_EQ(ui::create("Test", "Panel"), nullptr);
    EXPECT_NE(ui::lastBuildError().find("ui://Test/Panel"), std::string::npos);
    EXPECT_NE(ui::lastBuildError().find("tabs/nothing"), std::string::npos);
}

// Goes through checkComponentText, so nothing is registered or built. A new rule in the loader
// needs just one more row in the table.
TEST_F(PackageTest, LoaderErrorsNameFileComponentAndField) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;  // part of the error
    };
    // Three rows differ only in where a number stops fitting. 1e300 is a valid double but too
    // large for a float, so the field is refused; 1e999 does not fit a double either, so the text
    // fails as JSON; 1e10 is whole but above the int limit of 2147483647. Nested rows also expect
    // the place, such as children[0] 'l'/children[1] 'a'.
    const Case kCases[] = {
        {"not JSON", "{\"width\": 10,", "not valid JSON"},
        {"not an object", "[1, 2]", "must be an object"},
        {"missing size", R"({"width": 10})", "missing field 'height'"},
        {"unknown root field", R"({"width": 1, "height": 1, "colour": 3})",
         "unknown field 'colour'"},
        {"wrong type", R"({"width": "wide", "height": 1})", "field 'width' must be a number"},
        {"negative size", R"({"width": -1, "height": 1})", "'width' must not be negative"},
        {"size beyond a float", R"({"width": 1e300, "height": 1})",
         "field 'width' must be a number"},
        {"number too large for a double", R"({"width": 1e999, "height": 1})", "not valid JSON"},
        {"whole number beyond an int",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "movieclip", "frames": [], "times": 1e10}]})",
         "children[0] 'a': field 'times' must be a whole number"},
        {"whole number with a fraction",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "list", "items": 2.5}]})",
         "field 'items' must be a whole number"},
        {"unknown extends", R"({"width": 1, "height": 1, "extends": "slider"})",
         "field 'extends' must be one of"},
        {"unknown kind",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "video"}]})",
         "children[0] 'a': unknown kind 'video'"},
        {"child without a name", R"({"width": 1, "height": 1, "children": [{"kind": "graph"}]})",
         "missing field 'name'"},
        {"duplicate names",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "graph"}, {"name": "a", "kind": "graph"}]})",
         "children[1] 'a': a second child named 'a'"},
        {"unknown child field",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "graph", "src": "ui://A/b"}]})",
         "unknown field 'src'"},
        {"bad colour",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "graph", "fill": "red"}]})",
         "field 'fill' must be a colour"},
        {"bad address",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "image", "src": "star.png"}]})",
         "field 'src' must be an address"},
        {"alpha out of range",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "graph", "alpha": 2}]})",
         "field 'alpha' must be from 0 to 1"},
        {"gear of an unknown controller",
         R"({"width": 1, "height": 1, "children": [{"name": "a", "kind": "graph", "gears": {"c": {}}}]})",
         "no controller named 'c'"},
        {"gear of an unknown page",
         R"({"width": 1, "height": 1, "controllers": [{"name": "c", "pages": ["p"]}],
             "children": [{"name": "a", "kind": "graph", "gears": {"c": {"q": {"x": 1}}}}]})",
         "page 'q': no such page"},
        {"gear text on a graph",
         R"({"width": 1, "height": 1, "controllers": [{"name": "c", "pages": ["p"]}],
             "children": [{"name": "a", "kind": "graph", "gears": {"c": {"p": {"text": "x"}}}}]})",
         "field 'text' does not apply to a graph"},
        {"controller selected out of range",
         R"({"width": 1, "height": 1, "controllers": [{"name": "c", "pages": ["p"], "selected": 1}]})",
         "field 'selected' is not a page index"},
        {"transition of an unknown child",
         R"({"width": 1, "height": 1, "transitions": [{"name": "t", "items": [{"target": "x", "prop": "alpha", "to": 1}]}]})",
         "field 'target' names no child"},
        {"transition value of the wrong type",
         R"({"width": 1, "height": 1, "transitions": [{"name": "t", "items": [{"prop": "position", "to": 1}]}]})",
         "field 'to' must be two numbers"},
        {"unknown easing",
         R"({"width": 1, "height": 1, "transitions": [{"name": "t", "items": [{"prop": "alpha", "to": 1, "ease": "Bouncy"}]}]})",
         "field 'ease' is not an easing name"},
        {"duplicate item names in a list",
         R"({"width": 1, "height": 1, "children": [{"name": "l", "kind": "list", "children": [
             {"name": "a", "kind": "graph"}, {"name": "a", "kind": "graph"}]}]})",
         "children[0] 'l'/children[1] 'a': a second child named 'a'"},
        {"page controller that does not exist",
         R"({"width": 1, "height": 1, "children": [{"name": "l", "kind": "list", "pageController": "p"}]})",
         "field 'pageController' names no controller"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The address passed in serves to label the message, and the last check in the loop
        // requires it to appear there.
        std::string error = ui::checkComponentText("ui://Bad/Thing", c.json);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("ui://Bad/Thing"), std::string::npos) << error;
    }
    EXPECT_EQ(ui::checkComponentText("ui://Test/Panel", kPanel), "");
}

TEST_F(PackageTest, BuildFailuresNameWhatIsMissing) {
    // Nothing is registered under this address, so the message has to name the file that was
    // looked for.
    EXPECT_EQ(ui::create("Nowhere", "Thing"), nullptr);
    EXPECT_NE(ui::lastBuildError().find("ui/Nowhere/Thing.json"), std::string::npos);
    // A component that contains itself.
    ui::addComponentSource("ui://Test/Loop", R"({"width": 1, "height": 1,
        "children": [{"name": "me", "kind": "component", "src": "ui://Test/Loop"}]})");
    // Building this would recurse without end; a limit on nesting turns it into an ordinary build
    // error.
    EXPECT_EQ(ui::create("Test", "Loop"), nullptr);
    EXPECT_NE(ui::lastBuildError().find("nested too deep"), std::string::npos);
    // A nested component that is broken.
    ui::addComponentSource("ui://Test/Outer", R"({"width": 1, "height": 1,
        "children": [{"name": "in", "kind": "component", "src": "ui://Test/Broken"}]})");
    ui::addComponentSource("ui://Test/Broken", R"({"width": 1})");
    // The fault lies in the inner component, yet the outer create() returns null and the inner
    // message comes through.
    EXPECT_EQ(ui::create("Test", "Outer"), nullptr);
    EXPECT_NE(ui::lastBuildError().find("missing field 'height'"), std::string::npos);
}

TEST_F(PackageTest, TruncatedAndMistypedDescriptionsNeverCrash) {
    const std::string good = kPanel;
    // Every prefix of a sound description is rejected with a message.
    for (std::size_t n = 0; n + 1 < good.size(); n += 3) {
        // Cuts of 0, 3, 6 and so on characters. The loop bound keeps the whole text out, and as
        // its last character is the closing brace, even the longest cut is incomplete.
        std::string error = ui::checkComponentText("ui://Fuzz/Cut", good.substr(0, n));
        EXPECT_FALSE(error.empty()) << "prefix of " << n;
    }
    // Swap every value-like token for values of other types, one at a time.
    const char* replacements[] = {"null", "true", "\"x\"", "[]", "{}", "-1", "1e400", "[1]"};
    // Counted so that the test cannot pass by finding no tokens to replace.
    std::size_t checked = 0;
    for (std::size_t pos = 0; pos < good.size(); ++pos) {
        if (good[pos] != ':')
            continue;
        std::size_t start = good.find_first_not_of(' ', pos + 1);
        // In "width": 400, the token runs from the 4 to just before the comma, so one mutation
        // reads "width": null, with the rest untouched.
        std::size_t end = good.find_first_of(",}]\n", start);
        // Arrays and objects are left alone: the end search stops at the first comma or bracket
        // inside them and would cut them in half.
        if (good[start] == '[' || good[start] == '{')
            continue;
        for (const char* r : replacements) {
            std::string mutated = good.substr(0, start) + r + good.substr(end);
            ui::addComponentSource("ui://Fuzz/Mut", mutated);
            ui::addComponentSource("ui://Test/Button", kButton);
            // Some mutations are still sound, such as "visible": true in place of false, so
            // neither result can be expected; finishing without a crash is the whole check.
            auto built = ui::create("Fuzz", "Mut");  // built or refused, never a crash
            (void)built;
            ++checked;
        }
    }
    // With eight replacements for a token, this asks for at least 13 tokens: 13 * 8 = 104.
    EXPECT_GT(checked, 100u);
}

TEST_F(PackageTest, ListItemsWrittenOutComeBeforeTheDefaultOnes) {
    ui::addComponentSource("ui://Test/Row", R"({"extends": "button", "width": 300, "height": 100,
        "children": [{"name": "title", "kind": "text", "width": 300, "height": 100}]})");
    ui::addComponentSource("ui://Test/Screen", R"({"width": 720, "height": 1280, "children": [
        {"name": "list", "kind": "list", "width": 300, "height": 250, "item": "ui://Test/Row",
         "items": 1, "children": [
           {"name": "French", "kind": "component", "src": "ui://Test/Row", "title": "Français"},
           {"name": "German", "kind": "component", "src": "ui://Test/Row", "title": "Deutsch"}]}]})");
    auto screen = ui::create("Test", "Screen");
    ASSERT_TRUE(screen) << ui::lastBuildError();
    auto* list = screen->find<ui::List>("list");
    // Two items written out plus the one asked for by "items": 1.
    ASSERT_EQ(list->numItems(), 3);
    EXPECT_EQ(list->itemAt(0)->name(), "French");
    EXPECT_EQ(static_cast<ui::Button*>(list->itemAt(1))->title(), "Deutsch");
    // Rows are 100 high and the list sets no gap, so the second one starts at 100.
    EXPECT_EQ(list->itemAt(1)->y(), 100) << "laid out as any item";
    // An item made from the default has no name in the description and takes that of its
    // component.
    EXPECT_EQ(list->itemAt(2)->name(), "Row");
    EXPECT_EQ(screen->findPath("list/German"), list->itemAt(1)) << "found by path too";
}

TEST_F(PackageTest, ListItemsComeFromThePoolAndClicksSelect) {
    ui::addComponentSource("ui://Test/Row", R"({"extends": "button", "width": 300, "height": 100,
        "children": [{"name": "title", "kind": "text", "width": 300, "height": 100},
                     {"name": "info", "kind": "component", "src": "ui://Test/Info", "x": 250}]})");
    ui::addComponentSource("ui://Test/Info", R"({"extends": "button", "width": 50, "height": 50})");
    ui::addComponentSource("ui://Test/Screen", R"({"width": 720, "height": 1280, "children": [
        {"name": "list", "kind": "list", "width": 300, "height": 250, "item": "ui://Test/Row",
         "gap": 10, "items": 5}]})");
    auto screen = ui::create("Test", "Screen");
    ASSERT_TRUE(screen) << ui::lastBuildError();
    ui.root().addChild(screen);
    auto* list = screen->find<ui::List>("list");
    ASSERT_EQ(list->numItems(), 5);
    // Two rows of 100 with a gap of 10 after each: 2 * 110 = 220.
    EXPECT_EQ(list->itemAt(2)->y(), 220);
    // Gaps lie only between items: 500 + 40 = 540 of content in a view of 250 leaves 290 to
    // scroll.
    EXPECT_FLOAT_EQ(list->maxScroll(), 5 * 100 + 4 * 10 - 250);

    std::vector<int> clicked;
    auto c = list->onClickItem(
        [&](ui::Object& item, ui::InputEvent&) { clicked.push_back(list->childIndex(&item)); });
    ui.tap(*list->itemAt(1));
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(static_cast<ui::Button*>(list->itemAt(1))->isSelected());

    // A button inside an item that stops propagation keeps the item click away.
    auto* info = static_cast<ui::Component*>(list->itemAt(0))->find("info");
    // The click reaches the info button first and would travel up to the row; stopping it here
    // means the list neither reports a click nor changes its selection.
    auto stop = info->onClick([](ui::InputEvent& e) { e.stopPropagation(); });
    ui.tap(*info);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(list->selectedIndex(), 1);

    // Dragging scrolls and is no click; items below the view come up.
    ui.drag({150, 200}, {150, 100}, 5);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_GT(list->scrollPos(), 0);
    ui.wait(2.0f);  // inertia runs out
    float settled = list->scrollPos();
    ui.wait(0.5f);
    // Compared exactly, since a list at rest must not drift at all.
    EXPECT_EQ(list->scrollPos(), settled);
    EXPECT_LE(settled, list->maxScroll());

    list->setScrollPos(0);
    // The last row covers 440 to 540, so showing its lower edge takes 540 - 250 = 290, which is
    // the furthest the list goes.
    list->scrollToView(4);
    EXPECT_FLOAT_EQ(list->scrollPos(), list->maxScroll());
    list->scrollToView(0);
    EXPECT_FLOAT_EQ(list->scrollPos(), 0);
    list->scrollSteps(2);
    EXPECT_FLOAT_EQ(list->scrollPos(), 50);

    // The pool: items go back and come out again, the same objects.
    ui::Object* third = list->itemAt(3);
    list->removeChildToPool(third);
    EXPECT_EQ(list->numItems(), 4);
    EXPECT_EQ(list->poolSize(), 1u);
    // The pool holds just this one object, so getting the same pointer back proves reuse rather
    // than a new build.
    EXPECT_EQ(list->addItemFromPool(), third);
    list->removeChildrenToPool();
    EXPECT_EQ(list->numItems(), 0);
    // All five rows are back, the reused one among them. Emptying the list also drops the
    // selection, which was at 1.
    EXPECT_EQ(list->poolSize(), 5u);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(PackageTest, CentredListKeepsAShortRowInTheMiddleAndScrollsALongOne) {
    ui::addComponentSource("ui://Test/Cell", R"({"width": 100, "height": 80})");
    ui::addComponentSource("ui://Test/Strip", R"({"width": 720, "height": 200, "children": [
        {"name": "row", "kind": "list", "layout": "row", "align": "center", "width": 500,
         "height": 80, "item": "ui://Test/Cell", "gap": 20, "items": 2}]})");
    auto strip = ui::create("Test", "Strip");
    ASSERT_TRUE(strip) << ui::lastBuildError();
    auto* row = strip->find<ui::List>("row");
    EXPECT_EQ(row->align(), ui::ListAlign::Center);
    // Two cells and a gap take 220 of 500: 140 on each side.
    EXPECT_FLOAT_EQ(row->itemAt(0)->x(), 140);
    // The first cell's 140 + 100 wide + 20 gap.
    EXPECT_FLOAT_EQ(row->itemAt(1)->x(), 260);
    row->removeChildToPool(row->itemAt(1));
    // One cell left: (500 - 100) / 2 = 200. No frame is run in this test, so the layout has to be
    // up to date as soon as the item is gone.
    EXPECT_FLOAT_EQ(row->itemAt(0)->x(), 200);
    // A row longer than the list starts at its edge and scrolls as any.
    for (int i = 0; i < 5; ++i)
        row->addItemFromPool();
    // Six cells and five gaps take 700 of 500. Plain centring would put the first cell at -100,
    // where scrolling could not reach it. The pool held one cell for five requests, so the others
    // were newly made.
    EXPECT_FLOAT_EQ(row->itemAt(0)->x(), 0);
    EXPECT_FLOAT_EQ(row->maxScroll(), 6 * 100 + 5 * 20 - 500);
}

TEST_F(PackageTest, PageModeListFollowsItsControllerBothWays) {
    ui::addComponentSource("ui://Test/Page", R"({"width": 720, "height": 400})");
    ui::addComponentSource("ui://Test/Pages", R"({"width": 720, "height": 400,
        "controllers": [{"name": "page", "pages": ["a", "b", "c"]}],
        "children": [{"name": "list", "kind": "list", "layout": "row", "width": 720, "height": 400,
                      "item": "ui://Test/Page", "items": 3, "pageController": "page"}]})");
    auto pages = ui::create("Test", "Pages");
    ASSERT_TRUE(pages) << ui::lastBuildError();
    ui.root().addChild(pages);
    auto* list = pages->find<ui::List>("list");
    auto* page = pages->controller("page");
    // Naming a pageController in the description is what turns page mode on.
    ASSERT_TRUE(list->isPageMode());
    page->setSelectedIndex(2);
    ui.wait(0.5f);
    // Page 2 of a list 720 wide starts at 2 * 720 = 1440; the wait lets the scrolling finish.
    EXPECT_FLOAT_EQ(list->scrollPos(), 1440);
    EXPECT_EQ(list->currentPage(), 2);
    // A short swipe back snaps to the previous page and moves the controller.
    ui.drag({500, 200}, {200, 200}, 3);
    ui.wait(0.5f);
    EXPECT_EQ(page->selectedIndex(), 2);  // dragged the wrong way: stays at the end
    // The drag covers 300 of 720, letting go near 1440 - 300 = 1140. Page 2 is still the nearest
    // there (1140 / 720 is about 1.6), but the list turns to page 1: a swipe counts without
    // passing the middle.
    ui.drag({200, 200}, {500, 200}, 3);
    ui.wait(0.5f);
    EXPECT_EQ(page->selectedIndex(), 1);
    EXPECT_FLOAT_EQ(list->scrollPos(), 720);
}

TEST_F(PackageTest, PagesListFillsGridPagesAndReachesEveryControllerPage) {
    ui::addComponentSource("ui://Test/Cell", R"({"width": 100, "height": 80})");
    ui::addComponentSource("ui://Test/Album", R"({"width": 720, "height": 400,
        "controllers": [{"name": "page", "pages": ["1"]}],
        "children": [{"name": "list", "kind": "list", "layout": "pages", "width": 340,
                      "height": 180, "gap": 20, "item": "ui://Test/Cell", "items": 7,
                      "pageController": "page"}]})");
    auto album = ui::create("Test", "Album");
    ASSERT_TRUE(album) << ui::lastBuildError();
    ui.root().addChild(album);
    auto* list = album->find<ui::List>("list");
    auto* page = album->controller("page");
    // Three cells of 100 + 20 fit 340, two lines of 80 with 20 between fit 180: six a page.
    struct Place {
        int item;
        float x, y;
    };
    // Items fill a line, then the next line, then the next page. Item 5 is the third cell of the
    // second line, 2 * 120 = 240 across and 100 down; item 6 opens the second page at 340, with no
    // gap between pages.
    const Place places[] = {{0, 0, 0}, {2, 240, 0}, {3, 0, 100}, {5, 240, 100}, {6, 340, 0}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.item);
        EXPECT_FLOAT_EQ(list->itemAt(p.item)->x(), p.x);
        EXPECT_FLOAT_EQ(list->itemAt(p.item)->y(), p.y);
    }
    // Seven items at six a page make two pages, so there is one page width to scroll.
    EXPECT_FLOAT_EQ(list->maxScroll(), 340);

    // A controller with more pages than the items fill reaches the empty ones.
    page->addPage("2");
    page->addPage("3");
    // Three controller pages against two filled by items: the larger number sets the range, 2 *
    // 340 = 680, at once and without a frame.
    EXPECT_FLOAT_EQ(list->maxScroll(), 680);
    page->setSelectedIndex(2);
    ui.wait(0.5f);
    EXPECT_FLOAT_EQ(list->scrollPos(), 680);
    // An item's position includes the scrolling, so item 6 now lies one page to the left of the
    // view, at -340.
    EXPECT_FLOAT_EQ(list->itemAt(6)->x(), 340 - 680);

    // Dropping the selected page selects the last one left; the list follows.
    page->removePagesFrom(1);
    EXPECT_EQ(page->pageCount(), 1);
    EXPECT_EQ(page->selectedIndex(), 0);
    ui.wait(0.5f);
    // The list goes back by itself to match the controller's remaining page.
    EXPECT_FLOAT_EQ(list->scrollPos(), 0);
    page->removePagesFrom(5);                 // past the end: nothing
    EXPECT_EQ(page->pageCount(), 1);
    list->scrollToView(0);
    EXPECT_FLOAT_EQ(list->scrollPos(), 0);
    // The controller has a single page left, yet the items still fill two, so item 6 on the second
    // page can be reached at 340.
    list->scrollToView(6);
    EXPECT_FLOAT_EQ(list->scrollPos(), 340);
}

TEST_F(PackageTest, TextsAlignedToTheReadingOrderTurnWithTheUi) {
    ui::addComponentSource("ui://Test/Texts", R"({"width": 400, "height": 100, "children": [
        {"name": "start", "kind": "text", "width": 400, "height": 50, "align": "start"},
        {"name": "end", "kind": "text", "width": 400, "height": 50, "align": "end"},
        {"name": "right", "kind": "text", "width": 400, "height": 50, "align": "right"}]})");
    auto texts = ui::create("Test", "Texts");
    ASSERT_TRUE(texts) << ui::lastBuildError();
    using engine::TextAlign;
    struct Case {
        bool rtl;
        TextAlign start, end, right;
    };
    // "start" and "end" swap sides with the reading direction, while "right" is a fixed side and
    // stays put in both rows.
    const Case cases[] = {{false, TextAlign::Left, TextAlign::Right, TextAlign::Right},
                          {true, TextAlign::Right, TextAlign::Left, TextAlign::Right}};
    // The fixture does not reset the settings, which are shared by the whole process, so the test
    // keeps the old value and puts it back itself. The loop uses only EXPECT checks, which do not
    // return early, so a failed comparison does not skip that.
    const bool before = ui::settings().rightToLeft;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtl);
        ui::settings().rightToLeft = c.rtl;
        // The texts were created once, before the direction was set, so the alignment has to be
        // worked out when it is read and not stored at build time.
        EXPECT_EQ(texts->find<ui::TextField>("start")->effectiveStyle().align, c.start);
        EXPECT_EQ(texts->find<ui::TextField>("end")->effectiveStyle().align, c.end);
        EXPECT_EQ(texts->find<ui::TextField>("right")->effectiveStyle().align, c.right);
    }
    ui::settings().rightToLeft = before;
}

}  // namespace
