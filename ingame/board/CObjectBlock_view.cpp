// @file The block's look: tile, printed name, anchors, labels, position queries, lift and return, owner frame and
// the status marks of the tenth frame.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBlockTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/CRgnInfo.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7RotateActions.h"
#include "ui/CCQ7UILayer.h"

namespace {

constexpr const char* kBlockFile = "spr/GameBoardBlockBase.q7spr";
constexpr const char* kBlockNameFile = "spr/img_font_ingame.q7spr";
constexpr const char* kStatusFile = "spr/GameEffectBlackOut.q7spr";
constexpr const char* kTollBoxFile = "spr/GameEffectbigwin.q7spr";
constexpr const char* kSkillIconFile = "spr/My_Item_acc_SkillIcon.q7spr";
constexpr int kTollTextBoxZ = 2015;
constexpr int kActionFade = 10004;
constexpr int kActionBlink = 102;
constexpr int kBubbleAction = 500;
// GetMultipleEffect looks up the block's own child by this tag, and blockUp dims the sprite it
// finds.
constexpr int kMultipleEffectTag = 1003;
constexpr int kRaisedLiftOption = 79;
constexpr float kPi = 3.14159265358979f;

// The global pointer is preferred and the singleton is the fallback. The callers still test the
// result for null.
const cDataFileManager* dataTables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }

template <size_t N>
std::string fieldText(const char (&field)[N]) {
    // The length is capped at N, so a field filled to its last byte without a terminator is read
    // in full and not beyond its end.
    return std::string(field, strnlen(field, N));
}

/// A sprite of a file by multi-scene name, else by scene name; null when neither exists.
CCQ7SpriteACT* fileSprite(const char* file, const std::string& name) {
    if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(file, name.c_str())) return sprite;
    return CCQ7SpriteACT::spriteSceneWithFile(file, name.c_str());
}

/// Switches a sprite to a multi-scene, or a scene, of its own file by name.
bool switchScene(CCQ7SpriteACT* sprite, const std::string& name) {
    if (!sprite || name.empty()) return false;
    // The scene is tried when the multi-scene lookup fails; a null sprite or an empty name gives
    // false without touching anything.
    return sprite->setMultiSceneWithName(name.c_str()) || sprite->setSceneWithName(name.c_str());
}

/// One kind of status mark: its scenes are "<stem>_<side + 1>_<part>", parts "a" (start), "b" (loop), "on" (the
/// extra, where it has one) and "c" (end).
struct MarkKind {
    const char* group;
    const char* stem;
    bool extra;
    gfx::Color3B tint;
    int alarm;
};

// The position in this table is the slot number passed to refreshStatusMark and also the index
// into m_statusMarks, so the order must match the calls in refreshStatusMarks. Slots 2 and 3 look
// the same but count different fields of the record.
const MarkKind kMarkKinds[4] = {
    {"Buff_Sickness", "sickness", false, {156, 206, 140}, 37},
    {"Buff_BlackOut", "blackout", false, {90, 90, 90}, 35},
    {"Buff_YellowDust", "Yellow", true, {198, 156, 8}, 36},
    {"Buff_YellowDust", "Yellow", true, {198, 156, 8}, 36},
};

std::string markScene(const MarkKind& kind, int side, const char* part) {
    // Side 0 with the stem "sickness" and part "a" gives "sickness_1_a": sides count from 0 in the
    // code and from 1 in the scene names.
    return STRINGUTIL::printed("%s_%d_%s", kind.stem, side + 1, part);
}

}  // namespace

// --- creation ---

