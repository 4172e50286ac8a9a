// @file The settings tab.
#include "lobby/cOptionSettingView.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/cPlayer.h"
#include "host/engine/Director.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"
#include "platform/cChannelMessageBox.h"
#include "platform/cKZPush.h"
#include "progress/cNotice.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/create_func.h"

namespace {

constexpr const char* kRefused = "mg11216";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cOption* settings() { return global()->getOption(); }
cPlayer* me() { return global()->GetMyPlayerInfo(); }
// Without a settings store the player counts as not locked, so the restricted switches stay
// usable.
bool underThirteen() { return settings() && settings()->isChildChatLock(); }

void refuse() { cNotice::showNoticeToSceneCenterWithStringKey(kRefused); }

/// Sends the player's four option bytes with one byte changed.
void sendOption(uint8_t USER_OPTION::*field, uint8_t value) {
    // Works on a copy, since the message carries the whole record and the other three bytes must
    // go out unchanged. The local record keeps its old value, so a caller that needs the new one
    // at once has to write it too, as switch 6 does.
    USER_OPTION option = me()->UI.OPTION;
    option.*field = value;
    cSingleton<cNet>::sharedClass()->SendCS_SET_OPTION(&option);
}

void save() {
    if (settings()) settings()->SaveData();
}

std::string commandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

}  // namespace

// ---- basic switches ----

cOptionSettingBasicView* cOptionSettingBasicView::create() {
    cOptionSettingBasicView* view = init_autorelease(new (std::nothrow) cOptionSettingBasicView(), [](auto* v) {
        return v->build(v, "setting_list_01", &cOptionSettingBasicView::onCommand);
    });
    // The first update sets the on/off pairs from the stored values before the view is shown.
    if (view) view->update();
    return view;
}

// Reads the live value on each call, so update() shows what is really stored. Several sources are
// inverted: for 4, 5 and 6 a flag of 1 means off, for 8 a nMyPic of 0 means on, and 10 and 12
// negate their option. The local switches 3, 7 and 9 to 12 show off when there is no settings
// store.
bool cOptionSettingBasicView::isOn(int number) {
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    cOption* option = settings();
    const USER_OPTION& user = me()->UI.OPTION;
    switch (number) {
    case 1: return sound->GetBGMOn();
    case 2: return sound->GetSEOn();
    case 3: return option && option->getVibrateMode();
    case 4: return user.bookmarkFriendOption != 1;
    case 5: return user.isHideFlag == 0;
    case 6: return user.isSPointRejectFlag == 0;
    case 7: return option && option->getSleepMode();
    // The child lock hides the stored value: a locked player sees off even while nMyPic is still
    // 0.
    case 8: return me()->UI.nMyPic == 0 && !underThirteen();
    case 9: return option && option->getIsGamePlayGuide();
    case 10: return option && !option->getIsEffectDownsize();
    case 11: return option && !option->isIgnoreChat();
    case 12: return option && !option->getIsIgnoreEmoticon() && !underThirteen();
    default: return false;
    }
}

void cOptionSettingBasicView::update() {
    for (int n = 1; n <= kSwitchCount; ++n) {
        char on[32], off[32];
        std::snprintf(on, sizeof on, "<btn>on%d", n);
        std::snprintf(off, sizeof off, "<btn>off%d", n);
        updateButton(on, off, isOn(n));
    }
}

void cOptionSettingBasicView::setSwitch(int number, bool on) {
    cSoundManager* sound = cSingleton<cSoundManager>::sharedClass();
    cOption* option = settings();
    switch (number) {
    case 1: sound->SetBGMOn(on); break;
    case 2:
        // Effects are enabled before the click is played. The click in onCommand came while they
        // were still off, so this one is the audible answer to turning them on.
        sound->SetSEOn(on);
        if (on) sound->PlaySE(7, false);
        break;
    case 3:
        if (option) option->setVibrateMode(on);
        save();
        break;
    case 4: sendOption(&USER_OPTION::bookmarkFriendOption, on ? 0 : 1); break;
    case 5: sendOption(&USER_OPTION::isHideFlag, on ? 0 : 1); break;
    case 6:
        sendOption(&USER_OPTION::isSPointRejectFlag, on ? 0 : 1);
        // Mirrors the sent value locally, so the update() that follows in onCommand already draws
        // the new state.
        me()->UI.OPTION.isSPointRejectFlag = on ? 0 : 1;
        break;
    case 7:
        // The interval is seconds per frame: sleep mode asks for 30 frames a second, normal mode
        // for 50 (1 / 0.02).
        gfx::Director::getInstance()->setAnimationInterval(on ? 1.0 / 30.0 : 0.02);
        if (option) option->setSleepMode(on);
        save();
        if (on) cNotice::showNoticeToSceneCenter(cChannelMessageBox::text("s2049").c_str(), 2.2f);
        break;
    case 8:
        if (on && underThirteen()) {
            // The refusal leaves before anything is sent or stored, and the redraw in onCommand
            // then shows the unchanged state.
            refuse();
            break;
        }
        // The value is 0 for on and 3 for off. It goes to the server and into the local record,
        // which isOn(8) reads.
        cSingleton<cNet>::sharedClass()->SendCS_SET_MYPIC(on ? 0 : 3);
        me()->UI.nMyPic = on ? 0 : 3;
        break;
    case 9:
        if (option) option->setIsGamePlayGuide(on);
        save();
        break;
    case 10:
        if (option) option->setIsEffectDownsize(!on);
        save();
        break;
    case 11:
        if (on && underThirteen()) {
            refuse();
            break;
        }
        // Turning chat on does nothing unless the cutoff is set, so there is no needless save.
        // Turning it off is stored each time.
        if (!option || (on && !option->getIsChatCutoff())) break;
        option->setIsChatCutoff(!on);
        save();
        break;
    case 12:
        if (on && underThirteen()) {
            refuse();
            break;
        }
        if (option) option->setIsIgnoreEmoticon(!on);
        save();
        break;
    default: break;
    }
}

