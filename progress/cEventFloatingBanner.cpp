// @file The floating event banner.
#include "progress/cEventFloatingBanner.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Touch.h"
#include "story/StoryPopupSupport.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"

namespace {

// Shows one page at a time from a banner list supplied by cGlobal, with dots, a countdown and
// sliding turns by button, drag or timer. Calling init loads the layout and fills the list, and
// onEnter then shows the current page through update. The page, the lit dot, the countdown and the
// tapped link all follow m_index. A turn retags the shown page as leaving, moves m_index and lets
// update slide the new page in. The "banner_time" schedule drives the countdown and "banner_turn"
// the automatic turn.
constexpr const char* kDotFile = "spr/lobby.q7spr";
constexpr int kSoundClick = 7;

// Reads at most size characters, so a record field filled to its end without a terminator is still
// cut off correctly.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// Only allocates; init must follow before the banner has a layout or a list.
cEventFloatingBanner* cEventFloatingBanner::create() {
    cEventFloatingBanner* banner = new (std::nothrow) cEventFloatingBanner();
    if (banner) banner->autorelease();
    return banner;
}

bool cEventFloatingBanner::init(int type, const char* file, const char* scene) {
    if (!initWithMultiSceneOfFile(file, scene)) return false;
    setCommandTarget(this, &cEventFloatingBanner::OnCommand);
    // Kept because updateRemainTime fetches the list again for the same type when a banner runs
    // out.
    m_type = type;
    initList(type);
    setIsTouchEnabled(true);
    return true;
}

void cEventFloatingBanner::onEnter() {
    CCQ7UILayerEx::onEnter();
    // Direction 0 puts the page in place without a slide.
    update(0);
}

void cEventFloatingBanner::onExit() {
    // Only the countdown stops here, since update starts it again on the next onEnter. The turn
    // schedule is started by initList and turnPage, not by entering; stopSchedule ends both.
    unschedule("banner_time");
    CCQ7UILayerEx::onExit();
}

void cEventFloatingBanner::stopSchedule() {
    unschedule("banner_time");
    unschedule("banner_turn");
}

void cEventFloatingBanner::initList(int type) {
    m_list.clear();
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->getFloatingBannerList(type, m_list, false);
    // Highest sort value first; equal values keep the order cGlobal gave, and an entry without
    // BannerInfo counts as 0. Values 1, 5, 5 become 5, 5, 1 with the two fives in their former
    // order.
    std::stable_sort(m_list.begin(), m_list.end(), [](const stFloatingData& a, const stFloatingData& b) {
        const int sa = a.BannerInfo ? a.BannerInfo->sort : 0, sb = b.BannerInfo ? b.BannerInfo->sort : 0;
        return sa > sb;
    });
    m_index = 0;
    initDotPoint();
    if (type == 0) {
        // Removed before the size check, so a refreshed list that has shrunk to one entry stops
        // turning.
        unschedule("banner_turn");
        if (m_list.size() > 1) schedule([this](float dt) { updateAutoScroll(dt); }, kTurnSeconds, "banner_turn");
    }
}

void cEventFloatingBanner::initDotPoint() {
    if (gfx::Node* bg = getControl("<scene>bg")) bg->setVisible(!m_list.empty());
    gfx::Node* dots = getControl("<layer>dot");
    if (!dots || m_list.size() <= 1) return;
    dots->removeAllChildrenWithCleanup(true);
    // All dots hang under this one node, which updateBtn expects as the first child of
    // "<layer>dot".
    gfx::Node* row = gfx::Node::create();
    row->setContentSize(dots->getContentSize());
    dots->addChild(row);
    const float w = dots->getContentSize().width;
    const size_t n = m_list.size();
    for (size_t i = 0; i < n; ++i) {
        CCQ7UILayerEx* dot = CCQ7UILayerEx::simpleUI(kDotFile, "dot");
        if (!dot) continue;
        const float dotWidth = dot->getUIRect().size.width;
        // Spreads the dot centres evenly with a gap at both ends: width 200 with 3 dots 10 wide
        // gives centres 50, 100 and 150, so x is 45, 95 and 145.
        dot->setPositionX(w / static_cast<float>(n + 1) * static_cast<float>(i + 1) - dotWidth / 2);
        // The tag is the list index, by which updateBtn finds the dot to light.
        row->addChild(dot, 0, static_cast<int>(i));
    }
}

// The direction is 1 for the next page, -1 for the previous one and 0 for showing the current
// entry in place. It does not change m_index by it; turnPage has done that already.
void cEventFloatingBanner::update(int direction) {
    // The countdown belongs to the page being replaced, and the new page may have no time text.
    unschedule("banner_time");
    gfx::Node* host = getControl("<layer>banner");
    if (m_list.empty()) {
        m_index = 0;
        if (gfx::Node* empty = getControl("<scene>empty")) empty->setVisible(true);
        if (gfx::Node* button = getControl("<btn>banner")) button->setVisible(false);
        updateBtn();
        return;
    }
    if (gfx::Node* empty = getControl("<scene>empty")) empty->setVisible(false);
    if (gfx::Node* button = getControl("<btn>banner")) button->setVisible(true);
    // The empty list has returned above, so the upper bound is at least 0 and the index below is
    // valid.
    m_index = std::max(0, std::min(m_index, static_cast<int>(m_list.size()) - 1));
    const sFloatBanner* row = m_list[m_index].BannerInfo;
    if (host && row) {
        // During a turn the old page already carries kTagLeaving, so it is not found here and can
        // finish its slide.
        if (gfx::Node* old = host->getChildByTag(kTagPage)) old->removeFromParentAndCleanup(true);
        const std::string file = DataFileName(Field(row->sprName, sizeof(row->sprName)) + ".q7spr");
        const std::string scene = Field(row->mulitSceneName, sizeof(row->mulitSceneName));
        if (CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str())) {
            host->addChild(page, 0, kTagPage);
            if (page->getControl("<text>time")) {
                // Fills the text at once instead of leaving it blank until the first tick a second
                // later.
                updateRemainTime(0);
                schedule([this](float dt) { updateRemainTime(dt); }, 1.0f, "banner_time");
            }
            if (direction == 0) {
                if (gfx::Node* leaving = host->getChildByTag(kTagLeaving)) leaving->removeFromParentAndCleanup(true);
            } else {
                const float w = host->getContentSize().width;
                // Starts one host width off to the side and slides back by the same amount: with
                // width 300, direction 1 starts 300 to the right and direction -1 starts 300 to
                // the left.
                page->setPositionX(page->getPositionX() + w * static_cast<float>(direction));
                gfx::Action* slide = gfx::MoveBy::create(kSlideSeconds, gfx::Vec2(-w * static_cast<float>(direction), 0));
                slide->setTag(kSlideTag);
                page->runAction(slide);
            }
        }
    }
    updateBtn();
}