bool CObjectBlock::initBlock() {
    // The state of an earlier use is cleared first, so the block can be set up again. The order
    // after that matters: side and tile, then position, then anchors, then labels, as each step
    // reads what the one before it set.
    m_nOwnerColor = 0;
    m_nUpCount = 0;
    m_nFrameCount = 0;
    m_llLastToll = 0;
    m_dLastMultiple = 0.0;
    m_nPendingMultipleEffect = 0;
    m_strMoneyText.clear();
    m_strMultipleText.clear();
    m_bTouchPossibleMark = m_bMustSellSelected = m_bMustSellMarker = m_bTouchStartedInside = false;
    m_bRaised = false;
    m_stStructInfo = stSTRUCT_INFO{};
    m_mapEventInfo = sMapEventInfo{};
    m_nResortKind = 0;
    m_nLandmarkNumber = 0;
    m_bActivityAfter = false;
    removeOwnerFrame(false);
    // The mark nodes hang on the board and not on this block. They are detached before the slots
    // are cleared, because afterwards the block would have no pointer left to remove them with.
    for (StatusMark& mark : m_statusMarks) {
        if (mark.mark) mark.mark->removeFromParent();
        for (auto* node : {mark.animation.get(), mark.loop.get(), mark.extra.get()})
            if (node) node->removeFromParent();
        mark = StatusMark{};
    }
    if (m_pTile) m_pTile->removeFromParent();
    m_pTile.reset();
    m_tileRect = gfx::Rect();
    m_strTileScene.clear();
    removeTextFont(m_pMoneyLabel.get());
    removeTextFont(m_pMultipleLabel.get());
    m_pMoneyLabel.reset();
    m_pMultipleLabel.reset();
    m_anchors = Anchors{};
    m_bAnchorsRead = false;

    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    m_nSideBlockNum = board ? board->iSideBlockNum : 0;
    // With 8 blocks to a side, block 17 lies on side 17 / 8 = 2. Without map data the divisor is
    // 0, so the side falls back to 0 instead of dividing.
    m_nSide = m_nSideBlockNum > 0 ? m_nBlockIndex / m_nSideBlockNum : 0;

    const cDataFileManager* tables = dataTables();
    const _RGNINFO_CLIENT* row = tables ? tables->GetRgnInfoClient(m_nBlockIndex) : nullptr;
    if (row) {
        // A failed load of the activity is the one case that returns false. A block without a
        // table row carries on without a tile and still returns true.
        if (!activityFromMultiScene(kBlockFile, fieldText(row->strActivityMultiScene).c_str())) return false;
        m_pTile = getActivitySpr("activity_Idle");
        if (m_pTile) {
            m_strTileScene = fieldText(row->strBlockMultiScene);
            // The tile is switched to the block's own scene before it is measured, since the
            // rectangle read next becomes the block's position. The rectangle is also read before
            // the content is centred.
            switchScene(m_pTile.get(), m_strTileScene);
            m_pTile->aniGetBoundingRect(m_tileRect, false);
            m_pTile->aniMakeContentToCenter();
            m_pTile->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
            // The block is placed 150 below the tile's place on the board, and
            // initBlockObjPosition adds the 150 back. A rectangle at (300, 400) gives position
            // (300, 250) and an anchor base of (300, 400).
            setPosition(gfx::Vec2(m_tileRect.origin.x, m_tileRect.origin.y - 150.0f));
            const std::string label = fieldText(row->strBlockNameScene);
            if (!isCornerIndex() && INGAME::DATA::IsValidSceneName(label.c_str())) {
                // The printed name is a child of the tile, so it follows the tile when the block
                // is lifted. Corner blocks get none.
                if (CCQ7SpriteACT* name = CCQ7SpriteACT::spriteSceneWithFile(kBlockNameFile, label.c_str()))
                    m_pTile->addChild(name);
            }
        }
    }
    initBlockObjPosition();
    if (m_pTile) addChild(m_pTile.get(), 1);
    initBlockClientInfo();
    initSpecialBlock();
    return true;
}

void CObjectBlock::initBlockObjPosition() {
    // Anchors are kept in the parent's coordinates, because buildings and marks are children of
    // the board. The block's position must already be set when this runs.
    const gfx::Vec2 base = getPosition() + gfx::Vec2(0.0f, 150.0f);
    Anchors& a = m_anchors;
    auto place = [&](gfx::Vec2& anchor, const char* group, const char* kind) {
        // An effect that is missing leaves the anchor at its earlier value: zero for most, and the
        // base for the festival, which is preset for that reason.
        if (const _stateSprite* effect = getEffect(group, kind)) anchor = base + effect->rect.origin;
    };
    auto centre = [&](gfx::Vec2& anchor, const char* group) {
        if (const _stateSprite* effect = getEffect(group, "effectStart")) {
            const gfx::Rect& r = effect->rect;
            // The two label anchors leave out the base. The labels are children of the block, so
            // their targets are in the block's own coordinates, and getAnchors must not shift
            // them.
            anchor = gfx::Vec2(r.origin.x + r.size.width / 2.0f, r.origin.y + r.size.height / 2.0f);
        }
    };
    place(a.land, "Land", "effectStart");
    place(a.villa, "Villa", "effectStart");
    place(a.building, "Building", "effectStart");
    place(a.hotel, "Hotel", "effectStart");
    place(a.landmark, "LandMark", "effectStart");
    a.festival = base;
    place(a.festival, "Festival", "effectStart");
    place(a.selectBase, "BlockSelect", "Base");
    place(a.selectPoint, "BlockSelect", "Point");
    place(a.island, "Island", "effectStart");
    place(a.olympic, "OlympicBlock", "effectStart");
    place(a.tour, "tour", "effectStart");
    place(a.blackout, "Buff_BlackOut", "KeepEffect");
    place(a.special, "Special", "effectStart");
    place(a.mapEvent, "MapEventItem", "effectStart");
    centre(a.money, "Money");
    centre(a.multiple, "Multi");
    for (gfx::Vec2& resort : a.resort) resort = base;
    a.tokenStand = base + getBlockCenterByBlock(true);
    a.centre = base + getBlockCenterByBlock(false);
    m_basePosition = base;
    // getAnchors measures the block's movement from this point, so changing it moves the anchors
    // of everything that hangs on the board.
    m_anchorBase = base;
    m_bAnchorsRead = true;
}

