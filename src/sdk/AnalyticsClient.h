/*
 * Defines the interface through which named events are sent, each with a list of typed parameters,
 * and the standard names to use for them. Only the dependency check reports back, through its
 * callback. The other calls return nothing, so their signatures give the caller no outcome to
 * test.
 */
#pragma once
// AnalyticsClient: sends named events with typed parameters.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

using ParameterValue = std::variant<std::int64_t, double, std::string>;
struct Parameter {
    std::string name;
    // Left out, this holds the integer 0, since a variant starts as its first alternative.
    ParameterValue value;
    // Variants compare their held type first, so integer 1 and double 1.0 under the same name are
    // unequal.
    bool operator==(const Parameter&) const = default;
};

enum class DependencyStatus { Available = 0, Missing = 1, Disabled = 2, Updating = 3, Other = 4 };
const char* dependencyStatusName(DependencyStatus status);

// The client's standard event and parameter names.
namespace standard {
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kParamScreenName = "screen_name";
inline constexpr const char* kParamScreenClass = "screen_class";
inline constexpr const char* kParamVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParamValue = "value";
inline constexpr const char* kParamCurrency = "currency";
}  // namespace standard

// Callbacks run on the main thread, through engine::dispatcher().
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    // Minutes convert to this type implicitly, while milliseconds need an explicit cast because
    // they could lose precision.
    virtual void setSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void logEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace sdk
