// @file One block: the special corners' decorations, the festival marks and the multiplier effect.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/cDataFileManager.h"
#include "host/engine/Actions.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "story/STORYMODE.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

namespace T = BLOCK_TELEGRAM;

// Keeps the decorations that last on a block in step with the game: the animated pair on a special
// corner, the festival mark and the multiplier effect. A corner's look is a state from 0 to 3
// stored in the user data of its front and back sprites, so the sprites themselves are the record.
// SetSpecialBlockEffect swaps the pair and may schedule checkSpecialBlockIdle, which picks the
// waiting look or the idle look from the tokens present. initSpecialBlock must run first, since
// the corner's tag decides which art, position and rules apply.
constexpr int kTagIsland = 11;
constexpr int kTagFestival = 12;
constexpr int kTagTour = 13;
constexpr int kFestivalMarkOffset = 4;   // upper depth + 4
// Lets festivalTextNow tell an olympic mark from a plain one, as both sit under the same tag.
constexpr int kOlympicMarkData = 9999;   // user data of the olympic mark
constexpr int kSpecialIdleAction = 105;  // the chained idle check
constexpr int kMultipleEffectTag = 1003;
constexpr int kMultipleStartTag = 1002;
constexpr const char* kMonopolyFile = "spr/GameEffectMonopoly.q7spr";
constexpr const char* kBombStartFile = "spr/specialstage.q7spr";
constexpr const char* kBlockNameFile = "spr/img_font_ingame.q7spr";

struct CornerKind {
    const char* file;
    const char* prefix;
};

// The table follows the order of the tags 11 to 13, so tag 12 picks the second row. Other tags,
// including the 0 of an ordinary block, give null.
const CornerKind* cornerKind(int tag) {
    static const CornerKind kinds[] = {
        {"spr/GameEffectIsland.q7spr", "island_"},
        {"spr/GameEffectOlympic.q7spr", "Olympic_"},
        {"spr/GameEffectWorldTour.q7spr", "spaceship_"},
    };
    return tag >= kTagIsland && tag <= kTagTour ? &kinds[tag - kTagIsland] : nullptr;
}

// The number itself is stored in the pointer, which must never be dereferenced. A node whose user
// data was never set reads back as state 0.
void* stateData(int state) { return reinterpret_cast<void*>(static_cast<intptr_t>(state)); }
int dataState(const gfx::Node* node) { return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())); }

// The result can still be null, so callers test it before a lookup.
const cDataFileManager* dataTables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }

template <size_t N>
std::string fieldText(const char (&field)[N]) {
    // The length is bounded because a field filled to its last byte has no terminator.
    return std::string(field, strnlen(field, N));
}

}  // namespace

// --- special corners ---

void CObjectBlock::initSpecialBlock() {
    // Reset first, so a repeated call or an early return leaves the block as an ordinary one. If
    // two corner numbers were equal, the first match would win.
    m_bSpecialBlock = false;
    m_nSpecialTag = 0;
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    if (!board || m_nBlockIndex < 0) return;
    if (m_nBlockIndex == board->iIslandBlockNum) m_nSpecialTag = kTagIsland;
    else if (m_nBlockIndex == board->iEventBlockNum) m_nSpecialTag = kTagFestival;
    else if (m_nBlockIndex == board->iTravelBlockNum) m_nSpecialTag = kTagTour;
    m_bSpecialBlock = m_nSpecialTag != 0;
}

CCQ7SpriteACT* CObjectBlock::GetSpecialBlockEffect() const {
    gfx::Node* board = getParent();
    if (!board || !m_nSpecialTag) return nullptr;
    // The front sprite is preferred, and the back one answers when the front has no art. Both
    // carry the same state.
    gfx::Node* node = board->getChildByTag(m_nLowerDepth + m_nSpecialTag);
    if (!node) node = board->getChildByTag(m_nUpperDepth + m_nSpecialTag);
    return dynamic_cast<CCQ7SpriteACT*>(node);
}

int CObjectBlock::GetSpecialBlockEffectState() const {
    const CCQ7SpriteACT* effect = GetSpecialBlockEffect();
    // -1 means no pair is shown; it equals none of the states 0 to 3, so any request then builds a
    // new pair.
    return effect ? dataState(effect) : -1;
}

