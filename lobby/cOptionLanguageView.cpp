// @file The language choice: option tab, stand-alone popup and confirmation.
#include "lobby/cOptionLanguageView.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "platform/cChannelMessageBox.h"
#include "script/CScriptMgr.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Lets the player pick a language, either in an option tab or in a stand-alone popup, and applies
// it after a confirmation. Both lists pair the supported languages by index with the numbered
// controls of their layout and attach an entry that carries the language code. A choice travels as
// that code to the confirmation popup, the only place here that sets the language, and it then
// restarts the app. The entries share showLanguageEntry for their flag and name.
constexpr const char* kLanguageFile = "spr/Language.q7spr";

void playButtonSound() { cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false); }

gfx::Node* popupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

// Names absent from the layout are skipped.
void setShown(CCQ7UILayer* layer, const char* name, bool shown) {
    if (gfx::Node* node = layer->getControl(name)) node->setVisible(shown);
}

}  // namespace

// Falls back to the bare code as the visible name when the table has no row for it; the flag layer
// is then left as it was. The layer's name is a parameter because the two layouts spell it
// differently, "<layer>Flag" and "<layer>flag".
void showLanguageEntry(CCQ7UILayer* view, const char* flagLayer, const std::string& code) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _LanguageInfo* row = tables ? tables->getLanguageInfo(code) : nullptr;
    std::string name = code;
    if (row) {
        if (gfx::Node* flag = view->getControl(flagLayer)) {
            // The length is capped at the array size, since the field may have no terminator.
            const std::string nation(row->nationCode, strnlen(row->nationCode, sizeof row->nationCode));
            cUtil::SetNationFlag(flag, nation.c_str(), false, false);
        }
        name = cChannelMessageBox::text(std::string(row->name, strnlen(row->name, sizeof row->name)).c_str());
    }
    if (CCQ7Font* text = view->getControlAsCCQ7Font("<text>Language")) text->setText(name.c_str());
}

// ---- option tab entry ----

cOptionLanguageItemView* cOptionLanguageItemView::create(std::string code) {
    cOptionLanguageItemView* view = init_autorelease(new (std::nothrow) cOptionLanguageItemView(), [](auto* v) {
        return v->build(v, "setting_03_List", &cOptionLanguageItemView::onCommand);
    });
    if (!view) return nullptr;
    view->setSelected(false);
    view->setLanguage(std::move(code));
    return view;
}

void cOptionLanguageItemView::setLanguage(std::string code) {
    m_language = std::move(code);
    // Passes the member, because the parameter was moved from on the line before.
    showLanguageEntry(this, "<layer>Flag", m_language);
}

// Exactly one of the two boxes is visible: yellow for the selected entry, white for the others.
void cOptionLanguageItemView::setSelected(bool selected) {
    updateControl("<scene>Box_Yellow", selected);
    updateControl("<scene>Box_White", !selected);
}

// ---- option tab ----

cOptionLanguageView* cOptionLanguageView::create() {
    return init_autorelease(new (std::nothrow) cOptionLanguageView(), [](cOptionLanguageView* v) { return v->initView(); });
}

bool cOptionLanguageView::initView() {
    if (!build(this, "setting_03", &cOptionLanguageView::onCommand)) return false;
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    const std::vector<std::string>& languages = localize->getSupportLanguage();
    // The layout sets the limit: the loop ends at the first number without a control. With 10
    // buttons and 7 languages, Select08 to Select10 are hidden and the loop stops at Select11;
    // languages beyond the last button are not listed.
    for (int i = 0;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<btn>Select%02d", i + 1);
        gfx::Node* button = getControl(name);
        if (!button) break;
        if (i >= static_cast<int>(languages.size())) {
            button->setVisible(false);
            continue;
        }
        cOptionLanguageItemView* entry = cOptionLanguageItemView::create(languages[i]);
        if (!entry) continue;
        // The tag is how onCommand gets from the tapped button back to its entry and language
        // code.
        button->addChild(entry, 0, kEntryTag);
        if (languages[i] == localize->getLanguage()) {
            button->setColor(gfx::Color3B::WHITE);
            entry->setSelected(true);
        }
    }
    return true;
}

void cOptionLanguageView::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name.find("<btn>Select") == std::string::npos) return;
    gfx::Node* button = getControl(name.c_str());
    // A button without an entry, for instance one whose entry could not be created, gives null and
    // the tap is ignored.
    auto* entry = button ? dynamic_cast<cOptionLanguageItemView*>(button->getChildByTag(kEntryTag)) : nullptr;
    if (entry && !entry->getLanguage().empty()) cLanguageSelectConfirmPopup::show(entry->getLanguage());
}

// ---- stand-alone entry ----

cLanguageView* cLanguageView::create(std::string code) {
    cLanguageView* view = init_autorelease(new (std::nothrow) cLanguageView(), [](cLanguageView* v) {
        return v->initWithMultiSceneOfFile(kLanguageFile, "Language_List");
    });
    if (!view) return nullptr;
    view->setSelected(false);
    view->setLanguage(std::move(code));
    return view;
}

void cLanguageView::setLanguage(std::string code) {
    m_language = std::move(code);
    showLanguageEntry(this, "<layer>flag", m_language);
}

void cLanguageView::setSelected(bool selected) { updateBG(selected); }

void cLanguageView::updateBG(bool selected) {
    setShown(this, "<scene>Box_Yellow", selected);
    setShown(this, "<scene>Box_White", !selected);
}

// ---- stand-alone popup ----

