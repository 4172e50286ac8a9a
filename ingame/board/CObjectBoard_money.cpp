// @file The board's money presentation (payments, flying money, HUD money, the total on the info panel) and its
// queries on players (screen corner, estate, sell value, abilities, team ownership, gather limit).
#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "data/cPlayer.h"
#include "rules/SkillRecords.h"
#include "rules/RulesTypes.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CUIHud.h"
#include "net/GlobalWireRecords.h"
#include "rules/CRgnInfo.h"
#include "script/cScriptSystem.h"
#include "story/STORYMODE.h"
#include "text/NodeHelpers.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7SpriteNumber.h"
#include "ui/cImgNumber.h"

namespace {

// Shows money moving on the board and answers questions about players' corners, wealth, abilities
// and ownership. Seats arrive in two numberings: server seats are converted through the room
// first, while HUDs, tokens and player records use client seats 0 to 3. A payment fans out into
// telegrams for the payer's flight, the receiver's flight and the amount number, and a flight
// posts a further telegram for the HUD change. The queries feed the display: the corner and the
// amount class pick the animation scenes, and the estate goes into the HUD totals. Room, tables
// and player records are looked up again on each call, and most queries fall back to a neutral
// value when one is absent.
constexpr char kFlyMoneyAniFile[] = "spr/GameEffectFlyMoneyAni.q7spr";
constexpr char kFlyMoneyUiFile[] = "spr/GameEffectFlyMoneyUI.q7spr";
// Identifies the amount number among the board's children, so that a new payment can find and
// remove the previous one.
constexpr int kFlyAmountTag = 5266;
// Shared by the flights and the digits of Render_NumWonSprMutilScene, so both are added at the
// same depth.
constexpr int kFlyMoneyZ = 2006;
// Size of the ability arrays and the exclusive upper bound of an ability kind.
constexpr int kBoardAbilities = 13;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }

/// The starting money of the room's seed, 0 without tables or room.
long long startMoney() {
    const ROOMINFO* info = global()->getRoomInfo();
    CRgnInfo* tables = global()->getRgnInfoWithMode();
    // A result of 0 makes each threshold in amountClass 0 as well, so a non-negative amount then
    // gets the highest class.
    return info && tables ? tables->GetWithdrawInitMoney(info->seedType) : 0;
}

/// The class of an amount on the 32-bit float thresholds (descending), 1 below the last one.
int amountClass(long long amount, const float* thresholds, int count) {
    const float value = static_cast<float>(amount);
    const float start = static_cast<float>(startMoney());
    // The first match wins, so the thresholds must stay in descending order. With a start of
    // 1000000 and the thresholds 0.3, 0.2, 0.1 and 0.05, an amount of 250000 misses 300000 but
    // reaches 200000 at i = 1, giving class 4 + 1 - 1 = 4.
    for (int i = 0; i < count; ++i)
        if (value >= start * thresholds[i]) return count + 1 - i;
    return 1;
}

/// The client seat of a server seat has a player record.
cPlayer* playerOf(int seat) { return seat >= 0 && seat < 4 ? room()->GetPlayerInfo(seat) : nullptr; }

/// A collection's card skill abilities at the collection level (the level - 1, up to the skill's MaxEnchantNum - 1).
void addCollectionAbilities(const stCOLLECTION_BUFF& entry, int32_t values[kBoardAbilities]) {
    cTarnelItemManager* items = utiltables::Items();
    cSkillManager* skills = utiltables::Skills();
    const _CHARACTER_COLLECTION_DATA* collection = items ? items->GetCharacterCollectionSub(entry.nCollectionID) : nullptr;
    const int skillId = collection ? collection->nSkillUID : 0;
    const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(skillId) : nullptr;
    // Without a skill record the caller's array stays as it was, so the zeros prepared by
    // GetApplyAbility add nothing to its sum.
    if (!skill) return;
    // The call needs these three arrays as arguments, but their contents are dropped; the caller
    // gets just the values array.
    int32_t maxValues[kBoardAbilities] = {};
    int32_t points[2] = {};
    int32_t pointMax[2] = {};
    skills->getSkillAbilitybyCard(skillId, entry.nCollectionLevel - 1, skill->MaxEnchantNum - 1, values, maxValues,
                                  points, pointMax);
}

}  // namespace

