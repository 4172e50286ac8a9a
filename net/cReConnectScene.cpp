// @file The reconnect scene.
#include "net/cReConnectScene.h"

#include <string>
#include <vector>

#include "core/IScriptServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cServerState.h"
#include "core/cZoneManager.h"
#include "data/cInventory.h"
#include "data/cNationRankCache.h"
#include "host/engine/Actions.h"
#include "host/render/Q7FileUtils.h"
#include "net/cNet.h"
#include "net/cStaticScheduler.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

// Shows a waiting layer and, after a short delay, throws away the client state that came from the
// server and connects to the master server again. StartScene builds the layer and queues
// StartReConnect as an action on this node. StartReConnect works in a fixed order: stop the
// watchdog, copy the account, reset and reload, put the account back, connect. EndScene drops the
// layer, so a later start builds it again.
constexpr float kStartDelay = 0.3f;
constexpr const char* kFile = "spr/ReConnect.q7spr";

/// The account strings a reconnect keeps, in the global state's order.
struct AccountCopy {
    std::vector<std::string> texts;
    int32_t messageBlocked = 0;
    int32_t restoreScene = 0;  ///< the scene to return to, remembered by the reconnect's start
};

// The account list macro is expanded here with getters and in restoreAccount with setters, so the
// position in the vector is the only link between a string and its field.
AccountCopy saveAccount(cGlobal* g) {
    AccountCopy copy;
#define ORVITH_SAVE_STRING(N) copy.texts.push_back(g->get##N());
    CGLOBAL_ACCOUNT_STRINGS(ORVITH_SAVE_STRING)
#undef ORVITH_SAVE_STRING
    copy.messageBlocked = g->getMessageBlocked();
    copy.restoreScene = g->getRestoreSceneID();
    return copy;
}

void restoreAccount(cGlobal* g, const AccountCopy& copy) {
    // Advances once per expanded setter: the first string of the list reads texts[0], the second
    // texts[1]. The copy must come from saveAccount, because an empty one would be read past its
    // end.
    std::size_t i = 0;
#define ORVITH_RESTORE_STRING(N) g->set##N(copy.texts[i++]);
    CGLOBAL_ACCOUNT_STRINGS(ORVITH_RESTORE_STRING)
#undef ORVITH_RESTORE_STRING
    g->setMessageBlocked(copy.messageBlocked);
    g->setRestoreSceneID(copy.restoreScene);
}

/// The search paths as the start-up sets them: downloaded files, the language pack, the contents.
void restoreSearchPaths() {
    // Cleared first, so that paths from before the reconnect do not stay registered beside the new
    // ones.
    Q7FileUtils::ClearSearchPath();
    const CLocalizeManager* localize = CLocalizeManager::sharedClass();
    Q7FileUtils::SetDownloadedCachePath(localize->GetDownloadedCachePath().c_str());
    Q7FileUtils::SetLanguagePackPath(localize->GetLanguagePackPath().c_str());
    // The contents pack is optional; an empty path is not registered.
    if (!localize->GetContentsPackPath().empty()) {
        Q7FileUtils::addSearchPath(localize->GetContentsPackPath().c_str(), 2, 3);
    }
}

}  // namespace

bool cReConnectScene::init() {
    if (m_initialized) return true;
    if (!cSceneBase::init()) return false;
    // Set only after the base init succeeded, so a failed init can be tried again.
    m_initialized = true;
    return true;
}

void cReConnectScene::StartScene() {
    cSceneBase::StartScene();
    // A second start without an EndScene in between keeps the existing layer and only refreshes
    // its text and animation.
    if (!m_pUILayer) {
        m_pUILayer = CCQ7UILayerEx::simpleUI(kFile, "ReConnect");
        if (m_pUILayer) addChild(m_pUILayer, 1);
    }
    if (m_pUILayer) {
        if (CCQ7Font* desc = m_pUILayer->getControlAsCCQ7Font("<text>Desc")) {
            desc->setText(cSingleton<cStringTable>::sharedClass()->getText("s1539").c_str());
        }
        if (CCQ7Layer* slot = m_pUILayer->getControlAsCCQ7Layer("<layer>Ani")) {
            // The layer may be a reused one, so the earlier animation is removed by its tag before
            // another is added under the same tag.
            slot->removeChildByTag(kAniTag, true);
            CCQ7Sprite* ani = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "ReConnectAni");
            // Falls back to the plain scene loader when the multi-scene one gives nothing; if both
            // fail the slot stays empty.
            if (!ani) ani = CCQ7Sprite::spriteSceneWithFile(kFile, "ReConnectAni");
            if (ani) {
                ani->aniSetPlayLoop(true);
                ani->playAnimation();
                slot->addChild(ani, 0, kAniTag);
            }
        }
    }
    // Queued outside the layer checks, so the reconnect runs even when the UI file could not be
    // loaded.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kStartDelay),
                                    gfx::CallFunc::create([this]() { StartReConnect(); }), nullptr));
}

void cReConnectScene::EndScene() {
    cSceneBase::EndScene();
    if (m_pUILayer) {
        m_pUILayer->removeFromParentAndCleanup(true);
        // The pointer is cleared with the removal, since StartScene takes a non-null pointer for a
        // usable layer.
        m_pUILayer = nullptr;
    }
}

CCQ7UILayer* cReConnectScene::getUILayer() { return m_pUILayer; }

void cReConnectScene::StartReConnect() {
    // Ends the periodic jobs before the reset; until Play schedules them again, the silence check
    // cannot close the connection being made below.
    cSingleton<cStaticScheduler>::sharedClass()->Stop();
    cGlobal* global = cGlobal::sharedClass();
    // Has to be taken before either reset below, which may clear these fields.
    const AccountCopy account = saveAccount(global);

    // Story mode or a running high script takes the narrower entry point ReconnectModeInit;
    // otherwise the global state gets its ordinary Init.
    if (StoryModeServices().IsStoryMode() || ScriptServices().IsHighScriptRun()) {
        global->ReconnectModeInit();
    } else {
        global->Init();
    }
    // Asked for after the global reset, so it is the current inventory that is initialised; there
    // may be none.
    if (cInventory* inventory = global->getInventory()) inventory->Init();
    global->LoadRgnInfo();
    cSingleton<cNationRankCache>::sharedClass()->init();
    cUtil::UpdateClientPush();
    restoreSearchPaths();

    // Comes after all resets and reloads, so none of them can overwrite the account, and before
    // the connect, so the values are in place when the connection starts.
    restoreAccount(global, account);

    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (const cServerState* state = cZoneManager::sharedClass()->getServerState()) {
        cNet::sharedClass()->connectToMaster(state->getIP().c_str(), static_cast<unsigned short>(state->getPort()));
    } else if (scenes && scenes->getCurScene()) {
        cNet::sharedClass()->ShowMessageBoxDisconnect(0, kNoServerStateCode);
    }
}
