/*
 * Lays out and draws UTF-8 text with SDL_ttf, picking a font for each character from a chain and
 * ordering mixed left-to-right and right-to-left text itself. Text is decoded, wrapped, cut into
 * runs and measured in whole pixels; layout, measuring and drawing all start from that one result,
 * so they agree. Font files are read and opened on first need and then shared by later calls.
 * TextCache sits on top, keeps finished textures in order of last use and destroys those that fall
 * out. A cache must be installed before textCache() is called.
 */
#include "engine/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

// ---- Characters -----------------------------------------------------------

enum class Script { Common, Inherited, Digit, Latin, Cyrillic, Arabic, Thai, Han, Hangul };

// The order of the tests matters: ASCII digits and letters go first, so what is left below 0xC0 is
// common apart from the two ordinal signs. A character that no range claims ends as Common, which
// the run splitter treats as neutral.
Script classify(char32_t c) {
    if (c >= '0' && c <= '9')
        return Script::Digit;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return Script::Latin;
    if (c < 0xC0)
        return c == 0xAA || c == 0xBA ? Script::Latin : Script::Common;
    // The multiplication and division signs sit among the Latin letters, so they must be taken out
    // before the range test below.
    if (c == 0xD7 || c == 0xF7)
        return Script::Common;
    if (c <= 0x24F || (c >= 0x1E00 && c <= 0x1EFF))
        return Script::Latin;
    // Combining accents, variation selectors and zero-width joiners belong to the text around them
    // and get no script of their own.
    if ((c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
        (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200C ||
        c == 0x200D) {
        return Script::Inherited;
    }
    if (c >= 0x400 && c <= 0x52F)
        return Script::Cyrillic;
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
        // Arabic-Indic digits are numbers: they keep left-to-right order.
        if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9))
            return Script::Digit;
        return Script::Arabic;
    }
    if (c >= 0xE00 && c <= 0xE7F)
        return Script::Thai;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
        (c >= 0xAC00 && c <= 0xD7AF)) {
        return Script::Hangul;
    }
    // Hiragana and katakana count as Han here and so share its font preference and line breaking.
    if ((c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) ||
        (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
        (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000) {
        return Script::Han;
    }
    return Script::Common;  // punctuation, symbols, CJK punctuation, full-width forms
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Latin:
            return "Latn";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Thai:
            return "Thai";
        case Script::Han:
            return "Hani";
        case Script::Hangul:
            return "Hang";
        default:
            return "Zyyy";  // common
    }
}