void CObjectBlock::ClearSpecialBlockEffect() {
    gfx::Node* board = getParent();
    if (!board || !m_nSpecialTag) return;
    board->removeChildByTag(m_nLowerDepth + m_nSpecialTag);
    board->removeChildByTag(m_nUpperDepth + m_nSpecialTag);
}

CCQ7SpriteACT* CObjectBlock::GetNewSpecialBlockEffect(int state, bool front) {
    const CornerKind* kind = cornerKind(m_nSpecialTag);
    if (!kind || state < 0 || state > 3) return nullptr;
    // State 2 at the front of the festival corner gives "Olympic_c_front".
    const std::string scene = std::string(kind->prefix) + static_cast<char>('a' + state) + (front ? "_front" : "_back");
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kind->file, scene.c_str());
    if (!sprite) return nullptr;
    const Anchors at = getAnchors();
    sprite->setPosition(m_nSpecialTag == kTagIsland ? at.island : m_nSpecialTag == kTagFestival ? at.olympic : at.tour);
    // The festival animation plays once and stays on its end; the other two corners loop.
    sprite->aniSetPlayLoop(m_nSpecialTag != kTagFestival);
    sprite->playAnimation();
    sprite->setUserData(stateData(state));
    // The block's name is attached to the back sprite alone, so it appears once per pair and goes
    // away with it.
    if (!front) {
        const cDataFileManager* tables = dataTables();
        const _RGNINFO_CLIENT* row = tables ? tables->GetRgnInfoClient(m_nBlockIndex) : nullptr;
        const std::string label = row ? fieldText(row->strBlockNameScene) : std::string();
        if (INGAME::DATA::IsValidSceneName(label.c_str()))
            if (CCQ7SpriteACT* name = CCQ7SpriteACT::spriteSceneWithFile(kBlockNameFile, label.c_str()))
                sprite->addChild(name);
    }
    return sprite;
}

bool CObjectBlock::SetSpecialBlockEffect(int state, bool chain) {
    // Asking for the current state changes nothing: the animation is not restarted and a scheduled
    // idle check stays in place.
    if (GetSpecialBlockEffectState() == state) return true;
    gfx::Node* board = getParent();
    if (!m_nSpecialTag || !board) return false;
    ClearSpecialBlockEffect();
    stopActionByTag(kSpecialIdleAction);  // the check of the pair just removed
    float length = 0.0f;
    bool shown = false;
    if (CCQ7SpriteACT* front = GetNewSpecialBlockEffect(state, true)) {
        board->addChild(front, m_nLowerDepth + m_nSpecialTag, m_nLowerDepth + m_nSpecialTag);
        length = front->aniGetLength();
        shown = true;
    }
    if (CCQ7SpriteACT* back = GetNewSpecialBlockEffect(state, false)) {
        board->addChild(back, m_nUpperDepth + m_nSpecialTag, m_nUpperDepth + m_nSpecialTag);
        // With both sprites present, the back one's length sets the delay of the idle check.
        length = back->aniGetLength();
        shown = true;
    }
    if (!shown) {
        // The idle look ends the chain: without its art the idle check would pick it again for ever.
        if (chain && state != 3) checkSpecialBlockIdle();
        return false;
    }
    // State 2 is followed by the idle check on every corner, state 0 only off the festival corner,
    // where SetSpecialBlockEffectEnd ends it instead. States 1 and 3 last until another call.
    if (chain && (state == 2 || (state == 0 && m_nSpecialTag != kTagFestival))) {
        gfx::Action* later = gfx::Sequence::create(gfx::DelayTime::create(length),
                                                   gfx::CallFunc::create([this] { checkSpecialBlockIdle(); }), nullptr);
        later->setTag(kSpecialIdleAction);
        runAction(later);
    }
    return true;
}