void cEventFloatingBanner::updateBtn() {
    const bool several = m_list.size() > 1;
    if (gfx::Node* left = getControl("<btn>left")) left->setVisible(several);
    if (gfx::Node* right = getControl("<btn>right")) right->setVisible(several);
    gfx::Node* dots = getControl("<layer>dot");
    // Null when no dots were built, in which case the loop below does nothing.
    gfx::Node* row = dots && !dots->getChildren().empty() ? dots->getChildren().front() : nullptr;
    for (size_t i = 0; row && i < m_list.size(); ++i)
        if (auto* dot = dynamic_cast<CCQ7UILayer*>(row->getChildByTag(static_cast<int>(i))))
            if (gfx::Node* lit = dot->getControl("<scene>dot")) lit->setVisible(static_cast<int>(i) == m_index);
}

void cEventFloatingBanner::updateRemainTime(float) {
    if (m_list.empty()) return;
    const int64_t remaining = SecondsUntil(m_list[m_index].noticeInfo.END_DATETIME, ServerTimeNow());
    if (remaining < 0) {
        unschedule("banner_time");
        initList(m_type);
        return;
    }
    gfx::Node* host = getControl("<layer>banner");
    // Looked up on each tick, because a turn may have replaced the page since the last one.
    auto* page = host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(kTagPage)) : nullptr;
    CCQ7Font* time = page ? page->getControlAsCCQ7Font("<text>time") : nullptr;
    if (!time) return;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a string table the key itself serves as the text.
    Q7String text(table ? std::string(table->getText("mg13003").c_str()) : std::string("mg13003"));
    cUtil::GetTimeStr_DISPLAYTIME(remaining, &text);
    time->setText(text.c_str());
}

void cEventFloatingBanner::goRight() { turnPage(1); }

void cEventFloatingBanner::goLeft() { turnPage(-1); }

