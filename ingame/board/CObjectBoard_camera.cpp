// @file The board's camera: focus, drag with zoom and clamp, the glide back, the game pad and the hidden chat unlock.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "text/cStringTable.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Touch.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/INGAME_KEYPAD.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/cChatUiLayer.h"
#include "text/cUtil.h"
#include "ui/CCQ7RecurseActions.h"

namespace {

// Screen distance a touch must exceed before it counts as a drag; at exactly 20 it is still a tap.
constexpr float kDragThreshold = 20.0f;
// Two tag bits, 0x2000000 and 0x8000; a popup whose tag carries either one fades during a drag.
constexpr int kPopupFadeMask = 0x2008000;

// Game-pad keys.
constexpr int kKeyA = 1004;
constexpr int kKeyX = 1007;
constexpr int kKeyY = 1008;
constexpr int kKeyL1 = 1015;

#ifdef ORVITH_DEBUG_CHAT_UNLOCK
/// The four blocks whose taps unlock the chat (only in builds with ORVITH_DEBUG_CHAT_UNLOCK).
constexpr int kCheatBlocks[4] = {3, 11, 19, 27};
// Serves as both the z-order and the tag of the chat layer in the scene.
constexpr int kChatLayerTag = 0x8000000;
#endif

gfx::Size windowSize() { return gfx::Director::getInstance()->getWinSize(); }

/// The alpha of the font colour of a block's label key (the client block record's toll key at file offset 98
/// or its multiplier key at 114); 255 without a record or a string table.
int labelAlpha(int blockIndex, bool tollKey) {
    // The key buffer has 17 zeroed bytes and 16 are copied, so the key stays terminated even when
    // the record field uses all 16 bytes.
    const _RGNINFO_CLIENT* row = gDataFileMan ? gDataFileMan->GetRgnInfoClient(blockIndex) : nullptr;
    if (!row || !gStrTable) return 255;
    char key[17] = {};
    std::memcpy(key, tollKey ? row->toll : row->multiple, 16);
    return gStrTable->getFontColor(key).a;
}

// Limits v to the range -limit to limit. A negative limit means the scaled board is smaller than
// the window, so there is no room to shift and the result is 0. With v 50, a limit of 30 gives 30
// and a limit of -10 gives 0; without the first test, -10 would give 10 and push the board off
// centre.
float clampTo(float v, float limit) {
    if (limit < 0.0f) return 0.0f;
    return std::max(-limit, std::min(limit, v));
}

}  // namespace

// --- focus ---

void CObjectBoard::BOARD_DEFAULT_FOCUS(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_DEFAULT_FOCUS>(delayMs, sender)) return;
    // Scale and position run in one Spawn with equal time and easing, so the board reaches its
    // fitted size and its default place together after 0.7 s.
    runAction(gfx::Spawn::create(gfx::EaseInOut::create(gfx::ScaleTo::create(0.7f, m_fFitScale), 4.0f),
                                 gfx::EaseInOut::create(gfx::MoveTo::create(0.7f, m_defaultPosition), 4.0f)));
}

void CObjectBoard::BOARD_BLOCK_FOCUS(int delayMs, CMessengerObject* sender, int block, int durationMs, float zoomAdd) {
    if (delayedPost<TELEGRAM::BOARD_BLOCK_FOCUS>(delayMs, sender, block, durationMs, zoomAdd)) return;
    // An index outside the block list or an empty slot leaves the camera where it is.
    CObjectBlock* target = block >= 0 && block < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[block] : nullptr;
    if (!target) return;
    const float seconds = static_cast<float>(durationMs) / 1000.0f;
    const float scale = m_fFitScale + zoomAdd;
    // This has to be a named variable, because convertToBoardPosition takes a non-const reference
    // and overwrites it with the result.
    gfx::Vec2 centre = target->getBlockCenterByBoard(false);
    const gfx::Vec2 position = convertToBoardPosition(centre, scale);
    runAction(gfx::Spawn::create(gfx::EaseInOut::create(gfx::ScaleTo::create(seconds, scale), 2.0f),
                                 gfx::EaseInOut::create(gfx::MoveTo::create(seconds, position), 2.0f)));
}