// --- queries ---

int CObjectBoard::GetEffectFlyMoneySprClass5(long long amount, bool reversed) const {
    static const float kThresholds[] = {0.3f, 0.2f, 0.1f, 0.05f};
    const int value = amountClass(amount, kThresholds, 4);
    // Classes run from 1 to 5, so subtracting from 6 mirrors them: 5 becomes 1 and 4 becomes 2.
    return reversed ? 6 - value : value;
}

int CObjectBoard::GetEffectFlyMoneySprClass7(long long amount, bool reversed) const {
    // Six thresholds give classes 1 to 7, which is why the mirror below subtracts from 8.
    static const float kThresholds[] = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f};
    const int value = amountClass(amount, kThresholds, 6);
    return reversed ? 8 - value : value;
}

// Turns a client seat into a screen corner counted from the own player, who is at 0. Fixed answers
// for one or two starters come first; otherwise the corner is the distance in the server's turn
// list. An invalid seat gives -1, which the callers here turn into the letter e or use to skip the
// HUD effect.
int CObjectBoard::GetGamePositionByPNum(int seat) const {
    if (seat < 0 || seat > 3) return -1;
    cRoom* r = room();
    if (r->IsMyPlayerWithPNum(seat)) return 0;
    const ROOMINFO* info = global()->getRoomInfo();
    const int starters = info ? info->startUserNum : 0;
    if (starters == 1) return 0;
    // The own seat has already returned 0, so this is the opponent, placed at corner 2 without
    // consulting the turn list.
    if (starters == 2) return 2;
    const stETC_ROOM_INFO* etc = global()->getEtcRoomInfo();
    if (!etc) return seat;
    // The turn list holds server seats, so client seats must be converted before they are searched
    // for here.
    auto indexOf = [etc](int serverSeat) {
        for (int i = 0; i < 4; ++i)
            if (etc->iTurnListServerPnum[i] == serverSeat) return i;
        return -1;
    };
    const int i = indexOf(r->GetServPNum_ByPN(seat));
    if (i < 0) return seat;  // a seat missing from the turn list keeps its own corner
    // Outside a running game the distance is counted from the head of the list, so the corner
    // equals the list index.
    const int mine = r->IsPlayingGames() ? indexOf(r->GetServPNum_ByPN(r->GetMyPlayerClinetPNum())) : 0;
    // If the own seat is not in the list, counting also starts at its head.
    const int j = mine < 0 ? 0 : mine;
    // Steps from the own turn slot to the other one, wrapping after four. With the own slot at 3
    // and the other at 1, the result is 1 - 3 + 4 = 2.
    return j <= i ? i - j : i - j + 4;
}

const char* CObjectBoard::GetGamePositionAlphabetByPNum(int seat) const {
    static const char* const kLetters[] = {"a", "b", "c", "d"};
    const int position = GetGamePositionByPNum(seat);
    return position >= 0 && position < 4 ? kLetters[position] : "e";
}

std::string CObjectBoard::GetFlyMoneySprName(int position, long long amount, bool out) const {
    static const char* const kLetters[] = {"a", "b", "c", "d"};
    char name[32];
    // Builds scene names such as b_4_out from corner letter, amount class and direction. The first
    // argument is already a corner, not a seat, so it must not be passed through
    // GetGamePositionByPNum again.
    std::snprintf(name, sizeof(name), "%s_%d_%s", position >= 0 && position < 4 ? kLetters[position] : "e",
                  GetEffectFlyMoneySprClass5(amount, false), out ? "out" : "in");
    return name;
}

