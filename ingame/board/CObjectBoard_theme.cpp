// @file The board: the theme park's night, the monopoly warning, skill events over block ranges and at points of
// time, the rule-change board's special blocks and the easy-mode recommendation mark.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/RulesTypes.h"
#include "rules/cCiceroneAi.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupX.h"

namespace {

// This value is passed to addChild as both z-order and tag, as is kFinishWarningTag. The finish
// warning's number is the larger one, so it is drawn over the night warning when both are up.
constexpr int kNightWarningTag = 0x200001;
constexpr int kFinishWarningTag = 0x400000;
constexpr int kEasyRecomTag = 5044;
constexpr int kStopSkill = 709;
constexpr int kRuleChangeNotice = 51;
constexpr int kTipBeforeNight = 16;
constexpr int kTipNight = 17;
constexpr const char* kFinishWarningFile = "spr/GameEffectFinishWarning.q7spr";

cCiceroneAi* advisor() { return cSingleton<cCiceroneAi>::sharedClass(); }

/// A seat of the game that holds a user.
bool seatedUser(int seat) {
    // The limit of 0 to 3 also protects callers that index by seat after this test, such as
    // g_pObjPlayer[seat] in kitbrookSpecialBlockEffectNow.
    if (seat < 0 || seat > 3) return false;
    CSceneGame* scene = cSingleton<CInGameData>::sharedClass()->getGameScene();
    // A running game scene decides on its own; the room's player record counts only while there is
    // no scene.
    return scene ? scene->CheckPlayerPNum(seat) : cSingleton<cRoom>::sharedClass()->GetPlayerInfo(seat) != nullptr;
}

// Gives null for an index outside the ring, and a slot inside it may hold null too, so callers
// test the result before using it.
CObjectBlock* blockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                       : nullptr;
}

}  // namespace

// --- the theme park's night ---

void CObjectBoard::renderNightOpenWarning() {
    gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer();
    if (!scene) return;
    CCQ7PopupX* warning = CCQ7PopupX::simplePopup("spr/GameEffectWarning.q7spr", "Text_NightComing", false, 0);
    if (!warning) return;
    warning->setTouchEnabled(false);
    warning->preventTouchInside(false);
    warning->setIsKeypad_closePopupEnabled(false);
    warning->aniSayGoodbye();
    // Removing by tag first keeps a repeated call from stacking a second warning on the first.
    scene->removeChildByTag(kNightWarningTag);
    scene->addChild(warning, kNightWarningTag, kNightWarningTag);
}

// Only announces the change: m_bNightOpen and the background stay as they are until openNightNow
// runs.
void CObjectBoard::beforeOpenNightNow() {
    renderNightOpenWarning();
    advisor()->computingPlayingTipsWithType(0, kTipBeforeNight);
}

// Works as a switch, not as a one-way opening: the first call turns false into true and shows the
// night background, the next call turns it back. A doubled call therefore cancels itself.
void CObjectBoard::openNightNow(bool quiet) {
    m_bNightOpen = !m_bNightOpen;
    // The flag is flipped before this call because the new value selects the background.
    changeBoardBg(m_bNightOpen, quiet, true);
    advisor()->computingPlayingTipsWithType(0, kTipNight);
}

// --- the monopoly warning ---

void CObjectBoard::monopolyWarningNow(int seat, int finishType) {
    const bool danger = cSingleton<cRoom>::sharedClass()->checkEnemyByPnum(0, seat);
    const char* banner = nullptr;
    // A value of -1 means no advisor tip. The triple monopoly leaves it so and shows a banner
    // only.
    int tip = -1;
    switch (finishType) {
        case FinishType_AllTour:
            banner = danger ? "Tourism_Indanger" : "Tourism_Opportunities";
            tip = 3;
            break;
        case FinishType_LineMonopoly:
            banner = danger ? "Line_Indanger" : "Line_Opportunities";
            tip = 2;
            break;
        case FinishType_3Monopoly:
            banner = danger ? "Triple_Indanger" : "Triple_Opportunities";
            break;
        // Any other finish type ends here, before a banner or a tip is made.
        default: return;
    }
    // A missing scene or layer costs only the banner; the tip below is still considered.
    if (gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer()) {
        if (CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::createGameUI(kFinishWarningFile, banner)) {
            layer->setVolatilize(true);
            layer->playAnimation();
            const gfx::Size size = scene->getContentSize();
            layer->setPosition(gfx::Vec2(size.width / 2.0f, size.height / 2.0f));
            scene->removeChildByTag(kFinishWarningTag);
            scene->addChild(layer, kFinishWarningTag, kFinishWarningTag);
        }
    }
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // The tip, unlike the banner, also depends on the room: its seed type must apply this kind of
    // monopoly. The test for tip >= 0 comes first and drops the types without a tip.
    if (tip >= 0 && room && INGAME::DATA::IsApplyMonopoly(room->seedType, static_cast<EFinishType>(finishType)))
        advisor()->computingPlayingTipsWithType(seat, tip);
}

// --- skill events ---