CObjectBlock::Anchors CObjectBlock::getAnchors() const {
    Anchors a = m_anchors;
    // The stored anchors hold for a block standing at m_anchorBase. Elsewhere a copy is moved by
    // the difference: with a base of (300, 400) and the block at (300, 410), the board anchors
    // rise by 10. The stored set stays unchanged.
    const gfx::Vec2 shift = getPosition() - m_anchorBase;
    if (!m_bAnchorsRead || (shift.x == 0.0f && shift.y == 0.0f)) return a;
    // Money and multiple are left out of this list because they are relative to the block. A new
    // anchor in board coordinates has to be added here, or it would stay behind when the block
    // moves.
    for (gfx::Vec2* p : {&a.land, &a.villa, &a.building, &a.hotel, &a.landmark, &a.festival, &a.selectBase,
                         &a.selectPoint, &a.island, &a.olympic, &a.tour, &a.blackout, &a.special, &a.mapEvent,
                         &a.resort[0], &a.resort[1], &a.resort[2], &a.resort[3], &a.tokenStand, &a.centre})
        *p = *p + shift;
    return a;
}

void CObjectBlock::initBlockClientInfo() {
    const cDataFileManager* tables = dataTables();
    const _RGNINFO_CLIENT* row = tables ? tables->GetRgnInfoClient(m_nBlockIndex) : nullptr;
    if (!row) return;
    m_strMoneyStyle = fieldText(row->toll);
    m_strMultipleStyle = fieldText(row->multiple);
    m_nLandmarkNumber = row->iLandMarkIndex;
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const int posType = board ? board->GetPosType(m_nBlockIndex) : 0;
    const gfx::Color4B colour = posType == 1 || posType == 2 ? gfx::Color4B(142, 145, 145, 255)
                                                             : gfx::Color4B(255, 240, 195, 255);
    const float rotY = m_nSide == 1 || m_nSide == 3 ? 45.0f : -45.0f;
    // Old labels are taken off before new ones are made, so a second call does not stack them. A
    // style name that is not valid leaves the pointer null, which refreshLabels and forEachPart
    // allow for.
    removeTextFont(m_pMoneyLabel.get());
    removeTextFont(m_pMultipleLabel.get());
    m_pMoneyLabel.reset();
    m_pMultipleLabel.reset();
    if (INGAME::DATA::IsValidSceneName(m_strMoneyStyle.c_str()))
        m_pMoneyLabel = makeTextFont(m_strMoneyStyle.c_str(), "Money", 18.0f, colour, 45.0f, rotY);
    if (INGAME::DATA::IsValidSceneName(m_strMultipleStyle.c_str()))
        m_pMultipleLabel = makeTextFont(m_strMultipleStyle.c_str(), "Multi", 20.0f, colour, 45.0f, rotY);
    if (m_pMoneyLabel) m_pMoneyLabel->setText("");
    if (m_pMultipleLabel) m_pMultipleLabel->setText("");
}

CCQ7FontEx* CObjectBlock::makeTextFont(const char* style, const char* anchorName, float size,
                                       const gfx::Color4B& colour, float rotX, float rotY) {
    const _stateSprite* effect = anchorName ? getEffect(anchorName, "effectStart") : nullptr;
    if (!effect) return nullptr;
    const gfx::Rect rect = effect->rect;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    CCQ7FontEx* font = nullptr;
    // A style found in the string table supplies the whole font. The size, colour and rotation
    // arguments matter only for the default font built when this gives nothing.
    if (style && table && table->getTableData(style)) font = table->getFont(style, rect.size, 3);
    if (!font) {
        font = CCQ7FontEx::fontWithFile(CCQ7UILayer::s_defaultFontName.c_str(), size, CCQ7UILayer::s_defaultFontQuality);
        if (!font) return nullptr;
        font->setTextColor(colour);
        font->setLayoutContent(rect.size, 1, 5, 1.0f);
        font->setAXIS(rect.size.width / 2.0f, rect.size.height / 2.0f, true);
        // The angles arrive in degrees and the action gets radians: 45 becomes about 0.785.
        font->runAction(CCQ7ActRotateTo::actionWithDuration(0.2f, gfx::Vec3(rotX * kPi / 180.0f, 0.0f,
                                                                             rotY * kPi / 180.0f)));
    }
    // The font is anchored at its middle and placed at the middle of the rectangle, whichever of
    // the two ways it was made.
    font->setAnchorPoint(gfx::Vec2(0.5f, 0.5f));
    font->setPosition(gfx::Vec2(rect.origin.x + rect.size.width / 2.0f, rect.origin.y + rect.size.height / 2.0f));
    addChild(font, 1);
    return font;
}

void CObjectBlock::removeTextFont(CCQ7FontEx* font) {
    // This detaches the label but cannot clear the caller's pointer, so the callers reset their
    // member right after the call.
    if (font) font->removeFromParent();
}

void CObjectBlock::UpdateBlockTextFontRotation(CCQ7FontEx* font) {
    if (!font) return;
    const bool back = m_nSide == 1 || m_nSide == 3;
    font->setSkewX(back ? -25.0f : 25.0f);
    font->setRotation(back ? -32.0f : 32.0f);
}

void CObjectBlock::BLOCK_ACTIVITY_CHANGE(int delayMs, CMessengerObject* sender) {
    // When the call is posted for later nothing changes yet; the lines below run once it is
    // handled without a further delay.
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_ACTIVITY_CHANGE>(delayMs, sender)) return;
    m_bActivityAfter = true;
    // The suffix is added to the name saved by initBlock, and m_strTileScene itself stays the
    // plain name. A second call therefore asks for the same scene again and does not add the
    // suffix twice.
    switchScene(m_pTile.get(), m_strTileScene + "_after");
}

