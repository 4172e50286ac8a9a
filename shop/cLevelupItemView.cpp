// @file The level reward views.
#include "shop/cLevelupItemView.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "shop/ShopUi.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/create_func.h"

namespace {

// Fills one level's reward entry from the scene file. create makes the view and hands the level,
// currency and item ids to setData, which compares the level with the player's own, switches the
// frame and completion mark, and fills up to kSlots reward slots. The result is kept in m_level
// and m_complete for the getters. checkup reads the player's level afresh, and a player who isn't
// there counts as level 0.
int MyLevel() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    return me ? me->GetLevel() : 0;
}

void Hide(CCQ7UILayer* layer, const char* name, bool hidden) {
    if (gfx::Node* node = layer->getControl(name)) node->setVisible(!hidden);
}

}  // namespace

bool cRewardItemView::checkup(int, int, int&) { return false; }

cLevelupItemView* cLevelupItemView::node() {
    return gfx::init_autorelease(new (std::nothrow) cLevelupItemView(), [](cLevelupItemView* made) { return made->init(); });
}

cLevelupItemView* cLevelupItemView::create(int level, const stLevelupRewardCurrency& currency,
                                           const std::vector<int>& items) {
    cLevelupItemView* view = node();
    if (view) view->setData(level, currency, items);
    return view;
}

bool cLevelupItemView::init() {
    // The scene load calls init again; that inner call must go to the base init, or the load would
    // start itself over without end.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "Level_pop2");
    m_building = false;
    m_level = -1;
    return built;
}

void cLevelupItemView::setData(int level, const stLevelupRewardCurrency& currency, const std::vector<int>& items) {
    m_level = level;
    shopui::SetText(this, "<text>level_num", shopui::Replaced("mg3405", "##level##", std::to_string(level)));
    m_complete = MyLevel() >= level;
    Hide(this, m_complete ? "<scene>frame01" : "<scene>frame02", true);
    Hide(this, "<scene>completion1", !m_complete);
    bool first = true;
    for (int k = 1; k <= kSlots && k <= static_cast<int>(items.size()); ++k) {
        const int id = items[static_cast<size_t>(k - 1)];
        gfx::Node* icon = getControl(STRINGUTIL::printed("<_layer>item%d", k));
        CCQ7Font* name = getControlAsCCQ7Font(STRINGUTIL::printed("<_text>item%d", k).c_str());
        // With ids 0, 501, 502 and a currency amount, slot 1 is skipped while first stays true, so
        // slot 2 shows the currency instead of 501 and slot 3 shows 502.
        if (id == 0 || !icon || !name) continue;
        icon->removeAllChildrenWithCleanup(true);
        if (first && currency.amount > 0) {
            cUtil::AddIconImage(icon, -1, -1, -1, currency.currencyKind, currency.amount, false);
            cUtil::SetIconName(name, -1, -1, currency.currencyKind, currency.amount);
        } else {
            // Skill items go in the skill argument, others in the item argument; the unused one is
            // -1.
            const bool accessory = cGlobal::isSkillItem(id);
            cUtil::AddIconImage(icon, -1, accessory ? -1 : id, accessory ? id : -1, -1, -1, false);
            cUtil::SetIconName(name, accessory ? -1 : id, accessory ? id : -1, -1, -1);
        }
        first = false;
    }
}

bool cLevelupItemView::checkup(int level, int value, int& out) {
    if (level != MyLevel()) return false;
    out = value;
    return true;
}
