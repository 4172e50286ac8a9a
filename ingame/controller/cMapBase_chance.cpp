// @file The controller's handlers of chance cards, attacks on cities with their target choice, chance-card
// states, stand-alone skill effects and the map event.
#include <cstdio>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "host/engine/Actions.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "rules/CRgnInfo.h"
#include "rules/cCiceroneAi.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7Sprite.h"

using namespace mapbase;

namespace {

/// Attack cards by number.
constexpr int kCardEarthquake = 11;
constexpr int kCardExchange = 12;
constexpr int kCardForceSell = 13;
constexpr int kCardBlackout = 14;
constexpr int kCardDisease = 15;
constexpr int kCardDiseaseWide = 18;
constexpr int kCardTsunami = 19;
constexpr int kCardTransfer = 21;
/// Chance-card icons on a block.
constexpr int kIconChangeCity = 3;
constexpr int kIconForceSell = 7;
/// Skill types of the chance cards.
constexpr int kSkillSpecialCard = 21;
constexpr int kSkillAttackGrow = 44;
/// The board kinds with their own icons or attack values.
constexpr int kThemeParkMapKind = 4;
constexpr int kRuleChangeMapKind = MapKind_TempleMap;
/// The rule-change board's speed card.
constexpr int kCardHermes = 32;
/// The story special mode in which a reversed move redraws the reachable blocks.
constexpr int kStoryReverseMode = 3;
/// Receipt effect kinds of the board view.
constexpr int kReceiptIcon = 3;
constexpr int kReceiptColour = 4;
/// Map-event presentation.
constexpr int kMapEventZOrder = 0x8000;
const char* const kMapEventFile = "spr/map_event.q7spr";

bool themePark() { return mapKind() == kThemeParkMapKind; }

/// The icon of an attack card, -1 for a card without one.
int attackIcon(int card) {
    // The same card can have a different icon on the theme park board: blackout gives 10 there and
    // 4 elsewhere, tsunami 12 and 9. Callers with an arbitrary card number must test for -1 before
    // using the result.
    switch (card) {
    case kCardEarthquake: return 5;
    case kCardExchange:
    case kCardTransfer: return kIconChangeCity;
    case kCardForceSell: return kIconForceSell;
    case kCardBlackout: return themePark() ? 10 : 4;
    case kCardDisease: return 8;
    case kCardDiseaseWide: return themePark() ? 11 : 6;
    case kCardTsunami: return themePark() ? 12 : 9;
    default: return -1;
    }
}

// Takes a server seat and does nothing if that seat is not taken or has no token, so the attack
// handlers can call it for both sides without checks. The 400 ms delay matches that of the card
// icons on the blocks.
void activity(CMessengerObject* sender, int serverSeat, bool success) {
    const int seat = seatedSeat(serverSeat);
    CObjectPlayer* view = seat >= 0 ? token(seat) : nullptr;
    if (!view) return;
    if (success)
        view->PLAYER_ACTIVITY_SUCCESS(400, sender);
    else
        view->PLAYER_ACTIVITY_FAIL(400, sender);
}

}  // namespace

// --- 22014, 22015: chance cards opened and kept ---

void cMapBase::RecvSC_CHANCE_CARD_OPEN(const SScChanceCardOpen& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    const bool special = packet.applyAbilityChanceCard != 0 ||
                         (hasSkill(packet.stSkillChanceCard) && packet.stSkillChanceCard.iSkillType == kSkillSpecialCard);
    // The card is put up for any seat, while the alarm and the skill below need a seat that is
    // taken.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
        g_pObjBoard->BOARD_POP_CHANCECARD_OPEN(0, this, packet.iChanceCardNo, seat, special);
    }
    if (seat >= 0 && seated(seat)) {
        const CRgnInfo* rules = global()->getRgnInfoWithMode();
        // A card that acts at once is shown to every player.
        const bool shownToAll = rules && rules->GetGkTypeData(packet.iChanceCardNo).iActionKind != 0;
        if (!isMine(seat) && shownToAll) {
            if (CObjectPlayer* view = token(seat)) view->PLAYER_ALARM(0, this, 29, 4000);
        }
        queueSkill(0, packet.stSkillChanceCard, seat, -1);
    }
    cSingleton<cCiceroneAi>::sharedClass()->computingChanceCard(seat, packet.iChanceCardNo);
}

