// @file The rule-change board's controller.
#include "ingame/controller/cKitbrookMap.h"

#include <new>

#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/ThemeSounds.h"
#include "ingame/scene/CSceneGame.h"
#include "net/cNet.h"

cKitbrookMap* cKitbrookMap::node() {
    cKitbrookMap* controller = new (std::nothrow) cKitbrookMap();
    return gfx::autoreleaseIfOk(controller, controller && controller->init());
}

cKitbrookMap* cKitbrookMap::createMapProcess(gfx::Node* scene) {
    cKitbrookMap* controller = node();
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

int cKitbrookMap::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    if (const int handled = cMapBase::OnMessage(telegram, messageId, sender)) return handled;
    auto* pack = dynamic_cast<stKITBROOKMAP_NETMSG*>(telegram);
    switch (messageId) {
    case TELEGRAM::NET_KITBROOK_CHOICE_SPECIAL_TYPE:
        if (pack) NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, sender, pack->iFirst, pack->iThird);
        return 1;
    case TELEGRAM::NET_KITBROOK_SELECT_BLOCK:
        if (pack) NET_KITBROOK_SELECT_BLOCK(0, sender, pack->iFirst, pack->iSecond, pack->iThird);
        return 1;
    case TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT:
        NET_KITBROOK_LAND_UP_DOWN_EFFECT(0, sender);
        return 1;
    default:
        return 0;
    }
}

void cKitbrookMap::initSoundFileName() { mapbase::setThemeSounds("Music/KibroStart.mp3", "Music/KibroEnd.mp3"); }

void cKitbrookMap::ResetTurnProcess() {
    cMapBase::ResetTurnProcess();
    setKeepValues(0, 0, 0);
    m_nPendingChoice = 0;
}

void cKitbrookMap::setKeepValues(int first, int second, int third) {
    m_nKeepValue[0] = first;
    m_nKeepValue[1] = second;
    m_nKeepValue[2] = third;
}

void cKitbrookMap::setRuleFlag(int index, bool on) {
    if (index >= 0 && index < 2) m_bRuleFlag[index] = on;
}

namespace {

/// Posts the pack to the controller under the id when the answer waits (a delay, or the tutorial overlay).
bool postKitbrook(cKitbrookMap* controller, bool overlay, int delayMs, CMessengerObject* sender, int id, int first,
                  int second, int third) {
    if (delayMs < 1 && !overlay) return false;
    auto* pack = new stKITBROOKMAP_NETMSG();
    pack->iFirst = first;
    pack->iSecond = second;
    pack->iThird = third;
    cSingleton<CMessenger>::sharedClass()->sendMessage1(pack, delayMs, sender, controller, id);
    return true;
}

}  // namespace

void cKitbrookMap::NET_KITBROOK_CHOICE_SPECIAL_TYPE(int delayMs, CMessengerObject* sender, int first, int choice) {
    // The land-up choice travels as (first, choice, 0) in the pack's first two fields.
    if (postKitbrook(this, isScriptLayer(), delayMs, sender, TELEGRAM::NET_KITBROOK_CHOICE_SPECIAL_TYPE, first, 0,
                     choice))
        return;
    m_nPendingChoice = choice;
    cSingleton<cNet>::sharedClass()->SendCS_LAND_UP_OR_BUILD_UP_CHOICE(first, choice);
}

void cKitbrookMap::NET_KITBROOK_SELECT_BLOCK(int delayMs, CMessengerObject* sender, int first, int second,
                                             int third) {
    if (postKitbrook(this, isScriptLayer(), delayMs, sender, TELEGRAM::NET_KITBROOK_SELECT_BLOCK, first, second,
                     third))
        return;
    cSingleton<cNet>::sharedClass()->SendCS_RGN_POS_CHOICE(first, second, third);
}

void cKitbrookMap::NET_KITBROOK_LAND_UP_DOWN_EFFECT(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1 || isScriptLayer()) {
        cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this,
                                                            TELEGRAM::NET_KITBROOK_LAND_UP_DOWN_EFFECT);
        return;
    }
    cSingleton<cNet>::sharedClass()->SendCS_LAND_UP_DOWN_EFFECT(myServerSeat());
}
