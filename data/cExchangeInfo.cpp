// @file One collection exchange.
#include "data/cExchangeInfo.h"

#include <cstring>

#include "core/IItemServices.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_clan.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

// Exchange table row fields.
constexpr size_t kOnOff = 4;
constexpr size_t kAchieveType = 12;
constexpr size_t kAchieveCount = 16;
// The two times are eight bytes wide and must be read with field64; the other row fields here are
// read as four bytes.
constexpr size_t kStartTime = 20;
constexpr size_t kEndTime = 28;
constexpr size_t kVisibleNewMark = 36;
constexpr size_t kSortNumber = 40;
constexpr size_t kRewardItemUID = 60;
constexpr size_t kCollectType = 64;
constexpr size_t kRewardCurrencyType = 80;
constexpr size_t kRewardCurrencyCount = 84;
// Slot records start here and follow each other every kCollectItemSize bytes. The count of slot 2
// is at 120 + 80 * 2 + 8 = 288.
constexpr size_t kCollectItem = 120;
constexpr size_t kCollectItemSize = 80;
// These three offsets count from the start of a slot record, not of the row.
constexpr size_t kSlotItem = 0;
constexpr size_t kSlotGrade = 4;
constexpr size_t kSlotCount = 8;

constexpr int kSlots = 6;
constexpr int kGroupCards = 1;
constexpr int kGroupSkills = 2;

// Copying bytes avoids a misaligned read, as an eight-byte time sits at offset 20. The caller must
// keep the offset plus the size of T inside the record.
template <class T>
T Read(const void* record, size_t at) {
    T value{};
    std::memcpy(&value, static_cast<const uint8_t*>(record) + at, sizeof(T));
    return value;
}

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }
cInventory* Inventory() { return Global() ? Global()->getInventory() : nullptr; }

std::string Text(const char* key, size_t size) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // The key field may fill its whole width without a NUL, so its length is bounded by the size.
    // An empty key or a missing string table gives an empty text.
    const std::string k(key, strnlen(key, size));
    return table && !k.empty() ? std::string(table->getText(k.c_str())) : std::string();
}

// The search resumes behind the inserted value, so a value that contains the token is not replaced
// again. The token must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

cExchangeInfo::cExchangeInfo(int id, bool isEvent) : m_id(id), m_isEvent(isEvent) {}

// The scheduled callback holds this pointer, so it has to be removed before the object goes.
cExchangeInfo::~cExchangeInfo() { stopTimer(); }

const NEW_COLLECTION_INFO* cExchangeInfo::getDataInfo() const {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->getNewCollectionInfo(m_id) : nullptr;
}

// A missing row reads as 0, the same as a stored 0; callers that must tell them apart ask
// getDataInfo first.
int32_t cExchangeInfo::field(size_t at) const {
    const NEW_COLLECTION_INFO* row = getDataInfo();
    return row ? Read<int32_t>(row, at) : 0;
}

int64_t cExchangeInfo::field64(size_t at) const {
    const NEW_COLLECTION_INFO* row = getDataInfo();
    return row ? Read<int64_t>(row, at) : 0;
}

int32_t cExchangeInfo::slotField(int slot, size_t at) const {
    // Without this bound the computed offset could leave the slot records.
    if (slot < 0 || slot >= kSlots) return 0;
    return field(kCollectItem + kCollectItemSize * static_cast<size_t>(slot) + at);
}

const _EVENT_INFO_CL* cExchangeInfo::event() const {
    return ItemServices().getExchangeEvent(m_id);
}

int cExchangeInfo::getExchangeType() const { return field(kAchieveType); }
int cExchangeInfo::getSubType() const { return field(kAchieveCount); }
int cExchangeInfo::getExchangeGroup() const { return field(kCollectType); }
int cExchangeInfo::getSortNumber() const { return field(kSortNumber); }
bool cExchangeInfo::getIsVisibleNewMark() const { return field(kVisibleNewMark) == 1; }

std::string cExchangeInfo::getExchangeName() const {
    const NEW_COLLECTION_INFO* row = getDataInfo();
    return row ? Text(row->collectInfo, sizeof row->collectInfo) : std::string();
}

