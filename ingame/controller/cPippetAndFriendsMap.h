// @file The controller of the roulette board: the base controller with the roulette card packets.
#pragma once

#include "ingame/controller/cMapBase.h"

class cBokbulbok;

/// The roulette board's controller (map kind 2): registers 23019 and 23020 after the base table and shows
/// the roulette card view (z-order 1048576, tag 1 in the game scene); its own music with the plain voices.
class cPippetAndFriendsMap : public cMapBase {
public:
    static cPippetAndFriendsMap* node();
    static cPippetAndFriendsMap* createMapProcess(gfx::Node* scene);

    bool initPacketFunction() override;
    void initSoundFileName() override;
    /// 21008: the base handler.
    void OnSC_TURN_STATE(char* packet, int length) override;
    /// 23019: a new roulette view shows the drawn card (none while the scene processes invisibly).
    virtual void OnSC_BOKBULBOK_CARD_OPEN(char* packet, int length);
    /// 23020: the roulette view, when present, plays the target roulette.
    virtual void OnSC_BOKBULBOK_TARGET_MAKE_START(char* packet, int length);

    /// The roulette view in the game scene, or null.
    cBokbulbok* getBokbulbok() const;

protected:
    cPippetAndFriendsMap() = default;
};