// Separators that join the two numbers around them: the bidirectional
// algorithm's European and common number separators.
bool isNumberSeparator(char32_t c) {
    return c == U'/' || c == U',' || c == U'.' || c == U':' || c == U'+' || c == U'-';
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

// These draw nothing, so missingCodepoints does not report a font that lacks them.
bool isInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || isSpace(c) || c == 0x200C || c == 0x200D ||
           c == 0x200E || c == 0x200F || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// A line may break on either side of a wide character. CJK punctuation and full-width forms are
// added by range because classify calls them Common.
bool isWide(char32_t c) {
    const Script s = classify(c);
    return s == Script::Han || s == Script::Hangul || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that must not begin a line of CJK text.
bool isClosingPunct(char32_t c) {
    static const std::u32string kClosing = U"、。，．：；！？）」』】〉》〕｝ー…,.:;!?)]}";
    return kClosing.find(c) != std::u32string::npos;
}

// Marks that attach to the character before them (Thai vowels and tone
// marks above and below, combining accents): never split before one.
bool isAttached(char32_t c) {
    // The Thai marks need ranges of their own because classify reports them as Thai, not as
    // Inherited.
    return classify(c) == Script::Inherited || c == 0xE31 || (c >= 0xE34 && c <= 0xE3A) ||
           (c >= 0xE47 && c <= 0xE4E);
}

// A bad sequence costs one replacement mark and one byte, so a broken byte does not swallow good
// text after it: the bytes C3 28 become U+FFFD and "(".
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        }
        // len is still 0 for a stray continuation byte or an impossible first byte; a sequence cut
        // off by the end of the string fails as well.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            cp = (cp << 6) | (cb & 0x3F);
        }
        // Surrogates and values above 0x10FFFF are not characters and have no UTF-8 form.
        if (ok && (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);  // a broken byte shows as a replacement mark
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Makes no validity test: the callers here pass text that has been through decodeUtf8.
std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Hangul syllables spelled out as compatibility jamo (initial, vowel,
// final): the stand-in when no font of the chain has the syllable itself
// (Debian's Droid Sans Fallback carries the jamo but hardly any syllables).
constexpr char32_t kHangulBase = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;
// The syllable must lie between kHangulBase and kHangulLast, which both callers test first;
// another value would index outside the tables.
std::u32string spellHangul(char32_t syllable) {
    static const char32_t kInitial[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                          0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                          0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
    // Entry 0 stands for "no final consonant" and is not read, since that case is skipped below.
    static const char32_t kFinal[28] = {0,      0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136,
                                        0x3137, 0x3139, 0x313A, 0x313B, 0x313C, 0x313D, 0x313E,
                                        0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145, 0x3146,
                                        0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
    const char32_t index = syllable - kHangulBase;
    std::u32string out;
    // Syllables are numbered initial * 588 + vowel * 28 + final, where 588 is 21 vowels times 28
    // finals. For 0xD55C the index is 10588: initial 18 (0x314E), remainder 4, so vowel 0 (0x314F)
    // and final 4 (0x3134).
    out += kInitial[index / 588];
    out += static_cast<char32_t>(0x314F + (index % 588) / 28);
    if (index % 28 != 0)
        out += kFinal[index % 28];
    return out;
}

// ---- System fonts ---------------------------------------------------------

std::filesystem::path findSystemFont(const std::string& fileName) {
    // The tree is walked once, on the first call, so a font installed later is not found until the
    // program restarts.
    static const std::map<std::string, std::filesystem::path> found = [] {
        std::map<std::string, std::filesystem::path> m;
        std::error_code ec;
        const std::filesystem::path root = "/usr/share/fonts";
        auto it = std::filesystem::recursive_directory_iterator(
            root, std::filesystem::directory_options::skip_permission_denied, ec);
        // Errors land in ec instead of being thrown: a missing folder gives an empty map, and a
        // failed step ends the walk with what was found so far.
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // When two folders hold the same file name, emplace keeps the first one met.
            if (it->is_regular_file(ec))
                m.emplace(it->path().filename().string(), it->path());
        }
        return m;
    }();
    auto it = found.find(fileName);
    // A file that was not found still gets a path, so that load() can name it in its warning.
    return it == found.end() ? std::filesystem::path("/usr/share/fonts") / fileName : it->second;
}

// L and R are the directions of letters, N is a neutral still to be resolved, and D is a number in
// right-to-left context.
enum class Dir { L, R, N, D };

// Whether the paragraph's first strong character (a letter; not a digit,
// space, mark or punctuation) writes right to left.
bool startsRightToLeft(std::u32string_view paragraph) {
    for (char32_t c : paragraph) {
        const Script s = classify(c);
        if (s == Script::Common || s == Script::Inherited || s == Script::Digit)
            continue;
        return s == Script::Arabic;
    }
    return false;
}

// A stretch of text that one font shapes in one call, its characters kept in logical order.
// `level` is 0 for left-to-right text in a left-to-right line, 1 for right-to-left text and 2 for
// left-to-right text inside a right-to-left stretch.
struct LogicalRun {
    std::u32string text;
    int face = 0;  // index into the chain
    Script script = Script::Common;
    Dir dir = Dir::N;
    int level = 0;
    bool rtl = false;
    int width = 0;  // pixels
};

}  // namespace

// ---- Fonts ----------------------------------------------------------------

struct Text::Impl {
    // Fallbacks are held as names and looked up at each use, so they may be registered later;
    // chain() passes over unknown ones.
    struct Face {
        std::string name;
        std::filesystem::path file;
        std::vector<std::string> fallbacks;
        Script preferredFor = Script::Common;  // Common: no script preference
        // Open fonts read from this memory, so it must outlive each TTF_Font made from it.
        std::shared_ptr<std::string> bytes;    // the file, kept for FreeType
        bool failed = false;
    };

    // False when SDL_ttf did not start; font() then returns nullptr and layouts come out empty.
    bool ready = false;
    std::map<std::string, Face> faces;
    // Lets text that is drawn every frame with an unknown font log one warning per name.
    std::set<std::string> warnedUnknown;
    // Open fonts by (face, pixel size, outline pixels).
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open;

    // Runs before the members are destroyed, so the fonts close while the file bytes they read
    // still exist.
    ~Impl() { closeAll(); }

    // Ends the life of every pointer font() has handed out, so call it only where none is held.
    void closeAll() {
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        open.clear();
    }

    // Reads the file at most once. A failed read is remembered, so a missing font is warned about
    // once and not tried again.
    bool load(Face& f) {
        if (f.bytes)
            return true;
        if (f.failed)
            return false;
        std::ifstream in(f.file, std::ios::binary);
        std::ostringstream data;
        if (in)
            data << in.rdbuf();
        if (!in || data.str().empty()) {
            logWarn("text", "font ", f.name, " is missing (", f.file.string(), "); skipping it");
            f.failed = true;
            return false;
        }
        f.bytes = std::make_shared<std::string>(data.str());
        return true;
    }

    // Finds or opens the font for this face, size and outline. Outlined and plain versions are
    // separate entries because the outline is a setting of the font object. `open` keeps
    // ownership; nullptr means the face cannot be used.
    TTF_Font* font(Face& f, int px, int outline) {
        if (!ready || !load(f))
            return nullptr;
        const auto key = std::make_tuple(f.name, px, outline);
        auto it = open.find(key);
        if (it != open.end())
            return it->second;
        SDL_RWops* rw = SDL_RWFromConstMem(f.bytes->data(), static_cast<int>(f.bytes->size()));
        // The 1 hands rw over to SDL_ttf, which frees it even if opening fails; the bytes stay
        // with the face.
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
        if (font == nullptr) {
            logWarn("text", "font ", f.name, " cannot be opened: ", TTF_GetError());
            f.failed = true;
            return nullptr;
        }
        if (outline > 0)
            TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        open.emplace(key, font);
        return font;
    }

    // Asks a 16-pixel font whatever size is being drawn, since the set of glyphs is the same at
    // each size.
    bool provides(Face& f, char32_t c) {
        TTF_Font* probe = font(f, 16, 0);
        return probe != nullptr && TTF_GlyphIsProvided32(probe, c) != 0;
    }

    // The usable faces of a font's chain, the font itself first.
    std::vector<Face*> chain(const std::string& requested, const std::string& defaultName) {
        std::string name = requested.empty() ? defaultName : requested;
        if (faces.find(name) == faces.end()) {
            if (warnedUnknown.insert(name).second) {
                logWarn("text", "unknown font ", name, "; using ", defaultName);
            }
            name = defaultName;
        }
        std::vector<std::string> names{name};
        // A name already listed keeps its first place, so no font is tried twice.
        auto addAll = [&](const std::vector<std::string>& more) {
            for (const auto& n : more) {
                if (std::find(names.begin(), names.end(), n) == names.end())
                    names.push_back(n);
            }
        };
        auto it = faces.find(name);
        if (it != faces.end()) {
            // A font with fallbacks uses just those; one without borrows the default font and its
            // fallbacks. If DejaVuSans is the default, NotoSansThai gives NotoSansThai,
            // DejaVuSans, NotoSansArabic, NanumGothic, DroidSansFallback.
            if (!it->second.fallbacks.empty()) {
                addAll(it->second.fallbacks);
            } else if (name != defaultName) {
                auto def = faces.find(defaultName);
                addAll({defaultName});
                if (def != faces.end())
                    addAll(def->second.fallbacks);
            }
        }
        // Unreadable fonts drop out here, so index 0 is the first usable one and the list can be
        // empty. The pointers stay good while other fonts are registered, because std::map does
        // not move its elements.
        std::vector<Face*> out;
        for (const auto& n : names) {
            auto f = faces.find(n);
            if (f != faces.end() && load(f->second))
                out.push_back(&f->second);
        }
        return out;
    }

    // Looks first for a face with a matching script preference, then for the first face that has
    // the character. Without the first pass a general font owning a few letters of a script could
    // cut a word in pieces and break its shaping.
    int pick(const std::vector<Face*>& faces, char32_t c, Script s) {
        if (s != Script::Common && s != Script::Digit) {
            const Script want = s == Script::Hangul ? Script::Han : s;
            for (std::size_t i = 0; i < faces.size(); ++i) {
                if (faces[i]->preferredFor == want && provides(*faces[i], c))
                    return int(i);
            }
        }
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (provides(*faces[i], c))
                return int(i);
        }
        return 0;  // nobody has it: the primary font draws its missing-glyph box
    }

    bool anyProvides(const std::vector<Face*>& faces, char32_t c) {
        for (auto* f : faces) {
            if (provides(*f, c))
                return true;
        }
        return false;
    }

    // Replaces characters no font has by a stand-in that some font has.
    std::u32string substitute(const std::vector<Face*>& faces, const std::u32string& in) {
        std::u32string out;
        out.reserve(in.size());
        for (char32_t c : in) {
            // Done before wrapping and measuring, because one syllable becomes two or three
            // characters.
            if (c >= kHangulBase && c <= kHangulLast && !anyProvides(faces, c)) {
                out += spellHangul(c);
            } else {
                out += c;
            }
        }
        return out;
    }

    // The settings stay on the font object, which runs of other scripts share, so they are set
    // again before each measuring and each drawing.
    void setShaping(TTF_Font* f, Script s, bool rtl) {
        TTF_SetFontScriptName(f, scriptTag(s));
        TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

    // Measures with the plain font; layoutPixels adds the outline once for the whole text. A
    // failure gives width 0, and render skips such a run.
    int runWidth(const std::vector<Face*>& faces, const LogicalRun& r, int px) {
        TTF_Font* f = font(*faces[r.face], px, 0);
        if (f == nullptr || r.text.empty())
            return 0;
        setShaping(f, r.script, r.rtl);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, encodeUtf8(r.text).c_str(), &w, &h) != 0)
            return 0;
        return w;
    }

    // Splits one line into runs of one font, script and direction, resolves
    // their embedding levels (a reduced bidirectional algorithm: Arabic is
    // right to left, numbers keep their order, neutrals take the direction
    // around them) and returns them in visual order, measured.
    std::vector<LogicalRun> runs(const std::vector<Face*>& faces, std::u32string_view line,
                                 bool rtlBase, int px) {
        // Works in steps that depend on each other: cut the line into runs in logical order, give
        // the neutrals a direction, set levels and widths, then reorder the runs for display.
        std::vector<LogicalRun> out;
        std::u32string pending;  // neutrals waiting to see what follows them
        // Direction of the latest letter, which decides how digits are treated; until a letter
        // comes the base direction applies.
        Dir lastStrong = rtlBase ? Dir::R : Dir::L;
        bool sawStrong = false;

        // Places the waiting neutrals once the direction of the next character is known. Dir::N as
        // nextDir keeps them from joining the run before.
        auto flushNeutrals = [&](Dir nextDir) {
            if (pending.empty())
                return;
            // Between two runs of the same direction neutrals simply join the
            // earlier run; elsewhere they form their own run.
            if (!out.empty() && out.back().dir == nextDir && nextDir != Dir::N) {
                // The neutrals join as a group: if the earlier run's font lacks one visible
                // character, none of them joins it here. Spaces need no glyph of their own.
                bool all = true;
                for (char32_t c : pending) {
                    all = all && (isSpace(c) || provides(*faces[out.back().face], c));
                }
                if (all) {
                    out.back().text += pending;
                    pending.clear();
                    return;
                }
            }
            for (char32_t c : pending) {
                // Stays with the font of the run before where possible, so punctuation matches the
                // letters beside it.
                int face = !out.empty() && provides(*faces[out.back().face], c)
                               ? out.back().face
                               : pick(faces, c, Script::Common);
                if (!out.empty() && out.back().dir == Dir::N && out.back().face == face) {
                    out.back().text += c;
                } else {
                    out.push_back(LogicalRun{std::u32string(1, c), face, Script::Common, Dir::N});
                }
            }
            pending.clear();
        };

        // Extends the last run when font, direction and script agree, otherwise opens a new one.
        // The neutrals must be flushed first because they come before this character in the text.
        auto append = [&](char32_t c, int face, Script script, Dir dir) {
            flushNeutrals(dir);
            if (!out.empty() && out.back().face == face && out.back().dir == dir &&
                (out.back().script == script || script == Script::Digit || dir == Dir::D)) {
                out.back().text += c;
            } else {
                out.push_back(LogicalRun{std::u32string(1, c), face, script, dir});
            }
        };

        for (char32_t c : line) {
            const Script s = classify(c);
            if (s == Script::Inherited) {
                // A mark goes wherever its base character went: to the waiting neutrals if they
                // are the latest text, else to the last run. At the start of a line it waits as a
                // neutral.
                if (!pending.empty() || out.empty()) {
                    pending += c;
                } else {
                    out.back().text += c;
                }
                continue;
            }
            if (s == Script::Common) {
                pending += c;
                continue;
            }
            if (s == Script::Digit) {
                const Dir context = sawStrong ? lastStrong : (rtlBase ? Dir::R : Dir::L);
                // In right-to-left context digits form number runs of their own, which keep their
                // left-to-right order. Elsewhere a digit joins the run before it, so "Level 5" is
                // one run if its font has all the characters.
                if (context == Dir::R) {
                    append(c, pick(faces, c, s), Script::Digit, Dir::D);
                } else if (!out.empty() && out.back().dir == Dir::L &&
                           provides(*faces[out.back().face], c)) {
                    append(c, out.back().face, out.back().script, Dir::L);
                } else {
                    // Labelled Latin so that Latin letters right after the number can join its run
                    // if the font is the same.
                    append(c, pick(faces, c, s), Script::Latin, Dir::L);
                }
                continue;
            }
            const Dir dir = s == Script::Arabic ? Dir::R : Dir::L;
            append(c, pick(faces, c, s), s, dir);
            lastStrong = dir;
            sawStrong = true;
        }
        if (!pending.empty()) {
            // Trailing neutrals join the last run when it runs with the base.
            const Dir base = rtlBase ? Dir::R : Dir::L;
            // With the base as argument a closing "!" can join the last run. With Dir::N it gets
            // its own run, which takes the base direction below because nothing follows it.
            flushNeutrals(!out.empty() && out.back().dir == base ? base : Dir::N);
        }

        // Resolve neutrals from their neighbours (numbers count as
        // right-to-left here), then assign levels.
        const Dir base = rtlBase ? Dir::R : Dir::L;
        auto strongOf = [](Dir d) { return d == Dir::D ? Dir::R : d; };
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i].dir != Dir::N)
                continue;
            // One separator between two numbers is part of the number
            // ("36/60", "12:30"), whichever font drew it.
            if (i > 0 && i + 1 < out.size() && out[i - 1].dir == Dir::D &&
                out[i + 1].dir == Dir::D && out[i].text.size() == 1 &&
                isNumberSeparator(out[i].text[0])) {
                // The separator needs the level of its numbers. Levels 2, 2, 2 are reversed twice
                // below and come out as 36, /, 60; with level 1 in the middle the result would
                // read 60/36.
                out[i].level = 2;
                out[i].rtl = false;
                continue;
            }
            Dir before = base, after = base;
            for (std::size_t k = i; k-- > 0;) {
                if (out[k].dir != Dir::N) {
                    before = strongOf(out[k].dir);
                    break;
                }
            }
            for (std::size_t k = i + 1; k < out.size(); ++k) {
                if (out[k].dir != Dir::N) {
                    after = strongOf(out[k].dir);
                    break;
                }
            }
            // Neighbours that agree pass their direction on, otherwise the base decides: in a
            // left-to-right line the space between a Latin and an Arabic word runs left to right.
            const Dir resolved = before == after ? before : base;
            // Odd levels run right to left and even ones left to right, so left-to-right neutrals
            // get 0 in a left-to-right line and 2 in a right-to-left one.
            out[i].level = rtlBase ? (resolved == Dir::R ? 1 : 2) : (resolved == Dir::R ? 1 : 0);
            out[i].rtl = resolved == Dir::R;
        }
        int maxLevel = 0;
        for (auto& r : out) {
            if (r.dir == Dir::R) {
                r.level = 1;
                r.rtl = true;
            } else if (r.dir == Dir::L) {
                r.level = rtlBase ? 2 : 0;
            } else if (r.dir == Dir::D) {
                r.level = 2;
            }
            maxLevel = std::max(maxLevel, r.level);
            // Measured only now because shaping needs the final direction of the run.
            r.width = runWidth(faces, r, px);
        }
        // Reverse every maximal sequence at or above each level, highest first.
        for (int level = maxLevel; level >= 1; --level) {
            // Example: an Arabic word, a number and a second Arabic word have levels 1, 2, 1.
            // Level 2 turns over the number alone, which changes nothing; level 1 turns over all
            // three, so the second word ends up leftmost. Characters inside a run are not touched,
            // as shaping orders those.
            std::size_t i = 0;
            while (i < out.size()) {
                if (out[i].level < level) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < out.size() && out[j].level >= level)
                    ++j;
                std::reverse(out.begin() + i, out.begin() + j);
                i = j;
            }
        }
        return out;
    }

    // Trailing spaces are left out, so a word that fits is not moved down because of the space
    // after it. Each call builds the runs anew.
    int lineWidth(const std::vector<Face*>& faces, std::u32string_view line, bool rtl, int px) {
        while (!line.empty() && isSpace(line.back()))
            line.remove_suffix(1);
        int w = 0;
        for (const auto& r : runs(faces, line, rtl, px))
            w += r.width;
        return w;
    }

    // Greedy wrapping: break at spaces and around CJK characters; a word
    // wider than the line (Thai writes no spaces between words) is split
    // between characters, never before an attached mark.
    std::vector<std::u32string> wrap(const std::vector<Face*>& faces, const std::u32string& para,
                                     bool rtl, int px, int maxWidth) {
        std::vector<std::u32string> lines;
        const std::size_t n = para.size();
        // Position i means a break before character i; the end of the paragraph counts as a break
        // and its start does not. Spaces stay with the text before them, so the break comes after
        // the last space of a row.
        auto strongBreak = [&](std::size_t i) {
            if (i == 0 || i >= n)
                return i >= n;
            if (isSpace(para[i]))
                return false;
            if (isSpace(para[i - 1]))
                return true;
            if (isClosingPunct(para[i]) || isAttached(para[i]))
                return false;
            return isWide(para[i]) || isWide(para[i - 1]);
        };
        // For a word wider than the line: almost every position will do, as long as no mark and no
        // Thai leading vowel is parted from its consonant.
        auto weakBreak = [&](std::size_t i) {
            if (i == 0 || i >= n)
                return i >= n;
            if (isAttached(para[i]))
                return false;
            // Thai leading vowels belong to the consonant after them.
            return !(para[i - 1] >= 0xE40 && para[i - 1] <= 0xE44);
        };
        std::size_t start = 0;
        while (start < n) {
            // End of the longest piece known to fit. 0 can mean "none" because a real end is at
            // least start + 1.
            std::size_t best = 0;
            for (std::size_t p = start + 1; p <= n; ++p) {
                if (!strongBreak(p))
                    continue;
                if (lineWidth(faces, std::u32string_view(para).substr(start, p - start), rtl, px) <=
                    maxWidth) {
                    best = p;
                } else {
                    // Later breaks only make the piece longer, so the search ends at the first one
                    // that is too wide.
                    break;
                }
            }
            // Even the first word is too wide. The first weak break is taken whether it fits or
            // not; otherwise `start` would not advance and the outer loop would not end.
            if (best == 0) {
                for (std::size_t p = start + 1; p <= n; ++p) {
                    if (!weakBreak(p))
                        continue;
                    const bool fits =
                        lineWidth(faces, std::u32string_view(para).substr(start, p - start), rtl,
                                  px) <= maxWidth;
                    if (fits || best == 0)
                        best = p;  // at least one character per line
                    if (!fits)
                        break;
                }
            }
            std::u32string line = para.substr(start, best - start);
            while (!line.empty() && isSpace(line.back()))
                line.pop_back();
            lines.push_back(std::move(line));
            start = best;
            // The spaces at a break belong to neither line, so the next line does not begin
            // indented.
            while (start < n && isSpace(para[start]))
                ++start;
        }
        // An empty paragraph still gives one line, so a blank line takes up its height.
        if (lines.empty())
            lines.emplace_back();
        return lines;
    }

    // `y` is the top of the line and its baseline lies at y + ascent. The outline margin is not
    // included in either position.
    struct PixelLine {
        std::vector<LogicalRun> runs;
        int x = 0, y = 0, width = 0, ascent = 0, height = 0;
    };

    // Total width and height include the outline on both sides, the positions of the lines do not.
    // Used within a single call, since `faces` points into the registered fonts.
    struct PixelLayout {
        std::vector<Face*> faces;
        std::vector<PixelLine> lines;
        int px = 0, outline = 0, width = 0, height = 0;
    };

    // Scales and rounds the style to whole pixels before measuring, because drawing happens in
    // pixels too; layout and render divide by the scale afterwards to report sizes.
    PixelLayout layoutPixels(const std::string& utf8, const TextStyle& style, float scale,
                             const std::string& defaultName) {
        PixelLayout out;
        if (!ready || utf8.empty())
            return out;
        // Keep the set of open fonts bounded; no font pointer outlives a call.
        if (open.size() > 64)
            closeAll();
        out.faces = chain(style.font, defaultName);
        if (out.faces.empty())
            return out;
        scale = scale > 0 ? scale : 1.0f;
        // A size of 12 at scale 1.5 gives 18; a size that rounds to 0 is raised to 1.
        out.px = std::max(1, static_cast<int>(std::lround(style.size * scale)));
        // A thin outline survives the rounding: 0.4 at scale 1 becomes 1 pixel, not 0.
        out.outline = style.outlineWidth > 0
                          ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale)))
                          : 0;
        const int maxWidth = static_cast<int>(std::floor(style.wrapWidth * scale));
        const int spacing = static_cast<int>(std::lround(style.lineSpacing * scale));

        // Each line with its paragraph's base direction.
        std::vector<std::pair<std::u32string, bool>> lines;
        const std::u32string all = substitute(out.faces, decodeUtf8(utf8));
        std::size_t begin = 0;
        // A final newline opens one more, empty line: "a\n" gives two. For the last piece `end` is
        // npos and substr takes the rest.
        while (true) {
            std::size_t end = all.find(U'\n', begin);
            std::u32string para =
                all.substr(begin, end == std::u32string::npos ? end : end - begin);
            if (!para.empty() && para.back() == U'\r')
                para.pop_back();
            // An Arabic sentence in a left-to-right UI still reads right to
            // left, its closing "!" on its left.
            const bool rtl = style.rtl || startsRightToLeft(para);
            if (style.wrapWidth > 0) {
                for (auto& l : wrap(out.faces, para, rtl, out.px, std::max(1, maxWidth))) {
                    lines.emplace_back(std::move(l), rtl);
                }
            } else {
                lines.emplace_back(std::move(para), rtl);
            }
            if (end == std::u32string::npos)
                break;
            begin = end + 1;
        }

        int y = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            PixelLine pl;
            pl.runs = runs(out.faces, lines[i].first, lines[i].second, out.px);
            // Face 0 counts even if no run uses it, so an empty line has height and a line in a
            // fallback font is not lower than the primary one.
            std::set<int> used{0};
            for (const auto& r : pl.runs) {
                pl.width += r.width;
                used.insert(r.face);
            }
            int ascent = 0, descent = 0;
            for (int f : used) {
                TTF_Font* font = this->font(*out.faces[f], out.px, 0);
                if (font == nullptr)
                    continue;
                ascent = std::max(ascent, TTF_FontAscent(font));
                // SDL_ttf reports the descent as a negative number. Ascent and descent are
                // maximised separately so that runs in different fonts can share one baseline.
                descent = std::max(descent, -TTF_FontDescent(font));
            }
            pl.ascent = ascent;
            pl.height = ascent + descent;
            if (i > 0)
                y += spacing;
            pl.y = y;
            y += pl.height;
            out.width = std::max(out.width, pl.width);
            out.lines.push_back(std::move(pl));
        }
        // Has to wait until the widest line is known, since lines are aligned within it and not
        // within the wrap width. Centred lines of 100 and 60 pixels start at 0 and 20.
        for (auto& pl : out.lines) {
            switch (style.align) {
                case TextAlign::Left:
                    pl.x = 0;
                    break;
                case TextAlign::Center:
                    pl.x = (out.width - pl.width) / 2;
                    break;
                case TextAlign::Right:
                    pl.x = out.width - pl.width;
                    break;
            }
        }
        // Added after the alignment, which works on widths without the outline.
        out.width += 2 * out.outline;
        out.height = y + 2 * out.outline;
        return out;
    }

    // Draws one run in white and lays its coverage into `img` in `color`.
    void blitRun(Image& img, TTF_Font* font, const LogicalRun& r, int x, int y, Color color) {
        setShaping(font, r.script, r.rtl);
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, encodeUtf8(r.text).c_str(), SDL_Color{255, 255, 255, 255});
        if (s == nullptr)
            return;  // e.g. nothing visible to draw
        // In this format the alpha sits in the top eight bits of each pixel, which the loop below
        // relies on.
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb != nullptr) {
            SDL_LockSurface(argb);
            for (int sy = 0; sy < argb->h; ++sy) {
                // Rows are found by pitch, since a row in memory can be longer than w * 4 bytes.
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
                for (int sx = 0; sx < argb->w; ++sx) {
                    // The glyphs were drawn in white, so alpha alone holds their shape and `color`
                    // supplies the rest.
                    const Uint32 a = row[sx] >> 24;
                    if (a != 0)
                        img.blendPixel(x + sx, y + sy, color, a / 255.0f);
                }
            }
            SDL_UnlockSurface(argb);
            // Without a conversion argb is s itself, and freeing both would free one surface
            // twice.
            if (argb != s)
                SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
    }
};

