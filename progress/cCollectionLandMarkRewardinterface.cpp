// @file The reward panel of a landmark achievement.
#include "progress/cCollectionLandMarkRewardinterface.h"

#include <string>

#include "net/cNet.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementScene.h"
#include "rules/ChannelGuideInfo.h"
#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cSimpleBalloon.h"

using namespace collectionui;

namespace {

// Shows the reward of a landmark achievement and sends the claim for it. setInfo reads the claim
// state and the reward item afresh and sets each control from them, then updateBtnRewardPosition
// lines up the icon and amount. OnCommand sends the claim or opens a hint, but does not change the
// panel itself. The new look comes when the scene reports a registration or a completed box and
// onNotify runs setInfo again.
constexpr const char* kFile = "spr/achievements.q7spr";
constexpr int kRewardReady = 1;
constexpr int kRewardNotYet = 2;
constexpr int kRewardReceived = 3;
constexpr float kTipSeconds = 5.0f;

// Some controls may be absent from the loaded scene; those are passed over.
void Show(gfx::Node* node, bool show) {
    if (node) node->setVisible(show);
}

/// A node's first x position, kept in its user value (in hundredths) the first time it is laid out.
float FirstX(gfx::Node* node) {
    // The added 1 keeps 0 free as the mark for "not stored yet", even for a node at x 0. An x of
    // 120.5 is stored as 12051 and read back as (12051 - 1) / 100 = 120.5.
    if (node->getUserValue() == 0) node->setUserValue(static_cast<int64_t>(node->getPositionX() * 100.0f) + 1);
    return static_cast<float>(node->getUserValue() - 1) / 100.0f;
}

}  // namespace

bool cCollectionLandMarkRewardinterface::init(int achievement) {
    if (!initWithMultiSceneOfFile(kFile, "reward")) return false;
    m_nAchievementID = achievement;
    // The argument 0 keeps the achievement stored just above; onNotify refreshes the panel in the
    // same way.
    setInfo(0);
    setCommandTarget(this, &cCollectionLandMarkRewardinterface::OnCommand);
    return true;
}

