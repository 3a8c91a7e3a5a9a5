#include "play/EffectTable.h"

#include <algorithm>

namespace play {

namespace {

using engine::Color;
using engine::ParticleSettings;

// A one-shot ring of sparks flying out from the centre.
ParticleSettings sparkBurst(Color color, int count, float speed, float lifeSec, float size) {
    ParticleSettings s;
    s.startColor = color;
    s.endColor = {color.r, color.g, color.b, 0};
    s.lifetimeSeconds = lifeSec;
    s.lifetimeJitter = lifeSec * 0.3f;
    s.speedMin = speed * 0.4f;
    s.speedMax = speed;
    s.spreadDegrees = 360;
    s.sizeStart = size;
    s.sizeEnd = size * 0.15f;
    s.burstCount = count;
    s.maxParticles = count;
    return s;
}

// Sparks rising slowly from a box for as long as the effect is shown.
ParticleSettings risingGlow(Color color, engine::Vec2 area, float rate, float size) {
    ParticleSettings s;
    s.startColor = color;
    s.endColor = {color.r, color.g, color.b, 0};
    s.lifetimeSeconds = 1.4f;
    s.lifetimeJitter = 0.4f;
    s.speedMin = 0.15f;
    s.speedMax = 0.45f;
    s.directionDegrees = -90;
    s.spreadDegrees = 50;
    s.sizeStart = size;
    s.sizeEnd = 0;
    s.area = area;
    s.ratePerSecond = rate;
    s.maxParticles = static_cast<int>(rate * 2.5f) + 8;
    return s;
}

// A tongue of flame under a number: fast, short-lived, narrowing upwards.
ParticleSettings flame(Color hot, Color tip, float width, float rate, float size) {
    ParticleSettings s;
    s.startColor = hot;
    s.endColor = tip;
    s.lifetimeSeconds = 0.55f;
    s.lifetimeJitter = 0.15f;
    s.speedMin = 0.5f;
    s.speedMax = 1.1f;
    s.directionDegrees = -90;
    s.spreadDegrees = 24;
    s.sizeStart = size;
    s.sizeEnd = size * 0.2f;
    s.area = {width, 0.1f};
    s.gravity = {0, -0.4f};
    s.ratePerSecond = rate;
    s.maxParticles = static_cast<int>(rate * 0.8f) + 8;
    return s;
}

// Colours of the tiers: warm to hot to cold-hot, so a long streak reads as
// "more" at a glance.
constexpr Color kGold{255, 214, 90, 255};
constexpr Color kOrange{255, 150, 50, 255};
constexpr Color kRed{255, 80, 60, 255};
constexpr Color kMagenta{240, 90, 220, 255};
constexpr Color kCyan{110, 220, 255, 255};
constexpr Color kWhite{255, 255, 255, 255};

ParticleSettings boardCleared() {
    // Confetti over the whole board, falling as it fades.
    ParticleSettings s = sparkBurst(kWhite, 220, 3.2f, 1.6f, 0.14f);
    s.startColor = {255, 236, 150, 255};
    s.endColor = {255, 120, 200, 0};
    s.area = {4.6f, 4.6f};
    s.gravity = {0, 1.8f};
    return s;
}

std::vector<NamedEffect> buildTable() {
    using namespace effects;
    std::vector<NamedEffect> t;

    // --- Play screens: praise after a clear ---
    t.push_back({kLines2, sparkBurst(kGold, 60, 2.4f, 0.8f, 0.12f)});
    t.push_back({kLines3, sparkBurst(kOrange, 90, 2.9f, 0.9f, 0.13f)});
    t.push_back({kLines4, sparkBurst(kMagenta, 130, 3.3f, 1.0f, 0.14f)});
    t.push_back({kLinesMany, sparkBurst(kCyan, 170, 3.8f, 1.1f, 0.15f)});
    t.push_back({kBoardCleared, boardCleared()});

    // --- Play screens: the combo popup's burst ---
    const Color popupColors[] = {kGold, kOrange, kRed, kMagenta, kCyan};
    const std::string_view popupNames[] = {kComboPopup1, kComboPopup2, kComboPopup3, kComboPopup4,
                                           kComboPopup5};
    for (int i = 0; i < 5; ++i)
        t.push_back({popupNames[i],
                     sparkBurst(popupColors[i], 24 + 12 * i, 1.2f + 0.2f * i, 0.6f, 0.08f)});

    // --- Play screens: the combo glow over the board ---
    const std::string_view comboNames[] = {kCombo1, kCombo2, kCombo3, kCombo4};
    for (int i = 0; i < 4; ++i)
        t.push_back({comboNames[i], risingGlow(popupColors[i], {5.0f, 5.0f},
                                               6.0f + 8.0f * static_cast<float>(i), 0.06f)});

    // --- Classic HUD: score flame and burst ---
    const std::string_view flameNames[] = {kFlame1, kFlame2, kFlame3, kFlame4, kFlame5};
    const std::string_view burstNames[] = {kBurst1, kBurst2, kBurst3, kBurst4, kBurst5};
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        const Color tip{popupColors[std::min(i + 1, 4)].r, popupColors[std::min(i + 1, 4)].g,
                        popupColors[std::min(i + 1, 4)].b, 0};
        t.push_back({flameNames[i], flame(popupColors[i], tip, 1.0f + 0.2f * f,
                                          30.0f + 15.0f * f, 0.16f + 0.03f * f)});
        t.push_back({burstNames[i], sparkBurst(popupColors[i], 40 + 20 * i, 1.6f + 0.3f * f,
                                               0.7f, 0.1f)});
    }

    // --- Classic HUD: the combo badge ---
    t.push_back({kBadgePreActivated, risingGlow({255, 240, 200, 200}, {0.7f, 0.7f}, 4, 0.05f)});
    t.push_back({kBadgeActivated, risingGlow(kOrange, {0.8f, 0.8f}, 14, 0.07f)});
    ParticleSettings break1 = risingGlow(kGold, {0.8f, 0.2f}, 8, 0.06f);
    break1.directionDegrees = 90;  // sparks drip: the streak is cooling
    t.push_back({kBadgeBreak1, break1});
    ParticleSettings break2 = risingGlow(kRed, {0.8f, 0.2f}, 10, 0.06f);
    break2.directionDegrees = 90;
    break2.lifetimeSeconds = 0.6f;
    t.push_back({kBadgeBreak2, break2});

    // --- Challenge calendar: the month trophy's sparkle ---
    t.push_back({kCalendarTrophy, risingGlow(kGold, {0.9f, 0.8f}, 7, 0.06f)});

    // --- Adventure map: the album celebration ---
    // Confetti bursting from the revealed picture and drifting down.
    ParticleSettings celebration = sparkBurst(kGold, 160, 3.0f, 1.5f, 0.13f);
    celebration.startColor = {255, 226, 120, 255};
    celebration.endColor = {120, 220, 255, 0};
    celebration.area = {1.2f, 1.2f};
    celebration.gravity = {0, 1.6f};
    t.push_back({kAlbumCelebration, celebration});

    return t;
}

}  // namespace

const std::vector<NamedEffect>& effectTable() {
    static const std::vector<NamedEffect> table = buildTable();
    return table;
}

const engine::ParticleSettings* findEffect(std::string_view name) {
    const auto& table = effectTable();
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const NamedEffect& e) { return e.name == name; });
    return it == table.end() ? nullptr : &it->settings;
}

}  // namespace play