// Registers the fonts by name without reading their files; only the font folder is searched here.
// Registration happens even if SDL_ttf did not start, so hasFont() still answers while drawing
// gives empty images.
Text::Text() : impl_(std::make_unique<Impl>()) {
    // SDL_ttf counts its starts; our quit in the destructor balances this one.
    impl_->ready = TTF_Init() == 0;
    if (!impl_->ready)
        logError("text", "SDL_ttf did not start: ", TTF_GetError());

    // Droid Sans Fallback covers Chinese and Japanese but hardly any Hangul
    // syllables, so Korean goes to Nanum Gothic first.
    const std::vector<std::string> regular{"NotoSansArabic", "NotoSansThai", "NanumGothic",
                                           "DroidSansFallback"};
    const std::vector<std::string> bold{"NotoSansArabic-Bold", "NotoSansThai-Bold",
                                        "NanumGothic-Bold", "DroidSansFallback"};
    // The script is set after registerFont, which replaces the whole face and would reset it. A
    // font registered from outside has no script preference.
    auto add = [&](const std::string& name, const std::string& file,
                   std::vector<std::string> fallbacks, Script script) {
        registerFont(name, findSystemFont(file), std::move(fallbacks));
        impl_->faces[name].preferredFor = script;
    };
    add("DejaVuSans", "DejaVuSans.ttf", regular, Script::Common);
    add("DejaVuSans-Bold", "DejaVuSans-Bold.ttf", bold, Script::Common);
    add("NotoSansArabic", "NotoSansArabic-Regular.ttf", {}, Script::Arabic);
    add("NotoSansArabic-Bold", "NotoSansArabic-Bold.ttf", {}, Script::Arabic);
    add("NotoSansThai", "NotoSansThai-Regular.ttf", {}, Script::Thai);
    add("NotoSansThai-Bold", "NotoSansThai-Bold.ttf", {}, Script::Thai);
    add("NanumGothic", "NanumGothic.ttf", {}, Script::Hangul);
    add("NanumGothic-Bold", "NanumGothicBold.ttf", {}, Script::Hangul);
    add("DroidSansFallback", "DroidSansFallbackFull.ttf", {}, Script::Han);
}

