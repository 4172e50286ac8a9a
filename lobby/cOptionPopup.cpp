// @file The option popup and the helpers of its views.
#include "lobby/cOptionPopup.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "lobby/cOptionButtonView.h"
#include "lobby/cOptionLanguageView.h"
#include "lobby/cOptionSettingView.h"
#include "net/cNet.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

// ---- view helpers ----

void cOptionViewInterface::updateControl(const char* name, bool visible) {
    // A name the loaded scene lacks is ignored, so one view class can address controls that are
    // present in just some scenes.
    if (gfx::Node* node = getControl(name)) node->setVisible(visible);
}

void cOptionViewInterface::updateButton(const char* on, const char* off, bool state) {
    // The visible button is the one that offers the opposite action: with state true the player
    // sees `off`, and pressing it turns the switch off.
    updateControl(off, state);
    updateControl(on, !state);
}

void cOptionViewInterface::updateEnable(const char* name, bool enabled) {
    if (CCQ7MenuItemSprite* item = getControlAsCCQ7MenuItemSprite(name)) item->setEnabled(enabled);
}

void cOptionViewInterface::updateText(const char* name, const char* text) {
    // A null text clears the label instead of reaching setText.
    if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText(text ? text : "");
}

// ---- popup ----

cOptionPopup* cOptionPopup::show(eTab tab, cOptionViewInterface::eEffectList effect) {
    cCallTrace::recordCall("cOptionPopup::show", std::to_string(tab) + "," + std::to_string(effect));
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    // The new popup is built before the old one is removed, so a failed build returns null and
    // leaves the open popup in place.
    cOptionPopup* popup =
        init_autorelease(new (std::nothrow) cOptionPopup(), [](cOptionPopup* p) { return p->initPopup(); });
    if (!popup) return nullptr;
    // initPopup has already opened the settings tab. Another tab replaces that view here, while
    // TAB_SETTING merely refreshes it.
    popup->updateTab(tab, effect);
    // Old and new popup share kTag, so the old one has to go first for get() to find the new one.
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

cOptionPopup* cOptionPopup::get() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    return layer ? dynamic_cast<cOptionPopup*>(layer->getChildByTag(kTag)) : nullptr;
}

bool cOptionPopup::initPopup() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/lobby_tabbg.q7spr", "lobby_setting", true, 1)) return false;
    setCommandTarget(this, &cOptionPopup::onCommand);
    updateTab(TAB_SETTING, cOptionViewInterface::EFFECT_NONE);
    return true;
}

// The view is looked up by tag on each call instead of being kept in a member, so no pointer can
// outlive a removed view.
cOptionViewInterface* cOptionPopup::getTabView() const {
    gfx::Node* list = getControl("<layer>list");
    return list ? dynamic_cast<cOptionViewInterface*>(list->getChildByTag(cOptionViewInterface::kViewTag)) : nullptr;
}

void cOptionPopup::update(float) {
    // A tab view that does not implement cOptionUpdateInterface, such as the language tab, casts
    // to null and is left as it is.
    if (auto* view = dynamic_cast<cOptionUpdateInterface*>(getTabView())) view->update();
}

void cOptionPopup::updateTab(eTab tab, cOptionViewInterface::eEffectList effect) {
    // Control numbers equal the eTab values. For TAB_ACCOUNT (2), "<btn>02" is disabled and
    // "<_text>02_s" is shown, while 1 and 3 stay pressable with their plain text.
    for (int i = 1; i <= 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<btn>0%d", i);
        if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(name)) button->setEnabled(i != tab);
        std::snprintf(name, sizeof name, "<_text>0%d", i);
        if (gfx::Node* text = getControl(name)) text->setVisible(i != tab);
        std::snprintf(name, sizeof name, "<_text>0%d_s", i);
        if (gfx::Node* text = getControl(name)) text->setVisible(i == tab);
    }
    // m_tab alone is not enough: it is also set when creating a view failed, and then the same tab
    // must be built again. On this path onEffect is not called.
    if (tab == m_tab && getTabView()) {
        update();
        return;
    }
    gfx::Node* list = getControl("<layer>list");
    if (!list) return;
    list->removeChildByTag(cOptionViewInterface::kViewTag, true);
    cOptionViewInterface* view = nullptr;
    if (tab == TAB_SETTING) view = cOptionSettingView::create();
    else if (tab == TAB_ACCOUNT) view = cOptionButtonView::create();
    else if (tab == TAB_LANGUAGE) view = cOptionLanguageView::create();
    m_tab = tab;
    if (!view) return;
    list->addChild(view, 0, cOptionViewInterface::kViewTag);
    view->onEffect(effect);
}

void cOptionPopup::onCommand(gfx::Node*, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    // Holds a reference until the handler returns, because closePopup can drop the last other one
    // while this method is still running.
    gfx::RefPtr<cOptionPopup> keep(this);
    if (name == "<btn>close") {
        closePopup();
        sound->PlaySE(7, false);
    } else if (name == "<btn>01" || name == "<btn>02" || name == "<btn>03") {
        sound->PlaySE(10, false);
        // Index 6 is the last digit: "<btn>02" gives '2' - '0' = 2, which is TAB_ACCOUNT.
        updateTab(static_cast<eTab>(name[6] - '0'), cOptionViewInterface::EFFECT_NONE);
    } else if (name == "<btn>pingtest") {
        // The flag is static, so it outlives the popup: after closing and reopening, the next
        // press still reverses the last ping state.
        static bool pingShown = false;
        pingShown = !pingShown;
        cSingleton<cSceneManager>::sharedClass()->DisplayPing(pingShown);
    } else {
        sound->PlaySE(7, false);
    }
}

void cOptionPopup::StartIntro() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->StopBGM();
    cSingleton<cNet>::sharedClass()->SendCS_KEEPTIME_EXPAND();
    cCallTrace::recordCall("cOptionPopup::StartIntro", "");
    Q7FullScreenVideoPlayer* player = Q7FullScreenVideoPlayer::getInstance();
    player->setScalingMode(0);
    player->play("movie/opening.mp4", this);
}

void cOptionPopup::onVideoEvent(int event) {
    // Events 1 and 4 to 7 start the music; other values, such as 2, 3 or 8, are ignored. It may be
    // started more than once per movie.
    if (event != 1 && (event < 4 || event > 7)) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlayBGM(5, true, true, true);
}
