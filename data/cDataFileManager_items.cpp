// @file The client table holder's lookups of owned things: options, lucky items, card packs, icons, dice,
// books, characters, card-open effects, repurchases, probability counts and character collections.
#include <cstring>

#include "core/cGlobal.h"
#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "text/SaturatingMath.h"

namespace {

/// The first row of a key in a multimap, or null.
template <class Map>
const typename Map::mapped_type* FirstOfKey(const Map& map, int key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first row, in key order, of the normal book and then the special book that `match` accepts.
template <class Match>
const _CardDictionary* FindInBooks(const std::multimap<int, _CardDictionary>& normal,
                                   const std::multimap<int, _CardDictionary>& special, Match match) {
    for (const auto* book : {&normal, &special})
        for (const auto& row : *book)
            if (match(row.second)) return &row.second;
    return nullptr;
}

/// The grade (int32 at 44) of the skill row behind a skill store row; false when either row is missing.
bool SkillGradeOfStoreRow(const cSkillManager* skills, int storeId, int& grade) {
    // Each link is tested before the next one is followed, and grade is written only when the
    // whole chain resolves.
    const SKILL_STORE_INFO* store = skills ? skills->GetSkillStoreInfo(storeId) : nullptr;
    const SKILL_UID_INFO* skill = store ? skills->GetSkillUIDInfo(store->skillUID) : nullptr;
    if (skill == nullptr) return false;
    grade = skill->itemGrade;
    return true;
}

}  // namespace

// An option that really holds -1 looks the same to the caller as an index out of range.
int64_t cDataFileManager::getClientOption(int index) const {
    if (index < 0 || index >= kClientOptionCount) return -1;
    return m_ClientOption[index];
}

void cDataFileManager::setClientOption(int64_t value, int index) {
    if (index < 0 || index >= kClientOptionCount) return;
    m_ClientOption[index] = value;
}

int cDataFileManager::getCostumePointModifier(int index) const {
    if (index < 0 || index >= kCostumePointCount) return -1;
    return m_CPCalcurator[index];
}

bool cDataFileManager::GetLuckyItemClientInfo(int itemUID, stLUCKY_ITEM_CLIENT_INFO* out) const {
    const stLUCKY_ITEM_CLIENT_INFO* row = datafile::FindRecord(m_mapLuckyItemClientInfo, itemUID);
    // A false result leaves the caller's struct as it was, so it must not be read as if it had
    // been filled.
    if (row == nullptr || out == nullptr) return false;
    *out = *row;
    return true;
}

const _LuckyItemGachaSpr* cDataFileManager::GetLuckyItemGatchaSpr(int skillStoreID) const {
    return FirstOfKey(m_mapLuckyItemGachaSpr, skillStoreID);
}

const _IconInfo* cDataFileManager::GetIconInfo(int kind, int index) const {
    // The kind selects one multimap out of an array, so it has to be in range before it is used as
    // a subscript; the index is an ordinary key and needs no such check.
    if (kind < 0 || kind >= kIconKindCount) return nullptr;
    return FirstOfKey(m_mapIconInfo[kind], index);
}

const DiceEffectInfo* cDataFileManager::findDiceEffectInfo(int itemInfoUID) const {
    return datafile::FindRecord(m_mapDiceEffInfo, itemInfoUID);
}

const VipPopupInfo* cDataFileManager::findVipGuidePopupItems(int id) const {
    return datafile::FindRecord(m_mapVipGuidePopupItems, id);
}

// Returns a copy, so a missing row shows up as an all-zero record instead of a null, and callers
// have to recognise it by its contents. The memset requires the struct to stay plain data.
_stCharacterEpisodeInfo cDataFileManager::GetCharacterEpisodeInfo(int nIndex) const {
    const _stCharacterEpisodeInfo* row = datafile::FindRecord(m_mapCharacterEpisode, nIndex);
    if (row != nullptr) return *row;
    _stCharacterEpisodeInfo empty;
    std::memset(&empty, 0, sizeof(empty));
    return empty;
}

const _stGetCardEffectData* cDataFileManager::GetCardOpenEffectData(int key) const {
    return datafile::FindRecord(m_mapCardOpenEffect, key);
}

namespace {
// On a miss, out keeps its earlier value; the return value is the only sign of failure.
bool FindMapped(const std::map<int, int>& map, int key, int& out) {
    auto found = map.find(key);
    if (found == map.end()) return false;
    out = found->second;
    return true;
}
}  // namespace

// Reads one direction of the pair of maps that LoadRepurchaseItemInfo fills; getOriginalItemInfo
// reads the other. Skill items have a pair of their own, so an id must be looked up with the
// functions for its own sort.
bool cDataFileManager::getRepurchaseItemInfo(int originalId, int& out) const {
    return FindMapped(m_mapOriToRebuyInItem, originalId, out);
}
bool cDataFileManager::getOriginalItemInfo(int repurchaseId, int& out) const {
    return FindMapped(m_mapRebuyToOriInItem, repurchaseId, out);
}
bool cDataFileManager::getRepurchaseSkillItemInfo(int originalId, int& out) const {
    return FindMapped(m_mapOriToRebuyInSkillItem, originalId, out);
}
bool cDataFileManager::getOriginalSkillItemInfo(int repurchaseId, int& out) const {
    return FindMapped(m_mapRebuyToOriInSkillItem, repurchaseId, out);
}

const _stProbabilityCount* cDataFileManager::GetProbAbilityCountCard(int nIndex) const {
    return datafile::FindRecord(m_mapProbabilityCount, nIndex);
}

const _stGetItemCount* cDataFileManager::GetProbAbilityCountItem(int id) const {
    return datafile::FindRecord(m_mapGetItemCount, id);
}

const NEW_COLLECTION_INFO* cDataFileManager::getNewCollectionInfo(int id) const {
    return m_pTarnelItemMgr ? m_pTarnelItemMgr->GetNewCollectionInfo(id) : nullptr;
}

// Null means that no item manager is held, which is different from a manager whose collection map
// is empty.
const std::map<int, NEW_COLLECTION_INFO>* cDataFileManager::getNewCollectionMap() const {
    return m_pTarnelItemMgr ? &m_pTarnelItemMgr->GetNewCollectionMap() : nullptr;
}

// ---- Card packs, books, characters ----

const _CardPackSpr* cDataFileManager::GetCardPackSpr(int cardPackIndex) const {
    const _CardPackSpr* row = FirstOfKey(m_mapCardPackSpr, cardPackIndex);
    if (row != nullptr) return row;
    // An unknown index falls back to the row with the lowest key, so null comes back only for an
    // empty table.
    return m_mapCardPackSpr.empty() ? nullptr : &m_mapCardPackSpr.begin()->second;
}

const _CardPackCharAni* cDataFileManager::GetCardPackCharAni(int characterType) const {
    const _CardPackCharAni* row = FirstOfKey(m_mapCardPackCharAni, characterType);
    // Type 0 serves as the shared fallback; the result is null only when the table has no row for
    // that either.
    return row != nullptr ? row : FirstOfKey(m_mapCardPackCharAni, 0);
}

// Both fields must match in the same row. A match in the special book is reached only when the
// normal book has none.
const _CardDictionary* cDataFileManager::getCardDictionary(int characterType, int gradeType) const {
    return FindInBooks(m_mapNormalCardDictionary, m_mapSpecialCardDictionary, [&](const _CardDictionary& row) {
        return row.characterType == characterType && row.gradeType == gradeType;
    });
}

const _CardDictionary* cDataFileManager::getCardDictionary(int displayOrder) const {
    return FindInBooks(m_mapNormalCardDictionary, m_mapSpecialCardDictionary,
                       [&](const _CardDictionary& row) { return row.displayOrder == displayOrder; });
}

// Compares the characterType field, not the map key. The scan has no early exit, so when several
// rows match, the last in key order is returned; when none does, the result stays all zero.
_CharacterData cDataFileManager::GetCharacterData(int characterType) const {
    _CharacterData result;
    std::memset(&result, 0, sizeof(result));
    for (const auto& row : m_mapCharacterData)
        if (row.second.characterType == characterType) result = row.second;
    return result;
}

// Builds the effect key from a grade plus an offset that tells the source: 1000 for characters,
// 2000 for skill items and 3000 for anything asked for from the skill store. A skill of grade 5
// gives 2005, or 3005 with fromSkillStore set, and a character of grade 4 gives 1004.
const _stGetCardEffectData* cDataFileManager::GetCardOpenEffectDataByItemID(int itemId, bool fromSkillStore) const {
    int key = 0;
    int grade = 0;
    if (fromSkillStore || cGlobal::isSkillItem(itemId)) {
        // The sum is made in 64 bits and then clamped, so an extreme grade in the data cannot
        // overflow the int key.
        if (SkillGradeOfStoreRow(m_pSkillMgr.get(), itemId, grade)) key = ClampToInt32(int64_t(grade) + (fromSkillStore ? 3000 : 2000));
    } else {
        const _ITEM_INFO* item = m_pTarnelItemMgr ? m_pTarnelItemMgr->GetItemInfo(itemId) : nullptr;
        // GetCharacterData answers an unknown type with a zeroed row, so such an item gets key
        // 1000 and not key 0.
        if (item != nullptr && item->characterType > 0) key = ClampToInt32(int64_t(GetCharacterData(item->characterType).grade) + 1000);
    }
    // When no grade was found the key is still 0 and is looked up all the same, so a table row
    // stored under 0 would be returned for those items.
    return GetCardOpenEffectData(key);
}

// ---- Character collections ----

const _stCharacterCollectionBase* cDataFileManager::CollectionByKey(int64_t key) const {
    return datafile::FindRecord(m_mapCharacterCollection, key);
}

// Packs the group's output number into the upper 32 bits and the group index into the lower 32.
// Output 3 and group 7 give 3 * 4294967296 + 7 = 12884901895. The layout has to agree with GetKey,
// under which LoadCharaterCollection stores the rows, or lookups miss. An unknown group gives 0.
int64_t cDataFileManager::GetCharacterColloectionKey(int nGroupIndex) const {
    auto found = m_mapCharacterCollectionIndex.find(nGroupIndex);
    if (found == m_mapCharacterCollectionIndex.end()) return 0;
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<int64_t>(found->second)) << 32) |
                                static_cast<uint64_t>(static_cast<int64_t>(nGroupIndex)));
}