void cMapBase::RecvSC_CHANCE_CARD_GET(const SScChanceCardGet& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat < 0) return;
    // A player keeps one card at a time: a new one overwrites the old, and 0 stands for none, as
    // RecvSC_KEEP_CHANCE_CARD_USE sets it.
    player(seat)->Ps.cChanceCardNo = static_cast<uint8_t>(packet.iChanceCardNo);
    if (mapKind() == kRuleChangeMapKind && packet.iChanceCardNo == kCardHermes) {
        if (CObjectPlayer* view = token(seat)) view->PLAYER_KITBROOK_HERMES_ICON(0, this, false);
    }
}

// --- 22025, 22026: defences with a kept card ---

void cMapBase::RecvSC_KEEP_CHANCE_CARD_USE_CHOOSE(const SScKeepChanceCardUseChoose& packet) {
    const int seat = seatedSeat(packet.iDefendPNum);
    if (seat < 0) return;
    // In state 0 this decides between a toll question and an immediate reply: without money to
    // pay, the own client answers with false and shows nothing.
    const bool toll = packet.tPassMoney > 0;
    if (isMine(seat)) {
        // State 1 is an attack on a city and state 0 a toll. The attack question and the alarm
        // seen by the others share the same 1500 ms delay, so both appear together.
        if (packet.cState == 1) {
            if (g_pObjBoard)
                g_pObjBoard->BOARD_POP_ATTACK_DEFENCE(1500, this, packet.iDefendPNum, packet.iChanceCardNo,
                                                      packet.iRgnNum, packet.attackerChanceCardNo);
        } else if (packet.cState == 0) {
            if (toll) {
                if (g_pObjBoard)
                    g_pObjBoard->BOARD_POP_TOLL_DEFENCE(0, this, packet.iDefendPNum, packet.iChanceCardNo,
                                                        packet.iRgnNum, packet.tPassMoney);
                playSound(24);
            } else {
                NET_KEEP_CHANCE_CARD_USE(0, this, packet.iChanceCardNo, false);
            }
        }
    } else if (CObjectPlayer* view = token(seat)) {
        if (packet.cState == 1)
            view->PLAYER_ALARM(1500, this, 18, 4000);
        else if (packet.cState == 0 && toll)
            view->PLAYER_ALARM(0, this, 30, 4000);
    }
    // The attacker's number is checked as a server seat and handed on without translation. The
    // mark on the block appears for all clients, whichever side they are on.
    if (packet.cState == 1 && packet.iAttackPNum >= 0 && packet.iAttackPNum <= 3) {
        if (CObjectBlock* view = block(packet.iRgnNum)) view->BLOCK_ATTACK_RECOM(0, this, packet.iAttackPNum);
    }
    // The rule-change board's own defence question.
    if (mapKind() == kRuleChangeMapKind && packet.cState == 2) {
        if (isMine(seat)) {
            if (g_pObjBoard)
                g_pObjBoard->BOARD_POP_ATTACK_DEFENCE(1000, this, packet.iDefendPNum, packet.iChanceCardNo,
                                                      packet.iRgnNum, packet.attackerChanceCardNo);
        } else if (CObjectPlayer* view = token(seat)) {
            view->PLAYER_ALARM(0, this, 57, 0);
        }
    }
}

