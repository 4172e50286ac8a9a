// @file Miniature board pictures and the board view's small computations.
#include "ingame/board/BoardImages.h"

#include <algorithm>
#include <cmath>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "story/STORYMODE.h"
#include "text/NodeHelpers.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

// Builds small pictures of board blocks for popups and screens, and computes values the board view
// needs. A caller enters through addObjectBlockSprite: the block picture goes onto the layer, and
// the structure pictures become children of that picture, so they move and scale with it. The
// block's kind on the board decides which structures are drawn, and their sprites pass through
// SetPlayAnimationWithTrackColor. Pictures depend on the client data tables and the board
// definition; when either is missing, drawing stops quietly. The metrics below stay zero until
// UpdateBoardDefaultView runs with a board present.
float BOARD_POSITION_OFFSET_WIDTH = 0.0f;
float BOARD_POSITION_OFFSET_HEIGHT = 0.0f;
float BOARD_DEFAULT_VIEW_WIDTH = 0.0f;
float BOARD_DEFAULT_VIEW_HEIGHT = 0.0f;
float BOARD_IMAGE_VIEW_WIDTH_HALF = 0.0f;
float BOARD_IMAGE_VIEW_HEIGHT_HALF = 0.0f;

namespace {

constexpr const char* kBlockFile = "spr/GameBoardBlockBase.q7spr";
constexpr const char* kBlockNameFile = "spr/img_font_ingame.q7spr";
constexpr const char* kBubbleFile = "spr/GameEffectBoardLuckyitem.q7spr";
constexpr const char* kLockFile = "spr/waitingroom.q7spr";
constexpr int kLockChild = 10;
constexpr int kRaisedLiftOption = 79;

/// Structure z-orders above the block's base z-order.
constexpr int kZLand = 4;
// A higher number draws in front, so a villa covers a building and a building covers a hotel where
// they overlap. Land and resort can share 4 because addStructImage draws one or the other, never
// both.
constexpr int kZHotel = 5;
constexpr int kZBuilding = 6;
constexpr int kZVilla = 7;
constexpr int kZLandMark = 8;
constexpr int kZResort = 4;

// The global pointer wins over the singleton. Callers still test the result for null.
const cDataFileManager* dataTables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }

/// A NUL-padded table text as a string (at most the field's size).
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    // The length is capped at N, so a text that fills its field without a terminating NUL is not
    // read past the end.
    return std::string(field, strnlen(field, N));
}

/// The side of the board the block lies on (0..3), 0 without a board definition.
int sideOf(const CObjectBlock& block) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    // Integer division gives the side: with 8 blocks per side, block 7 is on side 0 and block 17
    // on side 2. The check for a positive count also prevents a division by zero.
    return board && board->iSideBlockNum > 0 ? block.getBlockIndex() / board->iSideBlockNum : 0;
}

}  // namespace

void UpdateBoardDefaultView(const gfx::Rect& viewRect) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    // Without a board the previous metrics stay as they are.
    if (!board) return;
    BOARD_POSITION_OFFSET_WIDTH = 0.0f;
    BOARD_POSITION_OFFSET_HEIGHT = board->iSideBlockNum == 6 ? -10.0f : -15.0f;
    BOARD_DEFAULT_VIEW_WIDTH = viewRect.size.width;
    BOARD_DEFAULT_VIEW_HEIGHT = viewRect.size.height;
    BOARD_IMAGE_VIEW_WIDTH_HALF = 740.0f;
    // Derived from the height offset, so that must be set first. An offset of -10 gives (910 - 10)
    // / 2 = 450, and -15 gives 447.5.
    BOARD_IMAGE_VIEW_HEIGHT_HALF = (910.0f - std::fabs(BOARD_POSITION_OFFSET_HEIGHT)) / 2.0f;
}

// --- block pictures ---

