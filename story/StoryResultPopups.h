// @file The story result popups the result scene shows after a story game (so far their building).
#pragma once

#include "data/GlobalClientRecords.h"
#include "ui/CCQ7PopupX.h"

/// The result of a won episode-quest stage. Made by `simplePopup` (autoreleased, null without the scene).
///
/// Points of attention:
/// - Main thread only.
class CEpisodeQuestResult : public CCQ7PopupX {
public:
    // Not wired yet: will also show the quest's rewards and its way back to the story map; builds the popup of
    // the multi-scene only for now.
    static CEpisodeQuestResult* simplePopup(const char* file, const char* scene, bool dim, int openAction);

    // Not wired yet: will continue the story result flow after a reveal popup closed on the result scene;
    // records the call for now.
    void CloseFunc(gfx::Node* node);
protected:
    CEpisodeQuestResult() = default;
};

/// The reward of a won special stage.
class CGameSpecialModeRewardPopup : public CCQ7PopupX {
public:
    // Not wired yet: will build the special stage's reward popup from the special-stage record; answers null
    // (nothing shown) for now.
    static CGameSpecialModeRewardPopup* node();

    // Not wired yet: will continue the story result flow after a reveal popup closed on the result scene;
    // records the call for now.
    void CloseFunc(gfx::Node* node);
protected:
    CGameSpecialModeRewardPopup() = default;
};

/// The reward of a won story stage: keeps the story game-end record it shows.
class CGameResultPopup : public CCQ7PopupX {
public:
    // Not wired yet: will also fill the stage's stars, rewards and next-stage commands from the record; builds
    // the popup of the multi-scene and keeps the record for now.
    static CGameResultPopup* simplePopup(const char* file, const char* scene, const stSTORYMODE_GAMEENDINFO& info,
                                         bool dim, int openAction);
    const stSTORYMODE_GAMEENDINFO& getEndInfo() const { return m_info; }

    // Not wired yet: will continue the story result flow after a reveal popup closed on the result scene;
    // records the call for now.
    void CloseFunc(gfx::Node* node);
protected:
    CGameResultPopup() = default;
    stSTORYMODE_GAMEENDINFO m_info;
};

/// The notice of a lost story stage: keeps the stage id it names.
class CGameResultFailPopup : public CCQ7PopupX {
public:
    // Not wired yet: will also show the retry and leave commands of the stage; builds the popup of the
    // multi-scene and keeps the stage id for now.
    static CGameResultFailPopup* simplePopup(const char* file, const char* scene, int stage, bool dim,
                                             int openAction);
    int getStage() const { return m_stage; }

protected:
    CGameResultFailPopup() = default;
    int m_stage = 0;
};
