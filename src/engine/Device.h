#pragma once
// Device: the facts and platform actions the game asks of the phone it runs
// on, answered here for a desktop. DesktopDevice is the real one; HeadlessDevice
// is the twin for tests, with every fact settable and every action recorded.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The product name the game shows and builds addresses from.
inline constexpr const char* kProductName = "Tile Drop";
// Our own reverse-domain package identifier.
inline constexpr const char* kPackageId = "org.tiledrop.game";

class Device {
public:
    virtual ~Device() = default;

    virtual int screenWidthPx() const = 0;
    virtual int screenHeightPx() const = 0;
    // The top edge of the safe area, in pixels counted up from the bottom of
    // the screen; equal to the screen height when nothing covers the top.
    virtual int safeAreaTopPx() const = 0;
    // Portrait phone shape: width / height at most 0.56.
    bool isPhone() const;

    // System language as a name: "English", "ChineseSimplified",
    // "ChineseTraditional", "Chinese" (no script or region known), "French",
    // "German", "Spanish", "Portuguese", "Russian", "Vietnamese", "Thai",
    // "Japanese", "Korean", "Indonesian", "Arabic", "Hungarian", or "Unknown".
    virtual std::string systemLanguage() const = 0;
    // Two-letter region code ("US"), or empty when the locale names none.
    virtual std::string regionCode() const = 0;

    // Android API level; -1 on this platform.
    virtual int apiLevel() const { return -1; }
    virtual int versionCode() const = 0;
    virtual std::string productName() const { return kProductName; }
    virtual std::string packageId() const { return kPackageId; }

    virtual void setKeepDisplayAwake(bool awake) = 0;
    virtual bool keepDisplayAwake() const = 0;

    // Frames per second the app paces to (the game asks for 120).
    virtual void setTargetFrameRate(int fps) = 0;
    virtual int targetFrameRate() const = 0;

    // The network connection test. A setting here: connected unless --offline.
    virtual bool isConnected() const = 0;

    // Opens an http or https address in the desktop's browser. False for any
    // other address or when the opener cannot be started.
    virtual bool openUrl(const std::string& url) = 0;

    // Saves the preference store and starts the game again in this process.
    // Returns only on failure (false).
    virtual bool restart() = 0;
};

// Splits a POSIX locale name ("zh_TW.UTF-8@euro") into the Device's language
// name and region code. "C", "POSIX" and empty give "English" and "".
struct LocaleFacts {
    std::string language;
    std::string region;
};
LocaleFacts localeFacts(std::string_view posixLocale);
// The locale that names the messages language: LC_ALL, LC_MESSAGES, then LANG.
std::string systemLocaleName();

// True for an absolute http or https address without spaces or control
// characters (the caller percent-escapes). Nothing else is ever opened.
bool isOpenableUrl(std::string_view url);

// The desktop: sizes from the window (or the headless surface), locale from
// the environment, addresses through xdg-open, restart by re-executing.
class DesktopDevice final : public Device {
public:
    using SizeFn = std::function<void(int& widthPx, int& heightPx)>;
    // `screenSize` reports the current window size. `args` is the original
    // command line, for restart().
    DesktopDevice(SizeFn screenSize, std::vector<std::string> args);
    ~DesktopDevice() override;

    int screenWidthPx() const override;
    int screenHeightPx() const override;
    int safeAreaTopPx() const override { return screenHeightPx(); }
    std::string systemLanguage() const override { return locale_.language; }
    std::string regionCode() const override { return locale_.region; }
    int versionCode() const override;
    void setKeepDisplayAwake(bool awake) override;
    bool keepDisplayAwake() const override { return keepAwake_; }
    void setTargetFrameRate(int fps) override;
    int targetFrameRate() const override { return targetFps_; }
    bool isConnected() const override { return connected_; }
    void setConnected(bool connected) { connected_ = connected; }
    bool openUrl(const std::string& url) override;
    bool restart() override;

private:
    void reapOpeners();

    SizeFn screenSize_;
    std::vector<std::string> args_;
    LocaleFacts locale_;
    bool keepAwake_ = false;
    int targetFps_ = 60;
    bool connected_ = true;
    std::vector<int> openerPids_;
};

// Test twin: plain settable facts; openUrl and restart are recorded.
class HeadlessDevice final : public Device {
public:
    int widthPx = 1080;
    int heightPx = 2340;
    int safeTopPx = 2340;
    std::string language = "English";
    std::string region = "US";
    int api = -1;
    int version = 100;
    bool awake = false;
    int fps = 60;
    bool connected = true;
    bool restartResult = true;
    std::vector<std::string> openedUrls;
    int restarts = 0;

    int screenWidthPx() const override { return widthPx; }
    int screenHeightPx() const override { return heightPx; }
    int safeAreaTopPx() const override { return safeTopPx; }
    std::string systemLanguage() const override { return language; }
    std::string regionCode() const override { return region; }
    int apiLevel() const override { return api; }
    int versionCode() const override { return version; }
    void setKeepDisplayAwake(bool a) override { awake = a; }
    bool keepDisplayAwake() const override { return awake; }
    void setTargetFrameRate(int f) override {
        if (f > 0)
            fps = f;
    }
    int targetFrameRate() const override { return fps; }
    bool isConnected() const override { return connected; }
    bool openUrl(const std::string& url) override;
    bool restart() override {
        ++restarts;
        return restartResult;
    }
};

}  // namespace engine