gfx::Node* addBlockImage(gfx::Node* layer, CObjectBlock* block, bool withName) {
    const cDataFileManager* tables = dataTables();
    if (!layer || !block || !tables) return nullptr;
    const _RGNINFO_CLIENT* row = tables->GetRgnInfoClient(block->getBlockIndex());
    if (!row) return nullptr;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kBlockFile, fieldText(row->strBlockMultiScene).c_str());
    if (!sprite) return nullptr;
    const std::string label = fieldText(row->strBlockNameScene);
    // A label that is not a valid scene name only costs the name; the block picture is still made.
    if (withName && INGAME::DATA::IsValidSceneName(label.c_str())) {
        if (CCQ7SpriteACT* name = CCQ7SpriteACT::spriteSceneWithFile(kBlockNameFile, label.c_str())) sprite->addChild(name);
    }
    // Centring comes before the size is read, because the position below is computed from that
    // size.
    sprite->aniMakeContentToCenter();
    const gfx::Size own = sprite->getContentSize();
    const gfx::Size room = layer->getContentSize();
    sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    // With the anchor at the lower corner, half the difference of the sizes centres the sprite: a
    // layer 200 wide and a sprite 120 wide give x = 100 - 60 = 40.
    sprite->setPosition(gfx::Vec2(room.width / 2.0f - own.width / 2.0f, room.height / 2.0f - own.height / 2.0f));
    layer->addChild(sprite, -1);
    return sprite;
}

void SetPlayAnimationWithTrackColor(gfx::Node* parent, CCQ7SpriteACT* sprite, int colour, int zTag, bool shift,
                                    int side) {
    if (!parent || !sprite) return;
    // Offsets by board side, added to the position the sprite already has. A side outside 0..3
    // gets no shift.
    static const gfx::Vec2 kSideShift[4] = {{-23.0f, -13.0f}, {-23.0f, 13.0f}, {18.0f, 13.0f}, {22.0f, -13.0f}};
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    // A negative colour leaves the track untouched, which resort sprites rely on because their
    // colour was already given to getResortSpr.
    if (colour >= 0) sprite->setTrackColor("tcv", colour);
    if (shift && side >= 0 && side < 4) sprite->setPosition(sprite->getPosition() + kSideShift[side]);
    parent->addChild(sprite, zTag, zTag);
}

void addStructImage(gfx::Node* parent, CObjectBlock* block, int colour, bool shift, const stSTRUCT_INFO* record) {
    if (!parent || !block) return;
    // The record replaces only what is built. Block index, z-order and sprites still come from the
    // block.
    const stSTRUCT_INFO& shown = record ? *record : block->getStructInfo();
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    // Without a board the kind is PosType_None, which matches no branch below, so nothing is
    // drawn.
    const int kind = board ? board->GetPosType(block->getBlockIndex()) : PosType_None;
    // The block's own z-order on the board is the base its structures stack on.
    const int base = block->getLocalZOrder();
    const int side = sideOf(*block);
    auto place = [&](CCQ7SpriteACT* sprite, int offset, int trackColour) {
        SetPlayAnimationWithTrackColor(parent, sprite, trackColour, base + offset, shift, side);
    };
    if (kind == PosType_Tour || kind == PosType_Beach) {
        // Counts 1 and 2 are kept, and any other value, 0 included, is drawn as 3.
        const int count = shown.iPayTollCnt == 1 || shown.iPayTollCnt == 2 ? shown.iPayTollCnt : 3;
        place(block->getResortSpr(1, colour, count, -1), kZResort, -1);
        return;
    }
    if (kind != PosType_State) return;
    const stSTRUCT_CELL& cells = shown.stStruct;
    // The landmark is tested first and returns, so other structures set in the same record are not
    // drawn beside it.
    if (cells.cCell[PROPERTY_KIND_LANDMARK]) {
        const cDataFileManager* tables = dataTables();
        const _RGNINFO_CLIENT* row = tables ? tables->GetRgnInfoClient(block->getBlockIndex()) : nullptr;
        // The table counts landmark styles from 1 while the sprite index starts at 0. Without a
        // row, style 1 becomes index 0.
        const int style = row ? row->iLandMarkIndex : 1;
        place(block->getEffectKeepSpr("LandMark", style - 1, colour), kZLandMark, colour);
        return;
    }
    // Bare land is drawn only when nothing else is built; otherwise the structures below stand
    // without a land picture.
    if (IsOnlyStructBuild(&shown, PROPERTY_KIND_LAND)) {
        place(block->getEffectKeepSpr("Land", colour * 2, colour), kZLand, colour);
        return;
    }
    const struct {
        int kind;
        const char* name;
        int offset;
    } kinds[] = {{PROPERTY_KIND_VILLA, "Villa", kZVilla},
                 {PROPERTY_KIND_BUILDING, "Building", kZBuilding},
                 {PROPERTY_KIND_HOTEL, "Hotel", kZHotel}};
    // These structures can coexist, so each set cell adds its own sprite. Colour 2 selects index
    // 12, and on a base z-order of 20 the hotel lands at 25, the building at 26 and the villa at
    // 27.
    for (const auto& structure : kinds)
        if (cells.cCell[structure.kind]) place(block->getEffectKeepSpr(structure.name, colour * 6, colour), structure.offset, colour);
}

