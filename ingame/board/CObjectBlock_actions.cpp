// @file One block: tint, fade, bounce and earthquake over its parts; markers, rule-change raise, holes, items and
// the story stage's bombs.
#include <cstdio>
#include <string>
#include <vector>

#include "host/engine/Actions.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBomb.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/scene/CSceneGame.h"
#include "story/STORYMODE.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Drives the visible side of one block by running actions on the nodes that form its picture and
// placing sprites over it. The placed sprites are children of the board, not of the block, so
// later calls find them again by tags computed from the block's index or depth fields. Tint, fade,
// bounce and earthquake first gather a node list, then pass each node through runOn. Incoming
// messages reach the methods ending in Now, which place sprites through boardEffect and
// boardEffectPair or send further delayed messages to blocks and the board. Without a parent
// board, those sprites are not placed.
constexpr int kActionTint = 10003;
constexpr int kActionFade = 10004;
constexpr int kActionBounce = 104;
constexpr int kActionBlink = 102;
// The tag bases from here to kBombTag lie 50 apart, so block indices must stay below 50. Index 50
// would give a reach mark tag of 5850, which is already the hole tag of block 0.
constexpr int kReachMarkTag = 5800;   // + block index
constexpr int kHoleTag = 5850;        // + block index
constexpr int kStopTag = 5900;        // + block index
constexpr int kBubbleTag = 5950;      // + block index
constexpr int kBombTag = 6000;        // + block index
constexpr const char* kLuckyFile = "spr/GameEffectBoardLuckyitem.q7spr";
constexpr const char* kSpecialFile = "spr/GameEffectSpecial.q7spr";
constexpr const char* kRaiseFile = "spr/GameRaiseBlock.q7spr";
constexpr const char* kBombFile = "spr/specialstage_bomb.q7spr";

// Gives null when the data, the scene or the map process is absent. Callers feed the result to
// dynamic_cast, which passes null through, so one test covers both a missing controller and one of
// another kind.
cMapBase* controller() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

/// Runs the action (or a copy) on the node and, for an animation sprite, on its chained sprite.
void runOn(gfx::Node* node, gfx::FiniteTimeAction* action, bool copy, int tag) {
    // Null nodes are accepted here, so callers can pass optional parts such as labels without
    // testing them first.
    if (!node || !action) return;
    // Without `copy` this node takes the caller's own object, so the same object must not be
    // handed to a second node.
    gfx::Action* run = copy ? action->clone() : action;
    if (!run) return;
    if (tag) {
        // A tag makes the new action replace the one of the same kind still running on this node,
        // so two tints never compete. A fade carries another tag and can run beside a tint. Tag 0
        // stops nothing.
        node->stopActionByTag(tag);
        run->setTag(tag);
    }
    node->runAction(run);
    if (auto* sprite = dynamic_cast<CCQ7SpriteACT*>(node)) {
        if (CCQ7SpriteACT* next = sprite->getNextSpr()) {
            // The chained sprite needs its own clone even when the first node took the original,
            // or it would come on screen without the effect.
            if (gfx::Action* again = action->clone()) {
                if (tag) again->setTag(tag);
                next->runAction(again);
            }
        }
    }
}

/// The first node takes the action itself unless `copy`; the others take copies.
void runOnAll(const std::vector<gfx::Node*>& nodes, gfx::FiniteTimeAction* action, bool copy) {
    // With `copy` false the first node gets the original and the rest get clones. With `copy` true
    // `first` starts false, so every node gets a clone and the caller keeps the original unused.
    bool first = !copy;
    for (gfx::Node* node : nodes) {
        runOn(node, action, !first, 0);
        first = false;
    }
}

}  // namespace

// --- parts ---

