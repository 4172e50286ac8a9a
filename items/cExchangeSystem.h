// @file The collection exchange and its event notices (so far the parts the scene base needs).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/GlobalClientRecords.h"

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

/// The collection exchange of items and events (cSingleton<cExchangeSystem>).
///
/// Points of attention:
/// - Main thread only.
struct _EVENT_INFO_CL;

class cExchangeSystem : public gfx::Ref, public cSingleton<cExchangeSystem> {
public:
    // Not wired yet: will answer the event record that drives an event exchange (the exchange id's event
    // sequence, then the inventory's event); null until the exchange system keeps that map.
    const _EVENT_INFO_CL* getEvent(int64_t exchangeId) const {
        (void)exchangeId;
        return nullptr;
    }
    // Not wired yet: will set the new mark when an open exchange id is not in the saved list, save the list
    // and refresh the lobby's new-mark button; counts the calls for now.
    void checkNewUID() { ++m_checkNewUIDCount; }
    // Not wired yet: will recompute the exchanges of the group (1 cards, 2 accessories) and their new marks;
    // counts the calls per group for now.
    void updateWithGroup(int group, bool refresh) {
        (void)refresh;
        ++m_updateWithGroupCounts[group];
    }
    int getUpdateWithGroupCount(int group) const {
        const auto found = m_updateWithGroupCounts.find(group);
        return found == m_updateWithGroupCounts.end() ? 0 : found->second;
    }
    int getCheckNewUIDCount() const { return m_checkNewUIDCount; }
    // Not wired yet: will show the event notice kept for the current scene (scene option
    // 1002) when the scene can show rolling notices; for now counts the calls.
    void AutoCompleteEventShowPopup() { ++m_autoCompleteEventShowPopupCount; }
    int getAutoCompleteEventShowPopupCount() const { return m_autoCompleteEventShowPopupCount; }
    // Not wired yet: will mark which chest reward to show after the chest opens (-1 none); stored for now.
    void SetChestOpenAfterShowReward(int value) { m_chestOpenAfterShowReward = value; }
    int getChestOpenAfterShowReward() const { return m_chestOpenAfterShowReward; }
    // Not wired yet: will answer whether some open exchange takes the id (and grade) as a material while the
    // regional switch 47 is on (cExchangeInfo::checkMaterial); false until the exchange system holds them.
    bool checkExchangeMaterial(int id, int grade) const {
        (void)id;
        (void)grade;
        return false;
    }

    // Not wired yet: will answer 0 unless regional function 47 is on, else the number of exchange entries of the
    // group whose state is 4; the count given by setStateRewardCountForTest for now (0 by default).
    int getStateRewardCountWithGroup(int group) const {
        const auto found = m_stateRewardCounts.find(group);
        return found == m_stateRewardCounts.end() ? 0 : found->second;
    }
    void setStateRewardCountForTest(int group, int count) { m_stateRewardCounts[group] = count; }

    // Not wired yet: will drop every exchange and rebuild them from the tables; forgets the server records and
    // counts the calls for now.
    void init() {
        m_serverInfo.clear();
        ++m_initCount;
    }
    int getInitCount() const { return m_initCount; }
    // Not wired yet: will hand the server's record to the exchange of its id; keeps the record by id for now.
    void setServerInfo(const stNewCollection& record) { m_serverInfo[record.collectUID] = record; }
    const std::map<int, stNewCollection>& getServerInfoForTest() const { return m_serverInfo; }
    // Not wired yet: will answer the group of the exchange of the id (-1 when there is none); the group set by
    // setExchangeGroupForTest for now.
    int getExchangeGroup(int exchangeId) const {
        const auto found = m_groups.find(exchangeId);
        return found == m_groups.end() ? -1 : found->second;
    }
    void setExchangeGroupForTest(int exchangeId, int group) { m_groups[exchangeId] = group; }
    // Not wired yet: will answer whether the exchange shows its new-reward popups; the test switch for now.
    bool getIsShowNewRewardPopup() const { return m_showNewRewardPopup; }
    void setIsShowNewRewardPopupForTest(bool show) { m_showNewRewardPopup = show; }
    // Not wired yet: will show the popup of the rewards that became ready; counts the calls for now.
    void showNewRewardPopup() { ++m_showNewRewardPopupCount; }
    int getShowNewRewardPopupCount() const { return m_showNewRewardPopupCount; }
    // Not wired yet: will answer whether some exchange has a new item; the test switch for now.
    bool isHasNewItem() const { return m_hasNewItem; }
    void setHasNewItemForTest(bool has) { m_hasNewItem = has; }
    // Not wired yet: will tie an event (kinds 144, 145) to its event exchange; keeps the sequences for now.
    void insertEventSeq(int64_t eventSeq) { m_eventSeqs.push_back(eventSeq); }
    const std::vector<int64_t>& getEventSeqsForTest() const { return m_eventSeqs; }

private:
    std::map<int, int> m_stateRewardCounts;     ///< getStateRewardCountWithGroup answers by group
    int m_autoCompleteEventShowPopupCount = 0;  ///< AutoCompleteEventShowPopup calls
    int m_chestOpenAfterShowReward = -1;        ///< chest reward marker, -1 none
    int m_checkNewUIDCount = 0;                 ///< checkNewUID calls
    std::map<int, int> m_updateWithGroupCounts;  ///< updateWithGroup calls by group
    std::map<int, stNewCollection> m_serverInfo;  ///< server records by exchange id
    std::map<int, int> m_groups;                 ///< exchange groups by id
    std::vector<int64_t> m_eventSeqs;            ///< events given to insertEventSeq
    bool m_hasNewItem = false;                   ///< isHasNewItem's answer
    bool m_showNewRewardPopup = false;           ///< getIsShowNewRewardPopup's answer
    int m_showNewRewardPopupCount = 0;           ///< showNewRewardPopup calls
    int m_initCount = 0;                         ///< init calls
};
