/*
 * Keeps a non-owning pointer to the installed source and answers through a fallback-only object
 * while it is null, so callers of remoteValues always get a usable reference.
 */
#include "board/RemoteValues.h"

namespace board {

namespace {
class Defaults final : public IRemoteValues {
public:
    int GetRemoteInt(const std::string&, int fallback) override { return fallback; }
};
Defaults defaults;
IRemoteValues* installed = nullptr;
}  // namespace

IRemoteValues& remoteValues() {
    return installed ? *installed : defaults;
}

IRemoteValues* installRemoteValues(IRemoteValues* values) {
    IRemoteValues* previous = installed;
    installed = values;
    return previous;
}

}  // namespace board