std::vector<gfx::Node*> CObjectBlock::frontParts() const {
    std::vector<gfx::Node*> out;
    gfx::Node* board = getParent();
    if (!board) return out;
    // The tags are offsets from this block's two depth fields. Tags with no child on the board are
    // skipped, so the result varies in length and may be empty.
    const int L = m_nLowerDepth, U = m_nUpperDepth;
    for (int tag : {L + 4, L + 7, L + 6, L + 5, L + 8, L + 9, L + 10, L + 11, L + 12, L + 13, U + 11, U + 12, U + 13,
                    L + 17, L + 16})
        if (gfx::Node* node = board->getChildByTag(tag)) out.push_back(node);
    // Only the holder's first child joins the list; the holder itself does not.
    if (gfx::Node* holder = board->getChildByTag(L + 50))
        if (!holder->getChildren().empty()) out.push_back(holder->getChildren().front());
    return out;
}

std::vector<gfx::Node*> CObjectBlock::backParts() const {
    std::vector<gfx::Node*> out;
    gfx::Node* board = getParent();
    if (!board) return out;
    // These tags mix depth offsets with index offsets. Upper depth + 4 is the festival mark, so
    // the mark follows the block's tints, fades and shakes.
    for (int tag : {m_nStructDepth + 3, m_nStructDepth + 48, m_nBlockIndex + 5351, m_nBlockIndex + 5392,
                    m_nUpperDepth + 4})
        if (gfx::Node* node = board->getChildByTag(tag)) out.push_back(node);
    return out;
}

void CObjectBlock::blockFrontAction(gfx::FiniteTimeAction* action, bool copy) {
    runOnAll(frontParts(), action, copy);
}

void CObjectBlock::blockBackAction(gfx::FiniteTimeAction* action, bool copy) {
    runOnAll(backParts(), action, copy);
}

void CObjectBlock::blockRunAction(gfx::FiniteTimeAction* action, bool copy) {
    // Both lists are joined before running so that only one node in total takes the original
    // action. Calling the front and back methods in turn with `copy` false would hand the same
    // object out twice.
    std::vector<gfx::Node*> nodes = frontParts();
    for (gfx::Node* node : backParts()) nodes.push_back(node);
    runOnAll(nodes, action, copy);
}

// --- tint and fade ---

std::vector<gfx::Node*> CObjectBlock::tintNodes() const {
    std::vector<gfx::Node*> out;
    auto add = [&out](gfx::Node* node) {
        if (node) out.push_back(node);
    };
    add(const_cast<CObjectBlock*>(this));
    add(m_pTile.get());
    // The money label is tinted only on an owned block, and the multiple label only while a
    // multiple above 1 or a festival mark applies.
    if (m_stStructInfo.bOwnerFlag) add(m_pMoneyLabel.get());
    if (m_dLastMultiple > 1.0 || getFestivalMark()) add(m_pMultipleLabel.get());
    if (gfx::Node* board = getParent()) {
        // The tower layer itself arrives through backParts; these controls inside it are tinted
        // individually, and a control that is not found is dropped by `add`.
        if (auto* tower = dynamic_cast<CCQ7UILayer*>(board->getChildByTag(m_nStructDepth + 3)))
            for (const char* name : {"<scene>document", "<scene>stamp1", "<scene>stamp2"}) add(tower->getControl(name));
    }
    for (gfx::Node* node : backParts()) add(node);
    return out;
}

std::vector<gfx::Node*> CObjectBlock::opacityNodes() const {
    std::vector<gfx::Node*> out;
    auto add = [&out](gfx::Node* node) {
        if (node) out.push_back(node);
    };
    add(const_cast<CObjectBlock*>(this));
    add(m_pTile.get());
    // Exactly one of the two labels is chosen, so a fade back to 255 does not bring up the money
    // label while the multiple is on show.
    const bool multiple = m_dLastMultiple > 1.0 || getFestivalMark();
    if (multiple) add(m_pMultipleLabel.get());
    else add(m_pMoneyLabel.get());
    if (gfx::Node* board = getParent()) {
        for (int offset : {5310, 5433, 5474, 5515, 5269, 5557}) add(board->getChildByTag(m_nBlockIndex + offset));
        add(board->getChildByTag(m_nStructDepth + 3));
    }
    for (gfx::Node* node : backParts()) add(node);
    // Only tokens resting here fade with the block. A token on its way elsewhere has a target that
    // differs from its current block and keeps its opacity.
    for (CObjectPlayer* token : g_pObjPlayer)
        if (token && token->getCurrentBlock() == m_nBlockIndex && token->getTargetBlock() == m_nBlockIndex)
            add(token);
    return out;
}

