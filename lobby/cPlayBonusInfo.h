// @file The play bonus panel: games counted toward the bonus, its cool-down, its reward and the claim.
#pragma once

#include <cstdint>

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// The play bonus panel of the lobby ("<layer>play_bonus", tag 249) and of the room's mode panel.
///
/// Made by `create_func<cPlayBonusInfo>::create(type)`; owned by its parent.
///
/// Points of attention:
/// - The state is read at each `setInfo`: the reward row of the step the player is at, the games counted
///   and the last bonus time of the global state, the games needed of the item tables.
/// - While cooling down the remaining time is redrawn every second; at its end the panel redraws itself.
class cPlayBonusInfo : public CCQ7UILayerEx, public create_func<cPlayBonusInfo> {
public:
    friend struct create_func<cPlayBonusInfo>;

    enum PlayBonusInfoCreateType_ENUM : int {
        PlayBonusInfoCreateType_Lobby = 0,
        PlayBonusInfoCreateType_Room = 1,
    };

    using CCQ7UILayerEx::init;
    using CCQ7UILayerEx::onCommand;
    bool init(PlayBonusInfoCreateType_ENUM type);
    /// Reads the state and redraws the panel.
    void setInfo();
    /// The cool-down text, or a redraw once the cool-down is over.
    void updateLeftTime(float dt);
    /// The gauge effects after a game (lobby only).
    void SetPlayBonusEffect();
    /// Removes the "one game left" effect (tag 252) from the lobby.
    static void SkipEffectSecond();
    void onCommand(gfx::Node* node, void* command);

    bool isComplete() const { return m_complete; }
    bool isCoolingDown() const { return m_coolDown; }
    int getGamesNeeded() const { return m_gamesNeeded; }
    int getGamesPlayed() const { return m_gamesPlayed; }
    int64_t getCoolDownEnd() const { return m_coolDownEnd; }
    PlayBonusInfoCreateType_ENUM getCreateType() const { return m_createType; }

    static constexpr int kTagSecondEffect = 252;
    static constexpr int kTagBalloon = 606;

protected:
    cPlayBonusInfo() = default;

private:
    bool m_coolDown = false;
    PlayBonusInfoCreateType_ENUM m_createType = PlayBonusInfoCreateType_Lobby;
    bool m_complete = false;
    int32_t m_gamesNeeded = 0;
    int32_t m_gamesPlayed = 0;
    int64_t m_coolDownEnd = 0;
};
