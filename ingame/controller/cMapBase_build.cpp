// @file The controller's handlers of block changes: build questions and free builds, structures, record changes,
// monopolies, festivals and the change lists of skills.
#include <cstring>
#include <set>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/controller/TelegramIds.h"
#include "rules/cCiceroneAi.h"
#include "script/CScriptMgr.h"

using namespace mapbase;

namespace {

/// The board kinds with their own parts: the boss board and the rule-change board.
constexpr int kBossMapKind = MapKind_Adventure;
constexpr int kRuleChangeMapKind = MapKind_TempleMap;
/// The skill type of the automatic-build item.
constexpr int kAutoBuildSkill = 711;
/// The build question of the land-up rule.
constexpr int kSpecialBuildType = 3;
/// The telegram whose remaining time the monopoly effects wait for.
constexpr int kMonopolyWaitTelegram = 236;
/// Stagger of the toll effects of a burst of record changes, and of the blocks of one monopoly.
constexpr int kTollEffectStaggerMs = 75;
constexpr int kMonopolyStaggerMs = 300;
/// The festival level shown is at most this.
constexpr int kMaxOlympicLevel = 3;

/// The festival block of the running board, -1 without one.
int festivalBlock() {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    return board ? board->iEventBlockNum : -1;
}

/// The colour group of a block of the running board (-1 without one).
int groupOf(int index) {
    const stMapRgnInfo* board = INGAME::DATA::GetMapRgnInfo();
    const stRgnBlockInfo* info = board ? board->GetBlock(index) : nullptr;
    return info ? info->cGroupNo : -1;
}

}  // namespace

// --- 22002: a free build ---

void cMapBase::RecvSC_CHANGE_STRUCT_FREE(const SScChangeStructFree& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    if (!isMine(seat)) {
        playSound(41);
        return;
    }
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view) continue;
        const stSTRUCT_INFO& record = view->getStructInfo();
        // A block is offered if it has an owner who is not an enemy of the builder, is of the
        // plain state kind and can still take a further structure for this seat. Every other block
        // is locked against touches, so each view gets exactly one of the two calls.
        const bool offer = record.bOwnerFlag && !enemyBySvr(packet.iSvrPNum, record.OwnerServPNum) &&
                           posTypeOf(view->getBlockIndex()) == PosType_State &&
                           INGAME::BLOCK::IsAdditionalConstruction(&record, seat);
        if (offer)
            view->BLOCK_SELECT_FREE_BUILD(0, this);
        else
            view->BLOCK_DONT_TOUCH_ME(0, this);
    }
    const CObjectPlayer* own = token(seat);
    const CScriptMgr* tutorial = CScriptMgr::getInstance();
    const bool onStart = own && posTypeOf(own->getCurrentBlock()) == PosType_Start;
    // The focus and the notice wait 1500 ms only when the own token stands on the start block and
    // no tutorial runs; in all other cases they come at once.
    const int wait = onStart && !(tutorial && tutorial->isTutorialRunning()) ? 1500 : 0;
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_DEFAULT_FOCUS(wait, this);
        g_pObjBoard->BOARD_POP_SELECT_FREEBUILD_NOTICE(wait, this, seat);
    }
    cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(4, 0);
}

// --- 22003: the build question ---

void cMapBase::RecvSC_CHANGE_STRUCT_ASK(const SScChangeStructAsk& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat >= 0) {
        if (isMine(seat)) {
            if (g_pObjBoard) g_pObjBoard->BOARD_POP_STRUCT_ASK(0, this, packet.iRgnNum, packet.iSvrPNum, packet.iBuildType);
        } else {
            if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(0, this, 3, 0);
            playSound(41);
        }
    }
    // Remembered for any seat, seated or not, because RecvSC_CHANGE_STRUCT later compares its
    // block with this one to decide whether the land-up effects play.
    if (packet.iBuildType == kSpecialBuildType) setSpecialBuildBlock(packet.iRgnNum);
}

// --- 22004: a structure built or sold ---

void cMapBase::checkAttackValue(int seat, int delayMs) {
    // Compares the freshly computed total with the value kept in the token, so it has to run after
    // the change that may have moved the total. If the token holds 100 and the total is now 80, 80
    // is stored and the alarm runs from 100 to 80; equal values give no alarm. Boards other than
    // the boss board are left alone.
    CObjectPlayer* view = token(seat);
    if (!view || mapKind() != kBossMapKind) return;
    const int now = cSingleton<cGlobal>::sharedClass()->GetTotalDemageValue(seat);
    const int before = view->getAttackValue();
    if (now == before) return;
    view->setAttackValue(now);
    view->PLAYER_ATTACK_ALARM(delayMs, this, before, now, false);
}

