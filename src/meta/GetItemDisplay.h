#pragma once
// GetItemDisplay: a place that shows one item won, as a RewardItemIcon child
// (ui://Main/GetItemDisplay), and makes flying copies of it.
//
// Passes the icon's operations on; a count of 0 or less hides the icon, a
// positive one shows it again.

#include <functional>
#include <memory>
#include <string>

#include "ui/Component.h"

namespace meta {

class RewardItemIcon;

class GetItemDisplay : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/GetItemDisplay";

    void onConstruct() override;

    void SetIcon(const std::string& url);
    const std::string& GetIcon() const;
    void SetCount(int n);
    int GetCount() const;
    void PlayThen(std::function<void()> action);
    // A new icon from the package with count 0, this icon's picture and its
    // position (in this component's coordinates), not added anywhere; nullptr
    // when the package cannot build one.
    std::shared_ptr<RewardItemIcon> MakeFlyingCopy() const;

private:
    RewardItemIcon* icon_ = nullptr;  // "icon"
};

}  // namespace meta
