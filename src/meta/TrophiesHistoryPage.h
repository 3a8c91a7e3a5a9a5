#pragma once
// TrophiesHistoryPage: the month trophies of one year, one TrophyBadge per
// month of the trophy history (the badge of the grade the month reached and
// the month's name), stepping year by year from the first run's year to the
// current one. Slides in from the right and shows the trophies banner while
// it is open.
//
// The calendar page creates it on first use and keeps it; every ShowYear
// starts at the current year. The banner slot is held from shown to hidden,
// and given back when the page is disposed while it holds one.

#include "shell/SlidePageWindow.h"
#include "shell/WindowCallback.h"

namespace ui {
class Button;
class List;
class TextField;
}  // namespace ui

namespace meta {

class TrophiesHistoryPage : public shell::SlidePageWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/TrophiesPage";

    // Shows the page on the current year.
    void ShowYear();
    void ShowPreviousYear();
    void ShowNextYear();
    int ShownYear() const { return shownYear_; }

    // Raised after the page has hidden.
    shell::WindowCallback<> onHidden;

protected:
    void onInit() override;
    void onShown() override;
    void onHide() override;
    void onDispose() override;

private:
    void FillYear();
    void UpdateYearButtons();
    // `year`'s text, trophies and buttons.
    void showYear(int year);

    ui::Button* closeButton_ = nullptr;         // "body/close"
    ui::Button* previousYearButton_ = nullptr;  // "body/prevYear"
    ui::Button* nextYearButton_ = nullptr;      // "body/nextYear"
    ui::List* trophyList_ = nullptr;            // "body/list"
    ui::TextField* yearText_ = nullptr;         // "body/year"
    int shownYear_ = 0;
};

}  // namespace meta
