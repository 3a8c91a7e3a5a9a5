#pragma once
// ActivityManager: the one object that, in every scene, checks once a second
// whether the adventure, the day of tasks or the week of the weekly prize has
// expired, in that order, and starts the next one. A scene that builds a
// second ActivityManager loses that copy at once.

#include "arch/Connection.h"
#include "engine/Singleton.h"

namespace data {

class ActivityManager final : public engine::SingletonComponent<ActivityManager> {
public:
    static ActivityManager* Instance() { return instance(); }

    // One check with one "now" for all three; each is due when now is
    // strictly past its instant.
    void RefreshTick();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    arch::Lifetime life_;  // last
};

}  // namespace data
