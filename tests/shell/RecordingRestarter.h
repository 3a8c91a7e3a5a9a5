#pragma once
// RecordingRestarter: counts restarts instead of restarting; it is
// AppRestarter's restarter for as long as it lives.

#include "shell/AppRestarter.h"

namespace shell::test {

class RecordingRestarter final : public IAppRestarter {
public:
    RecordingRestarter() : previous_(AppRestarter::SetRestarter(this)) {}
    ~RecordingRestarter() override { AppRestarter::SetRestarter(previous_); }
    RecordingRestarter(const RecordingRestarter&) = delete;
    RecordingRestarter& operator=(const RecordingRestarter&) = delete;

    void RestartApp() override { ++restarts; }
    int restarts = 0;

private:
    IAppRestarter* previous_;
};

}  // namespace shell::test