std::string cExchangeInfo::getRewardName() const {
    const NEW_COLLECTION_INFO* row = getDataInfo();
    if (!row) return std::string();
    const int reward = field(kRewardItemUID);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The reward id selects the source of the name: 10001 and above is an item row, 0 or below
    // means a currency reward, and 1 to 10000 is a skill store row.
    if (reward >= 10001) {
        const _ITEM_INFO* item = Global() ? Global()->GetItemInfo(reward) : nullptr;
        return item ? Text(item->nameKey, sizeof(item->nameKey)) : std::string();
    }
    if (reward <= 0) {
        const _IconInfo* icon = tables ? tables->GetIconInfo(2, field(kRewardCurrencyType)) : nullptr;
        if (!icon) return std::string();
        std::string text = Text(icon->formatIndex, sizeof(icon->formatIndex));
        const int count = field(kRewardCurrencyCount);
        // The plain token does not occur inside the comma token, so this pass leaves the other one
        // intact.
        ReplaceAll(text, "##AMOUNT##", std::to_string(count));
        ReplaceAll(text, "##COMMA_AMOUNT##", cUtil::NumToMoney(count, -1, "_"));
        return text;
    }
    cInventory* inventory = Inventory();
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    const SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(reward) : nullptr;
    if (!store) return std::string();
    // An index of -1 takes the name from the lucky item record of skillUID; other values are
    // looked up as an icon row.
    if (store->probabilityIndex == -1) {
        stLUCKY_ITEM_CLIENT_INFO lucky{};
        if (!tables || !tables->GetLuckyItemClientInfo(store->skillUID, &lucky)) return std::string();
        return Text(lucky.name, sizeof(lucky.name));
    }
    const _IconInfo* icon = tables ? tables->GetIconInfo(1, store->probabilityIndex) : nullptr;
    return icon ? Text(icon->stringIndex, sizeof(icon->stringIndex)) : std::string();
}

int64_t cExchangeInfo::getExchangeLeftTime() const {
    int64_t end = 0;
    if (m_isEvent) {
        const _EVENT_INFO_CL* record = event();
        if (!record) return 0;
        end = record->END_DATETIME;
    } else {
        if (!getDataInfo()) return 0;
        end = field64(kEndTime);
    }
    const int64_t left = SecondsUntil(end, ServerTimeNow());
    // An exchange past its end gives 0: with an end of 500 and a server time of 620 the difference
    // is -120.
    return left > 0 ? left : 0;
}

int cExchangeInfo::getMaterialNeedCount(int slot) const {
    if (slot < 0 || slot >= kSlots) return 0;
    if (m_isEvent) {
        const _EVENT_INFO_CL* record = event();
        return record ? record->CONDITION_OPTION[slot] : 0;
    }
    if (!getDataInfo()) return 0;
    // For type 5 the count field holds the level the material must reach, so the need is one piece
    // per filled slot. An item with the value 3 there means one piece at level 3.
    if (getExchangeType() == 5) return slotField(slot, kSlotItem) > 0 ? 1 : 0;
    return slotField(slot, kSlotCount);
}

// Other methods use this count as the upper bound of their slot loops, so needed slots must be
// filled from 0 without a gap. Needs of 2, 1, 0, 0, 0, 0 give 2, which covers slots 0 and 1.
int cExchangeInfo::getMaterialCount() const {
    int count = 0;
    for (int slot = 0; slot < kSlots; ++slot) count += getMaterialNeedCount(slot) > 0 ? 1 : 0;
    return count;
}

int cExchangeInfo::getMaterialNeedLevel(int slot) const {
    if (!getDataInfo() || slot < 0 || slot >= getMaterialCount()) return 0;
    return slotField(slot, kSlotCount);
}

bool cExchangeInfo::checkMaterial(int id, int grade) const {
    if (!getDataInfo()) return false;
    // Ids 1 to 9999 match at any grade; other ids must also have the grade of the slot.
    const bool anyGrade = id >= 1 && id <= 9999;
    for (int slot = 0; slot < getMaterialCount(); ++slot)
        if (slotField(slot, kSlotItem) == id && (anyGrade || slotField(slot, kSlotGrade) == grade)) return true;
    return false;
}

