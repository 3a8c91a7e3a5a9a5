#pragma once
// JourneyLevelItem: one row of the Adventure map: a piece of the album
// picture with its number, its caption and a progress bar.
//
// Built by the toolkit from ui://Main/JourneyLevelItem; the map takes rows
// from its list's pool and fills them with setPiece. The type controller
// picks the row's layout (Start, Middle, End); each layout has its own bar,
// and the End piece its own picture. Setting a piece of one type empties the
// other layout's picture, so a pooled row shows nothing of its last piece;
// the other types' bars keep their values (they are not shown).

#include "meta/IllustrationPieceItem.h"
#include "ui/Label.h"

namespace ui {
class Controller;
class Label;
class Loader;
class ProgressBar;
class TextField;
}  // namespace ui

namespace meta {

class JourneyLevelItem final : public ui::Label {
public:
    static constexpr const char* kUrl = "ui://Main/JourneyLevelItem";
    // Page = piece type − 1.
    static constexpr const char* kTypeController = "type";
    // The number's controller: locked, unlocked, passed.
    static constexpr const char* kNumberStateController = "state";

    void onConstruct() override;

    void setPiece(const IllustrationPieceItem& row, bool passed);
    // Greys or ungreys the End picture only (the map's celebration).
    void setPictureGreyed(bool greyed);

    ui::Loader& pieceLoader() const { return *pieceLoader_; }
    ui::Loader& endPieceLoader() const { return *endPieceLoader_; }
    ui::ProgressBar& bar(data::IllustrationPieceType type) const;
    ui::Label& numberLabel() const { return *numberLabel_; }
    int numberState() const;
    int layout() const;

private:
    ui::Loader* pieceLoader_ = nullptr;  // children, owned by the tree
    ui::Loader* endPieceLoader_ = nullptr;
    ui::TextField* descriptionText_ = nullptr;
    ui::ProgressBar* startBar_ = nullptr;
    ui::ProgressBar* middleBar_ = nullptr;
    ui::ProgressBar* endBar_ = nullptr;
    ui::Label* numberLabel_ = nullptr;
    ui::Controller* numberState_ = nullptr;
    ui::Controller* typeController_ = nullptr;
};

}  // namespace meta
