// @file The streaming movie popup.
#include "ui/cStreamingMoviePopup.h"

#include <cstring>
#include <new>

#include "core/cSoundManager.h"
#include "core/cUrlLink.h"
#include "ui/CCQ7WebViewLayer.h"
#include "ui/cPopUpManager.h"

// Checks a web address, builds a popup around it and hands the popup to the popup queue. ShowMovie
// drives the steps in order: address check, node, initStreamingMovie, tag, queue. Button commands
// come back through OnCommand, which init has to connect.
cStreamingMoviePopup* cStreamingMoviePopup::node() {
    cStreamingMoviePopup* popup = new (std::nothrow) cStreamingMoviePopup();
    if (popup) popup->autorelease();  // built by its init with the file
    return popup;
}

cStreamingMoviePopup* cStreamingMoviePopup::ShowMovie(Q7String url) {
    if (!cUrlLink::CheckAddress(url.c_str(), cUrlLink::eSchemes::Web, "cStreamingMoviePopup")) return nullptr;
    cStreamingMoviePopup* popup = node();
    // A popup whose init failed needs no delete here, as node has already autoreleased it.
    if (!popup || !popup->initStreamingMovie(url)) return nullptr;
    popup->setTag(kTag);
    cSingleton<cPopUpManager>::sharedClass()->insertPopup(popup, popup_sequence_streaming_movie,
                                                          cPopUpManager::POPUP_ANYWHERE, false, ePopupOption_None);
    return popup;
}

// Does not check the address itself; that is done in ShowMovie, so a direct caller must do it
// first.
bool cStreamingMoviePopup::initStreamingMovie(Q7String url) {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "popup_movie", true, 1)) return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cStreamingMoviePopup::OnCommand);
    // A layout without the web view still counts as success and gives a popup with no page loaded.
    if (CCQ7WebViewLayer* movie = getControlAsCCQ7WebViewLayer("<webview>movie")) movie->updateURL(url.c_str());
    return true;
}

void cStreamingMoviePopup::OnCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    // Null is ruled out first because strcmp must not be given it; the sound above plays for other
    // commands too.
    if (command && std::strcmp(static_cast<const char*>(command), "<btn>close") == 0) closePopup(nullptr);
}