Text::~Text() {
    // Copied because impl_ is gone by the time the flag is needed.
    const bool ready = impl_->ready;
    impl_.reset();  // fonts close before the library stops
    if (ready)
        TTF_Quit();
}

// Does not open the file, so a wrong path shows up only when text first needs the font. The
// replacement starts as a fresh face, which also forgets an earlier failure.
void Text::registerFont(const std::string& name, std::filesystem::path file,
                        std::vector<std::string> fallbacks) {
    // Replacing a face drops its open sizes, which may be in use by nobody
    // (no font pointer outlives a call).
    for (auto it = impl_->open.begin(); it != impl_->open.end();) {
        if (std::get<0>(it->first) == name) {
            TTF_CloseFont(it->second);
            it = impl_->open.erase(it);
        } else {
            ++it;
        }
    }
    Impl::Face face;
    face.name = name;
    face.file = std::move(file);
    face.fallbacks = std::move(fallbacks);
    // Releases the bytes of a replaced face, so the fonts reading them must be closed by now.
    impl_->faces[name] = std::move(face);
}

bool Text::hasFont(const std::string& name) const {
    return impl_->faces.find(name) != impl_->faces.end();
}

// An unknown name leaves the present default in place.
bool Text::setDefaultFont(const std::string& name) {
    if (!hasFont(name)) {
        logWarn("text", "default font ", name, " is not registered");
        return false;
    }
    defaultFont_ = name;
    return true;
}

