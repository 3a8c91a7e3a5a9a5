/*
 * Exercises the text engine from shaping to pixels: font fallback, bidirectional run order,
 * wrapping, alignment, outlines, pixel scale, and the texture cache on a software renderer. One
 * table of sentences drives both the per-language checks and the closing screenshot, so a language
 * added there is covered by both. The ordering tests turn a layout into plain strings, which then
 * compare directly with expected rows. Nearly all tests use the shared text() object; the one that
 * registers a broken font builds its own Text, so the shared one keeps its fonts.
 */
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RendererFactory.h"

namespace engine {
namespace {

struct Sentence {
    const char* language;
    const char* text;
    const char* font;  // font expected to draw the letters; nullptr: the primary
    // Used as the base direction of the style, and for such rows the runs in the expected font
    // must also be shaped right to left.
    bool rtl;
};

const Sentence kSentences[] = {
    {"English", "Clear lines and beat your best score!", nullptr, false},
    {"French", "Effacez des lignes et battez votre meilleur score !", nullptr, false},
    {"German", "Räume Reihen ab und übertriff deinen Rekord!", nullptr, false},
    {"Spanish", "¡Despeja líneas y supera tu mejor puntuación!", nullptr, false},
    {"Portuguese", "Limpe linhas e supere sua melhor pontuação!", nullptr, false},
    {"Indonesian", "Hapus baris dan kalahkan skor terbaikmu!", nullptr, false},
    {"Hungarian", "Törölj sorokat, és döntsd meg a legjobb pontszámodat!", nullptr, false},
    {"Vietnamese", "Xóa các hàng và vượt qua điểm cao nhất của bạn!", nullptr, false},
    {"Russian", "Очищайте линии и побейте свой лучший рекорд!", nullptr, false},
    {"Thai", "ล้างแถวและทำลายคะแนนสูงสุดของคุณ!", "NotoSansThai", false},
    {"Arabic", "امسح الصفوف وتغلّب على أفضل نتيجة لك!", "NotoSansArabic", true},
    {"ChineseSimplified", "消除行并打破你的最高分！", "DroidSansFallback", false},
    {"ChineseTraditional", "消除行並打破你的最高分！", "DroidSansFallback", false},
    {"Japanese", "ラインを消してハイスコアを更新しよう！", "DroidSansFallback", false},
    {"Korean", "줄을 지우고 최고 점수를 경신하세요!", "NanumGothic", false},
};

// Counts pixels more than about half opaque, so faint antialiased edges do not pass for drawn
// letters.
int inkPixels(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y).a > 128 ? 1 : 0;
    }
    return n;
}

TEST(Text, ShapesWithHarfBuzz) {
    EXPECT_TRUE(text().shapingAvailable());
}

TEST(Text, EveryLanguageRendersWithoutMissingGlyphs) {
    TextStyle style;
    style.size = 32;
    style.color = Color{20, 20, 20, 255};
    for (const Sentence& s : kSentences) {
        SCOPED_TRACE(s.language);
        style.rtl = s.rtl;
        EXPECT_TRUE(text().missingCodepoints(s.text).empty());
        const Image img = text().render(s.text, style);
        // A fatal check: an empty image ends the whole test, so the languages after this one are
        // not tried.
        ASSERT_FALSE(img.empty());
        EXPECT_GT(inkPixels(img), 200);
        const TextLayout l = text().layout(s.text, style);
        ASSERT_EQ(l.lines.size(), 1u);
        // Starts true when the row names no font, so the primary-font rows pass the check after
        // the loop without a match.
        bool letterFontUsed = s.font == nullptr;
        for (const TextRun& r : l.lines[0].runs) {
            if (s.font != nullptr && r.font == s.font)
                letterFontUsed = true;
            // Only runs in the letter font are held to this; spaces or punctuation drawn from
            // another font may have either direction.
            if (s.rtl && r.font == s.font) {
                EXPECT_TRUE(r.rtl);
            }
        }
        // The message is streamed only on failure, which a row with a null font cannot reach, so
        // the null pointer is never printed.
        EXPECT_TRUE(letterFontUsed) << "expected font " << s.font;
    }
}

TEST(Text, MissingCodepointsNamesWhatNoFontHas) {
    // U+10FFFD is a private-use codepoint that no installed font draws.
    const auto missing = text().missingCodepoints("ab \U0010FFFD");
    // Exactly one entry also proves that "a", "b" and the space were not reported.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], U'\U0010FFFD');
}

