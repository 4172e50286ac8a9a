// @file The clan lobby of the clan main scene and its clan list: recommended clans and received invitations.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cLifeToken.h"
#include "net/MsgWireRecords.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

/// The clan list ("Clan_List" of "spr/clan.q7spr"): tab 0 the recommended clans, tab 1 the received invitations,
/// each sortable three ways, with a manual refresh and an automatic invitation poll.
///
/// Made by `create_func<cClanListLayer>::create()` (autoreleased, null when the layout does not load), owned by
/// the clan lobby.
///
/// Points of attention:
/// - The recommended rows are sorted in place in the clan state's recommended list; the invitations are sorted
///   as a separate list of the map's records. The sort has no tie-break.
/// - Clans with no members are never shown nor counted.
/// - The two refresh times are process-wide and outlive the layer; times are server seconds.
/// - Main thread only.
class cClanListLayer : public cQ7UiLayer {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    enum { kTabRecommend = 0, kTabInvite = 1 };
    /// Seconds a refresh (and the invitation poll) waits after the last one.
    static constexpr int64_t kRefreshSeconds = 10;

    /// Server time of the last manual refresh of each tab.
    static int64_t s_refreshRecommandTime;
    static int64_t s_refreshInviteTime;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Hides the drop-down box first; never claims the touch.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

    /// The tab shown.
    int getTab() const { return m_tab; }
    /// Shows the tab with its stored sort applied without a flip, and rebuilds its rows.
    void SetTab(int tab);
    /// Shows or hides the new-invitation mark.
    void SetInviteNewMark(bool show);
    /// Chooses a sort of the tab: the current type again flips the direction unless `force`.
    void SetRecommandListSort(int type, bool force);
    void SetInviteListSort(int type, bool force);
    void SetClanRecommandList();
    void SetClanInviteList();
    /// The refresh button's state and, on tab 0, the invitation poll.
    void updateClanListLayer(float dt = 0);
    /// The command handler of the list and its rows.
    void onListCommand(gfx::Node* sender, void* command);

    int getInviteSort() const { return m_inviteSort; }
    bool isAscending() const { return m_ascending; }
    int getRecommendCount() const { return m_recommendCount; }
    int getInviteCount() const { return m_inviteCount; }
    /// The invitations in the order shown.
    const std::vector<stFamInviteInfo>& getShownInvites() const { return m_shownInvites; }

protected:
    template <class T>
    friend struct create_func;
    cClanListLayer() = default;

private:
    void showDropDown(bool show);
    void showSortTexts(int type, const char* const keys[3]);
    void updateCountText();
    void onRefusalCommand(gfx::Node* sender, void* command);
    CCQ7UILayerEx* makeRow(const char* scene);

    int m_tab = kTabRecommend;        ///< tab shown
    int m_recommendSort = 0;          ///< 1 clan id, 2 members, 3 ranking score; 0 none
    int m_inviteSort = 2;             ///< 1 start time, 2 clan id, 3 members
    bool m_ascending = false;         ///< shared by both tabs
    int64_t m_refusalFamID = 0;       ///< clan of the open refusal box
    int64_t m_lastInvitePollTime = 0; ///< last automatic invitation request (server seconds)
    int m_recommendCount = 0;         ///< rows shown on tab 0
    int m_inviteCount = 0;            ///< rows shown on tab 1
    std::vector<stFamInviteInfo> m_shownInvites;  ///< tab 1's records in their order
    bool m_building = false;          ///< inside the layout's build
};

/// The page the clan main scene shows ("Clan_Lobby" of "spr/clan.q7spr"): the create (or home) button, the
/// receive button of donated items and the clan list.
///
/// Made by `create_func<cClanLobby>::create()` at each start of the clan main scene, which owns it as a child;
/// null when the layout does not load.
///
/// Points of attention:
/// - `waitRecommendList` tells the search-list answer that a recommended list was asked for.
/// - Its commands skip the command delay.
/// - Main thread only.
class cClanLobby : public cQ7UiLayer {
public:
    /// Builds the page and asks for the recommended clans and the received invitations.
    bool init() override;
    /// The list layer (null when it could not be made).
    cClanListLayer* getListLayer() const { return m_listLayer; }
    bool getWaitRecommendList() const { return m_waitRecommendList; }
    void setWaitRecommendList(bool wait) { m_waitRecommendList = wait; }
    /// Marks the request and asks for the recommended clans.
    void SendRecommandFamList();
    /// The create button or the lock, by the creation level.
    void buildClanLobby();
    /// The receive button and its item or card mark from the own item-support request.
    void updateItemSupportStatus();
    /// The command handler of the page.
    void onLobbyCommand(gfx::Node* sender, void* command);

protected:
    template <class T>
    friend struct create_func;
    cClanLobby() = default;

private:
    cClanListLayer* m_listLayer = nullptr;  ///< owned by the page (inside "<layer>Clan_List")
    bool m_waitRecommendList = false;       ///< a recommended list was asked for
    bool m_building = false;                ///< inside the layout's build
};
