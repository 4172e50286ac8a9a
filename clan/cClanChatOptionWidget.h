// @file The clan home's settings panel (names, foothold colour) and the clan chat's emoticon picker.
#pragma once

#include <functional>

#include "net/MsgWireRecords.h"
#include "ui/CCQ7UILayerEx.h"

/// The clan home's settings panel ("chat_setting1" of "spr/clan_room.q7spr", tag 657): the name display
/// switches and the six foothold colours. Made by `node()` (autoreleased, null when the scene does not load).
///
/// Points of attention:
/// - A colour button sends 15108 only for another colour; the mark follows the server's colour answer.
class cClanChatOptionWidget : public CCQ7UILayerEx {
public:
    using NameSwitch = std::function<void(bool)>;
    static constexpr float kSlide = 0.3f;

    static cClanChatOptionWidget* node();
    bool init() override;
    void setData(const stFAM_HOME_PLAYER_INFO& homePlayer);
    /// Stores the larger of the colour and 1 and marks it alone.
    void changeFootHoldColor(int color);
    int getFootHoldColor() const { return m_footholdColor; }
    void openWithAnimation();
    void closeWithAnimation();
    void onAnimationFinished();
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onSettingCommand(gfx::Node* node, void* command);
    void setOnActiveOtherPlayerName(NameSwitch callback) { m_onActiveOtherPlayerName = std::move(callback); }
    void setOnActivePlayerName(NameSwitch callback) { m_onActivePlayerName = std::move(callback); }
    bool isOpen() const { return m_isOpen; }

protected:
    cClanChatOptionWidget() = default;

private:
    void slide(bool in);

    bool m_building = false;
    bool m_isOpen = false;
    bool m_isAnimating = false;
    int m_footholdColor = 1;
    NameSwitch m_onActiveOtherPlayerName;
    NameSwitch m_onActivePlayerName;
};

/// The clan chat's emoticon picker ("emoticon_club" of "spr/pop_emoticon_base.q7spr", tag 658): a button
/// "<btn>emoticon_<n>" sends the line "emoji://<n>" (not counted by the flood control) and removes the picker.
class cClanEmoticonWidget : public CCQ7UILayerEx {
public:
    static constexpr float kSlide = 0.3f;

    static cClanEmoticonWidget* node();
    bool init() override;
    void open(bool animated);
    void close(bool animated);
    void onAnimationFinished() { m_isAnimating = false; }
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onEmoticonCommand(gfx::Node* node, void* command);

protected:
    cClanEmoticonWidget() = default;

private:
    void removeSafely();

    bool m_building = false;
    bool m_isOpen = false;
    bool m_isAnimating = false;
};