void CObjectBlock::SetSpecialBlockEffectEnd() {
    const int state = GetSpecialBlockEffectState();
    if (state != 0) {
        // State 2 is already on its way out, so it is left to finish.
        if (state != 2) checkSpecialBlockIdle();
        return;
    }
    gfx::Node* board = getParent();
    // The board is not null here: state 0 can only have been read from a sprite found on it.
    CCQ7SpriteACT* parts[2] = {
        dynamic_cast<CCQ7SpriteACT*>(board->getChildByTag(m_nLowerDepth + m_nSpecialTag)),
        dynamic_cast<CCQ7SpriteACT*>(board->getChildByTag(m_nUpperDepth + m_nSpecialTag)),
    };
    float remaining = 0.0f;
    for (CCQ7SpriteACT* part : parts) {
        if (!part) continue;
        // Only the stored state changes, not the art. Off the festival corner that is all, as the
        // check scheduled with state 0 is still pending.
        part->setUserData(stateData(2));
        if (m_nSpecialTag != kTagFestival) continue;
        // The festival sprites finish their run before leaving: at 1.2 s of a 2.0 s animation, 0.8
        // s remain and the idle check waits that long.
        const float left = part->aniIsPlaying() ? part->aniGetLength() - part->aniGetCurrentTime() : 0.0f;
        part->timeToSayGoodbye(left > 0.0f ? left : 0.0f);
        if (part->aniIsPlaying()) remaining = left > 0.0f ? left : 0.0f;
    }
    if (m_nSpecialTag != kTagFestival) return;
    stopActionByTag(kSpecialIdleAction);
    gfx::Action* later = gfx::Sequence::create(gfx::DelayTime::create(remaining),
                                               gfx::CallFunc::create([this] { checkSpecialBlockIdle(); }), nullptr);
    later->setTag(kSpecialIdleAction);
    runAction(later);
}

// More than a count: on the tour corner it also clears the marks of seats whose token is gone. A
// token that comes back is not counted until a new tour message marks it.
int CObjectBlock::countTokensOnCorner() {
    int count = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const CObjectPlayer* token = g_pObjPlayer[seat];
        const bool here = token && token->getCurrentBlock() == m_nBlockIndex;
        if (m_nSpecialTag == kTagTour) {
            if (!here) m_bTourMark[seat] = false;
            if (here && m_bTourMark[seat]) ++count;
        } else if (here) {
            ++count;
        }
    }
    return count;
}

void CObjectBlock::checkSpecialBlockIdle() {
    if (!m_bSpecialBlock || !INGAME::DATA::GetMapRgnInfo()) return;
    if (!cSingleton<CInGameData>::sharedClass()->getGameScene()) return;
    if (m_nSpecialTag == kTagFestival) {
        // The festival corner has no waiting look, so tokens are not counted.
        SetSpecialBlockEffect(3, true);
        return;
    }
    const int count = countTokensOnCorner();
    // `chain` must be false here. With true, missing art for state 1 would call this method again,
    // which would ask for state 1 again without end. As it is, failure falls through to the idle
    // look.
    if (count > 0 && SetSpecialBlockEffect(1, false)) return;
    SetSpecialBlockEffect(3, true);
}

void CObjectBlock::checkSpecialBlock() {
    // Only the waiting look depends on tokens being present, so other states are left to run out.
    if (!m_bSpecialBlock || GetSpecialBlockEffectState() != 1) return;
    if (m_nSpecialTag == kTagTour) {
        // The -1 names no seat, which makes tourEffectNow clear all four marks.
        if (countTokensOnCorner() == 0) BLOCK_DELETE_EFFECT_START_TOUR(0, this, -1);
    } else if (m_nSpecialTag == kTagIsland) {
        if (countTokensOnCorner() == 0) BLOCK_DELETE_EFFECT_ISLAND(0, this);
    }
}

void CObjectBlock::tourEffectNow(int messageId, int player) {
    const bool seat = player >= 0 && player < 4;
    if (messageId == T::BLOCK_EFFECT_TOUR) {
        // The mark is set before the look changes, so the idle check that follows can count this
        // token.
        if (seat) m_bTourMark[player] = true;
        SetSpecialBlockEffect(0, true);
    } else if (messageId == T::BLOCK_EFFECT_START_TOUR) {
        if (seat) m_bTourMark[player] = false;
        SetSpecialBlockEffect(2, true);
    } else if (messageId == T::BLOCK_DELETE_EFFECT_START_TOUR) {
        for (int i = 0; i < 4; ++i)
            if (!seat || i == player) m_bTourMark[i] = false;
        checkSpecialBlockIdle();
    }
}