void CObjectBlock::blockTint(float duration, int red, int green, int blue) {
    // The casts do not clamp, so callers must pass 0 to 255; 256 would wrap to 0.
    const auto r = static_cast<gfx::GLubyte>(red), g = static_cast<gfx::GLubyte>(green),
               b = static_cast<gfx::GLubyte>(blue);
    // The RefPtr holds the template action alive for the whole loop, since the nodes run clones
    // and none of them owns the original.
    gfx::RefPtr<gfx::FiniteTimeAction> tint(gfx::TintTo::create(duration, r, g, b));
    for (gfx::Node* node : tintNodes()) runOn(node, tint.get(), true, kActionTint);
}

void CObjectBlock::LayerTint(gfx::FiniteTimeAction* action, int red, int green, int blue) {
    // The reference is held because `action` only serves as a template here and is released when
    // the method ends, even if no node took a clone.
    gfx::RefPtr<gfx::FiniteTimeAction> keep(action);
    const gfx::Color3B colour(static_cast<gfx::GLubyte>(red), static_cast<gfx::GLubyte>(green),
                              static_cast<gfx::GLubyte>(blue));
    for (gfx::Node* node : tintNodes()) {
        // The colour is set at once, so the action that follows starts from it and not from
        // whatever tint the node had.
        node->setColor(colour);
        runOn(node, action, true, kActionTint);
    }
}

void CObjectBlock::blockTintNormal(float duration) {
    // The tile's blink is stopped first; left running, it would go on changing the tile beside the
    // new tint.
    if (m_pTile) m_pTile->stopActionByTag(kActionBlink);
    const stSTRUCT_INFO& s = m_stStructInfo;
    // The first condition that holds wins. A block with both cYellowSandCnt and cBlackOutCnt set
    // turns to 198, 156, 8 and not to grey; when the first count falls to zero, the next call
    // gives 90, 90, 90. White is the untinted state.
    if (s.cYellowSandCnt) blockTint(duration, 198, 156, 8);
    else if (s.cBlackOutCnt) blockTint(duration, 90, 90, 90);
    else if (s.cDiseaseWideCnt) blockTint(duration, 156, 206, 140);
    else if (m_nMapKind == 5 && getStatusMark(3)) blockTint(duration, 198, 156, 8);
    else blockTint(duration, 255, 255, 255);
}

void CObjectBlock::blockOpacityAction(float duration, int opacity) {
    // Clamped before the cast, because 300 would otherwise wrap to 44 instead of meaning fully
    // opaque.
    const auto value = static_cast<gfx::GLubyte>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
    gfx::RefPtr<gfx::FiniteTimeAction> fade(gfx::FadeTo::create(duration, value));
    for (gfx::Node* node : opacityNodes()) runOn(node, fade.get(), true, kActionFade);
}

void CObjectBlock::LayerOpacityNormal(gfx::FiniteTimeAction* action) {
    // Works as LayerTint does: the caller's action is a template kept alive for the loop, and the
    // fade tag makes each clone replace an unfinished fade on its node.
    gfx::RefPtr<gfx::FiniteTimeAction> keep(action);
    for (gfx::Node* node : opacityNodes()) runOn(node, action, true, kActionFade);
}

// --- bounce and earthquake ---