// --- position queries ---

bool CObjectBlock::isCornerIndex() const { return m_nSideBlockNum > 0 && m_nBlockIndex % m_nSideBlockNum == 0; }

void CObjectBlock::getPositionByBlock(float* x, float* y) const {
    const gfx::Vec2 p = getBlockOriginByBoard();
    if (x) *x = p.x;
    if (y) *y = p.y;
}

gfx::Vec2 CObjectBlock::getBlockOriginByBoard() const {
    const _stateSprite* idle = getActivity("activity_Idle");
    return getPosition() + (idle ? idle->rect.origin : gfx::Vec2());
}

gfx::Vec2 CObjectBlock::getBlockCenterByBlock(bool corner) const {
    // Corner blocks, and callers that ask for it, get the point where a character stands instead
    // of the middle of the tile.
    if (corner || isCornerIndex()) {
        const _stateSprite* character = getEffect("Character", "effectStart");
        return character ? character->rect.origin : gfx::Vec2();
    }
    gfx::Rect r = m_pTile ? m_pTile->getBoundingBox() : gfx::Rect();
    // A tile that is missing or reports no width or height would put the centre on its origin, so
    // the idle activity's rectangle is used instead.
    if (r.size.width == 0.0f || r.size.height == 0.0f) {
        const _stateSprite* idle = getActivity("activity_Idle");
        r = idle ? idle->rect : gfx::Rect();
    }
    return gfx::Vec2(r.origin.x + r.size.width / 2.0f, r.origin.y + r.size.height / 2.0f);
}

gfx::Vec2 CObjectBlock::getBlockCenterByBoard(bool corner) const {
    gfx::Vec2 centre = getBlockOriginByBoard() + getBlockCenterByBlock(corner);
    if (!corner && !isCornerIndex()) {
        const _stateSprite* idle = getActivity("activity_Idle");
        // Off the corners the block centre already contains the rectangle's origin, so it would
        // count twice. Position (100, 50) and an idle rectangle at (10, 20) sized 80 by 40 give
        // (110, 70) + (50, 40) - (10, 20) = (150, 90).
        if (idle) centre = centre - idle->rect.origin;
    }
    return centre;
}

gfx::Vec2 CObjectBlock::getBlockPositionByPlayer() const {
    // Before the anchors are read there is no stored standing point, so it is worked out from the
    // character effect.
    if (!m_bAnchorsRead) return getBlockCenterByBoard(true);
    gfx::Vec2 stand = getAnchors().tokenStand;
    const cDataFileManager* tables = dataTables();
    // The lift of a raised block is added to the local copy, so repeated queries do not climb.
    if (m_bRaised && tables) stand.y += static_cast<float>(tables->getClientOption(kRaisedLiftOption));
    return stand;
}

CCQ7SpriteACT* CObjectBlock::GetMultipleEffect() const {
    return dynamic_cast<CCQ7SpriteACT*>(getChildByTag(kMultipleEffectTag));
}

// --- lift and return ---

template <class Fn>
void CObjectBlock::forEachPart(Fn fn) {
    // blockUp and blockPosOrigin both walk the parts through here, so a part listed once is lifted
    // and brought back alike. The tile and labels get targets in the block's coordinates, the
    // board's children in the board's. Without a board or anchors, just the block's own parts are
    // handled.
    const Anchors anchors = getAnchors();
    if (m_pTile) fn(m_pTile.get(), gfx::Vec2());
    if (m_pMoneyLabel) fn(m_pMoneyLabel.get(), anchors.money);
    if (m_pMultipleLabel) fn(m_pMultipleLabel.get(), anchors.multiple);
    gfx::Node* board = getParent();
    if (!board || !m_bAnchorsRead) return;
    const int L = m_nLowerDepth, U = m_nUpperDepth, S = m_nStructDepth, i = m_nBlockIndex;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(m_nBlockIndex) : 0;
    // Resort kinds 1 and 2 use anchors 0 and 1, kind 3 and above use anchor 2, and kind 0 falls to
    // the spare anchor 3.
    const int resort = m_nResortKind >= 3 ? 2 : m_nResortKind >= 1 ? m_nResortKind - 1 : 3;
    const gfx::Vec2 spare = anchors.resort[3];
    // The tags must match those under which the nodes were added: refreshStatusMark, for example,
    // uses the block index plus 5392 and plus 5351. A node on the board with a tag outside this
    // list stays where it is during a lift.
    const struct {
        int tag;
        gfx::Vec2 target;
    } parts[] = {
        {L + 4, posType == 1 || posType == 2 ? anchors.resort[resort] : anchors.land},
        {L + 7, anchors.villa},
        {L + 6, anchors.building},
        {L + 5, anchors.hotel},
        {L + 8, anchors.landmark},
        {L + 9, spare},
        {L + 10, anchors.special},
        {U + 4, anchors.festival},
        {i + 5392, anchors.blackout},
        {i + 5351, anchors.blackout},
        {S + 3, spare},
        {S + 48, spare},
        {i + 5215, spare},
        {i + 5269, spare},
        {i + 5433, spare},
        {i + 5474, spare},
        {i + 5515, spare},
        {i + 5557, spare},
        {L + 16, spare},
        {L + 17, spare},
    };
    // Several nodes may share a tag (the status marks): every child with a listed tag moves.
    std::vector<std::pair<gfx::Node*, gfx::Vec2>> moved;
    // The nodes are gathered first and handed to the callback after the loop, so a callback that
    // changes the board's children cannot disturb this walk.
    for (gfx::Node* child : board->getChildren()) {
        if (!child || child == this) continue;
        for (const auto& part : parts) {
            if (child->getTag() != part.tag) continue;
            moved.emplace_back(child, part.target);
            break;
        }
        // Here the node with the tag stays put and its first child is moved instead.
        if (child->getTag() == L + 50 && !child->getChildren().empty())
            moved.emplace_back(child->getChildren().front(), spare);
    }
    for (const auto& entry : moved) fn(entry.first, entry.second);
}

