#pragma once
// The drawing routines behind generatePicture, one per kind of picture.
// Each returns a finished picture of the size Art.h gives for its kind.

#include "engine/Image.h"
#include "ui/art/PictureAddress.h"
#include "ui/art/internal/Canvas.h"

namespace ui::art::detail {

// Base colour of block colour 1-9.
Rgba blockColor(int color);

engine::Image drawBlock(int color, int set);
engine::Image drawNeutralBlock();
engine::Image drawGemBlock();
engine::Image drawGem(int kind);
engine::Image drawGemBase();
engine::Image drawShadow();
engine::Image drawHighlight();
engine::Image drawHintMarker();
engine::Image drawPreview();
engine::Image drawLineLight();
engine::Image drawBoard();
engine::Image drawSkinPreview(int skinId);

engine::Image drawItem(ItemIcon item);
engine::Image drawStar();
engine::Image drawTrophy(Grade grade);
engine::Image drawChest(int stage, bool open);
engine::Image drawHand();
engine::Image drawPanel(PanelStyle style);
engine::Image drawButton(ButtonStyle style);
engine::Image drawIcon(Icon icon);
engine::Image drawWheel();
engine::Image drawWheelPointer();
engine::Image drawShine();
engine::Image drawBubbleArrow();

engine::Image drawIllustration(int id);
engine::Image drawIllustrationPiece(int id, int piece);
engine::Image drawMedal(int id);
engine::Image drawBadge(int month, BadgeGrade grade);

// Frame `frame` (from 1) of the effect clips.
engine::Image drawSparkle(int frame);
engine::Image drawGoalClip(int frame);

}  // namespace ui::art::detail
