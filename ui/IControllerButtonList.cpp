// @file The game-pad button list of popups.
#include "ui/IControllerButtonList.h"

#include <strings.h>

#include <algorithm>

#include "host/engine/Actions.h"
#include "host/engine/Event.h"
#include "host/render/Q7XSprAni.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/DPADController_JSON.h"
#include "ui/stMatchingShortKey.h"

namespace {

// Keeps a list of button names with one selected index and turns key presses into steps or
// synthetic touches. Building a popup fills the list through matchButtonToIController, and
// DPADOptionParsing then edits the entries already there, so its tracks must follow the buttons
// they name. onKeyPadStateByLayer is the entry for keys: it either looks up a short key or steps
// and presses through the selection. Controls are looked up by name in the owner each time, so no
// button pointers are kept.
constexpr float kBlinkSeconds = 0.1f;

}  // namespace

void IControllerButtonList::matchButtonToIController(const char* name) {
    Entry entry;
    entry.name = name ? name : "";
    m_controllerEntries.push_back(std::move(entry));
}

void IControllerButtonList::DPADOptionParsing(CCQ7UILayer::ControlProperty* record, const char* type,
                                              const char* option) {
    if (!record || !type || !option || strcasecmp(type, "<dpad>") != 0) return;
    const XTrackData* track = record->getTrackPtr();
    if (!track || !track->GetDataAsScript() || track->option.empty()) return;
    std::vector<std::string> items;
    // Empty pieces are dropped, so "a||b" gives two items, and a text of separators alone changes
    // nothing.
    for (std::string& item : STRINGUTIL::Split(track->option, '|')) {
        if (!item.empty()) items.push_back(std::move(item));
    }
    if (items.empty()) return;

    const std::string key = option;
    if (key == "remove") {
        auto listed = [&items](const Entry& entry) {
            return std::find(items.begin(), items.end(), entry.name) != items.end();
        };
        // The selected index is not adjusted here; IonAButton and GetAdditionalChangeIndex bring
        // one past the end back to the first entry.
        m_controllerEntries.erase(std::remove_if(m_controllerEntries.begin(), m_controllerEntries.end(), listed),
                                  m_controllerEntries.end());
    } else if (key == "shortkey") {
        // Set even when no item below is valid, so stepping stops for the whole list until clear.
        m_shortKeyMode = true;
        for (const std::string& item : items) {
            const std::vector<std::string> parts = STRINGUTIL::Split(item, '=');
            if (parts.size() != 2 || parts[1].empty()) continue;
            const int code = GetShortKeyValue(parts[1]);
            for (Entry& entry : m_controllerEntries) {
                if (entry.name == parts[0]) entry.keyCode = code;
            }
        }
    } else if (key == "sequence") {
        // With "a|b|c" the orders are 3, 2 and 1. Unlisted entries keep 0 and sort after them. A
        // name without an entry uses up no number, so if b is missing, c gets 2. Only the values
        // are set here; the list is rearranged by SortButtonListInOrder.
        int order = static_cast<int>(items.size());
        for (const std::string& item : items) {
            for (Entry& entry : m_controllerEntries) {
                if (entry.name == item) entry.sequence = order--;
            }
        }
    }
}

void IControllerButtonList::clear() {
    m_controllerEntries.clear();
    m_shortKeyMode = false;
    m_controllerSelected = -1;
}

void IControllerButtonList::SortButtonListInOrder() {
    std::stable_sort(m_controllerEntries.begin(), m_controllerEntries.end(),
                     [](const Entry& a, const Entry& b) { return a.sequence > b.sequence; });
}

// The step is ignored while nothing is selected, so the first key takes entry 0 whichever its
// direction. That is also the moment of sorting: indexes refer to positions, and sorting under a
// live selection would make it point at another button.
int IControllerButtonList::GetAdditionalChangeIndex(int step) {
    if (m_controllerSelected < 0) {
        SortButtonListInOrder();
        return 0;
    }
    const int count = static_cast<int>(m_controllerEntries.size());
    if (count == 0) return -1;
    // The step is a script's number too: the sum in 64 bits.
    int64_t index = static_cast<int64_t>(m_controllerSelected) + step;
    // Out-of-range results go to the opposite end, not to a remainder. With three entries, 2 + 1
    // gives 0 and 0 - 1 gives 2, while 1 + 5 also gives 0.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    return index;
}

