// @file The game's answers to the tutorial selection of the data tables, linked while the program loads: the last
// game's result, the card upgrade popup, the shop's tab and story mode's stages.
#include "core/ITutorialSelectionServices.h"

#include "core/SceneTypes.h"
#include "core/cSceneManager.h"
#include "ingame/board/INGAME_DATA.h"
#include "items/cCharacterUpgradeResultPopup.h"
#include "shop/cGachaScene.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "story/STORYMODE.h"

namespace {

using STORYMODE::CStoryModeManager;

// Answers the tutorial selection's questions by asking the battle data, the upgrade popup, the
// scenes and story mode at the moment of the call. The class keeps no state of its own, so an
// answer is only as current as the globals and scenes behind it. The two answers read from a scene
// fall back to 0 when that scene is not there.
class cTutorialSelectionServices final : public ITutorialSelectionServices {
public:
    bool IsMyPlayerWin() override { return INGAME::DATA::IsMyPlayerWin(); }
    bool isCardUpgradeTutorialWaiting() override {
        // Both must hold: a positive count without a level 3 card, or the card with a count of 0,
        // answers false.
        return cCharacterUpgradeResultPopup::s_iTutorialCount > 0 && cCharacterUpgradeResultPopup::level3Card;
    }
    int gachaIndexOfView() override {
        auto* shop = dynamic_cast<cGachaScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_GACHA));
        // A missing shop scene gives 0, which a caller cannot tell from a view index of 0.
        return shop ? shop->onscriptCommandMessage("indexOfView", 0, 0) : 0;
    }

    bool IsWinCondition() override { return STORYMODE::IsWinCondition(); }
    const _stSTORY_STAGE_INFO* GetStageInfo(int stage) override {
        return CStoryModeManager::sharedClass()->GetStageInfo(stage);
    }
    const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int stage) override {
        return STORYMODE::GetStoryModeBaseInfo(stage);
    }
    int GetEpisodeNumChangeViewID(int stage) override { return STORYMODE::GetEpisodeNumChangeViewID(stage); }
    int GetPrevStageIndex(int stage, int episode) override { return STORYMODE::GetPrevStageIndex(stage, episode); }
    int GetEpisodeFirstStageIndex(int episode) override { return STORYMODE::GetEpisodeFirstStageIndex(episode); }
    int GetWorldMapEpisode() override {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        // The cast yields null both for no scene and for a scene of another class, so one test
        // below covers both.
        const auto* map = scenes ? dynamic_cast<const CStoryModeWorldMap*>(scenes->GetSceneBase(SCENE_STORYMODE))
                                 : nullptr;
        return map ? map->getCurEpisode() : 0;
    }
};

cServiceLink<ITutorialSelectionServices>::Registration<cTutorialSelectionServices> g_link;

}  // namespace
