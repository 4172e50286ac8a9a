// @file The waiting room's players panel and its player slots.
#pragma once

#include <cstdint>

#include "room/cUserSlotDelegate.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cQ7UiLayer.h"
#include "core/SceneFactory.h"
#include "ui/create_func.h"

class cPlayer;
class CUrlImageLayer;
class cPlayerSlot;

/// The left-hand side of the waiting room: one slot per client seat (0..3) in "<layer>player01".."04";
/// empty seats show an invite button (master) or a lock (beyond the room's maximum).
class cPlayersSetting : public cQ7UiLayer, public cUserSlotDelegate {
public:
    static constexpr const char* kFile = "spr/waitingroom.q7spr";

    static cPlayersSetting* node();
    /// Opens the authored scene and builds the content; false when the scene cannot be opened.
    bool build();
    void buildUserSlot();
    void clearUserSlot();
    void setDelegate(cUserSlotDelegate* delegate) { m_delegate = delegate; }
    void inviteFriend() override;
    void makeSlot(int seat, cUserSlotDelegate* delegate, cPlayer* player, bool exist, eVantorDataType kind, bool locked);
    void refresh(eVantorDataType kind, void* data) override;
    using cQ7UiLayer::refresh;
    void setUserSlot(eVantorDataType kind) { setUserSlots(kind); }
    void setUserSlots(eVantorDataType kind);
    /// A chat line of a seated player: the slot's balloon and the room chat log.
    void setChatMsg(int64_t uid, const char* text);
    void SetInviteFriendEventBalloon();
    cPlayerSlot* getSlot(int seat) const { return seat >= 0 && seat < 4 ? m_slots[seat] : nullptr; }

protected:
    cPlayersSetting() = default;
    template <class U>
    friend U* ::createSceneLayer();

private:
    gfx::Node* slotHolder(int seat) const;

    cUserSlotDelegate* m_delegate = nullptr;                   ///< the room scene
    cPlayerSlot* m_slots[4] = {nullptr, nullptr, nullptr, nullptr};  ///< slots by client seat, owned by their controls
};

/// One seat of the players panel: a seated player (name, card, ready state, team colour, emblem, crown) or an
/// empty seat (invite button or lock), the team switch of my own seat and the chat balloon of its player.
class cPlayerSlot : public CCQ7UILayerEx {
public:

    static cPlayerSlot* create(int seat) { return create_func<cPlayerSlot>::create(seat); }
    virtual bool init(int seat);
    virtual bool getExist() const { return m_exist; }
    virtual void setExist(bool exist) { m_exist = exist; }
    virtual cPlayer* getPlayer() const { return m_player; }
    virtual void setPlayer(cPlayer* player) { m_player = player; }
    virtual CUrlImageLayer* getUserPicture() const { return m_picture; }
    virtual void setUserPicture(CUrlImageLayer* picture) { m_picture = picture; }
    using CCQ7UILayerEx::init;

    void setPlayerSlotData(cUserSlotDelegate* delegate, cPlayer* player, bool exist, eVantorDataType kind, bool locked);
    void refresh(eVantorDataType kind);
    bool isMyPlayer() const;
    bool isLocked() const { return m_locked; }
    int getSlotIndex() const { return m_slot; }
    void buildPlayerSlot();
    void setPlayerSlotEmpty();
    void setPlayerSlotAll();
    void setPlayerSlotBg();
    void setPlayerSlotColor();
    void setPlayerSlotState();
    void setPlayerSlotTeamButton();
    void setPlayerSlotCharacter();
    void OnCommand(gfx::Node* node, void* command);
    /// Shows the chat balloon over the slot for 6 s (an older one is retagged for removal).
    void SetChat(const char* text);

    template <class U>
    friend struct create_func;

protected:
    cPlayerSlot() = default;

private:
    void show(const char* name, bool visible);
    bool seated() const;

    bool m_exist = false;                   ///< the seat is taken
    cPlayer* m_player = nullptr;            ///< not owned
    CUrlImageLayer* m_picture = nullptr;    ///< user picture
    cUserSlotDelegate* m_delegate = nullptr;
    bool m_locked = false;                  ///< beyond the room's maximum
    int m_slot = 0;                         ///< client seat
};
