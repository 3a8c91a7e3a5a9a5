/*
 * Shows a count as text and derives the button's page from it, using children that onConstruct
 * looks up.
 */
#include "play/CounterButton.h"

#include "data/MessageFormat.h"
#include "ui/Controller.h"
#include "ui/TextField.h"

namespace play {

void CounterButton::onConstruct() {
    emptyPage_ = &requireController(kEmptyController);
    countText_ = child<ui::TextField>(kCountText);
}

void CounterButton::SetCount(int count) {
    count_ = count;
    countText_->setText(data::FormatMessage(kCountFormat, count));
    // A count of 5 selects page 0.
    emptyPage_->setSelectedIndex(count == 0 ? 1 : 0);
}

}  // namespace play