void CObjectBlock::blockBounce() {
    // A lambda and not a single action, because runOn is called with `copy` false and each node
    // must receive an object of its own.
    auto body = [] {
        // The moves add up to zero (-15 + 20 - 5), so a node that finishes the bounce is back
        // where it began. Any change to one step must be balanced in the others.
        return gfx::EaseBounceOut::create(gfx::Sequence::create(gfx::MoveBy::create(0.08f, gfx::Vec2(0, -15)),
                                                                gfx::MoveBy::create(0.08f, gfx::Vec2(0, 20)),
                                                                gfx::MoveBy::create(0.08f, gfx::Vec2(0, -5)), nullptr));
    };
    for (gfx::Node* node : {static_cast<gfx::Node*>(m_pTile.get()), static_cast<gfx::Node*>(m_pMoneyLabel.get()),
                            static_cast<gfx::Node*>(m_pMultipleLabel.get())})
        runOn(node, body(), false, kActionBounce);
    for (gfx::Node* node : backParts()) runOn(node, body(), false, kActionBounce);
    // Front parts drop with the tile but then jump, peaking above their resting place. The drop of
    // 15 and the jump's offset of 15 cancel out, and the whole takes 0.28 seconds against 0.24 for
    // the tile.
    for (gfx::Node* node : frontParts())
        runOn(node,
              gfx::EaseBounceOut::create(gfx::Sequence::create(gfx::MoveBy::create(0.08f, gfx::Vec2(0, -15)),
                                                               gfx::JumpBy::create(0.2f, gfx::Vec2(0, 15), 20, 1),
                                                               nullptr)),
              false, kActionBounce);
}

gfx::FiniteTimeAction* CObjectBlock::blockEarthquakeAction() {
    std::vector<gfx::FiniteTimeAction*> steps;
    // Steps alternate -3, +3, so the count must stay even for the node to end at its starting
    // height. Six steps of 0.055 seconds make a shake of 0.33 seconds.
    for (int i = 0; i < 6; ++i) steps.push_back(gfx::MoveBy::create(0.055f, gfx::Vec2(0, i % 2 ? 3.0f : -3.0f)));
    return gfx::Sequence::create(steps);
}

void CObjectBlock::blockEarthquake() {
    // The action is built anew for each node, which is why `copy` can be false. Tag 0 leaves
    // running actions alone, so a shake does not cut off a bounce.
    for (gfx::Node* node : {static_cast<gfx::Node*>(m_pTile.get()), static_cast<gfx::Node*>(m_pMoneyLabel.get()),
                            static_cast<gfx::Node*>(m_pMultipleLabel.get())})
        runOn(node, blockEarthquakeAction(), false, 0);
    for (gfx::Node* node : frontParts()) runOn(node, blockEarthquakeAction(), false, 0);
    for (gfx::Node* node : backParts()) runOn(node, blockEarthquakeAction(), false, 0);
}

// --- effects placed on the board ---

CCQ7SpriteACT* CObjectBlock::boardEffect(const char* file, const std::string& scene, gfx::Vec2 at, int z, int tag,
                                         bool selfRemoving) {
    gfx::Node* board = getParent();
    CCQ7SpriteACT* sprite = board ? CCQ7SpriteACT::spriteMultiSceneWithFile(file, scene.c_str()) : nullptr;
    // Returning here, before the removal below, means that missing art leaves the earlier sprite
    // with this tag in place.
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->playAnimation();
    // One-shot effects leave after exactly one run of their animation. Others stay until something
    // removes their tag.
    if (selfRemoving) sprite->timeToSayGoodbye(sprite->aniGetLength());
    // The tag acts as a slot: a new sprite takes the place of the old one. Tag 0 means no slot, so
    // such effects can overlap, and they are stored under -1.
    if (tag) board->removeChildByTag(tag);
    board->addChild(sprite, z, tag ? tag : -1);
    return sprite;
}

CCQ7SpriteACT* CObjectBlock::boardEffectPair(const char* file, const std::string& first, const std::string& loop,
                                             gfx::Vec2 at, int z, int tag, bool paused) {
    // The opening sprite is placed without self-removal, because it carries the loop that follows
    // and must outlive its own animation.
    CCQ7SpriteACT* start = boardEffect(file, first, at, z, tag, false);
    CCQ7SpriteACT* next = CCQ7SpriteACT::spriteMultiSceneWithFile(file, loop.c_str());
    // With no loop art the opening stands alone, and the result is null if that is missing too.
    if (!next) return start;
    next->aniSetPlayLoop(true);
    if (paused) next->aniSetPauseOnEnd(true);
    if (start) {
        start->addNextSpr(next, nullptr);
        return start;
    }
    // With no opening art the loop is placed directly in the same slot, so the lasting state is
    // still shown.
    return boardEffect(file, loop, at, z, tag, false);
}

