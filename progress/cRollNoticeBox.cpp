// @file The rolling notice box and its queue.
#include "progress/cRollNoticeBox.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/IRollNoticeBoxServices.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Layer.h"
#include "rules/ChannelGuideInfo.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "text/DataFileName.h"
#include "text/cUtil.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cLayout.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

// Shows short notices one after another in a strip at the top of the screen. `ShowNoticeBox`
// either hands a notice to `DotoShowNoticeBox` or appends it to the static queue. A box then runs
// by itself through engine actions: `showNoticeBox` slides it in, `slideNoticeBox` waits and
// scrolls the text, and `hideNoticeBox` closes it. The chain continues in `cleanup`, which takes
// the next notice from the queue and builds its box. Removing a box without clean-up therefore
// holds the queue still, which is what the scene change functions rely on.
std::deque<CNoticeData> cRollNoticeBox::s_deqRollNoticeDataList;
int cRollNoticeBox::s_iProcessObjCnt = 0;
// Not part of `CNoticeData`: it is read when the mission box is built, not when the notice is
// queued.
int cRollNoticeBox::s_iMissionKind = 0;

namespace {

constexpr float kCommandDelay = 0.3f;
constexpr int kCommandDelayTag = 10009;

constexpr float kSlideInSeconds = 0.2f;
constexpr float kWaitBeforeScroll = 1.5f;
constexpr float kWaitAfterScroll = 0.5f;
constexpr float kWaitWithoutScroll = 2.0f;
// Scroll time for each clip width of text at speed 100.
constexpr float kSecondsPerWidth = 3.0f;
// Share of the font size kept as margin: size 20 gives 3.
constexpr float kTextMargin = 0.15f;
constexpr float kMissionIconOffset = 100.0f;
constexpr int kSlideInSound = 59;
constexpr int kButtonSound = 7;
constexpr int kClientOptionScrollSpeed = 3;
constexpr int kTagChestPopupA = 121;
constexpr int kTagChestPopupB = 120;
constexpr int kTagTextClip = 7001;

cUiPopupLayer* CurrentPopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

void PlaySound(int se) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(se, false);
}

}  // namespace

cRollNoticeBox::cRollNoticeBox() { ++s_iProcessObjCnt; }

cRollNoticeBox::~cRollNoticeBox() {
    // Covers a box destroyed without clean-up, such as one whose `initNoticeBox` failed.
    // `m_tornDown` makes sure each box is subtracted from the count once.
    if (!m_tornDown) --s_iProcessObjCnt;
}

cRollNoticeBox* cRollNoticeBox::node() { return createSceneLayer<cRollNoticeBox>(); }

// The button check picks opposite name patterns: with a button, type 2 takes the scene ending in
// "2", while type 4 takes the one without it.
const char* cRollNoticeBox::sceneOfType(int type) {
    switch (type) {
    case 2: return cUtil::CheckShowRollAlarmButton(2) ? "server_roll_mission2" : "server_roll_mission";
    case 3: return "server_roll_achievements";
    case 4: return cUtil::CheckShowRollAlarmButton(4) ? "server_roll_collection" : "server_roll_collection2";
    default: return "server_roll_in";
    }
}

// --- the queue ---

cRollNoticeBox* cRollNoticeBox::ShowNoticeBox(const char* text, int type, const char* secondText, int value,
                                              int secondValue) {
    cCallTrace::recordCall("cRollNoticeBox::ShowNoticeBox", text ? text : "");
    cUiPopupLayer* layer = CurrentPopupLayer();
    // With no popup layer and nothing waiting the notice is dropped; if others wait, it joins
    // them.
    if (!layer && s_deqRollNoticeDataList.empty()) return nullptr;
    bool busy = false;
    if (s_deqRollNoticeDataList.size() < kMaxWaiting) {
        busy = layer && layer->getChildByTag(kTag) != nullptr;
    } else {
        // The shown box goes at once; its teardown brings up the first waiting notice.
        if (layer) layer->removeChildByTag(kTag, true);
        // With five waiting, the removal of a shown box takes one off the queue and the push below
        // brings it back to five.
        busy = true;
    }
    // A non-empty queue is enough to wait, even with no box on screen; otherwise a new notice
    // would overtake older ones.
    if (!s_deqRollNoticeDataList.empty() || busy) {
        s_deqRollNoticeDataList.push_back({text ? text : "", type, secondText ? secondText : "", value, secondValue});
        return nullptr;
    }
    return DotoShowNoticeBox(text, type, secondText, value, secondValue);
}

