// @file The level-up ceremony.
#include "shop/cLevelupContentsOpen.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/LayerColor.h"
#include "progress/MISSION.h"
#include "room/cRoomScene.h"
#include "shop/ShopUi.h"
#include "shop/cContentsOpenLayer.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "social/cMailBox.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cNavigationSystem.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

// Plays the level-up ceremony as a queue of small functions. `init` copies the level's rows and
// queues the steps by reward kind; `runFunction` takes the front step, and `delayNextFunction`
// schedules the one after it. Steps mostly come in pairs: a `setStep...` starts an animation and
// waits for its length, and its `skip...` partner tidies up, whether the time ran out or a press
// cut it short. The mail step waits on its own timer, which the receive callbacks stop.
// `setStepEnd` comes last and reveals the end buttons, which lead to a link or, through
// `SetHideAction`, to `destroy`.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kLevelUpMailKind = 70;
constexpr int kEffectOpenLevelOption = 52;
constexpr int kRewardLevel = 1, kRewardContents = 2, kRewardBoth = 3;

// Table text fields have a fixed width and may lack a NUL, so the length is bounded by the field's
// size.
std::string Bare(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

/// A once-playing animation of the ceremony file added to the host; null when the scene is missing.
CCQ7AnimationUILayer* AddAnimation(gfx::Node* host, const char* scene, int tag) {
    if (!host) return nullptr;
    CCQ7AnimationUILayer* animation = CCQ7AnimationUILayer::simpleUI(kFile, scene, true);
    if (!animation) return nullptr;
    animation->aniSetPlayLoop(false);
    // Pausing on the end keeps the last frame on screen until a later step removes the node.
    animation->aniSetPauseOnEnd(true);
    // Content nodes are found by tag, so an earlier child of this tag goes first and a repeated
    // step doesn't stack two.
    host->removeChildByTag(tag, true);
    host->addChild(animation, 0, tag);
    return animation;
}

// A missing animation counts as 0 s, so its step passes straight on and the queue doesn't stall.
float LengthOf(CCQ7AnimationUILayer* animation) { return animation ? animation->aniGetLength() : 0.0f; }

}  // namespace

cLevelupContentsOpen* cLevelupContentsOpen::create() {
    return gfx::init_autorelease(new (std::nothrow) cLevelupContentsOpen(),
                                 [](cLevelupContentsOpen* made) { return made->gfx::Layer::init(); });
}

cLevelupContentsOpen* cLevelupContentsOpen::create(int level) {
    return gfx::init_autorelease(new (std::nothrow) cLevelupContentsOpen(),
                                 [level](cLevelupContentsOpen* made) { return made->init(level); });
}

cLevelupContentsOpen* cLevelupContentsOpen::show(int level, gfx::Node* parent, int zOrder, int tag) {
    cCallTrace::recordCall("cLevelupContentsOpen::show",
                           std::to_string(level) + "," + std::to_string(zOrder) + "," + std::to_string(tag));
    if (!parent) parent = cSingleton<cSceneManager>::sharedClass()->getCurScene();
    if (!parent) return nullptr;
    // The old child goes before the new one is built; if `create` then fails, the tag stays empty
    // and the caller gets null.
    parent->removeChildByTag(tag, true);
    cLevelupContentsOpen* ceremony = create(level);
    if (ceremony) parent->addChild(ceremony, zOrder, tag);
    return ceremony;
}

gfx::Node* cLevelupContentsOpen::getContentNode() const { return m_ceremony; }

