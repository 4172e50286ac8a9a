// @file The server list, its entries and the world-change confirmation.
#include "platform/cServerSelectPopup.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cServerState.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "net/cNet.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

void playButtonSound() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
}

// A null command becomes "", which matches no button name; building a std::string from a null
// pointer would be undefined.
std::string commandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

// A control that the scene lacks is skipped without a sign, so a misspelled name shows up only as
// a control that never changes.
void setShown(CCQ7UILayer* layer, const char* name, bool shown) {
    if (gfx::Node* node = layer->getControl(name)) node->setVisible(shown);
}

void setText(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (CCQ7Font* font = layer->getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

}  // namespace

// ---- entry ----

std::string cServerSelectView::displayName(const std::string& code) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _ServerInfo* row = tables ? tables->getServerInfo(code) : nullptr;
    // Without the tables or a row for the code, the raw code is shown, so the entry still has a
    // readable label.
    if (!row) return code;
    // The name is a fixed-size field that may fill its whole array with no terminating zero, so
    // the length is bounded by the array and a terminated copy is made for the text lookup.
    const std::string key(row->serverName, strnlen(row->serverName, sizeof row->serverName));
    return cChannelMessageBox::text(key.c_str());
}

cServerSelectView* cServerSelectView::create(int index, cServerState* server, bool recommended, void* target,
                                             Callback callback) {
    if (!server) return nullptr;
    cServerSelectView* view = init_autorelease(new (std::nothrow) cServerSelectView(), [](cServerSelectView* v) {
        return v->initWithMultiSceneOfFile("spr/ServerSetting.q7spr", "Button");
    });
    if (!view) return nullptr;
    // The view is its own command target: a press reaches `onCommand` here first, which then
    // passes the view itself to the callback set below.
    view->setCommandTarget(view, &cServerSelectView::onCommand);
    view->setIndex(index);
    view->setServerState(server);
    view->setRecommend(recommended);
    view->setCallback(target, std::move(callback));
    return view;
}

void cServerSelectView::setServerState(cServerState* server) {
    if (!server) return;
    m_code = server->getCode();
    const std::string name = displayName(m_code);
    // Each look of the button has its own label, so all three get the name now and a later state
    // change only has to switch visibility.
    for (const char* font : {"<_text>on_name", "<_text>off_name", "<_text>select_name"}) setText(this, font, name);
    // This drops an earlier selection: an active server returns to normal, so `selected` must be
    // called after this method, as `initList` does.
    m_state = server->isActive() ? STATE_NORMAL : STATE_OFF;
    updateState();
}

void cServerSelectView::setRecommend(bool recommended) { setShown(this, "<scene>recommend", recommended); }

void cServerSelectView::updateState() {
    // Exactly one of the three looks is visible for each state. The pressable "<btn>on" is hidden
    // while the entry is off or selected.
    setShown(this, "<btn>on", m_state == STATE_NORMAL);
    setShown(this, "<scene>off", m_state == STATE_OFF);
    setShown(this, "<scene>select", m_state == STATE_SELECTED);
}

void cServerSelectView::selected() {
    if (m_state == STATE_OFF) return;
    m_state = STATE_SELECTED;
    updateState();
}

void cServerSelectView::unselected() {
    if (m_state == STATE_OFF) return;
    m_state = STATE_NORMAL;
    updateState();
}

void cServerSelectView::setCallback(void* target, Callback callback) {
    m_target = target;
    m_callback = std::move(callback);
}

void cServerSelectView::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    // The target is only tested for null and never called; the callback carries all it needs and
    // gets this view as its argument.
    if (commandName(command) == "<btn>on" && m_target && m_callback) m_callback(this);
}

// ---- list ----

cServerSelectPopup* cServerSelectPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cServerSelectPopup* popup = init_autorelease(new (std::nothrow) cServerSelectPopup(),
                                                 [](cServerSelectPopup* p) { return p->initList(); });
    if (!popup) return nullptr;
    layer->addChild(popup);
    return popup;
}

