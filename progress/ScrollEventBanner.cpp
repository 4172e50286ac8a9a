// @file The scrolling event banner.
#include "progress/ScrollEventBanner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/IItemServices.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cUrlLink.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Clock.h"
#include "host/engine/Touch.h"
#include "net/CCustomUrlImageLayer.h"
#include "shop/cCurrencyShopPopup.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"

namespace {

// Shared way out for the banner kinds that lead to a scene; without a scene manager the tap has no
// effect.
void ChangeScene(SCENE scene) {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->ChangeScene(scene, false);
}

}  // namespace

// --- page ---

ScrollEventNode* ScrollEventNode::create(const _NOTICE_INFO& info, const gfx::Size& size) {
    // The node's own init runs inside the autorelease helper, and the notice follows only if a
    // page came back. The page stays alive only once a parent has taken it.
    ScrollEventNode* page = gfx::init_autorelease(new (std::nothrow) ScrollEventNode(),
                                                  [](ScrollEventNode* node) { return node->init(); });
    if (page) page->Init(info, size);
    return page;
}

bool ScrollEventNode::Init(const _NOTICE_INFO& info, const gfx::Size& size) {
    if (m_initialised) return true;
    m_initialised = true;
    // The page keeps its own copy, so SetOver ends this page without touching the list it came
    // from.
    m_info = info;
    setContentSize(size);
    if (CCustomUrlImageLayer* picture = CCustomUrlImageLayer::create()) {
        picture->setTargetSize(size.width, size.height);
        CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
        // With language "en" the name is "default_en.png"; without a localizer it is
        // "default_.png".
        const std::string standBy = "default_" + (localize ? localize->getLanguage() : std::string()) + ".png";
        // The stand-by picture goes by its name: the picture layer reads it along the search paths.
        picture->setImageUrl(std::string(info.SCROLL_IMG_PAHT, strnlen(info.SCROLL_IMG_PAHT, sizeof(info.SCROLL_IMG_PAHT))),
                             standBy);
        // Moves the picture back by half its size so that the page's position is its centre: a 600
        // x 200 picture sits at (-300, -100).
        picture->setPosition(gfx::Vec2(-size.width / 2, -size.height / 2));
        addChild(picture);
    }
    return true;
}

// Both ends are inclusive here, while IsValid excludes them. At exactly END_DATETIME a page is on
// and over at the same moment.
bool ScrollEventNode::IsOn() const {
    const int64_t now = ServerTimeNow();
    return m_info.START_DATETIME <= now && now <= m_info.END_DATETIME;
}

// After SetOver the end time is 0, so this turns true and IsOn false; the page is then skipped as
// a neighbour and can be cleared away.
bool ScrollEventNode::IsOver() const { return ServerTimeNow() >= m_info.END_DATETIME; }

// --- strip ---

ScrollEventBanner* ScrollEventBanner::node() {
    return gfx::init_autorelease(new (std::nothrow) ScrollEventBanner(),
                                 [](ScrollEventBanner* banner) { return banner->init(); });
}

// Asked once, when pages are made. Later checks go through IsOn and IsOver, which look at the
// times and no longer at STATE.
bool ScrollEventBanner::IsValid(const _NOTICE_INFO& info) {
    const int64_t now = ServerTimeNow();
    return info.STATE == 1 && info.START_DATETIME < now && now < info.END_DATETIME;
}

void ScrollEventBanner::Init(const gfx::Vec2& position, const gfx::Size& size) {
    m_messageBox = nullptr;
    setIsTouchEnabled(true);
    m_defaultDirection = m_direction = 0;
    m_content = gfx::Node::create();
    // The clip is centred on the layer's origin: 600 x 200 covers x from -300 to 300 and y from
    // -100 to 100. Page positions and insideClip rely on the same centred coordinates.
    const gfx::Rect clip(-size.width / 2, -size.height / 2, size.width, size.height);
    if (CCQ7ClippingLayer* clipping = CCQ7ClippingLayer::createClippingLayer(clip, m_content)) {
        clipping->setPosition(gfx::Vec2(0, 0));
        addChild(clipping, 0);
    } else if (m_content) {
        // Without a clipping layer the pages still get a parent, but nothing cuts off the
        // neighbours at the window's edge.
        addChild(m_content, 0);
    }
    setPosition(position);
    // The size has to be set before InitEventList, because makePages takes the page width and
    // spacing from it.
    setContentSize(size);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (global) InitEventList(global->m_ScrollEventInfos);
}

