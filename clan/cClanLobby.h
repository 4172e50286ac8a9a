// @file The clan lobby of the clan main scene and its clan list layer (so far what the clan answers use).
#pragma once

#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

/// The clan list of the clan lobby: tab 0 the recommended clans, tab 1 the received invitations.
///
/// Made by `create_func<cClanListLayer>::create()` (autoreleased), owned by the clan lobby.
///
/// Points of attention:
/// - Main thread only.
class cClanListLayer : public cQ7UiLayer {
public:
    enum { kTabRecommend = 0, kTabInvite = 1 };

    bool init() override;
    /// The tab shown.
    int getTab() const { return m_tab; }
    // Not wired yet: will rebuild the rows of the tab; keeps the tab and records "cClanListLayer::SetTab(tab)".
    void SetTab(int tab);
    // Not wired yet: will show or hide the new-invitation mark of the invitation tab; records the call for now.
    void SetInviteNewMark(bool show);

protected:
    template <class T>
    friend struct create_func;
    cClanListLayer() = default;

private:
    int m_tab = kTabRecommend;  ///< tab shown
};

/// The page the clan main scene shows: the clan list and, later, the create or home and receive buttons.
///
/// Made by `create_func<cClanLobby>::create()` at each start of the clan main scene, which owns it as a child.
///
/// Points of attention:
/// - `waitRecommendList` tells the search-list answer that a recommended list was asked for.
/// - Main thread only.
class cClanLobby : public cQ7UiLayer {
public:
    // Not wired yet: will build the lobby page (create or home button, receive button and the list); only the
    // clan list layer for now.
    bool init() override;
    /// The list layer (null when it could not be made).
    cClanListLayer* getListLayer() const { return m_listLayer; }
    bool getWaitRecommendList() const { return m_waitRecommendList; }
    void setWaitRecommendList(bool wait) { m_waitRecommendList = wait; }

protected:
    template <class T>
    friend struct create_func;
    cClanLobby() = default;

private:
    cClanListLayer* m_listLayer = nullptr;  ///< child, owned by this layer
    bool m_waitRecommendList = false;       ///< a recommended list was asked for
};
