// @file The observer result: one information card per seat, winners first, left by a touch or Back.
#pragma once

#include <cstdint>

#include "ingame/controller/CStateMachine.h"

struct GAMEOVERRESULT;

/// The result view of a client that watched the game (view kind 2 of the result scene): a single popup with
/// one card per seat of the game, winners first, and no reward animation.
///
/// Points of attention:
/// - The result points at the global state's copy of the game-over record (not owned).
/// - The cards are filled from the room's backup players; the end clears them and changes to the lobby.
/// - Main thread only.
class cResultObserve : public CStateMachine {
public:
    static constexpr int kTagPopup = 0;       ///< the main popup
    static constexpr int kTagCard = 277;      ///< a card in its slot layer
    static constexpr int kTagEnd = 911;       ///< the delayed change to the lobby

    /// A new view (autoreleased); null when it cannot be made.
    static cResultObserve* create();
    static cResultObserve* node() { return create(); }

    bool init() override;
    void Execute() override {}

    // --- virtual operations, in slot order ---
    virtual GAMEOVERRESULT* getResult() const { return m_result; }
    virtual void setResult(GAMEOVERRESULT* result) { m_result = result; }
    int OnMessage(defaulTel*, int, CMessengerObject*) override { return 0; }
    /// Builds the popup and a card per record of the game (see the slot rule); nothing for a null result or
    /// without the previous room record.
    virtual void SetResultInfo(GAMEOVERRESULT* result);

    /// The card of the user in the slot, from the room's backup player.
    void SetUserSlot(int64_t userUid, int slot);
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int key, gfx::Event* event) override;
    /// Clears the backup players and changes to the lobby 0.1 s later (once).
    void endResult();
    void procPopupDisplay(float) {}

    /// The slot of each record of the game, by the winner-first rule (-1 for records past the count).
    static void slotsOf(const GAMEOVERRESULT& result, int count, bool team, int slots[4]);

protected:
    cResultObserve() = default;

private:
    GAMEOVERRESULT* m_result = nullptr;  ///< the game-over record shown, not owned
};
