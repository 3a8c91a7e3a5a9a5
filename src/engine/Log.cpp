/*
 * Drops lines below an atomic level and passes the rest to a replaceable sink, or to stderr when
 * none is set. The level is read without a lock; one mutex guards the sink and stays held while it
 * runs, so lines from several threads come out one at a time. A sink must therefore not log or
 * call setLogSink itself.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> gLevel{LogLevel::Info};
std::mutex gSinkMutex;
LogSink gSink;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

}  // namespace

void setLogLevel(LogLevel level) { gLevel = level; }
LogLevel logLevel() { return gLevel; }

bool parseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error,
                       LogLevel::Off}) {
        if (text == levelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(gSinkMutex);
    LogSink old = std::move(gSink);
    gSink = std::move(sink);
    return old;
}

void logLine(LogLevel level, std::string_view tag, std::string_view line) {
    // Off needs its own test: with the level at Off, 4 < 4 is false and such a line would pass.
    if (level < gLevel.load() || level == LogLevel::Off) return;
    std::lock_guard lock(gSinkMutex);
    if (gSink) {
        gSink(level, tag, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
