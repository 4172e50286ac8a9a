// @file The purchase guidance.
#include "shop/smartPurchasingGuidance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/cData.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "lobby/cLobbyLeftMenu.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "shop/cFirstBuyPackPopup.h"
#include "shop/smartPGPopup.h"
#include "text/CLocalizeManager.h"
#include "text/RandomValue.h"
#include "text/cUtil.h"
#include "ui/JSONCREATOR.h"
#include "ui/cPopUpManager.h"

namespace {

// Picks the package offer to show from the player's recorded actions, and separately decides on
// the first-buy offer. loadData reads packages and entries, updatePlayerAction stores a value and
// marks its kind as updated, and getSuccessPackage filters the packages by those marks and draws
// one. showPurchasingGuidance then queues the popup and normally retires the package for the day.
// Days are days of the year compared with m_today, which the constructor sets; UserDefault keeps
// the day each package was retired and the day the dice changed.
constexpr const char* kDiceDayKey = "SPG_DICEDAY";
constexpr const char* kFirstBuyShownKey = "saw_discount_diamond";
constexpr const char* kFirstBuyFile = "Data/firstbuy_purchase.dat";
constexpr int kDiceKind = 5;
constexpr int kUnlimitedDice = 60009;  // the dice id that passes every dice-id test
constexpr int kJsonBannerKind = 14;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

gfx::UserDefault* Store() { return gfx::UserDefault::getInstance(); }

// Id 12 gives "VSPGP12". An int has at most 11 characters with its sign, so the key fits the
// buffer.
std::string PackageDayKey(int id) {
    char key[32];
    std::snprintf(key, sizeof(key), "VSPGP%d", id);
    return key;
}

bool FunctionOn(int id) {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    return localize && localize->IsEnableFuncID(id);
}

int EquippedDice() {
    cGlobal* global = Global();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? player->UI.stCharInfo.EquipDiceItemInfoUID : 0;
}

int MyLevel() {
    cGlobal* global = Global();
    return global ? global->GetMyLevel() : 0;
}

int CurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : 0;
}

// Counts from 0 on 1 January; a failed conversion gives 0 as well.
int DayOfYear(int64_t seconds) {
    std::tm local{};
    return gfx::Clock::localTime(seconds, &local) ? local.tm_yday : 0;
}

}  // namespace

void smartPurchasingGuidanceObject::fill(const PACKAGE_ITEM& row) {
    id = row.nId;
    itemInfoUID = row.nItem;
    kind = row.nKind;
    value = row.nValue;
    place = row.nPlace;
    chance = row.nChance;
    op = static_cast<char>(row.nOperator);
    // The length is bounded by the array, since a name that fills it completely has no terminator.
    name.assign(row.szName, strnlen(row.szName, sizeof(row.szName)));
    // A held package is filled again on a later load, so the old rewards have to go first. Empty
    // slots are dropped: 5, 0, 7 becomes 5, 7.
    rewards.clear();
    for (int32_t reward : row.nRewards)
        if (reward > 0) rewards.push_back(reward);
    level = row.nLevel;
    maxCount = row.nMaxCount;
    stamp = row.nStamp;
    flags = row.nFlags;
}

smartPurchasingGuidance::smartPurchasingGuidance() : m_today(DayOfYear(gfx::Clock::wallSeconds())) {}

smartPurchasingGuidance::~smartPurchasingGuidance() { cCallTrace::record("~smartPurchasingGuidance"); }

int64_t smartPurchasingGuidance::draw(int64_t low, int64_t high) const {
    // When m_draw is set it replaces the random generator, which makes the choice predictable.
    return m_draw ? m_draw(low, high) : RANDOM_VALUE::generate(low, high);
}

// --- loading ---

bool smartPurchasingGuidance::loadData() {
    // Wipes the recorded actions too, so it has to run before the load below, which records the
    // dice kind anew.
    clear();
    // Both results are stored before they are combined, so the entries are loaded even when the
    // packages fail.
    const bool packages = loadSmartPurchasingGuidanceData();
    const bool entries = loadpurchaseData();
    return packages && entries;
}