void CObjectBlock::blockUp(float duration, bool blink) {
    if (m_stStructInfo.bOwnerFlag) {
        if (CCQ7SpriteACT* effect = GetMultipleEffect()) effect->runAction(gfx::FadeTo::create(0.5f, 64));
        // The old frame goes at once, without a fade, because its successor is added right below
        // and fades in over one second.
        removeOwnerFrame(false);
        if (CCQ7SpriteACT* frame = getEffectKeepSpr("Select", 0, -1)) {
            const int colour = cSingleton<cRoom>::sharedClass()->GetColorBySvrPNum(m_stStructInfo.OwnerServPNum);
            frame->setColor(GetPlayerColor(colour));
            frame->setOpacity(0);
            frame->runAction(gfx::FadeTo::create(1.0f, 255));
            addChild(frame, 1);
            m_pOwnerFrame = frame;
        }
    }
    forEachPart([&](gfx::Node* node, const gfx::Vec2& target) { runActionMoveToBlockUp(this, node, duration, target); });
    // Tokens are lifted towards the standing point's height but keep their own x, so several
    // tokens on one block do not slide into one another.
    const float standY = m_bAnchorsRead ? getAnchors().tokenStand.y : getBlockCenterByBoard(true).y;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        CObjectPlayer* token = g_pObjPlayer[seat];
        if (!token || !room->GetPlayerInfo(seat) || token->getCurrentBlock() != m_nBlockIndex) continue;
        runActionMoveToBlockUp(this, token, duration, gfx::Vec2(token->getPosition().x, standY));
        // A running bubble action would work against the lift, so it is stopped and started again
        // with the lift's length in milliseconds: 0.5 seconds becomes 500.
        if (token->getActionByTag(kBubbleAction)) {
            token->stopActionByTag(kBubbleAction);
            token->PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE(static_cast<int>(duration * 1000.0f), this, m_nBlockIndex,
                                                        true);
        }
    }
    if (blink) {
        gfx::Node* tile = m_pTile ? static_cast<gfx::Node*>(m_pTile.get()) : this;
        // The blink lasts four steps of 0.5 seconds and ends on white. Stopping the earlier one by
        // its tag keeps two blinks from overlapping; without a tile the block itself is tinted.
        tile->stopActionByTag(kActionBlink);
        gfx::Action* tint = gfx::Sequence::create(
            gfx::TintTo::create(0.5f, 255, 247, 0), gfx::TintTo::create(0.5f, 255, 255, 255),
            gfx::TintTo::create(0.5f, 255, 247, 0), gfx::TintTo::create(0.5f, 255, 255, 255), nullptr);
        tint->setTag(kActionBlink);
        tile->runAction(tint);
    }
    // Lifts are counted, but blockPosOrigin sets the count to 0 and does not step it down, so one
    // return ends several lifts. showTollBox reads the count to place its box higher.
    ++m_nUpCount;
}

void CObjectBlock::blockPosOrigin(float duration) {
    removeOwnerFrame(true);
    forEachPart([&](gfx::Node* node, const gfx::Vec2& target) { runActionMoveToOrigin(node, duration, target); });
    const float standY = m_bAnchorsRead ? getAnchors().tokenStand.y : getBlockCenterByBoard(true).y;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        CObjectPlayer* token = g_pObjPlayer[seat];
        if (!token || !room->GetPlayerInfo(seat)) continue;
        // The token must both stand on this block and have it as its target. One that is already
        // heading elsewhere is left alone, so the return does not interfere with its walk.
        if (token->getCurrentBlock() != m_nBlockIndex || token->getTargetBlock() != m_nBlockIndex) continue;
        runActionMoveToOrigin(token, duration, gfx::Vec2(token->getPosition().x, standY));
    }
    m_nUpCount = 0;
}

