#include "board/AudioManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/SoundClips.h"
#include "sdk/Haptics.h"
#include "sdk/RecordingHaptics.h"
#include "ui/Settings.h"

namespace board {
namespace {

using engine::AudioSource;
using std::chrono::milliseconds;
namespace clips = engine::clips;

// The silent backend, also counting stops per source.
class CountingAudio final : public engine::SilentAudio {
public:
    // Forwards to the base after counting, so that its own handling of a stop still takes place.
    void stop(AudioSource s) override {
        ++stops[static_cast<int>(s)];
        SilentAudio::stop(s);
    }
    // Indexed by the numeric value of the source, and zeroed for each new service that start
    // creates.
    int stops[engine::kAudioSourceCount] = {};
};

// A headless app carrying the manager, with an in-memory preference store,
// the recording audio and haptics, and every static the manager shares reset.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The install calls return what was installed before; TearDown needs those pointers to put
        // things back.
        previousPrefs_ = engine::installPrefs(&prefs);
        previousHaptics_ = sdk::installHaptics(&haptics);
        previousClick_ = ui::settings().buttonClickSound;
        ui::settings().buttonClickSound = clips::kClick;
        AudioManager::gemClipIndex = 0;
        // Haptic calls are dropped off mobile, so the tests run as a phone unless they say
        // otherwise.
        AudioManager::SetMobilePlatform(true);
    }

    void TearDown() override {
        // The app goes first, so the manager is destroyed while the test's preferences and haptics
        // are still installed.
        stopApp();
        AudioManager::SetMobilePlatform(false);
        AudioManager::gemClipIndex = 0;
        ui::settings().buttonClickSound = previousClick_;
        sdk::installHaptics(previousHaptics_);
        engine::installPrefs(previousPrefs_);
    }

    // Starts a fresh audio service and app and puts a manager on its first
    // object; the first frame runs unless `firstFrame` is false.
    AudioManager& start(AudioClips c = {}, bool firstFrame = true) {
        // Ends an earlier app, so a test may call start twice and see what a second manager reads
        // from the same preferences. References to the earlier manager are dangling from here on.
        stopApp();
        audio = std::make_unique<CountingAudio>();
        // The service is installed before the manager is created, and the raw pointer stays valid
        // until stopApp withdraws it.
        engine::installAudio(audio.get());
        engine::AppConfig config;
        config.headless = true;
        app = std::make_unique<engine::App>(config);
        auto& manager = app->createObject("audio").addComponent<AudioManager>(std::move(c));
        if (firstFrame)
            app->step();
        // Forgets what creation and the first frame recorded, so a test counts its own calls only.
        // When the first frame is held back, its calls are still to come and will be recorded.
        audio->clearPlays();
        haptics.calls.clear();
        return manager;
    }

    void stopApp() {
        // The order matters: the app and its manager go while the audio object is alive, then the
        // service pointer is withdrawn, and only then is the object freed. Calling this with
        // nothing running is fine, as the first start in a test does.
        app.reset();
        engine::installAudio(nullptr);
        audio.reset();
    }

    // Belongs to the fixture rather than the app, so stored switches survive stopApp and reach the
    // next manager. GoogleTest builds a new fixture for each test, so nothing carries over between
    // tests.
    engine::Prefs prefs;
    sdk::RecordingHaptics haptics;
    std::unique_ptr<CountingAudio> audio;
    std::unique_ptr<engine::App> app;

private:
    engine::Prefs* previousPrefs_ = nullptr;
    sdk::Haptics* previousHaptics_ = nullptr;
    std::string previousClick_;
};

