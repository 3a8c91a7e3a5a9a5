/*
 * Answers analytics, remote configuration, messaging, notification permission and app store calls
 * from the desktop settings and local files. Each asynchronous call works out its result at once
 * and posts only the delivery, so a later settings change does not alter an answer already queued.
 * Remote configuration moves values in two steps: fetch() stores the server file's values as
 * pending, activate() makes them current, and value() reads the current ones before the defaults.
 * That state is written to a file after each change and read back by the constructor.
 */
#include "sdk/DesktopClients.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "sdk/DesktopSettings.h"

namespace sdk {

namespace {

using nlohmann::json;

// Callables passed here capture copies or shared pointers and never `this`, so they can still run
// once the client that posted them is gone. Keep to that when adding one.
template <typename Fn>
void later(Fn fn) {
    engine::dispatcher().post(std::move(fn));
}

// Only numbers and texts come out: valuesFrom has already turned booleans into 1 or 0, so a saved
// `true` is read back as the number 1.
json toJson(const ConfigValue& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v))
        return *n;
    return std::get<std::string>(v);
}

// Reads an object of configuration values: whole numbers of 64 bits, texts,
// and true/false as 1/0. Each member of another kind or out of range is left
// out with a warning naming `file` and the key, so its default stays; false
// when `object` is not an object at all.
bool valuesFrom(const json& object, const std::filesystem::path& file,
                std::map<std::string, ConfigValue>& out) {
    // Cleared before the type check, so a false return also leaves `out` empty; fetch() relies on
    // this and stores the map either way.
    out.clear();
    if (!object.is_object())
        return false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto& v = it.value();
        std::string why;
        // For example, {"a": true, "b": "x", "c": []} yields a = 1 and b = "x", while c is warned
        // about and skipped. The result is still true, since one bad member does not spoil the
        // rest.
        if (v.is_boolean()) {
            out[it.key()] = std::int64_t(v.get<bool>() ? 1 : 0);
        } else if (v.is_string()) {
            out[it.key()] = v.get<std::string>();
        } else if (auto n = engine::readJson<std::int64_t>(v, why)) {
            out[it.key()] = *n;
        } else {
            // `why` explains a number that does not fit; arrays, objects and null get the fixed
            // text instead.
            engine::logWarn("remoteconfig", file.string(), ": ignoring '", it.key(),
                            "': ", v.is_number() ? why : "expected a number or a text");
        }
    }
    return true;
}

json objectFrom(const std::map<std::string, ConfigValue>& values) {
    json out = json::object();
    for (const auto& [k, v] : values)
        out[k] = toJson(v);
    return out;
}

// A misspelled status in the settings becomes Unknown and raises no error.
InstallStatus installStatusFrom(const std::string& text) {
    return installStatusFromName(text).value_or(InstallStatus::Unknown);
}

}  // namespace

// --- analytics ---------------------------------------------------------------

DesktopAnalytics::DesktopAnalytics(const DesktopSettings& settings, std::filesystem::path file)
    : settings_(settings), file_(std::move(file)) {}

void DesktopAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    auto status = settings_.getBool("analytics.available", true) ? DependencyStatus::Available
                                                                 : DependencyStatus::Missing;
    later([status, done = std::move(done)] {
        if (done)
            done(status);
    });
}

// Appends one JSON object and a newline per event. The file is opened and closed on every call, so
// events written earlier survive a crash of the program.
void DesktopAnalytics::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // A disabled client leaves the disk alone: neither the folder nor the file is created.
    if (!enabled_)
        return;
    json params = json::object();
    // Visiting keeps each parameter's own type in the JSON. If two parameters share a name, the
    // later one wins.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    json line = {{"timeMs", engine::clock().nowMs()}, {"event", name}, {"params", params}};
    std::error_code ec;
    // The error code is there to keep this from throwing and is not examined; a folder that could
    // not be made shows up as the failed open below.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        engine::logWarn("analytics", "cannot write ", file_.string());
        return;
    }
    out << engine::dumpJson(line) << '\n';
}