void smartPurchasingGuidance::clear() {
    m_packages.clear();
    std::fill(std::begin(m_actions), std::end(m_actions), 0);
    m_updatedKinds.clear();
}

bool smartPurchasingGuidance::loadSmartPurchasingGuidanceData() {
    m_diceDay = Store()->getIntegerForKey(kDiceDayKey, -1);
    const int dice = EquippedDice();
    // m_diceDay holds dice id * 1000 + day of the year: dice 60009 changed on day 45 gives
    // 60009045. No stored value or another dice starts the count again today.
    if (m_diceDay == -1 || m_diceDay / 1000 != dice) changedDice(dice);
    const int days = daysSinceDiceChange();
    // On the day of the change the kind isn't marked, so dice offers can't come up yet. After
    // three days dice 60009 records 60009003.
    if (days > 0) updatePlayerAction(kDiceKind, static_cast<int64_t>(days) + static_cast<int64_t>(m_diceDay / 1000) * 1000);

    cGlobal* global = Global();
    TarnelItemManager* table = global ? global->GetTarnelItemManager() : nullptr;
    if (!table) return false;
    for (const auto& [id, row] : table->GetPackageItemMap()) {
        const int shown = Store()->getIntegerForKey(PackageDayKey(id).c_str(), -1);
        auto held = std::find_if(m_packages.begin(), m_packages.end(),
                                 [id = id](const smartPurchasingGuidanceObject& p) { return p.id == id; });
        if (shown == m_today || row.nActive == 0) {
            // RemovePackage erases from m_packages and so makes held invalid, hence the continue.
            // The loop itself walks the table, which isn't changed.
            if (held != m_packages.end()) RemovePackage(id);
            continue;
        }
        if (held == m_packages.end()) {
            smartPurchasingGuidanceObject package;
            package.fill(row);
            m_packages.push_back(package);
        } else {
            // A new stamp starts the purchase count again. The comparison has to come before fill,
            // which overwrites the old stamp.
            if (held->stamp != row.nStamp) held->count = 0;
            const int32_t count = held->count;
            held->fill(row);
            held->count = count;
        }
    }
    return true;
}

bool smartPurchasingGuidance::loadpurchaseData() {
    m_purchaseEntries.clear();
    // A disabled function, or an offer already seen today, counts as success with no entries, and
    // checkShowPurchasePopup then finds nothing to show.
    if (!FunctionOn(kFuncFirstBuy)) return true;
    const int seen = Store()->getIntegerForKey(kFirstBuyShownKey, -1);
    if (seen == m_today) return true;
    updatePurchaseObjectTime(1, seen);
    return cData::loadToVector(m_purchaseEntries, kFirstBuyFile);
}

// --- actions ---

void smartPurchasingGuidance::updatePlayerAction(int kind, int64_t value) {
    cCallTrace::recordCall("smartPurchasingGuidance::updatePlayerAction", std::to_string(kind) + "," + std::to_string(value));
    // Kinds index m_actions, so one out of range is ignored.
    if (kind < 0 || kind >= kKindCount) return;
    // The value is narrowed to 32 bits here.
    m_actions[kind] = static_cast<int32_t>(value);
    insertUpdatedKind(kind);
    // Kinds 1 and 2 exclude each other: the later one withdraws the mark of the earlier, whose
    // value stays in m_actions but is no longer offered for.
    if (kind == 1) removeUpdtedKind(2);
    if (kind == 2) removeUpdtedKind(1);
}

void smartPurchasingGuidance::insertUpdatedKind(int kind) {
    // Keeps each kind in the list once, however often its action is reported.
    if (!isUpdated(kind)) m_updatedKinds.push_back(kind);
}

void smartPurchasingGuidance::removeUpdtedKind(int kind) {
    m_updatedKinds.erase(std::remove(m_updatedKinds.begin(), m_updatedKinds.end(), kind), m_updatedKinds.end());
}

bool smartPurchasingGuidance::isUpdated(int kind) const {
    return std::find(m_updatedKinds.begin(), m_updatedKinds.end(), kind) != m_updatedKinds.end();
}