void cMapBase::RecvSC_KEEP_CHANCE_CARD_USE(const SScKeepChanceCardUse& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat < 0) return;
    cPlayer* user = player(seat);
    // The kept card is cleared only if it is the one that was used, so a different card held by
    // the player stays.
    if (user->Ps.cChanceCardNo == packet.iChanceCardNo) user->Ps.cChanceCardNo = 0;
    CObjectBlock* target = block(packet.iRgnNum);
    // A card used through a skill is shown by the skill queue alone; the return below keeps the
    // icons and alarms chosen by card number from playing as well.
    if (hasSkill(packet.stSkill)) {
        const int type = packet.stSkill.iSkillType;
        if (type == 5 || type == 47) {
            // The card went through its lucky form: the board shows that form as the card leaves.
            if (CObjectPlayer* view = token(seat)) view->setCardUsed(true);
            // Here the attacker is the acting seat and the card's user the second one, the reverse
            // of a plain skill. If the attacker's seat is not taken nothing is queued, though the
            // token is already flagged.
            const int attacker = seatedSeat(packet.iAttackSvrPNum);
            if (attacker >= 0) queueSkill(0, packet.stSkill, attacker, seat);
        } else {
            if (type == 4 && target) target->BLOCK_EFFECT_CHANCECARD_ICON(0, this, 0);
            queueSkill(0, packet.stSkill, seat, -1);
        }
        return;
    }
    // Shifts the defence behind the attack. If card 16 answers an earthquake, the attack icon
    // shows at 400 ms, the defence icon at 700 and the alarm at 3200; without an attack icon the
    // last two come at 400 and 2900.
    int c = 0;
    const int attackerCard = packet.iAttackChanceCardNo;
    // The range runs from 11 to 19, and numbers inside it that are no attack cards, such as 16 and
    // 17, still get -1 from attackIcon. The transfer card, 21, lies outside and shows no icon
    // here.
    const int icon = attackerCard >= kCardEarthquake && attackerCard <= kCardTsunami ? attackIcon(attackerCard) : -1;
    if (icon >= 0 && target) {
        target->BLOCK_EFFECT_CHANCECARD_ICON(400, this, icon);
        c = 300;
    }
    // Left null for the own seat, so the player alarms below appear only when somebody else used
    // the card. The icons depend on the block alone and are shown to everyone.
    CObjectPlayer* view = isMine(seat) ? nullptr : token(seat);
    switch (packet.iChanceCardNo) {
    case 7:
        if (view && posTypeOf(packet.iRgnNum) == PosType_DesertedIsland) view->PLAYER_ALARM(0, this, 12, 4000);
        break;
    case 16:
        if (target) {
            target->BLOCK_EFFECT_CHANCECARD_ICON(c + 400, this, 0);
            target->BLOCK_ALARM(c + 2900, this, 40, 4000);
        }
        break;
    case 17:
        if (target) target->BLOCK_EFFECT_CHANCECARD_ICON(c + 400, this, 2);
        if (view) {
            // An attack answered with this card raises the alarm on the block, a use without an
            // attacker's card raises it on the player.
            if (attackerCard != 0) {
                if (target) target->BLOCK_ALARM(c + 400, this, 41, 4000);
            } else {
                view->PLAYER_ALARM(c + 400, this, 15, 4000);
            }
        }
        break;
    case 20:
        if (target) target->BLOCK_EFFECT_CHANCECARD_ICON(c + 400, this, 1);
        if (view) view->PLAYER_ALARM(c + 400, this, 16, 0);
        break;
    case 26:
        if (target) target->BLOCK_EFFECT_CHANCECARD_ICON(c + 400, this, 13);
        if (view && attackerCard == 0) view->PLAYER_ALARM(c + 400, this, 26, 4000);
        break;
    default:
        break;
    }
}

// --- 22027: the target of an attack card ---

