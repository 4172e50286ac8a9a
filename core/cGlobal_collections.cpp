// @file The global state's collections: landmark achievements, character collections and their buff levels,
// the dice collection, accomplished exchanges, played tutorials and the new marks of the feature buttons.
#include <algorithm>
#include <vector>

#include "core/IScriptServices.h"
#include "core/cGlobal.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "rules/CRgnInfo.h"
#include "rules/SkillRecords.h"
#include "text/cUtil.h"

namespace {

constexpr int kCollectionSlots = 6;          ///< card slots of a character collection
constexpr int kLandmarkNew = 1;              ///< a landmark record just collected, not yet seen
constexpr int kLandmarkCollected = 2;        ///< a landmark record collected
constexpr int kLandmarkRewardReceived = 3;   ///< the collection's reward was taken
constexpr int kTutorialFinished = 1;         ///< a tutorial finished for good
constexpr int kNoCardLevel = 987654321;      ///< the start of the lowest-card-level search

// An empty list has no record in any state and gives false.
bool HasState(const std::vector<_USER_ACHIEVEMENT_LANDMARK>& records, int state) {
    return std::any_of(records.begin(), records.end(),
                       [state](const _USER_ACHIEVEMENT_LANDMARK& record) { return record.nState == state; });
}

}  // namespace

// ---- Landmark collections ----

void cGlobal::SetUserCollectionAchievement(int collectionId, const _USER_ACHIEVEMENT_LANDMARK& record) {
    // The index operator creates an empty list for a collection seen for the first time, so the
    // record always has a place to go.
    LandmarkList& records = m_mapUserCollectionAchievement[collectionId];
    // Removing the old record before appending keeps each landmark id at most once in the list. An
    // updated record moves to the back: storing 1 again in {1, 2, 3} leaves {2, 3, 1}, which also
    // changes what GetUserCollectionAchievementFirst returns.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&record](const _USER_ACHIEVEMENT_LANDMARK& stored) {
                                     return stored.nLandmarkID == record.nLandmarkID;
                                 }),
                  records.end());
    records.push_back(record);
}

// Looks up without inserting, so asking for an unknown collection leaves the map as it was. The
// result points into the map and must not be deleted.
cGlobal::LandmarkList* cGlobal::GetUserCollectionAchievementList(int collectionId) {
    auto found = m_mapUserCollectionAchievement.find(collectionId);
    return found == m_mapUserCollectionAchievement.end() ? nullptr : &found->second;
}

// The pointer leads into the collection's vector. A later SetUserCollectionAchievement for the
// same collection erases and appends there, so do not hold the pointer across that call.
_USER_ACHIEVEMENT_LANDMARK* cGlobal::GetUserCollectionAchievement(int collectionId, int landmarkId) {
    LandmarkList* records = GetUserCollectionAchievementList(collectionId);
    if (!records) return nullptr;
    for (_USER_ACHIEVEMENT_LANDMARK& record : *records) {
        if (record.nLandmarkID == landmarkId) return &record;
    }
    return nullptr;
}

_USER_ACHIEVEMENT_LANDMARK* cGlobal::GetUserCollectionAchievementFirst(int collectionId) {
    LandmarkList* records = GetUserCollectionAchievementList(collectionId);
    return records && !records->empty() ? &records->front() : nullptr;
}

// The reward can be taken when every stored record is in the collected state and there are at
// least iNeedCount of them. A single record that is still new, or whose reward was already taken,
// makes the answer false.
bool cGlobal::IsUserCollectionAchievementReward(int collectionId) {
    const LandmarkList* records = GetUserCollectionAchievementList(collectionId);
    const size_t count = records ? records->size() : 0;
    if (records) {
        for (const _USER_ACHIEVEMENT_LANDMARK& record : *records) {
            if (record.nState != kLandmarkCollected) return false;
        }
    }
    const _ACHIEVEMENT_INFO_DATA* info = getAchievementInfoData(collectionId);
    const int64_t required = info ? info->iNeedCount : 0;
    return static_cast<int64_t>(count) >= required;
}