void smartPurchasingGuidance::removeOnceActions() {
    // Kinds above 15 count for one decision only: 16 is dropped here, while 15 stays until its
    // offer is shown or it is removed otherwise.
    m_updatedKinds.erase(std::remove_if(m_updatedKinds.begin(), m_updatedKinds.end(), [](int kind) { return kind > 15; }),
                         m_updatedKinds.end());
}

int32_t smartPurchasingGuidance::getActionValue(int kind) const {
    return kind >= 0 && kind < kKindCount ? m_actions[kind] : 0;
}

int smartPurchasingGuidance::daysSinceDiceChange() const {
    int days = m_today - static_cast<int>(m_diceDay % 1000);
    // A change late in the last year gives a negative difference: day 3 now and day 360 then is
    // -357, plus 365 makes 8 days.
    if (days < 0) days += 365;
    return days;
}

// Tests a package's condition, with the player's value on the left: value 3 and op '>' needs at
// least 4. An unknown operator fails.
bool smartPurchasingGuidance::boolValue(int kind, int value, char op) const {
    int64_t held = 0;
    if (kind == kDiceKind) {
        // Worked out afresh from m_diceDay; the value recorded in m_actions isn't used for the
        // dice kind.
        held = daysSinceDiceChange();
        // Above 1000 the value holds a dice id as well as days. 60005003 means a dice below 60005
        // and 3 days: 60004 passes on to the day test, 60005 fails, and kUnlimitedDice skips the
        // id test.
        if (value > 1000) {
            const int64_t mine = m_diceDay / 1000;
            if (mine != kUnlimitedDice && mine >= value / 1000) return false;
            value %= 1000;
        }
    } else {
        held = getActionValue(kind);
    }
    switch (op) {
        case '<': return held < value;
        case '=': return held == value;
        // Passes whatever the value is, though for the dice kind the id test above still applies
        // first.
        case 'o': return true;
        case '>': return held > value;
        case 'x': return held != value;
        default: return false;
    }
}

// --- packages ---

smartPurchasingGuidanceObject* smartPurchasingGuidance::getPackage(int id) {
    // The pointer goes into m_packages, so it is valid only until a package is added or removed.
    auto found = std::find_if(m_packages.begin(), m_packages.end(),
                              [id](const smartPurchasingGuidanceObject& p) { return p.id == id; });
    return found == m_packages.end() ? nullptr : &*found;
}

void smartPurchasingGuidance::getPackages(int place, std::vector<smartPurchasingGuidanceObject*>& out) {
    const int level = MyLevel();
    for (smartPurchasingGuidanceObject& p : m_packages) {
        // A package with place 0 fits every place.
        if (p.place != place && p.place != 0) continue;
        // The kind is checked before boolValue, and a package qualifies only while its kind is
        // marked as updated.
        if (p.kind < 1 || p.kind >= kKindCount || !checkOSShow(kFuncPackages, p.flags) || !isUpdated(p.kind)) continue;
        if (boolValue(p.kind, p.value, p.op) && p.level <= level) out.push_back(&p);
    }
}

// Selects by kind alone: place, level and flags aren't looked at, but a package bought maxCount
// times is left out.
void smartPurchasingGuidance::getPackages(int, int kind, std::vector<smartPurchasingGuidanceObject*>& out) {
    if (kind < 1 || kind >= kKindCount) return;
    for (smartPurchasingGuidanceObject& p : m_packages)
        if (p.kind == kind && isUpdated(kind) && p.count < p.maxCount && boolValue(p.kind, p.value, p.op)) out.push_back(&p);
}

namespace {
// Takes the highest chance that reaches the drawn number; equal chances go to the later package.
// With 40 drawn and chances 30, 60, 60 the third wins, and with 70 drawn the result is 0, meaning
// none.
int Choose(const std::vector<smartPurchasingGuidanceObject*>& candidates, int64_t drawn) {
    const smartPurchasingGuidanceObject* best = nullptr;
    for (const smartPurchasingGuidanceObject* p : candidates)
        if (p->chance >= drawn && (!best || p->chance >= best->chance)) best = p;
    return best ? best->id : 0;
}
}  // namespace