void CObjectBoard::skillEventBlockListNow(const stSKILLEVENT_PARAMS& params) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return;
    // The mode places the range around the centre. With centre 10 and count 3, mode 1 covers 7 to
    // 9 without the centre, mode 2 covers 7 to 13, and any other mode covers 10 to 12, starting at
    // the centre itself.
    const int mode = params.iValue1;
    const int count = params.iValue2;
    const int centre = params.iBlock;
    // A count of zero is let through: mode 2 then still touches the centre block, since 2 * 0 + 1
    // is 1, while the other modes touch none.
    if (count < 0) return;
    // The range is computed in 64 bits, so that centre - count and 2 * count + 1 cannot overflow
    // for large parameters.
    int64_t first = centre;
    int64_t length = count;
    if (mode == 1) {
        first = static_cast<int64_t>(centre) - count;
    } else if (mode == 2) {
        first = static_cast<int64_t>(centre) - count;
        length = 2 * static_cast<int64_t>(count) + 1;
    }
    const int perSide = map->iSideBlockNum;
    // strnlen stops at the end of the field, so a text that fills it without a terminator is not
    // read past its end.
    const std::string name(params.strEffectText, strnlen(params.strEffectText, sizeof(params.strEffectText)));
    // A range longer than the ring touches each block once.
    if (length > static_cast<int64_t>(g_pObjBlock.size())) length = static_cast<int64_t>(g_pObjBlock.size());
    for (int64_t step = 0; step < length; ++step) {
        // The raw position can lie outside the ring: centre 1 with count 3 in mode 1 starts at -2.
        // It is therefore mapped by GetValidBlockIndex first, and a position that yields no block
        // is skipped.
        CObjectBlock* block = blockAt(INGAME::DATA::GetValidBlockIndex(first + step));
        if (!block) continue;
        // Each block gets its own zeroed parameters; only iValue3, the sprite file and the scene
        // name derive from the caller's set.
        stSKILLEVENT_PARAMS one{};
        one.iValue2 = 1;
        one.iBlock = block->getBlockIndex();
        one.iValue3 = params.iValue3;
        std::memcpy(one.strSprFileName, params.strSprFileName, sizeof(one.strSprFileName));
        std::string scene = name + "_block";
        // Multiples of the side length are the corners. For a text "fx" and 8 blocks per side,
        // block 16 gets "fx_block_edge" with iValue1 0; with 6 per side, block 12 gets
        // "fx_block_edge_6" with 1; other blocks get "fx_block" with 2. The test perSide > 0
        // prevents a modulo by zero.
        if (perSide > 0 && block->getBlockIndex() % perSide == 0) {
            if (perSide == 8) {
                one.iValue1 = 0;
                scene += "_edge";
            } else {
                one.iValue1 = 1;
                scene += "_edge_" + std::to_string(perSide);
            }
        } else {
            one.iValue1 = 2;
        }
        // A name too long for the field is cut to fit and still terminated.
        std::snprintf(one.strEffectText, sizeof(one.strEffectText), "%s", scene.c_str());
        block->BLOCK_SHOWEFFECT_SKILLEVENT(0, this, &one);
    }
}

void CObjectBoard::skillEventProcessNow(int pointOfTime, int seat, int block) {
    CObjectBlock* target = blockAt(block);
    // The order matters: target is tested before it is dereferenced, and the seat before it is
    // used for ownership and skill lookups. The effect needs a landmark on a block that this seat
    // owns.
    if ((pointOfTime == 1 || pointOfTime == 2) && target && seatedUser(seat) && target->isPNumProperty(seat) &&
        IsStructBuild(&target->getStructInfo(), PROPERTY_KIND_LANDMARK) &&
        cSingleton<cGlobal>::sharedClass()->GetApplySkill(kStopSkill, seat) > 0) {
        if (pointOfTime == 1)
            target->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END(0, this);
        else
            target->BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(0, this);
    }
    // The manager receives the event for every point of time, whether or not a stop effect was
    // played above.
    cSingleton<CSkillEventManager>::sharedClass()->EventProcess(static_cast<eSkillPointOfTime>(pointOfTime), seat,
                                                                 block);
}

// --- the rule-change board's special blocks ---

void CObjectBoard::kitbrookSpecialBlockEffectNow(int seat) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map || !seatedUser(seat)) return;
    CObjectPlayer* token = g_pObjPlayer[seat];
    const int perSide = map->iSideBlockNum;
    // A token on the start block triggers nothing, and a side length of zero or less must leave
    // here because the next step divides by it.
    if (!token || perSide <= 0 || token->getCurrentBlock() == map->iStartBlockNum) return;
    const int side = token->getCurrentBlock() / perSide;
    // Walks the token's side without its corner. With 8 blocks per side and the token on block 13,
    // side is 1 and the blocks 9 to 15 are searched.
    for (int index = side * perSide + 1; index <= side * perSide + perSide - 1; ++index) {
        if (map->GetPosType(index) != PosType_Temple) continue;
        if (CObjectBlock* block = blockAt(index)) block->BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT(0, this);
        // Only the first temple of the side counts; the search ends there.
        return;
    }
}

void CObjectBoard::kitbrookSpecialBlockChangeNow(int mode) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    for (CObjectBlock* block : g_pObjBlock) {
        // Without a map no block is changed, but the notice and the focus reset after the loop
        // still take place. The same holds for a mode other than 0 and 1.
        if (!block || !map) continue;
        const int posType = map->GetPosType(block->getBlockIndex());
        if (mode == 0 && posType == PosType_Temple) block->BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE(0, this);
        if (mode == 1 && posType == PosType_Start) block->BLOCK_KITBROOK_START_BLOCK_NEWFEATURE(0, this);
    }
    BOARD_POP_NOTICE(0, this, kRuleChangeNotice, 0);
    BOARD_DEFAULT_FOCUS(0, this);
}

// --- recommendation marks ---

void CObjectBoard::removeEasyRecom() {
    while (getChildByTag(kEasyRecomTag)) removeChildByTag(kEasyRecomTag);
}
