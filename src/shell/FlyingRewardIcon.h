#pragma once
// FlyingRewardIcon: one reward of a reward pile (ui://Main/FlyingRewardIcon):
// its icon, its count and, for a lone reward, a shine behind it.
//
// UIHelper::FlyRewardItems creates, places and disposes these; the package
// gives them their look and the `appear` and `leave` transitions. The
// component's pivot is its centre, used as anchor, so its position is the
// centre of the icon.

#include <memory>
#include <string>

#include "ui/Label.h"

namespace ui {
class Image;
class Loader;
class TextField;
}  // namespace ui

namespace shell {

class FlyingRewardIcon final : public ui::Label {
public:
    static constexpr const char* kUrl = "ui://Main/FlyingRewardIcon";
    static constexpr const char* kAppearTransition = "appear";
    static constexpr const char* kLeaveTransition = "leave";

    // Built from the package (the class must be registered for kUrl);
    // nullptr, logged, when that fails.
    static std::shared_ptr<FlyingRewardIcon> Create();

    void onConstruct() override;

    // Shows the picture at `url`; returns the icon's size.
    engine::Vec2 SetIcon(const std::string& url);
    void SetCount(int n);
    // The shine is shown for a lone reward only.
    void SetSingle(bool single);
    engine::Vec2 GetIconSize() const;

private:
    ui::Loader* icon_ = nullptr;          // "icon"
    ui::TextField* countText_ = nullptr;  // "amount"
    ui::Image* singleImage_ = nullptr;    // "shine"
};

}  // namespace shell
