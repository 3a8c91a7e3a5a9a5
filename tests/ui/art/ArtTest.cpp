/*
 * Checks the pictures that are generated in code from an address such as those in
 * shippedAddresses(). An address is parsed into a Picture, which fixes the size and is then drawn
 * into an image, and the tests compare sizes, coverage and exact pixels along that path. Another
 * test scans the JSON resources, so that an address used there cannot be missing from the shipped
 * list. The last one writes contact sheets for viewing and is skipped unless an environment
 * variable is set.
 */
#include "ui/art/Art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace ui::art {
namespace {

bool samePixels(const engine::Image& a, const engine::Image& b) {
    // The sizes are compared first, because memcmp reads as many bytes from b as a has, at four
    // bytes a pixel.
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(), std::size_t(a.width()) * std::size_t(a.height()) * 4) ==
               0;
}

int opaquePixels(const engine::Image& image) {
    const std::size_t bytes = std::size_t(image.width()) * std::size_t(image.height()) * 4;
    int n = 0;
    // Starts at byte 3 and moves by four to visit only the alpha bytes. Any alpha above zero
    // counts, so faint pixels are included.
    for (std::size_t i = 3; i < bytes; i += 4) {
        n += image.data()[i] > 0 ? 1 : 0;
    }
    return n;
}

TEST(ShippedArt, EveryAddressIsUniqueAndParses) {
    const auto& all = shippedAddresses();
    std::set<std::string> seen(all.begin(), all.end());
    // A set drops duplicates, so it is smaller than the list as soon as one address occurs twice.
    EXPECT_EQ(seen.size(), all.size());
    for (const auto& address : all) {
        EXPECT_TRUE(parsePicture(address)) << address;
    }
}

TEST(ShippedArt, EveryPictureHasItsSizeAndShowsSomething) {
    const auto& all = shippedAddresses();
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]);
        const auto image = generatePicture(all[i]);
        ASSERT_TRUE(image);
        const PictureSize expected = pictureSize(*parsePicture(all[i]));
        EXPECT_EQ(image->width(), expected.width);
        EXPECT_EQ(image->height(), expected.height);
        // Overlays may be mostly clear, but none is empty.
        EXPECT_GT(opaquePixels(*image), image->width() * image->height() / 20);
    }
}

TEST(ShippedArt, GenerationIsDeterministic) {
    // One picture of every kind and skin is drawn twice; both must match exactly.
    const auto& all = shippedAddresses();
    std::set<std::pair<int, int>> tried;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Picture p = *parsePicture(all[i]);
        const int variant = p.kind == Picture::Kind::Block ? p.b : 0;
        // The insert fails for a pair already seen, which limits the double drawing to one picture
        // per pair. Only blocks are told apart by b; each other kind is drawn for its first
        // address alone.
        if (!tried.insert({int(p.kind), variant}).second) {
            continue;
        }
        auto once = generatePicture(all[i]);
        auto again = generatePicture(all[i]);
        ASSERT_TRUE(once && again) << all[i];
        EXPECT_TRUE(samePixels(*once, *again)) << all[i];
    }
    // Guards against a list so short that the loop above would prove little.
    EXPECT_GT(tried.size(), 25u);
}

TEST(ShippedArt, BlockColoursAndSkinsAllDiffer) {
    // Two colours or two skins drawn alike would leave the player guessing.
    std::vector<std::pair<Picture, engine::Image>> blocks;
    for (const auto& address : shippedAddresses()) {
        const Picture p = *parsePicture(address);
        if (p.kind == Picture::Kind::Block) {
            blocks.push_back({p, *generatePicture(p)});
        }
    }
    // Each colour comes in kSkinSetCount + 1 skins. Without this count, a block missing from the
    // list would go unnoticed, since the loops below compare only what is there.
    ASSERT_EQ(blocks.size(), std::size_t(kColorCount * (kSkinSetCount + 1)));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a block with itself.
        for (std::size_t j = i + 1; j < blocks.size(); ++j) {
            EXPECT_FALSE(samePixels(blocks[i].second, blocks[j].second))
                << addressOf(blocks[i].first) << " vs " << addressOf(blocks[j].first);
        }
    }
}

TEST(Art, UnknownAndOutOfRangePicturesAreNotDrawn) {
    EXPECT_FALSE(generatePicture("ui://Art/nothing"));
    EXPECT_FALSE(generatePicture(""));
    EXPECT_FALSE(generatePicture("ui://Main/blk1"));
    EXPECT_FALSE(generatePicture(Picture{Picture::Kind::Gem, 7, 0}));
    // Just past the end: blocks have kSkinSetCount + 1 skins, counted from zero, so kSkinSetCount
    // is the last valid value.
    EXPECT_FALSE(generatePicture(Picture{Picture::Kind::Block, 1, kSkinSetCount + 1}));
    EXPECT_EQ(pictureSize(Picture{Picture::Kind::Board, 0, 0}),
              (PictureSize{kBoardSize, kBoardSize}));
}

TEST(Art, IllustrationsBeyondTheShippedOnesAreDrawnToo) {
    // The number lies outside the shipped range on purpose, as illustrations are drawn from their
    // number and not looked up in the list.
    auto late = generatePicture(illustrationAddress(kShippedIllustrations + 37));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->width(), kIllustrationSize);
    auto first = generatePicture(illustrationAddress(1));
    auto sameTheme = generatePicture(illustrationAddress(9));  // theme repeats, the seed differs
    EXPECT_FALSE(samePixels(*first, *sameTheme));
}