cRollNoticeBox* cRollNoticeBox::DotoShowNoticeBox(const char* text, int type, const char* secondText, int value,
                                                  int secondValue) {
    cUiPopupLayer* layer = CurrentPopupLayer();
    if (!layer) return nullptr;
    cRollNoticeBox* box = node();
    // The order matters: the scene supplies the controls, `resizeWithText` sets text and size, and
    // `showNoticeBox` measures both for the scroll and the slide.
    if (!box || !box->initNoticeBox(type, value, secondValue)) return nullptr;
    box->resizeWithText(text ? text : "", secondText);
    box->showNoticeBox();
    layer->addChild(box, kZOrder, kTag);
    return box;
}

void cRollNoticeBox::ClearRollNoticeBox() {
    cUiPopupLayer* layer = CurrentPopupLayer();
    if (!layer) return;
    // The clean-up runs before the queue is emptied, so with three waiting the first comes up and
    // the other two are discarded.
    layer->removeChildByTag(kTag, true);
    s_deqRollNoticeDataList.clear();
}

gfx::Node* cRollNoticeBox::GetRollNoticeBoxAndRemoveList(cSceneBase* scene) {
    cUiPopupLayer* layer = scene ? scene->getPopupLayer() : nullptr;
    gfx::Node* box = layer ? layer->getChildByTag(kTag) : nullptr;
    if (!box) return nullptr;
    box->retain();  // the layer's reference goes with the removal
    // Passing false skips `cleanup`, so the running actions survive and no queued notice comes up
    // in its place.
    box->removeFromParentAndCleanup(false);
    return box;
}

void cRollNoticeBox::ReAddRollNoticeBox(cSceneBase* scene, gfx::Node* box) {
    if (!box) return;
    if (cUiPopupLayer* layer = scene ? scene->getPopupLayer() : nullptr) {
        // A box that already has a parent must not be added again.
        if (!box->getParent()) layer->addChild(box, kZOrder, kTag);
    }
    // Balances the `retain` of `GetRollNoticeBoxAndRemoveList` and has to follow `addChild`, so
    // that the new layer holds the box first. It also runs when the scene has no popup layer.
    box->release();
}

void cRollNoticeBox::cleanup() {
    CCQ7ResizablePopupEx::cleanup();
    // A second clean-up of the same box must neither lower the count again nor take another
    // notice.
    if (m_tornDown) return;
    m_tornDown = true;
    --s_iProcessObjCnt;
    if (s_deqRollNoticeDataList.empty()) return;
    // Copied, because `pop_front` destroys the element while the call below still needs its
    // strings. An empty second text becomes null again, undoing the conversion made when it was
    // queued.
    const CNoticeData next = s_deqRollNoticeDataList.front();
    s_deqRollNoticeDataList.pop_front();
    DotoShowNoticeBox(next.text.c_str(), next.type, next.secondText.empty() ? nullptr : next.secondText.c_str(),
                      next.value, next.secondValue);
}

// --- one box ---

bool cRollNoticeBox::initNoticeBox(int type, int value, int secondValue) {
    // The popup's own opening action is switched off because `showNoticeBox` moves the box in
    // itself.
    if (!initWithMultiSceneOfFile(kFile, sceneOfType(type), false, kPopupOpenActionType_None)) return false;
    m_type = type;
    m_value = value;
    m_secondValue = secondValue;
    // Touches cannot close the box during the slide-in; `slideNoticeBox` turns this on.
    enableAutoCloseByTouch(false, false);
    setIsKeypad_closePopupEnabled(false);
    cLayout::setPositionByAnchor(this, cLayout::eVerticalAnchor_Top);
    cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Middle, getUINode(), true, nullptr);
    setCommandTarget(this, &cRollNoticeBox::OnCommand);
    setTag(kTag);
    if (m_bodyFont) {
        // With the anchor at the lower left, the x positions computed in `showNoticeBox` are the
        // text's left edge.
        m_bodyFont->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
        m_bodyFont->setTextAlignment(CCQ7Font::kTextAlignment_Left);
    }
    m_slideStartX = 0.0f;
    m_slideTargetX = 0.0f;
    m_slideDuration = 0.0f;
    return true;
}