bool cMapBase::isAttackProtected(int card, const CObjectBlock& view) {
    // Earthquake and tsunami cannot pick a landmark, a block with nothing but land, or a tour or
    // beach block. A forced sale spares landmarks only. For every other card the answer is false,
    // so blackout and disease may pick a landmark too.
    const stSTRUCT_INFO& record = view.getStructInfo();
    const bool landmark = record.stStruct.cCell[PROPERTY_KIND_LANDMARK] != 0;
    if (card == kCardEarthquake || card == kCardTsunami) {
        const int kind = posTypeOf(view.getBlockIndex());
        return landmark || IsOnlyStructBuild(&record, PROPERTY_KIND_LAND) || kind == PosType_Tour ||
               kind == PosType_Beach;
    }
    if (card == kCardForceSell) return landmark;
    return false;
}

void cMapBase::RecvSC_ATTACK_CHOOSE(const SScAttackChoose& packet) {
    const int seat = seatOf(packet.iSvrPNum);
    const int card = packet.iGKNum;
    // These two cards begin with a city of the player's own, the others with one of an enemy; the
    // two groups therefore take different paths through the loop and the notices.
    const bool cityMove = card == kCardExchange || card == kCardTransfer;
    if (!isMine(seat)) {
        if (seat >= 0 && seated(seat)) {
            if (CObjectPlayer* view = token(seat))
                view->PLAYER_ALARM(0, this, card == kCardExchange ? 13 : card == kCardTransfer ? 19 : 14, 0);
        }
        return;
    }
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    int targets = 0;
    for (CObjectBlock* view : g_pObjBlock) {
        if (!view) continue;
        const stSTRUCT_INFO& record = view->getStructInfo();
        if (cityMove) {
            // A city with a landmark cannot be given away, so it falls through to the lock at the
            // end of the loop.
            if (view->isSrvPNumProperty(packet.iSvrPNum) && !record.stStruct.cCell[PROPERTY_KIND_LANDMARK]) {
                if (card == kCardExchange)
                    view->BLOCK_SELECT_CHANCECARD_CHANGECITY(0, this, packet.iSvrPNum, card);
                else
                    view->BLOCK_SELECT_CHANCECARD_TRANSFERCITY(0, this, packet.iSvrPNum, card);
                continue;
            }
        } else if (record.bOwnerFlag && enemyBySvr(packet.iSvrPNum, record.OwnerServPNum) &&
                   !isAttackProtected(card, *view)) {
            view->BLOCK_SELECT_CHANCECARD_ATTACK(0, this, packet.iSvrPNum, card);
            // Only attack cards count targets. City moves leave the count at 0, which is why the
            // test after the loop excludes them.
            ++targets;
            continue;
        }
        view->BLOCK_DONT_TOUCH_ME(0, this);
    }
    if (card >= kCardEarthquake && card <= kCardTransfer) cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(5, 0);
    // With nothing to attack, every block is put into state 1, replacing the lock the loop has
    // just set, and neither notice nor sound follows.
    if (!cityMove && targets == 0) {
        for (CObjectBlock* view : g_pObjBlock)
            if (view) view->changeState(1);
        return;
    }
    if (g_pObjBoard) {
        switch (card) {
        case kCardEarthquake:
        case kCardForceSell:
        case kCardBlackout:
        case kCardDisease:
        case kCardDiseaseWide:
        case kCardTsunami:
            g_pObjBoard->BOARD_POP_CHANCECARD_NOTICE_BLOCK_SELECT(0, this, seat, card);
            break;
        case kCardTransfer:
            g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_TRANSFER(0, this, seat, card);
            break;
        case kCardExchange:
            g_pObjBoard->BOARD_POP_CHANCECARD_DOUBLE_SELECT_NOTICE_EXCHANGE(0, this, seat, card);
            break;
        default:
            break;
        }
    }
    if (!cityMove) playSound(21);
}

// --- 23000 to 23007: attacks on cities ---