cLanguageSelectPopup* cLanguageSelectPopup::show() {
    gfx::Node* layer = popupLayer();
    if (!layer) return nullptr;
    cLanguageSelectPopup* popup = init_autorelease(new (std::nothrow) cLanguageSelectPopup(),
                                                   [](cLanguageSelectPopup* p) { return p->initPopup(); });
    if (!popup) return nullptr;
    layer->addChild(popup);
    return popup;
}

bool cLanguageSelectPopup::initPopup() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kLanguageFile, "ChoiceLanguage", true, 1)) return false;
    setCommandTarget(this, &cLanguageSelectPopup::onCommand);
    CLocalizeManager* localize = CLocalizeManager::sharedClass();
    const std::vector<std::string>& languages = localize->getSupportLanguage();
    for (int i = 0;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<radio>Select%02d", i + 1);
        gfx::Node* radio = getControl(name);
        if (!radio) break;
        // Surplus radios are hidden one by one, so the loop must go on rather than stop here.
        if (i >= static_cast<int>(languages.size())) {
            radio->setVisible(false);
            continue;
        }
        cLanguageView* view = cLanguageView::create(languages[i]);
        if (!view) continue;
        radio->addChild(view, 0, kEntryTag);
        // The entry's own button is disabled so that the radio beneath it handles the tap.
        if (CCQ7MenuItemSprite* own = view->getControlAsCCQ7MenuItemSprite("<btn>btn")) own->setEnabled(false);
        if (languages[i] == localize->getLanguage()) {
            // Remembers the control name, not the code; getLanguageView later finds the entry
            // through it.
            m_selectedRadio = name;
            view->setSelected(true);
        }
    }
    // Stays empty when the current language is not among the listed ones; then no radio is checked
    // and the popup opens without a selection.
    if (!m_selectedRadio.empty()) checkCCQ7RadioMenuItemSprite(m_selectedRadio.c_str());
    return true;
}

cLanguageView* cLanguageSelectPopup::getLanguageView(const std::string& radio) const {
    gfx::Node* node = radio.empty() ? nullptr : getControl(radio.c_str());
    return node ? dynamic_cast<cLanguageView*>(node->getChildByTag(kEntryTag)) : nullptr;
}

// Empty means there is nothing to change: no radio chosen, no entry on it, or the language already
// in use. With "en" active, choosing "en" returns an empty string and choosing "fr" returns "fr".
std::string cLanguageSelectPopup::getSelectLanguage() const {
    cLanguageView* view = getLanguageView(m_selectedRadio);
    if (!view || view->getLanguage() == CLocalizeManager::sharedClass()->getLanguage()) return std::string();
    return view->getLanguage();
}

void cLanguageSelectPopup::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Keeps the popup alive to the end of the handler, since closePopup can drop the last other
    // reference.
    gfx::RefPtr<cLanguageSelectPopup> keep(this);
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>Btn") {
        // The code is copied out before the popup closes. An empty one skips the confirmation, so
        // the button then merely closes the list.
        const std::string language = getSelectLanguage();
        if (!language.empty()) cLanguageSelectConfirmPopup::show(language);
        closePopup();
    } else if (name.find("<radio>Select") != std::string::npos) {
        // The old entry must be cleared before the name is overwritten; afterwards the lookup
        // would find the new entry and the old one would stay yellow. Tapping the same radio again
        // turns it off and on, leaving it selected.
        if (cLanguageView* previous = getLanguageView(m_selectedRadio)) previous->setSelected(false);
        m_selectedRadio = name;
        if (cLanguageView* view = getLanguageView(m_selectedRadio)) view->setSelected(true);
    }
}

// ---- confirmation ----

cLanguageSelectConfirmPopup* cLanguageSelectConfirmPopup::show(std::string code) {
    gfx::Node* layer = popupLayer();
    if (!layer) return nullptr;
    cLanguageSelectConfirmPopup* popup =
        init_autorelease(new (std::nothrow) cLanguageSelectConfirmPopup(), [](cLanguageSelectConfirmPopup* p) {
            if (!p->CCQ7PopupEx::initWithMultiSceneOfFile(kLanguageFile, "ChoiceLanguage1", true, 1)) return false;
            p->setCommandTarget(p, &cLanguageSelectConfirmPopup::onCommand);
            return true;
        });
    if (!popup) return nullptr;
    // Comes after the layout is loaded, because setLanguage looks up the holder control in it.
    popup->setLanguage(std::move(code));
    layer->addChild(popup);
    return popup;
}

void cLanguageSelectConfirmPopup::setLanguage(std::string code) {
    m_language = std::move(code);
    if (gfx::Node* holder = getControl("<layer>Language")) {
        // Leaves a single entry in the holder if the language is set again.
        holder->removeAllChildrenWithCleanup(true);
        if (cLanguageView* view = cLanguageView::create(m_language)) {
            view->setSelected(true);
            holder->addChild(view);
        }
    }
}

void cLanguageSelectConfirmPopup::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    const std::string name = command ? static_cast<const char*>(command) : "";
    gfx::RefPtr<cLanguageSelectConfirmPopup> keep(this);
    if (name == "<btn>noBtn" || name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>yesBtn") {
        // Script values are reset before the language changes, and the restart comes last so that
        // it runs with the new language already set. Without a script manager the reset is skipped
        // and the change still goes ahead.
        if (CScriptMgr* script = CScriptMgr::getInstance()) script->resetScriptValues();
        CLocalizeManager::sharedClass()->setLanguage(m_language.c_str());
        cSingleton<cSceneManager>::sharedClass()->RestartApp();
    }
}
