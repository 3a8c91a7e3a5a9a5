/*
 * Answers the game's questions about screen, language and region on a desktop, and carries out
 * actions such as opening an address or restarting. The locale is worked out once, when a
 * DesktopDevice is built, while the screen size is asked for on each call. Browser openers run as
 * child processes whose ids are kept until a later openUrl() or the destructor collects them. A
 * restart replaces the program image in the same process, so preferences are saved and descriptors
 * marked before it.
 */
#include "engine/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#ifndef TILEDROP_VERSION_CODE
#define TILEDROP_VERSION_CODE 0
#endif

extern char** environ;

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because tolower is undefined for negative char values other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Expects a lower-case code and modifier and an upper-case region, as localeFacts() passes them.
std::string languageName(const std::string& code, const std::string& region,
                         const std::string& modifier) {
    if (code == "zh") {
        // Traditional is tested first, so these three regions win even over a "hans" modifier. Any
        // other region means Simplified: zh_CN and zh_SG both do.
        if (modifier == "hant" || region == "TW" || region == "HK" || region == "MO")
            return "ChineseTraditional";
        if (modifier == "hans" || !region.empty())
            return "ChineseSimplified";
        return "Chinese";
    }
    struct Name {
        const char* code;
        const char* name;
    };
    static const Name kNames[] = {
        {"en", "English"},    {"fr", "French"},    {"de", "German"},     {"es", "Spanish"},
        {"pt", "Portuguese"}, {"ru", "Russian"},   {"vi", "Vietnamese"}, {"th", "Thai"},
        {"ja", "Japanese"},   {"ko", "Korean"},    {"id", "Indonesian"}, {"in", "Indonesian"},
        {"ar", "Arabic"},     {"hu", "Hungarian"},
    };
    for (const auto& n : kNames)
        if (code == n.code)
            return n.name;
    return "Unknown";
}

// The new program image must not inherit the window-system connection, the
// audio device or open files: closing them is what makes the old window go.
// Marking them close-on-exec (rather than closing them) leaves this process
// intact should the exec fail.
void markDescriptorsCloseOnExec() {
    std::error_code ec;
    // With an error code passed in, a /proc that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long fd = std::strtol(name.c_str(), &end, 10);
        // Skips names that are not whole numbers, and keeps 0 to 2 so that the restarted game
        // still has its standard streams.
        if (end == name.c_str() || *end != '\0' || fd <= 2)
            continue;
        const int flags = ::fcntl(static_cast<int>(fd), F_GETFD);
        if (flags >= 0)
            ::fcntl(static_cast<int>(fd), F_SETFD, flags | FD_CLOEXEC);
    }
}

}  // namespace

bool Device::isPhone() const {
    const int h = screenHeightPx();
    // Guards the division, and covers the 0 reported when no size is known. 450 x 975 gives about
    // 0.46 and counts as a phone; 1080 x 1920 gives 0.5625 and does not.
    if (h <= 0)
        return false;
    return static_cast<double>(screenWidthPx()) / h <= 0.56;
}

LocaleFacts localeFacts(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    std::string_view modifier;
    // The parts are cut from the end forwards. In "en.UTF-8" the codeset must go before the search
    // for '-', or the name would be split inside "UTF-8". "de_AT.UTF-8@euro" ends as German with
    // region AT.
    if (auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    if (auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    std::string_view territory;
    if (auto us = name.find_first_of("_-"); us != std::string_view::npos) {
        territory = name.substr(us + 1);
        name = name.substr(0, us);
    }
    const std::string code = lower(name);
    if (code.empty() || code == "c" || code == "posix")
        return {"English", ""};
    std::string region = upper(territory);
    // A territory of another length is dropped, so "es_419" has no region and "zh_Hant_TW" gives
    // plain "Chinese".
    if (region.size() != 2)
        region.clear();
    return {languageName(code, region, lower(modifier)), region};
}

std::string systemLocaleName() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to an empty text counts as unset and the next one is tried.
        if (v && *v)
            return v;
    }
    return {};
}

bool isOpenableUrl(std::string_view url) {
    const std::string head = lower(url.substr(0, 8));
    std::size_t schemeLen = 0;
    if (head.rfind("https://", 0) == 0)
        schemeLen = 8;
    else if (head.rfind("http://", 0) == 0)
        schemeLen = 7;
    else
        return false;
    if (url.size() <= schemeLen)
        return false;  // no host
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would compare as negative and be refused as
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

bool HeadlessDevice::openUrl(const std::string& url) {
    // Applies the same test as the desktop device, so refused addresses are not recorded.
    if (!isOpenableUrl(url))
        return false;
    openedUrls.push_back(url);
    return true;
}

DesktopDevice::DesktopDevice(SizeFn screenSize, std::vector<std::string> args)
    : screenSize_(std::move(screenSize)),
      args_(std::move(args)),
      locale_(localeFacts(systemLocaleName())) {}

DesktopDevice::~DesktopDevice() {
    reapOpeners();
}

int DesktopDevice::screenWidthPx() const {
    int w = 0, h = 0;
    if (screenSize_)
        screenSize_(w, h);
    return w;
}

int DesktopDevice::screenHeightPx() const {
    int w = 0, h = 0;
    if (screenSize_)
        screenSize_(w, h);
    return h;
}

int DesktopDevice::versionCode() const {
    return TILEDROP_VERSION_CODE;
}

void DesktopDevice::setKeepDisplayAwake(bool awake) {
    // Stored before the video check, so keepDisplayAwake() reports the request even when SDL video
    // is not running.
    keepAwake_ = awake;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::setTargetFrameRate(int fps) {
    if (fps > 0)
        targetFps_ = fps;
}

void DesktopDevice::reapOpeners() {
    std::vector<int> running;
    for (int pid : openerPids_) {
        int status = 0;
        // Zero means the child still runs. Otherwise it has been collected or cannot be waited
        // for, and its id must be forgotten because the system may reuse it.
        if (::waitpid(pid, &status, WNOHANG) == 0)
            running.push_back(pid);
    }
    openerPids_ = std::move(running);
}

bool DesktopDevice::openUrl(const std::string& url) {
    reapOpeners();
    if (!isOpenableUrl(url)) {
        logWarn("device", "refused to open a non-web address");
        return false;
    }
    // Started with an argument vector, never through a shell.
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Returns the error number directly instead of setting errno. Success means only that the
    // opener was started, not that a page was shown.
    const int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        logWarn("device", "cannot start xdg-open (error ", rc, ")");
        return false;
    }
    openerPids_.push_back(pid);
    return true;
}

bool DesktopDevice::restart() {
    // Must come first: a successful exec runs no destructors or exit handlers, so nothing could
    // save later. A failed save is logged and does not stop the restart.
    if (!prefs().save())
        logWarn("device", "restarting with unsaved preferences");
    if (args_.empty()) {
        logError("device", "cannot restart: no command line");
        return false;
    }
    markDescriptorsCloseOnExec();
    std::vector<char*> argv;
    // These pointers refer to the strings in args_, which must stay unchanged until the exec.
    for (auto& a : args_)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    // Reached only when execv fails, since on success it does not return.
    logError("device", "restart failed: cannot execute the game again");
    return false;
}

}  // namespace engine