void cCollectionLandMarkRewardinterface::setInfo(int achievement) {
    if (achievement > 0) m_nAchievementID = achievement;
    cGlobal* global = Global();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(m_nAchievementID) : nullptr;
    if (!info) return;
    // The claim state does not need the reward item; its icons and amount do.
    const int state = global->getUserCollectionAchievementReward(m_nAchievementID);
    const bool received = state == kRewardReceived;
    // The real button and its dimmed picture exclude each other: state 1 shows the button with the
    // new mark, any other state the dimmed one.
    Show(getControl("<btn>btn_reward"), state == kRewardReady);
    Show(getControl("<_scene>newReward"), state == kRewardReady);
    Show(getControl("<scene>btn_reward_d"), state != kRewardReady);
    // The blank area takes clicks only while the reward is still to be earned, since its hint has
    // no use once the reward is ready or received.
    if (auto* blank = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>blank"))) blank->setEnabled(state == kRewardNotYet);
    const _ITEM_INFO* item = global->GetItemInfo(info->nRewardItemID);
    if (!item) return;
    const bool coin = !received && item->category != 0;
    const bool ruby = !received && item->category != 1;
    Show(getControl("<_scene>icon_coin"), coin);
    Show(getControl("<_scene>icon_coin_dim"), coin);
    Show(getControl("<_scene>icon_ruby"), ruby);
    Show(getControl("<_scene>icon_dim"), ruby);
    const std::string amount = cUtil::NumToMoney(item->itemValue, 0, "");
    // Both copies of the amount get the same text, one for the ready and one for the dimmed
    // button. Once the reward is received they give way to ruby_num_d.
    for (const char* name : {"<_text>ruby_num", "<_text>ruby_num_dim"}) {
        if (CCQ7Font* text = getControlAsCCQ7Font(name)) {
            text->setText(amount.c_str());
            text->setVisible(!received);
        }
    }
    Show(getControl("<_text>ruby_num_d"), received);
    // Has to follow the texts, because the layout measures the width of the amount just set.
    updateBtnRewardPosition();
}

void cCollectionLandMarkRewardinterface::updateBtnRewardPosition() {
    gfx::Node* button = getControl("<btn>btn_reward");
    gfx::Node* dimmedButton = getControl("<scene>btn_reward_d");
    gfx::Node* icon = getControl("<_scene>icon_coin");
    gfx::Node* amount = getControl("<_text>ruby_num");
    if (!button || !icon || !amount) return;
    // The icon and the amount, as one group, centred on the button.
    const float iconX = FirstX(icon);
    const float amountX = FirstX(amount);
    auto* font = dynamic_cast<CCQ7Font*>(amount);
    // The bounding of the drawn text is preferred, as it follows the amount's length; the content
    // size serves when the control is not a font.
    const float textWidth = font ? font->getTextBounding().size.width : amount->getContentSize().width;
    const float iconWidth = icon->getContentSize().width;
    const float groupWidth = (amountX - iconX) + textWidth;
    const float shift = button->getPositionX() - (iconX - iconWidth / 2.0f + groupWidth / 2.0f);
    icon->setPositionX(iconX + shift);
    amount->setPositionX(amountX + shift);
    if (!dimmedButton) return;
    // The dimmed copies take the same shift plus the distance between the two buttons. With the
    // dimmed button 10 further right and a shift of 5, they move 15 from their own first x.
    const float offset = dimmedButton->getPositionX() - button->getPositionX();
    if (gfx::Node* dimIcon = getControl("<_scene>icon_coin_dim")) dimIcon->setPositionX(FirstX(dimIcon) + shift + offset);
    if (gfx::Node* dimAmount = getControl("<_text>ruby_num_dim")) dimAmount->setPositionX(FirstX(dimAmount) + shift + offset);
}

void cCollectionLandMarkRewardinterface::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    const bool claim = name == "<btn>btn_reward";
    // Each command has to pass takeCommand before it acts; the claim differs from the other
    // buttons in its sound.
    if (!STORYMODE::popups::takeCommand(name.c_str(), claim ? kRewardSound : kButtonSound)) return;
    if (claim) {
        cGlobal* global = Global();
        // Asked again at the click, so no request goes out if the reward is not claimable at that
        // moment.
        if (global && global->IsUserCollectionAchievementReward(m_nAchievementID)) {
            if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ACHIEVEMENT_LANDMARK_BOX_COMPLETE(m_nAchievementID);
        }
        return;
    }
    if (name == "<btn>blank") {
        auto* reward = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>btn_reward"));
        gfx::Node* blank = getControl("<btn>blank");
        // The hint is shown only where no claim is possible: the reward button is missing, hidden
        // or disabled.
        if (blank && (!reward || !reward->isVisible() || !reward->getIsEnabled())) {
            cSimpleBalloon* balloon =
                cSimpleBalloon::showWithNodeCustom(blank, Text("mg5671").c_str(), kTagHint, kFile, "balloon", 3, 3, nullptr);
            if (balloon) {
                const gfx::Size size = blank->getContentSize();
                // Moved from its default place by half the width and the full height of the blank
                // area: for 80 by 40 that is 40 across and 40 up.
                balloon->setPosition(balloon->getPosition() + gfx::Vec2(size.width / 2.0f, size.height));
            }
        }
    } else if (name == "<btn>info") {
        if (gfx::Node* tip = getControl("<layer>tip")) {
            if (cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(tip, Text("mg5510").c_str(), kTagTip, kFile,
                                                                             "balloon", 1, 2, nullptr))
                balloon->timeToSayGoodbye(kTipSeconds);
        }
    }
}

void cCollectionLandMarkRewardinterface::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    // The two events that can change the claim state: a new landmark may make the reward ready,
    // and a completed box marks it as received. Focus events leave the panel alone.
    if (event == COLLECTION_EVENT_REGISTER || event == COLLECTION_EVENT_BOX_COMPLETE) setInfo(0);
}

void cCollectionLandMarkRewardinterface::onExit() {
    // Leaves the subject before the base class takes the node down, so no event reaches a panel on
    // its way out.
    removeFromSubject();
    CCQ7UILayerEx::onExit();
}
