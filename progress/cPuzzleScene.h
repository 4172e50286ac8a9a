// @file The puzzle scene (scene 29) and its content frame: the intro, then the list or board of a category.
#pragma once

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "lobby/cLeftBackUiDelegate.h"
#include "ui/CCQ7UILayerEx.h"

class cPuzzleFrame;
class cPuzzleIntro;

/// The puzzle scene: state 0 shows the intro (tag 0), state 1 the frame (tag 1) on the list of the chosen
/// category. The state and the chosen category survive `EndScene`. The scene exchanges no messages.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - Main thread only.
class cPuzzleScene : public cSceneBase, public cLeftBackUiDelegate {
public:
    ORVITH_SCENE_FACTORIES(cPuzzleScene, SCENE_____11);

    static constexpr int kIntroTag = 0;
    static constexpr int kFrameTag = 1;
    static constexpr int kBackKey = 6;

    /// The puzzle scene when it is the current scene, else null.
    static cPuzzleScene* current();

    bool init() override;
    void StartScene() override;
    void EndScene() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void didClickBack() override;

    using cSceneBase::update;
    void update();
    void buildFrame();
    /// The intro's choice: the frame on the list of the category.
    void EnterFrameByIndex(int category);
    /// A list row's choice: the frame's board of the puzzle.
    void EnterPuzzle(int index);

    int getCategory() const { return m_category; }
    cPuzzleIntro* getIntro() const { return m_intro; }
    cPuzzleFrame* getFrame() const { return m_frame; }

protected:
    cPuzzleScene() = default;

private:
    int m_state = 0;                 ///< 0 intro, 1 frame
    int m_category = -1;             ///< chosen in the intro, -1 none
    cPuzzleIntro* m_intro = nullptr; ///< child with tag 0, or none
    cPuzzleFrame* m_frame = nullptr; ///< child with tag 1, or none
};

/// The frame of the puzzle scene ("spr/lobby_tabbg.q7spr", "lobbyBg_Puzzle"): two tabs and the content of
/// "<layer>list" (tag 603): the list (mode 0), the board (mode 1) or nothing (mode 2).
///
/// Made by `create()` (autoreleased, null when it does not load); owned by the scene.
class cPuzzleFrame : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/lobby_tabbg.q7spr";
    static constexpr const char* kMultiScene = "lobbyBg_Puzzle";
    static constexpr int kContentTag = 603;  ///< tagPuzzleMain
    static constexpr int kModeList = 0;
    static constexpr int kModeBoard = 1;
    static constexpr int kModeNone = 2;

    static cPuzzleFrame* create();
    void setState(int tab, int mode);
    void UpdateTabButtonEnable();
    using CCQ7UILayerEx::update;
    void update();
    void EnterPuzzle(int index);
    void setPendingCategory(int category) { m_pendingCategory = category; }
    void OnCommand(gfx::Node* node, void* command);

    int getTab() const { return m_tab; }
    int getMode() const { return m_mode; }
    /// The list or board shown, else null.
    gfx::Node* getContent() const;

protected:
    cPuzzleFrame() = default;

private:
    int m_tab = 0;
    int m_mode = 0;
    int m_pendingCategory = -1;          ///< list category to show next, -1 none
    int m_puzzle = -1;                   ///< puzzle to open on the board
    gfx::Node* m_tabs[2] = {nullptr, nullptr};  ///< "<btn>Puzzle", "<btn>Puzzle1"
};
