// @file The roulette card view.
#include "ingame/controller/cBokbulbok.h"

#include <cstdio>
#include <functional>
#include <new>

#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/LayerColor.h"
#include "ingame/controller/CBonusGame.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/controller/cMapBaseView.h"
#include "ingame/scene/CSceneGame.h"
#include "script/CScriptMgr.h"
#include "text/RandomValue.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

// Plays a drawn card as a chain of steps on one layer: InitBokbulbok shows the card, step0_End
// replaces it with the confirmation, playRoulette shows the roulette and bokbulbokEnd hides the
// view and answers. Timed steps are tagged actions on the view itself, so a later step can cancel
// an earlier one by tag. Popups are not kept in members but found again by child tag, and the
// steps clear the popups left by earlier ones. The seat and card stored by InitBokbulbok are read
// by all later steps, so it has to run first.
const char* const kFile = "spr/GameBokbulbok.q7spr";

enum : int { kCardTag = 1, kConfirmTag = 2, kRouletteTag = 3, kDimTag = 4 };
/// Tags of the view's own timed steps.
enum : int { kTextEndActionTag = 51, kStepEndActionTag = 52, kTimerActionTag = 53 };

/// The length of a popup's animation, 0 when it has none.
float lengthOf(gfx::Node* node) {
    // A null node also gives 0, so a popup that failed to load does not stop the chain: the next
    // step just follows without a wait.
    auto* animated = dynamic_cast<CCQ7AnimationUILayer*>(node);
    return animated ? animated->aniGetLength() : 0.0f;
}

CCQ7AnimationUILayer* play(const char* file, const char* scene, bool loop) {
    CCQ7AnimationUILayer* layer =
        CCQ7AnimationUILayer::simpleUI(CCQ7SpriteACT::GetFileNameByPreLoad(file).c_str(), scene, true);
    if (layer) layer->aniSetPlayLoop(loop);
    return layer;
}

CCQ7AnimationUILayer* playOnce(const char* scene) { return play(kFile, scene, false); }

/// Runs `step` on the view after `seconds` as an action of the tag.
void runAfter(gfx::Node* view, float seconds, int tag, std::function<void()> step) {
    gfx::Action* action =
        gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create(std::move(step)));
    action->setTag(tag);
    view->runAction(action);
}

/// The controller of the game scene the view hangs in, or null.
cMapBase* controllerOf(gfx::Node* view) {
    // The view must be a direct child of the game scene. Under any other parent this gives null
    // and the callers send nothing.
    auto* scene = view ? dynamic_cast<CSceneGame*>(view->getParent()) : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

}  // namespace

cBokbulbok* cBokbulbok::node() {
    return gfx::init_autorelease(new (std::nothrow) cBokbulbok(), [&](cBokbulbok* view) { return view->init(); });
}

bool cBokbulbok::init() { return gfx::Layer::init(); }

bool cBokbulbok::isMyCard() const { return cSingleton<cRoom>::sharedClass()->IsMyPlayerWithPNum(m_iPlayer); }

std::string cBokbulbok::getInfoTextKey(int kind) {
    switch (kind) {
    case 1: return "s2625";
    case 2: return "s2626";
    case 3: return "s2624";
    case 4: return "s2623";
    case 5: return "s2622";
    case 6: return "s2621";
    case 7:
    case 8:
    case 9: return "s2616";
    case 10: return "s2620";
    case 11: return "s2619";
    case 12: return "s2618";
    case 13: return "s2617";
    default: return "";
    }
}

void cBokbulbok::showCardInfo(gfx::Node* popup, const char* prefix) const {
    auto* layer = dynamic_cast<CCQ7UILayer*>(popup);
    if (!layer) return;
    // Visits all 13 controls so that the texts of the other kinds are hidden too: card 7 leaves
    // only "<prefix>7" visible, and a number outside 1..13 hides them all.
    for (int kind = 1; kind <= 13; ++kind) {
        char name[32];
        std::snprintf(name, sizeof(name), "%s%d", prefix, kind);
        if (gfx::Node* text = layer->getControl(name)) text->setVisible(kind == m_stCard.iBokbulbokCardNO);
    }
}

