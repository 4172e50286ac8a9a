// @file The language tab of the option popup, the stand-alone language popup and the confirmation.
#pragma once

#include <string>

#include "lobby/cOptionPopup.h"

/// Shows one language (flag and name) in an entry view; the code itself without a language row.
void showLanguageEntry(CCQ7UILayer* view, const char* flagLayer, const std::string& code);

/// One language of the option tab ("setting_03_List").
class cOptionLanguageItemView : public cOptionViewInterface {
public:
    static cOptionLanguageItemView* create(std::string code);
    void setLanguage(std::string code);
    const std::string& getLanguage() const { return m_language; }
    void setSelected(bool selected);

protected:
    cOptionLanguageItemView() = default;
    void onCommand(gfx::Node*, void*) {}
    using cOptionViewInterface::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    std::string m_language;
};

/// The option popup's language tab ("setting_03"): one entry per supported language under "<btn>Select%02d";
/// pressing one (also the current language) opens the confirmation.
class cOptionLanguageView : public cOptionViewInterface {
public:
    static constexpr int kEntryTag = 100;
    static cOptionLanguageView* create();

protected:
    cOptionLanguageView() = default;
    bool initView();
    void onCommand(gfx::Node* sender, void* command);
    using cOptionViewInterface::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
};

/// One language of the stand-alone popup ("Language_List" of "spr/Language.q7spr").
class cLanguageView : public CCQ7UILayerEx {
public:
    static cLanguageView* create(std::string code);
    void setLanguage(std::string code);
    const std::string& getLanguage() const { return m_language; }
    void setSelected(bool selected);

protected:
    cLanguageView() = default;
    void updateBG(bool selected);

private:
    std::string m_language;
};

/// The stand-alone language popup ("ChoiceLanguage"): radio buttons "<radio>Select%02d"; "<btn>Btn" asks to
/// confirm a language other than the current one.
class cLanguageSelectPopup : public CCQ7PopupEx {
public:
    static constexpr int kEntryTag = 100;
    static cLanguageSelectPopup* show();
    /// The language under the selected radio; "" when none or the current language.
    std::string getSelectLanguage() const;
    /// Its own commands: close, confirm, radio selection (the tutorial overlay hands commands on to it).
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

protected:
    cLanguageSelectPopup() = default;
    bool initPopup();
    cLanguageView* getLanguageView(const std::string& radio) const;

private:
    std::string m_selectedRadio;  ///< name of the selected radio button
};

/// The confirmation ("ChoiceLanguage1"): "<btn>yesBtn" stores the language and restarts the application.
class cLanguageSelectConfirmPopup : public CCQ7PopupEx {
public:
    static cLanguageSelectConfirmPopup* show(std::string code);
    void setLanguage(std::string code);
    const std::string& getLanguage() const { return m_language; }

protected:
    cLanguageSelectConfirmPopup() = default;
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    std::string m_language;  ///< the language to confirm
};