// Adds up the table price of the blocks whose owner maps to this client seat. Cash is not
// included; changeHudMoneyNow adds it. The sum saturates instead of wrapping.
long long CObjectBoard::GetTotEstate(int seat) const {
    const ROOMINFO* info = global()->getRoomInfo();
    CRgnInfo* tables = global()->getRgnInfoWithMode();
    if (seat < 0 || seat > 3 || !info || !tables || !INGAME::DATA::GetMapRgnInfo()) return 0;
    long long total = 0;
    for (CObjectBlock* block : g_pObjBlock) {
        if (!block) continue;
        const stSTRUCT_INFO& record = block->getStructInfo();
        // The owner flag is tested before the owner seat is read, so an unowned block is not
        // credited to anyone through its seat number.
        if (!record.bOwnerFlag || room()->GetPNum_ByServPN(record.OwnerServPNum) != seat) continue;
        total = SaturatingAdd(total, tables->GetRealConPrice(info->mapKind, info->seedType, block->getBlockIndex(), &record));
    }
    return total;
}

// Recomputes the stored total for client seat 0: the sell prices of its properties plus its cash.
// Starting from zero makes repeated calls give a fresh result, and without tables or map the total
// is the cash alone.
void CObjectBoard::UpdateMyTotalSellPrice() {
    m_llMyTotalSellPrice = 0;
    const ROOMINFO* info = global()->getRoomInfo();
    CRgnInfo* tables = global()->getRgnInfoWithMode();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (info && tables && map) {
        // Abilities are in thousandths: a value of 50 becomes a rate of 0.05. Both rates are read
        // once before the loop because they are the same for each block.
        const double conRate = GetApplyAbility(4, 0) / 1000.0;
        const double sellRate = GetApplyAbility(2, 0) / 1000.0;
        for (CObjectBlock* block : g_pObjBlock) {
            if (!block) continue;
            const int kind = map->GetPosType(block->getBlockIndex());
            if (kind != PosType_State && kind != PosType_Tour && kind != PosType_Beach) continue;
            if (!block->isPNumProperty(0)) continue;
            // GetRealSellPrice requires a place for this value; it is not added to the total here.
            int64_t bonus = 0;
            m_llMyTotalSellPrice += tables->GetRealSellPrice(info->mapKind, info->seedType, block->getBlockIndex(),
                                                             &block->getStructInfo(), &bonus, conRate, sellRate);
        }
    }
    if (cPlayer* me = playerOf(0)) m_llMyTotalSellPrice += me->Ps.tPlayMoney;
}

// Sums the card's own ability, its enchantment and the equipped collections, then passes the sum
// through the item manager's correction. An unknown kind, seat or player gives 0.
int CObjectBoard::GetApplyAbility(int kind, int seat) const {
    if (kind < 0 || kind >= kBoardAbilities || seat < 0 || seat > 3) return 0;
    cPlayer* player = playerOf(seat);
    if (!player) return 0;
    const stCHARINFO& card = player->UI.stCharInfo;
    // The sum is kept in 64 bits so that adding several 32-bit values cannot overflow before the
    // clamp.
    long long sum = static_cast<long long>(card.Ability[kind]) + card.EnchantAbility[kind];
    for (const stCOLLECTION_BUFF& entry : player->UI.stEquipcharacterCollection) {
        if (entry.nCollectionID <= 0) continue;
        // Cleared for each collection, so one without a skill cannot repeat the previous one's
        // values.
        int32_t values[kBoardAbilities] = {};
        addCollectionAbilities(entry, values);
        sum += values[kind];
    }
    // Clamped twice: here because the correction is given an int, and again below because its
    // result is held in 64 bits and may leave the int range.
    const int clamped = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
    cTarnelItemManager* items = utiltables::Items();
    if (!items) return clamped;
    const long long corrected = items->GetCorrectAbility(kind, clamped);
    return corrected > INT32_MAX ? INT32_MAX : (corrected < INT32_MIN ? INT32_MIN : static_cast<int>(corrected));
}

bool CObjectBoard::IsMyAndTeamStruct(const stSTRUCT_INFO* structure, int seat) const {
    if (!structure || seat < 0 || seat > 3) return false;
    const int owner = room()->GetPNum_ByServPN(structure->OwnerServPNum);
    if (owner < 0 || owner > 3) return false;
    // Own property counts in every mode; the team comparison below needs cTeamFlag to be 1 and
    // records for both players.
    if (owner == seat) return true;
    const ROOMINFO* info = global()->getRoomInfo();
    cPlayer* a = playerOf(owner);
    cPlayer* b = playerOf(seat);
    return info && info->cTeamFlag == 1 && a && b && a->Ps.Team == b->Ps.Team;
}

