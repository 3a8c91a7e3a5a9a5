#pragma once
// MedalAlbumWindow: the medals of the finished adventures, twelve to a page,
// with previous and next buttons, the page's name and an empty state.
//
// The Adventure map makes it on first use and keeps it. A full-screen modal
// page that slides in from the right; no banner. Every opening rebuilds the
// medals and pages from the game model and starts on the first page. The
// window has floor(n / 12) + 1 pages for n finished adventures, so twelve
// medals give a second, empty page. Swiping the medals turns the pages too;
// the name and the buttons follow the page wherever it was turned.


#include "shell/SlidePageWindow.h"

namespace ui {
class Button;
class Controller;
class List;
class TextField;
}  // namespace ui

namespace meta {

class MedalAlbumWindow final : public shell::SlidePageWindow {
public:
    static constexpr const char* kUrl = "ui://Main/MedalAlbum";
    static constexpr const char* kMedalUrl = "ui://Main/Medal";
    static constexpr int kMedalsPerPage = 12;
    // Pages after the first are named by their number through this format.
    static constexpr const char* kPageNameFormat = "{0}";

    // Shows the window, rebuilt from the game model, on its first page.
    void openAlbumWindow();
    void fillMedals();
    void previousPage();
    void nextPage();
    void updatePageButtons();

    // Parts, for the map and tests; null when the package could not be built.
    ui::List* medalList() const { return medalList_; }
    ui::Controller* pageController() const { return pageController_; }
    ui::Controller* emptyController() const { return emptyController_; }
    ui::TextField* pageTitle() const { return pageTitle_; }
    ui::Button* previousButton() const { return previousButton_; }
    ui::Button* nextButton() const { return nextButton_; }
    ui::Button* closeButton() const { return closeButton_; }

protected:
    void onInit() override;

private:
    void showPage();

    ui::Button* closeButton_ = nullptr;  // children of the content, owned by the tree
    ui::Button* previousButton_ = nullptr;
    ui::Button* nextButton_ = nullptr;
    ui::TextField* pageTitle_ = nullptr;
    ui::List* medalList_ = nullptr;
    ui::Controller* pageController_ = nullptr;  // owned by the content
    ui::Controller* emptyController_ = nullptr;
};

}  // namespace meta
