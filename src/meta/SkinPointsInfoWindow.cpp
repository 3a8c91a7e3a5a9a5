/*
 * Fills a full-screen modal window with a title, an explanation and a confirm button, worded
 * through the game model's GetMessage. The texts are set during initialisation, not at each
 * showing, and the button hides the window without disposing it.
 */
#include "meta/SkinPointsInfoWindow.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "meta/internal/Packages.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace meta {

void SkinPointsInfoWindow::onInit() {
    ui::Component& content = internal::setFullScreenContent(*this, kContentUrl);
    shell::PopupWindow::onInit();
    data::GameModel& m = data::TileDropGame::Instance().gameModel();
    content.child<ui::TextField>("body/title")->setText(m.GetMessage("item_skin_points"));
    content.child<ui::TextField>("body/text")->setText(m.GetMessage("skins_points_info"));
    auto* close = content.child<ui::Button>("body/close");
    close->setTitle(m.GetMessage("button_ok"));
    close->onClick(lifetime(), [this] { hide(); });
}

}  // namespace meta