std::vector<ScrollEventNode*> ScrollEventBanner::makePages(const std::list<_NOTICE_INFO>& list) {
    std::vector<ScrollEventNode*> made;
    if (!m_content) return made;
    const gfx::Size size = getContentSize();
    auto add = [&](const _NOTICE_INFO& info) {
        ScrollEventNode* page = ScrollEventNode::create(info, size);
        if (!page) return;
        page->setVisible(false);
        page->setPosition(gfx::Vec2(static_cast<float>(made.size()) * size.width, 0));
        m_content->addChild(page);
        made.push_back(page);
    };
    for (const _NOTICE_INFO& info : list)
        if (IsValid(info)) add(info);
    // With two pages the left and right neighbour would be the same node, which cannot stand at -w
    // and +w at once. In A, B, A, B the first A has the last B on its left and the second page on
    // its right. Only the pages of this call are counted, not those already in the strip.
    if (made.size() == 2) {
        const _NOTICE_INFO first = made[0]->GetInfo(), second = made[1]->GetInfo();
        add(first);
        add(second);
    }
    return made;
}

void ScrollEventBanner::InitEventList(const std::list<_NOTICE_INFO>& list) {
    m_current = nullptr;
    const std::vector<ScrollEventNode*> made = makePages(list);
    m_pages.insert(m_pages.end(), made.begin(), made.end());
    // The front page of the whole strip becomes current, at the centre of the window.
    if (!m_pages.empty()) {
        m_current = m_pages.front();
        m_current->setVisible(true);
        m_current->setPosition(gfx::Vec2(0, 0));
    }
    UpdateNearNodes();
    // A single page has no neighbours, so it stays centred and hasAll keeps the scrolling off.
    if (m_left && m_right) {
        const float w = getContentSize().width;
        m_left->setVisible(true);
        m_left->setPosition(gfx::Vec2(-w, 0));
        m_right->setVisible(true);
        m_right->setPosition(gfx::Vec2(w, 0));
    }
}

// The old pages are not removed here, since up to three of them may be in view. They are passed
// over as new neighbours, and ChangeCurrNode and ClearOverNodes take them out as the strip moves
// on. The present neighbours stay set, so an old page can still slide in once before the new ones.
void ScrollEventBanner::AddEventList(const std::list<_NOTICE_INFO>& list) {
    for (ScrollEventNode* page : m_pages) page->SetOver();
    const std::vector<ScrollEventNode*> made = makePages(list);
    m_pages.insert(m_pages.end(), made.begin(), made.end());
}