bool cServerSelectPopup::initList() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/ServerSetting.q7spr", "ServerSetting", true, 1)) return false;
    setCommandTarget(this, &cServerSelectPopup::onCommand);
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const std::string inUse = zones->getServerCode();
    // Stays empty without the tables; the test for empty below then leaves every entry unmarked.
    const std::string recommended = tables ? tables->getServerCode(global->getRegion()) : std::string();
    for (const auto& entry : zones->getServerList()) {
        char name[32];
        std::snprintf(name, sizeof name, "<layer>Server_%d", m_nextIndex);
        gfx::Node* slot = getControl(name);
        // The slot is looked up before the entry is examined, so servers beyond the last authored
        // slot are dropped and `m_nextIndex` ends one past the last view.
        if (!slot) break;
        cServerState* server = entry.second;
        // A null server or a failed view moves on without using up the index, so the views stay
        // contiguous: if the second of three servers is null, the third takes slot 2.
        if (!server) continue;
        cServerSelectView* view = cServerSelectView::create(
            m_nextIndex, server, !recommended.empty() && server->getCode() == recommended, this,
            [this](cServerSelectView* pressed) { onViewPressed(pressed); });
        if (!view) continue;
        slot->addChild(view, 0, kViewTag);
        if (server->getCode() == inUse) {
            // An inactive server ignores `selected` and keeps its off look, but its index is still
            // recorded as the current choice.
            view->selected();
            m_selected = m_nextIndex;
        }
        ++m_nextIndex;
    }
    setText(this, "<text>text3",
            cChannelMessageBox::text("mg1855", "##usercountryserver##", cServerSelectView::displayName(recommended)));
    return true;
}

cServerSelectView* cServerSelectPopup::getView(int index) const {
    // 32 bytes suffice for any int: 14 characters of prefix, at most 11 for the number and the
    // terminating zero make 26.
    char name[32];
    std::snprintf(name, sizeof name, "<layer>Server_%d", index);
    gfx::Node* slot = getControl(name);
    // The tag finds the child that `initList` put in the slot; the cast yields null if a node of
    // another type carries it.
    return slot ? dynamic_cast<cServerSelectView*>(slot->getChildByTag(kViewTag)) : nullptr;
}

void cServerSelectPopup::onViewPressed(cServerSelectView* view) {
    if (!view) return;
    // The old entry is released before the new one is marked. In the other order, pressing the
    // entry already selected would leave it unmarked.
    if (cServerSelectView* previous = getView(m_selected)) previous->unselected();
    m_selected = view->getIndex();
    view->selected();
}

void cServerSelectPopup::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    const std::string name = commandName(command);
    // Closing may release the last other reference to the popup, so this one keeps it alive until
    // the handler returns.
    gfx::RefPtr<cServerSelectPopup> keep(this);
    if (name == "<btn>Check") {
        cServerSelectView* view = getView(m_selected);
        const std::string inUse = cSingleton<cZoneManager>::sharedClass()->getServerCode();
        // A confirmation opens only for a server other than the one in use. The code is passed by
        // value, so the box doesn't depend on this list, which closes right after in either case.
        if (view && view->getServer() != inUse) cServerSelectConfirmPopup::show(view->getServer());
        closePopup();
    } else if (name == "<btn>close") {
        closePopup();
    }
}

// ---- confirmation ----

cServerSelectConfirmPopup* cServerSelectConfirmPopup::show(std::string code) {
    auto* made = new (std::nothrow) cServerSelectConfirmPopup();
    // The code is stored before the box is shown because the answer handler reads it from the box
    // and captures nothing.
    if (made) made->m_code = code;
    const std::string body = cChannelMessageBox::text("mgi1203", "##ChoiceServer##", cServerSelectView::displayName(code));
    return static_cast<cServerSelectConfirmPopup*>(showMade(
        made, 1, body, cChannelMessageBox::text("mg3844"), nullptr, nullptr, kTag,
        [](cChannelMessageBox* box, const std::string& command) {
            auto* self = static_cast<cServerSelectConfirmPopup*>(box);
            if (command == "<btn>yesBtn") {
                // Joined country and access token are read at the moment of the answer, not when
                // the box opened, so the request carries the current session values.
                cGlobal* global = cSingleton<cGlobal>::sharedClass();
                cSingleton<cNet>::sharedClass()->SendCS_SET_WORLD(self->m_code.c_str(),
                                                                 global->getJoinedCountry().c_str(),
                                                                 global->getAccessToken().c_str());
            } else if (command == "<btn>noBtn" || command == "<btn>closeBtn") {
                box->close();
            }
        },
        0));
}

cServerSelectConfirmPopup* cServerSelectConfirmPopup::get() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    return layer ? dynamic_cast<cServerSelectConfirmPopup*>(layer->getChildByTag(kTag)) : nullptr;
}