bool cLevelupContentsOpen::init(int level) {
    if (!gfx::Layer::init()) return false;
    m_level = level;
    m_ceremony = CCQ7PopupX::simplePopup(kFile, "popGameReward_Max_N", false, 0);
    if (!m_ceremony) return false;
    m_ceremony->setCommandTarget(this, &cLevelupContentsOpen::OnCommand);
    addChild(m_ceremony, 1);
    setKeypadEnabled(true);
    // These stay hidden until `setStepEnd` reveals the ones that fit the end button kind.
    for (const char* hidden : {"<btn>next", "<btn>next2", "<btn>after"}) Show(m_ceremony, hidden, false);

    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const stLevelRewardTableInfo* reward = tables ? tables->GetLevelRewardTableInfo(level) : nullptr;
    const _stContentsOpenData* contents = tables ? tables->GetContentsOpenInfo(level) : nullptr;
    if (reward) m_reward = *reward;
    if (contents) m_contents = *contents;
    m_hasReward = reward != nullptr;
    m_hasContents = contents != nullptr;
    // Both rows are needed: with just one of them no step is queued and the ceremony ends by
    // itself.
    if (m_hasReward && m_hasContents) {
        const std::string caption = Text(Bare(m_contents.buttonKey, sizeof(m_contents.buttonKey)).c_str()).c_str();
        if (m_contents.endButtonKind == 1) SetText(m_ceremony, "<_text>after", caption);
        if (m_contents.endButtonKind == 2) SetText(m_ceremony, "<_text>next", caption);
        if (CCQ7Sprite* fireworks = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "popGameReward_Max_N_fireworks")) {
            fireworks->aniSetPlayLoop(false);
            m_ceremony->addChild(fireworks);
            fireworks->playAnimation();
        }
        if (gfx::LayerColor* shade = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0))) {
            addChild(shade, -1);
            shade->runAction(gfx::FadeTo::create(0.1f, 230));
        }
        // Kind 1 queues 7 steps (six for level, reward and mail, plus the end), kind 2 queues 5,
        // and kind 3 queues 11 with the level part first. The order of these calls is the order of
        // play, and each skip must directly follow the step it finishes.
        const int kind = m_reward.iRewardKind;
        if (kind == kRewardLevel || kind == kRewardBoth) {
            setFunction([this] { setStepLevel(); });
            setFunction([this] { skipStepLevel(); });
            setFunction([this] { setStepLevelReward(); });
            setFunction([this] { skipStepLevelReward(); });
            setFunction([this] { setStepReceiveReward(); });
            setFunction([this] { skipStepReceiveReward(); });
        }
        if (kind == kRewardContents || kind == kRewardBoth) {
            setFunction([this] { setContentsText(); });
            setFunction([this] { skipContentsText(); });
            setFunction([this] { setContentsOpen(); });
            setFunction([this] { skipContentsOpen(); });
        }
        if (kind >= kRewardLevel && kind <= kRewardBoth) setFunction([this] { setStepEnd(); });
    }
    // The first step runs here, inside `init`, so it has already left the queue when `create`
    // returns.
    if (m_steps.empty()) endNextFrame();
    else runFunction();
    return true;
}

// The delay also matters because `init` runs before `show` has added the node and before a caller
// can register the end callback; ending at once would miss both.
void cLevelupContentsOpen::endNextFrame() {
    // Nothing would ever close a ceremony without steps: it ends as destroy does, one frame after it shows.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.0f), gfx::CallFunc::create([this] { destroy(); })));
}

// --- the step queue ---

void cLevelupContentsOpen::delayNextFunction(float seconds, int tag) {
    // A pending step timer is replaced, so a press that calls this with 0 s brings the next step
    // forward instead of adding a second timed one. The step timer is the one stopped even when
    // the new action carries another tag.
    stopActionByTag(kStepTimerTag);
    gfx::Action* next = gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([this] { runFunction(); }));
    if (!next) return;
    next->setTag(tag);
    runAction(next);
}

void cLevelupContentsOpen::runFunction() {
    if (m_steps.empty()) return;
    // The step is moved out before the pop, which destroys the queue's own element. The count
    // therefore excludes the running step, and an empty queue means that the last step has already
    // started. A timer that fires on an empty queue does nothing.
    std::function<void()> step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
}

// --- the steps ---

