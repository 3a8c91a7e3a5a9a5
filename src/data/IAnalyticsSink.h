#pragma once
// IAnalyticsSink: the analytics events the game data sends.
//
// The services layer implements it and installs it at start-up; until then
// (and in tests) a stand-in writes each event to the development log.

#include <cstdint>
#include <string>

namespace data {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // The player earned `amount` of a virtual currency.
    virtual void LogEarnCurrency(std::int64_t amount, const std::string& currency) = 0;
};

// The installed sink, or the logging stand-in.
IAnalyticsSink& analyticsSink();
// Installs `sink` (not owned; it must stay alive while installed); nullptr
// restores the stand-in. Returns the previous sink, nullptr for the stand-in.
IAnalyticsSink* installAnalyticsSink(IAnalyticsSink* sink);

}  // namespace data