bool Text::shapingAvailable() const {
    int major = 0, minor = 0, patch = 0;
    // SDL_ttf reports 0.0.0 when it was built without HarfBuzz, the library that joins Arabic
    // letters.
    TTF_GetHarfBuzzVersion(&major, &minor, &patch);
    return major > 0 || minor > 0 || patch > 0;
}

// Lists each character once, in order of first appearance. A Hangul syllable counts as present
// when all its jamo are, since substitute() would draw those. Without SDL_ttf the list is empty.
std::vector<char32_t> Text::missingCodepoints(const std::string& utf8, const std::string& font) {
    std::vector<char32_t> missing;
    if (!impl_->ready)
        return missing;
    const auto faces = impl_->chain(font, defaultFont_);
    for (char32_t c : decodeUtf8(utf8)) {
        if (isInvisible(c))
            continue;
        bool found = impl_->anyProvides(faces, c);
        if (!found && c >= kHangulBase && c <= kHangulLast) {
            found = true;
            for (char32_t j : spellHangul(c))
                found = found && impl_->anyProvides(faces, j);
        }
        if (!found && std::find(missing.begin(), missing.end(), c) == missing.end()) {
            missing.push_back(c);
        }
    }
    return missing;
}

// Divides the pixel layout by the scale, so positions match what render draws. Lines include the
// outline margin: 2 pixels of outline at scale 2 put a left-aligned first line at 1, 1. Runs come
// in visual order, with x counted from the start of their line.
TextLayout Text::layout(const std::string& utf8, const TextStyle& style, float pixelScale) {
    const float scale = pixelScale > 0 ? pixelScale : 1.0f;
    const auto pl = impl_->layoutPixels(utf8, style, scale, defaultFont_);
    TextLayout out;
    for (const auto& line : pl.lines) {
        TextLine tl;
        tl.x = (line.x + pl.outline) / scale;
        tl.y = (line.y + pl.outline) / scale;
        tl.width = line.width / scale;
        tl.height = line.height / scale;
        int x = 0;
        for (const auto& r : line.runs) {
            tl.runs.push_back(TextRun{encodeUtf8(r.text), pl.faces[r.face]->name, r.rtl, x / scale,
                                      r.width / scale});
            x += r.width;
        }
        out.lines.push_back(std::move(tl));
    }
    out.metrics.width = pl.width / scale;
    out.metrics.height = pl.height / scale;
    out.metrics.lineCount = static_cast<int>(pl.lines.size());
    return out;
}