const _stCharacterCollectionBase* cDataFileManager::GetCharacterColloectionData(int nGroupIndex) const {
    // Tested first because the key function answers an unknown group with 0, which would otherwise
    // be looked up as if it were a real key.
    if (!m_mapCharacterCollectionIndex.count(nGroupIndex)) return nullptr;
    return CollectionByKey(GetCharacterColloectionKey(nGroupIndex));
}

bool cDataFileManager::IsCharacterColloectionSet(int nGroupIndex) const {
    const _stCharacterCollectionBase* row = GetCharacterColloectionData(nGroupIndex);
    return row != nullptr && row->nOnOff > 0;
}

// Finds the group with the lowest nOutput among the rows that are switched on, or -1 when there is
// none.
int cDataFileManager::GetCharacterColloectionFirstIndex() const {
    int lowest = 987654321;
    int group = -1;
    for (const auto& row : m_mapCharacterCollection) {
        // A tie is skipped as well, so the earlier row in key order keeps its place. The start
        // value of lowest is also a limit: a row with an nOutput of 987654321 or more is never
        // chosen.
        if (row.second.nOnOff <= 0 || row.second.nOutput >= lowest) continue;
        lowest = row.second.nOutput;
        group = row.second.nGroupIndex;
    }
    return group;
}

