/*
 * Fills one map row from an IllustrationPieceItem and lets the map read its parts back.
 * onConstruct must run first, as it finds the children and the two controllers that setPiece
 * drives. Rows are reused, so setPiece has to overwrite whatever the previous piece left visible.
 */
#include "meta/JourneyLevelItem.h"

#include <string>

#include "ui/Controller.h"
#include "ui/Loader.h"
#include "ui/ProgressBar.h"
#include "ui/TextField.h"

namespace meta {

void JourneyLevelItem::onConstruct() {
    pieceLoader_ = child<ui::Loader>("piece");
    endPieceLoader_ = child<ui::Loader>("endPiece");
    descriptionText_ = child<ui::TextField>("description");
    startBar_ = child<ui::ProgressBar>("startBar");
    middleBar_ = child<ui::ProgressBar>("middleBar");
    endBar_ = child<ui::ProgressBar>("endBar");
    numberLabel_ = child<ui::Label>("number");
    // This controller belongs to the number label, the type controller below to the row itself.
    numberState_ = &numberLabel_->requireController(kNumberStateController);
    typeController_ = &requireController(kTypeController);
}

void JourneyLevelItem::setPiece(const IllustrationPieceItem& row, bool passed) {
    descriptionText_->setText(row.describe);
    typeController_->setSelectedIndex(static_cast<int>(row.type) - 1);
    switch (row.type) {
        case data::IllustrationPieceType::End:
            endBar_->setValue(row.progress);
            endPieceLoader_->setUrl(row.res);
            // A row whose picture flew into the album comes back from the pool hidden.
            endPieceLoader_->setVisible(true);
            pieceLoader_->setUrl({});
            break;
        case data::IllustrationPieceType::Middle:
        // Start and Middle share one picture loader and differ only in the bar they fill.
        case data::IllustrationPieceType::Start:
            (row.type == data::IllustrationPieceType::Start ? startBar_ : middleBar_)
                ->setValue(row.progress);
            pieceLoader_->setUrl(row.res);
            endPieceLoader_->setUrl({});
            break;
        // Another type leaves bars and pictures as they were; number, state and greying are still
        // set below.
        default:
            break;
    }
    numberLabel_->setTitle(std::to_string(row.idx));
    // Passed wins over unlocked: page 2 is passed, 1 unlocked, 0 locked.
    numberState_->setSelectedIndex(passed ? 2 : row.unlocked ? 1 : 0);
    // Both loaders are set whatever the type, which also undoes a greying left by
    // setPictureGreyed.
    pieceLoader_->setGrayed(!row.unlocked);
    endPieceLoader_->setGrayed(!row.unlocked);
}

void JourneyLevelItem::setPictureGreyed(bool greyed) {
    endPieceLoader_->setGrayed(greyed);
}

// Any type other than Start or End gets the middle bar, so there is a bar to return for each
// value.
ui::ProgressBar& JourneyLevelItem::bar(data::IllustrationPieceType type) const {
    switch (type) {
        case data::IllustrationPieceType::Start:
            return *startBar_;
        case data::IllustrationPieceType::End:
            return *endBar_;
        default:
            return *middleBar_;
    }
}

int JourneyLevelItem::numberState() const {
    return numberState_->selectedIndex();
}

int JourneyLevelItem::layout() const {
    return typeController_->selectedIndex();
}

}  // namespace meta