void CObjectBlock::effectNow(int messageId) {
    namespace T = BLOCK_TELEGRAM;
    const gfx::Vec2 centre = getBlockCenterByBoard(false);
    const gfx::Vec2 stand = getAnchors().tokenStand;
    const gfx::Vec2 origin = getBlockOriginByBoard();
    const int z = m_nDepthBase + 9;
    const int i = m_nBlockIndex;
    switch (messageId) {
        case T::BLOCK_EARTHQUAKE_BOUNCE:
            boardEffect("spr/GameEffectBlackOut.q7spr", STRINGUTIL::printed("earthquake_%d_a", m_nSide + 1), getPosition(), z, 0, true);
            break;
        case T::BLOCK_KITBROOK_REMOTE_BUILD_EFFECT:
            boardEffect("spr/GameRemoteCons.q7spr", "buildEff", centre, z, 0, true);
            break;
        case T::BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT:
            boardEffect(kSpecialFile, STRINGUTIL::printed("god_eff_%d", m_nSide + 1), centre, z, 0, true);
            break;
        case T::BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE:
            boardEffect(kSpecialFile, "rulechange_special", centre, z, 0, true);
            // The activity change is sent along with the picture, with no delay, and does not
            // depend on whether the sprite could be made.
            BLOCK_ACTIVITY_CHANGE(0, this);
            break;
        case T::BLOCK_KITBROOK_START_BLOCK_NEWFEATURE:
            boardEffect(kSpecialFile, "rulechange_startpoint", centre, z, 0, true);
            break;
        case T::BLOCK_KITBROOK_HERMES_EFFECT:
            boardEffect("spr/GameEffectGkEffect.q7spr", STRINGUTIL::printed("Missile_Firecracker_eft_%d", m_nSide + 1), centre, z, 0,
                        true);
            break;
        case T::BLOCK_ACTIVE_BLACK_HOLE:
        case T::BLOCK_ACTIVE_WHITE_HOLE: {
            const bool black = messageId == T::BLOCK_ACTIVE_BLACK_HOLE;
            // Both kinds of hole share one slot per block, so opening one replaces the other.
            // Block 7 uses tag 5857.
            boardEffectPair(kLuckyFile, black ? "blackhole_a" : "whitehole_a", black ? "blackhole_b" : "whitehole_b",
                            stand, z, i + kHoleTag, false);
            textBanner("spr/GameEffectTextBase.q7spr", black ? "Blackhole" : "Whitehole", 80.0f, false);
            break;
        }
        case T::BLOCK_DEACTIVE_BLACK_HOLE:
        case T::BLOCK_DEACTIVE_WHITE_HOLE:
            // Uses the slot of the open hole, so the closing animation replaces the loop and then
            // removes itself, leaving the slot empty.
            boardEffect(kLuckyFile, messageId == T::BLOCK_DEACTIVE_BLACK_HOLE ? "blackhole_c" : "whitehole_c", stand, z,
                        i + kHoleTag, true);
            break;
        case T::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW:
            boardEffect(kLuckyFile, "contract_2", centre, z, 0, true);
            break;
        case T::BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE:
            boardEffect(kLuckyFile, "contract_1", centre, z, 0, true);
            break;
        case T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START:
            // The follow-up sprite is set to pause on its end and holds there until the END
            // message puts Stop_c in the same slot.
            boardEffectPair(kLuckyFile, "Stop_a", "Stop_b", stand, z, i + kStopTag, true);
            break;
        case T::BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END:
            boardEffect(kLuckyFile, "Stop_c", stand, z, i + kStopTag, true);
            break;
        case T::BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD:
            boardEffect(kLuckyFile, STRINGUTIL::printed("auto_build_%d", m_nSide + 1), origin, z, 0, true);
            break;
        case T::BLOCK_TAKE_AIM:
            // The aim is given a fixed stay of 3 seconds in place of the animation's own length,
            // hence no self-removal in the call.
            if (CCQ7SpriteACT* aim = boardEffect(kBombFile, "Bomb_Aim", centre, z, 0, false)) {
                aim->stopAllActions();
                aim->timeToSayGoodbye(3.0f);
            }
            break;
        case T::BLOCK_CREATE_BOMB: createBombNow(); break;
        case T::BLOCK_BOMB_IS_GOT:
            if (CObjectBomb* bomb = getBomb()) bomb->BOMB_ACTIVITY_OUT(0, this);
            break;
        case T::BLOCK_RAISE_EFFECT: raiseNow(); break;
        case T::BLOCK_RAISE_RELEASE: raiseReleaseNow(); break;
        case T::BLOCK_RAISE_PRECEDENCE_EFFECT:
            // The raise and the focus are both delayed by 300 ms so that they start together. The
            // default focus follows at 1300 ms, one second later.
            BLOCK_RAISE_EFFECT(300, this);
            if (g_pObjBoard) {
                g_pObjBoard->BOARD_BLOCK_FOCUS(300, this, i, 500, 0.5f);
                g_pObjBoard->BOARD_DEFAULT_FOCUS(1300, this);
            }
            break;
        default: break;
    }
}

