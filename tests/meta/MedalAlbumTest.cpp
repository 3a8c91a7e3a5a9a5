// The medal album: its pages for a number of finished adventures, the
// buttons at either end, the empty state, and opening it again.

#include "meta/MedalAlbumWindow.h"

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/Label.h"
#include "ui/List.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

class MedalAlbumTest : public MetaUiTest {
protected:
    // The album is disposed of and given a step to go while the UI environment still stands.
    void TearDown() override {
        if (album)
            album->dispose();
        step();
        MetaUiTest::TearDown();
    }
    // `n` finished adventures; the shipped pictures are 1-4 and repeat.
    void earn(int n) {
        // earn(5) gives 1, 2, 3, 4, 1; earn(0) gives an empty list, the album's empty state.
        std::vector<int> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(i % 4 + 1);
        model().unlockedIllustrations = ids;
    }
    std::shared_ptr<MedalAlbumWindow> album = ui::make<MedalAlbumWindow>();
};

TEST_F(MedalAlbumTest, TwelveMedalsAPageAndOneMorePageThanFullOnes) {
    // Pages are medals / 12 + 1 in whole numbers: 11 gives 1, 12 already gives 2, and 24 gives 3.
    struct Case {
        int medals;
        int pages;
        bool empty;
    };
    const Case cases[] = {{0, 1, true}, {11, 1, false}, {12, 2, false}, {13, 2, false},
                          {24, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.medals);
        earn(c.medals);
        album->openAlbumWindow();
        wait(0.4);
        ui::Controller& pages = *album->pageController();
        EXPECT_EQ(pages.pageCount(), c.pages);
        EXPECT_EQ(pages.selectedIndex(), 0);
        EXPECT_EQ(album->medalList()->numItems(), c.medals);
        EXPECT_EQ(album->emptyController()->selectedIndex(), c.empty ? 1 : 0);
        EXPECT_FALSE(album->previousButton()->isEnabled());
        EXPECT_EQ(album->nextButton()->isEnabled(), c.pages > 1);
        // Names count from 1 while indexes count from 0, so index 1 is named "2".
        for (int p = 1; p < c.pages; ++p)
            EXPECT_EQ(pages.pageName(p), std::to_string(p + 1));

        // To the last page and one further: the title follows, next turns off.
        for (int p = 1; p < c.pages + 1; ++p)
            album->nextPage();
        // nextPage ran c.pages times, one more than there are pages to turn; the extra call must
        // stay on the last page.
        EXPECT_EQ(pages.selectedIndex(), c.pages - 1);
        EXPECT_EQ(album->pageTitle()->text(), pages.pageName(c.pages - 1));
        EXPECT_FALSE(album->nextButton()->isEnabled());
        EXPECT_EQ(album->previousButton()->isEnabled(), c.pages > 1);
        // Skips the closing animation, so the next case opens the same window from a hidden state.
        album->hideImmediately();
    }
}

TEST_F(MedalAlbumTest, OpeningAgainStartsOnTheFirstPageWithTheSamePages) {
    earn(13);
    album->openAlbumWindow();
    wait(0.4);
    // Leaves the first page before closing, so a page kept from the last visit would be noticed.
    // The page count checked later would grow if opening added pages to the old ones.
    tap(*album->nextButton());
    EXPECT_EQ(album->pageController()->selectedIndex(), 1);
    EXPECT_EQ(album->pageTitle()->text(), "2");
    tap(*album->closeButton());
    wait(0.4);
    EXPECT_FALSE(album->isShowing());

    album->openAlbumWindow();
    wait(0.4);
    EXPECT_EQ(album->pageController()->pageCount(), 2);
    EXPECT_EQ(album->pageController()->selectedIndex(), 0);
    EXPECT_EQ(album->medalList()->numItems(), 13);
    EXPECT_FLOAT_EQ(album->medalList()->scrollPos(), 0);
}

TEST_F(MedalAlbumTest, AnAdventureWithoutItsPictureHasNoMedalButCountsForThePages) {
    // Twelve ids, of which 77 has no picture: 11 medals are listed, but the pages come from all
    // twelve, 12 / 12 + 1 = 2. Counting medals would give 1.
    model().unlockedIllustrations = std::vector<int>{1, 77, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3};
    album->openAlbumWindow();
    EXPECT_EQ(album->medalList()->numItems(), 11);
    EXPECT_EQ(album->pageController()->pageCount(), 2);
    // The skipped 77 leaves no gap, so the second item is the medal of id 2.
    auto* medal = dynamic_cast<ui::Label*>(album->medalList()->itemAt(1));
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->icon(), "ui://Art/medal2");
}

}  // namespace
}  // namespace meta::test