int smartPurchasingGuidance::getSuccessPackage(int place) {
    cCallTrace::recordCall("smartPurchasingGuidance::getSuccessPackage", std::to_string(place));
    std::vector<smartPurchasingGuidanceObject*> candidates;
    getPackages(place, candidates);
    // Nothing is drawn when there are no candidates.
    const int chosen = candidates.empty() ? 0 : Choose(candidates, draw(0, 99));
    // Must follow the filtering, which needs the marks. It runs even when nothing was chosen, so a
    // one-time action can't trigger an offer later.
    removeOnceActions();
    return chosen;
}

int smartPurchasingGuidance::getSuccessPackage(int place, int kind) {
    std::vector<smartPurchasingGuidanceObject*> candidates;
    getPackages(place, kind, candidates);
    const int chosen = candidates.empty() ? 0 : Choose(candidates, draw(0, 99));
    removeOnceActions();
    return chosen;
}

// itemInfoUID selects the source: -1 takes the name itself as the file, 0 reads the name as a
// banner id and takes the link of that banner. Other values give null, and showPurchasingGuidance
// then tries smartPGPopup.
gfx::Node* smartPurchasingGuidance::makeJsonPopup(const smartPurchasingGuidanceObject& package) {
    std::string file;
    if (package.itemInfoUID == -1) {
        file = package.name;
    } else if (package.itemInfoUID == 0) {
        stFloatingData banner;
        const int bannerId = cUtil::GetCheckedInt(package.name, -1);  // not a number: no banner
        cGlobal* global = Global();
        // The banner's link is used as a file only when its type matches; its length is bounded
        // because the array may lack a terminator.
        if (global && global->getFloatingBannerInArray(bannerId, &banner) && banner.BannerInfo &&
            banner.BannerInfo->linkType == kJsonBannerKind)
            file.assign(banner.BannerInfo->linkValue, strnlen(banner.BannerInfo->linkValue, sizeof(banner.BannerInfo->linkValue)));
    }
    // An empty or one-character name counts as no file.
    if (file.size() < 2) return nullptr;
    return JSONCREATOR::createJsonPopup(file.c_str(), nullptr, package.id);
}

void smartPurchasingGuidance::showPurchasingGuidance(int packageId, int sceneId) {
    cCallTrace::recordCall("smartPurchasingGuidance::showPurchasingGuidance",
                           std::to_string(packageId) + "," + std::to_string(sceneId));
    smartPurchasingGuidanceObject* package = getPackage(packageId);
    if (!package) return;
    gfx::Node* popup = makeJsonPopup(*package);
    cGlobal* global = Global();
    // Reached only without a JSON popup, and it needs an item the client knows.
    if (!popup && package->itemInfoUID > 0 && global && global->GetItemInfo(package->itemInfoUID)) {
        if (smartPGPopup* offer = smartPGPopup::node()) {
            offer->InitPop(*package);
            popup = offer;
        }
    }
    if (popup) cSingleton<cPopUpManager>::sharedClass()->insertPopup(popup, popup_sequence_PurchasingGuidance_popup, CurrentScene());
    // Unmarking the kind keeps other packages of the same kind from coming up until the action is
    // reported again.
    if (package->kind >= 1 && package->kind < kKindCount) removeUpdtedKind(package->kind);
    // Has to be the last step, since package points into the list that RemovePackage erases from.
    // In Apple confirm mode the package stays available.
    if (!(global && global->isAppleConfirmMode())) RemovePackage(packageId);
}

void smartPurchasingGuidance::RemovePackage(int id) {
    gfx::UserDefault* store = Store();
    // Written even when the package isn't in the list; loading skips the package as long as the
    // stored day equals m_today.
    store->setIntegerForKey(PackageDayKey(id).c_str(), m_today);
    store->flush();
    m_packages.erase(std::remove_if(m_packages.begin(), m_packages.end(),
                                    [id](const smartPurchasingGuidanceObject& p) { return p.id == id; }),
                     m_packages.end());
}

