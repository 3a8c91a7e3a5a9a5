#pragma once
// LanguageWindow: the list of the game's languages. Choosing one stores it
// and restarts the game, since texts, font and direction are chosen once, at
// start-up.
//
// A tap on an item stores its code at once (a preview: nothing on screen
// changes); cancel writes back the code stored when the window was opened,
// undoing every preview; confirm stores the selected item's code and
// restarts the game on the next UI timer update, through AppRestarter, even
// when the code did not change. A preview stays in force if the game ends
// before either. The items are the package's buttons, each named by its
// language code; the window never adds or removes one. Package:
// ui://Main/LanguageWindow. Owned by the settings window.

#include <string>

#include "shell/PopupWindow.h"

namespace ui {
class List;
class Object;
}  // namespace ui

namespace shell {

class LanguageWindow final : public PopupWindow {
public:
    static constexpr const char* kUrl = "ui://Main/LanguageWindow";
    static constexpr const char* kListPath = "body/languages";
    static constexpr const char* kConfirmPath = "body/confirm";
    // The Arabic item's title, whatever the package gives it.
    static constexpr const char* kArabicTitle = "العربية";

    // The language code as stored when the window was last opened; may be empty.
    std::string openedLanguage;

    // Shows the window and marks the stored language, or the device's
    // language when none is stored.
    void ShowLanguages();
    // Selects the item named `code` and scrolls it into view; with none of
    // that name the selection stays as it was.
    void MarkLanguage(const std::string& code);
    void PreviewLanguage(const ui::Object& item);
    void CancelLanguage();
    void ConfirmLanguage();

protected:
    void onInit() override;

private:
    ui::List* list_ = nullptr;
};

}  // namespace shell