void CObjectBlock::removeOwnerFrame(bool animated) {
    if (!m_pOwnerFrame) return;
    gfx::Node* frame = m_pOwnerFrame.get();
    // The fade needs a frame that is still attached. Its fade-in is stopped first, since it would
    // pull the opacity back up; the frame then leaves its parent after 0.3 + 0.1 seconds.
    if (animated && frame->getParent()) {
        frame->stopAllActions();
        frame->runAction(gfx::Sequence::create(gfx::FadeTo::create(0.3f, 0), gfx::DelayTime::create(0.1f),
                                               gfx::RemoveSelf::create(), nullptr));
    } else {
        frame->removeFromParent();
    }
    // The pointer is dropped at once, even while the frame is still fading under its parent, so
    // blockUp can store a new frame in the meantime.
    m_pOwnerFrame.reset();
}

// --- the tenth frame ---

void CObjectBlock::refreshLabels() {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    CRgnInfo* tables = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    if (!board || !tables || !room) return;
    const int seed = room->seedType;
    const long long toll = tables->GetRealTollPrice(m_nMapKind, seed, m_nBlockIndex, &m_stStructInfo, 0);
    auto showMoney = [&](const std::string& text) {
        m_strMoneyText = text;
        if (m_pMoneyLabel) m_pMoneyLabel->setText(text.c_str());
    };
    // The text is rebuilt when the toll differs from the last one seen. An owned block whose map
    // entry has the field set shows the amount; otherwise a toll of 0 clears the text, and another
    // toll leaves it as it was.
    if (toll != m_llLastToll) {
        const stRgnBlockInfo* info = board->GetBlock(m_nBlockIndex);
        if (info && info->reserved25 && m_stStructInfo.bOwnerFlag)
            showMoney(cUtil::NumToMoney(toll, -1, "_"));
        else if (toll == 0)
            showMoney(std::string());
        m_llLastToll = toll;
    }
    // An owned block whose toll drops to 0 has just been given the text for zero above; this
    // blanks it within the same call.
    if (toll == 0 && m_llLastToll == 0 && !m_strMoneyText.empty()) showMoney(std::string());

    const double multiple = tables->GetOptionTollMoneyMutil(&m_stStructInfo, seed, false);
    // While the pending effect is -1 the change is held back. m_dLastMultiple is not updated then,
    // so the difference is still there on a later call and is shown once the value is no longer
    // -1.
    if (multiple != m_dLastMultiple && m_nPendingMultipleEffect != -1) {
        if (multiple <= 1.0) {
            m_strMultipleText.clear();
            if (m_pMoneyLabel) {
                m_pMoneyLabel->stopActionByTag(kActionFade);
                gfx::Action* fade = gfx::FadeTo::create(0.3f, 255);
                fade->setTag(kActionFade);
                m_pMoneyLabel->runAction(fade);
            }
        } else {
            // The fraction is cut off and not rounded: 2.5 prints as "X2". The money label is
            // hidden while a multiple above 1 is shown, and the branch above fades it back in.
            m_strMultipleText = "X" + std::to_string(ClampToInt32(TruncateToInt64(multiple)));
            if (m_pMoneyLabel) {
                m_pMoneyLabel->stopActionByTag(kActionFade);
                m_pMoneyLabel->setOpacity(0);
            }
        }
        if (m_pMultipleLabel) m_pMultipleLabel->setText(m_strMultipleText.c_str());
        // The pending effect goes along only when the multiple rose; a fall from 3 to 2 sends 0.
        // The old value is still needed for this comparison, so it is overwritten afterwards.
        BLOCK_MULTIPLE_EFFECT(0, this, multiple > m_dLastMultiple ? m_nPendingMultipleEffect : 0,
                              ClampToInt32(TruncateToInt64(multiple)));
        m_dLastMultiple = multiple;
    }
    refreshStatusMarks();
}

void CObjectBlock::refreshStatusMarks() {
    refreshStatusMark(0, m_stStructInfo.cDiseaseWideCnt);
    refreshStatusMark(1, m_stStructInfo.cBlackOutCnt);
    refreshStatusMark(2, m_stStructInfo.cYellowSandCnt);
    // The fourth slot takes part only on map kind 5; on other kinds its state is left untouched.
    if (m_nMapKind == 5) refreshStatusMark(3, m_stStructInfo.cBossCounterCnt);
}

