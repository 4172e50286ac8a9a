// @file The seed ticket popup: buying the channel ticket (shop item 70006).
#pragma once

#include "data/cItemInfo.h"
#include "room/RoomCodes.h"
#include "ui/CCQ7PopupEx.h"

/// "BuyTickets" of "spr/pop_store.q7spr" for a seed type (1 or 2), tag 256 in the current popup layer. The
/// ok button buys one ticket (9011) when the player can pay it (the marked instance items added for gold);
/// later or close leaves the room towards the lobby when the popup was opened in a room.
///
/// Points of attention:
/// - Commands take the shared command delay (0.3 s, key 10009).
/// - Without item 70006 the popup stays empty and its ok button buys nothing.
class cSeedTicketPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagMatchMode_SeedTicketPopup;
    static constexpr int kTicketItem = 70006;
    static constexpr const char* kFile = "spr/pop_store.q7spr";

    /// Creates and fills the popup and adds it to the current popup layer with tag 256 (replacing one there);
    /// null without a popup layer or the authored scene.
    static cSeedTicketPopup* show(int type, bool inRoom);
    /// Creates and fills it without adding it.
    static cSeedTicketPopup* create(int type, bool inRoom);
    static cSeedTicketPopup* node();

    void InitSeedTicket(int type, bool inRoom);
    void OnCommand(gfx::Node* node, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    bool getIsRoom() const { return m_isRoom; }
    void setIsRoom(bool inRoom) { m_isRoom = inRoom; }
    const cItemInfo& getItemInfo() const { return m_itemInfo; }
    void setItemInfo(const cItemInfo& info) { m_itemInfo = info; }
    bool hasItem() const { return m_hasItem; }

protected:
    cSeedTicketPopup() = default;

private:
    void setText(const char* control, const std::string& text);

    int m_type = 0;          ///< the seed type
    bool m_isRoom = false;   ///< opened in a room
    cItemInfo m_itemInfo;    ///< shop item 70006
    bool m_hasItem = false;  ///< item 70006 exists
};