void cMapBase::RecvSC_EARTHQUAKE(const SScEarthquake& packet) {
    CObjectBlock* view = block(packet.iRgnNum);
    if (!view) return;
    stSTRUCT_INFO record = packet.stStructInfo;
    // The structure change and the bounce share the 1400 ms delay, so the building falls as the
    // block shakes, a second after the card icon at 400 ms.
    if (g_pObjBoard) g_pObjBoard->ChangeStruct(packet.iDefenderSvrPNum, view, record, 3, 1400);
    view->BLOCK_EARTHQUAKE_BOUNCE(1400, this);
    view->BLOCK_EFFECT_CHANCECARD_ICON(400, this, attackIcon(kCardEarthquake));
    activity(this, packet.iDefenderSvrPNum, false);
    activity(this, packet.iAttackerSvrPNum, true);
}

// The common path of blackout and disease: the record is replaced at once without ChangeStruct,
// since no building is torn down step by step. The icon comes at 400 ms and the alarm, which
// differs per card, at 2900. An unknown block ends the handler before either player reacts.
void cMapBase::cityAttackCopied(const SScEarthquake& packet, int card, int alarm) {
    CObjectBlock* view = block(packet.iRgnNum);
    if (!view) return;
    view->setStructInfo(packet.stStructInfo);
    view->BLOCK_EFFECT_CHANCECARD_ICON(400, this, attackIcon(card));
    view->BLOCK_ALARM(2900, this, alarm, 4000);
    activity(this, packet.iDefenderSvrPNum, false);
    activity(this, packet.iAttackerSvrPNum, true);
}

void cMapBase::RecvSC_BLACKOUT(const SScBlackOut& packet) { cityAttackCopied(packet, kCardBlackout, 38); }

void cMapBase::RecvSC_DISEASE(const SScDisease& packet) { cityAttackCopied(packet, kCardDisease, 34); }

void cMapBase::wideAttack(const SScTsunamiWide& packet, bool tsunami) {
    const int attacker = packet.iAttackerSvrPNum;
    const int victim = packet.iDefenderSvrPNum;
    // Both numbers have to be valid server seats; otherwise no block of the list is touched.
    if (attacker < 0 || attacker > 3 || victim < 0 || victim > 3) return;
    bool first = true;
    // The list is indexed by block number, so a slot and its view belong together. A slot counts
    // only if it is marked valid and its block has an owner before the change.
    for (int index = 0; index < MAX_STRUCT_INFO_NUM; ++index) {
        const stVALID_STRUCT_INFO& hit = packet.aValidStructInfo[index];
        CObjectBlock* view = block(index);
        if (!hit.bValid || !view || !view->getStructInfo().bOwnerFlag) continue;
        stSTRUCT_INFO record = hit.stStructInfo;
        if (tsunami) {
            if (g_pObjBoard) g_pObjBoard->ChangeStruct(victim, view, record, 2, 1900);
            view->BLOCK_EFFECT_CHANCECARD_ICON(400, this, attackIcon(kCardTsunami));
        } else {
            view->setStructInfo(record);
            view->BLOCK_EFFECT_CHANCECARD_ICON(400, this, attackIcon(kCardDiseaseWide));
            // The alarm belongs to the first block really hit, not to index 0: with hits on 5 and
            // 9 it appears on 5 only. The tsunami branch raises none.
            if (first) view->BLOCK_ALARM(2900, this, 39, 4000);
        }
        first = false;
    }
    // Outside the loop, so each side reacts once, however many blocks were hit.
    activity(this, victim, false);
    activity(this, attacker, true);
}

void cMapBase::RecvSC_TSUNAMI_WIDE(const SScTsunamiWide& packet) { wideAttack(packet, true); }

void cMapBase::RecvSC_DISEASE_WIDE(const SScDiseaseWide& packet) { wideAttack(packet, false); }