// --- remote configuration ----------------------------------------------------

DesktopRemoteConfig::DesktopRemoteConfig(const DesktopSettings& settings,
                                         std::filesystem::path serverFile,
                                         std::filesystem::path stateFile)
    : settings_(settings), serverFile_(std::move(serverFile)), stateFile_(std::move(stateFile)) {
    loadState();
}

// Restores what saveState() wrote. With no file, the members keep their initial values, which is
// the normal first run.
void DesktopRemoteConfig::loadState() {
    auto text = engine::readFile(stateFile_);
    if (!text)
        return;
    // Read into locals first: a damaged file leaves every value at its default.
    std::string problem;
    std::map<std::string, ConfigValue> fetched, active;
    bool pending = false;
    std::int64_t fetchTimeMs = 0;
    int status = 0;
    std::optional<json> state = engine::parseJson(*text);
    if (!state) {
        problem = "not valid JSON";
    } else if (!state->is_object()) {
        problem = "not a JSON object";
    } else {
        // Stands in for a missing "fetched" or "active" field, which therefore counts as no values
        // and not as damage. A field that is present but is no object rejects the whole file.
        const json empty = json::object();
        const json* f = engine::jsonMember(*state, "fetched");
        const json* a = engine::jsonMember(*state, "active");
        if (!valuesFrom(f ? *f : empty, stateFile_, fetched))
            problem = "field 'fetched': expected an object";
        else if (!valuesFrom(a ? *a : empty, stateFile_, active))
            problem = "field 'active': expected an object";
        // Each read names its field in `problem` when it fails.
        const bool read = problem.empty() &&
                          engine::readJsonMember(*state, "pending", pending, problem) &&
                          engine::readJsonMember(*state, "fetchTimeMs", fetchTimeMs, problem) &&
                          engine::readJsonMember(*state, "lastFetchStatus", status, problem);
        // The number is cast to the enum further down, so it must lie within it first. The test
        // relies on NoFetchYet being the lowest and Throttled the highest value; a status added
        // outside them needs new bounds.
        if (read && (status < static_cast<int>(FetchStatus::NoFetchYet) ||
                     status > static_cast<int>(FetchStatus::Throttled)))
            problem = "field 'lastFetchStatus': " + std::to_string(status) + " is no fetch status";
    }
    if (!problem.empty()) {
        // Done before anything else can save: the next saveState() writes to this same path and
        // would replace the damaged text.
        const std::filesystem::path aside = engine::keepAside(stateFile_);
        engine::logWarn("remoteconfig", stateFile_.string(), " is damaged (", problem,
                        "); starting without fetched values",
                        aside.empty() ? std::string() : "; kept aside as " + aside.string());
        return;
    }
    // Reached only when every field has passed, so the members change all together or not at all.
    fetched_ = std::move(fetched);
    active_ = std::move(active);
    hasFetched_ = pending;
    info_.fetchTimeMs = fetchTimeMs;
    info_.lastFetchStatus = static_cast<FetchStatus>(status);
}

// The defaults are not part of the state, so they must be set again in each run; the fetched and
// active values come back by themselves.
void DesktopRemoteConfig::saveState() const {
    json state = {{"fetched", objectFrom(fetched_)},
                  {"active", objectFrom(active_)},
                  {"pending", hasFetched_},
                  {"fetchTimeMs", info_.fetchTimeMs},
                  {"lastFetchStatus", static_cast<int>(info_.lastFetchStatus)}};
    engine::writeFileAtomic(stateFile_, engine::dumpJson(state, 2));
}

void DesktopRemoteConfig::setDefaults(const std::map<std::string, ConfigValue>& defaults,
                                      std::function<void(const TaskOutcome&)> done) {
    // Replaces the whole set; a key missing from the new map loses its old default.
    defaults_ = defaults;
    later([done = std::move(done)] {
        if (done)
            done(TaskOutcome::completed());
    });
}

