// @file The cumulative login-time popup and its reward cells.
#include "progress/cCumulativeLoginTimePopup.h"

#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "story/StoryPopupSupport.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"

namespace {

// Shows a reward cell for each table row that has a slot, and keeps the cells, the time text and
// the buy button in step with cGlobal. Entering the popup rebuilds the cells and starts a
// one-second schedule, whose ticks only refresh what is there; leaving stops it. Each cell keeps a
// copy of its row and works out its own look, while the popup reaches it through the slot name and
// the cell tag. Claiming only sends a request, so the looks change when cGlobal's data has changed
// and a refresh follows.
constexpr const char* kFile = "spr/lobby_bg_infor.q7spr";
constexpr int kSoundClick = 7;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// A null layer or a missing control is skipped, so callers need not check the layout first.
void Show(CCQ7UILayer* ui, const char* name, bool visible) {
    if (gfx::Node* node = ui ? ui->getControl(name) : nullptr) node->setVisible(visible);
}

}  // namespace

// --- cell ---

cCumulativeEventRewardWidget* cCumulativeEventRewardWidget::create(const _CumulativeLoginTime& row) {
    return gfx::init_autorelease(new (std::nothrow) cCumulativeEventRewardWidget(),
                                 [&](cCumulativeEventRewardWidget* cell) { return cell->initWithData(row); });
}

bool cCumulativeEventRewardWidget::initWithData(const _CumulativeLoginTime& row) {
    if (!initWithMultiSceneOfFile(kFile, "rewardtime_scene")) return false;
    setCommandTarget(this, &cCumulativeEventRewardWidget::OnCommand);
    // Must be set before updateStatus below, which reads the reward's index and time from this
    // copy.
    m_row = row;
    if (CCQ7Font* time = getControlAsCCQ7Font("<text>time")) {
        Q7String text;
        // Minutes are not carried into hours: 5 gives "05:00" and 90 gives "90:00".
        text.Format("%02d:00", row.rewardTimeMin);
        time->setText(text.c_str());
    }
    cGlobal* global = Global();
    const _ITEM_INFO* item = global ? global->getItemInfo(row.itemUID) : nullptr;
    // An item without a record counts as not currency and gets its icon in "<layer>reward".
    const bool currency = item && (item->itemType == 0 || item->itemType == 7);
    cUtil::AddIconImage(getControl(currency ? "<layer>reward1" : "<layer>reward"), row.boxType, row.itemUID, 0, -1, 0,
                        false);
    updateStatus();
    return true;
}

void cCumulativeEventRewardWidget::updateStatus() {
    cGlobal* global = Global();
    const bool received = global && global->isCumulativeTimeEventRewarded(m_row.index);
    // Whole minutes only: 359 seconds count as 5, so a 6-minute reward stays dark until second
    // 360.
    const int64_t minutes = global ? global->getCumulativeLoginTimeSecond() / 60 : 0;
    // Received rules out reachable, which leaves three looks: received shows check and check box,
    // reachable shows the check box and the glow, and anything else shows dark alone.
    m_reachable = !received && minutes >= m_row.rewardTimeMin;
    Show(this, "<scene>check", received);
    Show(this, "<scene>dark", !received && !m_reachable);
    Show(this, "<scene>checkbox", received || m_reachable);
    // Looked up by tag so that the refresh every second adds the glow once and leaves a running
    // one alone.
    gfx::Node* effect = getChildByTag(kEffectTag);
    if (m_reachable && !effect) {
        if (CCQ7AnimationUILayerEx* glow = CCQ7AnimationUILayerEx::simpleUI(kFile, "rewardtime_eft"))
            addChild(glow, 1, kEffectTag);
    } else if (!m_reachable && effect) {
        effect->removeFromParentAndCleanup(true);
    }
}

void cCumulativeEventRewardWidget::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    // A tap on a cell claims nothing; it only opens a tooltip naming the item. Claiming goes
    // through the popup's receive.
    if (std::string(static_cast<const char*>(command)) != "<btn>Receive") return;
    gfx::Node* parent = getParent();
    // The cell sits in a slot and the tooltip goes into the slot's parent, the space in which the
    // slot's position is given. A rebuild that empties the slot therefore does not remove the
    // tooltip.
    gfx::Node* host = parent ? parent->getParent() : nullptr;
    if (!host) return;
    CCQ7UILayerEx* tip = CCQ7UILayerEx::simpleUI("spr/pop_daily_bonus.q7spr", "tooltip_28days");
    if (!tip) return;
    // Half the slot's width across and its full height up: a slot at (100, 50) sized 80 by 60 puts
    // the tooltip at (140, 110).
    tip->setPosition(parent->getPosition() +
                     gfx::Vec2(parent->getContentSize().width / 2, parent->getContentSize().height));
    cUtil::AddIconImage(tip->getControl("<layer>item1"), m_row.boxType, m_row.itemUID, 0, -1, 0, false);
    cUtil::SetIconName(tip->getControlAsCCQ7Font("<text>item1"), m_row.itemUID, 0, -1, 0);
    host->addChild(tip);
}

