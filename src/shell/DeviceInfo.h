#pragma once
// DeviceInfo: the phone's system API level.

namespace shell {

class DeviceInfo {
public:
    // The Android API level from the device facts; -1 where there is none
    // (the desktop) or no device is installed.
    static int GetApiLevel();
};

}  // namespace shell