// Visual order of every line: run texts from left to right, a line each;
// with `markRtl`, runs shaped right to left start with "rtl:".
std::vector<std::vector<std::string>> visualLines(const std::string& s, bool rtl,
                                                  bool markRtl = true,
                                                  const std::string& font = "") {
    TextStyle style;
    style.rtl = rtl;
    style.font = font;
    std::vector<std::vector<std::string>> out;
    for (const TextLine& line : text().layout(s, style).lines) {
        out.emplace_back();
        // Starts below zero so that a first run at x = 0 passes the order check.
        float x = -1;
        for (const TextRun& r : line.runs) {
            // Equal positions are allowed, so a run of zero width does not fail.
            EXPECT_GE(r.x, x);  // runs come left to right
            x = r.x;
            out.back().push_back((markRtl && r.rtl ? "rtl:" : "") + r.utf8);
        }
    }
    return out;
}

// Visual order of a one-line text.
std::vector<std::string> visualRuns(const std::string& s, bool rtl, const std::string& font = "") {
    // Direction marks are off here, so callers compare only the order and the text of the runs.
    auto lines = visualLines(s, rtl, false, font);
    // This check does not stop the function, so the return below still has to handle a layout with
    // no lines.
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::vector<std::string>{} : lines.front();
}

TEST(Text, BidiOrdersRunsLikeReaders) {
    struct Case {
        const char* name;
        const char* text;
        bool rtl;
        std::vector<std::string> visual;
    };
    const Case kCases[] = {
        // Arabic base: numbers keep their digit order but sit to the left.
        {"number after arabic", "النتيجة 120", true, {"120", " ", "النتيجة"}},
        // Latin inside Arabic keeps its words in order, to the right of what follows.
        {"latin inside arabic",
         "العب Tile Drop الآن",
         true,
         {"الآن", " ", "Tile Drop", " ", "العب"}},
        // Left-to-right base: the Arabic word comes after the Latin label.
        {"arabic inside latin", "Score: مرحبا", false, {"Score", ": ", "مرحبا"}},
        {"plain latin", "Level 12", false, {"Level 12"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visualRuns(c.text, c.rtl), c.visual);
    }
}

// A lone separator between two numbers belongs to the number, so "36/60"
// reads 36/60 in an Arabic UI too, even in a font without the separator.
TEST(Text, BidiKeepsSeparatorsInsideNumbers) {
    struct Case {
        const char* name;
        const char* text;
        // Joined because a separator taken from another font may split a number into several runs;
        // only the reading order matters. In "1//2" the doubled separator does not bind the
        // digits, so the right-to-left base puts 2 on the left: "2//1".
        const char* visual;  // the runs joined, left to right
    };
    const Case kCases[] = {
        {"a fraction", "36/60", "36/60"},
        {"a time", "12:30", "12:30"},
        {"thousands", "1,000", "1,000"},
        {"two separators are no number", "1//2", "2//1"},
        {"a fraction after arabic", "النقاط 36/60", "36/60 النقاط"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string joined;
        for (const auto& run : visualRuns(c.text, true, "NotoSansArabic"))
            joined += run;
        EXPECT_EQ(joined, c.visual);
    }
}

// In a left-to-right UI each paragraph reads in the direction of its first
// letter, so an Arabic sentence keeps its "!" at its end, on the left; a
// right-to-left UI sets every paragraph right to left.
TEST(Text, ParagraphsTakeTheDirectionOfTheirFirstLetter) {
    // In the digits case the first letter is Arabic, so the paragraph runs right to left: the two
    // leading spaces end up at the right edge, then 12 to their left, then the single space, and
    // the word with its mark at the far left. The expected rows list this from left to right.
    struct Case {
        const char* name;
        const char* text;
        bool uiRtl;
        std::vector<std::vector<std::string>> visual;  // "rtl:": shaped right to left
    };
    const Case kCases[] = {
        {"arabic with a closing mark", "مرحبا!", false, {{"rtl:مرحبا!"}}},
        // Digits and spaces are not letters: the paragraph is still Arabic.
        {"arabic after digits and spaces",
         "  12 مرحبا!",
         false,
         {{"rtl:مرحبا!", "rtl: ", "12", "rtl:  "}}},
        {"latin then an arabic paragraph", "Hello!\nمرحبا!", false, {{"Hello!"}, {"rtl:مرحبا!"}}},
        {"latin in a right-to-left UI", "Hello!", true, {{"rtl:!", "Hello"}}},
        {"no letter at all", "12 !", false, {{"12 !"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visualLines(c.text, c.uiRtl), c.visual);
    }
}

TEST(Text, WrapsEachScriptWithinTheWidth) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case kCases[] = {
        {"spaces", "Clear lines and beat your best score to win every prize today"},
        {"thai without spaces", "ล้างแถวและทำลายคะแนนสูงสุดของคุณล้างแถวและทำลายคะแนนสูงสุด"},
        {"chinese", "消除行并打破你的最高分消除行并打破你的最高分"},
        {"one long word", "Supercalifragilisticexpialidocious"},
    };
    TextStyle style;
    style.size = 24;
    // Narrow enough that each text needs at least two lines at size 24. The long word has no break
    // opportunity, so it passes only if the layout can split inside a word.
    style.wrapWidth = 150;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const TextLayout l = text().layout(c.text, style);
        EXPECT_GT(l.metrics.lineCount, 1);
        for (const TextLine& line : l.lines) {
            EXPECT_LE(line.width, 150.0f);
            // Guards against a break that leaves a blank line, which the width check alone would
            // accept.
            EXPECT_FALSE(line.runs.empty());
        }
        EXPECT_LE(l.metrics.width, 150.0f);
    }
}

TEST(Text, LineBreaksSpacingAndAlignment) {
    TextStyle style;
    style.size = 20;
    const TextMetrics one = text().measure("Wide line here", style);
    const TextMetrics two = text().measure("Wide line here\nab", style);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_EQ(two.lineCount, 2);
    // The block is as wide as its widest line, so the short "ab" adds nothing.
    EXPECT_FLOAT_EQ(two.width, one.width);
    style.lineSpacing = 10;
    // Spacing goes between lines, not after each one: two lines have one gap, so the height grows
    // by 10 and not by 20.
    EXPECT_FLOAT_EQ(text().measure("Wide line here\nab", style).height, two.height + 10);

    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        SCOPED_TRACE(static_cast<int>(align));
        style.align = align;
        const TextLayout l = text().layout("Wide line here\nab", style);
        const TextLine& shortLine = l.lines.at(1);
        // Alignment is relative to the widest line, as no wrap width is set. With a block of 140
        // and a short line of 20 the slack is 120, so the line starts at 0, 60 or 120.
        const float slack = l.metrics.width - shortLine.width;
        const float want = align == TextAlign::Left     ? 0
                           : align == TextAlign::Center ? slack / 2
                                                        : slack;
        EXPECT_NEAR(shortLine.x, want, 1.0f);
    }
}

TEST(Text, OutlineGrowsTheImageAndUsesItsColour) {
    TextStyle plain;
    plain.size = 30;
    plain.color = Color{255, 255, 255, 255};
    TextStyle outlined = plain;
    outlined.outlineWidth = 3;
    outlined.outlineColor = Color{255, 0, 0, 255};
    const TextMetrics a = text().measure("Go", plain);
    const TextMetrics b = text().measure("Go", outlined);
    // The outline adds its width on both sides: 3 + 3 = 6 in each direction.
    EXPECT_FLOAT_EQ(b.width, a.width + 6);
    EXPECT_FLOAT_EQ(b.height, a.height + 6);
    const Image img = text().render("Go", outlined);
    // The green limits, below 60 and above 200, cannot both hold for one pixel, so outline and
    // fill must each supply their own. The alpha limit leaves out soft edges.
    bool red = false, white = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.pixel(x, y);
            red = red || (c.a > 200 && c.r > 200 && c.g < 60);
            white = white || (c.a > 200 && c.r > 200 && c.g > 200);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
}

TEST(Text, PixelScaleChangesPixelsNotMetrics) {
    TextStyle style;
    style.size = 24;
    const TextMetrics m1 = text().measure("Best score", style, 1.0f);
    const TextMetrics m2 = text().measure("Best score", style, 2.0f);
    // Metrics stay in style units at either scale; the 5% leaves room for small differences in
    // glyph advances.
    EXPECT_NEAR(m1.width, m2.width, m1.width * 0.05f);
    const Image img = text().render("Best score", style, 2.0f);
    // The image is in pixels, so a label 100 units wide gives about 200 pixels at scale 2.
    EXPECT_NEAR(img.width(), m2.width * 2, 1.0f);
}

TEST(Text, BadInputAndMissingFontsFallBackQuietly) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so the previous one must go back before the
    // test ends. Only EXPECT checks follow, because an ASSERT would return early and skip that.
    const LogSink previous =
        setLogSink([&](LogLevel level, std::string_view, std::string_view line) {
            if (level == LogLevel::Warn)
                warnings.emplace_back(line);
        });
    Text fonts;
    fonts.registerFont("Broken", "/nonexistent/dir/Broken.ttf");
    TextStyle style;
    style.font = "Broken";
    EXPECT_FALSE(fonts.render("Still readable", style).empty());
    style.font = "NoSuchFont";
    EXPECT_FALSE(fonts.render("Still readable", style).empty());
    EXPECT_FALSE(fonts.setDefaultFont("NoSuchFont"));
    EXPECT_EQ(fonts.defaultFont(), "DejaVuSans");
    // Counted before the malformed text below, so anything logged for that is not included.
    EXPECT_EQ(warnings.size(), 3u);

    // Broken UTF-8 draws replacement marks instead of failing.
    style.font.clear();
    // \xC3 opens a two-byte sequence that the space cuts short, and \xFF and \xFE never occur in
    // UTF-8. The space before "end" also stops the hex escape from swallowing the "e".
    EXPECT_FALSE(fonts.render("ok \xC3 \xFF\xFE end", style).empty());
    EXPECT_TRUE(fonts.render("", style).empty());
    EXPECT_EQ(fonts.measure("", style).lineCount, 0);
    setLogSink(previous);
}

