/*
 * Fills windows with components built from a package and puts texts from the message table into
 * them. A window's initialisation first takes its pane through one of the content builders, then
 * runs its child lookups and setMessageTexts() inside findChildren(), which turns a missing child
 * into a log line and false. The pane has to be set first, because the lookups search what it
 * holds.
 */
#include "shell/WindowContent.h"

#include <memory>

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "engine/Log.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace shell {

bool setContentFrom(ui::Window& window, std::string_view url) {
    auto content = ui::createObject(url);
    if (!content)
        return false;  // the factory has logged why
    window.setContentPane(std::move(content));
    return true;
}

// The reference is taken before the pointer is moved into the window, which holds the pane from
// then on.
ui::Component& requireContentFrom(ui::Window& window, std::string_view url) {
    std::shared_ptr<ui::Component> content = ui::createObject(url);
    if (!content)
        throw ui::MissingChildError(std::string(url) + " could not be built: " +
                                    ui::lastBuildError());
    ui::Component& pane = *content;
    window.setContentPane(std::move(content));
    return pane;
}

// The content comes before `baseInit`, so the base's own initialisation already finds a pane. On
// failure `baseInit` is not run, and the window is made neither full screen nor modal.
bool initFullScreenModal(ui::Window& window, std::string_view url,
                         const std::function<void()>& baseInit) {
    if (!setContentFrom(window, url))
        return false;
    baseInit();
    window.makeFullScreen();
    window.setModal(true);
    return true;
}

// Only MissingChildError is caught; any other exception passes through to the caller.
bool findChildren(const std::function<void()>& find) {
    try {
        find();
        return true;
    } catch (const ui::MissingChildError& e) {
        engine::logError("window", e.what());
        return false;
    }
}

std::string message(const char* messageId) {
    return data::TileDropGame::Instance().gameModel().GetMessage(messageId);
}

void setMessageTexts(ui::Component& content, std::initializer_list<MessageText> texts) {
    for (const MessageText& t : texts) {
        // Looking up as plain ui::Object throws only when the path is missing. The kind is decided
        // next: a text field takes the text itself, and anything else must be a label, or the
        // second lookup throws. Entries before the failing one keep their new texts.
        ui::Object* o = content.child<ui::Object>(t.path);
        if (auto* field = dynamic_cast<ui::TextField*>(o))
            field->setText(message(t.messageId));
        else
            content.child<ui::Label>(t.path)->setTitle(message(t.messageId));
    }
}

}  // namespace shell
