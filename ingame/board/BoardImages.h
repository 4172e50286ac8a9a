// @file Miniature board pictures for popups and screens (blocks with structures, cards, map icons) and the board
// view's small computations (chance-card scenes, raise corners, raised blocks, bubble scale, view metrics).
#pragma once

#include <string>

#include "host/engine/Types.h"

namespace gfx {
class Node;
}  // namespace gfx
class CObjectBlock;
class CCQ7UILayer;
class CCQ7SpriteACT;
struct stSTRUCT_INFO;

/// The board's view metrics, set by `UpdateBoardDefaultView` when the board is laid out.
extern float BOARD_POSITION_OFFSET_WIDTH;
extern float BOARD_POSITION_OFFSET_HEIGHT;
extern float BOARD_DEFAULT_VIEW_WIDTH;
extern float BOARD_DEFAULT_VIEW_HEIGHT;
extern float BOARD_IMAGE_VIEW_WIDTH_HALF;
extern float BOARD_IMAGE_VIEW_HEIGHT_HALF;

/// Sets the view metrics from the board's default rectangle (offset height -10 on a board of 6 blocks per side,
/// else -15); nothing without a board definition.
void UpdateBoardDefaultView(const gfx::Rect& viewRect);

/// The block's picture ("spr/GameBoardBlockBase.q7spr", with its name label when `withName`) centred in the
/// layer at z-order -1; null without a layer, a block or the block's client row.
gfx::Node* addBlockImage(gfx::Node* layer, CObjectBlock* block, bool withName);
/// The block's structure pictures (of `record`, or of the block's own record when null) added to the parent.
void addStructImage(gfx::Node* parent, CObjectBlock* block, int colour, bool shift, const stSTRUCT_INFO* record);
/// `addStructImage` on `addBlockImage`; `big` also scales the layer by 1.1.
void addObjectBlockSprite(gfx::Node* layer, CObjectBlock* block, int colour, bool withName, bool big,
                          const stSTRUCT_INFO* record);
/// Plays the sprite in a loop (its "tcv" track in the colour when 0 or more), moved by the side's offset with
/// `shift`, added to the parent with z-order and tag `zTag`.
void SetPlayAnimationWithTrackColor(gfx::Node* parent, CCQ7SpriteACT* sprite, int colour, int zTag, bool shift,
                                    int side);

/// The chance-card scene of a card type: kind 0 the held card of seat `pnum` (0 = the own seat), 1 a used card,
/// 2 a used lucky card; empty when there is none.
std::string getChanceCardSceneName(int kind, int cardType, int pnum);
/// The raise effect's corner name of a block kind on a side ("B", "L", "T", "R", the side + 1, or "LB", "LT",
/// "RT", "RB").
void GetRaiseEffectAlphabetWithPosType(int posType, int side, std::string& out);
/// Moves the node to 10 above the position (and higher by client option 79 on a raised block) in `duration`,
/// tagged 101, stopping its moves 101 and 104 first; an action sprite's linked node follows.
void runActionMoveToBlockUp(CObjectBlock* block, gfx::Node* node, float duration, const gfx::Vec2& position);
/// The scale of the trapping bubble over the rectangle: the larger of its ratios to the bubble's own rectangle,
/// at least 1.
float GetBubbleBondageScaleValue(const gfx::Rect& rect);

/// The map's scroll icon in the icon control (with the lock as child 10 while the map is locked) and its name
/// in the name control.
void SetMapInfoToScene(CCQ7UILayer* layer, const char* iconControl, const char* nameControl, int mapKind);
/// Hides the story stage's map button and its completion button.
void SetVisibleOffMapIcon(CCQ7UILayer* layer, int stage);
/// A disconnect in the scene is handled by logging in again: matching (9) or game (10) scenes, outside story
/// mode, while no disconnect login is pending.
bool IsCheckInGameDisconnectLogin(int scene);
