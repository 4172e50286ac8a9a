// @file The game result scene: one result view over a dim layer, the result-time messages and the coin sound.
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "ui/InitOnce.h"

class CCQ7PopupX;

/// Scene SCENE_GAMERESULT, shown after a game: the player result (view kind 0) or the story result popup (1)
/// over a dim layer.
///
/// Made once by the scene manager's registry and owned by its engine scene; each visit runs `StartScene` and
/// `EndScene`. It handles 20008, 18028, 25018, 25133 and 17006 and owns the looping coin-count sound.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
/// - The result view leaves the scene by changing to the lobby. Main thread only.
class cGameResultScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cGameResultScene, SCENE_GAMERESULT);

    static constexpr int kTagDim = 0x200000;       ///< the dim layer (z 101)
    static constexpr int kTagView = 0x200007;      ///< the result view (z 102)
    static constexpr int kTagCoinSound = 113;      ///< the coin-count loop action
    /// The view kinds of the result (getViewKind).
    enum {
        GAME_RESULT_TYPE_BEGIN = 0,
        GAME_RESULT_TYPE_MULTI = 0,
        GAME_RESULT_TYPE_STORYMODE,
        GAME_RESULT_TYPE_OBSERVE,
        GAME_RESULT_TYPE_MAX
    };

    /// The layer base the factory builds; a second call changes nothing and answers what the first did.
    bool init() override;
    void StartScene() override;
    void EndScene() override;
    /// Stops the coin sound and removes the result's children: the dim layer, the view, tags 535 and 0x200006
    /// and every child with the front bit 0x400000.
    void ClearScene();
    void OnReceive(char* data, int id, int length) override;
    void ChangeBGM() override;
    void onKeyReleased(int key, gfx::Event* event) override;
    void onEnterTransitionDidFinish() override;

    /// Starts the coin-count loop (effect 53 every 2.98 s) unless it runs.
    void playCoinCountSound();
    /// Stops the playing coin effect and the loop.
    void stopCoinCountSound();
    /// One beat of the loop: the previous coin effect stopped, effect 53 played and kept.
    void _playCoinCountSound();
    /// The Back key's own answer: nothing.
    void didClickBack() {}
    void onscriptCommandMessage() {}
    using cSceneBase::onscriptCommandMessage;
    /// The received-goods flight (kind 5) from the screen centre to the top bar's "<btn>gift", when both exist.
    void SetMailboxEffect();

    int getViewKind() const { return m_viewKind; }
    unsigned int getCoinCountSound() const { return m_coinSound; }

protected:
    cGameResultScene() = default;

private:
    /// The story result popup of the stage's outcome (view kind 1); null when it cannot be made.
    CCQ7PopupX* storyResultPopup();

    int m_viewKind = 0;            ///< 0 player result, 1 story result, 2 observer result
    unsigned int m_coinSound = 0;  ///< the playing coin effect, 0 when none
    InitOnce m_once;              ///< init's build
};
