// @file The account tab of the option popup.
#include "lobby/cOptionButtonView.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "net/cNet.h"
#include "platform/cChannelMessageBox.h"
#include "platform/cFacebookMessagePopup.h"
#include "platform/cKZFacebook.h"
#include "platform/cKZOSSocial.h"
#include "platform/cOSSocialMessagePopup.h"
#include "platform/cOTPCodeMenuPopup.h"
#include "platform/cSelectCountryPopup.h"
#include "platform/cServerSelectPopup.h"
#include "progress/cNotice.h"
#include "social/cFriendBaseScene.h"
#include "social/cNameInputPopup.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Builds the account tab of the option popup and the rows of extra buttons inside it, and acts on
// their taps. The tab loads its layout once, fills in the fixed texts, then calls update(), which
// reads the linked accounts, player record and button table again and can be repeated to refresh
// the tab. Taps arrive as control names: the tab compares them in its own onCommand, while a row
// turns the name into an index and runs the action type of the record stored there. Popups opened
// from here go on the current scene's popup layer, and nothing opens when there is none.
constexpr const char* kFile = "spr/Popup_setting.q7spr";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
// A missing option object counts as not locked.
bool underThirteen() { return global()->getOption() && global()->getOption()->isChildChatLock(); }
gfx::Node* popupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

// Record texts are fixed arrays that may fill their space without a terminator, so the length is
// capped at N: an 8-byte array holding "abc" gives 3 characters, a full one gives 8.
template <size_t N>
std::string field(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}

/// Shows the picture scene on the button's normal and disabled images (nothing when it cannot be loaded).
void setPicture(CCQ7MenuItemSprite* button, const std::string& scene) {
    if (button) button->setMultiSceneOfFile(kFile, scene.c_str(), scene.c_str(), scene.c_str());
}

}  // namespace

// ---- button rows ----

cOptionViewBtnItem* cOptionViewBtnItem::create() {
    cOptionViewBtnItem* item = init_autorelease(new (std::nothrow) cOptionViewBtnItem(), [](cOptionViewBtnItem* v) {
        return v->initWithMultiSceneOfFile(kFile, "setting_02_list");
    });
    if (!item) return nullptr;
    item->setCommandTarget(item, &cOptionViewBtnItem::onCommand);
    // Both buttons start hidden and initBtn shows the ones that get a record, so a row with a
    // single record has no empty second button.
    for (const char* name : {"<btn>grey1", "<btn>grey2"})
        if (gfx::Node* button = item->getControl(name)) button->setVisible(false);
    return item;
}

void cOptionViewBtnItem::initBtn(const OPTION_BTNINFO* first, const OPTION_BTNINFO* second) {
    const OPTION_BTNINFO* records[2] = {first, second};
    m_count = 0;
    for (int i = 0; i < 2; ++i) {
        if (!records[i]) continue;
        // The record is copied, so the caller's table may go away once the row is filled.
        m_buttons[i] = *records[i];
        // This is the highest filled slot plus one, not a tally: a row given only a second record
        // ends with 2, and slot 0 keeps its zeroed record, whose type 0 runs nothing.
        m_count = i + 1;
        char name[32];
        std::snprintf(name, sizeof name, "<btn>grey%d", i + 1);
        CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(name);
        if (!button) continue;
        button->setVisible(true);
        setPicture(button, field(m_buttons[i].text68));
        std::snprintf(name, sizeof name, "<_text>btn%d", i + 1);
        if (CCQ7Font* label = getControlAsCCQ7Font(name))
            label->setText(cChannelMessageBox::text(field(m_buttons[i].text).c_str()).c_str());
    }
}

void cOptionViewBtnItem::onCommand(gfx::Node*, void* command) {
    // The sound plays before the name is checked, so a command that matches no button is heard
    // too.
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    const int index = name == "<btn>grey1" ? 0 : name == "<btn>grey2" ? 1 : -1;
    // Rejects unknown names (-1) and a button whose slot got no record. With one record the count
    // is 1, so index 1 stops here.
    if (index < 0 || index >= m_count) return;
    ActiveActionByType(m_buttons[index].actionType);
}