void addObjectBlockSprite(gfx::Node* layer, CObjectBlock* block, int colour, bool withName, bool big,
                          const stSTRUCT_INFO* record) {
    // If the block picture cannot be made, the null parent makes addStructImage return without
    // drawing. The same flag that enlarges the layer also switches on the side shift.
    addStructImage(addBlockImage(layer, block, withName), block, colour, big, record);
    // The scale is set, not multiplied, so repeated calls on one layer stay at 1.1.
    if (big && layer) layer->setScale(1.1f);
}

// --- small board computations ---

std::string getChanceCardSceneName(int kind, int cardType, int pnum) {
    static const char* const kSeatLetters[4] = {"a", "b", "c", "d"};
    struct Card {
        int type;
        const char* name;
    };
    static const Card kCards[] = {{7, "Escape"}, {16, "Shield"}, {17, "Angel"}, {20, "Discount"}, {26, "Free"}};
    static const Card kLuckyCards[] = {{16, "Shield_Lucky"}, {17, "Angel_Lucky"}, {26, "Free_Lucky"}};
    // Returns null for a type the table lacks, which the callers turn into an empty scene name.
    auto nameOf = [](const auto& table, int type) -> const char* {
        for (const Card& card : table)
            if (card.type == type) return card.name;
        return nullptr;
    };
    const std::string seat = pnum >= 0 && pnum < 4 ? kSeatLetters[pnum] : "";
    switch (kind) {
    case 0: {
        // Other seats get one scene whatever the card type, so seat 2 gives "c_Card". The own seat
        // names the card: type 16 gives "a_Shield".
        if (pnum != 0) return seat + "_Card";
        const char* name = nameOf(kCards, cardType);
        return name ? seat + "_" + name : std::string();
    }
    case 1: {
        const char* name = nameOf(kCards, cardType);
        return name ? std::string("Use_") + name : std::string();
    }
    case 2: {
        // The lucky table is shorter: type 16 gives "Use_Shield_Lucky", but type 20 has no entry
        // here and yields an empty string.
        const char* name = nameOf(kLuckyCards, cardType);
        return name ? std::string("Use_") + name : std::string();
    }
    default:
        return std::string();
    }
}

void GetRaiseEffectAlphabetWithPosType(int posType, int side, std::string& out) {
    switch (posType) {
    case PosType_Start: out = "B"; return;
    case PosType_DesertedIsland:
    case PosType_Prison: out = "L"; return;
    case PosType_Event:
    case PosType_Exhibition: out = "T"; return;
    case PosType_SpaceTravel: out = "R"; return;
    case PosType_Temple: out = std::to_string(side + 1); return;
    default: break;
    }
    // Kinds without a letter of their own are named by side: 0 is "LB", 1 is "LT", 2 is "RT", and
    // any other value falls to "RB".
    static const char* const kCorners[3] = {"LB", "LT", "RT"};
    out = side >= 0 && side < 3 ? kCorners[side] : "RB";
}