// Gives the reward's state rather than a yes or no. The first record that is not plainly collected
// decides, so the order of the list matters: states {2, 3, 1} give Received, while {2, 1, 3} give
// OutofCondition.
int cGlobal::getUserCollectionAchievementReward(int collectionId) {
    const LandmarkList* records = GetUserCollectionAchievementList(collectionId);
    if (!records || records->empty()) return eLandMarkCollectionReward_OutofCondition;
    for (const _USER_ACHIEVEMENT_LANDMARK& record : *records) {
        if (record.nState == kLandmarkCollected) continue;
        if (record.nState < kLandmarkCollected) return eLandMarkCollectionReward_OutofCondition;
        // Only states above 2 get here. State 3 means the reward was taken, and a higher one
        // yields 0, outside the named results used in this method.
        return record.nState == kLandmarkRewardReceived ? eLandMarkCollectionReward_Received : 0;
    }
    // Reached only when all records are in the collected state, so the number of records is the
    // one condition left to check.
    const _ACHIEVEMENT_INFO_DATA* info = getAchievementInfoData(collectionId);
    const int64_t required = info ? info->iNeedCount : 0;
    return static_cast<int64_t>(records->size()) >= required ? eLandMarkCollectionReward_IsGet
                                                             : eLandMarkCollectionReward_OutofCondition;
}

bool cGlobal::IsReceivedReward() {
    for (const auto& entry : m_mapUserCollectionAchievement) {
        // Only the front record of each collection is examined. The empty test has to come first,
        // because front() on an empty vector is undefined.
        if (!entry.second.empty() && entry.second.front().nState == kLandmarkRewardReceived) return true;
    }
    return false;
}

// Returns the id of the first collection, in map order, that holds an unseen record. With none it
// returns -1.
int cGlobal::IsUserCollectionNewMark() {
    for (const auto& entry : m_mapUserCollectionAchievement) {
        if (HasState(entry.second, kLandmarkNew)) return entry.first;
    }
    return -1;
}

// Appends to the list without clearing it, so the caller decides what it starts with. A collection
// that is both ready for its reward and newly marked is still added once.
void cGlobal::setUserCollectionAllNewMarkList(std::vector<int>& list) {
    for (const auto& entry : m_mapUserCollectionAchievement) {
        if (IsUserCollectionAchievementReward(entry.first) || HasState(entry.second, kLandmarkNew)) {
            list.push_back(entry.first);
        }
    }
}

// Null until the region rules are available, as well as when the lookup finds nothing. The reward
// methods above then work with a required count of 0.
const _ACHIEVEMENT_INFO_DATA* cGlobal::getAchievementInfoData(int id) {
    const CRgnInfo* rules = getRgnInfo();
    return rules ? rules->GetAchievementInfoData_BoxIndex(id) : nullptr;
}

const _ACHIEVEMENT_GROUP_DATA* cGlobal::getAchievementGroupData(int groupId, int id) {
    const CRgnInfo* rules = getRgnInfo();
    return rules ? rules->GetAchievementGroupData_Box(groupId, id) : nullptr;
}

// ---- Character collections and their buffs ----

namespace {

/// The item tables of the inventory; null before they load.
const cTarnelItemManager* ItemTables(cInventory* inventory) {
    return inventory ? inventory->GetTarnelItemManager() : nullptr;
}

}  // namespace

// The whole record for the group is replaced, slots and buff switch alike. Stored buff levels do
// not follow by themselves; they change when calculateBuffLv runs.
void cGlobal::insertCharacterCollectionInfo(const stCharacterCollection& record) {
    m_mapCharacterCollection[record.groupIndex] = record;
}

bool cGlobal::isSetCharacterCollection(int collectionId, int cardId) {
    auto found = m_mapCharacterCollection.find(collectionId);
    if (found == m_mapCharacterCollection.end()) return false;
    const int32_t* slots = found->second.charStockId;
    // std::find returns the end pointer when no slot matches, hence the comparison with the
    // address just past the sixth slot.
    return std::find(slots, slots + kCollectionSlots, cardId) != slots + kCollectionSlots;
}

// A slot counts as filled from 1 upward and gaps do not matter: {5, 0, 9, 0, 0, 0} counts 2. An
// unknown collection counts 0.
int cGlobal::getCountCharacterCollection(int collectionId) {
    auto found = m_mapCharacterCollection.find(collectionId);
    if (found == m_mapCharacterCollection.end()) return 0;
    const int32_t* slots = found->second.charStockId;
    return static_cast<int>(std::count_if(slots, slots + kCollectionSlots, [](int32_t slot) { return slot >= 1; }));
}

// For an unknown collection the array is left untouched, so the caller must initialise it. It must
// have room for six ids.
void cGlobal::getCharacterCollectionList(int collectionId, int cards[6]) {
    auto found = m_mapCharacterCollection.find(collectionId);
    if (found == m_mapCharacterCollection.end()) return;
    std::copy(found->second.charStockId, found->second.charStockId + kCollectionSlots, cards);
}