void cLevelupContentsOpen::setStepLevel() {
    CCQ7AnimationUILayer* level = AddAnimation(getContentNode(), "popGameReward_Max_N_step_0", kLevelTag);
    if (level) SetText(level, "<_imgNum>level_number", cUtil::NumToString(m_level, -1, "_"));
    nextAfter(LengthOf(level));
}

void cLevelupContentsOpen::skipStepLevel() {
    gfx::Node* content = getContentNode();
    if (auto* level = dynamic_cast<CCQ7AnimationUILayer*>(content ? content->getChildByTag(kLevelTag) : nullptr))
        level->aniSetCurrentTime(level->aniGetLength());
    nextAfter(0.0f);
}

void cLevelupContentsOpen::setStepLevelReward() {
    gfx::Node* content = getContentNode();
    const int item = m_reward.iItemId;
    // A reward row without an item skips the display but still moves the queue on.
    if (!m_hasReward || item <= 0 || !content) {
        nextAfter(0.0f);
        return;
    }
    if (CCQ7Sprite* back = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "popGameReward_Max_N_step_1_B")) {
        // The backdrop loops for as long as it stays, so the step's length is taken from the front
        // animation alone.
        back->aniSetPlayLoop(true);
        content->removeChildByTag(kRewardBackTag, true);
        content->addChild(back, 0, kRewardBackTag);
        back->playAnimation();
    }
    CCQ7AnimationUILayer* front = AddAnimation(content, "popGameReward_Max_N_step_1_F", kRewardFrontTag);
    if (front) {
        if (gfx::Node* icon = front->getControl("<_layer>RewardItem")) cUtil::AddIconImage(icon, 0, item, -1, -1, -1, false);
        cUtil::SetIconName(front->getControlAsCCQ7Font("<_text>reward"), item, -1, -1, -1);
    }
    nextAfter(LengthOf(front));
}

// The reward stays on screen during the mail step; `skipStepReceiveReward` clears it when contents
// follow.
void cLevelupContentsOpen::skipStepLevelReward() { nextAfter(0.0f); }

void cLevelupContentsOpen::setStepReceiveReward() {
    DirectGetProcLevelUp(nullptr, true);
    // The wait has its own tag so that the receive callbacks can stop it. It also bounds the step:
    // with no answer the queue moves on after 3 s.
    delayNextFunction(kMailWaitSeconds, kMailWaitTag);
}

void cLevelupContentsOpen::skipStepReceiveReward() {
    // Kind 1 has nothing further to show, so the level and reward stay up behind the end buttons.
    // Kind 3 clears them to make room for the contents.
    if (m_reward.iRewardKind != kRewardLevel) {
        if (gfx::Node* content = getContentNode())
            for (int tag : {kLevelTag, kRewardBackTag, kRewardFrontTag}) content->removeChildByTag(tag, true);
        Show(m_ceremony, "<scene>bg", false);
        Show(m_ceremony, "<btn>popClose", false);
    }
    nextAfter(0.0f);
}

void cLevelupContentsOpen::setContentsText() {
    // Hidden here as well because kind 2 starts with this step and never runs
    // `skipStepReceiveReward`.
    Show(m_ceremony, "<scene>bg", false);
    Show(m_ceremony, "<btn>popClose", false);
    nextAfter(LengthOf(AddAnimation(getContentNode(), "popGameReward_Max_N_step_2", kTitleTag)));
}

void cLevelupContentsOpen::skipContentsText() {
    if (gfx::Node* content = getContentNode()) content->removeChildByTag(kTitleTag, true);
    nextAfter(0.0f);
}