void CObjectBlock::refreshStatusMark(int slot, int turns) {
    StatusMark& state = m_statusMarks[slot];
    const MarkKind& kind = kMarkKinds[slot];
    // An unchanged count ends the call only when a mark is there. Without one the code goes on, so
    // a mark that could not be made earlier, for example because there was no board, is tried
    // again.
    if (state.mark && turns == state.turns) return;
    state.turns = turns;
    gfx::Node* board = getParent();
    const int L = m_nLowerDepth;
    const int animationTag = m_nBlockIndex + 5351;
    if (turns > 0) {
        blockTint(0.5f, kind.tint.r, kind.tint.g, kind.tint.b);
        if (state.mark) {
            // Sheets count from 0, so 3 turns left show sheet 2. A mark that is already up just
            // gets its number changed; its animation keeps running.
            if (state.number) state.number->setSheet(turns - 1);
            return;
        }
        if (!board) return;
        CCQ7SpriteACT* mark = setWorldPosition(getEffectKeepSpr(kind.group, 0, -1));
        if (!mark) return;
        if (CCQ7SpriteACT* number = getEffectSpr(kind.group, "Number", 0, -1)) {
            number->setSheet(turns - 1);
            // The number sits where the mark's current drawing defines "num". As a child of the
            // mark it moves and leaves with it.
            const XSCRIPT_DATA* num = mark->getScriptInfo(mark->aniGetDrawingNo(), "num");
            if (num) number->setPosition(ccq7ConvertRECTtoCCRect(num->left, num->top, num->right, num->bottom).origin);
            mark->addChild(number);
            state.number = number;
        }
        // forEachPart lists this tag and the animation tag below, which is how marks rise and
        // return with the block.
        board->addChild(mark, L + 15, m_nBlockIndex + 5392);
        state.mark = mark;
        CCQ7SpriteACT* start = fileSprite(kStatusFile, markScene(kind, m_nSide, "a"));
        CCQ7SpriteACT* loop = fileSprite(kStatusFile, markScene(kind, m_nSide, "b"));
        if (loop) loop->aniSetPlayLoop(true);
        // With both sprites present the start is shown and the loop is queued behind it. If the
        // start is missing the loop is shown directly.
        CCQ7SpriteACT* shown = start ? start : loop;
        if (start && loop) start->addNextSpr(loop, nullptr);
        if (shown) {
            shown->playAnimation();
            setWorldPositionWithNode(shown);
            board->addChild(shown, L + 14, animationTag);
            state.animation = shown;
            // The loop is stored separately only when it follows a start. Otherwise it is already
            // held as the animation, and the clean-up would remove the same node twice.
            if (shown != loop) state.loop = loop;
        }
        if (kind.extra) {
            if (CCQ7SpriteACT* extra = fileSprite(kStatusFile, markScene(kind, m_nSide, "on"))) {
                extra->aniSetPlayLoop(true);
                extra->playAnimation();
                setWorldPositionWithNode(extra);
                board->addChild(extra, L + 14, animationTag);
                // The extra shares its tag with the animation, so the tag cannot tell them apart;
                // the stored pointers are what the ending uses to remove both.
                state.extra = extra;
            }
        }
        return;
    }
    // With no turns left and no mark there is nothing to end, so no alarm is raised and no tint
    // changed on the many calls for an unaffected block.
    if (!state.mark) return;
    gfx::Node* mark = state.mark.get();
    mark->stopAllActions();
    mark->runAction(gfx::FadeTo::create(0.5f, 0));
    // Both actions run side by side: the fade takes 0.5 seconds and the removal follows at 0.6,
    // after the mark has become invisible.
    mark->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.6f), gfx::RemoveSelf::create(), nullptr));
    // The start may have handed over to the loop already: both go, and the extra.
    for (auto* node : {state.animation.get(), state.loop.get(), state.extra.get()})
        if (node) node->removeFromParent();
    if (board) {
        if (CCQ7SpriteACT* end = fileSprite(kStatusFile, markScene(kind, m_nSide, "c"))) {
            end->setVolatilize(true);
            end->playAnimation();
            setWorldPositionWithNode(end);
            board->addChild(end, L + 14, animationTag);
        }
    }
    // Clearing the slot now, while the old mark is still fading, lets the next positive count
    // build a new mark straight away. The end animation is deliberately absent from the slot, as
    // nothing here needs to reach it again.
    state.mark.reset();
    state.number.reset();
    state.animation.reset();
    state.loop.reset();
    state.extra.reset();
    blockTint(0.5f, 255, 255, 255);
    BLOCK_ALARM(0, this, kind.alarm, 4000);
}

// --- the toll information box ---

long long CObjectBlock::myTotalSellPrice() const {
    if (!g_pObjBoard) return 0;
    // The total is refreshed before it is read, since the getter alone could return the sum of an
    // earlier moment.
    g_pObjBoard->UpdateMyTotalSellPrice();
    return g_pObjBoard->getMyTotalSellPrice();
}

int CObjectBlock::tollTextBoxKind(int* skill) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return kTollBoxNone;
    bool hasSkill = false;
    // Seat 0 is the local player. The skill number is written only when this block is among that
    // player's skill blocks, so the caller sets a default beforehand.
    if (CObjectPlayer* own = g_pObjPlayer[0]) {
        const auto found = own->getHomeSkillBlocks().find(m_nBlockIndex);
        if (found != own->getHomeSkillBlocks().end()) {
            hasSkill = true;
            if (skill) *skill = found->second;
        }
    }
    const bool landmark = IsStructBuild(&m_stStructInfo, PROPERTY_KIND_LANDMARK);
    const int posType = map->GetPosType(m_nBlockIndex);
    // Position types outside 0 to 2 can show nothing but the home skill, and here a landmark does
    // not rule it out as it does further down.
    if (posType < 0 || posType > 2) return hasSkill ? kTollBoxHomeSkill : kTollBoxNone;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const int mine = room->GetServPNum_ByPN(0);
    auto bigWin = [&]() {
        const int monopoly = cSingleton<cCiceroneAi>::sharedClass()->CheckMonopoly(0, m_nBlockIndex);
        return monopoly >= 1 && monopoly <= 3;
    };
    if (m_stStructInfo.bOwnerFlag) {
        // On an owned block the box appears only if the owner counts as an enemy of the local
        // player.
        if (!isPNumProperty_Enemy(mine)) return kTollBoxNone;
        CRgnInfo* tables = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
        const ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
        long long toll = tables && info ? tables->GetRealTollPrice(m_nMapKind, info->seedType, m_nBlockIndex,
                                                                   &m_stStructInfo, 0)
                                        : 0;
        // A toll of 0 on an enemy's block is treated as not yet known: the caller asks again later
        // instead of deciding now.
        if (toll == 0) return kTollBoxRetry;
        // The ability is taken off in thousandths: a toll of 200000 with an ability of 150 drops
        // by 30000 to 170000. Bankruptcy is tested against this reduced toll and comes before the
        // big win; sale value equal to the toll is still enough to pay.
        if (g_pObjBoard) toll -= toll * g_pObjBoard->GetApplyAbility(11, 0) / 1000;
        if (myTotalSellPrice() < toll) return kTollBoxBankrupt;
        if (bigWin()) return kTollBoxBigWin;
        return hasSkill && !landmark ? kTollBoxHomeSkill : kTollBoxNone;
    }
    if (bigWin()) return kTollBoxBigWin;
    return hasSkill && !landmark ? kTollBoxHomeSkill : kTollBoxNone;
}