// Complete means that the filled slots equal the number the item tables demand for this
// collection. Without tables or a stored record the answer is false.
bool cGlobal::isAllCollectCharacterCard(int collectionId) {
    const cTarnelItemManager* items = ItemTables(getInventory());
    if (!items || !m_mapCharacterCollection.count(collectionId)) return false;
    return getCountCharacterCollection(collectionId) == items->getMaxCharacterCollectionCount(collectionId);
}

// The switch buffOnOff is only consulted once enough slots are filled. Until then the buff reports
// Lock, even if the record has it switched on.
int cGlobal::getStateCharacterBuffInfo(int collectionId) {
    auto found = m_mapCharacterCollection.find(collectionId);
    if (found == m_mapCharacterCollection.end()) return eCharaterCollectionBuffInfo_Lock;
    const cTarnelItemManager* items = ItemTables(getInventory());
    const int maximum = items ? items->getMaxCharacterCollectionCount(collectionId) : 0;
    if (getCountCharacterCollection(collectionId) < maximum) return eCharaterCollectionBuffInfo_Lock;
    return found->second.buffOnOff > 0 ? eCharaterCollectionBuffInfo_On : eCharaterCollectionBuffInfo_Off;
}

// Reads the stored switch alone and does not check whether the collection is complete. Use
// getStateCharacterBuffInfo when both matter.
bool cGlobal::isCollectionBuffOn(int collectionId) {
    auto found = m_mapCharacterCollection.find(collectionId);
    return found != m_mapCharacterCollection.end() && found->second.buffOnOff >= 1;
}

// Finds the collection that includes the card and answers whether it is complete. The buffOnOff
// switch plays no part here, unlike in isCollectionBuffOn.
bool cGlobal::isCollectionBuffOnByCardId(int cardId) {
    const cTarnelItemManager* items = ItemTables(getInventory());
    if (!items) return false;
    const int collectionId = items->getIncludeIndexInCollectionList(cardId);
    return collectionId > 0 && isAllCollectCharacterCard(collectionId);
}

// True when no placed card can raise the buff further. A collection that is not stored or has no
// table row also gives true, while an unfilled needed slot gives false.
bool cGlobal::isCollectionBuffMaxLv(int collectionId) {
    auto found = m_mapCharacterCollection.find(collectionId);
    if (found == m_mapCharacterCollection.end()) return true;
    cInventory* inventory = getInventory();
    const cTarnelItemManager* items = ItemTables(inventory);
    const _CHARACTER_COLLECTION_DATA* row = items ? items->GetCharacterCollectionSub(collectionId) : nullptr;
    if (!row) return true;
    // The inventory needs no test here: a row can only come from its item tables, so it is known
    // to exist.
    const SKILL_UID_INFO* skill = inventory->GetSkillInfo(row->nSkillUID);
    // The table's count is capped at the six slots of the record, so a larger number cannot lead
    // the loop past the end of charStockId.
    const int maximum = std::min(items->getMaxCharacterCollectionCount(collectionId), kCollectionSlots);
    for (int slot = 0; slot < maximum; ++slot) {
        const int cardId = found->second.charStockId[slot];
        if (cardId < 1) return false;
        const cCardTarnelItem* card = inventory->GetCardItemForItemUID(cardId);
        // One card below the skill's MaxEnchantNum is enough to fail: with a maximum of 10, levels
        // 10, 10 and 9 give false. A placed card that the inventory does not find is passed over.
        if (card && skill && card->getCardLevel() < skill->MaxEnchantNum) return false;
    }
    return true;
}

// Must run before calculateBuffLv, which skips collections without an entry here. Calling it again
// is harmless to stored levels, because emplace leaves an existing key alone.
void cGlobal::initBuffLv() {
    const cTarnelItemManager* items = ItemTables(getInventory());
    if (!items) return;
    for (const auto& collection : items->getCharacterCollectionMap()) {
        m_mapCollectionBuff.emplace(collection.first, _stCollectionBuffInfo());
    }
}

