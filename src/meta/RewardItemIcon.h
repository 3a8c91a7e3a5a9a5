#pragma once
// RewardItemIcon: one item as a small picture with its count
// (ui://Main/RewardItemIcon).
//
// The home screen keeps one as the landing place of the sign-in reward; a
// GetItemDisplay holds one. The count label shows only while the count is
// above 0. Built by the toolkit from the package (the class is registered for
// kUrl); PlayThen's transition belongs to the component, so disposing the
// icon drops the action unplayed.

#include <functional>
#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "ui/Component.h"

namespace ui {
class Image;
class Loader;
class TextField;
}  // namespace ui

namespace meta {

class RewardItemIcon : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/RewardItemIcon";
    static constexpr const char* kPlayTransition = "pop";

    // A new icon from the package; nullptr (logged) when it cannot be built.
    static std::shared_ptr<RewardItemIcon> Create();

    void onConstruct() override;

    void SetIcon(const std::string& url);
    const std::string& GetIcon() const;
    // Shows `n` as "×n"; the label is visible only when n > 0.
    void SetCount(int n);
    int GetCount() const { return count_; }
    void ShowCount(bool visible);
    engine::Vec2 GetIconSize() const;
    // Plays the icon's transition once, then runs `action`.
    void PlayThen(std::function<void()> action);

private:
    ui::Loader* iconLoader_ = nullptr;  // "icon"
    ui::TextField* countText_ = nullptr;  // "count"
    ui::Image* image_ = nullptr;          // "image"
    int count_ = 0;
};

}  // namespace meta
