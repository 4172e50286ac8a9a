// @file The roulette card view of the roulette board: the drawn card, its confirmation, the target roulette.
#pragma once

#include <string>

#include "host/engine/Layer.h"
#include "rules/GamePacketRecords.h"

/// Shows a drawn roulette card (step 1), lets its owner confirm it (step 2) and plays the target roulette
/// (step 3); the own card's confirmation and the end of the roulette answer the server through the controller.
/// Lives from the card packet until the end of the roulette removes it; a new card clears its children first.
///
/// Child tags: 1 the card popup, 2 the confirmation popup, 3 the roulette popup, 4 the dimming layer,
/// 5 the background effect popup and 6 the name popup of another player's card.
class cBokbulbok : public gfx::Layer {
public:
    static cBokbulbok* node();
    bool init() override;

    int getPnum() const { return m_iPlayer; }
    void setPnum(int seat) { m_iPlayer = seat; }
    const SScBokbulbokCardOpen& getBokbulbokData() const { return m_stCard; }
    void setBokbulbokData(const SScBokbulbokCardOpen& card) { m_stCard = card; }
    float getTimerDelay() const { return m_fTimerDelay; }
    void setTimerDelay(float delay) { m_fTimerDelay = delay; }

    /// Step 1: shows the drawn card.
    void InitBokbulbok(const SScBokbulbokCardOpen* card);
    /// End of step 1: the confirmation (step 2).
    void step0_End(float elapsed);
    /// Commands of step 2 (each first to the tutorial manager); "<btn>start" confirms the own card.
    void OnCommand(gfx::Node* sender, void* command);
    /// Starts the countdown animation in the confirmation's "<layer>dTimer".
    void approchTimer(float);
    /// Step 3: the target roulette.
    void playRoulette(const SScBokbulbokTargetMakeStart* packet);
    /// End of the roulette: closes, and the own card (not on automatic play) answers the server.
    void bokbulbokEnd(float);
    /// Removes step 1's card text.
    void EndTextAni(float);
    /// The string-table key of a card kind's text ("s2616" for 7, 8 and 9), empty for another kind.
    static std::string getInfoTextKey(int kind);
    void SetHideAction();
    void CloseRemoveFromParent();
    /// The roulette variant drawn in step 3 (1..3), 0 before.
    int getRouletteVariant() const { return m_iVariant; }

    enum : int { kBackgroundTag = 5, kNameTag = 6 };
    /// Tag of the clipping layer of step 1's card text inside the card popup, and of the countdown sprite
    /// inside "<layer>dTimer".
    enum : int { kCardTextTag = 10, kTimerTag = 100 };

protected:
    cBokbulbok() = default;
    /// The card belongs to the local player.
    bool isMyCard() const;
    /// Shows only the card kind's "<prefix><kind>" ("<_text>iteminfo" or "<text>iteminfo") of a popup.
    void showCardInfo(gfx::Node* popup, const char* prefix) const;

    int m_iPlayer = -1;              ///< client seat of the player who drew the card
    SScBokbulbokCardOpen m_stCard{}; ///< the card packet
    float m_fTimerDelay = 0.0f;      ///< seconds until the countdown animation starts (negative: late)
    int m_iVariant = 0;              ///< the roulette variant of step 3
};
