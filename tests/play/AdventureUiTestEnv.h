#pragma once
// Fixtures for the Adventure windows and HUD pieces: play's UI fixture with a
// screen-sized component standing for the play screen's panel (the windows'
// screen root); AdWindowTest adds the reward buttons' scripted services.

#include <memory>
#include <string>

#include "PlayUiTestEnv.h"
#include "shell/RewardedAdsTestEnv.h"
#include "engine/SoundClips.h"
#include "shell/UIHelper.h"
#include "ui/Component.h"
#include "ui/Root.h"

namespace play::test {

class AdventureUiTest : public PlayUiTest {
protected:
    AdventureUiTest() = default;
    explicit AdventureUiTest(bool render) : PlayUiTest(render) {}

    void SetUp() override {
        PlayUiTest::SetUp();
        screen = ui::make<ui::Component>();
        screen->setSize(720, 1280);
        ui.root().addChild(screen);
    }

    // The package component at `url` as a T, on the screen.
    template <typename T>
    std::shared_ptr<T> place(const std::string& url) {
        auto c = build<T>(url);
        if (c)
            screen->addChild(c);
        return c;
    }
    // The installed root's children of type T (flyers live there).
    template <typename T>
    int onRoot() {
        int n = 0;
        for (auto& c : ui.root().children())
            n += dynamic_cast<T*>(c.get()) ? 1 : 0;
        return n;
    }

    std::shared_ptr<ui::Component> screen;
    arch::Lifetime life;  // the owner of the windows' callbacks
};

// The reward windows' fixture: the toast is the one thing the player sees
// when no ad is ready.
class AdWindowTest : public shell::test::WithRewardedAds<AdventureUiTest> {
protected:
    bool toastShowing() {
        ui::Component* toast = shell::UIHelper::Toast();
        return toast && toast->parent() == &ui.root();
    }
};

}  // namespace play::test