void cOptionViewBtnItem::ActiveActionByType(int type) {
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    switch (type) {
    case 1: cOTPCodeMenuPopup::show(); break;
    case 2: cUtil::runActionLink(1, localize->getURL(LOCAL_URL_TERM), 1827); break;
    case 3: cUtil::runActionLink(1, localize->getURL(LOCAL_URL_PRIVACY), 1826); break;
    case 4: cUtil::runActionLink(13, "customersupport", 0); break;
    case 5: cUtil::runActionLink(13, "guidepopup", 1); break;
    case 6: cUtil::runActionLink(13, "guidepopup", 3); break;
    case 7: cUtil::runActionLink(13, "couponview", 0); break;
    case 8: cSingleton<cNet>::sharedClass()->SendCS_ASK_FIND_FIREIND_KEY(); break;
    case 9:
        // The intro is started through the open option popup; without one the tap has no further
        // effect.
        if (cOptionPopup* popup = cOptionPopup::get()) popup->StartIntro();
        break;
    case 10: cUtil::runActionLink(13, "notice", 0); break;
    case 11: cUtil::runActionLink(4, "", 0); break;
    case 12: cUtil::runActionLink(19, "", 0); break;
    default: break;
    }
}

// ---- account tab ----

cOptionButtonView* cOptionButtonView::create() {
    return init_autorelease(new (std::nothrow) cOptionButtonView(), [](cOptionButtonView* v) { return v->initView(); });
}

bool cOptionButtonView::initView() {
    if (!build(this, "setting_02", &cOptionButtonView::onCommand)) return false;
    // Version, service code and server name are written here only; update() leaves them alone, so
    // a change to them shows when the tab is next created.
    updateText("<text>version",
               cChannelMessageBox::text("mg1843", "##VersionInfo##", cUtil::getClientVersion()).c_str());
    updateText("<text>cscode",
               cChannelMessageBox::text("mg3021", "##CSCode##", std::to_string(cUtil::GetUserCsCode())).c_str());
    const std::string server = cSingleton<cZoneManager>::sharedClass()->getServerCode();
    updateText("<_text>server3", cServerSelectView::displayName(server).c_str());
    update();
    return true;
}

void cOptionButtonView::update() {
    cGlobal* g = global();
    CCQ7MenuItemSprite* facebook = getControlAsCCQ7MenuItemSprite("<btn>facebook");
    // With the child lock on, the button and both captions are hidden whatever account is linked.
    // Otherwise exactly one of the two captions shows, chosen by whether the stored id is empty.
    if (underThirteen()) {
        setPicture(facebook, "facebook_d");
        updateControl("<btn>facebook", false);
        updateControl("<_text>facebook", false);
        updateControl("<_text>facebook_d", false);
    } else {
        const bool linked = !g->getFacebookID().empty();
        setPicture(facebook, linked ? "facebook" : "facebook_d");
        updateControl("<_text>facebook", linked);
        updateControl("<_text>facebook_d", !linked);
    }
    const bool social = !g->getGoogleplusID().empty();
    setPicture(getControlAsCCQ7MenuItemSprite("<btn>google"), social ? "google" : "google_d");
    updateControl("<_text>google", social);
    updateControl("<_text>google_d", !social);
    updateControl("<btn>apple", false);
    updateControl("<scene>apple", false);

    if (CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>btn_list")) {
        // The rows are rebuilt on each update; without clearing first, a second update would list
        // them twice.
        list->removeAllItems();
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        const std::vector<OPTION_BTNINFO> records = tables ? tables->getOptionBtnData() : std::vector<OPTION_BTNINFO>();
        // Takes the records in pairs: 5 records give rows (0,1), (2,3) and (4, null). The bounds
        // check on i + 1 keeps an odd count from reading past the end.
        for (size_t i = 0; i < records.size(); i += 2) {
            cOptionViewBtnItem* row = cOptionViewBtnItem::create();
            if (!row) continue;
            row->initBtn(&records[i], i + 1 < records.size() ? &records[i + 1] : nullptr);
            list->addItem(row);
        }
    }
    cPlayer* me = g->GetMyPlayerInfo();
    updateText("<text>nickname", field(me->UI.NickName).c_str());
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The name can be changed only outside a room and outside scene 8. Without a scene manager,
    // the room check alone decides.
    const bool outside = !cRoom::sharedClass()->isInRoom() && (!scenes || scenes->getCurSceneID() != 8);
    updateControl("<btn>namechange", outside);
    updateEnable("<btn>namechange", outside);
    if (gfx::Node* flag = getControl("<_layer>Flag")) {
        // Emptied first so that a flag left by an earlier update does not stay under the new one.
        flag->removeAllChildrenWithCleanup(true);
        cUtil::SetNationFlag(flag, field(me->UI.szNation).c_str(), false, false);
    }
}