// Steps from a group to its neighbour in key order: 1 goes forward, -1 goes back, and any other
// direction gives the group itself. Rows that are switched off are passed over, and there is no
// wrap-around, so stepping past either end gives -1, as does an unknown group.
int cDataFileManager::GetCharacterColloectionIndex(int direction, int nGroupIndex) const {
    if (!m_mapCharacterCollectionIndex.count(nGroupIndex)) return -1;
    auto at = m_mapCharacterCollection.find(GetCharacterColloectionKey(nGroupIndex));
    if (at == m_mapCharacterCollection.end()) return -1;
    if (direction == 1) {
        for (auto next = std::next(at); next != m_mapCharacterCollection.end(); ++next)
            if (next->second.nOnOff > 0) return next->second.nGroupIndex;
        return -1;
    }
    if (direction == -1) {
        // The test comes before the decrement because moving an iterator back from begin is
        // undefined.
        while (at != m_mapCharacterCollection.begin()) {
            --at;
            if (at->second.nOnOff > 0) return at->second.nGroupIndex;
        }
        return -1;
    }
    return at->second.nGroupIndex;
}

// ---- Pictures: remaps, dialogue icons and clan emblems ----

std::string cDataFileManager::GetFileNameChangeData(const std::string& file, const std::string& scene) const {
    static const std::string kFolder = "spr/";
    std::string name = file;
    // Cuts everything up to and including each folder marker, so res/spr/Store_Goods.q7spr becomes
    // Store_Goods.q7spr. Each pass shortens the name, which guarantees that the loop ends.
    for (size_t at = name.find(kFolder); at != std::string::npos; at = name.find(kFolder))
        name.erase(0, at + kFolder.size());
    // Only this one sheet can be remapped. Any other name is returned as it came in, with its
    // folder, not in the shortened form.
    if (name != "Store_Goods.q7spr") return file;
    // The first row for the scene decides, and its file name is returned exactly as the table has
    // it, without the folder that was cut off above.
    for (const _stFILECHANGE& row : m_listFileChange)
        if (datafile::FieldText(row.cImageSpriteMutilSceneName) == scene) return datafile::FieldText(row.cImageSpriteFileName);
    return file;
}

const DIALOGUE_ICON* cDataFileManager::GetGetDialogueIcon(int id) const {
    auto it = m_mapDialogueIcon.find(id);
    return it == m_mapDialogueIcon.end() ? nullptr : &it->second;
}

std::string cDataFileManager::GetFamilyEmblemMultiSceneName(int kind, int id) const {
    // The first row that matches both kind and id is used. strnlen stops at the field's width, so
    // a name that fills the field without a terminator is still read correctly. No match gives an
    // empty string.
    for (const stFAMILY_EMBLEM_DATA& row : m_vecFamilyEmblem)
        if (row.type == kind && row.value == id)
            return std::string(row.multiSceneName, strnlen(row.multiSceneName, sizeof(row.multiSceneName)));
    return std::string();
}