// Does the complete layout and costs as much.
TextMetrics Text::measure(const std::string& utf8, const TextStyle& style, float pixelScale) {
    return layout(utf8, style, pixelScale).metrics;
}

// The image is in pixels while `metrics` is divided by the scale.
Image Text::render(const std::string& utf8, const TextStyle& style, float pixelScale,
                   TextMetrics* metrics) {
    const float scale = pixelScale > 0 ? pixelScale : 1.0f;
    const auto pl = impl_->layoutPixels(utf8, style, scale, defaultFont_);
    // Filled in before the early return, so a caller also learns the size of text that draws
    // nothing.
    if (metrics != nullptr) {
        *metrics =
            TextMetrics{pl.width / scale, pl.height / scale, static_cast<int>(pl.lines.size())};
    }
    if (pl.width <= 0 || pl.height <= 0)
        return Image();
    Image img(pl.width, pl.height);
    // The outline goes down first, the fill on top, shifted by the outline
    // width (an outlined glyph is that much larger on every side).
    for (int pass = pl.outline > 0 ? 0 : 1; pass < 2; ++pass) {
        // Pass 0 draws the outlines of all lines before pass 1 draws any fill, so the outline of
        // one glyph cannot cover the fill of its neighbour.
        const int outline = pass == 0 ? pl.outline : 0;
        const Color color = pass == 0 ? style.outlineColor : style.color;
        for (const auto& line : pl.lines) {
            int x = line.x;
            for (const auto& r : line.runs) {
                Impl::Face& face = *pl.faces[r.face];
                // Both passes take the baseline from the plain font, as the layout did, so outline
                // and fill line up.
                TTF_Font* base = impl_->font(face, pl.px, 0);
                TTF_Font* font = impl_->font(face, pl.px, outline);
                if (base != nullptr && font != nullptr && r.width > 0) {
                    // Lowers a font with a smaller ascent to the common baseline: with a line
                    // ascent of 20 and a font ascent of 15 it starts 5 pixels down.
                    const int y = line.y + line.ascent - TTF_FontAscent(base);
                    const int shift = pl.outline - outline;
                    impl_->blitRun(img, font, r, x + shift, y + shift, color);
                }
                // Advances past a run that was not drawn too, so the runs after it keep their
                // places.
                x += r.width;
            }
        }
    }
    return img;
}

