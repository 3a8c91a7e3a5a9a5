#pragma once
// The five star buttons that the rating prompt and the feedback window share.

#include <array>

namespace ui {
class Button;
class Component;
}  // namespace ui

namespace shell::internal {

inline constexpr int kStarCount = 5;
// The stars are "body/stars/star1" to "body/stars/star5".
inline constexpr const char* kStarPathPrefix = "body/stars/star";

using StarRow = std::array<ui::Button*, kStarCount>;

// Finds the five stars; throws ui::MissingChildError for a missing one (call
// it inside findChildren).
StarRow findStars(ui::Component& content);
// Lights stars 1 to `count` and darkens the others.
void lightStars(const StarRow& stars, int count);

}  // namespace shell::internal
