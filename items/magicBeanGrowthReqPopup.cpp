// @file The growth request popup of a queue slot.
#include "items/magicBeanGrowthReqPopup.h"

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cCubeItem.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "items/MAGICBEAN_FUNCTIONS.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCubeMessage.h"
#include "items/magicBeanLayer.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace {

// Offers to start a cube's growth or to open the cube at once for diamonds, and sends the matching
// request. `init` checks that a popup is allowed, loads one of two screens and fills in the cube's
// texts, while `updateRemainTime` derives time and price from the slot's state. For a growing cube
// `update` repeats that each second and closes the popup when the time is up or the cube is gone.
// `OnCommand` sends the request from the cube held by the slot and the price last computed.
cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

void PlaySound(int se) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(se, false);
}

}  // namespace

bool magicBeanGrowthReqPopup::init(magicBeanSlotLayer* slot, bool openNow, gfx::Node* parent) {
    if (!V49ChestOpenPopup::isEnableOpenRequest()) return false;
    m_openNow = openNow;
    m_slot = slot;
    setTag(kTag);
    if (!slot || (parent && parent->getChildByTag(kTag)) || slot->getState() > 4) return false;
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, openNow ? "popup_cube02" : "popup_cube01", true, 3)) return false;
    cCubeItem* cube = slot->getBeanItem();
    if (!cube) return false;
    // Needs both `m_slot` and the loaded screen, as it reads the slot's state and writes into the
    // screen's fonts.
    updateRemainTime();
    setCommandTarget(this, &magicBeanGrowthReqPopup::OnCommand);
    if (const _ITEM_INFO* item = Global()->GetItemInfo(cube->getItemId())) {
        // The length is bounded by the array, so a key that fills its field without a terminating
        // zero is still read correctly.
        const std::string name(item->nameKey, strnlen(item->nameKey, sizeof(item->nameKey)));
        const std::string body(item->descKey, strnlen(item->descKey, sizeof(item->descKey)));
        if (CCQ7Font* title = getControlAsCCQ7Font("<text>title")) title->setText(Text(name.c_str()).c_str());
        if (CCQ7Font* text = getControlAsCCQ7Font("<text>body")) text->setText(Text(body.c_str()).c_str());
    }
    const std::string icon = MAGICBEAN_FUNCTIONS::iconFileOf(cube->getCubeInfo());
    MAGICBEAN_FUNCTIONS::scalingCubeIcon(getControl("<layer>queue"), icon.c_str(), "seed", true, false, false);
    return true;
}

bool magicBeanGrowthReqPopup::updateRemainTime() {
    // Cleared first, so an early return leaves a price of 0 and not that of an earlier call.
    m_price = 0;
    cCubeItem* cube = m_slot ? m_slot->getBeanItem() : nullptr;
    const int state = m_slot ? m_slot->getState() : -1;
    if (!cube || state >= 5) return false;
    long long seconds = 0;
    // A started cube counts what is left, a waiting one its full time from the table. With an
    // openTime of 10800, a cube in state 2 is priced for all 10800 seconds; in state 4 with 600
    // left, for 600. Without a table record the seconds stay 0 and the result is false.
    if (state > 2) {
        seconds = static_cast<long long>(MAGICBEAN_FUNCTIONS::getRemainTime(cube));
    } else if (const _CUBE_DATA_INFO* row = cube->getCubeInfo()) {
        cTarnelItemManager* items = Global()->getInventory()->getTarnelItemManager();
        if (const _CUBE_TIME_INFO* time = items ? items->GetCubeTimeInfoByCubeID(row->nKey) : nullptr) {
            seconds = time->openTime;
        }
    }
    m_price = cUtil::getMagicBeanOpenDiamondSize(seconds, cube->getCubeUid());
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>time")) {
        Q7String text = Text("mg2040");
        if (state == 4) cUtil::GetTimeStr_DISPLAYTIME2(seconds, &text);
        else cUtil::GetTimeStr_DISPLAYTIME_LEFT(seconds, &text);
        font->setText(text.c_str());
    }
    updateCostMoney(m_price);
    return seconds > 0;
}

void magicBeanGrowthReqPopup::updateCostMoney(long long price) {
    CCQ7Font* font = getControlAsCCQ7Font("<_text>purchasevalue");
    if (!font) return;
    const char* second = cCubeMessage::DirectCostValue != 100 ? "mg12030" : "mgi1990";
    cUtil::setCurrencyPriceStringWithInventory(font, 2, price, false, "mgi1992", second, true, true);
}

void magicBeanGrowthReqPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    for (const char* control : {"<scene>lock", "<scene>ing"}) {
        if (gfx::Node* node = getControl(control)) node->setVisible(false);
    }
    const int state = m_slot ? m_slot->getState() : -1;
    // A missing slot counts as -1 and shows the lock. Only state 4 starts the per-frame update, so
    // a waiting cube's popup keeps the time and price it was built with.
    if (state < 4) {
        if (gfx::Node* lock = getControl("<scene>lock")) lock->setVisible(true);
    } else if (state == 4) {
        if (gfx::Node* ing = getControl("<scene>ing")) ing->setVisible(true);
        scheduleUpdate();
    }
}

void magicBeanGrowthReqPopup::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed < 1.0f) return;
    // The surplus is dropped, not carried over: 0.98 plus a frame of 0.05 gives 1.03 and starts
    // again at 0, so a round lasts slightly over a second.
    m_elapsed = 0.0f;
    const bool gone = !m_slot || !m_slot->getBeanItem() || m_slot->getState() > 4;
    // `gone` is tested first because it covers a null slot, which the second half would
    // dereference. States below 4 stay open without a recount.
    if (gone || (m_slot->getState() > 3 && !updateRemainTime())) {
        unscheduleUpdate();
        closePopup(nullptr);
    }
}

void magicBeanGrowthReqPopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // The script manager hears the command before the checks below, so it also learns of presses
    // that are then refused.
    if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(name);
    cCubeItem* cube = m_slot ? m_slot->getBeanItem() : nullptr;
    if (std::strcmp(name, "<btn>purchase") == 0) {
        PlaySound(52);
        if (!cube || !V49ChestOpenPopup::isEnableOpenRequest()) return;
        if (magicBeanLayer::displayLayer && !magicBeanLayer::displayLayer->isChestOpenContinue()) return;
        if (!cUtil::checkCurrency(2, m_price)) return;
        Global()->setSkipEffectbyMail(false);
        // The true flag marks opening before the time is up; the queue sends false for a cube that
        // is ready.
        cSingleton<cNet>::sharedClass()->SendCS_ASK_CUBE_ASSEMBLY_END(cube->getCubeUid(), true);
        // Stamped only after a request was really sent, so a refused press does not start the wait
        // between requests.
        V49ChestOpenPopup::openRequestTime = Global()->getServerTime();
    } else if (std::strcmp(name, "<btn>OK") == 0) {
        PlaySound(52);
        if (cube) cSingleton<cNet>::sharedClass()->SendCS_ASK_CUBE_ASSEMBLY_BEGIN(cube->getCubeUid(), cube->getSlotNum(), false);
    } else if (std::strcmp(name, "<btn>close") == 0) {
        PlaySound(7);
    }
    // Reached by OK even without a cube, by close and by any other name; only a refused purchase
    // or a null command returns earlier.
    closePopup(nullptr);
}