void cLevelupContentsOpen::setContentsOpen() {
    CCQ7AnimationUILayer* roll = m_hasContents ? AddAnimation(getContentNode(), "popGameReward_Max_N_step_3_F", kRollTag) : nullptr;
    if (!roll) {
        nextAfter(0.0f);
        return;
    }
    std::vector<_stContentsOpenData> rows;
    if (cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance()) tables->GetContentsOpenEqualRange(m_level, rows);
    if (gfx::Node* host = roll->getControl("<layer>rolling"))
        if (cContentsOpenLayer* layer = cContentsOpenLayer::create(this, roll, kFile, "MapRoll_Main", "MapRoll_Right",
                                                                   "MapRoll_Left", m_level))
            host->addChild(layer);
    // The roll animation plays once per contents row, so the step lasts the product: a 1.5 s roll
    // over 4 rows holds it for 6 s, and no rows give 0 s.
    nextAfter(roll->aniGetLength() * static_cast<float>(rows.size()));
}

// The roll is left in place, since the end buttons act on its centre row.
void cLevelupContentsOpen::skipContentsOpen() { nextAfter(0.0f); }

void cLevelupContentsOpen::showAfter(const char* control, float delay, float raise) {
    gfx::Node* node = m_ceremony ? m_ceremony->getControl(control) : nullptr;
    if (!node) return;
    // The shift applies at once, while the reveal waits for the delay. It is relative to the
    // current position, so calling this twice for one control would raise it twice.
    if (raise != 0.0f) node->setPositionY(node->getPositionY() + raise);
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::Show::create()));
}

void cLevelupContentsOpen::setStepEnd() {
    // Kinds 2 and 3 end on the contents roll, where the buttons sit 50 higher; the close button
    // keeps its place.
    const float raise = m_reward.iRewardKind != kRewardLevel ? 50.0f : 0.0f;
    // After a roll this is the centre row's button kind, not necessarily that of the row read in
    // `init`. Kind 1 offers go-now beside a plain close, other non-zero kinds a single button, and
    // 0 the close button alone.
    if (m_contents.endButtonKind == 1) {
        showAfter("<btn>after", kEndButtonDelay, raise);
        showAfter("<btn>next2", kEndButtonDelay, raise);
    } else if (m_contents.endButtonKind != 0) {
        showAfter("<btn>next", kEndButtonDelay, raise);
    }
    showAfter("<btn>popClose", kEndButtonDelay, 0.0f);
}

// --- the reward mail ---

void cLevelupContentsOpen::DirectGetProcLevelUp(gfx::Node*, bool fromStep) {
    cCallTrace::record("cLevelupContentsOpen::DirectGetProcLevelUp");
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t mailUid = navigation->GetDirectRewardVectorForMailUID(0, kLevelUpMailKind);
    if (mailUid == -1) {
        // From the step a missing mail is no failure yet: the caller starts the wait right after
        // this returns, and the mail may still arrive.
        if (fromStep) return;
        global->setIsDirectRecieve(false);
        stopActionByTag(kMailWaitTag);
        // Called directly to end the wait early. If its queued copy is still in front, that runs
        // next and repeats the clean-up, which does no harm because it just removes and hides.
        skipStepReceiveReward();
        return;
    }
    global->DirectGetCommonFunc(kLevelUpMailKind);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The flag is global and outlives this object, so `onExit` resets it.
    if (tables && global->GetMyLevel() < tables->getClientOption(kEffectOpenLevelOption)) global->setSkipEffectbyMail(true);
}

void cLevelupContentsOpen::DirectGetEffectForGoodsLevelUp() {
    cCallTrace::record("cLevelupContentsOpen::DirectGetEffectForGoodsLevelUp");
    // From here the player's closing of the goods popup moves the queue on, not the 3 s limit.
    stopActionByTag(kMailWaitTag);
    cDirectGetGoodsPopup* goods = cDirectGetGoodsPopup::create();
    if (!goods) {
        delayNextFunction(0.0f, kStepTimerTag);
        return;
    }
    // The popup holds this callback, so it goes through the life token rather than a bare `this`.
    goods->setCloseCallback(m_life.guard([this](gfx::Node*) { delayNextFunction(0.0f, kStepTimerTag); }));
    addChild(goods, 10);
}