int ScrollEventBanner::CurrNodeIndex() const {
    auto it = std::find(m_pages.begin(), m_pages.end(), m_current);
    // -1 stands for no current page, and Walk answers null for it.
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

bool ScrollEventBanner::CurrNodeIsLast() const {
    // The test for an empty strip is needed: there the index is -1 and so is size - 1, which would
    // otherwise count as last.
    return !m_pages.empty() && CurrNodeIndex() == static_cast<int>(m_pages.size()) - 1;
}

ScrollEventNode* ScrollEventBanner::Walk(int index, int step) const {
    const int n = static_cast<int>(m_pages.size());
    if (n == 0 || index < 0) return nullptr;
    int i = index;
    for (int k = 0; k < n; ++k) {
        // Adding n before the second remainder keeps the index in range, as the remainder of a
        // negative number is negative: with n 4, index 0 and step -1 it gives (-1 + 4) % 4 = 3.
        i = ((i + step) % n + n) % n;
        // Back at the start after a full round, so a page is never its own neighbour.
        if (i == index) return nullptr;
        if (m_pages[i]->IsOn()) return m_pages[i];
    }
    return nullptr;
}

ScrollEventNode* ScrollEventBanner::NextNode(int index) const { return Walk(index, 1); }

ScrollEventNode* ScrollEventBanner::PrevNode(int index) const { return Walk(index, -1); }

// Picks the neighbours among the pages running now and shows them, but does not place them; the
// caller sets their positions.
void ScrollEventBanner::UpdateNearNodes() {
    if (!m_current) return;
    m_left = m_right = nullptr;
    const int i = CurrNodeIndex();
    m_left = PrevNode(i);
    m_right = NextNode(i);
    if (m_left) m_left->setVisible(true);
    if (m_right) m_right->setVisible(true);
}

void ScrollEventBanner::RemoveNode(ScrollEventNode* node) {
    auto it = std::find(m_pages.begin(), m_pages.end(), node);
    if (it == m_pages.end()) return;
    // Taken out of the list before it leaves its parent, because that may destroy the node. The
    // current, left and right pointers are not cleared here, so the caller must see to them.
    m_pages.erase(it);
    node->removeFromParentAndCleanup(true);
}

void ScrollEventBanner::ClearOverNodes() {
    // Collected first and removed afterwards, since RemoveNode erases from m_pages and would break
    // a loop running over it. The current page and its neighbours are spared because the members
    // still point to them.
    std::vector<ScrollEventNode*> over;
    for (ScrollEventNode* page : m_pages)
        if (page != m_current && page != m_left && page != m_right && page->IsOver()) over.push_back(page);
    for (ScrollEventNode* page : over) RemoveNode(page);
}

// Makes the neighbour that slid in the current page. The direction decides which one: a leftward
// scroll brings in the right page, a rightward one the left.
void ScrollEventBanner::ChangeCurrNode() {
    if (!hasAll()) return;
    // Stopped first, or the running moves would go on shifting pages that are about to be placed
    // anew.
    StopScrollAction();
    ScrollEventNode* old = m_current;
    old->setVisible(false);
    ScrollEventNode* next = CurrentLeftScroll() ? m_right : m_left;
    if (old->IsOver()) {
        if (m_left == old) m_left = nullptr;
        if (m_right == old) m_right = nullptr;
        RemoveNode(old);
    }
    // The order matters: the new current page is set before the clearing so that it is spared, and
    // the neighbours are searched afterwards in the shortened list.
    m_current = next;
    ClearOverNodes();
    UpdateNearNodes();
    m_current->setVisible(true);
    // The strip is centred on the new page again, so a small overshoot of the slide is dropped and
    // does not add up.
    m_current->setPosition(gfx::Vec2(0, 0));
    const float w = getContentSize().width;
    if (m_left && m_right) {
        m_right->setVisible(true);
        m_right->setPosition(gfx::Vec2(m_current->getPositionX() + w, 0));
        m_left->setVisible(true);
        m_left->setPosition(gfx::Vec2(m_current->getPositionX() - w, 0));
    }
}

// Shifts all three pages by the same amount so that they stay side by side. The page to change to
// is chosen by m_direction, not by dx, so a caller must have set the direction to match the sign
// of dx.
void ScrollEventBanner::MoveBy(float dx) {
    for (ScrollEventNode* page : {m_current, m_left, m_right})
        if (page) page->setPositionX(page->getPositionX() + dx);
    if (!m_current) return;
    const float x = m_current->getPositionX();
    const float w = getContentSize().width;
    // The change comes only beyond a full width: at width 600 a page at -600 is still current, at
    // -601 it is not.
    if ((dx > 0 && x > w) || (dx <= 0 && -x > w)) ChangeCurrNode();
}

void ScrollEventBanner::StopScrollAction() {
    for (ScrollEventNode* page : {m_current, m_left, m_right})
        if (page) page->stopActionByTag(kScrollActionTag);
}

void ScrollEventBanner::AutoScroll() {
    if (!hasAll()) return;
    StopScrollAction();
    // A rightward drag or fling changed the direction; the automatic scroll goes back to the
    // default one.
    m_direction = m_defaultDirection;
    const float x = m_current->getPositionX();
    const float w = getContentSize().width;
    // Each page gets its own actions, all worked out from the current page's x, so the three move
    // in step.
    for (ScrollEventNode* page : {m_current, m_left, m_right}) {
        std::vector<gfx::FiniteTimeAction*> steps;
        // Close enough to the centre to count as at rest: pause, then slide one width. The few
        // points left over vanish when ChangeCurrNode centres the next page.
        if (std::fabs(x) < 5) {
            steps.push_back(gfx::DelayTime::create(kPauseSeconds));
            steps.push_back(gfx::MoveBy::create(kSlideSeconds, gfx::Vec2(-w, 0)));
        } else if (x > 0) {
            // Pulled to the right: slides back at normal speed, then pauses and slides on. At x
            // 150 and width 600 the way back takes 150 / 600 * 0.3 = 0.075 seconds.
            steps.push_back(gfx::MoveBy::create(x / w * kSlideSeconds, gfx::Vec2(-x, 0)));
            steps.push_back(gfx::DelayTime::create(kPauseSeconds));
            steps.push_back(gfx::MoveBy::create(kSlideSeconds, gfx::Vec2(-w, 0)));
        } else {
            // Already partly out on the left: finishes the slide without a pause. At x -200 and
            // width 600 the remaining 400 take 0.2 seconds.
            steps.push_back(gfx::MoveBy::create((w + x) / w * kSlideSeconds, gfx::Vec2(-(w + x), 0)));
        }
        // Only the current page's sequence carries the callback, so the page changes once per
        // slide and not three times.
        if (page == m_current) steps.push_back(gfx::CallFunc::create([this] { AutoScrollNext(); }));
        gfx::Sequence* sequence = gfx::Sequence::create(steps);
        sequence->setTag(kScrollActionTag);
        page->runAction(sequence);
    }
}

// Closes the loop: the end of a slide changes the page and starts the next pause and slide, until
// a touch stops the actions or a neighbour is missing.
void ScrollEventBanner::AutoScrollNext() {
    ChangeCurrNode();
    AutoScroll();
}

void ScrollEventBanner::CallAutoScroll(float) {
    unschedule("banner_auto");
    AutoScroll();
}

void ScrollEventBanner::FullScroll(float distance) {
    if (!hasAll()) return;
    const long long n = static_cast<long long>(distance);
    const long long w = static_cast<long long>(getContentSize().width);
    // Cuts the distance to whole widths and corrects it by the present offset. A leftward drag of
    // 300 at width 600 asks for 900, which is cut to 600, and with x at -300 leaves 300 to go,
    // ending at -600 with the right page centred.
    m_flingDistance = static_cast<float>(n - (w > 0 ? n % w : 0)) + m_current->getPositionX();
    m_flingDuration = std::min(m_flingDistance / kFlingSpeed, kMaxFlingSeconds);
    m_flingElapsed = m_flingTravelled = 0;
    // A leftward drag of 100 at width 600 asks for 300, which is cut to 0, and x at -100 makes it
    // -100.
    if (m_flingDistance <= 0) {
        // A drag that already covered the distance: nothing to fling, the pause starts at once.
        scheduleOnce([this](float delta) { CallAutoScroll(delta); }, kPauseSeconds, "banner_auto");
        return;
    }
    schedule([this](float dt) { UpdateScroll(dt); }, "banner_fling");
}

void ScrollEventBanner::UpdateScroll(float dt) {
    m_flingElapsed += dt;
    const float t = m_flingDuration > 0 ? std::min(m_flingElapsed / m_flingDuration, 1.0f) : 1.0f;
    // A sine curve starts fast and slows to a stop: halfway through the time about 71 percent of
    // the distance is done. As t is capped at 1, the last step ends on the full distance.
    const float p = std::sin(t * static_cast<float>(M_PI) / 2) * m_flingDistance;
    // MoveBy takes increments, so what earlier frames covered is subtracted.
    const float step = p - m_flingTravelled;
    m_flingTravelled = p;
    MoveBy(CurrentLeftScroll() ? -step : step);
    // Read after MoveBy, which may have made another page current.
    const float x = m_current ? m_current->getPositionX() : 0;
    // Ends when the distance is used up, or earlier when a page stands at the centre and less than
    // a width remains.
    if ((std::fabs(x) < 1 && m_flingDistance - p < getContentSize().width) || m_flingDistance <= p) {
        unschedule("banner_fling");
        scheduleOnce([this](float delta) { CallAutoScroll(delta); }, kPauseSeconds, "banner_auto");
    }
}

bool ScrollEventBanner::insideClip(const gfx::Vec2& point) const {
    const gfx::Vec2 local = convertToNodeSpace(point);
    const gfx::Size size = getContentSize();
    return std::fabs(local.x) <= size.width / 2 && std::fabs(local.y) <= size.height / 2;
}

ScrollEventNode* ScrollEventBanner::TouchedNode(const gfx::Vec2& point) const {
    // The current page is tried first. The point is converted to the parent's space because page
    // positions are relative to the parent.
    for (ScrollEventNode* page : {m_current, m_right, m_left}) {
        if (!page || !page->getParent()) continue;
        const gfx::Vec2 local = page->getParent()->convertToNodeSpace(point);
        const gfx::Size size = page->getContentSize();
        const gfx::Vec2 at = page->getPosition();
        if (std::fabs(local.x - at.x) <= size.width / 2 && std::fabs(local.y - at.y) <= size.height / 2) return page;
    }
    return nullptr;
}

bool ScrollEventBanner::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!m_current || !touch || !insideClip(touch->getLocation())) return false;
    m_touchStartMs = gfx::Clock::wallMilliseconds();
    m_touchStart = m_touchPrev = touch->getLocation();
    // The slide and both timers stop so that nothing moves the strip under the finger.
    // onTouchEnded has to start the movement again.
    StopScrollAction();
    unschedule("banner_auto");
    unschedule("banner_fling");
    return true;
}