// Returns the board position that brings a point to the middle of the window at the given scale,
// as far as the board's edges allow. The point is overwritten with the same result, so a caller
// that still needs the original must keep a copy.
gfx::Vec2 CObjectBoard::convertToBoardPosition(gfx::Vec2& point, float scale) {
    const gfx::Size window = windowSize();
    const gfx::Vec2 centre(window.width * 0.5f + BOARD_POSITION_OFFSET_WIDTH,
                           window.height * 0.5f + BOARD_POSITION_OFFSET_HEIGHT);
    // The board moves opposite to the point's offset from the centre. With the centre at x 500,
    // the point at 400 and a scale of 1.2, the board shifts 120 to the right.
    gfx::Vec2 d((centre.x - point.x) * scale, (centre.y - point.y) * scale);
    // The limit is the half view at this scale minus half the window. A half view of 600 at scale
    // 1.2 in a window 1000 wide allows a shift of 220 either way.
    d.x = clampTo(d.x, scale * BOARD_IMAGE_VIEW_WIDTH_HALF - window.width * 0.5f);
    d.y = clampTo(d.y, scale * BOARD_IMAGE_VIEW_HEIGHT_HALF - window.height * 0.5f);
    // Scales the default height as well and is added after the clamp, so the clamp does not cut
    // it. It is 0 at scale 1; with a default y of 360 and scale 1.2 it adds 72.
    d.y += m_defaultPosition.y * scale - m_defaultPosition.y;
    point = gfx::Vec2(m_defaultPosition.x + d.x, m_defaultPosition.y + d.y);
    return point;
}

// Gives the window space left over by the board at its fitted scale. Each value is the total for
// both sides, not one margin, and turns negative when the board is larger than the window.
gfx::Size CObjectBoard::getBackgoundSpaceSize() const {
    const gfx::Size window = windowSize();
    return gfx::Size(window.width - BOARD_DEFAULT_VIEW_WIDTH * m_fFitScale,
                     window.height - BOARD_DEFAULT_VIEW_HEIGHT * m_fFitScale);
}

// --- touch ---

bool CObjectBoard::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    // One touch drives the camera at a time: a second one is refused until the first has ended or
    // been cancelled.
    if (m_bTouchActive || !INGAME::BOARD::IsGameDragEnable() || !touch) return false;
    hideCenterTip();
    // The start point is kept in world space because dragTo compares it with touch locations.
    m_touchStart = convertToWorldSpace(convertToNodeSpace(touch->getLocation()));
    m_bTouchActive = true;
    m_bDragging = false;
    // The zoom cap holds for a single touch, so each new one starts without it.
    m_bZoomCapped = false;
    return true;
}

void CObjectBoard::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (!m_bTouchActive || !touch) return;
    // Dragging can be switched off while the finger is down; the touch is then dropped and later
    // moves are ignored.
    if (!INGAME::BOARD::IsGameDragEnable()) {
        m_bTouchActive = false;
        return;
    }
    dragTo(touch->getLocation());
}

// Turns the finger's distance from the start point into zoom and its direction into a board shift.
// The first move beyond the threshold does not move the board; it only switches to drag state.
void CObjectBoard::dragTo(const gfx::Vec2& p) {
    const float distance = m_touchStart.distance(p);
    if (!m_bDragging) {
        if (distance <= kDragThreshold) return;
        fadeLabels(true);
        fadePopups(true);
        // The start point moves to where the drag began, so zoom grows from a distance of 0.
        // Otherwise the board would jump by at least 0.2 in scale at the first drag step.
        m_touchStart = p;
        m_bDragging = true;
        // Ends a running focus or glide, which would otherwise keep overwriting the scale and
        // position set below.
        stopAllActions();
        return;
    }
    // Each 100 units of distance add 1.0 to the fitted scale, so 30 units add 0.3.
    float zoom = distance / 100.0f + m_fFitScale;
    // The cap latches for the rest of the touch. With a fitted scale of 1.0 and a limit of 1.5, 60
    // units ask for 1.6 and set the cap; moving back to 20 units still gives 1.5, not 1.2.
    if (zoom > m_fZoomLimit) m_bZoomCapped = true;
    if (m_bZoomCapped) zoom = m_fZoomLimit;
    // The scale must be set before dragToBoardPosition runs, since that method converts points
    // through the board's current transform.
    setScale(zoom);
    const gfx::Vec2 target(m_defaultPosition.x + (m_touchStart.x - p.x) * zoom,
                           m_defaultPosition.y + (m_touchStart.y - p.y) * zoom);
    setPosition(dragToBoardPosition(target, zoom));
}