CCQ7MenuItemSprite* IControllerButtonList::buttonAt(int index) const {
    if (!m_controllerOwner || index < 0 || index >= static_cast<int>(m_controllerEntries.size())) return nullptr;
    return m_controllerOwner->getControlAsCCQ7MenuItemSprite(m_controllerEntries[static_cast<size_t>(index)].name.c_str());
}

// Each pass moves the selection itself, so it stays on the last entry looked at even when the
// answer is false. The tried count bounds the loop: with three disabled buttons it ends after
// three passes. A non-zero starting value shortens the search.
bool IControllerButtonList::stepButton(int step, int tried) {
    if (m_shortKeyMode) return false;
    const int count = static_cast<int>(m_controllerEntries.size());
    for (;;) {
        if (count == 0 || tried >= count) return false;
        m_controllerSelected = GetAdditionalChangeIndex(step);
        if (m_controllerSelected < 0) return false;
        CCQ7MenuItemSprite* button = buttonAt(m_controllerSelected);
        if (!button) return false;
        // A lone button is accepted even when disabled, since there is no other to move to.
        if (button->isEnabled() || count == 1) {
            IActionDisplayTargetBtn();
            return true;
        }
        ++tried;
    }
}

bool IControllerButtonList::IonNextButton(int tried) { return stepButton(1, tried); }

bool IControllerButtonList::IonPrevButton(int tried) { return stepButton(-1, tried); }

bool IControllerButtonList::IonAButton() {
    if (m_controllerEntries.empty() || !m_controllerOwner) return false;
    const int count = static_cast<int>(m_controllerEntries.size());
    // Covers both no selection and an index left past the end after entries were removed; the step
    // of 0 turns either into the first entry.
    if (m_controllerSelected < 0 || m_controllerSelected >= count) {
        m_controllerSelected = GetAdditionalChangeIndex(0);
        if (m_controllerSelected < 0) return false;
        IActionDisplayTargetBtn();
    }
    CCQ7MenuItemSprite* button = buttonAt(m_controllerSelected);
    if (!button) return false;
    // With two or more entries, a disabled selection makes this key only move on; pressing the
    // newly selected button takes another key press. A single disabled button still receives the
    // touch.
    if (!button->isEnabled() && count >= 2) return IonNextButton(0);
    DPAD_UTIL::pressAt(DPAD_UTIL::worldCentreOf(button));
    return true;
}

void IControllerButtonList::IActionDisplayTargetBtn() {
    CCQ7MenuItemSprite* button = buttonAt(m_controllerSelected);
    // A blink still running blocks a new one. Otherwise the opacity read below could be a
    // half-faded value, and the button would end dimmer than it began. For example, 255 fades to
    // 127 and returns to 255.
    if (!button || button->getActionByTag(kBlinkActionTag)) return;
    const unsigned char opacity = button->getOpacity();
    // The button's own opacity (the recursive fades leave menu items alone).
    gfx::Action* blink = gfx::Sequence::create(gfx::FadeTo::create(kBlinkSeconds, opacity / 2),
                                               gfx::FadeTo::create(kBlinkSeconds, opacity), nullptr);
    if (!blink) return;
    blink->setTag(kBlinkActionTag);
    button->runAction(blink);
}

bool IControllerButtonList::onKeyPadStateByLayer(int key, bool pressed, float /*dt*/) {
    if (!pressed) return false;
    if (m_shortKeyMode) {
        if (!m_controllerOwner) return false;
        for (const Entry& entry : m_controllerEntries) {
            // Entries whose control cannot be found are passed over, so a later entry with the
            // same key can still answer. The loop is left straight after the press, so the list is
            // not read again once the touch has been handled.
            if (entry.keyCode != key) continue;
            gfx::Node* control = m_controllerOwner->getControl(entry.name.c_str());
            if (!control) continue;
            DPAD_UTIL::pressAt(DPAD_UTIL::worldCentreOf(control));
            return true;
        }
        return false;
    }
    switch (key) {
        case gfx::KeyCode::ControllerA:
            return IonAButton();
        case gfx::KeyCode::ControllerUp:
        case gfx::KeyCode::ControllerLeft:
            return IonPrevButton(0);
        case gfx::KeyCode::ControllerDown:
        case gfx::KeyCode::ControllerRight:
            return IonNextButton(0);
        default:
            return false;
    }
}