TEST_F(AudioManagerTest, EachSoundPlaysItsClipOnceOnItsSource) {
    struct Case {
        const char* name;
        // Holds a member function pointer or a lambda; PlayCombo needs the lambda because it takes
        // an argument.
        std::function<void(AudioManager&)> play;
        AudioSource source;
        std::string clip;
        float volume;
    };
    // The volume expected is that of the source, 0.5 for both Ui and Effects, times the scale of
    // the sound. Give up plays at half scale: 0.5 * 0.5 = 0.25.
    const Case kCases[] = {
        {"pick up", &AudioManager::PlayPickUp, AudioSource::Ui, clips::kPickUp, 0.5f},
        {"put down", &AudioManager::PlayPutDown, AudioSource::Ui, clips::kPutDown, 0.5f},
        {"give up at half volume", &AudioManager::PlayGiveUp, AudioSource::Ui, clips::kGiveUp,
         0.25f},
        {"revive", &AudioManager::PlayRevive, AudioSource::Ui, clips::kRevive, 0.5f},
        {"new record", &AudioManager::PlayNewRecord, AudioSource::Ui, clips::kNewRecord, 0.5f},
        {"good", &AudioManager::PlayGood, AudioSource::Ui, clips::kGood, 0.5f},
        {"great", &AudioManager::PlayGreat, AudioSource::Ui, clips::kGreat, 0.5f},
        {"excellent", &AudioManager::PlayExcellent, AudioSource::Ui, clips::kExcellent, 0.5f},
        {"amazing", &AudioManager::PlayAmazing, AudioSource::Ui, clips::kAmazing, 0.5f},
        {"unbelievable", &AudioManager::PlayUnbelievable, AudioSource::Ui, clips::kUnbelievable,
         0.5f},
        {"open panel", &AudioManager::PlayOpenPanel, AudioSource::Ui, clips::kOpenPanel, 0.5f},
        {"close panel", &AudioManager::PlayClosePanel, AudioSource::Ui, clips::kClosePanel, 0.5f},
        {"block rotate", &AudioManager::PlayBlockRotate, AudioSource::Ui, clips::kBlockRotate,
         0.5f},
        {"tile suck", &AudioManager::PlayTileSuck, AudioSource::Ui, clips::kTileSuck, 0.5f},
        {"collect item", &AudioManager::PlayCollectItem, AudioSource::Ui, clips::kCollectItem,
         0.5f},
        {"open gift", &AudioManager::PlayOpenGift, AudioSource::Ui, clips::kOpenGift, 0.5f},
        {"wheel tick", &AudioManager::PlayWheelTick, AudioSource::Ui, clips::kWheelBoostTick, 0.5f},
        {"collect finished", &AudioManager::PlayCollectFinished, AudioSource::Effects,
         clips::kCollectFinished, 0.5f},
        {"win", &AudioManager::PlayWin, AudioSource::Effects, clips::kWin, 0.5f},
        {"fail", &AudioManager::PlayFail, AudioSource::Effects, clips::kFail, 0.5f},
        {"fill board", &AudioManager::PlayFillBoard, AudioSource::Effects, clips::kFillBoard, 0.5f},
        {"intro start", &AudioManager::PlayIntroStart, AudioSource::Effects, clips::kIntroStart,
         0.5f},
        {"count score", &AudioManager::PlayCountScore, AudioSource::Effects, clips::kCountScore,
         0.5f},
        {"ticking clock", &AudioManager::PlayTickingClock, AudioSource::Effects,
         clips::kTickingClock, 0.5f},
        {"first gem", &AudioManager::PlayCollectGem, AudioSource::Effects, clips::collectGem(0),
         0.5f},
        {"combo 1", [](AudioManager& m) { m.PlayCombo(1); }, AudioSource::Effects, clips::combo(1),
         0.5f},
    };
    auto& manager = start();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Keeps the gem row independent of its place in the table: it expects clip 0.
        AudioManager::gemClipIndex = 0;
        audio->clearPlays();
        c.play(manager);
        // An assertion that ends the test, because the next line reads element 0.
        ASSERT_EQ(audio->plays().size(), 1u);
        const auto& p = audio->plays()[0];
        EXPECT_EQ(p.source, c.source);
        EXPECT_EQ(p.clip, c.clip);
        EXPECT_FLOAT_EQ(p.volume, c.volume);
        EXPECT_TRUE(p.oneShot);
        EXPECT_FALSE(p.loop);
        EXPECT_FALSE(p.muted);
    }
}

TEST_F(AudioManagerTest, CombosCycleThroughClipsOneToSix) {
    struct Case {
        int n;
        // Empty when the number must play nothing; this differs from 0, which names a clip.
        std::optional<int> clip;
    };
    // Zero has its own clip. Positive numbers follow (n - 1) % 6 + 1: 6 gives 6, 7 wraps to 1, 12
    // gives 6 and 13 gives 1. Negative numbers are silent.
    const Case kCases[] = {
        {0, 0}, {1, 1}, {5, 5}, {6, 6}, {7, 1}, {12, 6}, {13, 1}, {-1, {}}, {-5, std::nullopt}};
    auto& manager = start();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.n);
        audio->clearPlays();
        manager.PlayCombo(c.n);
        if (!c.clip) {
            EXPECT_TRUE(audio->plays().empty());
            continue;
        }
        ASSERT_EQ(audio->plays().size(), 1u);
        EXPECT_EQ(audio->plays()[0].clip, clips::combo(*c.clip));
        EXPECT_EQ(audio->plays()[0].source, AudioSource::Effects);
    }
}

