// @file The game's HUD button row (pause, emoticons, chat, guide, observers, chat marks, recording indicator).
#pragma once

#include <string>
#include <vector>

#include "ingame/board/INGAME_KEYPAD.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The row of game buttons beside the HUDs, built from "ingame_btn" ("ingame_btn_story" in story mode) of
/// "spr/hud.q7spr". The game scene keeps it as its child with tag 262144.
///
/// Made by `create_func<CGameHudBtnLayer>::create` (autoreleased, null when the multi-scene is missing); owned
/// by its parent.
///
/// Always holds:
/// - The game-pad list names the visible buttons in the order stop, emoticon, Chat, Chat_OFF, Guide.
/// - Between two `clearChatBtnNew` calls only the first `setChatBtnNew` acts.
///
/// Points of attention:
/// - Commands act only while game touches are enabled; names compare without case except "<btn>stop".
/// - Main thread only.
class CGameHudBtnLayer : public CCQ7UILayerEx, public create_func<CGameHudBtnLayer>, public CCIngameKeypadDelegate {
public:
    using create_func<CGameHudBtnLayer>::create;
    /// Tag of the layer in the game scene.
    static constexpr int kTag = 262144;
    /// Tag of the recording indicator in "<layer>recording".
    static constexpr int kRecordTag = 253;

    /// Builds the row, places it, shows the buttons of the game and clears the chat marks.
    bool init() override;
    /// Shows the buttons by the kind of game (tutorial, story, normal) and rebuilds the game-pad list.
    void setVisibleBtns();
    /// The new-message mark of a chat kind (3 friend, 4 clan).
    void setChatBtnNew(int kind);
    void clearChatBtnNew();
    /// "<btn>Observer" with the observer count, hidden without observers.
    void setObserverCount();
    /// Refreshes the recording indicator.
    void updateRecordStatus(int state);
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7UILayerEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    /// Presses the focused button of the game-pad list; false with an empty list or a missing, disabled button.
    bool onIngamePadKeyState(int key, bool pressed) override;

    bool getChatNewFlag() const { return m_bChatNew; }
    const std::vector<std::string>& getPadButtons() const { return m_padButtons; }

protected:
    friend struct create_func<CGameHudBtnLayer>;
    CGameHudBtnLayer() = default;

    void show(const char* name, bool visible);

    bool m_bChatNew = false;                ///< a chat mark was set since the last clear
    std::vector<std::string> m_padButtons;  ///< visible buttons for the game pad
};
