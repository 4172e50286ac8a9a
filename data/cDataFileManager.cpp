// @file The client's data-table holder.
#include "data/cDataFileManager.h"

#include <cstring>

#include "data/DataFileReaders.h"
#include "text/RandomValue.h"

cDataFileManager* gDataFileMan = nullptr;

cDataFileManager::cDataFileManager() : m_clientOptions{} {}

int64_t cDataFileManager::getClientOption(int index) const {
    if (index < 0 || index >= kClientOptionCount) return -1;
    return m_clientOptions[index];
}

void cDataFileManager::setClientOption(int64_t value, int index) {
    if (index < 0 || index >= kClientOptionCount) return;
    m_clientOptions[index] = value;
}

std::vector<_CumulativeLoginTime> cDataFileManager::GetCumulativeLoginTimeRewardBy(int seconds) const {
    std::vector<_CumulativeLoginTime> due;
    if (seconds < 0) return due;
    const int minutes = seconds / 60;
    for (const _CumulativeLoginTime& row : m_cumulativeLoginTimeRows)
        if (row.rewardTimeMin <= minutes) due.push_back(row);
    return due;
}

bool cDataFileManager::LoadEventFileNameData(const char* path) {
    return LoadDataFileRecordsToMap<int, _stEventFileName>(&m_mapEventFileName, path, eDataFileSizeCheck::None,
                                                           [](const _stEventFileName& row) { return row.eventNo; });
}

_stEventFileName cDataFileManager::getEventFileName(int eventNo) const {
    auto found = m_mapEventFileName.find(eventNo);
    if (found != m_mapEventFileName.end()) return found->second;
    _stEventFileName empty;
    std::memset(&empty, 0, sizeof(empty));
    return empty;
}

namespace {

/// A NUL-padded fixed text field as a string (stops at the field's end when it is full).
template <size_t N>
std::string fixedText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

template <class Row, class Key>
void replaceRows(std::map<int, Row>& map, const std::vector<Row>& rows, Key key) {
    map.clear();
    for (const Row& row : rows) map.emplace(key(row), row);
}

template <class Row>
const Row* findRow(const std::map<int, Row>& map, int id) {
    auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const _IngameAlarm* cDataFileManager::getIngameAlarm(int id) const { return findRow(m_mapIngameAlarm, id); }

std::string cDataFileManager::getIngameAlarmMultiScene(int id) const {
    const _IngameAlarm* row = getIngameAlarm(id);
    return row ? fixedText(row->multiScene) : std::string();
}

std::string cDataFileManager::getIngameAlarmMessage(int id, int slot) const {
    const _IngameAlarm* row = getIngameAlarm(id);
    if (!row || slot < 0 || slot > 8) return std::string();
    return fixedText(row->message[slot]);
}

const _SKILLEFFECT_BUNDLE* cDataFileManager::GetSkillEffectBundle(int skillType) const {
    return findRow(m_mapSkillEffectBundle, skillType);
}

const _SKILLEFFECT_DATA* cDataFileManager::GetSkillEffectData(int id) const { return findRow(m_mapSkillEffect, id); }

void cDataFileManager::setIngameAlarmRows(const std::vector<_IngameAlarm>& rows) {
    replaceRows(m_mapIngameAlarm, rows, [](const _IngameAlarm& row) { return row.index; });
}

void cDataFileManager::setSkillEffectBundleRows(const std::vector<_SKILLEFFECT_BUNDLE>& rows) {
    replaceRows(m_mapSkillEffectBundle, rows, [](const _SKILLEFFECT_BUNDLE& row) { return row.iSkillType; });
}

void cDataFileManager::setSkillEffectRows(const std::vector<_SKILLEFFECT_DATA>& rows) {
    replaceRows(m_mapSkillEffect, rows, [](const _SKILLEFFECT_DATA& row) { return row.iIndex; });
}

bool cDataFileManager::LoadClientPushData(const char* path) {
    return LoadDataFileRecordsToMultiMap<int, ClientPush>(&m_clientPush, path, eDataFileSizeCheck::Multiple,
                                                          [](const ClientPush& row) { return row.id; });
}

bool cDataFileManager::GetClientPush(int id, ClientPush& out) const {
    const auto range = m_clientPush.equal_range(id);
    const long long count = static_cast<long long>(std::distance(range.first, range.second));
    if (count == 0) return false;
    auto chosen = range.first;
    std::advance(chosen, static_cast<std::ptrdiff_t>(RANDOM_VALUE::generate(0, count - 1)));
    out = chosen->second;
    return true;
}

const TutorialRewardInfo* cDataFileManager::getTutorialInfo(int tutorialId) const {
    auto found = m_tutorials.find(tutorialId);
    return found == m_tutorials.end() ? nullptr : &found->second;
}
