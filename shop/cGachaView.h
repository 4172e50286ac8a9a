// @file The shop's tab view: the card, dice and promotion tabs with their buttons, lock, new marks and balloons.
#pragma once

#include "ui/cQ7UiLayer.h"

class cGachaStateView;

/// The shop's tab view, built from "spr/lobby_tabbg.q7spr", scene "lobbyBg_store", holding the three tab contents
/// (card, dice, promotion) of which the current state's is visible. Made by `node` (autoreleased; a missing layout
/// gives the tabs without buttons), owned by the shop scene (z 1).
///
/// Points of attention:
/// - `setState` without force ignores the current state; with force it rebuilds only the current one.
/// - Opening the promotion tab marks every current shop event as seen ("StoreEvent_%d", "EnableDiaTicketEvent").
/// - Main thread only.
class cGachaView : public cQ7UiLayer {
public:
    static cGachaView* node();
    bool init() override;

    /// eGachaState: 0 card tab, 1 dice tab, 2 promotion tab.
    static constexpr int kTabCard = 0;
    static constexpr int kTabDice = 1;
    static constexpr int kTabPromotion = 2;

    void setState(int state, bool force);
    int getState() const { return m_state; }
    int getPrevState() const { return m_prevState; }
    cGachaStateView* getCurrentStateView() const;
    cGachaStateView* getStateView(int state) const;

    void setTabButton(int state);
    void setViewVisible(int state);
    void refreshView(int state);
    void setButton();
    void updateShowGuide();
    void setNewMark();
    bool getIsNewPromotion();
    bool IsEventTabVisible();

    void SetCardRotationShopTime();
    void SetItemRotationShopBalloon();
    void ReceiveRotationCard();
    void StartRotationDirection();
    void updateLuckyGachaWidget();
    /// After a verified purchase: the promotion tab closes its diamond ticket popup.
    void UpdateDiaTicketPopup();

    void OnCommand(gfx::Node* sender, void* command);

protected:
    cGachaView() = default;

private:
    void buildView();

    int m_state = -1;                             ///< current state, -1 none
    int m_prevState = -1;                         ///< previous state, -1 none
    cGachaStateView* m_views[3] = {};             ///< card, dice, promotion (children; null when not built)
    bool m_locked = false;                        ///< the item tab is locked
    int m_lockLevel = 0;                          ///< level that opens it
    bool m_building = false;                      ///< inside the file build
};
