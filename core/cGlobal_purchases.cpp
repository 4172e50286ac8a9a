// @file The global state's purchase rules: the waiting store purchase, ranking and growth packages, the lucky
// item pack, mileage-shop and daily free records, owned-item shortcuts, free boxes and the instant-item cost.
#include <algorithm>
#include <cstring>
#include <map>

#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "net/cNet.h"
#include "rules/CRgnInfo.h"
#include "rules/SkillRecords.h"
#include "text/CLocalizeManager.h"
#include "text/LocalizeUtils.h"
#include "text/SaturatingMath.h"
#include "text/cFunctionOnOff.h"
#include "text/cUtil.h"

// Decides what the player may buy or collect, by combining table rows with the user's own records
// and the server time. A store purchase made too early is kept by product ID and sent by a later
// update, once login and scene allow it. Package checks build on each other: level limits and
// owned records feed the "can buy" tests, which feed the choice of the package to show. The lucky
// pack requests a reset only after both the rank data and the pack packet have arrived. Missing
// tables or inventory mostly lead to a neutral answer such as false, null, 0 or -1.
int64_t TERM_REWARD_EVENT_ONDAY_RESET_TERM = 3600;

namespace {

/// Regional function of the growth packages.
const int kGrowPackageFunction = 38;
/// Most free boxes that can wait to be charged.
const int kMaxFreeCharge = 5;

// The loaded instance is preferred and the singleton is the fallback; the result can still be
// null, so callers test it.
cDataFileManager* Tables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }


}  // namespace

// --- store purchases ---

bool cGlobal::IsReadyToInAppPurchase() {
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    // The scene test relies on the order of the scene constants: everything up to and including
    // the login scene is refused, and so is the loading scene, which lies outside that range.
    return m_IsLogin && scene > SCENE_LOGIN && scene != SCENE_INGAMELOADING && m_MyPlayer.getUserUid() > 0;
}

void cGlobal::UpdateWaitingInAppPurchase() {
    // Returning here keeps the waiting product, so a purchase that comes too early is tried again
    // on the next call.
    if (!m_IsWaitingPurchase || !IsReadyToInAppPurchase()) return;
    cTarnelItemManager* items = m_Inventory ? m_Inventory->getTarnelItemManager() : nullptr;
    const _ITEM_INFO* item = items ? items->GetItemInfoByAppleProductID(m_WaitingPurchaseProductID) : nullptr;
    if (item) {
        m_IAPItemInfoUID = item->itemInfoUID;
        m_CurProductID = m_WaitingPurchaseProductID;
        int64_t remain = 0;
        cNet* net = cNet::sharedClass();
        // The popup replaces the request only when a sale entry exists and its limit is used up.
        // An item without a sale entry makes the call return false and is bought with no limit
        // check.
        if (GetEventStoreRemain(item->itemInfoUID, remain) && remain < 1)
            net->ShowIAPPopup(3, nullptr, -100);
        else
            net->SendCS_IAP_START(m_WaitingPurchaseProductID.c_str(), false, m_MyPlayer.getUserUid(),
                                  m_MyPlayer.UI.DBConnectID, 0, 0);
    }
    // Cleared even when the product is unknown, or the lookup would repeat on every update. It
    // must come after the send, which reads the waiting ID.
    m_IsWaitingPurchase = false;
    m_WaitingPurchaseProductID.clear();
}

// Returns false and leaves remain untouched when the item has no sale entry, so callers must test
// the result before they use remain.
bool cGlobal::GetEventStoreRemain(int itemId, int64_t& remain) {
    cEventStoreInfo* sale = m_Inventory ? m_Inventory->GetEventStoreInfo(itemId) : nullptr;
    if (!sale) return false;
    // With a limit of 3 and 2 bought, remain is 1. It can go below zero when the count exceeds the
    // limit, so callers compare with 1 or 0 rather than test for equality.
    remain = static_cast<int64_t>(sale->GetStoreInfo()->buyLimit) - m_MyPlayer.getEventStoreBuyCount(sale->getSeq());
    return true;
}

// Keeps the list free of duplicates: an ID that is already being bought is not added again.
void cGlobal::push_ItemUIDforBuying(int id) {
    if (!isCheckingUID(id)) m_vecItemUIDForBuying.push_back(id);
}