TEST(Art, PiecesAreTheirNinthOfTheIllustration) {
    auto whole = generatePicture(illustrationAddress(3));
    ASSERT_TRUE(whole);
    for (int piece = 1; piece <= kIllustrationPieces; ++piece) {
        SCOPED_TRACE(piece);
        auto part = generatePicture(illustrationPieceAddress(3, piece));
        ASSERT_TRUE(part);
        // Pieces are numbered from 1, row by row, three to a row. Piece 6 gives column 5 % 3 = 2
        // and row 5 / 3 = 1, so its origin is (2 * kPieceSize, kPieceSize).
        const int ox = (piece - 1) % 3 * kPieceSize, oy = (piece - 1) / 3 * kPieceSize;
        // The middle of the piece, away from both pictures' rounded corners.
        for (int y = 40; y < 120; y += 13) {
            for (int x = 40; x < 120; x += 13) {
                EXPECT_EQ(part->pixel(x, y), whole->pixel(ox + x, oy + y)) << x << "," << y;
            }
        }
    }
}

// The tables and packages name pictures by address; each must be one we ship.
TEST(ShippedArt, EveryArtAddressInTheResourcesIsShipped) {
    const std::set<std::string> shipped(shippedAddresses().begin(), shippedAddresses().end());
    const std::string prefix(kPrefix);
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TILEDROP_SOURCE_RES)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        // Searches the raw text without parsing the JSON, so an address is found wherever it
        // stands. Going on from at + 1 finds further addresses in the same file.
        for (auto at = s.find(prefix); at != std::string::npos; at = s.find(prefix, at + 1)) {
            // The address runs up to the closing quote of its JSON string. If there were none,
            // substr would take the rest of the text, and the checks below would report it.
            const auto end = s.find('"', at);
            const std::string address = s.substr(at, end - at);
            ++found;
            EXPECT_TRUE(parsePicture(address)) << address << " in " << entry.path();
            EXPECT_TRUE(shipped.count(address)) << address << " in " << entry.path();
        }
    }
    // Puts the number of addresses found into the test report, where it shows how much the scan
    // covered.
    RecordProperty("addresses", found);
}

// Writes every shipped picture into contact sheets (art-sheet-<n>.png in the
// build directory), 60 to a page, for looking at. Runs only when asked for,
// with TILEDROP_ART_SHEET set (tools/art-sheet does that).
TEST(ShippedArt, WritesContactSheets) {
    if (std::getenv("TILEDROP_ART_SHEET") == nullptr) {
        GTEST_SKIP() << "set TILEDROP_ART_SHEET to write the contact sheets";
    }
    constexpr int kCell = 168, kColumns = 10, kRows = 6, kPerPage = kColumns * kRows;
    const auto& all = shippedAddresses();
    for (std::size_t first = 0; first < all.size(); first += kPerPage) {
        engine::Image sheet(kCell * kColumns, kCell * kRows);
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                // Squares of 12 pixels in two greys form a checkerboard, so that clear parts of a
                // picture can be told from painted ones.
                const bool dark = ((x / 12) + (y / 12)) % 2 == 0;
                const std::uint8_t v = dark ? 100 : 124;
                sheet.setPixel(x, y, {v, v, std::uint8_t(v + 12), 255});
            }
        }
        // The last page may hold fewer than 60 pictures, and its remaining cells keep the bare
        // checkerboard.
        for (std::size_t i = first; i < std::min(all.size(), first + kPerPage); ++i) {
            const engine::Image img = *generatePicture(all[i]);
            // Divides the longer side by 160 and rounds up, so the picture fits its cell with at
            // least 4 pixels free on each side. A side of 320 gives (320 + 159) / 160 = 2, and 321
            // gives 3. Small pictures keep a step of 1 and are never enlarged.
            const int step =
                std::max(1, (std::max(img.width(), img.height()) + kCell - 9) / (kCell - 8));
            const int w = img.width() / step, h = img.height() / step;
            const int cell = int(i - first);
            // Column and row come from the cell number, and the picture is centred in its cell.
            // Cell 23 is column 3, row 2; a picture 128 wide then starts at 3 * 168 + 20 = 524.
            const int left = cell % kColumns * kCell + (kCell - w) / 2;
            const int top = cell / kColumns * kCell + (kCell - h) / 2;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Shrinks by taking one pixel out of each step x step square, without
                    // averaging.
                    const engine::Color c = img.pixel(x * step, y * step);
                    // The colour is passed as opaque and its alpha as the blend amount, so that
                    // transparency is applied once and not twice.
                    sheet.blendPixel(left + x, top + y, {c.r, c.g, c.b, 255}, float(c.a) / 255.0f);
                }
            }
        }
        // Pages are numbered from 1: the page that starts at picture 60 becomes art-sheet-2.png.
        const auto out = std::filesystem::path(TILEDROP_BINARY_DIR) /
                         ("art-sheet-" + std::to_string(first / kPerPage + 1) + ".png");
        EXPECT_TRUE(sheet.savePng(out)) << out;
    }
}

}  // namespace
}  // namespace ui::art