void cMapBase::RecvSC_CHANGE_STRUCT(const SScChangeStruct& packet) {
    CObjectBlock* view = block(packet.iRgnNum);
    if (view && g_pObjBoard) {
        stSTRUCT_INFO record = packet.stStructInfo;
        g_pObjBoard->ChangeStruct(packet.iSvrPNum, view, record, 0, 0);
    }
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat >= 0) {
        checkAttackValue(seat, 0);
        // The camera goes to the built block at once and back to the default focus after 2000 ms,
        // which leaves the build effect in view meanwhile.
        if (packet.stSkill.iSkillType == kAutoBuildSkill && view) {
            view->BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD(0, this);
            if (g_pObjBoard) {
                g_pObjBoard->BOARD_BLOCK_FOCUS(0, this, packet.iRgnNum, 100, 0.5f);
                g_pObjBoard->BOARD_DEFAULT_FOCUS(2000, this);
            }
        }
        queueSkill(0, packet.stSkill, seat, -1);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);
    // The rule-change board: the land-up build of the remembered block plays its effects.
    if (mapKind() == kRuleChangeMapKind && seat >= 0 && packet.iRgnNum == getSpecialBuildBlock() && view) {
        // Cleared before the effects, so one land-up question plays them once; a later build on
        // the same block no longer matches. A build on a different block leaves the remembered one
        // in place.
        setSpecialBuildBlock(-1);
        if (g_pObjBoard) g_pObjBoard->BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0, this, seat, packet.iRgnNum);
        view->BLOCK_KITBROOK_REMOTE_BUILD_EFFECT(0, this);
    }
}

// --- 22005: a block record changed ---

void cMapBase::RecvSC_RGN_CHANGED(const SScRgnChanged& packet) {
    CObjectBlock* view = block(packet.iRgnNum);
    if (!view) return;
    if (mapKind() == kRuleChangeMapKind) {
        // The rule-change board takes the change only from a seated player, and raises or lowers the block first.
        const int seat = seatedSeat(packet.iSvrPNum);
        // This leaves the whole handler, so on this board a change from a seat that is not taken
        // does not reach the stored record either.
        if (seat < 0) return;
        const bool landUp = packet.stStructInfo.bIsLandUp != 0;
        // The flag is compared with the block's present height, so a record that repeats the same
        // state neither raises nor lowers the block again.
        if (landUp && !view->isRaiseBlock()) {
            view->setRaiseBlock(true);
            view->BLOCK_RAISE_PRECEDENCE_EFFECT(0, this);
            if (g_pObjBoard) g_pObjBoard->BOARD_KITBROOK_SPECIAL_BLOCK_EFFECT(0, this, seat, packet.iRgnNum);
        } else if (!landUp && view->isRaiseBlock()) {
            view->setRaiseBlock(false);
            view->BLOCK_RAISE_RELEASE(0, this);
        }
    }
    // Each toll effect already counted adds 75 ms, so with three counted the next one starts at
    // 225 ms. The count grows at the end of this handler, and only when an effect was really
    // started.
    const int stagger = g_pObjBoard ? g_pObjBoard->getTollEffectCount() * kTollEffectStaggerMs : 0;
    const stSTRUCT_INFO& next = packet.stStructInfo;
    // The old record is copied and the effect type asked while the view still holds the old data;
    // setStructInfo further down replaces it, after which there would be nothing left to compare.
    const stSTRUCT_INFO before = view->getStructInfo();
    const int effect = view->checkTollUpEffectType(next);

    const int kind = posTypeOf(packet.iRgnNum);
    const int32_t oldCount = before.iPayTollCnt;
    const int32_t newCount = next.iPayTollCnt;
    // These two kinds are redrawn when ownership appears or ends, or when the toll count changes.
    // Going from count 1 to 2 under one owner removes the old building at once, in the old owner's
    // colour and with count 1, and builds the new one after 1000 ms with count 2. A change of
    // owner alone, with the same count, does not enter this branch.
    if ((kind == PosType_Tour || kind == PosType_Beach) &&
        ((before.bOwnerFlag != 0) != (next.bOwnerFlag != 0) || oldCount != newCount)) {
        view->ClearBuildAnimations();
        if (before.bOwnerFlag) view->BLOCK_DESTROY_LAND(0, this, colourOf(before.OwnerServPNum), 0, oldCount);
        if (next.bOwnerFlag) view->BLOCK_BUILD_LAND(1000, nullptr, colourOf(next.OwnerServPNum), 0, newCount);
    }
    if (packet.iChangeType == 1) {
        view->BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE(0, this);
        view->BLOCK_DELETE_ALL_FESTIVAL(0, nullptr);
    } else if (packet.iChangeType == 2) {
        view->BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW(0, this);
        if (next.bFestivalFlag) view->BLOCK_OPEN_FESTIVAL(0, nullptr);
        // The change type here is 2, not 0, so ChangeOlympic moves the mark to this block but
        // leaves out the fireworks.
        if (next.cOlympicCnt != 0) ChangeOlympic(next.bFestivalFlag != 0, packet.iRgnNum, packet.iChangeType);
    }
    view->setStructInfo(next);
    // Any other effect value shows nothing and is not counted, so it does not delay the effects
    // that follow.
    if (effect == 1 || effect == 2) {
        if (effect == 1)
            view->BLOCK_EFFECT_TOLLS_UP(stagger, this);
        else
            view->BLOCK_EFFECT_TOLLS_FIREWORK(stagger, this);
        if (g_pObjBoard) g_pObjBoard->setTollEffectCount(g_pObjBoard->getTollEffectCount() + 1);
    }
}

