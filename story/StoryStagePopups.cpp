// @file The story stage's popups on the game scene.
#include "story/StoryStagePopups.h"

namespace STORYMODE {

CGameStartEffectPopup* CGameStartEffectPopup::createPopup() { return nullptr; }

CGameGuideSpecialBonus* CGameGuideSpecialBonus::createPopup() { return nullptr; }

CMissionInformationPopup* CMissionInformationPopup::createPopup_MissionInformation() { return nullptr; }

CDialogBox* CDialogBox::createDialogBox(int) { return nullptr; }

bool cSpecialStageModeMagicWand::init(int) { return false; }

cSpecialStageModeNotice* cSpecialStageModeNotice::node() { return nullptr; }

}  // namespace STORYMODE
