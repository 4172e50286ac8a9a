// @file The information popup of another clan: its clan page with the join buttons, its member rows and the
// reward tab.
#pragma once

#include <cstdint>

#include "clan/cClanInfoMePopup.h"
#include "core/ClientTagCodes.h"
#include "core/cLifeToken.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7ScrollLayer;

/// One member row of another clan's page ("List_claninfo"): rank, picture, name, grade and score.
class cClanInfoOtherItem : public CCQ7UILayerEx {
public:
    using CCQ7UILayerEx::init;
    bool init(int rowNumber, int64_t userUID);
    int64_t getUserUID() const { return m_userUID; }
    int getRowNumber() const { return m_rowNumber; }
    /// The command handler of the row.
    void onOtherItemCommand(gfx::Node* sender, void* command);

protected:
    template <class T>
    friend struct create_func;
    cClanInfoOtherItem() = default;

private:
    int m_rowNumber = 0;
    int64_t m_userUID = 0;
};

/// Another clan's page ("Clan_info" of "spr/clan.q7spr"): its record, the join or sign-up button for a player
/// without a clan (the level lock below the creation level) and its members, asked for when the page is built.
///
/// Made by `create_func<cClanInfoOtherLayer>::create(clan)` (autoreleased, null when the layout does not load),
/// owned by the other clan popup.
///
/// Points of attention:
/// - Members are ordered by ranking points, the higher grade first on equal points, those with points first.
/// - Main thread only.
class cClanInfoOtherLayer : public CCQ7UILayerEx {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    using CCQ7UILayerEx::init;
    bool init(const stFAMILY_INFO& clan);
    const stFAMILY_INFO& getClanInfo() const { return m_clanInfo; }
    /// Rebuilds the member rows from the shown clan's member list.
    void SetMemberList();
    /// Asks to join, after the box of a request waiting elsewhere.
    void OnCommandJoin();
    /// The join itself when the player's grade fits the clan's join grade, else the grade box.
    void SendFamilyJoinMessage();
    /// The command handler of the page.
    void onInfoOtherCommand(gfx::Node* sender, void* command);
    CCQ7ScrollLayer* getList() const;

protected:
    template <class T>
    friend struct create_func;
    cClanInfoOtherLayer() = default;

private:
    void onWaitingAnswer(gfx::Node* sender, void* command);

    stFAMILY_INFO m_clanInfo{};  ///< copy of the shown clan's record
};

/// The popup of a clan the player is not a member of ("lobby_clan_info" of "spr/lobby_tabbg.q7spr"):
/// popup-layer child 640, dimmed, open action 1; tab 0 the clan page, tab 1 the reward view.
///
/// Made by `create_func<cClanInfoOtherPopup>::create(clan, tab)` (autoreleased, null when the layout does not
/// load) through `show`, owned by the current scene's popup layer.
///
/// Points of attention:
/// - A clan without members is not shown: a notice instead, and the lobby asks for its recommended clans again.
/// - Main thread only.
class cClanInfoOtherPopup : public cClanInfoTabPopup {
public:
    static constexpr int kTag = tagClanInfoOtherPopup;

    using CCQ7PopupEx::init;
    bool init(const stFAMILY_INFO& clan, int tab);
    static void show(const stFAMILY_INFO& clan, int tab);
    /// The clan shown.
    int64_t getFamID() const;
    cClanInfoOtherLayer* getInfoLayer() const { return m_layer; }
    /// Rebuilds the member lists of both tabs.
    void SetMemberList();

protected:
    template <class T>
    friend struct create_func;
    cClanInfoOtherPopup() = default;

private:
    cClanInfoOtherLayer* m_layer = nullptr;  ///< the clan page
};
