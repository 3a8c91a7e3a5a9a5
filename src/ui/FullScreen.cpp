/*
 * Sizes a pane and then places its named children from that size, once or on each root resize.
 */
#include "ui/FullScreen.h"

#include "ui/Component.h"
#include "ui/Root.h"

namespace ui {

void fitFullScreen(Component& pane, engine::Vec2 size) {
    pane.setSize(size);
    if (Object* bg = pane.find("bg"))
        bg->setSize(size);
    // Half the spare height goes above: 1280 in 1600 gives y = 160.
    if (Object* body = pane.find("body"))
        body->setY((size.y - body->height()) * 0.5f);
    if (Object* footer = pane.find("footer"))
        footer->setY(size.y - footer->height());
}

void keepFullScreen(Component& pane) {
    Root* root = installedRoot();
    if (!root)
        return;
    fitFullScreen(pane, root->size());
    Component* p = &pane;
    pane.lifetime().add(root->onSizeChanged([p, root] { fitFullScreen(*p, root->size()); }));
}

}  // namespace ui