void cEventFloatingBanner::turnPage(int direction) {
    if (m_list.size() <= 1) {
        m_index = 0;
        return;
    }
    // Stopped here and started again at the end, so the new page gets a full kTurnSeconds even
    // after a manual turn.
    unschedule("banner_turn");
    gfx::Node* host = getControl("<layer>banner");
    if (gfx::Node* page = host ? host->getChildByTag(kTagPage) : nullptr) {
        auto* ui = dynamic_cast<CCQ7UILayer*>(page);
        const float w = ui ? ui->getUIRect().size.width : page->getContentSize().width / 2;
        // Must happen before update is called, which would otherwise find this page under kTagPage
        // and remove it before it slides out.
        page->setTag(kTagLeaving);
        // The shown page leaves against the turn: to the left for the next page, to the right for the previous.
        gfx::Action* slide = gfx::Sequence::create(gfx::MoveBy::create(kSlideSeconds, gfx::Vec2(-w * direction, 0)),
                                                   gfx::RemoveSelf::create());
        slide->setTag(kSlideTag);
        page->runAction(slide);
    }
    const int count = static_cast<int>(m_list.size());
    // Adding count keeps the sum from going negative: with 3 entries, left from 0 gives (0 - 1 +
    // 3) % 3 = 2, and right from 2 gives 0.
    m_index = (m_index + direction + count) % count;
    update(direction);
    schedule([this](float dt) { updateAutoScroll(dt); }, kTurnSeconds, "banner_turn");
}

// Takes the touch only when it falls inside a visible direct child, edges included; elsewhere it
// returns false and claims nothing.
bool cEventFloatingBanner::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!touch) return false;
    for (gfx::Node* child : getChildren()) {
        if (!child->isVisible()) continue;
        const gfx::Vec2 local = child->convertToNodeSpace(touch->getLocation());
        const gfx::Size size = child->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
            m_touchStart = touch->getLocation();
            return true;
        }
    }
    return false;
}

void cEventFloatingBanner::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return;
    const float dx = touch->getLocation().x - m_touchStart.x;
    // The page follows the finger: a drag to the right brings the previous page, a drag to the
    // left the next. Up to kDragPoints either way nothing happens, which leaves room for a tap.
    if (dx > kDragPoints) goLeft();
    else if (dx < -kDragPoints) goRight();
    else return;
    // m_touchStart stays where it was, so without the cancel further moves of the same touch would
    // turn more pages.
    setTouchCancelled(touch, event);
}

std::string cEventFloatingBanner::linkTextOf(const stFloatingData& data) {
    const sFloatBanner* row = data.BannerInfo;
    if (!row) return std::string();
    std::string text = Field(row->linkValue, sizeof(row->linkValue));
    // These link types carry an end time after a bar: value "abc" with end 1000 becomes
    // "abc|1000". A ranking package uses its own end date instead of the notice's.
    if (row->linkType == 14 || row->linkType == 16) {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        int64_t end = data.noticeInfo.END_DATETIME;
        if (global && global->IsRankingPackageItem(row->stockID)) end = global->GetRankingPackageEnddate(row->stockID);
        text += "|" + std::to_string(static_cast<long long>(end));
    }
    return text;
}

void cEventFloatingBanner::ActiveBannerCommand(const stFloatingData* data) {
    if (!data || !data->BannerInfo) return;
    const _NOTICE_INFO& n = data->noticeInfo;
    const int64_t now = ServerTimeNow();
    // Both time limits are exclusive: with start 100 and end 200, the link works from 101 to 199.
    // An entry marked isAlways skips the notice checks altogether.
    const bool active = data->isAlways || (n.KIND == 10 && n.STATE == 1 && n.START_DATETIME < now && now < n.END_DATETIME);
    if (!active) return;
    cUtil::runActionLink(data->BannerInfo->linkType, linkTextOf(*data), 0);
}

void cEventFloatingBanner::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>banner") {
        gfx::Node* host = getControl("<layer>banner");
        // While either page slides, m_index already names the new entry, so a tap could open a
        // banner other than the one under the finger.
        for (int tag : {kTagPage, kTagLeaving})
            if (gfx::Node* page = host ? host->getChildByTag(tag) : nullptr)
                if (page->getActionByTag(kSlideTag)) return;
        if (m_list.empty()) return;
        // Copied because a link that leads back to initList would clear m_list while the entry is
        // still in use.
        const stFloatingData copy = m_list[m_index];
        ActiveBannerCommand(&copy);
    } else if (m_list.size() > 1 && name == "<btn>left") {
        goLeft();
    } else if (m_list.size() > 1 && name == "<btn>right") {
        goRight();
    }
}