void CObjectBlock::shadowEffectNow(bool start) {
    const gfx::Vec2 centre = getBlockCenterByBoard(false);
    // Both pictures are untagged one-shots at the same place and depth, so a quick start and end
    // can overlap without removing each other.
    boardEffect(kLuckyFile, start ? "cloak_1" : "cloak_2", centre, m_nDepthBase + 9, 0, true);
    boardEffect(kLuckyFile, start ? "2nin_1" : "2nin_2", centre, m_nDepthBase + 9, 0, true);
}

void CObjectBlock::stunBubbleNow(int trapState) {
    const gfx::Vec2 stand = getAnchors().tokenStand;
    const int tag = m_nBlockIndex + kBubbleTag;
    // State 0 ends the bubble; any other value starts it. Both use the same slot, so the end
    // picture replaces the idle loop.
    if (trapState == 0) {
        boardEffect(kLuckyFile, "scope_bubble_end", stand, m_nDepthBase + 9, tag, true);
        return;
    }
    boardEffectPair(kLuckyFile, "scope_bubble_start", "scope_bubble_idle", stand, m_nDepthBase + 9, tag, false);
}

void CObjectBlock::reachMarkerNow(bool on) {
    gfx::Node* board = getParent();
    if (!board) return;
    // The old marker goes first in both cases, so switching on twice leaves one marker and
    // switching off without one does nothing.
    board->removeChildByTag(m_nBlockIndex + kReachMarkTag);
    if (!on) return;
    CCQ7SpriteACT* marker = setWorldPosition(getEffectSpr("BlockSelect", "Point", 0, -1));
    if (!marker) return;
    marker->aniSetPlayLoop(true);
    marker->playAnimation();
    board->addChild(marker, m_nDepthBase + 9, m_nBlockIndex + kReachMarkTag);
}

// --- rule-change raise ---

void CObjectBlock::fadeNeighbours(float outSeconds, float inSeconds, int inDelayMs) {
    const int count = static_cast<int>(g_pObjBlock.size());
    // Also keeps the modulo below from dividing by zero when no blocks exist.
    if (count <= 1) return;
    // The blocks form a ring: with 32 of them, block 0 has neighbours 31 and 1. Adding `count`
    // before subtracting keeps the index from going negative.
    for (int index : {(m_nBlockIndex + count - 1) % count, (m_nBlockIndex + 1) % count}) {
        CObjectBlock* next = g_pObjBlock[index];
        if (!next || next == this) continue;
        // Two messages per neighbour: fade out now, fade in after `inDelayMs`. The delay should
        // not be shorter than `outSeconds`, or the return would begin before the block has
        // vanished.
        next->BLOCK_OPACITY(0, this, outSeconds, 0);
        next->BLOCK_OPACITY(inDelayMs, this, inSeconds, 255);
    }
}

