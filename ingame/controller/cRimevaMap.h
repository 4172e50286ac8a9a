// @file The theme-park board's controller: night opening, parade car and gates.
#pragma once

#include "ingame/controller/cMapBase.h"

/// The theme-park board's controller (map kind 4): registers 24002 to 24008 after the base table, answers the
/// gate choice (telegram 1022) and installs its own music with the plain voices.
class cRimevaMap : public cMapBase {
public:
    static cRimevaMap* node();
    static cRimevaMap* createMapProcess(gfx::Node* scene);

    bool initPacketFunction() override;
    /// The base entry first (its answer when non-zero); then 1022, else 0.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    void initSoundFileName() override;
    /// 21008: the base handler.
    void OnSC_TURN_STATE(char* packet, int length) override;

    /// 24007: the own player picks a gate (every other gate is a candidate); another seated player's token
    /// shows alarm 44.
    virtual void OnSC_THEMEPARK_GATE_SELECT(char* packet, int length);
    /// 24008: the gate line between the two gates.
    virtual void OnSC_THEMEPARK_GATE_NOTI(char* packet, int length);
    /// 24004: the parade car comes out on its block.
    virtual void OnSC_THEMEPARK_PARADE_CAR_COME_OUT(char* packet, int length);
    /// 24005: the parade car moves (not in the story special mode 7).
    virtual void OnSC_THEMEPARK_PARADE_CAR_MOVE(char* packet, int length);
    /// 24006: the parade car arrives with the players it carries.
    virtual void OnSC_THEMEPARK_PARADE_CAR_ARRIVAL(char* packet, int length);
    /// 24002: the dusk before the night, when the event happens.
    virtual void OnSC_THEMEPARK_BEFORE_OPENNIGHT(char* packet, int length);
    /// 24003: the night: every landmark opens at night.
    virtual void OnSC_THEMEPARK_OPENNIGHT(char* packet, int length);

    /// Sends the chosen gate (own player number, gate); delayed by telegram 1022.
    void NET_THEMEPARK_GATE_SELECT(int delayMs, CMessengerObject* sender, int gate);

protected:
    cRimevaMap() = default;
};
