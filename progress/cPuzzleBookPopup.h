// @file The puzzle book popup: the puzzle guide and the album on two tabs.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The book popup ("spr/lobby_tabbg.q7spr", "Puzzle_guide"; modal): "<layer>content" holds the guide (tab 0)
/// or the album (tab 1) under tag 604.
///
/// Made by `show()` on the current scene's popup layer (autoreleased); owned by that layer.
class cPuzzleBookPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_tabbg.q7spr";
    static constexpr const char* kMultiScene = "Puzzle_guide";
    static constexpr int kContentTag = 604;  ///< tagPuzzleGuidMain
    static constexpr int kNone = -1;
    static constexpr int kGuide = 0;
    static constexpr int kAlbum = 1;

    /// The popup on the tab, on the current scene's popup layer; null without one or when it does not load.
    static cPuzzleBookPopup* show(int type);
    static cPuzzleBookPopup* create();
    /// Shows the tab's content; nothing for the shown tab or without "<layer>content".
    void setState(int type);
    void OnCommand(gfx::Node* node, void* command);

protected:
    cPuzzleBookPopup() = default;

private:
    int m_type = kNone;
};
