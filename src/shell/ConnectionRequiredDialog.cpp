/*
 * Builds the dialog from its package item, fills in the translated texts and wires two buttons.
 * Both ways out go through hide(), and the owner hears of it in onHide, so a dismissal by either
 * button is reported in the same place.
 */
#include "shell/ConnectionRequiredDialog.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "engine/Log.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Factory.h"
#include "ui/TextField.h"

namespace shell {

void ConnectionRequiredDialog::onInit() {
    auto content = ui::createObject(kUrl);
    if (!content)
        return;  // logged by the factory; the dialog shows nothing
    setContentPane(content);
    PopupWindow::onInit();
    makeFullScreen();
    setModal(true);

    auto& model = data::TileDropGame::Instance().gameModel();
    auto* title = content->find<ui::TextField>("body/title");
    auto* text = content->find<ui::TextField>("body/text");
    close_ = content->find<ui::Button>("body/close");
    retry_ = content->find<ui::Button>("body/retry");
    // The four children are tested together before the first use, so the lines below need no null
    // checks.
    if (!title || !text || !close_ || !retry_) {
        engine::logError("window", kUrl, " lacks its title, text, close or retry child");
        return;
    }
    title->setText(model.GetMessage("connection_title"));
    text->setText(model.GetMessage("connection_text"));
    retry_->setTitle(model.GetMessage("button_retry"));
    close_->onClick(lifetime(), [this] { hide(); });
    retry_->onClick(lifetime(), [this] { Retry(); });
}

void ConnectionRequiredDialog::Retry() {
    // The connection is tested again on each tap, so a failed try leaves the dialog open for
    // another.
    if (UIHelper::IsConnected()) {
        hide();
        return;
    }
    UIHelper::ShowToast(data::TileDropGame::Instance().gameModel().GetMessage(kNoConnectionMessage),
                        kToastSec);
}

void ConnectionRequiredDialog::onHide() {
    // The base class finishes its own hide work before the owner is told, since the owner may show
    // this dialog again from the callback.
    PopupWindow::onHide();
    if (onHidden)
        onHidden();
}

}  // namespace shell
