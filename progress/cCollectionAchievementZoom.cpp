// @file The collection zoom view.
#include "progress/cCollectionAchievementZoom.h"

#include <algorithm>
#include <string>

#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementMain.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionBoxItem.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"

using namespace collectionui;

namespace {

// Shows one collection box with a title and paging arrows, and lets the player enlarge and drag
// it. The group and type live in the scene, so paging changes the scene's group first, then
// replaces the box and refreshes the title from it. The box is also the scene's observer, which is
// why observers are cleared before a box is removed or replaced. A touch runs through began, moved
// and ended: zoom in, follow the finger, return to the centre. The arrow delay of 0.7 s outlasts
// the 0.5 s animation, leaving 0.2 s before the next command.
constexpr float kArrowDelay = 0.7f;
constexpr float kArrowAnimation = 0.5f;

// A node's own flag can be true while a parent is hidden, so the whole parent chain is checked. A
// null node counts as not visible.
bool Visible(gfx::Node* node) {
    for (gfx::Node* at = node; at; at = at->getParent()) {
        if (!at->isVisible()) return false;
    }
    return node != nullptr;
}

}  // namespace

bool cCollectionAchievementZoom::init(cCollectionAchievementScene* scene) {
    // A null scene is refused here because the other methods use m_pScene without checking it.
    if (!scene || !initWithMultiSceneOfFile("spr/achievements.q7spr", "achievements_zoomin")) return false;
    m_pScene = scene;
    setCommandTarget(this, &cCollectionAchievementZoom::OnCommand);
    setTouchEnabled(true);
    return true;
}

void cCollectionAchievementZoom::buildCollectionAchievementZoom() {
    if (CCQ7Layer* host = getControlAsCCQ7Layer("<layer>collection")) {
        // The host's origin is brought into this layer's space because touch points are converted
        // to the same space before they are tested against the rectangle.
        const gfx::Vec2 origin = convertToNodeSpace(host->convertToWorldSpace(gfx::Vec2(0.0f, 0.0f)));
        m_rcCollection = gfx::Rect(origin.x, origin.y, host->getContentSize().width, host->getContentSize().height);
    }
    updateBoxItem(true);
    updateTitle();
    setArrowButton();
    cUtil::setAniArrow(this, "<layer>arrow_left", "icon_arrow1_3_2", kArrowTag);
    cUtil::setAniArrow(this, "<layer>arrow_right", "icon_arrow1_2_1", kArrowTag);
}

void cCollectionAchievementZoom::updateBoxItem(bool create) {
    CCQ7Layer* host = getControlAsCCQ7Layer("<layer>collection");
    if (!host) return;
    // Observers go first: the box is destroyed with the host's children, and the subject must not
    // keep a pointer to it. This clears the scene's whole observer list, not just this view's
    // entry. With create false the host stays empty and nothing is registered.
    m_pScene->clearObserver();
    host->removeAllChildrenWithCleanup(true);
    m_pBoxItem = nullptr;
    if (!create) return;
    m_pBoxItem = cCollectionBoxItem::createBox(m_pScene->getCollectionType(), host, m_pScene->getCurrentGroup());
    if (!m_pBoxItem) return;
    m_pScene->addObserver(m_pBoxItem);
    m_ptBoxStart = m_pBoxItem->getPosition();
}

void cCollectionAchievementZoom::updatePage(int direction) {
    // Passing true makes the neighbour the scene's current group, so updateTitle must run after
    // this call to show the new one. At either end the result is -1 and the present box stays.
    const int group = m_pScene->getGroupIndex(direction, true, -1);
    if (group == -1 || !m_pBoxItem) return;
    m_pScene->clearObserver();
    // The old box produces its successor, so it is needed until this call; afterwards only the
    // returned pointer may be used.
    m_pBoxItem = m_pBoxItem->MoveToRemoveAndGetNewBoxitem(direction, -1);
    if (m_pBoxItem) m_pScene->addObserver(m_pBoxItem);
}

void cCollectionAchievementZoom::updateTitle() {
    const int type = m_pScene->getCollectionType();
    if (CCQ7Font* title = getControlAsCCQ7Font("<text>character_title"))
        title->setText(cCollectionAchievementMain::titleText("mg14091", type, m_pScene->getCurrentGroup()).c_str());
}

void cCollectionAchievementZoom::setArrowButton() {
    // Passing false only asks for the neighbour and leaves the current group alone; -1 means there
    // is none on that side and hides the arrow.
    if (gfx::Node* left = getControl("<btn>arrow_left")) left->setVisible(m_pScene->getGroupIndex(-1, false, -1) != -1);
    if (gfx::Node* right = getControl("<btn>arrow_right")) right->setVisible(m_pScene->getGroupIndex(1, false, -1) != -1);
}