int cExchangeInfo::getMaterialCollectingCount(int slot) const {
    if (m_state == 1) return getMaterialNeedCount(slot);
    if (slot < 0 || slot >= getMaterialCount()) return 0;
    return m_collecting[slot] > 0 ? m_collecting[slot] : 0;  // earlier completions can take it below zero
}

int cExchangeInfo::getMaterialCollectedCount() const {
    int count = 0;
    for (int slot = 0; slot < getMaterialCount(); ++slot)
        count += m_collecting[slot] >= getMaterialNeedCount(slot) ? 1 : 0;
    return count;
}

// The list receives the owned uids of the matching cards or accessories, slot by slot. It is
// emptied first, so type 4 or a missing row or inventory leaves it empty.
void cExchangeInfo::getMaterialTypeLevelList(std::vector<int64_t>& out) const {
    out.clear();
    cInventory* inventory = Inventory();
    if (!getDataInfo() || getExchangeType() == 4 || !inventory) return;
    for (int slot = 0; slot < getMaterialCount(); ++slot) {
        const int id = slotField(slot, kSlotItem);
        if (getExchangeGroup() == kGroupCards) {
            std::vector<cCardTarnelItem*> cards;
            inventory->getHaveCardList(cards, id);
            for (cCardTarnelItem* card : cards)
                out.push_back(static_cast<int64_t>(card->GetHaveItem()->OwnedItemUID));
        } else if (getExchangeGroup() == kGroupSkills) {
            std::vector<cSkillItem*> skills;
            inventory->getHaveSkillList(skills, id);
            for (cSkillItem* skill : skills) out.push_back(skill->getOwnedSkillUID());
        }
    }
}

void cExchangeInfo::setServerInfo(const stNewCollection* info) {
    if (!info) return;
    m_server = *info;
    const int type = getExchangeType();
    // For these types the server's completion count finishes the exchange: with a getSubType of 3,
    // a complete of 3 sets state 1. State 0, set by update while the exchange is off, is not
    // overridden.
    if ((type == 2 || type == 3 || type == 5) && m_state != 0 && m_server.complete >= getSubType()) m_state = 1;
}

void cExchangeInfo::update() {
    // State 1 is final here: the counts are no longer refreshed and no new timer is started.
    if (m_state == 1) return;
    if (!checkOnOff()) {
        m_state = 0;
        return;
    }
    if (m_isEvent) {
        updateEventImp();
    } else {
        updateImp();
    }
}

// Besides answering whether the exchange is open, this sets the timer for the next change of the
// window, so each call reschedules it.
bool cExchangeInfo::checkOnOff() {
    if (!getDataInfo() || field(kOnOff) == 0) return false;
    int64_t start = 0;
    int64_t end = 0;
    if (m_isEvent) {
        // Without an event record both times stay 0, and the end test below then treats the
        // exchange as over.
        if (const _EVENT_INFO_CL* record = event()) {
            start = record->START_DATETIME;
            end = record->END_DATETIME;
        }
    } else {
        start = field64(kStartTime);
        end = field64(kEndTime);
    }
    // The old timer goes before a new one is set, so at most one runs; an exchange that is over is
    // left with none.
    stopTimer();
    const int64_t now = ServerTimeNow();
    if (now >= end) return false;
    // With a start of 100 and an end of 200, time 40 answers false with a timer of 60 seconds,
    // time 150 answers true with 50, and time 200 answers false above without a timer.
    if (now >= start) {
        startTimer(static_cast<float>(SecondsUntil(end, now)));
        return true;
    }
    startTimer(static_cast<float>(SecondsUntil(start, now)));
    return false;
}

void cExchangeInfo::stateFromCounts() {
    const int n = getMaterialCount();
    bool any = false;
    for (int slot = 0; slot < n; ++slot) any = any || m_collecting[slot] > 0;
    // With needs of 2 and 1, collected counts of 2 and 1 give state 4, 1 and 0 give 3, and 0 and 0
    // give 2. Values below zero do not count as started.
    m_state = getMaterialCollectedCount() == n ? 4 : any ? 3 : 2;
}