void cRollNoticeBox::addMissionIcon(CCQ7Font* text) {
    const std::string scene = "mission_hud" + std::to_string(s_iMissionKind);
    if (CCQ7Sprite* icon = CCQ7Sprite::spriteMultiSceneWithFile("spr/lobby_mission.q7spr", scene.c_str())) {
        // The icon is a child of the text and scrolls along with it. The text starts 100 further
        // right to make room for it.
        icon->setPosition(gfx::Vec2(-kMissionIconOffset, 0.0f));
        text->addChild(icon);
    }
}

void cRollNoticeBox::addLandmark() {
    gfx::Node* layer = getControl("<_layer>landmark");
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!layer || !global) return;
    const _ACHIEVEMENT_INFO_DATA* info = global->getAchievementInfoData(m_value);
    // Both the achievement and its group entry for this landmark number must exist, otherwise the
    // layer stays empty.
    if (!info || !global->getAchievementGroupData(info->iBoxIndex, m_secondValue)) return;
    const std::string file = DataFileName(info->szSprName);
    const std::string scene = "landmark" + std::to_string(m_secondValue);
    CCQ7Sprite* landmark = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!landmark) return;
    landmark->aniSetPlayLoop(true);
    landmark->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    const gfx::Size room = layer->getContentSize();
    const gfx::Size own = landmark->getContentSize();
    // The smaller ratio fits the whole picture without distortion. A 100x100 picture in a 200x100
    // room gets min(2, 1) = 1 and is placed at x = 50. The size check avoids a division by zero.
    if (own.width > 0.0f && own.height > 0.0f) landmark->setScale(std::min(room.width / own.width, room.height / own.height));
    landmark->setPosition(gfx::Vec2((room.width - own.width * landmark->getScale()) / 2.0f, 0.0f));
    layer->addChild(landmark);
    landmark->playAnimation();
}

void cRollNoticeBox::addExchangeItem() {
    gfx::Node* layer = getControl("<_layer>item");
    const NEW_COLLECTION_INFO* row = layer ? RollNoticeBoxServices().exchangeLastRewardRow() : nullptr;
    if (!row) return;
    // The reward of the row: an item or store id, else a currency and its amount.
    const int32_t id = row->rewardItemUID;
    cUtil::AddIconImage(layer, -1, id > 0 ? id : 0, 0, id > 0 ? 0 : row->rewardCurrencyType, row->rewardCurrencyCount,
                        false);
}

gfx::Node* cRollNoticeBox::clipText(CCQ7Font* text) {
    gfx::Node* holder = getControl("<_layer>layer");
    if (!holder) return nullptr;
    if (auto* touch = dynamic_cast<gfx::Layer*>(holder)) touch->setTouchEnabled(false);
    const gfx::Size size = holder->getContentSize();
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::create();
    if (!clip) return nullptr;
    clip->setClippingRect(gfx::Rect(0.0f, 0.0f, size.width, size.height));
    clip->setContentSize(size);
    // Holds the text between leaving its old parent and entering the clip, when no parent owns it.
    gfx::RefPtr<gfx::Node> keep(text);
    text->removeFromParentAndCleanup(false);
    clip->addChild(text);
    holder->addChild(clip, 0, kTagTextClip);
    return clip;
}

