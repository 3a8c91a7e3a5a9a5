#pragma once
// Development log: leveled lines to stderr. The game keeps no log file of its own.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

// Lines below this level are dropped. Default Info; `--log-level` sets it.
void setLogLevel(LogLevel level);
LogLevel logLevel();
// Parses "debug", "info", "warn", "error", "off"; false for anything else.
bool parseLogLevel(std::string_view text, LogLevel& out);

// Replaces the stderr writer (tests capture lines with this). An empty
// function restores stderr. Returns the previous sink.
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view line)>;
LogSink setLogSink(LogSink sink);

void logLine(LogLevel level, std::string_view tag, std::string_view line);

namespace detail {
template <typename... Args>
std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
}  // namespace detail

// logInfo("tray", "dealt ", n, " pieces"): the arguments are streamed together.
template <typename... Args>
void logDebug(std::string_view tag, const Args&... args) {
    if (logLevel() <= LogLevel::Debug) logLine(LogLevel::Debug, tag, detail::concat(args...));
}
template <typename... Args>
void logInfo(std::string_view tag, const Args&... args) {
    if (logLevel() <= LogLevel::Info) logLine(LogLevel::Info, tag, detail::concat(args...));
}
template <typename... Args>
void logWarn(std::string_view tag, const Args&... args) {
    if (logLevel() <= LogLevel::Warn) logLine(LogLevel::Warn, tag, detail::concat(args...));
}
template <typename... Args>
void logError(std::string_view tag, const Args&... args) {
    if (logLevel() <= LogLevel::Error) logLine(LogLevel::Error, tag, detail::concat(args...));
}

}  // namespace engine
