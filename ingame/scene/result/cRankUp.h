// @file The rank-up ceremony of the player result: the player moves above the friend now below.
#pragma once

#include <cstdint>

#include "ingame/scene/hud/CSarnTimeLineLayer.h"

namespace gfx {
class Node;
}

/// Sub-popup 503 of the player result: "popMyRanking_N" of "spr/pop_result.q7spr" with the friend now below the
/// player and the player's new rank, their cards swapping places; it can be shared and closes itself 0.5 s
/// after the close action.
///
/// Made by `createRankUp` (autoreleased, null without the popup scene); owned by the player result.
///
/// Points of attention:
/// - Main thread only.
class cRankUp : public CSarnTimeLineLayer {
public:
    static cRankUp* createRankUp(int64_t score);

    int64_t getHighScore() const { return m_highScore; }
    void setHighScore(int64_t score) { m_highScore = score; }
    bool getIsSendOnce() const { return m_isSendOnce; }
    void setIsSendOnce(bool once) { m_isSendOnce = once; }
    int getOldRank() const { return m_oldRank; }
    void setOldRank(int rank) { m_oldRank = rank; }
    int getCurRank() const { return m_curRank; }
    void setCurRank(int rank) { m_curRank = rank; }

    /// Stores both ranks and fills and moves the two cards: the friend now below (name cut with "..." to its
    /// field) and the player (the account name when the nickname is empty), each with its profile picture.
    void SetRankUpInfo(int cur, int old);
    /// "<btn>popClose", "<btn>submit": close; "<btn>Twitter": post the rank, log a boast, close.
    void OnCommand(gfx::Node* sender, void* command);
    /// Scales to 1.2 over 0.2 s, to 0 over 0.1 s, hides, then the layer removes itself 0.5 s later.
    void SetHideAction();

protected:
    cRankUp() = default;
    bool initWithScore(int64_t score);

private:
    int64_t m_highScore = 0;
    bool m_isSendOnce = false;
    int m_oldRank = 0;
    int m_curRank = 0;
};