void cOptionButtonView::removeArrow() {
    if (gfx::Node* google = getControl("<btn>google")) {
        // The pending removal is stopped together with the arrow; left running, it would later
        // take away whichever arrow then carries the same tag.
        google->stopActionByTag(kArrowActionTag);
        google->removeChildByTag(kArrowTag, true);
    }
}

void cOptionButtonView::onEffect(eEffectList effect) {
    if (effect != EFFECT_POINT_OS_SOCIAL) return;
    gfx::Node* google = getControl("<btn>google");
    if (!google) return;
    // Restarts a hint that is still showing. If a second one came 2 s after the first, the old
    // timer would otherwise remove the new arrow 2.2 s into its display.
    removeArrow();
    CCQ7Sprite* arrow = CCQ7Sprite::spriteMultiSceneWithFile("spr/tutorial.q7spr", "Eft_Arrow_04");
    if (!arrow) return;
    const gfx::Size size = google->getContentSize();
    // Places the arrow at four fifths of the button's width and half its height: a 200 by 60
    // button puts it at (160, 30).
    arrow->setPosition(gfx::Vec2(size.width * 0.8f, size.height / 2));
    google->addChild(arrow, 0, kArrowTag);
    arrow->runAction(gfx::Sequence::create(gfx::DelayTime::create(3.2f), gfx::FadeOut::create(1.0f), nullptr));
    gfx::Node* holder = google;
    // The wait of 4.2 s equals the arrow's 3.2 s delay plus its 1.0 s fade, so it is removed once
    // invisible. The action runs on the button, not on the arrow it deletes, and the captured
    // pointer is that same button.
    gfx::Action* end = gfx::Sequence::create(gfx::DelayTime::create(4.2f), gfx::CallFunc::create([holder] {
        holder->removeChildByTag(kArrowTag, true);
    }), nullptr);
    end->setTag(kArrowActionTag);
    google->runAction(end);
}

void cOptionButtonView::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Holds a reference until the handler returns, as some branches close the popup or change the
    // scene, which can release this tab.
    gfx::RefPtr<cOptionButtonView> keep(this);
    cGlobal* g = global();
    if (name == "<btn>info1") {
        cFacebookMessagePopup::showInfo();
    } else if (name == "<btn>info2") {
        cOSSocialMessagePopup::showInfo();
    } else if (name == "<btn>facebook") {
        if (underThirteen()) {
            cNotice::showNoticeToSceneCenterWithStringKey("mg11216");
        } else if (!g->getFacebookID().empty()) {
            cKZFacebook::disconnect();
        } else {
            cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
            // When the friend scene is already current, it is switched to state 1 and redrawn in
            // place, and the popup is closed to uncover it; from elsewhere the scene is changed
            // instead.
            if (scenes->getCurSceneID() == SCENE_FRIENDBASE) {
                if (auto* friends = dynamic_cast<cFriendBaseScene*>(scenes->getCurScene())) {
                    friends->setState(1);
                    friends->UpdateFriendScene();
                }
                if (cOptionPopup* popup = cOptionPopup::get()) popup->closePopup();
            } else {
                scenes->ChangeScene(SCENE_FRIENDBASE);
            }
        }
    } else if (name == "<btn>google") {
        // The arrow points at this button, so a tap ends the hint before connecting or
        // disconnecting.
        removeArrow();
        if (!g->getGoogleplusID().empty()) cKZOSSocial::disconnect();
        else cKZOSSocial::connect(0);
    } else if (name == "<btn>apple") {
        removeArrow();
        if (g->getGamecenterID().empty()) cKZOSSocial::connect(0);
    } else if (name == "<btn>namechange") {
        if (gfx::Node* layer = popupLayer())
            if (cNameInputPopup* input = cNameInputPopup::node()) {
                input->InitNameInput(true, 0, 0);
                layer->addChild(input, 0, cNameInputPopup::kTag);
            }
    } else if (name == "<btn>copy") {
        // Room enough for any 64-bit value: at most 19 digits, a sign and the terminator.
        char code[32];
        std::snprintf(code, sizeof code, "%lld", static_cast<long long>(cUtil::GetUserCsCode()));
        cUtil::SetCurrentClipboardData(code);
        cMessageBox::ShowMessageBox(0, "mg4116", "mg3822");
    } else if (name == "<btn>flag") {
        if (gfx::Node* layer = popupLayer()) {
            // An earlier country popup is removed by its tag first, so repeated taps leave one on
            // the layer.
            layer->removeChildByTag(cSelectCountryPopup::kTag, true);
            if (cSelectCountryPopup* country = cSelectCountryPopup::node())
                layer->addChild(country, 0, cSelectCountryPopup::kTag);
        }
    }
}