TEST_F(AudioManagerTest, GemSoundsClimbThroughTheListAndWrap) {
    AudioClips c;
    c.collectGemsAudioClips = {clips::collectGem(0), clips::collectGem(1), clips::collectGem(2)};
    auto& manager = start(c);
    for (int i = 0; i < 5; ++i)
        manager.PlayCollectGem();
    std::vector<std::string> played;
    for (const auto& p : audio->plays())
        played.push_back(p.clip);
    const std::vector<std::string> expected = {clips::collectGem(0), clips::collectGem(1),
                                               clips::collectGem(2), clips::collectGem(0),
                                               clips::collectGem(1)};
    EXPECT_EQ(played, expected);
    // The index names the clip to play next: five calls over three clips end on clip 1, leaving 2.
    EXPECT_EQ(AudioManager::gemClipIndex, 2);
}

TEST_F(AudioManagerTest, GemIndexLeftPastAShorterListStartsItAgain) {
    AudioClips c;
    c.collectGemsAudioClips = {clips::collectGem(3), clips::collectGem(4)};
    auto& manager = start(c);
    // Index 4 lies outside this list of two. The manager has to fall back to the first clip, not
    // read past the end, and then move on to 1.
    AudioManager::gemClipIndex = 4;  // left there by a manager with a longer list
    manager.PlayCollectGem();
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].clip, clips::collectGem(3));
    EXPECT_EQ(AudioManager::gemClipIndex, 1);
}

TEST_F(AudioManagerTest, EmptyClipsPlayNothing) {
    AudioClips c;
    c.collectGemsAudioClips.clear();
    c.pickUpAudioClip.clear();
    c.backgroundAudioClip.clear();
    auto& manager = start(c);
    manager.PlayCollectGem();
    manager.PlayPickUp();
    manager.PlayMusic();
    EXPECT_TRUE(audio->plays().empty());
    EXPECT_FALSE(audio->isPlaying(AudioSource::Music));
    // With no gem clips there is nothing to step through, so the index stays where it was.
    EXPECT_EQ(AudioManager::gemClipIndex, 0);
}

TEST_F(AudioManagerTest, FirstRunHasSoundOnMusicOffVibrationOn) {
    // The preference store is empty here, so the answers below are the built-in defaults.
    auto& manager = start();
    EXPECT_FALSE(AudioManager::IsSoundOff());
    EXPECT_TRUE(AudioManager::IsMusicOff());
    EXPECT_FALSE(manager.IsVibrationOff());
    EXPECT_FALSE(prefs.has(AudioManager::kSoundOffKey));  // defaults are not written

    struct Source {
        AudioSource source;
        float volume;
        bool muted, loop;
        std::string clip;
    };
    // Music is muted because it is off by default. Effects and Ui hold no clip of their own, since
    // their sounds arrive as one-shots that bring a clip with them.
    const Source kSources[] = {
        {AudioSource::Effects, 0.5f, false, false, ""},
        {AudioSource::Ui, 0.5f, false, false, ""},
        {AudioSource::Music, 0.3f, true, true, clips::kBackground},
        {AudioSource::Extra, 1.0f, false, true, clips::kHeartBeat},
    };
    for (const auto& s : kSources) {
        SCOPED_TRACE(static_cast<int>(s.source));
        EXPECT_FLOAT_EQ(audio->volume(s.source), s.volume);
        EXPECT_EQ(audio->isMuted(s.source), s.muted);
        EXPECT_EQ(audio->isLooping(s.source), s.loop);
        EXPECT_EQ(audio->clip(s.source), s.clip);
        EXPECT_FALSE(audio->isPlaying(s.source));  // the heartbeat starts stopped
    }
    EXPECT_EQ(ui::settings().buttonClickSound, clips::kClick);
}