// Mirrors the target around the default position, so the board follows the finger, then pulls the
// result back until the window stays inside the camera bounds. Because dragTo has already
// multiplied by the zoom, it counts twice: a finger moved 10 to the right at zoom 1.2 gives 12,
// then 14.4 before the bounds apply.
gfx::Vec2 CObjectBoard::dragToBoardPosition(const gfx::Vec2& target, float scale) {
    const gfx::Vec2 r(m_defaultPosition.x + (m_defaultPosition.x - target.x) * scale,
                      m_defaultPosition.y + (m_defaultPosition.y - target.y) * scale);
    gfx::Vec2 rb = convertToNodeSpace(r);
    const gfx::Vec2 cb = convertToNodeSpace(getPosition());
    // dx and dy are the planned move in board coordinates. Subtracting them from a window corner
    // tells which board point will lie under that corner after the move.
    const float dx = rb.x - cb.x;
    const float dy = rb.y - cb.y;
    const gfx::Size window = windowSize();
    const gfx::Vec2 tl = convertToNodeSpace(gfx::Vec2(0, window.height));
    const gfx::Vec2 br = convertToNodeSpace(gfx::Vec2(window.width, 0));
    // The bounds are stored in the order left, top, right, bottom, in board coordinates with y
    // pointing up.
    const float minX = m_cameraBound[0], maxY = m_cameraBound[1], maxX = m_cameraBound[2], minY = m_cameraBound[3];
    // Adds the overshoot back to the move. With maxX 800, a right edge at 790 and dx -30, the edge
    // would reach 820, so rb.x grows by 20 and the edge stops at 800.
    if (br.x - dx > maxX) rb.x += (br.x - dx) - maxX;
    if (tl.x - dx < minX) rb.x += (tl.x - dx) - minX;
    if (br.y - dy < minY) rb.y += (br.y - dy) - minY;
    if (tl.y - dy > maxY) rb.y += (tl.y - dy) - maxY;
    return convertToWorldSpace(rb);
}

void CObjectBoard::onTouchEnded(gfx::Touch*, gfx::Event*) {
    if (!m_bTouchActive) return;
    m_bTouchActive = false;
    // The reset runs from a short action instead of inside the touch event. After a plain tap it
    // has nothing to move, as ResetMoveCamera glides only when a drag had begun.
    if (INGAME::BOARD::IsGameDragEnable())
        CStateMachine::runAction(gfx::Sequence::create(
            gfx::DelayTime::create(0.001f), gfx::CallFunc::create([this] { ResetMoveCamera(); })));
}

void CObjectBoard::onTouchCancelled(gfx::Touch*, gfx::Event*) {
    // Unlike a normal end, a cancelled touch schedules the reset without asking whether dragging
    // is enabled.
    m_bTouchActive = false;
    CStateMachine::runAction(gfx::Sequence::create(gfx::DelayTime::create(0.001f),
                                                   gfx::CallFunc::create([this] { ResetMoveCamera(); })));
}

void CObjectBoard::ResetMoveCamera() {
    if (m_bDragging) {
        runAction(gfx::Spawn::create(gfx::EaseSineInOut::create(gfx::MoveTo::create(0.3f, m_defaultPosition)),
                                     gfx::EaseSineInOut::create(gfx::ScaleTo::create(0.3f, m_fFitScale))));
        fadeLabels(false);
        fadePopups(false);
    }
    m_bDragging = false;
}

// Dims the blocks for a drag and restores them afterwards. The three part masks share no bits, so
// their fades do not touch each other: 0x100 takes the toll label's alpha, 0x200 the multiplier
// label's, and 0xC7F covers the other parts faded here.
void CObjectBoard::fadeLabels(bool dragStart) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return;
    for (CObjectBlock* block : g_pObjBlock) {
        const stRgnBlockInfo* info = block ? map->GetBlock(block->getBlockIndex()) : nullptr;
        if (!info || !info->reserved25) continue;  // the label flag
        const bool owned = block->getStructInfo().bOwnerFlag != 0;
        const int index = block->getBlockIndex();
        if (dragStart) {
            block->changeStructOpacity(0xC7F, 0.3f, 75);
            // During a drag the multiplier label disappears and an owned block shows its toll
            // label instead.
            block->changeStructOpacity(0x200, 0.3f, 0);
            if (owned) block->changeStructOpacity(0x100, 0.3f, labelAlpha(index, true));
        } else {
            block->changeStructOpacity(0xC7F, 0.3f, 255);
            block->changeStructOpacity(0x200, 0.3f, labelAlpha(index, false));
            // The toll label is hidden again when the block has a multiplier above 1.0 or its
            // multiple flag; an owned block without either keeps it.
            if (owned && (block->getTollMultiple() > 1.0 || block->getMultipleFlag()))
                block->changeStructOpacity(0x100, 0.3f, 0);
        }
    }
}

void CObjectBoard::fadePopups(bool dragStart) {
    gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer();
    if (!scene) return;
    for (gfx::Node* child : scene->getChildren()) {
        const int tag = child->getTag();
        // Negative tags are skipped first because -1 has all bits set and would match the mask.
        if (tag < 0 || !(tag & kPopupFadeMask) || !dynamic_cast<CUIPopUp*>(child)) continue;
        // Stops actions still running on the popup, such as an earlier fade back to 255, before it
        // fades to 20.
        if (dragStart) child->stopAllActions();
        child->runAction(CCQ7RecurseFadeTo::create(0.3f, dragStart ? 20 : 255, false));
    }
}

// --- game pad ---


