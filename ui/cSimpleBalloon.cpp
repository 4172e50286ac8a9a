// @file The simple text balloon's show calls (recorded).
#include "ui/cSimpleBalloon.h"

namespace {
std::vector<cSimpleBalloon::Request> g_requests;  // show requests, oldest first
}  // namespace

cSimpleBalloon* cSimpleBalloon::showWithNode(gfx::Node* node, const char* text, int tag, void*) {
    g_requests.push_back({node, text ? text : "", tag, "", "", 0, 0});
    return nullptr;
}

cSimpleBalloon* cSimpleBalloon::showWithNodeCustom(gfx::Node* node, const char* text, int tag, const char* file,
                                                   const char* scene, int resizeDirection, int pointerDirection,
                                                   const char*) {
    g_requests.push_back(
        {node, text ? text : "", tag, file ? file : "", scene ? scene : "", resizeDirection, pointerDirection});
    return nullptr;
}

const std::vector<cSimpleBalloon::Request>& cSimpleBalloon::getRequestsForTest() { return g_requests; }

void cSimpleBalloon::clearRequestsForTest() { g_requests.clear(); }
