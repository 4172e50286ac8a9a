// @file The popup that asks the player to download a board's content pack.
#pragma once

#include <cstdint>
#include <functional>

#include "room/RoomCodes.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/create_func.h"

/// Asks whether to download the content of a board ("CommonPopup1" of "spr/pop_common.q7spr"): its size as a
/// file-size text, a text of its own for board kind 3. The callback is told the answer once, when the popup
/// closes: yes for "<btn>yesBtn", no for any other command and for the Back key.
///
/// Made by `create` on the current scene's popup layer under tag 698; owned by it.
class cReqDownloadMAP_Popup : public CCQ7ResizablePopupEx {
public:
    friend struct create_func<cReqDownloadMAP_Popup>;
    using CCQ7ResizablePopupEx::init;

    static constexpr int kTag = tagDownloadContentReqPopup;

    /// A new prompt on the current scene's popup layer; null when it cannot be built or shown.
    static cReqDownloadMAP_Popup* create(long long size, int mapKind, std::function<void(bool)> answer);
    virtual bool init(long long size, int mapKind);

    void onCommand(gfx::Node* sender, void* command);
    using CCQ7ResizablePopupEx::onCommand;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Closes the popup; the callback, when one is set, is told `yes` (once).
    void close(bool yes);

    long long getSize() const { return m_size; }
    int getMapKind() const { return m_mapKind; }

protected:
    cReqDownloadMAP_Popup() = default;

private:
    long long m_size = 0;                 ///< bytes to download
    int m_mapKind = 0;                    ///< the board
    std::function<void(bool)> m_answer;   ///< told the answer once
    bool m_closed = false;                ///< the popup was closed
};