void smartPurchasingGuidance::changedDice(int diceItemId) {
    cCallTrace::recordCall("smartPurchasingGuidance::changedDice", std::to_string(diceItemId));
    // Widened before multiplying, so a large dice id can't overflow an int.
    m_diceDay = static_cast<int64_t>(diceItemId) * 1000 + m_today;
    gfx::UserDefault* store = Store();
    // The key holds an int: a dice id above 2,147,483 leaves no dice day that reads back as its own.
    if (m_diceDay >= INT32_MIN && m_diceDay <= INT32_MAX) store->setIntegerForKey(kDiceDayKey, static_cast<int>(m_diceDay));
    else store->deleteValueForKey(kDiceDayKey);
    store->flush();
}

void smartPurchasingGuidance::updatePlayerState(const char* records, int count) {
    cCallTrace::recordCall("smartPurchasingGuidance::updatePlayerState", std::to_string(count));
    // count is the number of records, not of bytes; each record takes four 32-bit integers.
    if (!records || count <= 0) return;
    int soldOut = 0;
    for (int i = 0; i < count; ++i) {
        int32_t fields[4];
        // Copied out because a char buffer gives no guarantee of int alignment.
        std::memcpy(fields, records + static_cast<size_t>(i) * sizeof(fields), sizeof(fields));
        smartPurchasingGuidanceObject* package = getPackage(fields[1]);
        // Records of packages that aren't held are skipped. Otherwise field 0 is the new stamp and
        // field 3 the count.
        if (!package) continue;
        package->stamp = fields[0];
        package->count = fields[3];
        if (package->count >= package->maxCount) soldOut = package->id;
    }
    // The left menu is refreshed only in the lobby, and only when a package has reached its
    // maximum; 0 stands for none.
    if (soldOut && CurrentScene() == SCENE_LOBBY)
        if (cLobbyLeftMenu* menu = cLobbyLeftMenu::get()) menu->checkEmptyList(soldOut, false);
}

// --- the first-buy offer ---

bool smartPurchasingGuidance::checkOSShow(int function, int flags) { return (flags & 2) != 0 && FunctionOn(function); }

int smartPurchasingGuidance::getPurchaseObjectTime(int kind) {
    auto found = m_purchaseObjectTimes.find(kind);
    // An unknown kind is entered with -1, which no day of the year equals, so it counts as not
    // shown today.
    if (found == m_purchaseObjectTimes.end()) found = m_purchaseObjectTimes.emplace(kind, -1).first;
    return found->second;
}

void smartPurchasingGuidance::updatePurchaseObjectTime(int kind, int day) {
    cCallTrace::recordCall("smartPurchasingGuidance::updatePurchaseObjectTime", std::to_string(kind) + "," + std::to_string(day));
    m_purchaseObjectTimes[kind] = day;
}

bool smartPurchasingGuidance::checkShowPurchasePopup(int place, int kind) {
    cCallTrace::recordCall("smartPurchasingGuidance::checkShowPurchasePopup", std::to_string(place) + "," + std::to_string(kind));
    // The offer needs level 3 or higher and is refused when the day kept for this kind is today.
    if (!FunctionOn(kFuncFirstBuy) || getPurchaseObjectTime(kind) == m_today || MyLevel() <= 2) return false;
    if (place == -1) place = CurrentScene();
    // One number is drawn for all entries, so the first entry in list order that fits and whose
    // chance reaches it decides.
    const int64_t drawn = draw(0, 99);
    for (const PurchasingPopupObject& entry : m_purchaseEntries) {
        if (entry.kind != kind || (entry.place != place && entry.place != 0)) continue;
        if (!checkOSShow(kFuncFirstBuy, entry.flags) || entry.chance < drawn) continue;
        // Only kind 1 has a popup; a fitting entry of another kind ends the search with false.
        if (kind != 1) return false;
        // Runs before the inventory and popup checks, so it has taken place even when one of them
        // returns false.
        cUtil::writeDiscountDiamondPopupShowDate();
        cGlobal* global = Global();
        cInventory* inventory = global ? global->getInventory() : nullptr;
        if (inventory && inventory->hasAllFirstbuyPackage()) return false;
        gfx::Node* popup = cFirstBuyPackPopup::create(false);
        if (!popup) return false;
        cSingleton<cPopUpManager>::sharedClass()->insertPopup(popup, popup_sequence_PurchasingValue1, CurrentScene());
        return true;
    }
    return false;
}
