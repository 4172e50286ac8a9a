// @file The rule-change board's controller: the land-up or build-up choice, the rules and the special blocks.
#pragma once

#include <cstdint>

#include "ingame/controller/cMapBase.h"

/// The rule-change board's controller (map kind 8): registers 25192 to 25196 after the base table, answers the
/// choice and the block pick (telegrams 1035 to 1037) and installs its own music with the plain voices.
///
/// What always holds: the ranges, the restriction and the pending choice are zero after each turn reset; the
/// two rule switches last for the game.
class cKitbrookMap : public cMapBase {
public:
    static cKitbrookMap* node();
    static cKitbrookMap* createMapProcess(gfx::Node* scene);

    /// Pending choices: none, raise a block, raise a building.
    static constexpr int kChoiceNone = 0;
    static constexpr int kChoiceLandUp = 1;
    static constexpr int kChoiceBuildUp = 2;

    bool initPacketFunction() override;
    /// The base entry first (its answer when non-zero); then 1035 to 1037, else 0.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;
    void initSoundFileName() override;
    /// The base reset, then the kept values and the pending choice return to zero.
    void ResetTurnProcess() override;
    /// 21008: the base handler.
    void OnSC_TURN_STATE(char* packet, int length) override;
    /// 25192: keeps the ranges; the own player chooses (or answers at once when nothing can be chosen), another
    /// seated player's token shows alarm 53.
    virtual void OnSC_LAND_UP_OR_BUILD_UP_CHOICE(char* packet, int length);
    /// 25193: opens rule 0 or 1 and changes the special blocks.
    virtual void OnSC_CHANGE_RULE(char* packet, int length);
    /// 25194: the token remembers where its unshortened walk would have ended.
    virtual void OnSC_ORIGINAL_MOVE_POS(char* packet, int length);
    /// 25196: the own player picks the block of the pending choice; others see alarm 54 or 55.
    virtual void OnSC_RGN_POS_CHOICE(char* packet, int length);
    /// 25195: the rules open at the game's start; the first builds the special blocks.
    virtual void OnSEND_GAME_INFO_TEMPLEMAP(char* packet, int length);

    /// Whether a block near the seated client seat may be picked for a land-up (type 1) or a build-up (type 2);
    /// with `show` the candidates are offered on the board and every other block is greyed (all return to idle
    /// when there is none). False for a seat without a player or a token.
    bool BlockInStateChange(int seat, int type, bool show);

    /// Sends the choice (first, choice) after remembering it as the pending choice; telegram 1035.
    void NET_KITBROOK_CHOICE_SPECIAL_TYPE(int delayMs, CMessengerObject* sender, int first, int choice);
    /// Sends the picked block (first, second, third); telegram 1036.
    void NET_KITBROOK_SELECT_BLOCK(int delayMs, CMessengerObject* sender, int first, int second, int third);
    /// Sends the end of the land-up or land-down effect (own server seat); telegram 1037.
    void NET_KITBROOK_LAND_UP_DOWN_EFFECT(int delayMs, CMessengerObject* sender);

    /// The three values of the choice packet: land-up range, build-up range, remote-build restriction.
    int getLandUpRange() const { return m_nKeptValue[0]; }
    int getBuildUpRange() const { return m_nKeptValue[1]; }
    int getRemoteBuildWay() const { return m_nKeptValue[2]; }
    int getPendingChoice() const { return m_nPendingChoice; }
    void setPendingChoice(int choice) { m_nPendingChoice = choice; }
    bool isFirstRuleOpen() const { return m_bRule[0] != 0; }
    bool isSecondRuleOpen() const { return m_bRule[1] != 0; }
    /// The same by index: kept value 0..2 (0 outside), rule switch 0 or 1 (false outside).
    int getKeepValue(int index) const { return index >= 0 && index < 3 ? m_nKeptValue[index] : 0; }
    void setKeepValues(int first, int second, int third) {
        m_nKeptValue[0] = first;
        m_nKeptValue[1] = second;
        m_nKeptValue[2] = third;
    }
    /// Set by a tutorial script: the game-machine build offer allows a land-up.
    bool getGameMachineBuild() const { return m_bGameMachineBuild; }
    void setGameMachineBuild(bool on) { m_bGameMachineBuild = on; }
    /// Set by a tutorial script: the value chosen in the game-machine block pick.
    int getChosenValue() const { return m_nChosenValue; }
    void setChosenValue(int value) { m_nChosenValue = value; }
    bool getRuleFlag(int index) const { return index >= 0 && index < 2 && m_bRule[index] != 0; }
    void setRuleFlag(int index, bool on) {
        if (index >= 0 && index < 2) m_bRule[index] = on ? 1 : 0;
    }

protected:
    cKitbrookMap() = default;

    /// Opens the land-up or build-up choice popup of the seat (second layout when the first rule is open,
    /// build-up allowed, the double mark).
    virtual void openChoiceSpecialType(int seat, bool firstRule, bool buildUpAllowed, bool showDouble);
    /// Opens the land-up block pick notice of the seat.
    virtual void openSelectBlockUp(int seat);
    /// Opens the build-up block pick notice of the seat.
    virtual void openSelectBuildUp(int seat);

    int32_t m_nKeptValue[3] = {0, 0, 0};  ///< land-up range, build-up range, remote-build restriction
    int32_t m_nPendingChoice = 0;          ///< 1 land-up, 2 build-up, 0 none
    uint8_t m_bRule[2] = {0, 0};           ///< the two rule switches
    bool m_bGameMachineBuild = false;      ///< a tutorial's game-machine build flag
    int32_t m_nChosenValue = 0;            ///< a tutorial's chosen value
};
