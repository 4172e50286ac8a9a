// @file The lobby's event time-out box.
#include "progress/cLobbyEventTimeoutBox.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "lobby/cLobbyScene.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "shop/cCurrencyShopPopup.h"
#include "story/StoryPopupSupport.h"
#include "text/CLocalizeManager.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/cNavigationSystem.h"

namespace {

// Puts a notice box on the lobby's event banner layer, scrolls its text when it is too long, and
// opens the matching shop, item or gacha screen on a tap. show, hide and shown all find the box
// through getLobbyEventBannerLayer and one tag, so there is no separate pointer to keep valid, and
// outside the lobby they do nothing. initUi moves the text into a clipping layer and runs the path
// that marqueeOf calculates. The target of a tap is not stored in the box but read from cGlobal at
// that moment.
constexpr int kSoundClick = 7;
constexpr float kTextGap = 20.0f;
constexpr float kStartPause = 2.0f;
constexpr float kEndPause = 1.0f;
constexpr float kSecondsPerClip = 3.0f;

}  // namespace

// Works out where the text starts and ends and how long one pass takes, for an area of width w and
// a text of width t. Left-to-right text starts at x0 and leaves to the left; Arabic text starts
// with its right edge at the area's right edge and leaves to the right. Both run kTextGap further
// than needed to be out of sight.
cLobbyEventTimeoutBox::Marquee cLobbyEventTimeoutBox::marqueeOf(float w, float x0, float t, bool arabic,
                                                                int64_t speed) {
    Marquee m;
    if (arabic) {
        m.startX = w - t;
        m.endX = x0 + w + kTextGap;
    } else {
        m.startX = x0;
        m.endX = -(t + kTextGap);
    }
    // Text that fits does not scroll, and its time is left unset. The test also keeps a width of 0
    // out of the division below.
    if (w >= t || w <= 0) return m;
    const float s = speed <= 0 ? 100.0f : static_cast<float>(speed);
    // The time grows with the text and shrinks with the speed, a percentage. A 600 wide text in a
    // 300 wide area takes 600 / 300 * 3 = 6 s at speed 100 and 3 s at 200. A speed of 0 or less
    // counts as 100.
    m.seconds = (t / w * kSecondsPerClip) / (s / 100.0f);
    return m;
}

// Null as soon as one step fails: another scene, no lobby or no such control. The callers rely on
// this and simply return.
gfx::Node* cLobbyEventTimeoutBox::getLobbyEventBannerLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() != SCENE_LOBBY) return nullptr;
    auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene());
    CCQ7UILayer* ui = lobby ? lobby->getLobbyLayer() : nullptr;
    return ui ? ui->getControl("<layer>event_banner") : nullptr;
}

cLobbyEventTimeoutBox* cLobbyEventTimeoutBox::shown() {
    gfx::Node* layer = getLobbyEventBannerLayer();
    return layer ? dynamic_cast<cLobbyEventTimeoutBox*>(layer->getChildByTag(kTag)) : nullptr;
}

void cLobbyEventTimeoutBox::show(const char* text) {
    // Copied first, since the old box is removed before the text is used again and the pointer
    // might refer to its text.
    const std::string shownText = text ? text : "";
    cCallTrace::recordCall("cLobbyEventTimeoutBox::show", shownText);
    gfx::Node* layer = getLobbyEventBannerLayer();
    if (!layer) return;
    gfx::Node* old = layer->getChildByTag(kTag);
    if (auto* box = dynamic_cast<cLobbyEventTimeoutBox*>(old)) {
        // Kept while it announces the same notice; another notice gets a box of its own.
        if (box->getText() == shownText) return;
    }
    // Anything else under the tag is removed too, so shown and hide find a single node.
    if (old) old->removeFromParentAndCleanup(true);
    cLobbyEventTimeoutBox* box = node();
    if (box && box->initUi(shownText.c_str())) layer->addChild(box, 0, kTag);
}

void cLobbyEventTimeoutBox::hide() {
    cCallTrace::record("cLobbyEventTimeoutBox::hide");
    if (gfx::Node* layer = getLobbyEventBannerLayer()) layer->removeChildByTag(kTag, true);
}

