#pragma once
// A fixture for the play screens' tests: the shell's headless app and UI,
// with the shape catalogue, the board view's class, the audio manager (on a
// phone, so haptics are recorded) and a small screen package holding what
// every play screen finds in its panel. Helpers put a tray piece over a
// board cell the way a finger would leave it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "board/AudioManager.h"
#include "board/ShapeCatalog.h"
#include "board/Tile.h"
#include "board/view/BoardView.h"
#include "board/view/PieceView.h"
#include "engine/GameObject.h"
#include "engine/SoundClips.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedClients.h"
#include "services/RemoteConfigManager.h"
#include "shell/ShellTestEnv.h"
#include "ui/Package.h"

namespace play::test {

inline constexpr const char* kScreenPackage = "PlayTest";
inline constexpr const char* kScreenComponent = "Screen";

// The children every play screen's panel has, where the Classic screen has them.
inline constexpr const char* kScreenJson = R"({
  "width": 720, "height": 1280, "opaque": false,
  "children": [
    {"name": "safeArea", "kind": "graph", "width": 720, "height": 0, "fill": "#00000000"},
    {"name": "board", "kind": "component", "src": "ui://Board/Board", "x": 25, "y": 300},
    {"name": "ComboEffects", "kind": "graph", "x": 355, "y": 630, "width": 10, "height": 10,
     "fill": "#00000000", "touchable": false},
    {"name": "praise", "kind": "graph", "x": 355, "y": 630, "width": 10, "height": 10,
     "fill": "#00000000", "touchable": false},
    {"name": "SlotMarker0", "kind": "graph", "x": 140, "y": 1120, "width": 10, "height": 10,
     "pivot": [0.5, 0.5], "anchor": true, "fill": "#00000000"},
    {"name": "SlotMarker1", "kind": "graph", "x": 360, "y": 1120, "width": 10, "height": 10,
     "pivot": [0.5, 0.5], "anchor": true, "fill": "#00000000"},
    {"name": "SlotMarker2", "kind": "graph", "x": 580, "y": 1120, "width": 10, "height": 10,
     "pivot": [0.5, 0.5], "anchor": true, "fill": "#00000000"},
    {"name": "pauseButton", "kind": "component", "src": "ui://Main/IntroButton", "x": 20, "y": 60},
    {"name": "testBtn1", "kind": "component", "src": "ui://Main/IntroButton", "x": 380, "y": 60},
    {"name": "testBtn2", "kind": "component", "src": "ui://Main/IntroButton", "x": 380, "y": 170}
  ]})";

class PlayTest : public shell::test::ShellTest {
protected:
    PlayTest() = default;
    // With `render` the UI draws into a software surface, for screenshots.
    explicit PlayTest(bool render) : ShellTest(render) {}

    void SetUp() override {
        ShellTest::SetUp();
        board::setSkinSource({});
        board::PieceView::setDragModeSource({});
        if (board::ShapeCatalog::Instance().empty())
            board::ShapeCatalog::Instance().BuildCatalog();
        board::BoardView::registerClass();
        ui::addComponentSource(std::string("ui://") + kScreenPackage + "/" + kScreenComponent,
                               kScreenJson);
        board::AudioManager::SetMobilePlatform(true);
        app->createObject("AudioManager").addComponent<board::AudioManager>();
    }
    void TearDown() override {
        services::RemoteConfigManager::ResetState();
        if (previousRemote_)
            sdk::installRemoteConfig(*previousRemote_);
        board::AudioManager::SetMobilePlatform(false);
        ShellTest::TearDown();
        ui::clearPackages();
    }

    // Moves `piece` (at `scale`) so its first cell's centre lies on the
    // centre of board cell (x, y): where the drag probe reads it.
    static void placeOver(board::ShapePiece& piece, board::BoardView& view, ui::Component& root,
                          int x, int y, float scale = 1) {
        piece.setScale({scale, scale});
        const float cx = board::Board::kGridOrigin + board::Board::kCellSize * x + 40;
        const float cy = board::Board::kGridOrigin + board::Board::kCellSize * y + 40;
        const engine::Vec2 want = view.localToOther({cx, cy}, root);
        piece.setPosition({want.x, want.y, 0});
        const auto probe = board::PieceView::of(piece)->probeIn(root);
        ASSERT_TRUE(probe.has_value());
        piece.setPosition({2 * want.x - probe->x, 2 * want.y - probe->y, 0});
    }

    // Remote configuration answers `values` (the built-in defaults for the rest).
    void useRemote(std::map<std::string, sdk::ConfigValue> values) {
        if (!previousRemote_) {
            previousRemote_ = sdk::installRemoteConfig(&remote);
            app->createObject("RemoteConfigManager").addComponent<services::RemoteConfigManager>();
            services::RemoteConfigManager::Instance()->InitRemoteConfig(nullptr);
            remote.completeSetDefaults();
            step();
        }
        remote.active = std::move(values);
    }

    int plays(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio.plays())
            n += p.clip == clip ? 1 : 0;
        return n;
    }

    // Gem-collect sounds, whichever clip of the climbing list each was.
    int gemSounds() const {
        int n = 0;
        for (int i = 0; i < engine::clips::kCollectGemClips; ++i)
            n += plays(engine::clips::collectGem(i));
        return n;
    }

    sdk::ScriptedRemoteConfigClient remote;

private:
    std::optional<sdk::RemoteConfigClient*> previousRemote_;
};

}  // namespace play::test