void cRollNoticeBox::showNoticeBox() {
    if (CCQ7Font* text = m_bodyFont) {
        float offset = 0.0f;
        if (m_type == 2) {
            addMissionIcon(text);
            offset = kMissionIconOffset;
        } else if (m_type == 3) {
            addLandmark();
        } else if (m_type == 4) {
            addExchangeItem();
        }
        // The text keeps to one line: it scrolls instead of wrapping.
        text->enableLayout(false);
        float clipWidth = getUIRect().size.width;
        // Without a clip the text stays where it was and the popup's width is used instead.
        if (gfx::Node* clip = clipText(text)) clipWidth = clip->getContentSize().width;
        const float margin = text->getFontSize() * kTextMargin;
        const float width = text->getTextBounding().size.width;
        m_slideStartX = offset + margin / 2.0f;
        // The scroll ends with the text's right edge one margin inside the clip. With clip 300,
        // text 600, margin 3 and no icon it runs from 1.5 to -303, and -303 + 600 = 297.
        m_slideTargetX = clipWidth - (margin + width);
        const CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
        // Arabic reads from the right, so start and end change places. A short text of 100 in the
        // same clip then rests at 300 - 103 = 197, against the right side.
        if (localize && localize->getLanguage() == "ar") std::swap(m_slideStartX, m_slideTargetX);
        // Text that fits keeps a duration of 0, which `slideNoticeBox` takes as no scroll. The
        // second test keeps the clip width usable as a divisor.
        if (margin + width + offset >= clipWidth && clipWidth > 0.0f) {
            cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
            int64_t speed = tables ? tables->getClientOption(kClientOptionScrollSpeed) : 0;
            if (speed <= 0) speed = 100;
            // Speed is a percentage: text 600 in clip 300 takes 2 * 3 = 6 seconds at 100 and 3
            // seconds at 200.
            m_slideDuration = (width / clipWidth * kSecondsPerWidth) / (static_cast<float>(speed) / 100.0f);
        }
        text->setPosition(gfx::Vec2(m_slideStartX, 0.0f));
    }
    gfx::Node* root = getUINode();
    if (!root) {
        slideNoticeBox();
        return;
    }
    const float height = getUIRect().size.height;
    // Raised by the full height first, so the equal move down ends at the authored position.
    root->setPositionY(root->getPositionY() + height);
    root->runAction(gfx::Sequence::create(gfx::MoveBy::create(kSlideInSeconds, gfx::Vec2(0.0f, -height)),
                                          gfx::CallFunc::create([this]() { slideNoticeBox(); }), nullptr));
    PlaySound(kSlideInSound);
}

void cRollNoticeBox::slideNoticeBox() {
    enableAutoCloseByTouch(true, false);
    CCQ7Font* text = m_bodyFont;
    if (!text) {
        hideNoticeBox();
        return;
    }
    gfx::FiniteTimeAction* hide = gfx::CallFunc::create([this]() { hideNoticeBox(); });
    // A 6 second scroll stays for 1.5 + 6 + 0.5 = 8 seconds, a text that fits for 2, unless the
    // box is closed earlier.
    if (m_slideDuration > 0.0f) {
        text->runAction(gfx::Sequence::create(gfx::DelayTime::create(kWaitBeforeScroll),
                                              gfx::MoveTo::create(m_slideDuration, gfx::Vec2(m_slideTargetX, 0.0f)),
                                              gfx::DelayTime::create(kWaitAfterScroll), hide, nullptr));
    } else {
        text->runAction(gfx::Sequence::create(gfx::DelayTime::create(kWaitWithoutScroll), hide, nullptr));
    }
}

void cRollNoticeBox::hideNoticeBox() { closePopup(createPopupCloseAction()); }

gfx::FiniteTimeAction* cRollNoticeBox::createPopupCloseAction() {
    return gfx::MoveBy::create(kSlideInSeconds, gfx::Vec2(0.0f, getUIRect().size.height));
}

void cRollNoticeBox::OnCommand(gfx::Node*, void* command) {
    // A repeated press within the delay is ignored before any sound or script call.
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return;
    const std::string name = static_cast<const char*>(command);
    PlaySound(kButtonSound);
    // Scripts hear of every accepted command, not just "<btn>ok".
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name != "<btn>ok") return;
    if (cUiPopupLayer* layer = CurrentPopupLayer()) {
        layer->removeChildByTag(kTagChestPopupA, true);
        layer->removeChildByTag(kTagChestPopupB, true);
    }
    RollNoticeBoxServices().closeChestRevealWithExchangeReward();
    if (cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance()) queue->removeBySequence(popup_sequence_lobby_lucky_bonus_popup);
    // Other types stay open after "<btn>ok" and leave when their own timing ends.
    if (m_type == 2) {
        cUtil::runActionLink(6, "", 0);
        closePopup(createPopupCloseAction());
    } else if (m_type == 4) {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        // On the result scene the exchange notice neither jumps nor closes here, though the chest
        // popups are already removed.
        if (scenes && scenes->getCurSceneID() == SCENE_GAMERESULT) return;
        // The jump may take this box off its layer, so the extra reference keeps it valid for
        // `closePopup`.
        gfx::RefPtr<cRollNoticeBox> keep(this);
        RollNoticeBoxServices().exchangeGotoLastReward();
        closePopup(createPopupCloseAction());
    }
}