TEST_F(AudioManagerTest, SwitchesAreStoredAndReadByTheNextManager) {
    auto& first = start();
    first.SetSoundOff(true);
    first.SetMusicOff(false);
    first.SetVibrationOff(true);
    // The fallback of -1 tells a key that was never written from a stored 0, which matters most
    // for the music switch below.
    EXPECT_EQ(prefs.getInt(AudioManager::kSoundOffKey, -1), 1);
    EXPECT_EQ(prefs.getInt(AudioManager::kMusicOffKey, -1), 0);
    EXPECT_EQ(prefs.getInt(AudioManager::kVibrationOffKey, -1), 1);

    // The first manager is gone with its app; the stored switches are what carries its settings to
    // this one.
    auto& next = start();
    EXPECT_TRUE(AudioManager::IsSoundOff());
    EXPECT_FALSE(AudioManager::IsMusicOff());
    EXPECT_TRUE(next.IsVibrationOff());
    EXPECT_TRUE(audio->isMuted(AudioSource::Effects));
    EXPECT_TRUE(audio->isMuted(AudioSource::Ui));
    EXPECT_TRUE(audio->isMuted(AudioSource::Extra));
    EXPECT_FALSE(audio->isMuted(AudioSource::Music));
    EXPECT_TRUE(ui::settings().buttonClickSound.empty());  // cleared on the first frame

    // The click name has to come back although the setting was empty just before, so it cannot be
    // taken from the setting's current value.
    next.SetSoundOff(false);
    EXPECT_EQ(ui::settings().buttonClickSound, clips::kClick);
}

TEST_F(AudioManagerTest, VibrationSwitchIsReadOnTheFirstFrame) {
    prefs.setInt(AudioManager::kVibrationOffKey, 1);
    auto& manager = start({}, /*firstFrame=*/false);
    // The store already holds 1, yet the manager still answers with its default until a frame has
    // run.
    EXPECT_FALSE(manager.IsVibrationOff());
    app->step();
    EXPECT_TRUE(manager.IsVibrationOff());
    ASSERT_FALSE(haptics.calls.empty());
    // start cleared the recording before this frame, so the first entry shows that the frame
    // begins its haptic work with the initialisation.
    EXPECT_EQ(haptics.calls[0].kind, sdk::RecordingHaptics::Kind::Init);
}

TEST_F(AudioManagerTest, SoundOffMutesEverythingButTheMusic) {
    auto& manager = start();
    // Music is off on a first run; without this the mute check below could not tell the two
    // switches apart.
    manager.SetMusicOff(false);
    manager.PlayMusic();
    manager.SetSoundOff(true);
    EXPECT_TRUE(ui::settings().buttonClickSound.empty());
    EXPECT_TRUE(audio->isPlaying(AudioSource::Music));
    EXPECT_FALSE(audio->isMuted(AudioSource::Music));

    audio->clearPlays();
    manager.PlayPickUp();
    manager.PlayWin();
    // Sound off mutes the sources but does not suppress the calls: both plays are still recorded,
    // marked as muted.
    ASSERT_EQ(audio->plays().size(), 2u);
    EXPECT_TRUE(audio->plays()[0].muted);
    EXPECT_TRUE(audio->plays()[1].muted);

    manager.SetSoundOff(false);
    for (AudioSource s : {AudioSource::Effects, AudioSource::Ui, AudioSource::Extra})
        EXPECT_FALSE(audio->isMuted(s));
    EXPECT_EQ(ui::settings().buttonClickSound, clips::kClick);
}

TEST_F(AudioManagerTest, MusicLoopsOnceAndIsHeardWhenSwitchedOn) {
    auto& manager = start();  // first run: music off
    manager.PlayMusic();
    manager.PlayMusic();
    // The second call finds the music playing and must not start the loop again.
    ASSERT_EQ(audio->plays().size(), 1u);
    const auto& p = audio->plays()[0];
    EXPECT_EQ(p.source, AudioSource::Music);
    EXPECT_EQ(p.clip, clips::kBackground);
    EXPECT_TRUE(p.loop);
    EXPECT_TRUE(p.muted);  // playing silently
    EXPECT_FLOAT_EQ(p.volume, 0.3f);

    manager.SetMusicOff(false);
    EXPECT_TRUE(audio->isPlaying(AudioSource::Music));
    EXPECT_FALSE(audio->isMuted(AudioSource::Music));
    // Switching on only lifts the mute, so the music is heard from wherever the silent loop has
    // got to.
    EXPECT_EQ(audio->plays().size(), 1u);  // not restarted
    manager.SetMusicOff(true);
    EXPECT_TRUE(audio->isMuted(AudioSource::Music));
    EXPECT_TRUE(audio->isPlaying(AudioSource::Music));
}

