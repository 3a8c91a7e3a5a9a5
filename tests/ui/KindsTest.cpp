/*
 * Exercises the individual kinds of UI object: buttons, movie clips, loaders, shrinking text,
 * progress bars and text input. Most tests put an object under the driver's root, act on it by
 * touch, key or passing time, and read its state back. The tests for graying and shrinking need
 * the renderer, because they save a screenshot and examine its pixels. Tests that change global
 * settings, providers or packages put them back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "support/UiDriver.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/Package.h"
#include "ui/PictureProvider.h"
#include "ui/ProgressBar.h"
#include "ui/Settings.h"
#include "ui/TextField.h"
#include "ui/TextInput.h"
#include "ui/TextureCache.h"
#include "ui/Toggle.h"

namespace {

// The root shares ownership of the object, so the returned pointer stays good until the object is
// removed. No position is set here; callers that care set it beforehand.
template <typename T>
T* place(support::UiDriver& ui, std::shared_ptr<T> o, float w = 100, float h = 100) {
    o->setSize(w, h);
    ui.root().addChild(o);
    return o.get();
}

TEST(Kinds, ButtonModesAndTheClickSound) {
    support::UiDriver ui({.render = false});
    // Records the requested sounds instead of playing them. It lives on this test's stack, so it
    // has to be uninstalled before the test ends.
    engine::SilentAudio audio;
    engine::installAudio(&audio);
    ui::settings().buttonClickSound = "click";
    auto* common = place(ui, ui::make<ui::Button>());
    ui.tap(*common);
    EXPECT_FALSE(common->isSelected());
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].clip, "click");
    EXPECT_EQ(audio.plays()[0].source, engine::AudioSource::Ui);
    // The next button is placed at the same spot, so this one makes way for it.
    common->removeFromParent();

    auto* check = place(ui, ui::make<ui::Toggle>());
    std::vector<bool> states;
    auto c = check->onStateChanged([&](bool s) { states.push_back(s); });
    ui.tap(*check);
    ui.tap(*check);
    check->setSelected(true);  // by code: no event
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    check->removeFromParent();

    auto* radio = place(ui, ui::make<ui::Button>());
    radio->setMode(ui::ButtonMode::Radio);
    ui.tap(*radio);
    // A second tap does not deselect a radio button, unlike the toggle above.
    ui.tap(*radio);
    EXPECT_TRUE(radio->isSelected());
    radio->setEnabled(false);
    EXPECT_TRUE(radio->isGrayed());
    // One sound for each tap: 1 on the common button, 2 on the toggle and 2 on the radio button.
    // Changes made by code are silent.
    EXPECT_EQ(audio.plays().size(), 5u);
    ui::settings().buttonClickSound.clear();
    engine::installAudio(nullptr);
}

TEST(Kinds, MovieClipPlaysOnceOrLoopsAndReportsTheEnd) {
    support::UiDriver ui({.render = false});
    auto* clip = place(ui, ui::make<ui::MovieClip>());
    clip->setFrames({"ui://Art/gem1", "ui://Art/gem2", "ui://Art/gem3"});
    clip->setInterval(0.1f);
    int ends = 0;
    auto c = clip->onPlayEnd([&] { ++ends; });
    // The argument counts rounds. With three frames of 0.1 s, two rounds take 0.6 s: at 0.15 s the
    // clip is on frame 1, at 0.55 s it is still running, and at 0.75 s it has stopped on its last
    // frame, 2.
    clip->play(2);
    ui.wait(0.15f);
    EXPECT_EQ(clip->frame(), 1);
    ui.wait(0.4f);
    EXPECT_EQ(ends, 0);
    ui.wait(0.2f);  // six frame steps: two rounds
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip->frame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    // Zero rounds means looping without end, so onPlayEnd stays quiet.
    clip->play(0);
    ui.wait(2.0f);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(ends, 1);
}

// Grayed means out of play: the colour gone and a little dimmer, for flat
// colours and pictures alike, whether the object, its parent or a fading
// gray level asks for it.
TEST(Kinds, GrayedIsDesaturatedAndSlightlyDimmed) {
    support::UiDriver ui;
    constexpr engine::Color kRed{220, 40, 40, 255};
    // Serves the same small red picture for whatever name is asked under "GrayTest". The
    // registration is global and is taken back at the end.
    ui::registerPictureProvider("GrayTest", [&](std::string_view) {
        return std::optional<engine::Image>(engine::Image(8, 8, kRed));
    });
    // White behind the objects would lighten anything drawn see-through, so the dimming measured
    // below has to come from the objects themselves.
    auto background = ui::make<ui::Graph>();
    background->setFillColor({255, 255, 255, 255});
    place(ui, background, 720, 1280);

    using Make = std::function<std::shared_ptr<ui::Object>()>;
    // Functions rather than objects, because each look needs a fresh instance.
    const std::pair<const char*, Make> kinds[] = {
        {"graph",
         [&] {
             auto g = ui::make<ui::Graph>();
             g->setFillColor(kRed);
             return g;
         }},
        {"image",
         [] {
             auto i = ui::make<ui::Image>();
             i->setUrl("ui://GrayTest/red");
             return i;
         }},
        {"loader",
         [] {
             auto l = ui::make<ui::Loader>();
             l->setFill(ui::LoaderFill::Fill);
             l->setUrl("ui://GrayTest/red");
             return l;
         }},
    };
    // A way to gray an object or its parent. `gray` selects the check made on the pixel: 0 for
    // untouched, 1 for fully gray, anything else for in between.
    struct Look {
        const char* name;
        std::function<void(ui::Object&, ui::Component& parent)> set;
        float gray;  // how grey it must look
    };
    const Look looks[] = {
        {"in colour", [](ui::Object&, ui::Component&) {}, 0},
        {"grayed", [](ui::Object& o, ui::Component&) { o.setGrayed(true); }, 1},
        {"parent grayed", [](ui::Object&, ui::Component& p) { p.setGrayed(true); }, 1},
        {"half way", [](ui::Object& o, ui::Component&) { o.setGrayLevel(0.5f); }, 0.5f},
    };
    // The brightness of the red once its colour is gone: 65.8 + 23.5 + 4.6, about 94. Fully grayed
    // pixels must then lie between about 70 and 89.
    const float luma = 0.299f * kRed.r + 0.587f * kRed.g + 0.114f * kRed.b;
    const auto shotFile = std::filesystem::path(TILEDROP_BINARY_DIR) / "ui-grayed-kinds.png";
    float x = 0;
    // A pixel to read once everything has been drawn, so that a single screenshot serves all the
    // combinations.
    struct Probe {
        std::string name;
        float gray;
        int x, y;
    };
    std::vector<Probe> probes;
    // Lays out a grid with one column for each kind, 220 apart, and one row for each look, 150
    // apart. The first object sits at (40, 100), so its centre is probed at (90, 150).
    for (const auto& [kind, make] : kinds) {
        float y = 100;
        for (const Look& look : looks) {
            auto parent = ui::make<ui::Component>();
            parent->setPosition(x + 40, y);
            place(ui, parent);
            auto object = make();
            object->setSize(100, 100);
            parent->addChild(object);
            look.set(*object, *parent);
            probes.push_back({std::string(kind) + ", " + look.name, look.gray,
                              static_cast<int>(x + 90), static_cast<int>(y + 50)});
            y += 150;
        }
        x += 220;
    }
    ASSERT_TRUE(ui.saveScreenshot(shotFile));
    const engine::Image shot = engine::Image::loadPng(shotFile);
    ASSERT_FALSE(shot.empty());
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        const engine::Color c = shot.pixel(p.x, p.y);
        if (p.gray == 0) {
            EXPECT_EQ(c, kRed);
        } else if (p.gray == 1) {
            EXPECT_NEAR(c.r, c.g, 1) << "no colour left";
            EXPECT_NEAR(c.g, c.b, 1);
            EXPECT_GT(c.r, luma * 0.75f) << "dimmed only slightly";
            EXPECT_LT(c.r, luma * 0.95f) << "but dimmed";
        } else {
            // Halfway is checked only by direction: red has dropped and green has risen, but red
            // still leads.
            EXPECT_GT(c.r, c.g) << "some colour left";
            EXPECT_LT(c.r, kRed.r);
            EXPECT_GT(c.g, kRed.g);
        }
    }
    ui::registerPictureProvider("GrayTest", nullptr);
}

TEST(Kinds, LoaderPlacesItsPictureByFillMode) {
    support::UiDriver ui({.render = false});
    auto* loader = place(ui, ui::make<ui::Loader>(), 200, 100);
    loader->setUrl("ui://Art/star");
    const engine::Vec2 pic = ui::textureCache().pictureSize("ui://Art/star");
    ASSERT_GT(pic.x, 0);
    struct Case {
        ui::LoaderFill fill;
        float w, h;
    };
    // The largest scale at which the picture fits both ways. A 50x50 picture in the 200x100 loader
    // gives min(4, 2) = 2, so it is drawn 100x100 with 50 free on either side.
    const float k = std::min(200 / pic.x, 100 / pic.y);
    const Case kCases[] = {{ui::LoaderFill::None, pic.x, pic.y},
                           {ui::LoaderFill::ScaleToFit, pic.x * k, pic.y * k},
                           {ui::LoaderFill::Fill, 200, 100}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.fill));
        loader->setFill(c.fill);
        engine::RectF r = loader->contentRect();
        EXPECT_FLOAT_EQ(r.w, c.w);
        EXPECT_FLOAT_EQ(r.h, c.h);
        EXPECT_FLOAT_EQ(r.x, (200 - c.w) / 2);  // centred
    }
    // A picture that cannot be found leaves no content from the previous one behind.
    loader->setUrl("ui://Art/nothing-like-this");
    EXPECT_EQ(loader->contentRect().w, 0);
}

TEST(Kinds, AShrinkingLineIsDrawnInsideItsField) {
    support::UiDriver ui;
    ui::addComponentSource("ui://ShrinkTest/Pane", R"({"width": 720, "height": 400, "children": [
        {"name": "bg", "kind": "graph", "width": 720, "height": 400, "fill": "#FF000000"},
        {"name": "long", "kind": "text", "x": 300, "y": 20, "width": 120, "height": 60,
         "fontSize": 40, "color": "#FFFFFFFF", "align": "center", "valign": "middle",
         "shrink": true},
        {"name": "short", "kind": "text", "x": 200, "y": 120, "width": 320, "height": 60,
         "fontSize": 40, "shrink": true},
        {"name": "wrapped", "kind": "text", "x": 300, "y": 200, "width": 120, "height": 190,
         "fontSize": 40, "singleLine": false, "shrink": true},
        {"name": "plain", "kind": "text", "x": 20, "y": 300, "width": 120, "height": 60,
         "fontSize": 40}]})");
    auto pane = ui::createObject("ui://ShrinkTest/Pane");
    ASSERT_TRUE(pane);
    ui.root().addChild(pane);
    auto* longText = pane->find<ui::TextField>("long");
    // The std::string makes this a comparison of text; two plain literals would be compared by
    // address.
    for (const char* name : {"long", "short", "wrapped", "plain"})
        pane->find<ui::TextField>(name)->setText(name == std::string("short") ? "Claim" : "Claimed today");
    // The line must be wider than its field at full size, or there would be nothing to shrink.
    ASSERT_GT(longText->textSize().x, 120) << "fonts are needed here";

    // Only "long" meets all the conditions: "short" already fits, "wrapped" may break into lines,
    // and "plain" does not ask to shrink.
    struct Case {
        const char* name;
        bool shrinks;
    };
    for (const Case c : {Case{"long", true}, Case{"short", false}, Case{"wrapped", false},
                         Case{"plain", false}}) {
        SCOPED_TRACE(c.name);
        auto* t = pane->find<ui::TextField>(c.name);
        if (c.shrinks) {
            EXPECT_LT(t->drawScale(), 1);
            // Shrinking is a scale applied when drawing, so the measured text size stays at full
            // size and the product must match the field's width.
            EXPECT_NEAR(t->textSize().x * t->drawScale(), t->width(), 0.5f);
        } else {
            EXPECT_EQ(t->drawScale(), 1);
        }
        EXPECT_EQ(t->fontSize(), 40) << "the font size itself stays";
    }

    // Drawn: nothing of the long line outside its field, and centred in it.
    const auto file = std::filesystem::path(TILEDROP_BINARY_DIR) / "ui-shrink.png";
    ASSERT_TRUE(ui.saveScreenshot(file));
    const engine::Image shot = engine::Image::loadPng(file);
    // Start values that any lit pixel replaces. If nothing is drawn, right - left stays negative
    // and the width check at the end fails.
    int left = 720, right = -1;
    // Only the rows of the "long" field, 20 to 79; the other texts begin at 120 or lower.
    for (int y = 20; y < 80; ++y) {
        for (int x = 0; x < 720; ++x) {
            if (shot.pixel(x, y).r > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The field spans 300 to 420; one pixel either way is allowed for soft glyph edges.
    EXPECT_GE(left, 299);
    EXPECT_LE(right, 421);
    EXPECT_GT(right - left, 100) << "as wide as the field";
    ui::clearPackages();
}

TEST(Kinds, ProgressBarTitlesAndBarWidth) {
    support::UiDriver ui({.render = false});
    auto bar = ui::make<ui::ProgressBar>();
    auto fill = ui::make<ui::Component>();
    // The bar finds its parts by the names "bar" and "title". The width set here, 200, is what a
    // full bar measures.
    fill->setName("bar");
    fill->setSize(200, 20);
    auto title = ui::make<ui::TextField>();
    title->setName("title");
    bar->addChild(fill);
    bar->addChild(title);
    struct Case {
        ui::ProgressTitle type;
        double value;
        const char* text;
        float width;
    };
    // The maximum is 100, so 33.3 fills 66.6 of the 200 units while its title is rounded to 33%.
    // Values outside the range are limited in the fill, but the title still shows 150.
    const Case kCases[] = {
        {ui::ProgressTitle::Percent, 33.3, "33%", 66.6f},
        {ui::ProgressTitle::ValueAndMax, 40, "40/100", 80},
        {ui::ProgressTitle::Value, 150, "150", 200},  // above max: full bar
        {ui::ProgressTitle::Max, -5, "100", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        bar->setTitleType(c.type);
        bar->setValue(c.value);
        EXPECT_EQ(title->text(), c.text);
        EXPECT_NEAR(fill->width(), c.width, 0.01f);
    }
}

// A bar that records, at each value change, the value and its own title.
class WatchedBar final : public ui::ProgressBar {
public:
    // Value and title as they stood inside each callback; reading the title only afterwards could
    // not show which was updated first.
    std::vector<std::pair<double, std::string>> seen;

protected:
    void onValueChanged() override {
        auto* title = find<ui::TextField>("title");
        seen.emplace_back(value(), title ? title->text() : "");
    }
};

TEST(Kinds, ProgressBarReportsEveryValueChangeAfterItsOwnRefresh) {
    support::UiDriver ui({.render = false});
    auto bar = ui::make<WatchedBar>();
    auto title = ui::make<ui::TextField>();
    title->setName("title");
    bar->addChild(title);
    bar->setTitleType(ui::ProgressTitle::Value);
    ui.root().addChild(bar);

    bar->setMax(300);
    EXPECT_TRUE(bar->seen.empty()) << "the maximum is no value change";
    bar->setValue(20);
    ASSERT_EQ(bar->seen.size(), 1u);
    EXPECT_EQ(bar->seen[0], (std::pair<double, std::string>{20, "20"})) << "the title first";

    bar->seen.clear();
    bar->tweenValue(150, 0.3f);
    ui.wait(0.5f);
    // The tween lasts 0.3 s, about 18 frames, so three reports is a loose lower limit.
    ASSERT_GE(bar->seen.size(), 3u) << "each step of the tween";
    // Tweened values have fractions; the title must show the nearest whole number at every step.
    for (const auto& [value, text] : bar->seen)
        EXPECT_EQ(text, std::to_string(std::llround(value)));
    EXPECT_EQ(bar->seen.back().first, 150);

    // A bar disposed mid-tween hears no more.
    bar->tweenValue(0, 0.3f);
    ui.wait(0.1f);
    // Counted a third of the way through the tween, right before disposal. The local pointer keeps
    // the bar alive, so `seen` can still be read afterwards.
    const std::size_t heard = bar->seen.size();
    bar->dispose();
    ui.wait(0.5f);
    EXPECT_EQ(bar->seen.size(), heard);
}

TEST(Kinds, TextInputTypesWithinItsLimitAndDeletesWholeCharacters) {
    support::UiDriver ui({.render = false});
    auto* input = place(ui, ui::make<ui::TextInput>(), 300, 40);
    // The limit counts characters, not bytes: the first insert uses two of the four, and of the
    // three Chinese characters in the second only the first two are kept.
    input->setMaxLength(4);
    std::vector<std::string> changes;
    auto c = input->onChanged([&](const std::string& t) { changes.push_back(t); });
    // The tap gives the field the focus, which the Backspace key sent to the root relies on.
    ui.tap(*input);
    EXPECT_EQ(ui.root().focus(), input);
    input->insertText("añ");
    input->insertText("你好吗");
    EXPECT_EQ(input->text(), "añ你好");
    ui.key("Backspace");
    EXPECT_EQ(input->text(), "añ你");
    // One report for each insert and one for the deletion; the shortened insert still counts once.
    EXPECT_EQ(changes.size(), 3u);
    ui.tapAt({600, 600});  // elsewhere: focus leaves
    EXPECT_EQ(ui.root().focus(), nullptr);
}

}  // namespace
