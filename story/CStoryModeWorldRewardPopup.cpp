// @file The reveal of a received story episode reward.
#include "story/CStoryModeWorldRewardPopup.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cMailBoxInfo.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "social/cMailBox.h"
#include "story/CStoryModeWorldMap.h"
#include "story/WorldMapRows.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {
// Shows the opened reward box and, on OK, receives the first waiting reward mail, turns the map's
// arrows back on and closes. The back key is sent through the same OK command, so both ways out do
// the same work. The receive step leaves a copy of the mail record in cGlobal, and it runs again
// when the goods popup closes.
constexpr int kBackKey = 6;
}  // namespace

CStoryModeWorldRewardPopup* CStoryModeWorldRewardPopup::node() {
    return gfx::init_autorelease(new (std::nothrow) CStoryModeWorldRewardPopup(),
                                 [](CStoryModeWorldRewardPopup* made) { return made->init(); });
}

bool CStoryModeWorldRewardPopup::init() {
    // build runs only after the layout has loaded, and a failure in either makes this initialiser
    // fail.
    return m_once.run(
        [this] { return initWithMultiSceneOfFile(CStoryModeWorldMap::kUiFile, "box_open", true, 2) && build(); },
        [this] { return CCQ7PopupEx::init(); });
}

bool CStoryModeWorldRewardPopup::build() {
    setCommandTarget(this, &CStoryModeWorldRewardPopup::OnCommand);
    // The built-in close on a key is turned off, because it would skip OnCommand and leave the
    // reward unreceived and the arrows disabled.
    setIsKeypad_closePopupEnabled(false);
    return true;
}

void CStoryModeWorldRewardPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    sendCommand("<btn>ok");
}

void CStoryModeWorldRewardPopup::OnCommand(gfx::Node*, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name) || name != "<btn>ok") return;
    DirectGetProcStoryModeWorldRewardPopup(nullptr);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The cast gives null when another scene is current; the reward is still received and the
    // popup still closes.
    if (auto* map = scenes ? dynamic_cast<CStoryModeWorldMap*>(scenes->getCurScene()) : nullptr)
        map->SetEnableArrowBTN(true);
    closePopup();
}

void CStoryModeWorldRewardPopup::DirectGetProcStoryModeWorldRewardPopup(gfx::Node*) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    // Index 0 asks for the first waiting reward of this mail kind. A uid of -1 means none, also
    // used when there is no navigation object, and it ends direct receiving by clearing the flag.
    const int64_t uid = navigation ? navigation->GetDirectRewardVectorForMailUID(0, kMailKind) : -1;
    if (uid == -1) {
        global->setIsDirectRecieve(false);
        return;
    }
    // The record is copied before the reward is taken: receiving it may drop the mail.
    cMailBoxInfo* mail = cMailBox::sharedClass()->getMailBoxInfo(uid);
    const MailBoxInfo* record = mail ? mail->GetInfo() : nullptr;
    MailBoxInfo slot = record ? *record : MailBoxInfo{};
    navigation->RecieveDirectRewardVector(uid);
    // A mail without a record is still received, but the global copy keeps its earlier content.
    if (!record) return;
    slot.logkind = kMailKind;
    global->m_stDirectGetMailBoxInfo = slot;
}

void CStoryModeWorldRewardPopup::DirectGetEffectForGoodsStoryModeWorldRewardPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* popups = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    cDirectGetGoodsPopup* popup = popups ? cDirectGetGoodsPopup::node() : nullptr;
    if (!popup) return;
    // Closing the goods popup runs the receive step again, which takes a further waiting mail or
    // clears the flag.
    popup->setCloseCallback(
        m_life.guard([this](gfx::Node* sender) { DirectGetProcStoryModeWorldRewardPopup(sender); }));
    popups->addChild(popup);
}