void CObjectBlock::BLOCK_TOLL_TEXTBOX(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_TOLL_TEXTBOX>(delayMs, sender)) return;
    if (STORYMODE::GetSpecialModeType() == 3) return;
    int skill = 0;
    const int kind = tollTextBoxKind(&skill);
    if (kind == kTollBoxRetry) {
        // The repeat goes through the message delay and not a loop. The kind is worked out afresh
        // after each 1000, and the repeats go on for as long as the answer is to retry.
        BLOCK_TOLL_TEXTBOX(1000, this);
        return;
    }
    if (kind != kTollBoxNone) showTollBox(kind, skill, "Chance_1");
}

void CObjectBlock::showTollBox(int kind, int skill, const char* chanceScene) {
    gfx::Node* board = getParent();
    if (!board) return;
    CCQ7UILayer* box = CCQ7UILayer::simpleUI(kTollBoxFile, ("Line" + std::to_string(m_nSide)).c_str());
    if (!box) return;
    setWorldPositionWithNode(box);
    // A lifted block has its box 10 higher, so the box keeps clear of the raised tile.
    if (m_nUpCount > 0) box->setPosition(box->getPosition() + gfx::Vec2(0, 10));
    if (gfx::Node* bg = box->getControl("<scene>bg")) bg->setVisible(false);
    if (CCQ7Sprite* win = box->getControlAsCCQ7Sprite("<scene>bigwin")) {
        win->setVisible(kind == kTollBoxBigWin);
        if (kind == kTollBoxBigWin) win->playAnimation();
    }
    CCQ7Sprite* once = box->getControlAsCCQ7Sprite("<scene>Bankrupt");
    CCQ7Sprite* loop = box->getControlAsCCQ7Sprite("<scene>Bankrupt_loop");
    if (once) once->setVisible(false);
    if (loop) loop->setVisible(false);
    if (kind == kTollBoxBankrupt) {
        // The first animation plays once and hides, and the loop appears after the same length. If
        // the first sprite is missing the length is 0 and the loop is shown without a wait.
        const float length = once ? once->aniGetLength() : 0.0f;
        if (once) {
            once->setVisible(true);
            once->playAnimation();
            once->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::Hide::create(), nullptr));
        }
        if (loop) {
            loop->aniSetPlayLoop(true);
            // The callback runs later, so it holds its own reference; the sprite then stays alive
            // for as long as the action exists.
            gfx::RefPtr<CCQ7Sprite> keep(loop);
            loop->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::Show::create(),
                                                  gfx::CallFunc::create([keep]() { keep->playAnimation(); }), nullptr));
        }
    }
    if (gfx::Node* holder = box->getControl("<layer>homeskill")) {
        holder->setVisible(kind == kTollBoxHomeSkill);
        if (kind == kTollBoxHomeSkill) {
            if (CCQ7UILayer* chance = CCQ7UILayer::simpleUI(kTollBoxFile, chanceScene)) {
                stLUCKY_ITEM_CLIENT_INFO item{};
                const cDataFileManager* tables = dataTables();
                gfx::Node* iconHolder = chance->getControl("<_layer>skill_Icon");
                // A skill without an icon entry leaves the holder empty, but the chance layer is
                // still attached below.
                if (iconHolder && tables && tables->GetLuckyItemClientInfo(skill, &item)) {
                    const std::string scene = fieldText(item.cIconSceneName);
                    if (CCQ7SpriteACT* icon = fileSprite(kSkillIconFile, scene)) iconHolder->addChild(icon);
                }
                holder->addChild(chance);
            }
        }
    }
    // One number serves as both depth and tag: a block at depth 12 gives 2027. Removing the node
    // with that tag first means a new box replaces the earlier one at this depth and does not
    // cover it.
    const int tag = getLocalZOrder() + kTollTextBoxZ;
    board->removeChildByTag(tag);
    board->addChild(box, tag, tag);
}
