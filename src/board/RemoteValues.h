#pragma once
// RemoteValues: the server-tuned numbers the board's rules read.
//
// Declared here, below the services that fetch remote configuration; the
// services install their implementation at start-up. Until then every value
// is its built-in default.

#include <string>

namespace board {

inline constexpr const char* kSpawnShapeHelperScoreKey = "KSpawnShapeHelperScore";
inline constexpr int kSpawnShapeHelperScoreDefault = 5000;

class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    // The remote integer `key`, or `fallback` when there is none.
    virtual int GetRemoteInt(const std::string& key, int fallback) = 0;
};

// The installed source; answers every fallback until one is installed.
IRemoteValues& remoteValues();
// Replaces (and returns) the installed source; the caller keeps it alive
// while installed. nullptr restores the built-in defaults.
IRemoteValues* installRemoteValues(IRemoteValues* values);

}  // namespace board