bool cGlobal::isCheckingUID(int id) const {
    return std::find(m_vecItemUIDForBuying.begin(), m_vecItemUIDForBuying.end(), id) != m_vecItemUIDForBuying.end();
}

// --- ranking packages ---

namespace {

/// End of a row's offer for the user: its end date, cut to the user's start + its hours when it has a duration.
int64_t RankingPackageEnd(const stRANKINGPACKAGE& row, const stRANKINGPACKAGE_USER& user) {
    if (row.saleTime == 0) return row.endDate;
    // The hours are widened to 64 bits before the multiplication, and the sum saturates instead of
    // wrapping. A user start of 1000000 with 24 hours gives 1086400; if the row ends at 1050000,
    // that earlier date wins.
    return std::min(row.endDate, SaturatingAdd(user.startDate, static_cast<int64_t>(row.saleTime) * 3600));
}

}  // namespace

// Matches the stock ID in any term version, unlike the end-date lookup, which accepts only the
// user's current term.
bool cGlobal::IsRankingPackageItem(int itemId) {
    const TarnelItemManager* items = GetTarnelItemManager();
    if (!items) return false;
    for (const auto& row : items->GetRankingPackageMap())
        if (row.second.packageStockID == itemId) return true;
    return false;
}

int64_t cGlobal::GetRankingPackageEnddate(int itemId) {
    const TarnelItemManager* items = GetTarnelItemManager();
    if (!items) return 0;
    for (const auto& row : items->GetRankingPackageMap())
        if (row.second.packageStockID == itemId && row.second.termVersion == m_RankingPackageUser.termVersion)
            return RankingPackageEnd(row.second, m_RankingPackageUser);
    // Zero means that no row of the user's term sells this item, or that the item tables are
    // absent.
    return 0;
}

// Returns the stock ID of the first row that fits the user's term and grade and is on sale now, or
// -1. With evenSoldOut the stock checks are skipped, so a package that is used up is still
// reported.
int cGlobal::canBuyRankingPackageItem(bool evenSoldOut) {
    const TarnelItemManager* items = GetTarnelItemManager();
    if (!items) return -1;
    const int64_t now = getServerTime();
    for (const auto& entry : items->GetRankingPackageMap()) {
        const stRANKINGPACKAGE& row = entry.second;
        if (row.termVersion != m_RankingPackageUser.termVersion || row.nPackageKey != m_RankingPackageUser.rankingGrade)
            continue;
        // The start is inclusive and the end exclusive. The last test applies the user's own
        // shorter period, which can close before the row does.
        if (row.startDate > now || now >= row.endDate || RankingPackageEnd(row, m_RankingPackageUser) <= now) continue;
        if (evenSoldOut) return row.packageStockID;
        stGuidedPackageCounts package;
        // When the guided-package service knows the item, its count alone decides: at zero the row
        // is skipped without asking the event store.
        if (ShopServices().getGuidedPackage(row.packageStockID, true, &package)) {
            if (package.getRemainCount() > 0) return row.packageStockID;
            continue;
        }
        int64_t remain = 0;
        // Without a guided package, the item needs a sale entry with stock left; no entry means no
        // offer.
        if (GetEventStoreRemain(row.packageStockID, remain) && remain > 0) return row.packageStockID;
    }
    return -1;
}

// --- growth packages ---

void cGlobal::InsertGrowPackageRewardInfo(const _stGROWTH_ITEM_INFO& record) {
    m_mapGrowPackageReward.insert({record.nGrowthItem, record});
}

bool cGlobal::IsHaveGrowPackage(int packageId) const { return m_mapGrowPackageReward.count(packageId) != 0; }

bool cGlobal::IsHaveGrowPackage() {
    // Owning every listed package is what counts here, so with no records at all the answer is
    // false before the tables are needed.
    if (m_mapGrowPackageReward.empty()) return false;
    cDataFileManager* tables = Tables();
    if (!tables) return true;
    for (const auto& package : tables->GetPackageItemMap())
        if (!IsHaveGrowPackage(package.first)) return false;
    return true;
}

bool cGlobal::IsReceivedGrowPackageReward(int packageId, int step) const {
    auto range = m_mapGrowPackageReward.equal_range(packageId);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.nGrowIndex == step) return true;
    return false;
}

