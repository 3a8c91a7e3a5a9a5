#pragma once
// DebugPanel: the developers' test commands: haptics, resets of stored
// progress and of the timed features, stock and currency grants, shortcuts
// into the adventure, sign-in, rating, task, prize, challenge, consent and
// messaging flows, and a viewer of the game's particle effects.
//
// Every command acts at once, without asking. Haptics go straight to the
// haptics helper, whatever the player's vibration switch says. A field whose
// text is not a whole number makes its command do nothing, and so does a
// vibration time below 0 or above 10,000 ms. Deleting the preference store
// leaves the models' values in memory; each is written again at its next
// change. The home screen makes one and shows it from a button it hides, so
// players never reach it. Its texts are English. Package: ui://Main/DebugPanel.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/FadeWindow.h"

namespace ui {
class Graph;
class TextInput;
}  // namespace ui

namespace shell {

class DebugPanel final : public FadeWindow {
public:
    static constexpr const char* kUrl = "ui://Main/DebugPanel";
    static constexpr const char* kDurationField = "body/vibrateMs";
    static constexpr const char* kPatternField = "body/vibratePattern";
    static constexpr const char* kChallengeField = "body/challengeId";
    static constexpr const char* kViewerPath = "body/viewer";
    // The command buttons are "body/commands/<name>".
    static constexpr const char* kCommandsPath = "body/commands/";
    // The effects the viewer shows in turn.
    static constexpr std::string_view kModels[] = {"effects/boardLineClear"};
    static constexpr int kTestAdventure = 1000;
    static constexpr std::int64_t kMaxVibrationMs = 10'000;
    static constexpr float kViewerScale = 128;

    // The next effect of kModels, fresh, in the viewer.
    void ShowNextModel();
    int modelIndex = 0;

    // The whole text as a number; none for anything else ("", "5a", " 5").
    static std::optional<std::int64_t> ParseWholeNumber(std::string_view text);
    // A vibration pattern typed as waits and on-times in ms between commas
    // (spaces are dropped): none when any piece is not a whole number from 0
    // to 10,000, or the text is empty.
    static std::optional<std::vector<std::chrono::milliseconds>> ParsePattern(
        std::string_view text);

protected:
    void onInit() override;

private:
    void vibrate();
    void vibratePattern();
    void deleteAllKeys();
    void addItems();
    void clearItems();
    void restart();
    void toggleTestAdventure();
    void openAdInspector();
    void nextAdventure();
    void lastRound();
    void signInAgain();
    void activeDaysFive();
    void rateAgain();
    void newDay();
    void newWeek();
    void addWeeklyPoints();
    void finishTasks();
    void applyChallenge();
    void resetSkins();
    void subscribeTopic();
    void unsubscribeTopic();
    void resetConsent();
    void resetSpins();
    void adventureInvite();

    ui::TextInput* duration_ = nullptr;
    ui::TextInput* pattern_ = nullptr;
    ui::TextInput* challenge_ = nullptr;
    ui::Graph* viewer_ = nullptr;
};

}  // namespace shell
