// @file A tile of the shop's event list and the move actions of the item strips.
#include "shop/cShopEventItem.h"

#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionIntervals.h"
#include "progress/cEventFloatingBanner.h"
#include "shop/ShopUi.h"
#include "shop/cGachaStateView.h"
#include "text/NodeHelpers.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ScrollLayer.h"
#include "data/ClientLobbyRecords.h"
#include "ui/JSONCREATOR.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Shows one shop event banner as a tile that counts down and takes itself off the list at its end,
// and holds two move actions for item strips. `init` copies the record, builds the layout named by
// the banner row and fixes the end time; `onEnter` and `onExit` start and stop the one-second
// timer. Each tick goes through `updateShopEventItem`, which writes the remaining time or hands
// over to `expired`. A press runs the banner only while the tile is active.
constexpr const char* kCountdownKey = "shopEventCountdown";

// A record field may fill its whole array without a closing zero, so the length is bounded: four
// bytes `abcd` in a field of four give `abcd` and nothing past it.
std::string FieldText(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

}  // namespace

cShopEventItem* cShopEventItem::create(const stFloatingData& record, cGachaStateView* owner, bool active) {
    return create_func<cShopEventItem>::create(record, owner, active);
}

bool cShopEventItem::init(const stFloatingData& record, cGachaStateView* owner, bool active) {
    // A call during the file build below takes only the base setup, so the build does not start
    // itself again.
    if (m_building) return cQ7UiLayer::init();
    m_record = record;
    m_owner = owner;
    const sFloatBanner* row = record.BannerInfo;
    if (!row) return false;
    const std::string name = FieldText(row->linksprName, sizeof(row->linksprName));
    const std::string scene = FieldText(row->linkmulitSceneName, sizeof(row->linkmulitSceneName));
    // Server table data names the file: only a bare name is looked up.
    if (!JSONCREATOR::isBareFileName(name)) return false;
    const std::string file = name + ".q7spr";
    m_building = true;
    const bool built = initWithMultiSceneOfFile(file.c_str(), scene.c_str());
    m_building = false;
    if (!built) return false;
    m_active = active;
    m_endTime = 0;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // A ranking package ends at its own date, which takes the place of the banner's notice end.
    if (global->IsRankingPackageItem(row->stockID)) m_endTime = global->GetRankingPackageEnddate(row->stockID);
    else m_endTime = record.noticeInfo.END_DATETIME;
    setCommandTarget(this, &cShopEventItem::OnCommand);
    // Comes last, since it needs both the built controls and `m_active`.
    setContent();
    return true;
}

void cShopEventItem::setContent() {
    if (gfx::Node* loop = getControl("<_scene>00")) {
        loop->setVisible(true);
        playEffectSpriteAnimation();
    }
    // An active tile keeps its buttons as authored; a sold-out one has them disabled and the
    // second button and its text hidden.
    if (!m_active) {
        EnableButton(this, "<btn>item", false, true);
        EnableButton(this, "<_btn>item_", false);
        Show(this, "<_btn>item_", false);
        Show(this, "<_text>00", false);
    }
    Show(this, "<_scene>SoldOut", !m_active);
}

void cShopEventItem::onEnter() {
    cQ7UiLayer::onEnter();
    if (m_endTime <= 0) return;
    schedule([this](float dt) { updateShopEventItem(dt); }, 1.0f, kCountdownKey);
    // Fills the text without waiting a second. It stays the last statement because an end time
    // already past takes the tile out of its list within this call.
    updateShopEventItem(0.0f);
}

void cShopEventItem::onExit() {
    unschedule(kCountdownKey);
    cQ7UiLayer::onExit();
}

void cShopEventItem::updateShopEventItem(float) {
    if (m_endTime <= 0) return;
    const int64_t now = cSingleton<cGlobal>::sharedClass()->getServerTime();
    // The end second itself counts as over: with an end of 1000, 999 still writes a time and 1000
    // expires.
    if (now >= m_endTime) {
        // The timer goes before `expired`, which may release the tile; nothing may touch the
        // object after that call, hence the return.
        unschedule(kCountdownKey);
        expired();
        return;
    }
    SetText(this, "<_text>time", TimeText("mg4223", SecondsUntil(m_endTime, now)));
}

void cShopEventItem::expired() {
    // Without an owner or its list the tile stays where it is, with its timer already stopped.
    CCQ7ScrollLayer* list = m_owner ? m_owner->getScroll() : nullptr;
    if (!list) return;
    // A tile of a row of four leaves its slot; a tile listed alone leaves the list.
    if (list->getIndexOfItem(this) >= 0) list->removeItem(this);
    else removeFromParentAndCleanup(true);
}

void cShopEventItem::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Sound(SE_BTNCLICK);
    ToTutorial(name);
    // A sold-out tile still gives the click sound and the tutorial step, but does not run the
    // banner.
    if (m_active && (name == "<btn>item" || name == "<_btn>item_")) cEventFloatingBanner::ActiveBannerCommand(&m_record);
}

void ITEM_BUY_MOVEACTION_FUNCTIONS::_AddLastToken(gfx::Node* node, const gfx::Vec2& target, float step, float gap) {
    if (!node) return;
    // Example: target x 300 and gap 50 start the node at x 200; with step 2 it fades in over 0.5 s
    // and moves for 1 s. The opacity is set to 0 before the actions run, or the node would flash
    // at its start place.
    node->setPosition(gfx::Vec2(target.x - 2.0f * gap, target.y));
    ccq7RecursiveSetOpacity(node, 0, false, true);
    node->runAction(gfx::Spawn::create(CCQ7FadeInEx::create(step * 0.25f, false), gfx::MoveTo::create(step * 0.5f, target),
                                       nullptr));
}

void ITEM_BUY_MOVEACTION_FUNCTIONS::_MoveTokenListItem(gfx::Node* node, const gfx::Vec2& target, float step) {
    // With step 2 the move takes 1.4 s; a null node is ignored.
    if (node) node->runAction(gfx::MoveTo::create(step * 0.7f, target));
}