bool CObjectBoard::onPadKeyState(int key, bool pressed, float) {
    // Handled ahead of the select mode test, so the same key can also leave that mode. Either way
    // the previous block selection is dropped.
    if (key == kKeyL1 && pressed) {
        m_bKeypadSelectMode = !m_bKeypadSelectMode;
        m_nKeypadSelectObjectIndex = -1;
        return true;
    }
    // In select mode all other input, releases included, goes to the keypad handler.
    if (m_bKeypadSelectMode) return INGAME::KEYPAD::ProcessIngamePadKeyState(key, pressed);

    gfx::Vec2 centre;
    bool selected = false;
    // While this button has a centre, the A key acts on it rather than on the selected block.
    if (getCurDiceBtnCenter(0, centre, selected)) {
        if (key == kKeyA) {
            // A press on an already selected button is consumed without sending another touch.
            if (pressed && selected) return true;
            cUtil::MakeFakeTouchMessage(centre.x, centre.y, pressed ? 1 : 2);
            return true;
        }
        if (key == kKeyX || key == kKeyY) {
            if (!pressed) return false;
            gfx::Vec2 choice;
            bool unused = false;
            // The press counts as handled even when the chosen button has no centre to touch.
            if (getCurDiceBtnCenter(key == kKeyX ? 2 : 1, choice, unused))
                cUtil::MakeFakeTouchMessage(choice.x, choice.y, 0);
            return true;
        }
        if (!pressed) return false;
    } else {
        if (!pressed) return false;
        if (key == kKeyA) {
            // Without a dice button, A clicks the block picked earlier with the direction keys.
            // The index is -1 when nothing was picked, and the key is then left unhandled.
            const int index = m_nKeypadSelectObjectIndex;
            if (!INGAME::DATA::IsValidBlockIndex(index) || index >= static_cast<int>(g_pObjBlock.size()) ||
                !g_pObjBlock[index])
                return false;
            g_pObjBlock[index]->clickBlock();
            return true;
        }
    }

    const bool previous = key == 1010 || key == 1012;
    const bool next = key == 1011 || key == 1013;
    if (!previous && !next) return false;
    const int count = INGAME::DATA::GetBlockCount();
    int index = m_nKeypadSelectObjectIndex;
    // With no selection the start is set one step off, because the loop moves before it looks.
    // Previous starts at 1 and tries 0 first; next, with 32 blocks, starts at 31 and passes 32 to
    // GetValidBlockIndex.
    if (index < 0) index = previous ? 1 : count - 1;
    // Bounded by the block count, so the search ends even if no block can be selected; the old
    // selection then stays.
    for (int tries = 0; tries < count; ++tries) {
        index = INGAME::DATA::GetValidBlockIndex(previous ? index - 1 : index + 1);
        CObjectBlock* block = index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[index] : nullptr;
        if (!block || block->getState() == 15) continue;
        // Moving the selection only plays the click effect; the real click comes with the A key.
        block->clickEffect();
        m_nKeypadSelectObjectIndex = index;
        return true;
    }
    return false;
}

// --- hidden chat unlock ---

#ifdef ORVITH_DEBUG_CHAT_UNLOCK
namespace {

bool chatButtonShown() {
    CUIHud* hud = g_pObjBoard ? g_pObjBoard->getHud(0) : nullptr;
    return hud && hud->isChatButtonVisible();
}

}  // namespace
#endif

void CObjectBoard::pushCheatBlock(int blockIndex) {
#ifdef ORVITH_DEBUG_CHAT_UNLOCK
    if (chatButtonShown()) return;
    // Four collected entries that did not unlock the chat are thrown away before the next one is
    // added.
    if (m_tappedBlocks.size() > 3) m_tappedBlocks.clear();
    m_tappedBlocks.insert(blockIndex);
#else
    (void)blockIndex;
#endif
}

// Unlocks the chat once all four blocks have been collected, in whatever order, and returns true
// for that call. With the chat button already visible it returns false at once.
bool CObjectBoard::ChecktoCheatBlock() {
#ifdef ORVITH_DEBUG_CHAT_UNLOCK
    if (chatButtonShown()) return false;
    for (int block : kCheatBlocks)
        if (!m_tappedBlocks.count(block)) return false;
    if (CUIHud* hud = getHud(0)) hud->setChatButtonVisible(true);
    if (gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer()) {
        if (cChatUiLayer* chat = cChatUiLayer::node()) {
            chat->InitChatUiLayer();
            // The layer starts hidden; BOARD_POP_CHATTING opens it later through m_pChatLayer.
            chat->setVisible(false);
            // An earlier layer with this tag is removed first, so the tag and m_pChatLayer both
            // refer to the new one.
            scene->removeChildByTag(kChatLayerTag);
            scene->addChild(chat, kChatLayerTag, kChatLayerTag);
            m_pChatLayer = chat;
        }
    }
    m_tappedBlocks.clear();
    return true;
#else
    return false;
#endif
}
