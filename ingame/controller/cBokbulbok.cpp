// @file The roulette card view.
#include "ingame/controller/cBokbulbok.h"

#include <cstdio>
#include <new>

#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/LayerColor.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "script/CScriptMgr.h"
#include "text/RandomValue.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

const char* const kFile = "spr/GameBokbulbok.q7spr";

enum : int { kCardTag = 1, kConfirmTag = 2, kRouletteTag = 3, kDimTag = 4 };

/// The length of a popup's animation, 0 when it has none.
float lengthOf(gfx::Node* node) {
    auto* animated = dynamic_cast<CCQ7AnimationUILayer*>(node);
    return animated ? animated->aniGetLength() : 0.0f;
}

CCQ7AnimationUILayer* playOnce(const char* scene) {
    CCQ7AnimationUILayer* layer =
        CCQ7AnimationUILayer::simpleUI(CCQ7SpriteACT::GetFileNameByPreLoad(kFile).c_str(), scene, true);
    if (layer) layer->aniSetPlayLoop(false);
    return layer;
}

/// The controller of the game scene the view hangs in, or null.
cMapBase* controllerOf(gfx::Node* view) {
    auto* scene = view ? dynamic_cast<CSceneGame*>(view->getParent()) : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

}  // namespace

cBokbulbok* cBokbulbok::node() {
    cBokbulbok* view = new (std::nothrow) cBokbulbok();
    return gfx::autoreleaseIfOk(view, view && view->init());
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

void cBokbulbok::showCardInfo(gfx::Node* popup, const char* pattern) const {
    auto* layer = dynamic_cast<CCQ7UILayer*>(popup);
    if (!layer) return;
    for (int kind = 1; kind <= 13; ++kind) {
        char name[32];
        std::snprintf(name, sizeof(name), pattern, kind);
        if (gfx::Node* text = layer->getControl(name)) text->setVisible(kind == m_stCard.iBokbulbokCardNO);
    }
}

void cBokbulbok::InitBokbulbok(const SScBokbulbokCardOpen* card) {
    for (int tag = kCardTag; tag <= kDimTag; ++tag) removeChildByTag(tag);
    if (!card) return;
    m_stCard = *card;
    m_iPlayer = cSingleton<cRoom>::sharedClass()->GetPNum_ByServPN(card->iSvrPNum);
    if (gfx::LayerColor* dim = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0))) {
        addChild(dim, -2, kDimTag);
        dim->runAction(gfx::FadeTo::create(0.1f, 200));
    }
    gfx::Node* popup = playOnce("Step_01");
    if (popup) {
        addChild(popup, 0, kCardTag);
        showCardInfo(popup, "<_text>iteminfo%d");
        char text[32];
        std::snprintf(text, sizeof(text), "Step_01_Text_%d", m_stCard.iBokbulbokCardNO);
        if (CCQ7AnimationUILayer* ani = playOnce(text)) {
            popup->addChild(ani, 1);
            runAction(gfx::Sequence::create(gfx::DelayTime::create(ani->aniGetLength()),
                                            gfx::CallFunc::create([this]() { EndTextAni(0.0f); })));
        }
    }
    runAction(gfx::Sequence::create(gfx::DelayTime::create(lengthOf(popup)),
                                    gfx::CallFunc::create([this]() { step0_End(0.0f); })));
    // Not wired yet: the player's HUD turn counter is hidden (-2) once the HUD exists.
}

void cBokbulbok::EndTextAni(float) {
    if (gfx::Node* popup = getChildByTag(kCardTag)) popup->removeAllChildren();
}

void cBokbulbok::step0_End(float) {
    for (int tag = kCardTag; tag <= kRouletteTag; ++tag) removeChildByTag(tag);
    if (gfx::Node* dim = getChildByTag(kDimTag)) dim->runAction(gfx::FadeTo::create(0.1f, 0));
    CCQ7AnimationUILayer* confirm = playOnce("Step_02");
    if (!confirm) return;
    addChild(confirm, 0, kConfirmTag);
    confirm->setCommandTarget(this, &cBokbulbok::OnCommand);
    showCardInfo(confirm, "<_text>iteminfo%d");
    if (auto* start = dynamic_cast<CCQ7MenuItemSprite*>(confirm->getControl("<btn>start")))
        start->setIsEnabled(isMyCard());
    // Not wired yet: the other player's name window, the background effect and the countdown of the HUD turn
    // timer come with the HUD.
}

void cBokbulbok::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    // Not wired yet: every command goes to the tutorial manager first once it takes commands.
    if (name == "<btn>start" && isMyCard())
        if (cMapBase* controller = controllerOf(this)) controller->NET_BOKBULBOK_CARD_OK(0, nullptr);
}

void cBokbulbok::playRoulette(const SScBokbulbokTargetMakeStart*) {
    stopAllActions();
    for (int tag = kCardTag; tag <= kRouletteTag; ++tag) removeChildByTag(tag);
    m_iVariant = GetUniformRandomValue(1, 3);
    float rouletteTime = 0.0f;
    if (CCQ7AnimationUILayer* popup = playOnce("Step_03_Usertype")) {
        addChild(popup, 0, kRouletteTag);
        showCardInfo(popup, "<text>iteminfo%d");
        char name[48];
        std::snprintf(name, sizeof(name), "Step_03_Usertype%d_%d", m_stCard.iBokbulbokTargetNo, m_iVariant);
        if (gfx::Node* holder = popup->getControl("<layer>eft_roulette"))
            if (CCQ7AnimationUILayer* roulette = playOnce(name)) {
                holder->addChild(roulette);
                rouletteTime = roulette->aniGetLength();
            }
        std::snprintf(name, sizeof(name), "Step_03_Usertype_Arrow_%d", m_iVariant);
        if (gfx::Node* holder = popup->getControl("<layer>eft_arrow"))
            if (CCQ7AnimationUILayer* arrow = playOnce(name)) holder->addChild(arrow);
    }
    if (rouletteTime < 0.0f) rouletteTime = 0.0f;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(rouletteTime),
                                    gfx::CallFunc::create([this]() { bokbulbokEnd(0.0f); })));
}

void cBokbulbok::bokbulbokEnd(float) {
    cMapBase* controller = controllerOf(this);
    cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(m_iPlayer);
    const bool answer = isMyCard() && player && player->Ps.cAutoPlay == 0;
    SetHideAction();
    if (answer && controller) controller->NET_BOKBULBOK_TARGET_MAKE_OK(0, nullptr);
}

void cBokbulbok::SetHideAction() {
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.0f), gfx::ScaleTo::create(0.2f, 1.2f),
                                    gfx::ScaleTo::create(0.1f, 0.0f), gfx::Hide::create(),
                                    gfx::CallFunc::create([this]() { CloseRemoveFromParent(); })));
}

void cBokbulbok::CloseRemoveFromParent() { removeFromParentAndCleanup(true); }
