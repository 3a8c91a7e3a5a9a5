/*
 * Tests that a device is installed before it asks for the level.
 */
#include "shell/DeviceInfo.h"

#include "engine/Device.h"
#include "engine/Engine.h"

namespace shell {

int DeviceInfo::GetApiLevel() {
    return engine::hasDevice() ? engine::device().apiLevel() : -1;
}

}  // namespace shell
