/*
 * Stores the language picked from a list and restarts the game on confirmation. Showing remembers
 * the stored code and marks its item; each tap then writes a new code to the model, and cancel
 * writes the remembered one back. The model thus holds the choice throughout, and the window keeps
 * only what it needs to undo it.
 */
#include "shell/LanguageWindow.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "engine/Log.h"
#include "shell/AppRestarter.h"
#include "shell/UIHelper.h"
#include "shell/WindowContent.h"
#include "shell/WindowNames.h"
#include "ui/Button.h"
#include "ui/List.h"
#include "ui/TimerService.h"

namespace shell {

namespace {

constexpr const char* kArabic = "Arabic";
constexpr const char* kRestartTimer = "restart";

data::GameModel& model() {
    return data::TileDropGame::Instance().gameModel();
}

}  // namespace

void LanguageWindow::onInit() {
    // On failure nothing below is wired and list_ stays null, which MarkLanguage and
    // ConfirmLanguage check for.
    if (!initFullScreenModal(*this, kUrl, [this] { PopupWindow::onInit(); }))
        return;
    ui::Component& content = *contentPane();
    findChildren([&] {
        setMessageTexts(content, {{"body/title", "settings_language"},
                                            {"body/note", "language_restart"},
                                            {kConfirmPath, "button_ok"}});
        content.child<ui::Button>(names::kClose)->onClick(lifetime(), [this] { CancelLanguage(); });
        content.child<ui::Button>(kConfirmPath)->onClick(lifetime(), [this] { ConfirmLanguage(); });
        list_ = content.child<ui::List>(kListPath);
        lifetime().add(list_->onClickItem(
            [this](ui::Object& item, ui::InputEvent&) { PreviewLanguage(item); }));
    });
}

void LanguageWindow::ShowLanguages() {
    // Read before the first showing, whose texts would store the default.
    openedLanguage = model().language.get();
    // Marking has to follow the showing: until onInit has set list_, MarkLanguage does nothing.
    show();
    MarkLanguage(openedLanguage.empty() ? UIHelper::GetDefaultLanguage() : openedLanguage);
}

void LanguageWindow::MarkLanguage(const std::string& code) {
    if (!list_)
        return;
    // The loop does not stop at the match, so an Arabic item further down still gets its title.
    for (int i = 0; i < list_->numItems(); ++i) {
        auto* item = dynamic_cast<ui::Button*>(list_->itemAt(i));
        if (!item)
            continue;
        if (item->name() == kArabic)
            item->setTitle(kArabicTitle);
        if (item->name() == code) {
            list_->setSelectedIndex(i);
            list_->scrollToView(i);
        }
    }
}

void LanguageWindow::PreviewLanguage(const ui::Object& item) {
    model().language.set(item.name());
    engine::logInfo("language", "previewing the language ", item.name());
}

void LanguageWindow::CancelLanguage() {
    // An empty code is written back as it was, so a player who had stored no language still has
    // none.
    model().language.set(openedLanguage);
    hide();
}

void LanguageWindow::ConfirmLanguage() {
    // With nothing selected the window only hides, without a restart.
    if (list_ && list_->selectedIndex() >= 0) {
        model().language.set(list_->itemAt(list_->selectedIndex())->name());
        // Owned by the window: a window disposed first restarts nothing.
        ui::timers().callLater(*this, kRestartTimer, [] { AppRestarter::Restart(); });
    }
    hide();
}

}  // namespace shell