// --- buttons and ending ---

void cLevelupContentsOpen::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    // This button finishes the running step. The ones below leave the ceremony even when steps are
    // still queued.
    if (name == "<btn>popClose1") {
        m_goNow = false;
        delayNextFunction(0.0f, kStepTimerTag);
    } else if (name == "<btn>popClose" || name == "<btn>next" || name == "<btn>next2") {
        m_goNow = false;
        OnCommandContentsBtn();
    } else if (name == "<btn>after") {
        m_goNow = true;
        OnCommandContentsBtn();
    }
}

std::pair<std::string, int> cLevelupContentsOpen::SplitLink(const std::string& link) {
    // The first "$" divides the link: "shop$12" gives "shop" and 12, while "shop" alone gives
    // "shop" and 0.
    const size_t mark = link.find('$');
    if (mark == std::string::npos) return {link, 0};
    return {link.substr(0, mark), cUtil::GetCheckedInt(link.substr(mark + 1).c_str(), 0)};
}

void cLevelupContentsOpen::OnCommandContentsBtn() {
    if (!m_hasContents) return;
    if (m_goNow && m_contents.endButtonKind == 1) {
        const std::pair<std::string, int> link = SplitLink(Bare(m_contents.linkText, sizeof(m_contents.linkText)));
        // In a room the room is left once the result is over (read when the room answers the leave).
        cRoom* room = cSingleton<cRoom>::getInstance();
        if (!STORYMODE::IsStoryMode() && room && room->isInRoom()) cRoomScene::setResultReturn(true);
        if (STORYMODE::IsStoryMode()) {
            // Link kind 0 hands its target to the story mode exit and stops here, so
            // `runActionLink` isn't called. Kind 15 ends story mode first and then follows the
            // link as usual.
            if (m_contents.linkKind == 0) {
                STORYMODE::SetStoryModeExit(MISSION::GetExchangeSceneID(link.second), 0, 0, false);
                return;
            }
            if (m_contents.linkKind == 15)
                if (auto* story = STORYMODE::CStoryModeManager::getInstance()) story->EndStoryMode(false);
        }
        cUtil::runActionLink(m_contents.linkKind, link.first, link.second);
        return;
    }
    SetHideAction();
}

void cLevelupContentsOpen::SetHideAction() {
    if (m_ended) return;
    gfx::Node* target = m_ceremony ? static_cast<gfx::Node*>(m_ceremony) : this;
    // The popup swells for 0.2 s and shrinks for 0.1 s, so `destroy` and the end callback come
    // about 0.3 s after the press.
    target->runAction(gfx::Sequence::create(gfx::ScaleTo::create(0.2f, 1.2f), gfx::ScaleTo::create(0.1f, 0.0f),
                                            gfx::Hide::create(), gfx::CallFunc::create([this] { destroy(); })));
}

void cLevelupContentsOpen::destroy() {
    if (m_ended) return;
    m_ended = true;
    // Holds the object through the callback and the removal, either of which may drop the last
    // other reference. `m_ended` is set before both, so a `destroy` called from the callback
    // returns at once.
    retain();
    if (m_ceremony) {
        m_ceremony->removeFromParentAndCleanup(true);
        m_ceremony = nullptr;
    }
    if (m_endCallback) {
        // Moved to a local and cleared before the call, so it runs once and stays valid even if
        // the callback registers another.
        const std::function<void()> callback = std::move(m_endCallback);
        m_endCallback = nullptr;
        callback();
    }
    removeFromParentAndCleanup(true);
    release();
}

void cLevelupContentsOpen::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode != 6) return;
    // With the end step already taken, the key closes at once, without the shrinking of
    // `SetHideAction`.
    if (m_steps.empty()) destroy();
    else delayNextFunction(0.0f, kStepTimerTag);
}

void cLevelupContentsOpen::onExit() {
    CSarnTimeLineLayer::onExit();
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setSkipEffectbyMail(false);
}