void CObjectBlock::raiseNow() {
    BLOCK_ZORDER_RAISE(0, this);
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    std::string letter;
    GetRaiseEffectAlphabetWithPosType(map ? map->GetPosType(m_nBlockIndex) : 0, m_nSide, letter);
    // Timing is read from the LB track whatever letter this block uses, so the other letters' art
    // has to keep the same timing.
    const float start = CCQ7SpriteACT::getScriptDelayFromTrack(kRaiseFile, "LB_up_back", "land_start");
    const float up = CCQ7SpriteACT::getScriptDelayFromTrack(kRaiseFile, "LB_up_back", "land_up");
    // If land_start is at 0.4 s and land_up at 0.9 s, the block starts moving after 400 ms, rises
    // for 0.5 s, and the map is told at 900 ms.
    const float rise = up - start;
    if (CCQ7SpriteACT* back =
            boardEffectPair(kRaiseFile, letter + "_up_back", letter + "_idle", getPosition(), m_nStructDepth + 1,
                            m_nStructDepth + 1, false)) {
        // The idle sprite is paused as soon as the pair is placed.
        if (CCQ7SpriteACT* idle = back->getNextSpr()) idle->pauseAnimation();
    }
    boardEffect(kRaiseFile, letter + "_up_top", getPosition(), m_nStructDepth + 49, 0, true);
    BLOCK_UP(static_cast<int>(start * 1000.0f), this, false, rise, true);
    fadeNeighbours(start, rise, static_cast<int>(start * 1000.0f));
    if (auto* map8 = dynamic_cast<cKitbrookMap*>(controller()))
        map8->NET_KITBROOK_LAND_UP_DOWN_EFFECT(static_cast<int>(start * 1000.0f + rise * 1000.0f), this);
}

void CObjectBlock::raiseReleaseNow() {
    gfx::Node* board = getParent();
    if (board) board->removeChildByTag(m_nStructDepth + 1);
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    std::string letter;
    GetRaiseEffectAlphabetWithPosType(map ? map->GetPosType(m_nBlockIndex) : 0, m_nSide, letter);
    // The closing picture takes the raise's slot but is drawn one step below the block's current
    // depth, which is still the raised one here.
    boardEffect(kRaiseFile, letter + "_end", getPosition(), getLocalZOrder() - 1, m_nStructDepth + 1, true);
    const float down = CCQ7SpriteACT::getScriptDelayFromTrack(kRaiseFile, "LB_end", "land_down");
    const int downMs = static_cast<int>(down * 1000.0f);
    BLOCK_POS_ORIGIN(0, this, down);
    // The draw order is restored only once the block is down. Doing it at the start would let it
    // sink behind other nodes while still lowering.
    BLOCK_ZORDER_ORIGIN(downMs, this);
    fadeNeighbours(down, 0.3f, downMs);
    if (auto* map8 = dynamic_cast<cKitbrookMap*>(controller())) map8->NET_KITBROOK_LAND_UP_DOWN_EFFECT(downMs, this);
}

// --- story bombs ---

CObjectBomb* CObjectBlock::getBomb() const {
    // No pointer to the bomb is kept; the board's child tag is the only record, so removing that
    // child is enough to forget the bomb.
    gfx::Node* board = getParent();
    return board ? dynamic_cast<CObjectBomb*>(board->getChildByTag(m_nBlockIndex + kBombTag)) : nullptr;
}

void CObjectBlock::createBombNow() {
    gfx::Node* board = getParent();
    if (!board) return;
    CObjectBomb* bomb = create_func<CObjectBomb>::create(m_nBlockIndex);
    if (!bomb) return;
    gfx::Vec2 at = getBlockCenterByBoard(false);
    // The bomb sits 5 units off the centre on both axes. On a block that is both top and left, a
    // centre of (100, 200) gives (95, 205).
    if (isTopBlock()) at.y += 5.0f;
    else at.y -= 5.0f;
    if (isLeftBlock()) at.x -= 5.0f;
    else at.x += 5.0f;
    bomb->setPosition(at);
    // Any earlier bomb is replaced, keeping one per block. Its depth is below that of the effects
    // at depth base + 9, so those draw over it.
    board->removeChildByTag(m_nBlockIndex + kBombTag);
    board->addChild(bomb, m_nDepthBase + 5, m_nBlockIndex + kBombTag);
}

void CObjectBlock::UpdateBombOpacity(bool covered) {
    if (!STORYMODE::IsSpecialStageMode()) return;
    if (CObjectBomb* bomb = getBomb()) bomb->UpdateBombOpacity(covered);
}
