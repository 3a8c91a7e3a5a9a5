/*
 * Fills a paged medal list from the unlocked illustrations and keeps the page name and the two
 * arrows in step with the page controller. The controller's selected index is the one record of
 * the current page: the arrows change that index, and its change handler calls showPage.
 * medalList_ stays null unless onInit found every part, so opening and filling test it first.
 */
#include "meta/MedalAlbumWindow.h"

#include "data/GameModel.h"
#include "data/MessageFormat.h"
#include "data/TileDropGame.h"
#include "data/tables/IllustrationTable.h"
#include "shell/WindowContent.h"
#include "ui/Button.h"
#include "ui/Controller.h"
#include "ui/List.h"
#include "ui/TextField.h"

namespace meta {

void MedalAlbumWindow::onInit() {
    if (!shell::initFullScreenModal(*this, kUrl, [this] { shell::SlidePageWindow::onInit(); }))
        return;
    ui::Component& content = *contentPane();
    const bool found = shell::findChildren([&] {
        closeButton_ = content.child<ui::Button>("body/close");
        previousButton_ = content.child<ui::Button>("body/previous");
        nextButton_ = content.child<ui::Button>("body/next");
        pageTitle_ = content.child<ui::TextField>("body/pageTitle");
        pageController_ = &content.requireController("page");
        emptyController_ = &content.requireController("empty");
        shell::setMessageTexts(content,
                               {{"body/title", "album_title"}, {"body/emptyText", "album_empty"}});
        // Last: the list stands for a window found whole.
        medalList_ = content.child<ui::List>("body/medals");
    });
    if (!found)
        return;
    closeButton_->onClick(lifetime(), [this] { hide(); });
    previousButton_->onClick(lifetime(), [this] { previousPage(); });
    nextButton_->onClick(lifetime(), [this] { nextPage(); });
    pageController_->onChanged(lifetime(), [this](ui::Controller&) { showPage(); });
}

void MedalAlbumWindow::openAlbumWindow() {
    show();
    if (!medalList_)
        return;
    fillMedals();
    pageController_->setSelectedIndex(0);
    medalList_->setScrollPos(0);
    // Called directly as well, because the index may already be 0 and report no change while
    // fillMedals has altered the page count the next button depends on.
    showPage();
}

void MedalAlbumWindow::fillMedals() {
    if (!medalList_)
        return;
    medalList_->removeChildrenToPool();
    // Page 0 stays and keeps its name; the pages added below start at number 2.
    pageController_->removePagesFrom(1);
    const std::vector<int>& earned =
        data::TileDropGame::Instance().gameModel().unlockedIllustrations.get();
    const auto& illustrations = data::IllustrationTable::Instance();
    for (int id : earned) {
        const data::IllustrationData* row = illustrations.GetById(id);
        if (!row)
            continue;  // no medal to show, but it still counts for the pages
        if (auto* medal = dynamic_cast<ui::Label*>(medalList_->addItemFromPool(kMedalUrl)))
            medal->setIcon(row->medalRes);
    }
    const int n = static_cast<int>(earned.size());
    // Integer division: 11 medals give 0 + 1 = 1 page and no pass here, 25 give 2 + 1 = 3, so
    // pages 2 and 3 are added.
    for (int page = 2; page <= n / kMedalsPerPage + 1; ++page)
        pageController_->addPage(data::FormatMessage(kPageNameFormat, page));
    emptyController_->setSelectedIndex(n == 0 ? 1 : 0);
}

void MedalAlbumWindow::previousPage() {
    if (pageController_ && pageController_->selectedIndex() > 0)
        pageController_->setSelectedIndex(pageController_->selectedIndex() - 1);
}

void MedalAlbumWindow::nextPage() {
    // Stops at the last page: with 3 pages, index 2 is not below 2 and stays.
    if (pageController_ && pageController_->selectedIndex() < pageController_->pageCount() - 1)
        pageController_->setSelectedIndex(pageController_->selectedIndex() + 1);
}

void MedalAlbumWindow::updatePageButtons() {
    if (!pageController_)
        return;
    const int page = pageController_->selectedIndex();
    previousButton_->setEnabled(page > 0);
    nextButton_->setEnabled(page < pageController_->pageCount() - 1);
}

// Needs no null check: it runs from the handler connected after a complete onInit, or from
// openAlbumWindow past its own check.
void MedalAlbumWindow::showPage() {
    pageTitle_->setText(pageController_->selectedPage());
    updatePageButtons();
}


}  // namespace meta
