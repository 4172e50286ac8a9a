// @file Item support in the clan home: the request/receive state button, the donation-point balloon and the
// request guide balloon.
#pragma once

#include <cstdint>

#include "ui/CCQ7UILayerEx.h"
#include "ui/cResizableBalloon.h"

/// The request/receive button of the clan home ("Btn_request" of "spr/clan_room.q7spr", tag 656). Made by
/// `node()` (autoreleased, null when the scene does not load).
///
/// Points of attention:
/// - `updateStatus` applies the truth table of the event (E), waiting copies (H), the cool time (T) and the
///   weekend (W); the event check and the cool-time countdown tick every 1.0 s and stop themselves.
class cClanDonateStateUi : public CCQ7UILayerEx {
public:
    static constexpr float kTick = 1.0f;
    static constexpr char kEventKey[] = "clanDonateEvent";
    static constexpr char kRequestKey[] = "clanDonateRequest";

    static cClanDonateStateUi* node();
    bool init() override;
    void updateStatus();
    void setReceiveButtonStae(int type, int index);
    void onUpdateEvent(float dt);
    void onUpdateRequest(float dt);
    void onStateCommand(gfx::Node* node, void* command);

protected:
    cClanDonateStateUi() = default;

private:
    bool m_building = false;
    bool m_available = false;
};

/// The donation-point balloon ("item_balloon" of "spr/clan_room.q7spr", tag 649): today's points of the
/// daily limit and the time left until the donation day ends. Any touch removes it.
class cClanDonatePointWidget : public cResizableBalloon {
public:
    static cClanDonatePointWidget* create();
    bool init() override;
    /// Seconds until the donation day ends: end - now, or past the end the time to the next boundary
    /// (days of 86400 s repeat from the stored end).
    static int64_t secondsToDayEnd(int64_t endDT, int64_t now);
    void updateDonateDayPointResetTime();
    void onUpdate(float dt);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

protected:
    cClanDonatePointWidget() = default;

private:
    bool m_building = false;
};

/// The request guide balloon ("balloon_request" of "spr/Popup.q7spr"): how many cards and accessories of each
/// grade 1..4 the player may ask for, and the cool time between two requests. Made by `create()` (autoreleased,
/// null without the scene, the local player or his ranking tier). Any touch removes it.
class cClanRequestItemInfoWidget : public cResizableBalloon {
public:
    static cClanRequestItemInfoWidget* create();
    bool init() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;

protected:
    cClanRequestItemInfoWidget() = default;

private:
    bool m_building = false;
};
