// @file The information popup of the player's own clan: its clan page, member rows, join-request rows and the
// reward tab.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ClientTagCodes.h"
#include "core/cLifeToken.h"
#include "host/engine/Node.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cClanInfoMeLayer;
class cClanRewardLayer;
class CCQ7ScrollLayer;

/// The frame of the two clan information popups ("lobby_clan_info" of "spr/lobby_tabbg.q7spr", dimmed, open
/// action 1): tab 0 a clan page, tab 1 the reward view, locked (tab 0 shown instead) while no golden-key event
/// runs; the tab buttons, the lock balloon and the close button.
///
/// Points of attention:
/// - Main thread only.
class cClanInfoTabPopup : public CCQ7PopupEx {
public:
    enum { kTabInfo = 0, kTabReward = 1 };

    cClanRewardLayer* getRewardLayer() const { return m_rewardLayer; }
    int getTab() const { return m_tab; }
    /// Shows the tab (the shown tab's button disabled) and the golden-key lock.
    void SetTab(int tab);
    /// Rebuilds the reward tab for a changed golden-key event.
    void updateGoldendKeyEvent();
    /// The command handler of the frame.
    void onTabPopupCommand(gfx::Node* sender, void* command);

protected:
    cClanInfoTabPopup() = default;
    /// Loads the frame, puts the page and the reward view into "<layer>list" and shows the tab; false when the
    /// frame does not load.
    bool initTabs(gfx::Node* infoLayer, cClanRewardLayer* rewardLayer, int tab);

    cClanRewardLayer* m_rewardLayer = nullptr;  ///< child of "<layer>list"

private:
    gfx::Node* m_infoLayer = nullptr;  ///< child of "<layer>list"
    int m_tab = -1;
};

/// One member row of the own clan page ("List_claninfo_me"): picture, name, rating, rank, score and the action
/// button of the member's state. Reads the member record each time it is refreshed.
class cClanInfoMeInfoItem : public CCQ7UILayerEx {
public:
    using CCQ7UILayerEx::init;
    bool init(cClanInfoMeLayer* layer, int64_t userUID, int sortType, int rowNumber);
    int64_t getUserUID() const { return m_userUID; }
    int getRowNumber() const { return m_rowNumber; }
    /// Refills the row from the member record (nothing without it).
    void SetInfo();
    /// The one action button of the member's state.
    void SetButton();
    /// The officer's action balloon, or the member's information.
    void ShowButtonBalloon();
    /// The command handler of the row and its balloon.
    void onMemberItemCommand(gfx::Node* sender, void* command);

protected:
    template <class T>
    friend struct create_func;
    cClanInfoMeInfoItem() = default;

private:
    void onBalloonCommand(gfx::Node* sender, void* command);

    int64_t m_userUID = 0;
    cClanInfoMeLayer* m_layer = nullptr;  ///< not owned
    int m_sortType = 0;   ///< the layer's sort when the row was made
    int m_rowNumber = 0;  ///< shown rank number
};

/// One join-request row of the own clan page ("List_claninfo_me_join").
class cClanInfoMeJoinItem : public CCQ7UILayerEx {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    using CCQ7UILayerEx::init;
    bool init(cClanInfoMeLayer* layer, int64_t userUID, int dbConnectID);
    int64_t getUserUID() const { return m_userUID; }
    /// The command handler of the row.
    void onJoinItemCommand(gfx::Node* sender, void* command);

protected:
    template <class T>
    friend struct create_func;
    cClanInfoMeJoinItem() = default;

private:
    void onAnswerCommand(gfx::Node* sender, void* command, bool accept);

    int64_t m_userUID = 0;
    int m_dbConnectID = 0;
    cClanInfoMeLayer* m_layer = nullptr;  ///< not owned
};