// --- 22018: monopolies ---

void cMapBase::RecvSC_MONOPOLY(const std::vector<SScMonopoly>& groups) {
    // The remaining time of that telegram is the start offset for all groups, so the monopoly
    // effects begin after it is due.
    const int64_t wait = cSingleton<CMessenger>::sharedClass()->GetMessageRemainTime(kMonopolyWaitTelegram, nullptr,
                                                                                     nullptr);
    // A set, so an owner who completes several blocks or groups in one packet is celebrated once.
    std::set<int> owners;
    for (const SScMonopoly& group : groups) {
        const int32_t number = group.iMGNum;
        // Restarts for each group, so several groups play side by side while the blocks inside one
        // group follow each other.
        int k = 0;
        for (CObjectBlock* view : g_pObjBlock) {
            if (!view || groupOf(view->getBlockIndex()) != number) continue;
            // Only a block that was not yet in a monopoly plays the effects, which is why the old
            // state is read before setMonopoly below. Blocks already marked just get the new
            // multiplier, and a group without a monopoly has its marks cleared silently.
            if (group.bMonopoly && !view->getMonopoly()) {
                // With 1000 ms left to wait, the first three new blocks start at 1000, 1300 and
                // 1600 ms.
                const int at = static_cast<int>(wait) + kMonopolyStaggerMs * k;
                view->BLOCK_MONOPOLY(at, this);
                view->BLOCK_EFFECT_BLOCK_FIREWORKS(at, this);
                view->BLOCK_MONOPOLY_TEXT(at, this);
                const int32_t owner = view->getStructInfo().OwnerServPNum;
                if (view->getStructInfo().bOwnerFlag) owners.insert(owner);
                ++k;
            }
            view->setMonopoly(group.bMonopoly != 0, group.monopolyMulti);
        }
    }
    for (int owner : owners) {
        const int seat = seatedSeat(owner);
        if (CObjectPlayer* view = seat >= 0 ? token(seat) : nullptr) view->PLAYER_ACTIVITY_SUCCESS(0, this);
    }
}

// --- 22019 to 22021 and 23009: festivals ---

void cMapBase::RecvSC_CREATE_OLYMPIC_CHOOSE(const SScCreateOlympicChoose& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    CObjectPlayer* chooser = token(seatOf(packet.iSvrPNum));
    int wait = 0;
    const int festival = festivalBlock();
    // The effect on the festival block depends only on where the token stands, and it comes before
    // the test for a taken seat. The 1000 ms wait then holds back the block selection and the
    // notice until it has had time to play.
    if (chooser && festival >= 0 && chooser->getCurrentBlock() == festival) {
        if (CObjectBlock* view = block(festival)) view->BLOCK_EFFECT_OLYMPIC_BLOCK(0, this);
        wait = 1000;
    }
    if (seat < 0) return;
    if (isMine(seat)) {
        for (CObjectBlock* view : g_pObjBlock) {
            if (!view) continue;
            const stSTRUCT_INFO& record = view->getStructInfo();
            if (!record.bOwnerFlag || enemyBySvr(packet.iSvrPNum, record.OwnerServPNum))
                view->BLOCK_DONT_TOUCH_ME(wait, this);
            else
                view->BLOCK_SELECT_OLYMPIC(wait, this);
        }
        // The level is capped for display: a count of 2 stays 2, a count of 5 is shown as 3.
        const int level = packet.iNowOlympicCnt < kMaxOlympicLevel ? packet.iNowOlympicCnt : kMaxOlympicLevel;
        playSound(39);
        if (g_pObjBoard) {
            g_pObjBoard->BOARD_POP_SELECT_OLYMPIC_NOTICE(wait, this, seat, level);
            g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        }
        cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(2, 0);
    } else if (CObjectPlayer* view = token(seat)) {
        view->PLAYER_ALARM(0, this, 5, 0);
    }
    queueSkill(0, packet.stSkillFreeOlympicOpen, seat, -1);
}