void cBokbulbok::InitBokbulbok(const SScBokbulbokCardOpen* card) {
    // The child tags run from 1 to 6 without a gap, so this loop clears the whole view. It comes
    // before the null check: a null card empties the view and keeps the old card data.
    for (int tag = kCardTag; tag <= kNameTag; ++tag) removeChildByTag(tag);
    if (!card || !mapbase::gameScene()) return;
    m_stCard = *card;
    // The packet carries the server's seat number. isMyCard and the HUD lookups work with the
    // client seat, so it is converted once here.
    m_iPlayer = cSingleton<cRoom>::sharedClass()->GetPNum_ByServPN(card->iSvrPNum);
    if (gfx::LayerColor* dim = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0))) {
        // Drawing order from back to front: dimming -2, background effect -1, step popups 0, name
        // popup 100.
        addChild(dim, -2, kDimTag);
        dim->runAction(gfx::FadeTo::create(0.1f, 200));
    }
    auto* popup = dynamic_cast<CCQ7UILayer*>(playOnce("Step_01"));
    if (popup) {
        addChild(popup, 0, kCardTag);
        showCardInfo(popup, "<_text>iteminfo");
        char name[32];
        std::snprintf(name, sizeof(name), "Step_01_Text_%d", m_stCard.iBokbulbokCardNO);
        if (CCQ7AnimationUILayer* text = playOnce(name)) {
            // Hides "<scene>Text1", "<scene>Text2" and so on until a number is missing, so a gap
            // in the numbering would leave the later ones visible.
            for (int i = 1;; ++i) {
                std::snprintf(name, sizeof(name), "<scene>Text%d", i);
                gfx::Node* control = text->getControl(name);
                if (!control) break;
                control->setVisible(false);
            }
            // The text scrolls inside the box of "<layer>textlayer".
            gfx::Node* box = popup->getControl("<layer>textlayer");
            // Without the box the text is clipped to the size of the whole popup and the clipping
            // layer is not moved.
            const gfx::Size size = box ? box->getContentSize() : popup->getContentSize();
            gfx::Layer* holder = gfx::Layer::create();
            holder->addChild(text);
            if (CCQ7ClippingLayer* clip =
                    CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, size.width, size.height), holder)) {
                clip->setAnchorPoint(gfx::Vec2(0, 0));
                if (box) clip->setPosition(box->getPosition());
                popup->addChild(clip, 1, kCardTextTag);
            }
            // The text has its own length and its own action tag, so it can go before the popup's
            // animation is over.
            runAfter(this, text->aniGetLength(), kTextEndActionTag, [this]() { EndTextAni(0.0f); });
        }
    }
    runAfter(this, lengthOf(popup), kStepEndActionTag, [this]() { step0_End(0.0f); });
    if (CUIHud* panel = mapbase::hud(m_iPlayer)) panel->setTurn(-2);
}

void cBokbulbok::EndTextAni(float) {
    // The card popup may already be gone when the text ends, hence the check.
    if (gfx::Node* popup = getChildByTag(kCardTag)) popup->removeChildByTag(kCardTextTag);
}

void cBokbulbok::step0_End(float elapsed) {
    // Clears only the step popups, tags 1 to 3. The dimming layer is faded to 0 instead and stays
    // a child until the next card or the end of the view.
    for (int tag = kCardTag; tag <= kRouletteTag; ++tag) removeChildByTag(tag);
    if (gfx::Node* dim = getChildByTag(kDimTag)) dim->runAction(gfx::FadeTo::create(0.1f, 0));
    const bool mine = isMyCard();
    if (!mine) {
        removeChildByTag(kNameTag);
        if (CCQ7PopupEx* names = CCQ7PopupEx::createGameUI(kFile, "user_ID", false, 0)) {
            addChild(names, 100, kNameTag);
            if (gfx::Node* holder = names->getControl("<layer>Name"))
                cUtil::AddGameUINameWindow(holder, kFile, m_iPlayer);
        }
    }
    // Removed before it is created again, so a repeated call does not stack two backgrounds.
    removeChildByTag(kBackgroundTag);
    if (CCQ7PopupEx* background = CCQ7PopupEx::createGameUI(kFile, "bg_empty", false, 0)) {
        background->setIsKeypad_closePopupEnabled(false);
        if (gfx::Node* holder = background->getControl("<layer>bg_eft"))
            if (CCQ7AnimationUILayer* effect = play(kFile, "bg_eft", true)) holder->addChild(effect);
        // Starts invisible so that the fade-in has something to raise.
        background->setOpacity(0);
        background->runAction(gfx::FadeIn::create(0.1f));
        addChild(background, -1, kBackgroundTag);
    }
    CCQ7AnimationUILayer* confirm = playOnce("Step_02");
    if (!confirm) return;
    addChild(confirm, 0, kConfirmTag);
    confirm->setKeypadEnabled(true);
    confirm->setCommandTarget(this, &cBokbulbok::OnCommand);
    showCardInfo(confirm, "<_text>iteminfo");
    // Other players see the same popup with the start button disabled. OnCommand checks the owner
    // again before it sends.
    if (auto* start = dynamic_cast<CCQ7MenuItemSprite*>(confirm->getControl("<btn>start"))) start->setIsEnabled(mine);
    if (gfx::Node* holder = confirm->getControl("<layer>setp_02_front"))
        if (CCQ7AnimationUILayer* front = play(kFile, "stop_02_front", true)) holder->addChild(front);
    CUIHud* panel = mapbase::hud(m_iPlayer);
    // Without a HUD panel the turn time counts as 0, so with `elapsed` at 0 the method returns
    // below before any countdown.
    const float remaining = (panel ? panel->getTurnTimeLeft() : 0.0f) - elapsed;
    if (panel) panel->setTurn(static_cast<int>(remaining));
    if (!mine || !confirm->getControl("<layer>dTimer") || remaining <= 0.0f) return;
    // The countdown is due when 9 seconds are left. With 15 seconds remaining it waits 6; with 5
    // remaining the delay is -4 and it starts at once.
    m_fTimerDelay = remaining - 9.0f;
    if (m_fTimerDelay > 0.0f)
        runAfter(this, m_fTimerDelay, kTimerActionTag, [this]() { approchTimer(0.0f); });
    else if (m_fTimerDelay > -10.0f)
        approchTimer(0.0f);
}