void ScrollEventBanner::onTouchMoved(gfx::Touch* touch, gfx::Event*) {
    if (!hasAll() || !touch) return;
    const float dx = touch->getLocation().x - m_touchPrev.x;
    m_touchPrev = touch->getLocation();
    // Set before MoveBy, which may change the page and then depends on the direction. A move with
    // dx 0 counts as leftward.
    m_direction = dx > 0 ? 1 : 0;
    MoveBy(dx);
}

void ScrollEventBanner::onTouchEnded(gfx::Touch* touch, gfx::Event*) {
    if (!touch) return;
    const gfx::Vec2 end = touch->getLocation();
    // The distance has no sign; the side to fling to is the direction of the last move.
    const float b = std::fabs(end.x - m_touchStart.x);
    const int64_t t = gfx::Clock::wallMilliseconds() - m_touchStartMs;
    const bool inside = insideClip(end);
    // Held inside for over a second: no tap and no fling, the strip just settles.
    if (inside && t > 1000) return AutoScroll();
    // A tap is at most 500 ms long and under 10 points wide. A quick release that is no tap goes
    // on to the fling test below.
    if (inside && t <= 500 && b < 10) {
        if (ScrollEventNode* page = TouchedNode(end)) {
            const _NOTICE_INFO info = page->GetInfo();
            GoToScene(info.KIND, std::string(info.CONTENT, strnlen(info.CONTENT, sizeof(info.CONTENT))).c_str());
            return AutoScroll();
        }
    }
    if (!inside && t > 1000) return AutoScroll();
    // Over 20 points the strip is flung three times as far as the drag, so 50 points ask for 150.
    // Shorter drags settle through AutoScroll.
    if (b > 20) return FullScroll(b * kFlingPerPoint);
    AutoScroll();
}

