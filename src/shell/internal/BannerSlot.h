#pragma once
// The banner slot a screen or a page window holds, shared by both bases.

#include <string>

namespace shell::internal {

// Asks the banner controller for the banner of `placement`; the slot id, or
// 0 when there is no controller or the placement has no slot.
int requestBannerSlot(const std::string& placement);
// Gives `slot` back when it is above 0; `slot` is 0 afterwards in every case.
void releaseBannerSlot(int& slot);

}  // namespace shell::internal
