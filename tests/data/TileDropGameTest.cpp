/*
 * Checks that the game container builds its model from the store given to it, hands out one
 * instance on repeated calls, and writes changed values back through its storage utility. Both
 * tests call ResetForTests before Instance, because the reset decides which store the next
 * container works on.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/GameModel.h"
#include "data/IStorage.h"
#include "data/TileDropGame.h"

namespace data {
namespace {

class TileDropGameTest : public test::DataTest {
protected:
    void TearDown() override {
        TileDropGame::ResetForTests();
        DataTest::TearDown();
    }
};

TEST_F(TileDropGameTest, HandsOutOneLoadedGameModel) {
    engine::Prefs store;
    // Written before the container exists, because the model reads rotateCount while it is being
    // created; setting it later would leave the first read without the 9.
    store.setInt("rotateCount", 9);
    TileDropGame::ResetForTests(&store);
    GameModel& first = TileDropGame::Instance().get<GameModel>();
    EXPECT_EQ(&first, &TileDropGame::Instance().gameModel());
    EXPECT_EQ(&TileDropGame::Instance(), &TileDropGame::Instance());
    EXPECT_EQ(first.rotateCount.get(), 9) << "initialised at creation";

    // The model saves through the container's storage utility into the store.
    first.bestScore.set(1200);
    EXPECT_EQ(store.getInt("bestScore"), 1200);
    EXPECT_EQ(TileDropGame::Instance().storage().GetInt("bestScore", 0), 1200);
    EXPECT_NE(TileDropGame::Instance().find<IStorage>(), nullptr);
}

TEST_F(TileDropGameTest, ResetGivesAFreshContainerOverAFreshStore) {
    TileDropGame::ResetForTests();
    TileDropGame::Instance().gameModel().skinPoints.set(40);
    TileDropGame::ResetForTests();
    EXPECT_EQ(TileDropGame::Instance().gameModel().skinPoints.get(), 0);
    EXPECT_FALSE(prefs_.has("skinPoints")) << "the installed store is not touched";
}

}  // namespace
}  // namespace data