// Sets each filled collection's buff level to the lowest level among its cards. Cards missing from
// the inventory are ignored: levels 4 and 7 plus one missing card give 4. With markLevelUp false
// the levels are stored without raising the level-up flag.
void cGlobal::calculateBuffLv(bool markLevelUp) {
    cInventory* inventory = getInventory();
    const cTarnelItemManager* items = ItemTables(inventory);
    if (!items) return;
    for (const auto& entry : m_mapCharacterCollection) {
        const int maximum = std::min(items->getMaxCharacterCollectionCount(entry.first), kCollectionSlots);
        int level = kNoCardLevel;
        bool filled = true;
        bool ownedCard = false;
        for (int slot = 0; slot < maximum; ++slot) {
            const int cardId = entry.second.charStockId[slot];
            // One unfilled needed slot ends the scan, and the collection keeps its previous level.
            if (cardId < 1) {
                filled = false;
                break;
            }
            if (const cCardTarnelItem* card = inventory->GetCardItemForItemUID(cardId)) {
                level = std::min(level, card->getCardLevel());
                ownedCard = true;
            }
        }
        // Without any owned card there is no level to take: the stored one stays.
        if (!filled || !ownedCard) continue;
        auto buff = m_mapCollectionBuff.find(entry.first);
        if (buff == m_mapCollectionBuff.end()) continue;
        // The comparison needs the old level, so it must stay ahead of the assignment. The flag is
        // only raised here, never lowered; it waits until isPlayBuffLvUp collects it.
        if (markLevelUp && buff->second.nBuffLv < level) buff->second.isLvUp = true;
        buff->second.nBuffLv = level;
    }
}

// Stricter than calculateBuffLv: a single card the inventory does not find makes the result 0
// instead of being ignored. It computes the value afresh and leaves the stored buff levels alone.
int cGlobal::getCollectionLowestCardLevel(int collectionId) {
    cInventory* inventory = getInventory();
    const cTarnelItemManager* items = ItemTables(inventory);
    auto found = m_mapCharacterCollection.find(collectionId);
    if (!items || found == m_mapCharacterCollection.end()) return 0;
    const int needed = std::min(items->getMaxCharacterCollectionCount(collectionId), kCollectionSlots);
    int level = kNoCardLevel;
    for (int slot = 0; slot < needed; ++slot) {
        const cCardTarnelItem* card = inventory->GetCardItemForItemUID(found->second.charStockId[slot]);
        if (!card) return 0;
        level = std::min(level, card->getCardLevel());
    }
    // With no needed slots the loop never runs and level still holds its huge start value, so 0 is
    // returned in its place.
    return needed > 0 ? level : 0;
}

// Reading the flag also clears it. After one true answer, further calls give false until
// calculateBuffLv marks another rise, so call this only where the result is used.
bool cGlobal::isPlayBuffLvUp(int collectionId) {
    auto found = m_mapCollectionBuff.find(collectionId);
    if (found == m_mapCollectionBuff.end()) return false;
    const bool levelUp = found->second.isLvUp;
    found->second.isLvUp = false;
    return levelUp;
}

// The result 0 may mean that the collection has no entry, not just that its level is 0.
int cGlobal::getBuffLv(int collectionId) {
    auto found = m_mapCollectionBuff.find(collectionId);
    return found == m_mapCollectionBuff.end() ? 0 : found->second.nBuffLv;
}

// Compares an incoming record with the stored one, so it must be called before
// insertCharacterCollectionInfo overwrites the latter; afterwards nothing would differ. Changed
// cards are appended to the list, and the result tells whether the incoming record is complete.
// Stored {11, 0, ...} against {11, 12, 0, ...} with two needed cards appends 12 and returns true.
bool cGlobal::getNewSetCharacterCollectionList(const stCharacterCollection* record, std::vector<int>& list) {
    if (!record) return false;
    auto stored = m_mapCharacterCollection.find(record->groupIndex);
    int count = 0;
    for (int slot = 0; slot < kCollectionSlots; ++slot) {
        const int cardId = record->charStockId[slot];
        if (cardId <= 0) continue;
        ++count;
        // Without a stored record every earlier slot is taken as 0, so all filled slots count as
        // new.
        const int before = stored == m_mapCharacterCollection.end() ? 0 : stored->second.charStockId[slot];
        if (cardId != before) list.push_back(cardId);
    }
    const cTarnelItemManager* items = ItemTables(getInventory());
    return count == (items ? items->getMaxCharacterCollectionCount(record->groupIndex) : 0);
}

// Lists the collections that have an owned card waiting to be placed: the table names the card for
// a slot, the inventory has it, and the stored slot is still empty.
void cGlobal::getNewCharacterCollectionList(std::vector<int>& list) {
    cInventory* inventory = getInventory();
    const cTarnelItemManager* items = ItemTables(inventory);
    if (!items) return;
    for (const auto& collection : items->getCharacterCollectionMap()) {
        auto stored = m_mapCharacterCollection.find(collection.first);
        for (int slot = 0; slot < kCollectionSlots; ++slot) {
            if (!inventory->GetIsHaveCardItem(collection.second.charStockId[slot])) continue;
            if (stored == m_mapCharacterCollection.end() || stored->second.charStockId[slot] < 1) {
                list.push_back(collection.first);
                // One waiting card is enough. Leaving the slot loop keeps the collection id from
                // being appended once per card.
                break;
            }
        }
    }
}

