// @file The popup that asks the player to download a board's content pack.
#pragma once

#include <cstdint>
#include <functional>

#include "core/SceneFactory.h"
#include "ui/CCQ7PopupEx.h"

/// Asks whether to download the content of a board (the size shown as a file-size text) and calls back with
/// the answer. Sits on the current scene's popup layer under tag 698.
class cReqDownloadMAP_Popup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 698;

    // Not wired yet: will build the popup with its texts and buttons; for now an empty popup added to the
    // current scene's popup layer (null without one) that keeps the values and the callback.
    static cReqDownloadMAP_Popup* create(int64_t size, int mapKind, std::function<void(bool)> answer);
    /// The player's answer: the callback runs once and the popup closes.
    void answer(bool yes);
    int64_t getSize() const { return m_size; }
    int getMapKind() const { return m_mapKind; }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cReqDownloadMAP_Popup() = default;

private:
    int64_t m_size = 0;                   ///< bytes to download
    int m_mapKind = 0;                    ///< the board
    std::function<void(bool)> m_answer;   ///< told the answer once
};
