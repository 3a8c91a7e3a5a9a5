#pragma once
// A test's log: while installed, every line from debug up is kept as
// "tag: line", the warnings and errors apart too; remove() puts the
// previous sink and level back.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace support {

class LogCapture {
public:
    void installLogCapture() {
        previousSink_ = engine::setLogSink(
            [this](engine::LogLevel level, std::string_view tag, std::string_view line) {
                logLines.push_back(std::string(tag) + ": " + std::string(line));
                if (level >= engine::LogLevel::Warn)
                    warnings.push_back(logLines.back());
            });
        previousLevel_ = engine::logLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
    }
    void removeLogCapture() {
        engine::setLogLevel(previousLevel_);
        engine::setLogSink(previousSink_);
    }

    bool logged(const std::string& part) const {
        for (const auto& l : logLines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> logLines;
    std::vector<std::string> warnings;

private:
    engine::LogSink previousSink_;
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
};

}  // namespace support
