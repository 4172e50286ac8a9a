// @file The simple text balloon attached to a node (so far the two show calls of the utility family).
#pragma once

#include <string>
#include <vector>

namespace gfx {
class Node;
}

/// A one-text balloon that points at a node, closes on any touch and by itself after 5 s. Only the show
/// calls exist yet; they record what they were asked to show.
///
/// Points of attention:
/// - Main thread only.
class cSimpleBalloon {
public:
    /// One recorded show request.
    struct Request {
        gfx::Node* node = nullptr;  ///< the node it points at (not retained)
        std::string text;           ///< the balloon's text
        int tag = 0;                ///< tag of the balloon
        std::string file;           ///< multi-scene file ("" for the standard balloon)
        std::string scene;          ///< multi-scene name
        int resizeDirection = 0;    ///< resize direction
        int pointerDirection = 0;   ///< pointer direction
    };

    cSimpleBalloon() = delete;

    // Not wired yet: will attach the standard simple balloon with the tag to the node (a balloon already
    // attached is closed instead); records the request and answers null for now.
    static cSimpleBalloon* showWithNode(gfx::Node* node, const char* text, int tag, void* extra);
    // Not wired yet: will close the open self-closing nodes of the tag, build the balloon from the file's
    // multi-scene and show it on the node's scene; records the request and answers null for now.
    static cSimpleBalloon* showWithNodeCustom(gfx::Node* node, const char* text, int tag, const char* file,
                                              const char* scene, int resizeDirection, int pointerDirection,
                                              const char* extra);

    /// Test hook: the recorded requests, oldest first, and their removal.
    static const std::vector<Request>& getRequestsForTest();
    static void clearRequestsForTest();
};