void runActionMoveToBlockUp(CObjectBlock* block, gfx::Node* node, float duration, const gfx::Vec2& position) {
    if (!node) return;
    float lift = 10.0f;
    const cDataFileManager* tables = dataTables();
    // The option adds to the basic lift, so an option value of 15 raises the node by 25. A null
    // block simply gets the basic 10.
    if (block && block->isRaiseBlock() && tables) lift += static_cast<float>(tables->getClientOption(kRaisedLiftOption));
    runActionMoveToOrigin(node, duration, gfx::Vec2(position.x, position.y + lift));
}

float GetBubbleBondageScaleValue(const gfx::Rect& rect) {
    const gfx::Rect reference = CCQ7SpriteACT::getTrigerRectFromScriptTrack(kBubbleFile, "bubble_idle_back", "<bound>rect");
    float scale = 1.0f;
    // Each ratio is skipped when the reference side is not positive, which avoids dividing by
    // zero. A 150 x 100 rectangle over a 100 x 80 reference gives 1.5 and 1.25, so the result is
    // 1.5.
    if (reference.size.width > 0.0f) scale = std::max(scale, rect.size.width / reference.size.width);
    if (reference.size.height > 0.0f) scale = std::max(scale, rect.size.height / reference.size.height);
    return scale;
}

// --- lobby and room screens ---

void SetMapInfoToScene(CCQ7UILayer* layer, const char* iconControl, const char* nameControl, int mapKind) {
    if (!layer) return;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    if (CCQ7Sprite* icon = iconControl ? layer->getControlAsCCQ7Sprite(iconControl) : nullptr) {
        icon->setSceneWithName(global->getMapScrollIconSceneName(mapKind).c_str());
        if (global->CheckMapLock(mapKind, nullptr, -1)) {
            // The tag test keeps repeated calls on the same icon from stacking locks.
            if (!icon->getChildByTag(kLockChild)) {
                CCQ7Sprite* lock = CCQ7Sprite::spriteSceneWithFile(kLockFile, "Map_lock");
                if (!lock) lock = CCQ7Sprite::spriteMultiSceneWithFile(kLockFile, "Map_lock");
                if (lock) {
                    const gfx::Rect box = icon->getBoundingBox();
                    lock->setPosition(gfx::Vec2(box.size.width / 2.0f, box.size.height / 2.0f));
                    icon->addChild(lock, kLockChild, kLockChild);
                }
            }
        } else {
            // The icon control may still carry a lock from an earlier map, so an unlocked map has
            // to take it off.
            icon->removeChildByTag(kLockChild, true);
        }
    }
    if (CCQ7Font* name = nameControl ? layer->getControlAsCCQ7Font(nameControl) : nullptr) {
        const std::string key = global->getMapName(mapKind);
        // A map without a name key clears the control, so no earlier name stays visible.
        name->setText(key.empty() ? "" : cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str());
    }
}

void SetVisibleOffMapIcon(CCQ7UILayer* layer, int stage) {
    if (!layer) return;
    const std::string button = "<btn>Mapicon_" + std::to_string(stage);
    // Stage 3 addresses "<btn>Mapicon_3" and "<btn>Mapicon_3_completion"; a control the layer
    // lacks is skipped.
    for (const std::string& name : {button, button + "_completion"})
        if (gfx::Node* control = layer->getControl(name)) control->setVisible(false);
}

bool IsCheckInGameDisconnectLogin(int scene) {
    if (scene != 9 && scene != 10) return false;
    return !cSingleton<cGlobal>::sharedClass()->getIsPlayDisconnectLogin() && !STORYMODE::IsStoryMode();
}