/// The own clan page ("Clan_info_me" of "spr/clan.q7spr"): the clan's record, its members in two groups (those
/// with ranking points first, then a separator and the rest), sortable three ways, and the waiting join requests.
///
/// Made by `create_func<cClanInfoMeLayer>::create()` (autoreleased, null when the layout does not load), owned by
/// the own clan popup.
///
/// Points of attention:
/// - The same sort type again flips the direction; row numbers run from 1 when descending and from the member
///   count down when ascending.
/// - The join-request section shows only while the clan has room; its separator has item tag 100.
/// - `s_refreshMemberTime` (server seconds) outlives the layer; the refresh wakes more than 10 s after it.
/// - Main thread only.
class cClanInfoMeLayer : public CCQ7UILayerEx {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    static constexpr int kJoinSeparatorTag = 100;
    static constexpr int64_t kRefreshSeconds = 10;
    /// Server time of the last manual refresh of the member list.
    static int64_t s_refreshMemberTime;

    ~cClanInfoMeLayer() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    /// Hides the drop-down first; never claims the touch.
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

    /// Copies the own clan's record and shows it.
    void SetClanInfo();
    /// Chooses the member sort: the current type again flips the direction.
    void SetMemberListSort(int type);
    /// Rebuilds the member rows, the separators and the join-request rows.
    void SetMemberList();
    /// The join-request separator: removed without waiting requests, else its counts rebuilt.
    void SetScrollSeparationLine();
    /// A join answer: an accepted user who is now a member gets a row; the user's request row goes.
    void updateJoinOrRejectMember(int64_t uid, int result);
    /// The member row (`member`) or the join-request row of the user, or null.
    cClanInfoMeInfoItem* GetItemInScroll(int64_t uid, bool member);
    cClanInfoMeJoinItem* GetJoinItemInScroll(int64_t uid);
    void RemoveMemberInScroll(int64_t uid, bool member);
    /// The refresh button's state.
    void updateClanInfoMeLayer(float dt = 0);
    /// Leave, the master's refusal, or dissolve, by the player's grade.
    void OnCommandSecession();
    /// The command handler of the page.
    void onInfoMeCommand(gfx::Node* sender, void* command);

    bool isAscending() const { return m_ascending; }
    const stFAMILY_INFO& getClanInfo() const { return m_clanInfo; }
    CCQ7ScrollLayer* getList() const;

protected:
    template <class T>
    friend struct create_func;
    cClanInfoMeLayer() = default;

private:
    void showDropDown(bool show);
    void onSecessionAnswer(gfx::Node* sender, void* command, int request);
    gfx::Node* makeLine(bool joinList);
    std::string joinListText() const;

    stFAMILY_INFO m_clanInfo{};  ///< copy of the own clan's record
    int m_memberSort = 0;        ///< 1 login, 2 ranking points, 3 join time; 0 none
    bool m_ascending = false;
    bool m_building = false;     ///< inside the layout's build
};

/// The popup of the player's own clan ("lobby_clan_info" of "spr/lobby_tabbg.q7spr"): popup-layer child 639,
/// dimmed, open action 1; tab 0 the clan page, tab 1 the reward view (locked while no golden-key event runs).
///
/// Made by `create_func<cClanInfoMePopup>::create(tab)` (autoreleased, null when the layout does not load)
/// through `show`, owned by the current scene's popup layer.
///
/// Points of attention:
/// - Main thread only.
class cClanInfoMePopup : public cClanInfoTabPopup {
public:
    static constexpr int kTag = tagClanInfoMePopup;

    using CCQ7PopupEx::init;
    bool init(int tab);
    /// Tab 0 on the current scene's popup layer, in place of an open one.
    static void show();
    static void show(int tab);
    /// The clan page (null when it could not be made).
    cClanInfoMeLayer* getInfoMeLayer() const { return m_layer; }
    /// Rebuilds the member lists of both tabs.
    void SetMemberList();
    /// Refreshes the clan page's record.
    void SetClanInfo();

protected:
    template <class T>
    friend struct create_func;
    cClanInfoMePopup() = default;

private:
    cClanInfoMeLayer* m_layer = nullptr;  ///< the clan page
};
