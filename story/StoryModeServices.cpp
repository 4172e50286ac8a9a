// @file Story mode's answers to the code below the feature folders, linked while the program loads.
#include "core/IStoryModeServices.h"

#include "story/CNetworkManager.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldRewardPopup.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"

namespace {

using STORYMODE::CStoryModeManager;

// Implements the story interface that lower layers call, so that they need no knowledge of the
// story classes. Most calls pass straight to the STORYMODE functions or to one of the story
// singletons; the reward popup calls first check the node's real type. Release drops the
// singletons behind these answers, and the registration object at the end makes the class
// available.
class cStoryModeServices final : public IStoryModeServices {
public:
    bool IsStoryMode() override { return STORYMODE::IsStoryMode(); }
    bool IsStoryModeMyPlayer(int seat) override { return STORYMODE::IsStoryModeMyPlayer(seat); }
    bool IsEpisodeQuestMode() override { return STORYMODE::IsEpisodeQuestMode(); }
    bool IsSpecialStageMode() override { return STORYMODE::IsSpecialStageMode(); }
    bool IsSpecialModeActive(int mode) override { return STORYMODE::IsSpecialModeActive(mode); }
    bool IsStoryModeClear(int stage) override { return STORYMODE::IsStoryModeClear(stage); }
    int GetStoryModePlayStage() override { return CStoryModeManager::sharedClass()->getStoryModePlayStage(); }

    const _stSTORY_STAGE_INFO* GetLastClearStageInfo(int episode) override {
        return CStoryModeManager::sharedClass()->GetLastClearStageInfo(episode);
    }
    const _stSTORY_STAGE_INFO_SPECIAL* GetSpecialStageInfo(int group) override {
        return STORYMODE::CStorySpecialStageModeManager::sharedClass()->GetSpecialStageInfo(group);
    }

    void checkNewIcon(int level, bool orAbove) override { STORYMODE::checkNewIcon(level, orAbove); }
    void SetGamePause() override { STORYMODE::SetGamePause(); }
    void SetStoryModeExit(int sceneId, int retryStage, int openEffectKind, bool prepareOnly) override {
        STORYMODE::SetStoryModeExit(sceneId, retryStage, openEffectKind, prepareOnly);
    }
    void ClearAll() override { cSingleton<CStoryModeManager>::sharedClass()->ClearAll(); }
    void EndStoryModeForRestart() override {
        CStoryModeManager* story = cSingleton<CStoryModeManager>::sharedClass();
        // The change-scene id is zeroed first, so EndStoryMode(true) already finds 0 when it
        // starts.
        story->setChangeSceneID(0);
        story->EndStoryMode(true);
    }
    bool RelayGameMessage(const void* message, int size, int id) override {
        // The message is passed on as untyped bytes with its size and id, and the network
        // manager's own answer is returned unchanged.
        return cSingleton<STORYMODE::CNetworkManager>::sharedClass()->RecvProcessPacket(message, size, id);
    }
    void SetStoryModeReconnect(bool ask) override {
        cSingleton<STORYMODE::CNetworkManager>::sharedClass()->SetStoryModeReconnect(ask);
    }
    void DirectGetEffectForGoodsWorldReward(gfx::Node* popup) override {
        // The popup arrives as a plain node. The cast yields null for a null pointer or another
        // node type, and the call then does nothing.
        if (auto* reward = dynamic_cast<CStoryModeWorldRewardPopup*>(popup))
            reward->DirectGetEffectForGoodsStoryModeWorldRewardPopup();
    }
    void DirectGetProcWorldReward(gfx::Node* popup) override {
        // The handler takes a sender node, and there is none when the call comes through this
        // interface.
        if (auto* reward = dynamic_cast<CStoryModeWorldRewardPopup*>(popup))
            reward->DirectGetProcStoryModeWorldRewardPopup(nullptr);
    }
    void Release() override {
        // Purges the story manager first and then the event, network and special-stage managers; a
        // story singleton added behind this interface needs its own line here.
        CStoryModeManager::purgeSharedClass();
        STORYMODE::CStoryModeEventManager::purgeSharedClass();
        STORYMODE::CNetworkManager::purgeSharedClass();
        STORYMODE::CStorySpecialStageModeManager::purgeSharedClass();
    }
};

// This object's constructor runs during static initialization and does the linking, so the object
// has to stay although nothing here refers to it by name.
cServiceLink<IStoryModeServices>::Registration<cStoryModeServices> g_link;

}  // namespace
