// @file The clan state (so far its singleton, the members and the membership).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/cSingleton.h"
#include "data/ClientLobbyRecords.h"
#include "host/engine/Ref.h"
#include "net/MsgWireRecords.h"

class cFamilyMemberInfo;

/// The clan state (cSingleton<cClanManager>): the player's clan members by user uid. The application object
/// deletes it at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class cClanManager : public gfx::Ref, public cSingleton<cClanManager> {
public:
    cClanManager();
    // Not wired yet: will free the clan records (the members are freed).
    ~cClanManager() override;

    /// The member with the user uid, or null.
    cFamilyMemberInfo* getMember(int64_t uid) const;
    cFamilyMemberInfo* getMemberData(int64_t uid) const { return getMember(uid); }
    // Not wired yet: the clan messages will fill the members; adds one (owned; a member of that uid is
    // replaced) for now.
    void addMember(int64_t uid, cFamilyMemberInfo* member);
    /// Records when the member was invited into a room; nothing for an unknown uid.
    void setFamilyRoomInviteTime(int64_t uid, int64_t time);
    // Not wired yet: will answer whether the player belongs to a clan (the clan record); the flag given for now.
    bool isFamilyMember() const { return m_isFamilyMember; }
    void setIsFamilyMember(bool member) { m_isFamilyMember = member; }
    // Not wired yet: will be set by the clan messages once the clan state is known; the stored flag for now.
    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }

    // Not wired yet: will record the invited user with the invitation time for the clan's invitation list;
    // keeps the uid for now.
    void AddFamilySendInviteUser(int64_t uid) { m_sentInvites.insert(uid); }
    bool isFamilySendInviteUser(int64_t uid) const { return m_sentInvites.count(uid) != 0; }
    bool CheckFamilySendInviteUser(int64_t uid) const { return isFamilySendInviteUser(uid); }
    // Not wired yet: will answer whether the player's clan grade holds the right (1: invite members) from the
    // clan's grade and permission settings; answers whether the player belongs to a clan for now.
    bool checkPermit(int right) const { return right == 1 && m_isFamilyMember; }
    // Not wired yet: will answer whether the user asked to join the player's clan (the join request list);
    // false for now.
    bool isJoinWaitUser(int64_t uid) const { return uid != 0 && false; }

    // Not wired yet: will answer the state of the clan golden-key event (3 while it runs; the clan event
    // messages); the stored state, 0 by default, for now.
    int GetGoldenKeyEventState() const { return m_goldenKeyEventState; }
    void setGoldenKeyEventStateForTest(int state) { m_goldenKeyEventState = state; }
    // Not wired yet: will answer whether it is the golden-key gathering time (the clan chest state); the stored
    // flag, false by default, for now.
    bool isGoldenKeyGatherTime() const { return m_goldenKeyGatherTime; }
    // Not wired yet: will answer whether the golden-key chest event runs (the clan event messages); the
    // stored flag, false by default, for now.
    bool isGoldenKeyEvent() const { return m_goldenKeyEvent; }
    void setGoldenKeyEventForTest(bool on) { m_goldenKeyEvent = on; }
    void setGoldenKeyGatherTimeForTest(bool open) { m_goldenKeyGatherTime = open; }
    // Not wired yet: will answer whether a new clan invitation is to be shown (the invitation list); false.
    bool checkShowShowNewInvite() const { return false; }
    // Not wired yet: will answer the unread clan chat messages (the clan chat list); 0.
    int getNewFamilyChatCount() const { return 0; }
    // Not wired yet: will answer the entries of the clan's item-support list (the item support protocol); 0.
    int getItemSupportCount() const { return 0; }
    // Not wired yet: will answer the player's clan id (the clan record); 0 (no clan) for now.
    int getFamID() const { return 0; }
    // Not wired yet: will answer the emblem of the player's clan (the clan record); an empty emblem for now.
    stFAMILY_EMBLEM_LIST_DATA getMyFamilyEmblem() const { return stFAMILY_EMBLEM_LIST_DATA{}; }
    /// The chest keys the last game awards the player's clan (shown by the clan home), 0 none.
    int64_t getGameChestKeyReward() const { return m_nGameChestKeyReward; }
    void setGameChestKeyReward(int64_t keys) { m_nGameChestKeyReward = keys; }

    // --- clan ranking ---
    /// The clan ranking rows in the order received (rank order).
    const std::vector<stSC_FAMILY_RANK_INFO>& getRankList() const { return m_rankList; }
    void clearRankList() {
        m_rankList.clear();
        m_rankIndex.clear();
    }
    /// Adds a row; a row of a clan already listed replaces it (found through the clan index: linear fills).
    void addRankList(const stSC_FAMILY_RANK_INFO& row);
    /// Orders the rows by rank (equal ranks keep their order).
    void sortRankList();
    /// Server time of the last clan ranking answer shown (0: ask again).
    int64_t getLastRequestFamilyRankData() const { return m_lastRequestFamilyRankData; }
    void setLastRequestFamilyRankData(int64_t time) { m_lastRequestFamilyRankData = time; }
    /// The player's clan record.
    stFAMILY_INFO& getFamilyInfo() { return m_familyInfo; }
    /// Copies a ranking row of the player's clan into the clan record.
    void updateFamilyInfoToRankInfo(const stSC_FAMILY_RANK_INFO& row);

private:
    std::vector<stSC_FAMILY_RANK_INFO> m_rankList;    ///< clan ranking rows
    std::unordered_map<int64_t, std::size_t> m_rankIndex;  ///< clan id -> its row in m_rankList
    int64_t m_lastRequestFamilyRankData = 0;          ///< clan ranking fetch time, server seconds
    stFAMILY_INFO m_familyInfo{};                     ///< the player's clan
    std::set<int64_t> m_sentInvites;                  ///< users invited into the clan
    int64_t m_nGameChestKeyReward = 0;                ///< keys of the last game
    std::map<int64_t, cFamilyMemberInfo*> m_members;  ///< members by user uid, owned
    bool m_isFamilyMember = false;                    ///< the player belongs to a clan
    bool m_ready = false;                             ///< the clan state is known
    int m_goldenKeyEventState = 0;                    ///< state of the golden-key event
    bool m_goldenKeyGatherTime = false;               ///< the golden-key gathering time is open
    bool m_goldenKeyEvent = false;                    ///< the golden-key chest event runs
};