void cMapBase::RecvSC_CREATE_OLYMPIC(const SScCreateOlympic& packet) {
    const int festival = festivalBlock();
    if (festival < 0) return;
    // A block number of -1 means that no block was picked: only the effect on the festival block
    // is taken away, and no record changes.
    if (packet.iRgnNum != -1) {
        CObjectBlock* view = block(packet.iRgnNum);
        if (!view) return;
        ChangeOlympic(packet.stSturctInfo.bFestivalFlag != 0, packet.iRgnNum, 0);
        view->setStructInfo(packet.stSturctInfo);
        return;
    }
    if (CObjectBlock* view = block(festival)) view->BLOCK_DELETE_EFFECT_OLYMPIC(400, this);
}

// Keeps the mark on at most one block by clearing every other marked view before setting the
// target. With an index that has no view, all marks are cleared and nothing new is set. A kind of
// 0 adds the fireworks and ends the effect on the festival block; other kinds just move the mark.
void cMapBase::ChangeOlympic(bool bigFestival, int index, int kind) {
    CObjectBlock* target = block(index);
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view || view == target || !view->getOlympic()) continue;
        view->setOlympic(false);
        view->BLOCK_DELETE_OLYMPIC(400, this);
    }
    if (!target) return;
    if (kind == 0) {
        target->BLOCK_EFFECT_BLOCK_FIREWORKS(400, this);
        target->BLOCK_EFFECT_OLYMPIC(400, this);
        if (CObjectBlock* festival = block(festivalBlock())) festival->BLOCK_EFFECT_END_OLYMPIC(400, this);
    }
    target->setOlympic(true);
    if (bigFestival)
        target->BLOCK_OPEN_BIGFESTIVAL(400, this);
    else
        target->BLOCK_OPEN_OLYMPIC(400, this);
}

void cMapBase::RecvSC_DELETE_OLYMPIC(const SScDeleteOlympic& packet) {
    CObjectBlock* view = block(packet.iRgnNum);
    if (!view) return;
    view->setStructInfo(packet.stSturctInfo);
    view->setOlympic(false);
    view->BLOCK_DELETE_OLYMPIC(200, this);
}

void cMapBase::RecvSC_CREATE_FESTIVAL(const std::vector<SScCreateFestival>& festivals) {
    for (const SScCreateFestival& festival : festivals) {
        CObjectBlock* view = block(festival.iRgnNum);
        if (!view) continue;
        view->setStructInfo(festival.stStructInfo);
        view->BLOCK_EFFECT_FESTIVAL(0, this);
    }
    // Focus and sound come once per packet, however many blocks it lists.
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(1500, this);
    playSound(2);
}

// --- 25198: the structure changes of a skill ---

void cMapBase::RecvSC_CHANGE_STRUCT_INFO_LIST(const SScChangeStructInfoList& packet,
                                              const std::vector<stChangeStructInfo>& changes) {
    if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, this);
    const int seat = seatOf(packet.iSvrPNum);
    const cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    const SkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    // Changes go through the skill queue only if the skill has a positive id and the skill manager
    // knows it. Each change is offered as an entry of its own, together with the skill.
    if (packet.stSkill.iSkillUID > 0 && skills && skills->GetSkillUIDInfo(packet.stSkill.iSkillUID)) {
        CSkillEventManager* queue = cSingleton<CSkillEventManager>::sharedClass();
        bool accepted = false;
        for (const stChangeStructInfo& change : changes) {
            ACTIVE_SKILL_INFO skill = packet.stSkill;
            stChangeStructInfo entry = change;
            if (queue->AddEventEffect(0, skill, seat, -1, &entry, -1)) accepted = true;
        }
        // One accepted entry is enough to leave here, so the list is not also applied directly by
        // the loop below.
        if (accepted) return;
    }
    for (const stChangeStructInfo& change : changes) {
        CObjectBlock* view = block(change.iRgnNum);
        if (!view || !g_pObjBoard) continue;
        // Starts from the present record because a change carries only the owner and the
        // structures; all other fields of the block must survive.
        stSTRUCT_INFO copy = view->getStructInfo();
        copy.bOwnerFlag = change.bOwnerFlag != 0 ? 1 : 0;
        copy.OwnerServPNum = change.OwnerServPNum;
        copy.stStruct = change.stStruct;
        g_pObjBoard->ChangeStruct(packet.iSvrPNum, view, copy, 0, 0);
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_UPDATE_TOTAL_ATTACK_VALUE(0, nullptr, seat);
}