// --- popup ---

bool cCumulativeLoginTimePopup::init() {
    if (m_built) return CCQ7PopupEx::init();
    // Set before the layout loads, so an init() reached from within the loading goes to the base
    // class and does not load again.
    m_built = true;
    if (!initWithMultiSceneOfFile(kFile, "rewardtime_popup", true, 1)) return false;
    setCommandTarget(this, &cCumulativeLoginTimePopup::OnCommand);
    return true;
}

void cCumulativeLoginTimePopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Has to be a rebuild: onExit removed the schedule, and only the rebuild branch starts it
    // again.
    updateRewards(true);
    updateStatus();
    updateCumulativeTime();
}

void cCumulativeLoginTimePopup::onExit() {
    unschedule("login_time");
    CCQ7PopupEx::onExit();
}

void cCumulativeLoginTimePopup::updateCumulativeTime() {
    cCallTrace::record("cCumulativeLoginTimePopup::updateCumulativeTime");
    cGlobal* global = Global();
    if (CCQ7Font* time = getControlAsCCQ7Font("<text>time"))
        time->setText(global ? global->getCumulativeLoginTimeStr().c_str() : "");
}

void cCumulativeLoginTimePopup::updateRewards(bool rebuild) {
    cCallTrace::recordCall("cCumulativeLoginTimePopup::updateRewards", rebuild ? "1" : "0");
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return;
    const std::vector<_CumulativeLoginTime>& rows = tables->GetCumulativeLoginTimeRewars();
    for (size_t i = 0; i < rows.size(); ++i) {
        Q7String name;
        // Slots are numbered from 1 by row position, so row 0 belongs to "<layer>001". A row
        // without a slot in the layout is skipped.
        name.Format("<layer>%03d", static_cast<int>(i + 1));
        gfx::Node* slot = getControl(name.c_str());
        if (!slot) continue;
        if (rebuild) {
            slot->removeAllChildrenWithCleanup(true);
            if (cCumulativeEventRewardWidget* cell = cCumulativeEventRewardWidget::create(rows[i]))
                slot->addChild(cell, 0, cCumulativeEventRewardWidget::kTag);
        } else if (auto* cell = dynamic_cast<cCumulativeEventRewardWidget*>(
                       slot->getChildByTag(cCumulativeEventRewardWidget::kTag))) {
            cell->updateStatus();
        }
    }
    if (rebuild) {
        // Clears a schedule left from an earlier rebuild, so the popup keeps a single one under
        // this key.
        unschedule("login_time");
        schedule([this](float dt) { onUpdate(dt); }, 1.0f, "login_time");
    }
}

void cCumulativeLoginTimePopup::onUpdate(float) {
    updateCumulativeTime();
    // Passing true here would recreate every cell each second and restart the schedule from inside
    // its own callback.
    updateRewards(false);
    updateStatus();
}

void cCumulativeLoginTimePopup::updateStatus() {
    cCallTrace::record("cCumulativeLoginTimePopup::updateStatus");
    cGlobal* global = Global();
    // Without cGlobal nothing counts as waiting, and the disabled look is shown.
    const bool waiting = global && global->hasCumulativeTimeEventRewards();
    Show(this, "<btn>buy", waiting);
    Show(this, "<scene>buy_d", !waiting);
}

void cCumulativeLoginTimePopup::updateRewardBy(int rewardIndex) {
    cCallTrace::recordCall("cCumulativeLoginTimePopup::updateRewardBy", std::to_string(rewardIndex));
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return;
    const std::vector<_CumulativeLoginTime>& rows = tables->GetCumulativeLoginTimeRewars();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The reward index only selects the row; the slot name comes from the row's position. If
        // index 7 stands in the third row, "<layer>003" is refreshed. The loop goes on after a
        // match, so rows sharing an index are all refreshed.
        if (rows[i].index != rewardIndex) continue;
        Q7String name;
        name.Format("<layer>%03d", static_cast<int>(i + 1));
        gfx::Node* slot = getControl(name.c_str());
        if (auto* cell = slot ? dynamic_cast<cCumulativeEventRewardWidget*>(
                                    slot->getChildByTag(cCumulativeEventRewardWidget::kTag))
                              : nullptr)
            cell->updateStatus();
    }
}

void cCumulativeLoginTimePopup::receive() {
    cNet* net = cSingleton<cNet>::getInstance();
    if (!net) return;
    // Raised only once the net object is known to exist; otherwise the indicator would appear with
    // no request sent.
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(true);
    net->SendCS_REQUEST_CUMLATIVE_LOGINTIME_REWARD();
}

void cCumulativeLoginTimePopup::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>cancel") closePopup();
    else if (name == "<btn>buy") receive();
}