// Despite the name, true shows the controls and false hides them. Showing turns on both arrows and
// then lets setArrowButton hide the one without a neighbour, as on the first group.
void cCollectionAchievementZoom::setZoomUIHide(bool show) {
    for (const char* name : {"<btn>btn_zoomout", "<btn>arrow_left", "<btn>arrow_right"}) {
        if (gfx::Node* control = getControl(name)) control->setVisible(show);
    }
    if (show) setArrowButton();
}

void cCollectionAchievementZoom::setZoomIn() {
    if (!m_pBoxItem) return;
    m_pBoxItem->runAction(gfx::ScaleTo::create(kZoomSeconds, kZoomScale));
    m_bZoomed = true;
    setZoomUIHide(false);
}

void cCollectionAchievementZoom::setZoomOut() {
    CCQ7Layer* host = getControlAsCCQ7Layer("<layer>collection");
    if (!m_pBoxItem || !host) return;
    const gfx::Vec2 centre(host->getContentSize().width / 2.0f, host->getContentSize().height / 2.0f);
    m_pBoxItem->runAction(gfx::Spawn::create(gfx::ScaleTo::create(kZoomSeconds, 1.0f), gfx::MoveTo::create(kZoomSeconds, centre)));
    // The move takes 0.2 s, so the target is recorded rather than the present position. For a 600
    // by 400 host that is (300, 200).
    m_ptBoxStart = centre;
    m_bZoomed = false;
    setZoomUIHide(true);
}

void cCollectionAchievementZoom::updateAniArrow(const char* button, const char* layer) {
    cUtil::updateAniArrow(this, button, layer, gfx::CallFunc::create([this] { setArrowButton(); }), kArrowAnimation,
                          kArrowTag);
}

void cCollectionAchievementZoom::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (!Prologue(this, false, name)) return;
    if (name == "<btn>btn_zoomout") {
        m_pScene->toggleCurrentView();
    } else if (name == "<btn>arrow_left" || name == "<btn>arrow_right") {
        const bool left = name == "<btn>arrow_left";
        // The delay is set before the page changes; onTouchBegan checks the same tag, so no drag
        // starts while the boxes are changing.
        cUtil::SetCommandDelay(kArrowDelay, this, kCommandDelayTag);
        updatePage(left ? -1 : 1);
        updateTitle();
        updateAniArrow(name.c_str(), left ? "<layer>arrow_left" : "<layer>arrow_right");
    }
}

bool cCollectionAchievementZoom::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return false;
    // During the delay the touch is claimed but starts neither a zoom nor a drag.
    if (cUtil::CheckCommandDelay(this, kCommandDelayTag, false)) return true;
    m_bDragging = false;
    const gfx::Vec2 at = convertToNodeSpace(touch->getLocation());
    if (!Visible(this) || !m_rcCollection.containsPoint(at)) return cQ7UiLayer::onTouchBegan(touch, event);
    m_bDragging = true;
    m_ptTouchStart = at;
    // The box may have been replaced by paging or still be moving back, so its position is read
    // afresh for each drag.
    if (m_pBoxItem) m_ptBoxStart = m_pBoxItem->getPosition();
    setZoomIn();
    // The drag needs the touch's moves; the box's own buttons still get it first.
    return true;
}

void cCollectionAchievementZoom::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (!m_bDragging || !m_pBoxItem || !touch) {
        cQ7UiLayer::onTouchMoved(touch, event);
        return;
    }
    const gfx::Vec2 at = convertToNodeSpace(touch->getLocation());
    // The offset is taken from the start of the touch, so clamping adds up no error. Box start
    // (300, 200), touch start (350, 250) and finger at (400, 230) give (350, 180).
    gfx::Vec2 place = m_ptBoxStart + (at - m_ptTouchStart);
    // The clamp holds the box's position point, not its edges: in a 600 wide host an x of 700
    // becomes 600, and the enlarged box may reach past the host.
    place.x = std::max(0.0f, std::min(place.x, m_rcCollection.size.width));
    place.y = std::max(0.0f, std::min(place.y, m_rcCollection.size.height));
    m_pBoxItem->setPosition(place);
}

void cCollectionAchievementZoom::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    if (!m_bDragging || !m_pBoxItem) {
        cQ7UiLayer::onTouchEnded(touch, event);
        return;
    }
    // The flag is cleared before the return animation starts, so further moves go to the base
    // layer and don't pull the box away.
    m_bDragging = false;
    setZoomOut();
}

void cCollectionAchievementZoom::onTouchCancelled(gfx::Touch*, gfx::Event*) { setZoomUIHide(true); }