void cMapBase::RecvSC_FORCE_SELL(const SScChangeStruct& packet) {
    CObjectBlock* view = block(packet.iRgnNum);
    if (!view) return;
    stSTRUCT_INFO record = packet.stStructInfo;
    if (g_pObjBoard) g_pObjBoard->ChangeStruct(packet.iSvrPNum, view, record, 1, 400);
    view->BLOCK_EFFECT_CHANCECARD_ICON(400, this, kIconForceSell);
    const int seat = seatedSeat(packet.iSvrPNum);
    // Asked after ChangeStruct has been given the new record, and with the same 400 ms delay, so
    // the alarm goes with the sale.
    if (seat >= 0) checkAttackValue(seat, 400);
}

// --- 23003, 23004: cities exchanged and transferred ---

void cMapBase::RecvSC_CHANGECITY(const SScChangeCity& packet) {
    // The records are replaced at once, but colour and icon wait for the receipt times, so the
    // board keeps its old look until the deed effect has reached that point.
    const int colourTime = INGAME::DATA::GetReceiptTime(kReceiptColour);
    const int iconTime = INGAME::DATA::GetReceiptTime(kReceiptIcon);
    if (CObjectBlock* a = block(packet.iMyRgnNum)) {
        a->setStructInfo(packet.stMyStructInfo);
        a->BLOCK_UPDATE_STRUCT_COLOR(colourTime, this, colourOf(packet.iAttackerSvrPNum));
        a->BLOCK_EFFECT_CHANCECARD_ICON(iconTime, this, kIconChangeCity);
    }
    if (CObjectBlock* b = block(packet.iOpRgnNum)) {
        b->setStructInfo(packet.stOpStructInfo);
        b->BLOCK_UPDATE_STRUCT_COLOR(colourTime, nullptr, colourOf(packet.iDefenderSvrPNum));
        b->BLOCK_EFFECT_CHANCECARD_ICON(iconTime, this, kIconChangeCity);
    }
    if (g_pObjBoard)
        g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(0, this, 3, packet.iOpRgnNum, packet.iMyRgnNum,
                                                  seatOf(packet.iAttackerSvrPNum), seatOf(packet.iDefenderSvrPNum), 0);
    // Both sides may have gained or lost attack value, so both are compared, after both records
    // are in place.
    for (int spn : {packet.iAttackerSvrPNum, packet.iDefenderSvrPNum}) {
        const int seat = seatedSeat(spn);
        if (seat >= 0) checkAttackValue(seat, colourTime);
    }
}

void cMapBase::RecvSC_TRANSFERCITY(const SScTransferCity& packet) {
    CObjectBlock* view = block(packet.iRgnNum);
    // The old owner has to be read before setStructInfo overwrites the record. It stays -1 for a
    // missing or unowned block, and the loop at the end then skips that side.
    const int previous = view && view->getStructInfo().bOwnerFlag ? view->getStructInfo().OwnerServPNum : -1;
    if (g_pObjBoard)
        g_pObjBoard->BOARD_CITY_DEED_PAPER_EFFECT(0, this, 2, packet.iRgnNum, -1, seatOf(previous),
                                                  seatOf(packet.iTargetSvrPNum), 0);
    const int colourTime = INGAME::DATA::GetReceiptTime(kReceiptColour);
    if (view) {
        view->setStructInfo(packet.stStructInfo);
        view->BLOCK_UPDATE_STRUCT_COLOR(colourTime, nullptr, colourOf(packet.iTargetSvrPNum));
        view->BLOCK_EFFECT_CHANCECARD_ICON(INGAME::DATA::GetReceiptTime(kReceiptIcon), this, kIconChangeCity);
    }
    // Resets the HUD of every taken seat to full brightness, touchable and without the arrow,
    // which ends the choice of a player to receive the city.
    for (int seat = 0; seat < 4; ++seat) {
        CUIHud* board = seated(seat) ? hud(seat) : nullptr;
        if (!board) continue;
        board->TintToWhite(1.0f);
        board->setHudTouchEnabled(true);
        board->setSelectArrowVisible(false);
    }
    for (int spn : {previous, packet.iTargetSvrPNum}) {
        const int seat = seatedSeat(spn);
        if (seat >= 0) checkAttackValue(seat, colourTime);
    }
}