int CObjectBoard::GetMaxGatherCount() const {
    const ROOMINFO* info = global()->getRoomInfo();
    cInventory* inventory = global()->getInventory();
    GlobalDataManager* balance = inventory ? inventory->getGlobalDataManager() : nullptr;
    // The seed is used to pick a configuration, so values outside 0 to 6 are turned away first and
    // give a limit of 0.
    if (!balance || !info || info->seedType < 0 || info->seedType > 6) return 0;
    return balance->GetSeedCfg(info->seedType).nMaxDiceGatherCount;
}

// --- the display money of the HUDs ---

void CObjectBoard::AddDisplayMoney(int seat, long long amount) {
    if (CUIHud* hud = room()->checkPlayerInfo(seat) ? getHud(seat) : nullptr) hud->AddDisplayMoney(amount);
}

void CObjectBoard::ClearDisplayMoney() {
    for (int seat = 0; seat < 4; ++seat)
        if (CUIHud* hud = room()->checkPlayerInfo(seat) ? getHud(seat) : nullptr) hud->ClearDisplayMoney();
}

// --- payments ---

void CObjectBoard::playMoneyNow(int fromServerSeat, int toServerSeat, long long amount) {
    // A payment of nothing posts no telegrams, so neither flights nor a number appear.
    if (amount == 0) return;
    // Payer and receiver get separate telegrams that differ in the direction flag, and the server
    // seats are converted here because the flights work with client seats.
    BOARD_FLYING_MONEY(0, this, false, room()->GetPNum_ByServPN(fromServerSeat), amount);
    BOARD_FLYING_MONEY(0, this, true, room()->GetPNum_ByServPN(toServerSeat), amount);
    BOARD_FLYMONEY_AMOUNT(500, this, amount);
}

void CObjectBoard::flyingMoneyNow(bool receive, int seat, long long amount) {
    // A side without a player still gets its flight, using the letter e when the seat is outside 0
    // to 3, but no HUD change and no tint on a character.
    const bool present = seat >= 0 && seat < 4 && room()->checkPlayerInfo(seat);
    if (present) BOARD_CHANGE_MONEY_HUD_EFFECT(receive ? 2000 : 0, this, receive, seat, amount);
    char scene[32];
    std::snprintf(scene, sizeof(scene), receive ? "%s_%d_in" : "%s_%d_out", GetGamePositionAlphabetByPNum(seat),
                  GetEffectFlyMoneySprClass5(amount, false));
    // Stays 0 if the flight sprite cannot be created, in which case the receiver's tint starts
    // without waiting.
    float length = 0.0f;
    if (CCQ7SpriteACT* flight = CCQ7SpriteACT::spriteMultiSceneWithFile(kFlyMoneyAniFile, scene)) {
        flight->aniSetPlayLoop(false);
        flight->aniSetSpeed(1.2f);
        flight->setVolatilize(true);
        flight->playAnimation();
        length = flight->aniGetLength();
        addChild(flight, kFlyMoneyZ);
    }
    if (!receive || !present || seat < 0 || seat > 3 || !g_pObjPlayer[seat]) return;
    // The receiver's character waits for the length of the flight, turns cyan within 0.1 seconds
    // and returns to white, its normal colour, in another 0.1.
    if (CCQ7SpriteACT* character = g_pObjPlayer[seat]->getCurrentSprite())
        character->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::TintTo::create(0.1f, 64, 255, 255),
                                                   gfx::TintTo::create(0.1f, 255, 255, 255)));
}

