// @file The popup of a received landmark achievement reward.
#include "progress/cCollectionAchievementRewardPopup.h"

#include <string>

#include "host/engine/Actions.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementScene.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/TarnelItemRecords.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "host/render/Q7XSprAni.h"
#include "ui/cImgNumber.h"

using namespace collectionui;

namespace {

// Fills the reward popup once from the achievement id and then plays two effects from the result
// file. The id leads to the achievement's table row, the row to the reward item, and the item to
// the name, icon and amount shown. The title effect starts at once, while the item effect waits
// for the start time of its layer's track. Both go through one helper that empties the target
// layer before it adds the effect.
constexpr const char* kResultFile = "spr/pop_result.q7spr";

/// The multi-scene of the result file played once at the centre of the layer (emptied first).
void PlayOnce(gfx::Node* layer, const char* scene) {
    // A layout without the layer skips the effect; the rest of the popup is unaffected.
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    if (CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kResultFile, scene)) {
        const gfx::Size room = layer->getContentSize();
        effect->setPosition(gfx::Vec2(room.width / 2.0f, room.height / 2.0f));
        layer->addChild(effect);
        effect->playAnimation();
    }
}

}  // namespace

bool cCollectionAchievementRewardPopup::init(int achievement) {
    if (!initWithMultiSceneOfFile("spr/achievements.q7spr", "pop_reward", true, 1)) return false;
    // Stored before the build call, which reads the id from the member.
    m_nAchievementID = achievement;
    setCommandTarget(this, &cCollectionAchievementRewardPopup::OnCommand);
    buildCollectionAchievementRewardPopup();
    return true;
}

void cCollectionAchievementRewardPopup::buildCollectionAchievementRewardPopup() {
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(m_nAchievementID) : nullptr;
    const _ITEM_INFO* item = info ? global->GetItemInfo(info->nRewardItemID) : nullptr;
    // Without global data, a table row or an item, the popup still opens, but its texts stay as
    // laid out and neither effect is played.
    if (!item) return;
    const int itemId = item->itemInfoUID;
    cUtil::SetIconName(getControlAsCCQ7Font("<text>ruby"), itemId, -1, 0, item->itemValue);
    if (gfx::Node* icon = getControl("<layer>icon_reward")) cUtil::AddIconImage(icon, 0, itemId, -1, 0, item->itemValue, false);
    if (auto* number = dynamic_cast<cImgNumber*>(getControl("<imgNum>score_number")))
        number->SetText(cUtil::NumToMoney(item->itemValue, 0, "").c_str(), true);
    if (CCQ7Font* description = getControlAsCCQ7Font("<text>description01")) {
        std::string text = Text("mg5459");
        STRINGUTIL::replace(text, "##MAP_NAME##", cCollectionAchievementScene::achievementTitle(m_nAchievementID));
        description->setText(text.c_str());
    }
    PlayOnce(getControl("<layer>Eft_Reward_Title"), "Eft_Reward_Title");
    setItemEffect();
}

void cCollectionAchievementRewardPopup::setItemEffect() {
    if (ControlProperty* record = getControlProperty("<layer>eft_item_1")) {
        const XTrackData* track = record->getTrackPtr();
        // The track start is in milliseconds, the delay in seconds: 1500 gives 1.5. A record
        // without a track gives a delay of 0.
        const float start = track ? static_cast<float>(track->start) / 1000.0f : 0.0f;
        runAction(gfx::Sequence::create(gfx::DelayTime::create(start), gfx::CallFunc::create([this] {
                                            PlayOnce(getControl("<layer>eft_item_1"), "Eft_Reward_On_Storymode");
                                        })));
    }
}

void cCollectionAchievementRewardPopup::OnCommand(gfx::Node*, void* command) {
    // Commands that takeCommand turns down end here, before the name is compared.
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kButtonSound)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>close" || name == "<btn>ok") closePopup();
}
