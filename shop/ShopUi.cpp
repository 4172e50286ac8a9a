// @file Small helpers of the shop's tiles, views and popups.
#include "shop/ShopUi.h"

#include <algorithm>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "shop/cPurchaseGuideView.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "script/CScriptMgr.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace shopui {

namespace {

constexpr size_t kMessageKeySize = 16;  ///< the popup message's key: the first bytes of its field

}  // namespace

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

// The value is handed on as a C string, so anything after an embedded zero byte is lost.
std::string Replaced(const char* key, const char* mark, const std::string& value) {
    Q7String text = Text(key);
    text.Replace(mark, value.c_str());
    return std::string(text.c_str());
}

std::string Grouped(int64_t value) { return cUtil::NumToMoney(value, -1, "_"); }

std::string TimeText(const char* key, int64_t seconds) {
    Q7String text = Text(key);
    cUtil::GetTimeStr_DISPLAYTIME(seconds, &text);
    return std::string(text.c_str());
}

// Reads the pointer as a zero-terminated string, so it suits just those commands that carry a
// control name. Null becomes "", which matches no control name in the handlers' comparisons.
std::string Name(void* command) { return command ? static_cast<const char*>(command) : ""; }

void Sound(int effect) { cSingleton<cSoundManager>::sharedClass()->PlaySE(effect, false); }

// Without a script manager the name is dropped.
void ToTutorial(const std::string& name) {
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
}

// One call both tests and sets the delay, so ask once per press and act on that answer.
bool CommandDelayed() { return cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009); }

// A missing global object or option reads as false, so the notice is shown by default.
bool IgnoreWithdrawalNotice() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cOption* option = global ? global->getOption() : nullptr;
    return option && option->getIgnoreDrawWithdrawal();
}

// The tag test makes repeated calls harmless: the second finds the first notice and returns. The
// option is read just when adding; a notice already on the host stays if the option changes later.
void AddPurchaseGuideView(gfx::Node* host) {
    if (!host || IgnoreWithdrawalNotice() || host->getChildByTag(cPurchaseGuideView::kTag)) return;
    if (cPurchaseGuideView* notice = cPurchaseGuideView::node()) {
        notice->setPositionY(0);
        host->addChild(notice, 0, cPurchaseGuideView::kTag);
    }
}

// A missing control and an empty text both give "", so the result cannot tell them apart.
std::string TextOf(CCQ7UILayer* layer, const char* control) {
    CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr;
    return font ? std::string(font->getText().c_str()) : std::string();
}

void Show(CCQ7UILayer* layer, const char* control, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(control) : nullptr) node->setVisible(visible);
}

bool Shown(const CCQ7UILayer* layer, const char* control) {
    gfx::Node* node = layer ? layer->getControl(control) : nullptr;
    return node && node->isVisible();
}

void SetText(CCQ7UILayer* layer, const char* control, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(text.c_str());
}

// The disabled colour is set before the state changes, so a button being disabled already has it.
// White is not taken back by a later call without the flag.
void EnableButton(CCQ7UILayer* layer, const char* control, bool enabled, bool whiteWhenDisabled) {
    CCQ7MenuItemSprite* button = layer ? layer->getControlAsCCQ7MenuItemSprite(control) : nullptr;
    if (!button) return;
    if (whiteWhenDisabled) button->setDisabledColor(gfx::Color3B::WHITE);
    button->setEnabled(enabled);
}

// Null is a normal result. The ticket readers below accept it, so calls can be nested, as in
// TicketDays(TicketRow(id)).
const _TICKET_GROW_DATA* TicketRow(int itemId) {
    TarnelItemManager* items = cSingleton<cGlobal>::sharedClass()->GetTarnelItemManager();
    return items ? items->get_ticket_grow(itemId, 0) : nullptr;
}

int32_t TicketDays(const _TICKET_GROW_DATA* row) { return row ? row->nsubscriptionDay : 0; }

int32_t TicketDailyDiamonds(const _TICKET_GROW_DATA* row) { return row ? row->ndailyGiveCoin : 0; }

int32_t TicketMysteryDiscount(const _TICKET_GROW_DATA* row) { return row ? row->nBannerStoreDiscount : 0; }

std::string TicketMessageKey(const _TICKET_GROW_DATA* row) {
    if (!row) return "s4201";
    // The field may be filled to its end without a zero byte, so the length is capped: a
    // 16-character key is read whole, and a zero first byte gives an empty key and thus the
    // default.
    const std::string key(row->stPopup_Dis1_Name, strnlen(row->stPopup_Dis1_Name, kMessageKeySize));
    return key.empty() ? std::string("s4201") : key;
}

// The old children go before the new layer is loaded, so a failed load leaves the host empty.
// After a success the host holds the layer, and the next call on the same host removes it.
CCQ7UILayerEx* AddFittedAnimation(gfx::Node* host, const std::string& file, const std::string& scene) {
    if (!host) return nullptr;
    host->removeAllChildrenWithCleanup(true);
    std::string path = file;
    if (cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance())
        path = tables->GetFileNameChangeData(path, scene);
    path = DataFileName(path);  // the tables name it
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(path.c_str(), scene.c_str());
    if (!layer) return nullptr;
    layer->playEffectSpriteAnimation();
    const gfx::Size box = host->getContentSize();
    const gfx::Size bound = layer->getUIRect().size;
    // The smaller ratio keeps the proportions and fits both sides: a 400 x 400 layer in a 200 x
    // 100 host gets min(0.5, 0.25) = 0.25 and becomes 100 x 100. Small layers are enlarged the
    // same way. An empty bound skips the division and leaves the scale alone.
    if (bound.width > 0 && bound.height > 0) layer->setScale(std::min(box.width / bound.width, box.height / bound.height));
    layer->setPosition(gfx::Vec2(box.width / 2, box.height / 2));
    host->addChild(layer);
    return layer;
}

}  // namespace shopui