void DesktopRemoteConfig::fetch(std::function<void(const TaskOutcome&)> done) {
    if (settings_.getString("remoteConfig.fetch", "ok") == "fail") {
        // A failed fetch changes the status alone. Values fetched earlier, their pending mark and
        // the time of the last success stay, so activate() can still apply them.
        info_.lastFetchStatus = FetchStatus::Failure;
        saveState();
        later([done = std::move(done)] {
            if (done)
                done(TaskOutcome::faulted("desktop fetch failure"));
        });
        return;
    }
    std::map<std::string, ConfigValue> server;
    // A missing or unreadable server file still counts as a successful fetch, with no values.
    // Activating it empties the active set, and value() then answers from the defaults.
    if (auto text = engine::readFile(serverFile_)) {
        auto parsed = engine::parseJson(*text);
        if (!parsed || !valuesFrom(*parsed, serverFile_, server))
            engine::logWarn("remoteconfig", "ignoring ", serverFile_.string(),
                            parsed ? ": not a JSON object" : ": not valid JSON");
    }
    // Replaces the earlier fetch and does not merge with it: a key no longer in the server file
    // disappears at the next activation.
    fetched_ = std::move(server);
    hasFetched_ = true;
    info_.lastFetchStatus = FetchStatus::Success;
    info_.fetchTimeMs = engine::clock().nowMs();
    saveState();
    later([done = std::move(done)] {
        if (done)
            done(TaskOutcome::completed());
    });
}

void DesktopRemoteConfig::activate(std::function<void(bool)> done) {
    // Compared before the assignment below, after which the two maps would be equal. With a = 1
    // active and a = 2 fetched, this gives true; a second activate() gives false because nothing
    // is pending.
    bool changed = hasFetched_ && fetched_ != active_;
    // Runs even when the values are equal, so that the pending mark is cleared and the cleared
    // mark is saved.
    if (hasFetched_) {
        active_ = fetched_;
        hasFetched_ = false;
        saveState();
    }
    later([changed, done = std::move(done)] {
        if (done)
            done(changed);
    });
}

// An active value hides the default of the same key, whatever its type. Values fetched but not yet
// activated are not consulted.
std::optional<ConfigValue> DesktopRemoteConfig::value(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end())
        return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end())
        return it->second;
    return std::nullopt;
}

arch::Connection DesktopRemoteConfig::addUpdateListener(
    std::function<void(const ConfigUpdate&)> listener) {
    return updates_.connect(std::move(listener));
}

// --- messaging ---------------------------------------------------------------

arch::Connection DesktopMessaging::onTokenReceived(std::function<void(const std::string&)> h) {
    return tokens_.connect(std::move(h));
}

arch::Connection DesktopMessaging::onMessageReceived(std::function<void(const PushMessage&)> h) {
    return messages_.connect(std::move(h));
}

// Shared by the permission and topic calls, so one setting decides them all: "fail" faults,
// "cancel" cancels, and any other text completes. The topic name plays no part.
void DesktopMessaging::answer(std::function<void(const TaskOutcome&)> done) const {
    auto result = settings_.getString("messaging.result", "ok");
    TaskOutcome outcome = result == "fail"
                              ? TaskOutcome::faulted("desktop messaging failure", "Unavailable")
                          : result == "cancel" ? TaskOutcome::cancelled()
                                               : TaskOutcome::completed();
    later([outcome, done = std::move(done)] {
        if (done)
            done(outcome);
    });
}

void DesktopMessaging::requestPermission(std::function<void(const TaskOutcome&)> done) {
    answer(std::move(done));
}
void DesktopMessaging::subscribe(const std::string&, std::function<void(const TaskOutcome&)> done) {
    answer(std::move(done));
}
void DesktopMessaging::unsubscribe(const std::string&,
                                   std::function<void(const TaskOutcome&)> done) {
    answer(std::move(done));
}

DesktopNotificationPermission::DesktopNotificationPermission(const DesktopSettings& settings)
    : settings_(settings), granted_(settings.getBool("notifications.granted", false)) {}

