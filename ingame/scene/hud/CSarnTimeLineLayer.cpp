// @file The base layer of the result ceremonies that can offer a timeline-post bonus.
#include "ingame/scene/hud/CSarnTimeLineLayer.h"

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "net/GlobalWireRecords.h"
#include "platform/TovikLogAPI.h"
#include "platform/cTwitter.h"
#include "rules/TarnelItemRecords.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/Q7String.h"

bool CSarnTimeLineLayer::CheckEvent(int kind) {
    // The earlier result is wiped first, so a kind without an event shows no reward left from the
    // last check. m_eventSeq is not wiped and belongs to the last event found.
    m_eventType = kind;
    m_eventActive = false;
    m_rewardType = 0;
    m_rewardCount = 0;
    if (OWNED_TIMELINE_EVENT* event = cSingleton<cGlobal>::sharedClass()->ChecktTimeLineEvent(kind)) {
        m_eventActive = true;
        // This counts up in the event record itself, so each call that finds an event adds one. To
        // redraw without counting, call SetControls.
        event->joinCount = event->joinCount + 1;
        m_rewardType = event->rewardItemUID;
        m_eventSeq = event->eventSeq;
    }
    SetControls();
    return m_eventActive;
}

void CSarnTimeLineLayer::SetControls() {
    if (!m_popup) return;
    // Kind 6 uses the sarnmsg pair of buttons; other kinds use the timeline pair. The pair not
    // chosen is left untouched.
    const bool messenger = m_eventType == 6;
    gfx::Node* on = m_popup->getControl(messenger ? "<btn>sarnmsgBonusOn" : "<btn>timelineBonusOn");
    gfx::Node* off = m_popup->getControl(messenger ? "<btn>sarnmsgBonusOff" : "<btn>timelineBonusOff");
    gfx::Node* item = m_popup->getControl("<_layer>item");
    auto* text = dynamic_cast<CCQ7Font*>(m_popup->getControl("<_text>item"));
    if (on) on->setVisible(m_eventActive);
    if (off) off->setVisible(!m_eventActive);
    if (!m_eventActive) {
        if (item) item->setVisible(false);
        if (text) text->setText("");
        return;
    }
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(m_rewardType) : nullptr;
    // With an unknown item the active button is already showing, while the icon and its text keep
    // their earlier state.
    if (!row) return;
    if (item) {
        char file[80];
        // At most 64 characters of the name are taken: with "spr/" and the terminator that makes
        // 69 bytes, which fits the 80.
        std::snprintf(file, sizeof(file), "spr/%.64s", row->imageFileName);
        // The length is capped at the field's size, so a name that fills the whole field without a
        // terminator is not read past its end.
        const std::string scene(row->imageSceneName, strnlen(row->imageSceneName, sizeof(row->imageSceneName)));
        cUtil::AddItemIcon(item, file, scene.c_str(), false, 0);
    }
    if (text) {
        const std::string key(row->nameKey, strnlen(row->nameKey, sizeof(row->nameKey)));
        text->setTextAlignment(CCQ7Font::kTextAlignment_Center);
        text->setText(gStrTable ? gStrTable->getText(key.c_str()).c_str() : key.c_str());
    }
}

void CSarnTimeLineLayer::PostBoast(const char* key, const char* placeholder, const std::string& value) {
    // The looked-up string lives until this statement ends, long enough for text to be built from
    // its characters. Without a table the key is used.
    Q7String text(gStrTable ? gStrTable->getText(key).c_str() : key);
    // The value and then the date are filled into the same text, so both must be in place before
    // it is posted.
    text.Replace(placeholder, value.c_str());
    cUtil::getLocalTimeYYYYMMDD(text, "##DATE##");
    cTwitter::tweets(text.c_str());
    TovikLogAPI::getInstance()->boast(1);
}