TEST_F(AudioManagerTest, StopEffectsStopsOnlyTheEffectsSource) {
    auto& manager = start();
    // Setting up may already have stopped some sources, so the checks compare growth from here
    // instead of absolute counts.
    const int before[] = {audio->stops[0], audio->stops[1], audio->stops[2], audio->stops[3]};
    manager.StopEffects();
    EXPECT_EQ(audio->stops[static_cast<int>(AudioSource::Effects)],
              before[static_cast<int>(AudioSource::Effects)] + 1);
    for (AudioSource s : {AudioSource::Music, AudioSource::Ui, AudioSource::Extra})
        EXPECT_EQ(audio->stops[static_cast<int>(s)], before[static_cast<int>(s)]);
}

TEST_F(AudioManagerTest, HapticsReachTheHelperOnlyWhenAllowed) {
    using Kind = sdk::RecordingHaptics::Kind;
    using Times = std::vector<milliseconds>;
    // One way to cause a vibration, with the single helper call it should produce. For a pattern,
    // times lists the steps in order.
    struct Op {
        const char* name;
        std::function<void(AudioManager&)> call;
        Kind kind;
        Times times;
    };
    // The wheel tick is also in the sound table: one call plays its clip and vibrates exactly as
    // HapticTick does.
    const Op kOps[] = {
        {"tick", &AudioManager::HapticTick, Kind::Vibrate, Times{milliseconds(1)}},
        {"pulse", &AudioManager::HapticPulse, Kind::Pattern,
         Times{milliseconds(1), milliseconds(1)}},
        {"refuse", &AudioManager::HapticRefuse, Kind::Pattern,
         Times{milliseconds(0), milliseconds(50), milliseconds(50), milliseconds(50)}},
        {"wheel tick", &AudioManager::PlayWheelTick, Kind::Vibrate, Times{milliseconds(1)}},
    };
    struct Setting {
        const char* name;
        // A call gets through only when mobile is true and vibrationOff is false; the rows break
        // one condition at a time.
        bool mobile, vibrationOff, reaches;
    };
    const Setting kSettings[] = {
        {"phone, vibration on", true, false, true},
        {"phone, vibration off", true, true, false},
        {"desktop, vibration on", false, false, false},
    };
    auto& manager = start();
    for (const auto& s : kSettings) {
        AudioManager::SetMobilePlatform(s.mobile);
        manager.SetVibrationOff(s.vibrationOff);
        for (const auto& op : kOps) {
            SCOPED_TRACE(std::string(s.name) + ": " + op.name);
            // Cleared after the switches are set, so anything they might trigger is not counted
            // against the operation.
            haptics.calls.clear();
            op.call(manager);
            if (!s.reaches) {
                EXPECT_TRUE(haptics.calls.empty());
                continue;
            }
            ASSERT_EQ(haptics.calls.size(), 1u);
            EXPECT_EQ(haptics.calls[0].kind, op.kind);
            EXPECT_EQ(haptics.calls[0].times, op.times);
        }
    }
}

TEST_F(AudioManagerTest, ASecondManagerLosesItsObjectAndTouchesNoSource) {
    auto& first = start();
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_TRUE(first.gameObject().survivesSceneLoads());
    // A marker value: the manager's own set-up gives Effects 0.5, so a second set-up would show as
    // a change from 0.9.
    audio->setVolume(AudioSource::Effects, 0.9f);
    first.SetMusicOff(false);

    AudioClips other;
    // Differs from the first manager's background clip, so a duplicate that configured the music
    // source would be noticed.
    other.backgroundAudioClip = clips::kFireworks;
    auto& object = app->createObject("second audio");
    object.addComponent<AudioManager>(other);
    // The duplicate gives up its object while being added, before any frame runs.
    EXPECT_TRUE(object.isDestroying());
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_FLOAT_EQ(audio->volume(AudioSource::Effects), 0.9f);
    EXPECT_EQ(audio->clip(AudioSource::Music), clips::kBackground);
    EXPECT_FALSE(audio->isMuted(AudioSource::Music));

    // Empties the recording so that a first frame run by the duplicate would show up as an
    // initialisation call.
    haptics.calls.clear();
    app->step();  // the duplicate goes without a first frame of its own
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_TRUE(haptics.calls.empty());
}

TEST_F(AudioManagerTest, InstanceIsClearedWhenTheManagerGoes) {
    start();
    EXPECT_NE(AudioManager::Instance(), nullptr);
    // Destroying the app destroys the manager, which must withdraw its static pointer or later
    // callers would reach a dead object.
    stopApp();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
}  // namespace board