TEST(TextCache, ReusesTexturesAndDropsTheLeastRecentlyUsed) {
    auto renderer = createSoftwareRenderer(360, 640);
    ASSERT_NE(renderer, nullptr);
    // Room for three labels, so the fourth distinct one forces an eviction.
    TextCache cache(*renderer, text(), 3);
    TextStyle style;
    const TextTexture a = cache.get("A", style);
    const TextTexture b = cache.get("B", style);
    cache.get("C", style);
    ASSERT_NE(a.id, 0u);
    // Use order was A, B, C; this hit makes it B, C, A, which is why D later removes B and not A.
    EXPECT_EQ(cache.get("A", style).id, a.id);  // a hit, and A is now the most recent
    // Design size is the image at half a pixel per unit, measured back in units.
    EXPECT_NEAR(a.size.x, text().measure("A", style, 0.5f).width, 0.01f);
    EXPECT_EQ(a.metrics.lineCount, 1);

    cache.get("D", style);  // drops B, the least recently used
    EXPECT_EQ(cache.size(), 3u);
    // A zero size shows that the texture was released in the renderer too, not just forgotten by
    // the cache.
    EXPECT_EQ(renderer->textureSize(b.id), (Vec2{}));
    EXPECT_NE(renderer->textureSize(a.id), (Vec2{}));

    TextStyle other = style;
    other.color = Color{255, 0, 0, 255};
    EXPECT_NE(cache.get("A", other).id, a.id);  // a style change is another label
    // Empty text gets id 0, which stands for no texture.
    EXPECT_EQ(cache.get("", style).id, 0u);

    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    // A was still held until clear(), so this shows that clearing frees textures as well as
    // entries.
    EXPECT_EQ(renderer->textureSize(a.id), (Vec2{}));
}

