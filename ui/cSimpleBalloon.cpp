// @file The simple text balloon.
#include "ui/cSimpleBalloon.h"

#include "host/engine/Event.h"
#include "ui/selfCloseNodes.h"

namespace {

// Builds a text balloon, enters it in the shared self-close list and puts it on screen. The show
// operations go through make, which clears older balloons of a positive tag and then creates the
// new one; creation runs init, which loads the layout, registers the balloon and sets its text and
// position. Only after that is it attached to a scene or node with its tag. The list holds plain
// pointers, so a balloon must leave it before it dies: onExit and the destructor both see to that.
constexpr int kKeyBack = 6;

// Old balloons go before the new one is built, so they are closed even when creation then fails
// and null is returned. A tag of 0 or below clears nothing.
cSimpleBalloon* make(const char* file, const char* scene, const char* text, const char* title, int direction,
                     int tailSide, int tag) {
    if (tag > 0) selfCloseNodes::sharedClass()->clearAllSameTag(tag);
    return create_func<cSimpleBalloon>::create(file, scene, text, title, direction, tailSide);
}

}  // namespace

bool cSimpleBalloon::init(const char* file, const char* scene, const char* text, const char* title,
                          int resizeDirection, int tailSide) {
    m_tailDirection = tailSide;
    if (!initWithMultiSceneOfFile(file, scene, false, 2)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(true, true);
    SetAutoCloseTime(kAutoCloseSeconds);
    // A layout without this control is accepted; the size limit is then simply not set here.
    if (gfx::Node* cap = getControlAsCCNode("<layer>00")) setMaxPopupSizeWithLayer(cap);
    // Comes after the only step that can fail, so a balloon whose layout did not load is not
    // registered.
    selfCloseNodes::sharedClass()->Push(this);
    // Null text becomes an empty text, while a null title is passed on as it is.
    setTextAndResize(Q7String(text ? text : ""), title);
    m_resizeDirection = resizeDirection;
    setPositionByDirection(resizeDirection);
    return true;
}

void cSimpleBalloon::onKeyReleased(int keyCode, gfx::Event*) {
    // Not consumed: the Back key goes on to what lies below.
    if (keyCode == kKeyBack) doClose();
}

cSimpleBalloon::~cSimpleBalloon() {
    // If the balloon already left through onExit, this second removal finds nothing and changes
    // nothing. The instance is tested first because the list may not exist at this point.
    if (cSingleton<selfCloseNodes>::getInstance()) selfCloseNodes::sharedClass()->removethis(this);
}

void cSimpleBalloon::onExit() {
    if (cSingleton<selfCloseNodes>::getInstance()) selfCloseNodes::sharedClass()->removethis(this);
    cResizableBalloon::onExit();
}

// The returned balloon is autoreleased and may be null, so callers must test it before use.
cSimpleBalloon* cSimpleBalloon::showWithNodeCustom(gfx::Node* anchor, const char* text, int tag, const char* file,
                                                   const char* scene, int resizeDirection, int tailSide,
                                                   const char* title) {
    cSimpleBalloon* balloon = make(file, scene, text, title, resizeDirection, tailSide, tag);
    if (balloon) balloon->showToScene(anchor, tag);
    return balloon;
}

cSimpleBalloon* cSimpleBalloon::showWithNodePosCustom(gfx::Node* anchor, const char* text, int tag, const char* file,
                                                      const char* scene, int resizeDirection, int tailSide, int side,
                                                      const char* title) {
    cSimpleBalloon* balloon = make(file, scene, text, title, resizeDirection, tailSide, tag);
    if (balloon) balloon->showToScene(anchor, tag, side);
    return balloon;
}

cSimpleBalloon* cSimpleBalloon::showInNodeCustom(gfx::Node* parent, const char* text, int tag, const char* file,
                                                 const char* scene, int resizeDirection, int tailSide,
                                                 const char* title) {
    cSimpleBalloon* balloon = make(file, scene, text, title, resizeDirection, tailSide, tag);
    if (balloon) balloon->showToNode(parent, tag);
    return balloon;
}

cSimpleBalloon* cSimpleBalloon::showWithNode(gfx::Node* anchor, const char* text, int tag, const char* title) {
    return showWithNodeCustom(anchor, text, tag, "spr/lobby.q7spr", "gift_balloon", DirectionRightMiddle,
                              eDirection4_Down, title);
}