// The first call creates the instance and thereby starts SDL_ttf; it lives until the program
// exits.
Text& text() {
    static Text instance;
    return instance;
}

// ---- Cache ----------------------------------------------------------------

TextCache::TextCache(Renderer& renderer, Text& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(1, capacity)) {}

// The renderer must still be alive here, as the textures are given back to it.
TextCache::~TextCache() {
    clear();
}

// A returned texture lasts until newer texts push it out or clear() runs, so ask again for each
// use instead of keeping it.
TextTexture TextCache::get(const std::string& utf8, const TextStyle& style) {
    const float scale = renderer_.pixelScale();
    // The key must hold each style field that changes the picture; texts differing in a field left
    // out would share a texture. The separator keeps neighbouring fields from running together,
    // and the pixel scale makes a change of display scale render anew.
    std::ostringstream k;
    k << style.font << '\x1f' << style.size << '\x1f' << int(style.color.r) << ','
      << int(style.color.g) << ',' << int(style.color.b) << ',' << int(style.color.a) << '\x1f'
      << style.outlineWidth << '\x1f' << int(style.outlineColor.r) << ','
      << int(style.outlineColor.g) << ',' << int(style.outlineColor.b) << ','
      << int(style.outlineColor.a) << '\x1f' << int(style.align) << '\x1f' << style.wrapWidth
      << '\x1f' << style.lineSpacing << '\x1f' << style.rtl << '\x1f' << scale << '\x1f' << utf8;
    const std::string key = k.str();
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Marks the entry as the latest used. splice moves the list node itself, so the iterators
        // in index_ stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }
    TextTexture t;
    const Image img = fonts_.render(utf8, style, scale, &t.metrics);
    // An image with no pixels gets no texture, but its entry is stored as well, so blank text is
    // not laid out on each call.
    if (!img.empty()) {
        t.id = renderer_.createTexture(img);
        t.size = Vec2{img.width() / scale, img.height() / scale};
    }
    entries_.push_front(Entry{key, t});
    index_[key] = entries_.begin();
    // Drops the least recently used entries. The capacity is at least 1, so the entry just added
    // at the front survives.
    while (entries_.size() > capacity_) {
        const Entry& last = entries_.back();
        if (last.texture.id != 0)
            renderer_.destroyTexture(last.texture.id);
        // Comes before pop_back because `last` refers into the entry that is removed.
        index_.erase(last.key);
        entries_.pop_back();
    }
    return t;
}

// Textures handed out earlier are no longer usable after this.
void TextCache::clear() {
    for (const Entry& e : entries_) {
        if (e.texture.id != 0)
            renderer_.destroyTexture(e.texture.id);
    }
    entries_.clear();
    index_.clear();
}

namespace {
// Not owned: whoever installs a cache keeps it alive and takes it out before destroying it.
TextCache* gTextCache = nullptr;
}

// Returns the previous cache so that the caller can put it back later; nullptr leaves none
// installed.
TextCache* installTextCache(TextCache* cache) {
    return std::exchange(gTextCache, cache);
}

TextCache& textCache() {
    // The assert is gone in builds with NDEBUG, so code that may run without a cache has to ask
    // hasTextCache() first.
    assert(gTextCache != nullptr && "no text cache installed");
    return *gTextCache;
}

bool hasTextCache() {
    return gTextCache != nullptr;
}

}  // namespace engine
