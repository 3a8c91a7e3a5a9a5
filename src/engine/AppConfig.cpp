/*
 * Turns the program's arguments into an AppConfig in one left-to-right pass that stops at the
 * first argument it cannot accept. The result carries settings and an error text together, so a
 * caller must look at the error first: after a failure the config holds whatever was read up to
 * that point. Numbers and sizes go through strict helpers that accept a text only when all of it
 * is used. The usage text is written by hand, so a new option has to be added there as well as in
 * the parser.
 */
#include "engine/AppConfig.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Accepts the whole text or fails: "12" gives 12, while "12x", " 12" and "+12" are refused. On
// failure `out` may already be overwritten, as "12x" leaves 12 in it.
template <typename T>
bool parseInteger(std::string_view s, T& out) {
    if (s.empty())
        return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A number too large for T arrives here as an error code, not as a wrapped value.
    return ec == std::errc() && ptr == s.data() + s.size();
}

// "450x975" splits at index 3 into 450 and 975. "450x" fails on its empty second part, and
// "450x975x2" fails because "975x2" is not a whole number.
bool parseSize(std::string_view s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    if (!parseInteger(s.substr(0, x), w) || !parseInteger(s.substr(x + 1), h))
        return false;
    constexpr int kMax = 16384;
    return w > 0 && h > 0 && w <= kMax && h <= kMax;
}

}  // namespace

std::string usageText() {
    return "Usage: tiledrop [options]\n"
           "  --headless              no window and no sound; game time advances by\n"
           "                          exactly one frame per step\n"
           "  --frames N              quit after N frames\n"
           "  --seed N                seed the game's random source\n"
           "  --data-dir DIR          keep preferences and saved rounds in DIR\n"
           "  --res-dir DIR           read resources from DIR\n"
           "  --window WxH            window (or headless surface) size in pixels\n"
           "  --log-level LEVEL       debug, info, warn, error or off\n"
           "  --input-script FILE     play scripted input from FILE\n"
           "  --screenshot FILE       save a PNG of the screen at exit\n"
           "  --screenshot-at SECONDS take that screenshot at this game time instead\n"
           "  --offline               the connection test fails\n"
           "  --service KEY=VALUE     a desktop service outcome (repeatable)\n"
           "  --help                  show this list\n";
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine out;
    AppConfig& c = out.config;
    c.usePrefsFile = true;
    c.quitOnSignals = true;
    c.requireDisplay = true;
    for (int i = 0; i < argc; ++i)
        c.args.emplace_back(argv[i] ? argv[i] : "");

    // Returns a copy of `out`, so `return fail(...)` ends the parse with the first error only.
    auto fail = [&](std::string message) {
        out.error = std::move(message);
        return out;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view opt = argv[i];
        // `i` is captured by reference, so taking a value also moves the outer loop past it. The
        // next argument is taken whatever it looks like: `--seed --headless` reads "--headless" as
        // the seed and fails.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc)
                return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (opt == "--headless") {
            c.headless = true;
        } else if (opt == "--offline") {
            c.offline = true;
        } else if (opt == "--help" || opt == "-h") {
            c.help = true;
        } else if (opt == "--frames" || opt == "--seed" || opt == "--data-dir" ||
                   opt == "--res-dir" || opt == "--window" || opt == "--log-level" ||
                   opt == "--input-script" || opt == "--screenshot" || opt == "--screenshot-at" ||
                   opt == "--service") {
            if (!value(v))
                return fail(std::string(opt) + " needs a value");
            if (opt == "--frames") {
                // The default of -1 means no limit, so a typed negative count is refused to keep
                // that meaning out of reach; 0 is accepted.
                if (!parseInteger(v, c.frames) || c.frames < 0)
                    return fail("--frames needs a whole number of 0 or more");
            } else if (opt == "--seed") {
                // Parsed into a plain integer first because c.seed is optional and stays unset
                // without the option. The type is unsigned, so "-5" is refused.
                std::uint64_t seed = 0;
                if (!parseInteger(v, seed))
                    return fail("--seed needs a whole number");
                c.seed = seed;
            } else if (opt == "--data-dir") {
                if (v.empty())
                    return fail("--data-dir needs a directory");
                c.dataDir = std::string(v);
            } else if (opt == "--res-dir") {
                if (v.empty())
                    return fail("--res-dir needs a directory");
                c.resDir = std::string(v);
            } else if (opt == "--window") {
                if (!parseSize(v, c.windowWidth, c.windowHeight))
                    return fail("--window needs WIDTHxHEIGHT in pixels, e.g. 450x975");
                c.windowSizeGiven = true;
            } else if (opt == "--log-level") {
                if (!parseLogLevel(v, c.logLevel))
                    return fail("--log-level needs debug, info, warn, error or off");
            } else if (opt == "--input-script") {
                if (v.empty())
                    return fail("--input-script needs a file");
                c.inputScript = std::string(v);
            } else if (opt == "--service") {
                const auto eq = v.find('=');
                // Only the first '=' matters: "a=" and "a=b=c" pass, "=b" does not. The text is
                // stored unsplit.
                if (eq == std::string_view::npos || eq == 0)
                    return fail("--service needs KEY=VALUE, e.g. consent.answer=refuse");
                c.serviceSettings.emplace_back(v);
            } else if (opt == "--screenshot") {
                if (v.empty())
                    return fail("--screenshot needs a file");
                c.screenshot = std::string(v);
            } else {
                // Reached by elimination for --screenshot-at, so an option added to the list above
                // without its own branch would land here. from_chars also reads "inf" and "nan",
                // hence the isfinite test.
                double s = 0;
                auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
                if (v.empty() || ec != std::errc() || ptr != v.data() + v.size() ||
                    !std::isfinite(s) || s < 0)
                    return fail("--screenshot-at needs a time in seconds");
                c.screenshotAt = s;
            }
        } else {
            return fail("unknown option \"" + std::string(opt) + "\"");
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (c.screenshotAt && c.screenshot.empty())
        return fail("--screenshot-at needs --screenshot FILE");
    return out;
}

}  // namespace engine
