#pragma once
// Shared helpers of the board tests: boards drawn as text, a seeded random
// source, the real shape catalogue, and a headless tray owner.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/ShapeCatalog.h"
#include "board/ShapeTray.h"
#include "data/GameModel.h"
#include "data/PreferenceStorage.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "ui/art/PictureAddress.h"

namespace boardtest {

// Rows top first; '#' occupied, '1'-'6' occupied with that gem kind, '.' empty.
inline void draw(board::Board& b, const std::vector<std::string>& rows) {
    b.ResetCells();
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
            const char ch = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (ch == '.')
                continue;
            board::BoardCell* c = b.GetCell(x, y);
            c->SetSkin(ui::art::colorAddress(1 + (x + y) % 8));
            c->SetState(board::CellState::Occupied);
            if (ch >= '1' && ch <= '6')
                c->SetGem(ch - '0');
        }
}

inline board::Mask maskOf(const std::vector<std::string>& rows) {
    board::Mask m = 0;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x)
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '.')
                m |= board::cellBit(x, y);
    return m;
}

inline std::shared_ptr<board::ShapePiece> piece(std::vector<board::Vec2f> offsets,
                                                bool mayOverlap = false) {
    return board::ShapePiece::FromOffsets(99, offsets, ui::art::colorAddress(2), 0, -1, 0,
                                          mayOverlap);
}

// Seeds the game's random source and builds the catalogue from the shipped
// shape table and package, once.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::installRandom(&random_);
        if (board::ShapeCatalog::Instance().empty())
            board::ShapeCatalog::Instance().BuildCatalog();
        ASSERT_FALSE(board::ShapeCatalog::Instance().empty());
    }
    void TearDown() override { engine::installRandom(previous_); }

    void seed(std::uint64_t s) { random_.seed(s); }

    engine::Random random_{1234};
    engine::Random* previous_ = nullptr;
};

// A headless play screen: a board, a game model and three slots.
class FakeOwner : public board::ITrayOwner {
public:
    FakeOwner() : storage_(prefs_), model_(storage_) {}

    board::Board& board() override { return board_; }
    data::GameModel& gameModel() override { return model_; }
    int Score() override { return score; }
    std::optional<std::map<int, int>> GetRemainingGemGoals() override { return gemGoals; }
    std::vector<board::Vec3f> ReadSlotMarkers() override {
        return {{160, 1200, 0}, {360, 1200, 0}, {560, 1200, 0}};
    }

    int score = 0;
    std::optional<std::map<int, int>> gemGoals;

private:
    engine::Prefs prefs_;
    data::PreferenceStorage storage_;
    data::GameModel model_;
    board::Board board_{nullptr};
};

}  // namespace boardtest