// --- 23008: chance-card states ---

void cMapBase::RecvSC_SEND_GK_STATE(const SScSendGKState& packet) {
    if (packet.iSvrPNum < 0 || packet.iSvrPNum > 3) return;
    const int seat = seatOf(packet.iSvrPNum);
    cPlayer* who = seat >= 0 ? player(seat) : nullptr;
    if (!who) return;
    // A copy, not a reference: the next assignment overwrites the same field, and a reference
    // would then compare the new state with itself.
    const stGK_STATE before = who->Ps.stGKState;
    const stGK_STATE& after = packet.stGKState;
    who->Ps.stGKState = after;
    // The state is stored even for a seat that is not taken; only the effects need a taken one.
    if (!seated(seat)) return;
    CObjectPlayer* view = token(seat);
    if (view) {
        // Only the step between zero and non-zero matters. Going from 0 to 3 adds the effect, 3 to
        // 2 changes nothing and 1 to 0 removes it. The two states below follow the same rule.
        if ((before.cRipoffPricesTurn != 0) != (after.cRipoffPricesTurn != 0)) {
            if (after.cRipoffPricesTurn)
                view->PLAYER_ADD_RIPOFF_PRICE_EFFECT(0, this);
            else
                view->PLAYER_DEL_RIPOFF_PRICE_EFFECT(0, this);
        }
        if ((before.cMoveReverse != 0) != (after.cMoveReverse != 0)) {
            if (after.cMoveReverse)
                view->PLAYER_ADD_MOVE_REVERSE_EFFECT(0, this);
            else
                view->PLAYER_DEL_MOVE_REVERSE_EFFECT(0, this);
        }
        if ((before.cMoveX2 != 0) != (after.cMoveX2 != 0)) {
            if (after.cMoveX2)
                view->PLAYER_ADD_MOVEX2_EFFECT(0, this);
            else
                view->PLAYER_DEL_MOVEX2_EFFECT(0, this);
        }
    }
    const bool reversedChanged = (before.cMoveReverse != 0) != (after.cMoveReverse != 0);
    // The reachable blocks are redrawn only for the own player and only when the direction really
    // flipped; without a token, block 0 is used as the position.
    if (reversedChanged && isMine(seat) && STORYMODE::IsSpecialModeActive(kStoryReverseMode) && g_pObjBoard) {
        const int own = view ? view->getCurrentBlock() : 0;
        const bool reversed = after.cMoveReverse != 0;
        g_pObjBoard->BOARD_ARRIVAL_POSISTION(true, own, reversed);
        g_pObjBoard->BOARD_DICE_CONTROL_ENVIRONMENT(0, this, 0, own, reversed);
    }
}

// --- 25027, 25028, 25199: skill effects ---

void cMapBase::RecvSC_SKILL_POWERFUL_MAGNET(const SScPowerfulMagnetArrival& packet) {
    const int seat = seatedSeat(packet.iSrvPnum);
    if (seat >= 0) queueSkill(0, packet.stSkill, seat, -1, packet.iActiveRgnNum);
}

void cMapBase::RecvSC_SKILL_EFFECT(const SScSkillEffect& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat < 0) return;
    // The second seat is the one whose turn it is, or -1 without a board.
    queueSkill(0, packet.stSkill, seat, g_pObjBoard ? g_pObjBoard->getNowTurnPNum() : -1);
    CObjectPlayer* view = token(seat);
    if (packet.stSkill.iSkillType == kSkillAttackGrow && view)
        view->PLAYER_ATTACK_ALARM(0, this, global()->GetTotalDemageValue(seat), view->getAttackValue(), false);
}