// --- festival marks ---

gfx::Node* CObjectBlock::getFestivalMark() const {
    gfx::Node* board = getParent();
    return board ? board->getChildByTag(m_nUpperDepth + kFestivalMarkOffset) : nullptr;
}

void CObjectBlock::removeFestivalMark() {
    if (gfx::Node* board = getParent()) board->removeChildByTag(m_nUpperDepth + kFestivalMarkOffset);
}

void CObjectBlock::openFestivalMark(const char* group, bool olympic) {
    // The old mark goes before the new one is made, so if the art is missing the block ends up
    // with no mark.
    removeFestivalMark();
    gfx::Node* board = getParent();
    if (!board) return;
    CCQ7SpriteACT* mark = setEffectPlayer(group, 0, true);
    if (!mark) return;
    if (olympic) mark->setUserData(stateData(kOlympicMarkData));
    board->addChild(mark, m_nUpperDepth + kFestivalMarkOffset, m_nUpperDepth + kFestivalMarkOffset);
}

void CObjectBlock::festivalTextNow() {
    textBanner("spr/GameEffectTextBase.q7spr", "Festival", 80.0f, false);
    const CScriptMgr* scripts = CScriptMgr::getInstance();
    if (scripts && scripts->GetUseInGameScript() && g_pScriptSystem) g_pScriptSystem->StopProcess();
    // Past this point only the special stage opens marks, and only on a block flagged for a
    // festival.
    if (!STORYMODE::IsSpecialStageMode() || !m_stStructInfo.bFestivalFlag) return;
    const gfx::Node* mark = getFestivalMark();
    if (mark && dataState(mark) == kOlympicMarkData)
        BLOCK_OPEN_BIGFESTIVAL(0, this);
    else if (!mark && IsStructBuild(&m_stStructInfo, PROPERTY_KIND_LAND))
        BLOCK_OPEN_FESTIVAL(0, this);
}

// --- multiplier effect ---

void CObjectBlock::multipleEffectNow(int pending, int multiple) {
    // Removed before the lookup, so a multiple with no table row simply clears the old effect.
    removeChildByTag(kMultipleEffectTag);
    const cDataFileManager* tables = dataTables();
    if (const _MULTIPLE_EFFECT_DATA* row = tables ? tables->GetMultipleEffectData(multiple) : nullptr) {
        // Scene names end in the side counted from 1, so side 0 adds "1".
        const std::string scene = fieldText(row->strMultiSceneName) + std::to_string(m_nSide + 1);
        if (CCQ7SpriteACT* effect =
                CCQ7SpriteACT::spriteMultiSceneWithFile(DataFileName(row->strFileName).c_str(), scene.c_str())) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            // A child of the block and not of the board, so it moves with the block. The start
            // effect goes one step higher, at 3, and plays over it.
            addChild(effect, 2, kMultipleEffectTag);
        }
    }
    std::string start;
    const char* file = kMonopolyFile;
    // Other values of `pending` leave the name empty, and only the loop above is refreshed.
    if (pending == 1 || pending == 4) {
        start = STRINGUTIL::printed("Block_Start%d", m_nSide + 1);
    } else if (pending == 2) {
        start = STRINGUTIL::printed("Block_Monopoly%d", m_nSide + 1);
    } else if (pending == 5) {
        start = STRINGUTIL::printed("Block_Bomb_%d", m_nSide + 1);
        file = kBombStartFile;
    }
    if (!start.empty()) {
        if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(file, start.c_str())) {
            effect->aniSetPlayLoop(false);
            effect->playAnimation();
            effect->timeToSayGoodbye(effect->aniGetLength());
            removeChildByTag(kMultipleStartTag);
            addChild(effect, 3, kMultipleStartTag);
        }
    }
    // The request is used up even when no art was found.
    m_nPendingMultipleEffect = 0;
}