// The content is used by the web kind alone. Kinds without a case, such as GOTO_LAN or
// GOTO_LOBBY_MILEGE, do nothing.
void ScrollEventBanner::GoToScene(int kind, const char* content) {
    cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
    switch (kind) {
        case GOTO_WEB:
            // Kept in a member because the answer comes later, in OnCommandOpenLink.
            m_linkAddress = content ? content : "";
            // Only http and https open: a refused address is logged and asks nothing.
            if (!cUrlLink::CheckAddress(m_linkAddress, cUrlLink::eSchemes::Web, "ScrollEventBanner")) break;
            m_messageBox = cMessageBox::ShowMessageBox(1, "s2264", "mg3822", this, &ScrollEventBanner::OnCommandOpenLink);
            if (m_messageBox) m_messageBox->SetBtnText("s2265", "s2266");
            break;
        case GOTO_CARD_INVENTORY:
            // The option is stored before the change, so that it is there when the new scene
            // starts.
            nav->setSceneOptionData(26, "Card");
            ChangeScene(SCENE_MYITEMMAIN);
            break;
        case GOTO_CARD_COMPOSE: case GOTO_CARD_ENCHANT: case GOTO_LUCKY_INVEN:
            ChangeScene(SCENE_MYITEMMAIN);
            break;
        case GOTO_CARD_EXCHANGE:
            ItemServices().showExchangePopup(0, -1);
            break;
        case GOTO_DICE:
            nav->setSceneOptionData(26, "Dice");
            ChangeScene(SCENE_MYITEMMAIN);
            break;
        case GOTO_LUCKY_GOTCHA: case GOTO_SHOP_CARD:
            if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setGotoState(0);
            ChangeScene(SCENE_GACHA);
            break;
        case GOTO_SHOP_DIA: cCurrencyShopPopup::showWithState(8); break;
        case GOTO_SHOP_GOLD: cCurrencyShopPopup::showWithState(7); break;
        case GOTO_SHOP_CLOVER: cCurrencyShopPopup::showWithState(6); break;
        case GOTO_CUBE: ChangeScene(SCENE_LOBBY); break;
        default: break;
    }
}

void ScrollEventBanner::OnCommandOpenLink(gfx::Node*, void* command) {
    if (m_messageBox) m_messageBox->closePopup();
    // Cleared whatever the answer was, because the box is not retained and the pointer must not
    // outlive it.
    m_messageBox = nullptr;
    // Only the yes button opens the stored address; a null or any other command just closes the
    // box.
    if (command && std::string(static_cast<const char*>(command)) == "<btn>yesBtn")
        cUrlLink::UrlLink(m_linkAddress, cUrlLink::eSchemes::Web);
}