// Renders every language through the renderer and saves the picture for a
// human look: test-output/languages.png in the build directory.
TEST(Text, AllLanguagesScreenshot) {
    auto renderer = createSoftwareRenderer(720, 1560);
    ASSERT_NE(renderer, nullptr);
    TextCache cache(*renderer);
    renderer->clear(Color{245, 240, 230, 255});
    TextStyle style;
    style.size = 34;
    style.color = Color{40, 40, 60, 255};
    // Top of the next label; it moves down by each label's height plus a gap of 24, so wrapped
    // sentences do not overlap.
    float y = 20;
    for (const Sentence& s : kSentences) {
        style.rtl = s.rtl;
        style.align = s.rtl ? TextAlign::Right : TextAlign::Left;
        // The 720 canvas less a margin of 20 on each side.
        style.wrapWidth = 680;
        const TextTexture t = cache.get(s.text, style);
        ASSERT_NE(t.id, 0u) << s.language;
        // Right-to-left labels end at the right margin: one 500 wide starts at 700 - 500 = 200.
        const float x = s.rtl ? 700 - t.size.x : 20;
        renderer->drawTexture(t.id, {}, {x, y, t.size.x, t.size.y}, Affine{}, Color{});
        y += t.size.y + 24;
    }
    TextStyle outlined;
    outlined.size = 48;
    outlined.outlineWidth = 3;
    outlined.outlineColor = Color{180, 60, 20, 255};
    // Latin, Chinese and Arabic share one outlined label, so the outline is drawn across several
    // fonts.
    const TextTexture t = cache.get("Combo x5 · 新纪录 · رائع", outlined);
    renderer->drawTexture(t.id, {}, {20, y, t.size.x, t.size.y}, Affine{}, Color{});
    const auto path = std::filesystem::path(TILEDROP_BINARY_DIR) / "test-output" / "languages.png";
    // Only the saving is checked; the picture is not compared with a reference, so wrong drawing
    // shows up only to someone who opens it.
    EXPECT_TRUE(renderer->readPixels().savePng(path));
}

}  // namespace
}  // namespace engine