void cMapBase::RecvSC_SKILL_GROW_EFFECT(const SScSkillGrowEffect& packet) {
    const int seat = seatedSeat(packet.iSvrPNum);
    if (seat >= 0 && g_pObjBoard)
        g_pObjBoard->BOARD_HUD_GROW_LUCKY_EFFECT(0, this, seat, packet.iSkillUID, packet.nType, packet.iCalValue,
                                                 packet.nMaxSkillValue, 0);
}

// --- 25209, 25210: the map event ---

void cMapBase::RecvSC_MAPEVENT_INFO(const SScMapEventInfo& packet) {
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    const _stMapEventInfo_effect* effect = tables ? tables->GetMapEventInfoEffect(packet.iSerialNum) : nullptr;
    // An unknown serial, or missing tables, ends the handler before the stored serial, the HUDs or
    // the blocks are touched.
    if (!effect) return;
    cGlobal* state = global();
    state->setMapEventInfoSerialNum(packet.iSerialNum);
    const bool reconnecting = state->getReconnected();
    // Stays 0 on a reconnect or if the animated sprite cannot be made, so the items then appear on
    // the blocks without a wait.
    float length = 0.0f;
    CSceneGame* scene = gameScene();
    if (!reconnecting && scene) {
        char name[sizeof(effect->strEventImg) + 1] = {};
        // The precision limits the read to the size of the table field, which may fill its array
        // without a terminator; the buffer is one byte longer so that a full name still ends in
        // one.
        std::snprintf(name, sizeof(name), "%.*s", static_cast<int>(sizeof(effect->strEventImg)), effect->strEventImg);
        // The 8 extra bytes leave room for the four characters of the suffix even after a name of
        // full length.
        char multiName[sizeof(name) + 8] = {};
        std::snprintf(multiName, sizeof(multiName), "%s_eft", name);
        if (CCQ7Sprite* ui = CCQ7Sprite::spriteSceneWithFile(kMapEventFile, name)) {
            scene->addChild(ui, kMapEventZOrder);
            if (CCQ7Sprite* played = CCQ7Sprite::spriteMultiSceneWithFile(kMapEventFile, multiName)) {
                played->playAnimation();
                length = played->aniGetLength();
                scene->addChild(played, kMapEventZOrder);
            }
            // The still picture removes itself once the time of the animation has passed, so this
            // must come after the length is known.
            ui->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create()));
        }
    }
    if (CUIHud* own = hud(0)) own->CreateMapEventInfo();
    if (packet.iSvrPNum >= 0 && packet.iSvrPNum <= 3) {
        if (CUIHud* board = hud(seatOf(packet.iSvrPNum)))
            board->UpdateMapEventInfo(packet.stCurrency_reward, packet.stStock_reward);
    }
    for (int index = 0; index < MAX_MAPEVENT_BLOCK; ++index) {
        CObjectBlock* view = block(index);
        if (!view) continue;
        view->setMapEventInfo(packet.stMapEvent[index]);
        // The length is in seconds and the delay in milliseconds: an animation of 2.5 seconds puts
        // the items on the blocks after 2500 ms. The last argument is false on a reconnect.
        view->BLOCK_EFFECT_MAPEVENT_ITEM(static_cast<int>(length * 1000.0f), this, packet.iSerialNum, !reconnecting);
    }
}

void cMapBase::RecvSC_GET_EVENT_ITEM(const SScGetEventGold& packet) {
    if (CObjectBlock* view = block(packet.iRgnNum)) view->BLOCK_EFFECT_MAPEVENT_GET_ITEM(0, this);
    // The server seat is checked before it is translated; the effect on the block above plays
    // regardless of it.
    if (packet.iSvrPNum >= 0 && packet.iSvrPNum <= 3) {
        if (CUIHud* board = hud(seatOf(packet.iSvrPNum)))
            board->UpdateMapEventInfo(packet.stCurrency_reward, packet.stStock_reward);
    }
}