void cBokbulbok::approchTimer(float) {
    // Drops a start that is still waiting, so a direct call is not followed by a second countdown.
    stopActionByTag(kTimerActionTag);
    auto* confirm = dynamic_cast<CCQ7UILayer*>(getChildByTag(kConfirmTag));
    gfx::Node* holder = confirm ? confirm->getControl("<layer>dTimer") : nullptr;
    // playRoulette removes the confirmation without stopping the timer action. A timer firing
    // after that finds no holder and ends here.
    if (!holder) return;
    holder->removeAllChildren();
    // The delay is passed as step0_End computed it: still 6 after a wait of 6 seconds, and -4 for
    // a start that came 4 seconds late.
    BONUSGAME::AddTurnCountdown(holder, m_fTimerDelay, 100, kTimerTag);
}

void cBokbulbok::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* tutorial = CScriptMgr::getInstance()) tutorial->onCommand(name.c_str());
    // Only sends the confirmation. The popup stays open until playRoulette or a new card removes
    // it.
    if (name == "<btn>start" && isMyCard())
        if (cMapBase* controller = controllerOf(this)) controller->NET_BOKBULBOK_CARD_OK(0, nullptr);
}

void cBokbulbok::playRoulette(const SScBokbulbokTargetMakeStart*) {
    // The roulette can start while step 1 is still running. If its end action stayed alive,
    // step0_End would remove the roulette popup and open the confirmation over the running step.
    stopActionByTag(kTextEndActionTag);
    stopActionByTag(kStepEndActionTag);
    for (int tag = kCardTag; tag <= kRouletteTag; ++tag) removeChildByTag(tag);
    if (CUIHud* panel = mapbase::hud(m_iPlayer)) panel->setTurn(-2);
    // One draw picks both the roulette and its arrow, so the two animations belong together:
    // target 4 with variant 2 plays "Step_03_Usertype4_2" and "Step_03_Usertype_Arrow_2".
    m_iVariant = GetUniformRandomValue(1, 3);
    float rouletteTime = 0.0f;
    if (CCQ7AnimationUILayer* popup = playOnce("Step_03_Usertype")) {
        addChild(popup, 0, kRouletteTag);
        showCardInfo(popup, "<text>iteminfo");
        char name[48];
        std::snprintf(name, sizeof(name), "Step_03_Usertype%d_%d", m_stCard.iBokbulbokTargetNo, m_iVariant);
        if (gfx::Node* holder = popup->getControl("<layer>eft_roulette"))
            if (CCQ7AnimationUILayer* roulette = playOnce(name)) {
                holder->addChild(roulette);
                // Only the roulette's own length sets the end of the step. If it cannot be loaded
                // the time stays 0 and the view closes without a wait.
                rouletteTime = roulette->aniGetLength();
            }
        std::snprintf(name, sizeof(name), "Step_03_Usertype_Arrow_%d", m_iVariant);
        if (gfx::Node* holder = popup->getControl("<layer>eft_arrow"))
            if (CCQ7AnimationUILayer* arrow = playOnce(name)) holder->addChild(arrow);
    }
    if (rouletteTime < 0.0f) rouletteTime = 0.0f;
    runAfter(this, rouletteTime, kStepEndActionTag, [this]() { bokbulbokEnd(0.0f); });
}

void cBokbulbok::bokbulbokEnd(float) {
    cMapBase* controller = controllerOf(this);
    cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(m_iPlayer);
    const bool answer = isMyCard() && player && player->Ps.cAutoPlay == 0;
    // Only queues the closing animation, so the view is still in place when the answer goes out
    // below.
    SetHideAction();
    if (answer && controller) controller->NET_BOKBULBOK_TARGET_MAKE_OK(0, nullptr);
}

void cBokbulbok::SetHideAction() {
    // Grows to 1.2 in 0.2 seconds, shrinks to nothing in 0.1, then hides. Removal has to be the
    // last action because the view may be destroyed by it.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.0f), gfx::ScaleTo::create(0.2f, 1.2f),
                                    gfx::ScaleTo::create(0.1f, 0.0f), gfx::Hide::create(),
                                    gfx::CallFunc::create([this]() { CloseRemoveFromParent(); })));
}

void cBokbulbok::CloseRemoveFromParent() { removeFromParentAndCleanup(true); }