bool DesktopNotificationPermission::isGranted(const std::string&) const {
    return granted_;
}

void DesktopNotificationPermission::request(const std::string&, std::function<void(bool)> done) {
    // A grant only ever goes from false to true: once given, it holds for this object's life even
    // if the setting says otherwise. isGranted() reports it at once, before `done` has run.
    granted_ = granted_ || settings_.getBool("notifications.grantOnRequest", true);
    later([granted = granted_, done = std::move(done)] {
        if (done)
            done(granted);
    });
}

// --- app store ---------------------------------------------------------------

AsyncOp<UpdateInfo> DesktopAppStore::requestUpdateInfo() {
    auto op = makeAsyncOp<UpdateInfo>();
    int error = settings_.getInt("update.requestError", 0);
    UpdateInfo info;
    info.availableVersionCode = settings_.getInt("update.availableVersionCode", 0);
    // The version code alone decides availability. With a code of 120 and "update.immediate" off,
    // the answer is Available with only Flexible allowed; with 0, no type is allowed whatever the
    // other settings say.
    info.availability = info.availableVersionCode > 0 ? UpdateAvailability::Available
                                                      : UpdateAvailability::NotAvailable;
    info.installStatus = installStatusFrom(settings_.getString("update.installStatus", "unknown"));
    info.stalenessDays = settings_.getInt("update.stalenessDays", -1);
    if (info.availableVersionCode > 0 && settings_.getBool("update.flexible", true))
        info.allowedTypes.push_back(UpdateType::Flexible);
    if (info.availableVersionCode > 0 && settings_.getBool("update.immediate", true))
        info.allowedTypes.push_back(UpdateType::Immediate);
    // The error is checked at delivery, so a nonzero "update.requestError" wins over any update
    // described by the other settings.
    later([op, error, info] {
        if (error != 0)
            op->fail(error);
        else
            op->succeed(info);
    });
    return op;
}

// The caller receives the request straight away and watches it for completion. `info` feeds only
// the log line; the result comes from the setting for the chosen type, by default downloaded for a
// flexible update and canceled for an immediate one.
std::shared_ptr<UpdateRequest> DesktopAppStore::startUpdate(const UpdateInfo& info,
                                                            const UpdateOptions& options) {
    auto request = std::make_shared<UpdateRequest>();
    auto result = installStatusFrom(settings_.getString(
        options.type == UpdateType::Flexible ? "update.flexibleResult" : "update.immediateResult",
        options.type == UpdateType::Flexible ? "downloaded" : "canceled"));
    engine::logInfo("update", "desktop store: update to ", info.availableVersionCode, " answers ",
                    installStatusName(result));
    later([request, result] {
        // Written before `done`, so code that waits for `done` finds the final status. An
        // unrecognised setting also finishes the request, as Unknown.
        request->status = result;
        request->done = true;
    });
    return request;
}

AsyncOp<bool> DesktopAppStore::completeUpdate() {
    auto op = makeAsyncOp<bool>();
    engine::logInfo("update", "desktop store: nothing to install");
    // The captured pointer keeps the operation alive until it is completed, even if the caller
    // drops its own.
    later([op] { op->succeed(true); });
    return op;
}

AsyncOp<ReviewInfo> DesktopAppStore::requestReviewFlow() {
    auto op = makeAsyncOp<ReviewInfo>();
    bool available = settings_.getBool("review.available", true);
    // An unavailable review fails the operation, so launchReviewFlow() is meant for a caller that
    // has received a ReviewInfo.
    later([op, available] {
        if (available)
            op->succeed(ReviewInfo{"desktop-review"});
        else
            op->fail(1);
    });
    return op;
}

// Succeeds whatever info it is given, and reports only that the flow ended.
AsyncOp<bool> DesktopAppStore::launchReviewFlow(const ReviewInfo&) {
    auto op = makeAsyncOp<bool>();
    engine::logInfo("review", "desktop store: review card shown and closed");
    later([op] { op->succeed(true); });
    return op;
}

}  // namespace sdk