// True only for a package in progress: with 5 reward steps, 2 received gives true, while 0 or all
// 5 give false. If the tables are absent the step list stays empty, so any received record gives
// true.
bool cGlobal::IsReceivedGrowPackageReward(int packageId) {
    const size_t received = m_mapGrowPackageReward.count(packageId);
    if (received == 0) return false;
    std::map<int, _stPackageItemReward> rewards;
    if (cDataFileManager* tables = Tables()) tables->getPackageItemRewards(packageId, rewards);
    return received != rewards.size();
}

// Walks the steps in ascending key order and returns the level of the first one not yet received.
// With levels 10, 20 and 30 and only the first step received, the result is 20; 0 means nothing is
// left or no steps are known.
int cGlobal::GetCanReceiveNextLevel(int packageId) {
    std::map<int, _stPackageItemReward> rewards;
    if (cDataFileManager* tables = Tables()) tables->getPackageItemRewards(packageId, rewards);
    // The map is keyed by the step; the level the step needs follows it in the row.
    for (const auto& reward : rewards)
        if (!IsReceivedGrowPackageReward(packageId, reward.first)) return reward.second.level;
    return 0;
}

// The level must lie between the package's opening level and the item's limit level, both
// inclusive: for 10 to 30, level 30 passes and 31 fails. A missing row sets no bound on its side.
bool cGlobal::IsCanBuyPackage(int packageId, bool excludeOwned) {
    if (!LocalizeUtils::IsEnableFuncID(kGrowPackageFunction)) return false;
    const int level = GetMyLevel();
    cDataFileManager* tables = Tables();
    const _stGrowPackageUIInfo* ui = tables ? tables->getGrowPackageUIInfo(packageId) : nullptr;
    if (ui && ui->nOpenLv > level) return false;
    const _ITEM_INFO* item = GetItemInfo(packageId);
    if (item && item->limitLevel < level) return false;
    return !(excludeOwned && IsHaveGrowPackage(packageId));
}

bool cGlobal::IsCanBuyPackage(bool excludeOwned) {
    cDataFileManager* tables = Tables();
    if (!tables) return false;
    for (const auto& package : tables->GetPackageItemMap())
        if (IsCanBuyPackage(package.first, excludeOwned)) return true;
    return false;
}

int cGlobal::GetCanBuyPackageStockId() {
    cDataFileManager* tables = Tables();
    if (!tables) return 0;
    int last = 0;
    for (const auto& package : tables->GetPackageItemMap()) {
        if (IsCanBuyPackage(package.first, true)) return package.first;
        last = package.first;
    }
    // When nothing can be bought, the last listed package is returned, so a non-zero result does
    // not prove that the package is available. An empty list gives 0.
    return last;
}

bool cGlobal::IsShowGrowPackage() {
    cDataFileManager* tables = Tables();
    if (!tables) return false;
    const int level = GetMyLevel();
    for (const auto& package : tables->GetPackageItemMap()) {
        if (!IsCanBuyPackage(package.first, true)) continue;
        std::map<int, _stPackageItemShow> shows;
        tables->getPackageItemShows(package.first, shows);
        // A package that can be bought is not enough: at least one of its show rows must also be
        // reached by the player's level.
        for (const auto& show : shows)
            if (show.second.level <= level) return true;
    }
    return false;
}

// --- lucky item pack ---

bool cGlobal::isLuckyGachaEnabled() { return LocalizeUtils::IsEnableFuncID(FUNC_LUCKY_ITEM_PACK); }

bool cGlobal::isLuckyGachaInitialized() {
    return m_LuckyGachaPack.ItemUID != 0 && m_LuckyGachaPack.EndDT != 0 &&
           getServerTime() <= SaturatingAdd(m_LuckyGachaPack.EndDT, int64_t{1});
}

bool cGlobal::isLuckyGachaResetTimeExpired() {
    return m_LuckyGachaPack.EndDT != 0 && getServerTime() >= m_LuckyGachaPack.EndDT;
}

namespace {

/// The first field of the player's rank tier; -1 without item tables or a tier.
int PlayerRankTier(const TarnelItemManager* items, int64_t score) {
    const _RANK_TIER_INFO* tier = items ? items->GetRankTierInfoByScore(score) : nullptr;
    return tier ? tier->nRankKind : -1;
}

}  // namespace