// ---- Dice collection and exchanges ----

void cGlobal::insertCollectionDiceItem(int diceId, bool isNew) {
    // The map is allocated on the first insert, so other readers must be ready for a null pointer,
    // as haveDiceItem is.
    if (!m_MapDiceCollection) m_MapDiceCollection = new CollectionMap();
    (*m_MapDiceCollection)[diceId] = isNew;
}

bool cGlobal::haveDiceItem(int diceId) {
    if (!m_MapDiceCollection) return false;
    auto found = m_MapDiceCollection->find(diceId);
    return found != m_MapDiceCollection->end() && found->second;
}

// A record with a known collectUID is replaced where it stands, which keeps the ids unique and the
// order of the list unchanged.
void cGlobal::AddExchangeAccomplish(const stNewCollection& record) {
    for (stNewCollection& stored : m_vecExchangeAccomplish) {
        if (stored.collectUID == record.collectUID) {
            stored = record;
            return;
        }
    }
    m_vecExchangeAccomplish.push_back(record);
}

// Returns a copy, so changing it does not affect the stored record. An unknown id gives a
// default-constructed record, which the caller has to recognise by its fields.
stNewCollection cGlobal::GetExchangeAccomplish(int id) {
    for (const stNewCollection& stored : m_vecExchangeAccomplish) {
        if (stored.collectUID == id) return stored;
    }
    return stNewCollection();
}

// ---- Tutorials ----

void cGlobal::setPlayedTutorialFlag(int tutorialId, int flag) {
    // The first flag for a tutorial is stored as given. Later ones replace it until it is
    // finished, and from then on it is fixed: setting 2, then 1, then 2 again leaves 1.
    auto found = m_mapPlayedTutorialFlag.find(tutorialId);
    if (found == m_mapPlayedTutorialFlag.end()) {
        m_mapPlayedTutorialFlag.emplace(tutorialId, static_cast<eTUTORIAL_FLAG>(flag));
    } else if (found->second != kTutorialFinished) {
        found->second = static_cast<eTUTORIAL_FLAG>(flag);
    }
}

// Returns 0 both for a tutorial without an entry and for one stored with flag 0. The one-argument
// isPlayedTutorial tells the two apart.
int cGlobal::getPlayedTutorialFlag(int tutorialId) {
    auto found = m_mapPlayedTutorialFlag.find(tutorialId);
    return found == m_mapPlayedTutorialFlag.end() ? 0 : static_cast<int>(found->second);
}

// The mere presence of an entry counts, whatever its flag.
bool cGlobal::isPlayedTutorial(int tutorialId) { return m_mapPlayedTutorialFlag.count(tutorialId) != 0; }

// A stored flag of 2 counts as played when anyPart is true and as not played when it is false,
// since then only the finished flag will do.
bool cGlobal::isPlayedTutorial(int tutorialId, bool anyPart) {
    const int flag = getPlayedTutorialFlag(tutorialId);
    return flag != 0 && (anyPart || flag == kTutorialFinished);
}

bool cGlobal::isPlayedTutorialWithRegMessage(int tutorialId) {
    // The local records are asked first; the script service is consulted only when they have no
    // entry for the tutorial.
    if (isPlayedTutorial(tutorialId)) return true;
    return ScriptServices().isPlayedTutorialInRegList(tutorialId);
}

// ---- New-icon marks ----

void cGlobal::AddNewIconType(const _stNewIcon& icon) { m_NewIconTypeMap[icon.type] = icon; }

// Only changes a type already registered through AddNewIconType. Other types are ignored and no
// entry is created for them.
void cGlobal::SetIsNewToType(int type, bool isNew) {
    auto found = m_NewIconTypeMap.find(type);
    if (found != m_NewIconTypeMap.end()) found->second.isNew = isNew;
}

_stNewIcon cGlobal::GetNewIconType(int type) {
    auto found = m_NewIconTypeMap.find(type);
    if (found == m_NewIconTypeMap.end()) return _stNewIcon();
    _stNewIcon icon = found->second;
    // The mark is hidden in the returned copy only. The stored one survives, so it shows again
    // once the check lets that type through.
    if (!cUtil::CheckNewIconFuncOnOffByType(icon.type)) icon.isNew = false;
    return icon;
}
