// @file The data shared by one running game (so far only its singleton).
#pragma once

#include "core/cSingleton.h"

namespace gfx {
class Node;
}

/// The data shared by one running game (cSingleton<CInGameData>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CInGameData : public cSingleton<CInGameData> {
public:
    CInGameData();
    // Not wired yet: will free the per-game records.
    ~CInGameData() override;

    // Not wired yet: will be the game scene's layer while a game scene lives (the second pointer of the
    // in-game data); the scene manager clears it when it removes that scene. Stored for now.
    void setGameSceneLayer(gfx::Node* layer) { m_gameSceneLayer = layer; }
    gfx::Node* getGameSceneLayer() const { return m_gameSceneLayer; }

private:
    gfx::Node* m_gameSceneLayer = nullptr;  ///< the game scene's layer, not owned
};
