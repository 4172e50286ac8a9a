// @file The controller of the rule-change board: the base controller with the rule-change board's state and answers.
#pragma once

#include "ingame/controller/cMapBase.h"

/// The rule-change board's controller (map kind 8). Keeps the three values of the land-up-or-build-up choice
/// packet, the pending choice (1 block up, 2 build up, 0 none) and the two rule switches; the kept values and
/// the pending choice are zeroed at each turn reset, the rule switches last for the game.
// Not wired yet: the theme's packets (25192 to 25196 and its overrides of the shared handlers) and its block
// selection come with the rule-change board's handlers; until then the board has the base table.
class cKitbrookMap : public cMapBase {
public:
    static cKitbrookMap* node();
    static cKitbrookMap* createMapProcess(gfx::Node* scene);

    /// The base entry first; then telegrams 1035 to 1037 call their answers with delay 0.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    /// The rule-change board's music ("Music/KibroStart.mp3", "Music/KibroEnd.mp3") with the plain voices.
    void initSoundFileName() override;
    /// The base reset, then the kept values and the pending choice are zeroed.
    void ResetTurnProcess() override;

    /// Remembers the choice (1 block up, 2 build up, 0 none), then sends 15124 (first, choice).
    void NET_KITBROOK_CHOICE_SPECIAL_TYPE(int delayMs, CMessengerObject* sender, int first, int choice);
    /// Sends 15125 (first, second, third).
    void NET_KITBROOK_SELECT_BLOCK(int delayMs, CMessengerObject* sender, int first, int second, int third);
    /// Sends 15126 with the own server seat.
    void NET_KITBROOK_LAND_UP_DOWN_EFFECT(int delayMs, CMessengerObject* sender);

    /// Kept value 0..2 of the choice packet (0 outside).
    int getKeepValue(int index) const { return index >= 0 && index < 3 ? m_nKeepValue[index] : 0; }
    void setKeepValues(int first, int second, int third);
    int getPendingChoice() const { return m_nPendingChoice; }
    void setPendingChoice(int choice) { m_nPendingChoice = choice; }
    /// Rule switch 0 or 1 (false outside).
    bool getRuleFlag(int index) const { return index >= 0 && index < 2 && m_bRuleFlag[index]; }
    void setRuleFlag(int index, bool on);

protected:
    cKitbrookMap() = default;

    int m_nKeepValue[3] = {0, 0, 0};   ///< the values after the player number of packet 25192
    int m_nPendingChoice = 0;          ///< 1 block up, 2 build up, 0 none
    bool m_bRuleFlag[2] = {false, false};  ///< the two rule switches of 25193 and 25195
};
