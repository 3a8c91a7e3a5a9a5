/*
 * Keeps one process-wide pointer to the sink in use; while it is null, callers get a shared
 * logging object instead.
 */
#include "data/IAnalyticsSink.h"

#include "engine/Log.h"

namespace data {

namespace {
class LoggingSink final : public IAnalyticsSink {
public:
    void LogEarnCurrency(std::int64_t amount, const std::string& currency) override {
        engine::logInfo("analytics", "earn currency ", currency, " ", amount);
    }
};

LoggingSink& loggingSink() {
    static LoggingSink sink;
    return sink;
}
IAnalyticsSink* installed = nullptr;
}  // namespace

// A reference kept from an earlier call does not follow a later install.
IAnalyticsSink& analyticsSink() {
    return installed ? *installed : loggingSink();
}

IAnalyticsSink* installAnalyticsSink(IAnalyticsSink* sink) {
    IAnalyticsSink* previous = installed;
    installed = sink;
    return previous;
}

}  // namespace data
