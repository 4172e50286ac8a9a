// @file The streaming movie popup, queued in the popup queue.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/Q7String.h"

/// A movie page ("spr/pop_common.q7spr", "popup_movie") shown in its "<webview>movie" control;
/// tag 691, queue sequence `popup_sequence_streaming_movie` in any scene; "<btn>close" closes it.
///
/// Made by `ShowMovie`; owned by the popup queue until shown, then by the popup layer.
///
/// Points of attention:
/// - Main thread only.
class cStreamingMoviePopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 691;

    /// Queues the movie popup of the address; null when it cannot be built or the address is not a web address
    /// ("http://", "https://"; logged).
    static cStreamingMoviePopup* ShowMovie(Q7String url);
    static cStreamingMoviePopup* node();

    bool initStreamingMovie(Q7String url);
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cStreamingMoviePopup() = default;
};
