// @file The rank-up ceremony of the player result: the player moves above the friend now below.
#include "ingame/scene/result/cRankUp.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "ui/cProfileScene.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/cImgNumber.h"

namespace {

// Plays the ceremony in which the player's row rises above a friend's row, which drops below it.
// createRankUp only loads the popup; SetRankUpInfo must follow to fill both rows and start their
// movements, which are timed against each other by fixed delays. Closing shrinks the popup first
// and then removes this layer, which owns it as a child.
constexpr const char* kFile = "spr/pop_result.q7spr";

// A control that the scene lacks is skipped, but the popup itself must not be null.
void setFont(CCQ7PopupX* popup, const char* name, const std::string& text) {
    if (CCQ7Font* font = popup->getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

/// The text cut with "..." to the field's width.
void setCutFont(CCQ7PopupX* popup, const char* name, const std::string& text) {
    if (CCQ7Font* font = popup->getControlAsCCQ7Font(name))
        font->setTextCanonical(text.c_str(), font->getContentSize().width, "...");
}

/// The picture widget fitted into the layer (ratio kept), replacing what the layer held.
void setPicture(CCQ7PopupX* popup, const char* name, cProfileScene* picture) {
    gfx::Node* layer = popup->getControl(name);
    // Without a picture the layer keeps what it holds, as the test comes before the clearing.
    if (!layer || !picture) return;
    layer->removeAllChildren();
    picture->updateSize(layer->getContentSize(), true);
    layer->addChild(picture);
}

void setNumber(CCQ7PopupX* popup, const char* name, int value) {
    if (auto* number = dynamic_cast<cImgNumber*>(popup->getControl(name)))
        number->SetText(std::to_string(value).c_str(), true);
}

}  // namespace

cRankUp* cRankUp::createRankUp(int64_t score) {
    return gfx::init_autorelease(new (std::nothrow) cRankUp(),
                                 [&](cRankUp* made) { return made->initWithScore(score); });
}

bool cRankUp::initWithScore(int64_t score) {
    if (!CSarnTimeLineLayer::init()) return false;
    m_isSendOnce = false;
    m_highScore = score;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kFile, "popMyRanking_N", false, 1);
    if (!popup) return false;
    addChild(popup, 1);
    // The buttons belong to the inner popup, but their commands are handled by this layer.
    popup->setCommandTarget(this, &cRankUp::OnCommand);
    if (gfx::Node* submit = popup->getControl("<btn>submit")) submit->setVisible(false);
    setPopup(popup);
    m_oldRank = 0;
    m_curRank = 0;
    return true;
}

void cRankUp::SetRankUpInfo(int cur, int old) {
    // The ranks are stored even without a popup; OnCommand later puts m_curRank into the boast.
    m_curRank = cur;
    m_oldRank = old;
    CCQ7PopupX* popup = m_popup;
    if (!popup) return;
    cGlobal* state = cSingleton<cGlobal>::sharedClass();
    if (cFriendInfo* below = state->GetJuniorFriend()) {
        below->setRank(cUtil::GetRank(below->getUserUID(), false));
        // The friend's row always shows the place right after the player's: with cur 4 it shows 5.
        // The rank looked up above is stored in the friend's object and not drawn here.
        setNumber(popup, "<_imgNum>Info_1_rank", cur + 1);
        setCutFont(popup, "<_text>Info_1_text_1", below->getNickName());
        setFont(popup, "<_text>Info_1_text_2", cUtil::NumToMoney(below->getScore(), -1, "_"));
        if (cProfileScene* picture = cProfileScene::node()) {
            picture->initWithFriendInfo(below, nullptr, nullptr);
            setPicture(popup, "<_layer>Info_1_photo", picture);
        }
        // The reference got from GetJuniorFriend is given back here, and it must stay behind the
        // last use of the friend, which is the picture above.
        below->release();
    }
    cPlayer* me = state->GetMyPlayerInfo();
    setNumber(popup, "<_imgNum>Info_2_rank", cur);
    const std::string nickname = me->UI.nickName();
    // An empty name in the player's record falls back to the nickname in the global state.
    setFont(popup, "<_text>Info_2_text_1", nickname.empty() ? state->getNickName() : nickname);
    setFont(popup, "<_text>Info_2_text_2", cUtil::NumToMoney(me->UI.weekRankScore, -1, "_"));
    if (cProfileScene* picture = cProfileScene::node()) {
        picture->initWithUserInfo(&me->UI, nullptr, nullptr);
        setPicture(popup, "<_layer>Info_2_photo", picture);
    }
    // The friend's row waits 0.7 seconds, then drops by 126 with a bounce and comes to rest at 1.9
    // seconds. The move is relative to where the scene placed the row.
    if (gfx::Node* info1 = popup->getControl("<scene>Info_1"))
        info1->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(0.7f), gfx::EaseBounceOut::create(gfx::MoveBy::create(1.2f, gfx::Vec2(0, -126)))));
    // The player's row leaves at 0.5 seconds and arrives at 1.0, 122 higher. The control points
    // bend its path up to the right, so it swings around the friend's row instead of crossing it
    // in a straight line. All points are offsets from its start.
    if (gfx::Node* info2 = popup->getControl("<scene>Info_2")) {
        gfx::BezierConfig path;
        path.controlPoint_1 = gfx::Vec2(300, -100);
        path.controlPoint_2 = gfx::Vec2(300, 200);
        path.endPosition = gfx::Vec2(0, 122);
        info2->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::BezierBy::create(0.5f, path)));
    }
    if (gfx::Node* layer = popup->getControl("<_layer>popmyranking_eft")) {
        if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "popMyRanking_eft")) {
            // The effect is held still and hidden until 1.0 seconds, the moment the player's row
            // arrives.
            effect->stopAnimation();
            effect->setVisible(false);
            layer->addChild(effect);
            // The callback may hold a plain pointer to the effect, because the action runs on that
            // same node and ends with it.
            effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(1.0f), gfx::Show::create(),
                                                    gfx::CallFunc::create([effect] { effect->playAnimation(); })));
        }
    }
}

void cRankUp::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name(static_cast<const char*>(command));
    if (name == "<btn>popClose" || name == "<btn>submit") {
        SetHideAction();
    } else if (name == "<btn>Twitter") {
        // The boast is posted before the hiding starts, while this layer still exists.
        PostBoast("mg2424", "##RANK##", std::to_string(m_curRank));
        SetHideAction();
    }
}

void cRankUp::SetHideAction() {
    // A null popup means that it never loaded or that the hiding is already complete.
    if (!m_popup) return;
    // Growing and shrinking take 0.3 seconds together. The removal below waits 0.5, so the
    // animation is over before the layer goes.
    m_popup->runAction(gfx::Sequence::create(gfx::ScaleTo::create(0.2f, 1.2f), gfx::ScaleTo::create(0.1f, 0.0f),
                                             gfx::Hide::create()));
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::CallFunc::create([this] {
                                        // The pointer is cleared before the removal, because
                                        // removing this layer may destroy it; no member may be
                                        // touched after that.
                                        m_popup = nullptr;
                                        removeFromParentAndCleanup(true);
                                    })));
}