bool cGlobal::isPlayerCorrectLuckyGachaGrade() {
    const int tier = PlayerRankTier(GetTarnelItemManager(), m_MyPlayer.UI.weekRankScore);
    // A negative tier means that no tier was found and must be refused explicitly, since it would
    // pass the upper limit.
    return tier >= 0 && tier <= GetOptionData(0, 212);
}

void cGlobal::initLuckyGacha() {
    // The reset depends on the rank score, so it waits for the rank data as well as the pack
    // packet. A pack that is still valid is left alone.
    if (!m_IsGettingRankInfo || !m_IsReceivedLuckyGachaPackPacket || !isLuckyGachaEnabled() || isLuckyGachaInitialized())
        return;
    const int64_t limit = GetOptionData(0, 212);
    // Tiers above the limit are treated as the limit: with a limit of 5, tier 7 becomes 5. A
    // missing tier stays -1, and the row lookup then decides whether anything is sent.
    const int grade = static_cast<int>(std::min<int64_t>(limit, PlayerRankTier(GetTarnelItemManager(), m_MyPlayer.UI.weekRankScore)));
    cDataFileManager* tables = Tables();
    const _stGachaItem* row = tables ? tables->getLuckyGachaItemByGrade(grade) : nullptr;
    if (!row || m_IsSendedLuckyGachaResetPacket) return;
    // Set before sending, so that repeated calls while the answer is pending do not request
    // another reset.
    m_IsSendedLuckyGachaResetPacket = true;
    cSceneManager::sharedClass()->BuildIndicator(true);
    cNet::sharedClass()->SendCS_LUCKY_ITEM_PACK_RESET(row->btn1_item, grade, 0);
}

namespace {

// Resolves an item to its skill store row in two steps; the probability index in that row is the
// key for the lucky-pack and count lookups.
const SKILL_STORE_INFO* SkillStoreOfItem(cInventory* inventory, int itemId) {
    const _ITEM_INFO* item = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    return item ? inventory->getSkillStoreInfo(item->skillStoreIndex) : nullptr;
}

}  // namespace

const LUCKY_ITEM_PACK* cGlobal::GetLuckyItemPack(int itemId) {
    const SKILL_STORE_INFO* store = SkillStoreOfItem(m_Inventory, itemId);
    cSkillManager* skills = m_Inventory ? m_Inventory->getSkillManager() : nullptr;
    return store && skills ? skills->GetItemLuckyInfo(store->probabilityIndex) : nullptr;
}

const LUCKY_ITEM_PACK_RESET* cGlobal::GetLuckyItemResetInfo(int index) {
    cSkillManager* skills = m_Inventory ? m_Inventory->getSkillManager() : nullptr;
    return skills ? skills->GetLuckyItemResetInfo(index) : nullptr;
}

const _stGetItemCount* cGlobal::GetItemCount(int itemId) {
    const SKILL_STORE_INFO* store = SkillStoreOfItem(m_Inventory, itemId);
    cDataFileManager* tables = Tables();
    return store && tables ? tables->GetProbAbilityCountItem(store->probabilityIndex) : nullptr;
}

int cGlobal::GetLuckyItemUnpackedCount(int itemId) {
    const _stGetItemCount* count = GetItemCount(itemId);
    return count ? count->nTotalCount : 0;
}

// --- mileage shop and daily free records ---

_USER_MILEAGE_SHOP_INFO* cGlobal::GetUserMileageShopInof(int id) {
    auto found = m_mapMileageShopInfo.find(id);
    // The pointer refers to the stored record itself, so changes made through it persist, and it
    // must not be kept after the entry is erased.
    return found == m_mapMileageShopInfo.end() ? nullptr : &found->second;
}

_DailyFreeType cGlobal::GetDailyFreeTyep(int type) {
    auto found = m_MapDailyFreeType.find(type);
    if (found == m_MapDailyFreeType.end()) return _DailyFreeType();
    const int64_t term = TERM_REWARD_EVENT_ONDAY_RESET_TERM;
    // Compares whole windows rather than elapsed time: with a term of 3600, a record from 7100 is
    // in window 1 and expires at 7200, when window 2 begins. The test for a positive term also
    // prevents a division by zero, as the term is a changeable global.
    if (term > 0 && found->second.time / term < getServerTime() / term) {
        m_MapDailyFreeType.erase(found);
        return _DailyFreeType();
    }
    return found->second;
}