void cOptionSettingBasicView::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = commandName(command);
    int number = 0;
    char tail = 0;
    // The trailing %c rejects extra characters, because a match must convert exactly one item.
    // "<btn>on3" gives 1 and is accepted, "<btn>on3x" gives 2 and is not. A number outside 1 to 12
    // falls to the default case of setSwitch.
    if (std::sscanf(name.c_str(), "<btn>on%d%c", &number, &tail) == 1) {
        setSwitch(number, true);
    } else if (std::sscanf(name.c_str(), "<btn>off%d%c", &number, &tail) == 1) {
        setSwitch(number, false);
    } else {
        return;
    }
    // Redraws all pairs from the stored values, so a refused or not yet confirmed change does not
    // show as done.
    update();
}

// ---- push switches ----

cOptionSettingPushView* cOptionSettingPushView::create() {
    cOptionSettingPushView* view = init_autorelease(new (std::nothrow) cOptionSettingPushView(), [](auto* v) {
        return v->build(v, "setting_list_02", &cOptionSettingPushView::onCommand);
    });
    if (!view) return nullptr;
    // State 0 means the settings were not asked for yet. The request goes out before the first
    // draw, so that draw can already show the state it leads to.
    if (cKZPush::getPushGetState() == 0) cKZPush::getAllowPushNotification();
    view->update();
    return view;
}

void cOptionSettingPushView::update() {
    const int state = cKZPush::getPushGetState();
    // Just state 2 counts as known. Otherwise the shade and Retry replace the switches, because
    // their values could not be trusted to match the SDK.
    const bool known = state == 2;
    updateControl("<scene>shadow2", !known);
    updateControl("<btn>Retry", !known);
    for (const char* text : {"<text>setting1", "<text>setting2", "<text>setting3", "<text>setting4"})
        updateControl(text, known);
    if (known) {
        updateButton("<btn>on1", "<btn>off1", cKZPush::getAllEnable());
        updateButton("<btn>on2", "<btn>off2", cKZPush::getNoticeEnable());
        updateButton("<btn>on3", "<btn>off3", cKZPush::getNightNoticeEnable());
        updateButton("<btn>game_notice_on", "<btn>game_notice_off", cKZPush::getGameEnable());
        return;
    }
    for (const char* button : {"<btn>on1", "<btn>off1", "<btn>on2", "<btn>off2", "<btn>on3", "<btn>off3",
                               "<btn>game_notice_on", "<btn>game_notice_off"})
        updateControl(button, false);
    updateText("<_text>exp", cChannelMessageBox::text(state == 1 ? "mg3031" : "mg3032").c_str());
    // State 1 shows its own text and keeps Retry disabled, so a second request cannot be started
    // from here. In the other unknown states Retry can be pressed.
    updateEnable("<btn>Retry", state != 1);
}

void cOptionSettingPushView::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = commandName(command);
    // The setter takes notice, game and night together, so the current values are read first and
    // passed on for the parts a button does not change.
    const bool notice = cKZPush::getNoticeEnable();
    const bool game = cKZPush::getGameEnable();
    const bool night = cKZPush::getNightNoticeEnable();
    if (name == "<btn>on1") cKZPush::setAllowPushNotification(true, true, true);
    else if (name == "<btn>off1") cKZPush::setAllowPushNotification(false, false, false);
    else if (name == "<btn>on2") cKZPush::setAllowPushNotification(true, game, night);
    else if (name == "<btn>off2") cKZPush::setAllowPushNotification(false, game, false);
    else if (name == "<btn>on3") cKZPush::setAllowPushNotification(true, game, true);
    else if (name == "<btn>off3") cKZPush::setAllowPushNotification(notice, game, false);
    else if (name == "<btn>game_notice_on") cKZPush::setAllowPushNotification(notice, true, night);
    else if (name == "<btn>game_notice_off") cKZPush::setAllowPushNotification(notice, false, night);
    else if (name == "<btn>Retry") {
        cKZPush::getAllowPushNotification();
        update();
    }
}

// ---- tab ----

cOptionSettingView* cOptionSettingView::create() {
    return init_autorelease(new (std::nothrow) cOptionSettingView(), [](cOptionSettingView* v) { return v->initView(); });
}

bool cOptionSettingView::initView() {
    if (!build(this, "setting_01", &cOptionSettingView::onCommand)) return false;
    m_basic = cOptionSettingBasicView::create();
    if (m_basic) {
        // If the scene lacks the container, the list becomes a direct child of the tab. Either way
        // a parent node owns it, and m_basic is a plain pointer for as long as that child lives.
        if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>01")) scroll->addItemWithTag(m_basic, kItemTag);
        else addChild(m_basic, 0, kItemTag);
    }
    m_push = cOptionSettingPushView::create();
    if (m_push) {
        if (gfx::Node* layer = getControl("<layer>02")) layer->addChild(m_push, 0, kItemTag);
        else addChild(m_push, 0, kItemTag);
    }
    // The tab opens even if one of the lists could not be created, which is why update() tests
    // both pointers.
    return true;
}

void cOptionSettingView::update() {
    if (m_basic) m_basic->update();
    if (m_push) m_push->update();
}
