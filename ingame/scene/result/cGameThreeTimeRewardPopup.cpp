// @file The play-count reward popup of the result.
#include "ingame/scene/result/cGameThreeTimeRewardPopup.h"

#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "script/CScriptMgr.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cNavigationSystem.h"

namespace {

// Shows the reward item of the player's play-count record and then hands out stored direct rewards
// one at a time. The next button and the Back key run the same step, which asks the global state
// to take one reward or, when none is stored, closes the popup. Received goods are shown in a
// popup of their own on the parent, and closing that runs the step again, so the chain goes on
// until nothing is left.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kKeyBack = 6;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

}  // namespace

cGameThreeTimeRewardPopup* cGameThreeTimeRewardPopup::create() {
    return init_autorelease(new (std::nothrow) cGameThreeTimeRewardPopup(),
                            [](cGameThreeTimeRewardPopup* popup) { return popup->initPopup(); });
}

bool cGameThreeTimeRewardPopup::initPopup() {
    if (!initWithMultiSceneOfFile(kFile, "Reward_Normal", false, 0)) return false;
    setCommandTarget(this, &cGameThreeTimeRewardPopup::OnCommand);
    // Back has to go through onKeyReleased, which takes the next reward; a plain close by the base
    // class would end the chain early.
    setIsKeypad_closePopupEnabled(false);
    const int item = global()->GetMyPlayerInfo()->m_stRewardThreeTimeGame.nrewardItem;
    if (item > 0) {
        const bool skill = cGlobal::isSkillItem(item);
        // Just one of the two ids is set and the other is -1: skill item 500 gives id -1 and store
        // 500, a plain item 500 gives id 500 and store -1.
        const int id = skill ? -1 : item, store = skill ? item : -1;
        if (gfx::Node* icon = getControl("<layer>reward")) cUtil::AddIconImage(icon, -1, id, store, -1, -1, false);
        cUtil::SetIconName(getControlAsCCQ7Font("<text>reward"), id, store, -1, -1);
    }
    return true;
}

void cGameThreeTimeRewardPopup::OnCommand(gfx::Node*, void* command) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const char* name = static_cast<const char*>(command);
    // The tutorial script hears of the command first, since the step below may close the popup. It
    // is given the name even when that is null.
    if (CScriptMgr* tutorial = CScriptMgr::getInstance()) tutorial->onCommand(name);
    if (name && std::strcmp(name, "<btn>next") == 0) DirectGetProcGameThreeTimeRewardPopup();
}

void cGameThreeTimeRewardPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    if (keyCode != kKeyBack) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    DirectGetProcGameThreeTimeRewardPopup();
}

void cGameThreeTimeRewardPopup::DirectGetProcGameThreeTimeRewardPopup() {
    cGlobal* g = global();
    // A result of -1 means that no reward of this kind is left, which ends the chain.
    if (cNavigationSystem::sharedClass()->GetDirectRewardVectorForMailUID(0, kDirectRewardKind) == -1) {
        closePopup();
        g->setIsDirectRecieve(false);
        return;
    }
    g->DirectGetCommonFunc(kDirectRewardKind);
}

void cGameThreeTimeRewardPopup::DirectGetEffectForGoodsGameThreeTimeRewardPopup() {
    gfx::Node* parent = getParent();
    // The goods popup is created only when there is a parent to add it to.
    cDirectGetGoodsPopup* goods = parent ? cDirectGetGoodsPopup::create() : nullptr;
    if (!goods) return;
    // The popup may be gone when the goods close.
    gfx::RefPtr<cGameThreeTimeRewardPopup> self(this);
    goods->setCloseCallback([self](gfx::Node*) {
        // The captured reference keeps the object valid, but not on screen. Without a parent this
        // popup has been removed, and no further reward is taken.
        if (self->getParent()) self->DirectGetProcGameThreeTimeRewardPopup();
    });
    parent->addChild(goods);
}