bool cLobbyEventTimeoutBox::initUi(const char* text) {
    if (!initWithMultiSceneOfFile("spr/lobby.q7spr", "event_banner", false, 0)) return false;
    setPopupCloseActionType(0);
    setIsKeypad_closePopupEnabled(false);
    setIsKeypad_stopEnabled(false);
    m_text = text ? text : "";
    if (gfx::Node* button = getControl("<btn>event_banner")) {
        if (auto* item = dynamic_cast<CCQ7MenuItemSpriteEx*>(button)) item->setSelectScale(1.0f);
        // The unscaled height position is kept here, so that resize can start from it each time
        // instead of adding up its own shifts.
        m_buttonY = button->getPositionY();
    }
    setCommandTarget(this, &cLobbyEventTimeoutBox::OnCommand);
    resizeWithText(m_text.c_str(), nullptr);
    CCQ7Font* font = getControlAsCCQ7Font("<_text>MainText");
    gfx::Node* area = getControl("<_layer>layer");
    // Without the text control or its area the box is still valid, just without clipping and
    // scrolling.
    if (!font || !area) return true;
    font->setText(m_text.c_str());
    // Leaving the parent drops the parent's reference; this one keeps the font alive until the
    // clipping layer has it.
    gfx::RefPtr<CCQ7Font> keep(font);
    font->removeFromParentAndCleanup(false);
    // With the anchor at the lower left, the x position is the text's left edge, which marqueeOf
    // assumes.
    font->setAnchorPoint(gfx::Vec2(0, 0));
    font->setTextAlignment(CCQ7Font::kTextAlignment_Left);
    const gfx::Size clip = area->getContentSize();
    CCQ7ClippingLayer* clipping =
        CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, clip.width, clip.height), font);
    if (!clipping) return true;
    area->addChild(clipping);
    if (auto* areaLayer = dynamic_cast<gfx::Layer*>(area)) areaLayer->setIsTouchEnabled(false);
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    const bool arabic = localize && localize->getLanguage() == "ar";
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    m_marquee = marqueeOf(clip.width, 0, font->getTextBounding().size.width, arabic,
                          tables ? tables->getClientOption(3) : 100);
    font->setPosition(gfx::Vec2(m_marquee.startX, 0));
    if (m_marquee.seconds > 0) {
        // The callback takes a copy of the values, so it does not reach back into the box while it
        // repeats.
        const Marquee m = m_marquee;
        // Each round first puts the text back at its start; without that, later rounds would begin
        // at the end position, out of sight. A pass of 6 s makes a round of 2 + 6 + 1 = 9 s.
        auto* loop = gfx::Sequence::create(
            gfx::CallFuncN::create([m](gfx::Node* node) { node->setPosition(gfx::Vec2(m.startX, 0)); }),
            gfx::DelayTime::create(kStartPause), gfx::MoveTo::create(m.seconds, gfx::Vec2(m.endX, 0)),
            gfx::DelayTime::create(kEndPause));
        font->runAction(gfx::RepeatForever::create(loop));
    }
    return true;
}

// Asks for 20 more than the text height and never shrinks the button. A button 60 high with a text
// of 70 gives 90 / 60 = 1.5; a text of 40 just fits and gives 1. Missing controls or a height of 0
// also give 1.
float cLobbyEventTimeoutBox::getResizeScaleY() const {
    gfx::Node* button = getControl("<btn>event_banner");
    CCQ7Font* font = getControlAsCCQ7Font("<_text>MainText");
    if (!button || !font) return 1.0f;
    const float H = button->getContentSize().height;
    const float h = font->getTextBounding().size.height;
    return h + 20 > H && H > 0 ? (h + 20) / H : 1.0f;
}

void cLobbyEventTimeoutBox::resize() {
    const float scale = getResizeScaleY();
    if (gfx::Node* button = getControl("<btn>event_banner")) {
        const float H = button->getContentSize().height;
        button->setScaleY(scale);
        // Moves the button up by half of its growth: 60 scaled by 1.5 grows by 30, so it sits 15
        // above m_buttonY.
        button->setPositionY((H * scale - H) / 2 + m_buttonY);
    }
    // The inverse scale cancels the button's stretch, so the letters keep their proportions.
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>MainText")) font->setScaleY(1.0f / scale);
}

void cLobbyEventTimeoutBox::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    if (std::string(static_cast<const char*>(command)) != "<btn>event_banner") return;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!global || !scenes) return;
    cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
    // The notice kind picks the target; a kind without a case makes the tap do nothing more.
    switch (global->getNoticeKind()) {
        case 4:
            global->setGotoState(0);
            // Enters the lobby as the previous scene before the change to the gacha scene is made.
            global->AddPrevScene(SCENE_LOBBY, 0);
            scenes->ChangeScene(SCENE_GACHA, false);
            break;
        case 5: cCurrencyShopPopup::showWithState(8); break;
        case 6: cCurrencyShopPopup::showWithState(6); break;
        case 7: cCurrencyShopPopup::showWithState(7); break;
        case 8: {
            cInventory::ItemRows dice;
            if (cInventory* inventory = global->getInventory()) inventory->GetItemTypeItemList(3, &dice);
            cOption* option = global->getOption();
            // The number of dice rows is remembered, and the options are saved only when it
            // differs from the last one.
            if (option && static_cast<int>(dice.size()) != option->getLastDiceCount()) {
                option->setLastDiceCount(static_cast<int>(dice.size()));
                option->SaveData();
            }
            // The option data is set before the scene change, so it is in place when the item
            // scene starts.
            nav->setSceneOptionData(26, "Dice");
            scenes->ChangeScene(SCENE_MYITEMMAIN, false);
            break;
        }
        case 9:
            // Only while the event check passes and the change flag is not set: sends the option
            // data and clears the lobby's tag. The item scene opens in either case.
            if (global->CheckSPointEvent(9) && !global->getIsSPointChange()) {
                if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_CHAGE_OPTIONDATA();
                if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene()))
                    if (scenes->getCurSceneID() == SCENE_LOBBY) lobby->setWillShowSPointTag(0);
            }
            nav->setSceneOptionData(26, "Acc");
            scenes->ChangeScene(SCENE_MYITEMMAIN, false);
            break;
        default: break;
    }
}
