#pragma once
// The names analytics records the game's virtual currencies under: earned in
// GameModel::GrantItem, spent where the player pays with them.

namespace data {

// Skin points: earned from SkinPoint items, spent in the skin exchange.
inline constexpr const char* kSkinPointCurrency = "SkinPoint";
// Spin points: earned from SpinPoint items.
inline constexpr const char* kSpinPointCurrency = "SpinPoints";

}  // namespace data