void CObjectBoard::changeMoneyHudEffectNow(bool receive, int seat, long long amount) {
    CUIHud* hud = getHud(seat);
    if (!hud) return;
    // Done before the amount is checked, so that the seat's money sprite is updated even when
    // there is no effect to play.
    setNowMoneySpr(seat);
    const int position = GetGamePositionByPNum(seat);
    if (amount == 0 || position < 0 || position > 3) return;
    char scene[32];
    std::snprintf(scene, sizeof(scene), receive ? "MoneyUI_In%d" : "MoneyUI_Out%d", position);
    CCQ7AnimationUILayerEx* ui = CCQ7AnimationUILayerEx::simpleUI(kFlyMoneyUiFile, scene);
    if (!ui) return;
    ui->setVolatilize(true);
    ui->stopAnimation();
    ccq7RecursiveImgNumberPlay(ui, false);
    // The amount arrives unsigned by direction, so a payer's value is negated here: paying 500 is
    // handed to the HUD as -500.
    hud->SetHudEffect(ui, true, receive ? amount : -amount);
}

void CObjectBoard::flyMoneyAmountNow(long long amount) {
    // Removed before the new number is created, so amounts from payments in quick succession do
    // not lie on top of each other.
    removeChildByTag(kFlyAmountTag);
    cImgNumber* number = cImgNumber::ImgNumberWithFile("spr/GameWinBonusgameNum.q7spr", "num");
    if (!number) return;
    const gfx::Size size = getContentSize();
    // The 150 is half the width of the 300 wide box in which the text is centred.
    number->setPosition(size.width / 2.0f - 150.0f, size.height / 2.0f - 80.0f);
    const gfx::Size box(300.0f, 50.0f);
    number->SetNumber(Q7String(cUtil::NumToMoney(amount, -1, "_").c_str()), 0.0f, true, cImgNumber::kAlignCenter,
                      cImgNumber::kAlignMiddle, &box, false);
    // The reversed class makes large amounts count in fewer steps: class 5 gives 1 step of 0.13,
    // class 1 gives 5 steps of 0.026. Its range of 1 to 5 also keeps the division below from
    // meeting zero.
    const int steps = GetEffectFlyMoneySprClass5(amount, true);
    number->SetAnimateNumber(0, amount, 0.13f / static_cast<float>(steps), steps, true);
    number->timeToSayGoodbye(1.5f);
    addChild(number, 1, kFlyAmountTag);
}

void CObjectBoard::changeHudMoneyNow(int seat) {
    // After the game has ended the HUDs keep the figures they last showed.
    if (getGameEnd()) return;
    CUIHud* hud = getHud(seat);
    cPlayer* player = playerOf(seat);
    if (!hud || !player || player->getUserUid() == 0) return;  // a cleared record: the HUD keeps its money
    // A bankrupt player shows zero in all three fields, whatever the record still holds.
    if (player->Ps.bBankruptFlag) {
        hud->setAsset(0);
        hud->setTotalAsset(0);
        hud->setBankMoney(0);
        return;
    }
    hud->setAsset(player->Ps.tPlayMoney);
    // Total assets are cash plus estate, added with saturation because GetTotEstate may already be
    // at its limit.
    hud->setTotalAsset(SaturatingAdd(player->Ps.tPlayMoney, GetTotEstate(seat)));
    hud->setBankMoney(player->UI.tUserMoney);
}

void CObjectBoard::playUserMoneyStateNow(int seat, int kind, bool flag) {
    if (!room()->checkPlayerUserID(seat) || seat < 0 || seat > 3) return;
    if (g_pScriptSystem && g_pScriptSystem->IsScriptLayer()) {
        // The tutorial holds the gesture back: retried at the next delivery.
        using Telegram = boardtel::Telegram<TELEGRAM::BOARD_PLAY_USER_MONEY_STATE>;
        // Posts the same seat, kind and flag again, so nothing is lost while the script layer is
        // up.
        postTelegram(Telegram::Spec::make(seat, kind, flag), 0, this, TELEGRAM::BOARD_PLAY_USER_MONEY_STATE);
        return;
    }
    CObjectPlayer* token = g_pObjPlayer[seat];
    if (!token) return;
    // The meaning of a kind depends on the flag: kind 2 is a success when it is set and a failure
    // when it is not. With the flag, 5 is also a success and 6 a failure; without it, 3 is a
    // success. Other kinds play no gesture.
    const bool success = flag ? (kind == 2 || kind == 5) : kind == 3;
    const bool failure = flag ? kind == 6 : kind == 2;
    if (success) token->PLAYER_ACTIVITY_SUCCESS(0, this);
    if (failure) token->PLAYER_ACTIVITY_FAIL(0, this);
}