void cExchangeInfo::updateImp() {
    cInventory* inventory = Inventory();
    const int n = getMaterialCount();
    const int type = getExchangeType();
    const int group = getExchangeGroup();
    // Leaving early keeps the earlier counts and state.
    if (!inventory || (type == 5 && group != kGroupCards && group != kGroupSkills)) return;
    // The inventory was reached through Global(), so a non-null inventory means Global() can be
    // used here without another test.
    const stNewCollection accomplished = Global()->GetExchangeAccomplish(m_id);
    for (int slot = 0; slot < n; ++slot) {
        const int id = slotField(slot, kSlotItem);
        int have = 0;
        if (group == kGroupCards && (type == 5 || type <= 2)) {
            std::vector<cCardTarnelItem*> cards;
            inventory->getHaveCardList(cards, id);
            for (cCardTarnelItem* card : cards) {
                // Type 5 counts each card at or above the needed level once, even if equipped or
                // locked. Types up to 2 add up the copies, leaving out equipped and locked cards.
                if (type == 5) {
                    have += card->GetHaveItem()->nUpgradeLevel >= getMaterialNeedLevel(slot) ? 1 : 0;
                } else if (!card->isEquipped() && !card->getIsLock()) {
                    have += static_cast<int>(card->GetHaveItem()->nCount);
                }
            }
        } else if (group == kGroupSkills && (type == 5 || type <= 2)) {
            std::vector<cSkillItem*> skills;
            inventory->getHaveSkillList(skills, id);
            for (cSkillItem* skill : skills) {
                if (type == 5) {
                    have += skill->getEnchantCount() >= getMaterialNeedLevel(slot) ? 1 : 0;
                } else if (!skill->isEquipped() && !skill->isLock()) {
                    // An accessory counts as one piece, where a card adds its nCount.
                    ++have;
                }
            }
        } else {
            // The remaining cases cannot be counted from the inventory lists and use the progress
            // held by cGlobal.
            have = accomplished.accomplish[slot];
        }
        // The need of completions already recorded is taken off: 7 pieces with a need of 3 and 2
        // completions leave 7 - 3 * 2 = 1, while 4 pieces leave -2.
        m_collecting[slot] = have - getMaterialNeedCount(slot) * m_server.complete;
    }
    stateFromCounts();
}

void cExchangeInfo::updateEventImp() {
    cInventory* inventory = Inventory();
    const _EVENT_INFO_CL* record = event();
    if (!inventory || !record) return;
    cEventUserInfo* progress = inventory->GetEventUserInfo(record->EVENT_SEQ);
    if (!progress) return;
    const _EVENT_USER_INFO_CL& user = progress->getEventUserInfo();
    for (int slot = 0; slot < getMaterialCount(); ++slot)
        m_collecting[slot] = user.ACCOMPLISH[slot];
    const int32_t maxReward = user.MAX_REWARD_COUNT;
    // A maximum of 0 or below sets no cap, so such an event does not reach state 1 here.
    if (maxReward > 0 && user.CURRENT_REWARD_COUNT == maxReward) {
        m_state = 1;
        return;
    }
    stateFromCounts();
}

void cExchangeInfo::startTimer(float delay) {
    // A delay of 0 or more also marks that a timer is set; stopTimer relies on it.
    m_timerDelay = delay;
    gfx::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { callTimer(dt); }, this, 0.0f, 0, delay, false, "exchange");
}

void cExchangeInfo::callTimer(float /*dt*/) {
    // The stop must come before update, which may set the timer for the next change, such as the
    // end after the start has passed. Stopping afterwards would remove that new timer.
    stopTimer();
    update();
    // This runs after update so that the new state is already in place.
    ItemServices().checkNewUID();
}

void cExchangeInfo::stopTimer() {
    // A negative delay means no timer is set, so repeated calls do nothing.
    if (m_timerDelay < 0.0f) return;
    m_timerDelay = -1.0f;
    // This removes everything scheduled for this object, so a second timer added under the same
    // target would be lost too.
    gfx::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}
