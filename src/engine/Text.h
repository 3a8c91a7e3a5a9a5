#pragma once
// Text: fonts by name with a fallback chain, shaped by HarfBuzz through
// SDL_ttf, laid out (wrapping, alignment, right-to-left), rasterised into
// images and measured; TextCache keeps the rendered labels as textures.
//
// Sizes, widths and spacings are design units. Rasterising takes a pixel
// scale (pixels per design unit, Renderer::pixelScale()) so that text is made
// at screen resolution; the metrics stay in design units whatever the scale.

#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"
#include "engine/Renderer.h"

namespace engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
    std::string font;  // a registered font name; empty: the default font
    float size = 24;   // em size in design units
    Color color{255, 255, 255, 255};
    float outlineWidth = 0;  // design units; 0: no outline
    Color outlineColor{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;    // wrap lines to this width; 0: one line ('\n' still breaks)
    float lineSpacing = 0;  // extra space between lines
    // The whole UI is right to left: every paragraph's base direction is.
    // Otherwise each paragraph takes the direction of its first letter.
    bool rtl = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextMetrics {
    float width = 0;  // of the widest line, outline included
    float height = 0;
    int lineCount = 0;
};

// One shaped piece of a laid-out line: a single font, script and direction.
struct TextRun {
    std::string utf8;
    std::string font;  // name of the font in the chain that draws it
    bool rtl = false;  // shaped right to left
    float x = 0;       // left edge within the line, design units
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // in visual order, left to right
    float x = 0;                // left edge after alignment
    float y = 0;                // top edge
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    TextMetrics metrics;
};

// The font registry and text rasteriser. Built-in fonts (from the Debian
// font packages): "DejaVuSans" (the default) and "DejaVuSans-Bold" cover
// Latin, Cyrillic and Vietnamese; "NotoSansThai"/"NotoSansThai-Bold" and
// "NotoSansArabic"/"NotoSansArabic-Bold" cover Thai and Arabic with the
// shaping tables those scripts need; "DroidSansFallback" covers Chinese,
// Japanese and Korean in one file (Debian's copy lacks the Hangul syllables,
// so Korean is spelled out in jamo unless a Hangul font is registered). A font's chain is the font
// itself, then its fallbacks (for the built-ins: Arabic, Thai, CJK). A character goes to the
// chain's font for its script when there is one (DejaVu has some Arabic glyphs but no Arabic
// joining quality), else to the first font that has it.
//
// A font file that is missing or unreadable is logged once and skipped in
// every chain; with no usable font at all, rendering gives an empty image.
// Main thread only.
class Text {
public:
    Text();
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Adds or replaces a font. An empty `fallbacks` means the default font's
    // chain. The file is opened when first needed.
    void registerFont(const std::string& name, std::filesystem::path file,
                      std::vector<std::string> fallbacks = {});
    bool hasFont(const std::string& name) const;
    // Names an already registered font; false (and unchanged) otherwise.
    bool setDefaultFont(const std::string& name);
    const std::string& defaultFont() const { return defaultFont_; }

    // True when SDL_ttf shapes with HarfBuzz (joined Arabic, Thai marks).
    bool shapingAvailable() const;

    // Codepoints of `utf8` (spaces and controls aside) that no font in the
    // chain of `font` provides and that have no stand-in: they would show as
    // missing-glyph boxes. (A Hangul syllable that no font has is spelled
    // out in its letters when some font has those.)
    std::vector<char32_t> missingCodepoints(const std::string& utf8, const std::string& font = {});

    TextLayout layout(const std::string& utf8, const TextStyle& style, float pixelScale = 1.0f);
    TextMetrics measure(const std::string& utf8, const TextStyle& style, float pixelScale = 1.0f);
    // An image of (metrics x pixelScale) pixels; empty for an empty text or
    // when no font can be opened. `metrics`, when given, receives the
    // metrics of the same layout.
    Image render(const std::string& utf8, const TextStyle& style, float pixelScale = 1.0f,
                 TextMetrics* metrics = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string defaultFont_ = "DejaVuSans";
};

// The process's text service, created on first use.
Text& text();

struct TextTexture {
    TextureId id = 0;  // 0 for an empty text
    Vec2 size;         // design units: draw it into a rectangle of this size
    TextMetrics metrics;
};

// Rendered texts kept as textures by (text, style, pixel scale), because the
// UI draws the same labels every frame. Holds at most `capacity` textures and
// drops the least recently used one beyond that; a dropped texture id is
// destroyed, so callers ask again every frame instead of keeping ids.
// Owned next to the renderer and destroyed before it (its destructor
// destroys its textures through the renderer).
class TextCache {
public:
    static constexpr std::size_t kDefaultCapacity = 256;

    explicit TextCache(Renderer& renderer, Text& fonts = text(),
                       std::size_t capacity = kDefaultCapacity);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Rendered at the renderer's current pixel scale.
    TextTexture get(const std::string& utf8, const TextStyle& style);
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    struct Entry {
        std::string key;
        TextTexture texture;
    };
    Renderer& renderer_;
    Text& fonts_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

// The app's cache, installed next to its renderer (nullptr uninstalls).
// textCache() asserts that one is installed.
TextCache* installTextCache(TextCache* cache);
TextCache& textCache();
bool hasTextCache();

}  // namespace engine