// --- owned items ---

cTarnelItem* cGlobal::GetItemForItemInfoUID(int itemId) {
    return m_Inventory ? m_Inventory->GetItemForItemInfoUID(itemId) : nullptr;
}

cCardTarnelItem* cGlobal::getCardTarnelItem(int64_t ownedUid) {
    return m_Inventory ? m_Inventory->GetCardItem(ownedUid) : nullptr;
}

cCardTarnelItem* cGlobal::GetMyEquipCard() { return getCardTarnelItem(m_MyPlayer.UI.stCharInfo.ownedItemUID); }

cTarnelItem* cGlobal::GetMyEquipDice() {
    return m_Inventory ? m_Inventory->GetItem(m_MyPlayer.UI.stCharInfo.EquipDiceOwnedItemUID) : nullptr;
}

// --- free boxes ---

namespace {

/// The charge interval in seconds (the table holds it in milliseconds once loaded); 0 without the table.
int64_t FreeChargeInterval(CRgnInfo* rules) {
    const stFreeChargeInfo* info = rules ? rules->GetFreeChargeInfo() : nullptr;
    return info ? info->iChargeTime / 1000 : 0;
}

}  // namespace

int cGlobal::GetFreeChargeCount() {
    const int64_t interval = FreeChargeInterval(getRgnInfoWithMode());
    if (interval <= 0) return 0;
    const int64_t passed = SecondsSince(m_MyPlayer.UI.FreeChargedDay, getServerTime());
    // Whole intervals are counted and capped at five: with 600 seconds each, 1500 seconds give 2
    // boxes and 4000 give 5. A negative result becomes 0.
    return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(passed / interval, kMaxFreeCharge)));
}

int64_t cGlobal::GetFreeChargeLeftTime() {
    if (m_MyPlayer.UI.FreeChargedDay == 0) return 0;
    const int64_t interval = FreeChargeInterval(getRgnInfoWithMode());
    const int64_t passed = SecondsSince(m_MyPlayer.UI.FreeChargedDay, getServerTime());
    // The value is the time passed beyond the boxes already counted: 1500 seconds at an interval
    // of 600 leave 300. Once the count is capped, it keeps growing.
    return SaturatingSub(passed, GetFreeChargeCount() * interval);
}

// --- instant items ---

int64_t cGlobal::getUseInstantItemCost(int seedType) {
    bool oddFree = false, withdrawFree = false, diceFree = false;
    const TarnelItemManager* items = GetTarnelItemManager();
    if (items && m_MyPlayer.hasDiaTicket()) {
        // Each booster has its own field in the ticket's row, so a ticket can make some choices
        // free and leave others charged.
        if (const _TICKET_GROW_DATA* grow = items->get_ticket_grow(m_MyPlayer.getDiaTicketItemUid(), 0)) {
            oddFree = grow->nBoosterOddEven >= 1;
            withdrawFree = grow->nBoosterPay >= 1;
            diceFree = grow->nBoosterDouble >= 1;
        }
    }
    int64_t cost = 0;
    const struct {
        int32_t itemId;
        bool free;
    } chosen[] = {{m_UseODDItem, oddFree}, {m_UseWithDrawBooster, withdrawFree}, {m_UseDiceBooster, diceFree}};
    for (const auto& item : chosen) {
        // A negative item ID means that this booster is not chosen.
        const _ITEM_INFO* row = item.itemId >= 0 ? GetItemInfo(item.itemId) : nullptr;
        // Only items priced in the requested currency type are added, so a caller must ask once
        // per type to learn the full cost.
        if (row && row->seedType == seedType && !item.free) cost = SaturatingAdd(cost, static_cast<int64_t>(row->sellPrice));
    }
    const int64_t level = GetMyLevel();
    // Levels within this range, ends included, use the boosters free. The shield is added
    // afterwards, so it is still charged there.
    if (GetOptionData(136) <= level && level <= GetOptionData(137)) cost = 0;
    if (m_RankingShield_flag != 0 && seedType == 5 && items) {
        // A negative price means the shield is not offered for the grade: nothing to add.
        const int shield = items->GetRankShieldprice(cUtil::GetMyGrade_AllRankRewardInfo());
        if (shield > 0) cost = SaturatingAdd(cost, shield);
    }
    return cost;
}