// --- the total money in play ---

void CObjectBoard::refreshTotalGameMoney(long long total) {
    CCQ7PopupX* panel = m_pGameInfoPanel;
    CCQ7Font* text = panel ? panel->getControlAsCCQ7Font("<_text>money_text2") : nullptr;
    if (!text) return;
    // Outside story mode the panel shows a tenth of the total, rounded towards zero: 12345 is
    // shown as 1234. Story mode ignores the argument and shows its own win value.
    const long long shown = STORYMODE::IsStoryMode() ? STORYMODE::GetStroyModeWinCurrencyValue() : total / 10;
    text->setText(cUtil::NumToMoney(shown, -1, "_").c_str());
    // The text is written each time, but the effect plays just when the shown value differs from
    // the stored one. Comparing the shown value means that a change from 12341 to 12345 triggers
    // nothing.
    if (shown == getTotalAssetMoney()) return;
    setTotalAssetMoney(shown);
    gfx::Node* layer = panel->getControl("<_layer>money_EFT");
    if (!layer) return;
    if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/alarm.q7spr", "Money_EFT")) {
        effect->aniSetPlayLoop(false);
        effect->setVolatilize(true);
        effect->playAnimation();
        layer->addChild(effect);
    }
}

void CObjectBoard::changePanelGainMoneyNow() {
    const stETC_ROOM_INFO* etc = global()->getEtcRoomInfo();
    // Without the extra room record the total is refreshed with 0, not left at its old value.
    refreshTotalGameMoney(etc ? etc->tWinTotGainMoney : 0);
}

// Draws an amount as a row of single character sprites that remove themselves after the lifetime.
// The first pass creates and measures them, the second places them, because centring needs the
// full width. A negative amount, a missing parent or a missing file name draws nothing.
void CObjectBoard::Render_NumWonSprMutilScene(gfx::Node* parent, const gfx::Rect& rect, long long amount,
                                              const char* spriteFile, const char* multiScene, float lifetime,
                                              bool flag) {
    (void)flag;
    if (!parent || amount < 0 || !spriteFile) return;
    const std::string text = cUtil::NumToMoney(amount, -1, "_");
    std::vector<CCQ7SpriteNumber*> digits;
    float width = 0.0f;
    for (char c : text) {
        CCQ7SpriteNumber* digit = CCQ7SpriteNumber::spriteWithFile(spriteFile);
        // A character whose sprite cannot be created is left out and takes up no width.
        if (!digit) continue;
        if (multiScene) digit->setMultiSceneWithName(multiScene, false);
        digit->SetNumber(c);
        // The lambda holds a plain pointer to the same sprite it is installed on, so it must not
        // be handed to anything that outlives that sprite.
        digit->setDrawingSceneCallback([digit](CCQ7Sprite*, XDRAWINGSCENEDESC* desc) {
            digit->drawingSceneNumCallback(digit, desc);
        });
        width += digit->getContentSize().width;
        digits.push_back(digit);
    }
    float x = rect.origin.x;
    float y = rect.origin.y;
    // A rectangle with a width centres the row and shifts y by -10: with x 100, width 200 and
    // digits 120 wide, the row starts at 140. With zero width the origin is used unchanged as the
    // start.
    if (rect.size.width > 0.0f) {
        x += (rect.size.width - width) / 2.0f;
        y -= 10.0f;
    }
    for (CCQ7SpriteNumber* digit : digits) {
        digit->setPosition(x, y);
        x += digit->getContentSize().width;
        digit->playAnimation();
        parent->addChild(digit, kFlyMoneyZ);
        // Each digit carries its own timer, so callers have nothing to clean up.
        digit->runAction(gfx::Sequence::create(gfx::DelayTime::create(lifetime), gfx::RemoveSelf::create()));
    }
}
