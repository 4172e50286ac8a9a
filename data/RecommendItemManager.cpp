// @file The recommended-item and dice-personality-test tables.
#include "data/RecommendItemManager.h"

#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"

namespace {

// Fills four int-keyed maps from record files and looks records up in them by key. Each loader
// passes its own map to one shared helper, and the getters search those same maps, so a table has
// to be loaded before its lookups can find anything.
template <class T>
bool LoadKeyed(std::map<int, T>& table, const char* path) {
    // The path test runs first, so a refused path never reaches the reader and the table stays as
    // it was.
    return cDataFileManager::AcceptPath(path) && LoadDataFileRecordsToMap(&table, path, eDataFileSizeCheck::None);
}

}  // namespace

RecommendItemManager::RecommendItemManager() { Clear(); }

RecommendItemManager::~RecommendItemManager() { Clear(); }

bool RecommendItemManager::Init(const char* item1Path, const char* item2Path, const char* diceGroupPath,
                                const char* questionPath) {
    // Stops at the first failure without rolling back: if the second file fails, the first table
    // stays filled and the last two are not attempted.
    return LoadRecommendItem1(item1Path) && LoadRecommendItem2(item2Path) && LoadPsyTestDiceGroup(diceGroupPath) &&
           LoadPsyQuestion(questionPath);
}

bool RecommendItemManager::LoadRecommendItem1(const char* path) { return LoadKeyed(m_items1, path); }
bool RecommendItemManager::LoadRecommendItem2(const char* path) { return LoadKeyed(m_items2, path); }
bool RecommendItemManager::LoadPsyTestDiceGroup(const char* path) { return LoadKeyed(m_diceGroups, path); }
bool RecommendItemManager::LoadPsyQuestion(const char* path) { return LoadKeyed(m_questions, path); }

const _stRecommenditem* RecommendItemManager::GetRecommendItem1(int id) const {
    return datafile::FindRecord(m_items1, id);
}
const _stRecommenditem* RecommendItemManager::GetRecommendItem2(int id) const {
    return datafile::FindRecord(m_items2, id);
}
const _stPsyDiceGroup* RecommendItemManager::GetPsyDiceGroup(int group) const {
    return datafile::FindRecord(m_diceGroups, group);
}
const _stPsyQuestion* RecommendItemManager::GetPsyQuestion(int questionNum) const {
    return datafile::FindRecord(m_questions, questionNum);
}

// Destroys the records, so pointers into these maps must not be used afterwards. Reloading without
// this call keeps the old record of a repeated key.
void RecommendItemManager::Clear() {
    m_items1.clear();
    m_items2.clear();
    m_diceGroups.clear();
    m_questions.clear();
}
