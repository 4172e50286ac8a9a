// @file Helpers of the clan screens: their file, the command prologue, texts, control setters and row values.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/ClientTagCodes.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_clan.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CTextField.h"
#include "ui/cUiPopupLayer.h"

class cClanLobby;

namespace clanui {

/// The authored file of the clan lobby, list and search screens.
inline constexpr char kFile[] = "spr/clan.q7spr";
inline constexpr int kCommandDelayTag = 10017;
inline constexpr float kCommandDelay = 0.3f;
inline constexpr int kButtonSound = 7;
/// Tag of the help balloons of the clan screens.
inline constexpr int kSimpleBalloonTag = tagSimpleBalloon;

/// A value of the clan option group (0 without the global state).
inline int64_t FamilyOption(int option) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetOptionGroupValue(OG_FAMILY, option) : 0;
}

inline std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

/// The key's text with one placeholder replaced.
inline std::string TextWith(const char* key, const char* placeholder, const std::string& value) {
    std::string text = Text(key);
    STRINGUTIL::replace(text, placeholder, value);
    return text;
}

/// Grouped digits.
inline std::string Grouped(int64_t value) { return cUtil::NumToMoney(value, -1, nullptr); }

/// The current scene's popup layer (null when none).
inline cUiPopupLayer* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

/// Adds the popup to the current popup layer under the tag, in place of a child with that tag; false (and the
/// popup dropped) without a layer or popup.
inline bool ShowOnPopupLayer(gfx::Node* popup, int tag) {
    cUiPopupLayer* layer = PopupLayer();
    if (!layer || !popup) return false;
    layer->removeChildByTag(tag, true);
    layer->addChild(popup, 0, tag);
    return true;
}

/// A NUL-padded name field as text.
inline std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

/// The emoticon number of an emoticon chat line "emoji://<n>"; 0 when the rest is not a number.
inline int EmoticonNumber(const std::string& text) {
    static const char kPrefix[] = "emoji://";
    return text.size() > sizeof kPrefix - 1 ? cUtil::GetCheckedInt(text.substr(sizeof kPrefix - 1), 0) : 0;
}

/// "members/limit" as two-digit numbers.
inline std::string Members(int32_t count, int32_t max) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d", count, max);
    return text;
}

/// The common prologue of a command: false (nothing else happens) while the delay of tag 10017 runs on the
/// current scene; otherwise the delay starts (unless `delay` is 0), effect 7 plays and the tutorial hears it.
inline bool Prologue(const char* name, float delay) {
    if (delay > 0 && cUtil::CheckAndSetCommandDelay(delay, nullptr, kCommandDelayTag)) return false;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    return true;
}

// Control setters: a missing control is skipped.
inline void SetText(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr) font->setText(text.c_str());
}
inline void SetVisible(CCQ7UILayer* layer, const char* name, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(name) : nullptr) node->setVisible(visible);
}
inline void SetEnabled(CCQ7UILayer* layer, const char* name, bool enabled) {
    if (auto* button = layer ? dynamic_cast<CCQ7MenuItemSprite*>(layer->getControl(name)) : nullptr)
        button->setEnabled(enabled);
}
inline void SetValue(CCQ7UILayer* layer, const char* name, int64_t value) {
    if (gfx::Node* node = layer ? layer->getControl(name) : nullptr) node->setUserValue(value);
}
/// The clan's emblem drawn into the named layer (its old content removed).
inline void AddEmblem(CCQ7UILayer* layer, const char* name, int64_t famID, const stEMBLEM_INFO& emblem) {
    gfx::Node* host = layer ? layer->getControl(name) : nullptr;
    if (!host) return;
    host->removeAllChildren();
    cUtil::addClanEmblem(host, static_cast<int>(famID), cClanManager::emblemData(emblem));
}

/// The sort drop-down's texts and arrows: "<_text>sort" the type's text, "<_scene>Sortlist" the direction, and
/// for entries 1 to 3 their text, with the arrow and selection mark only on the current type (no texts for a
/// type outside 1 to 3).
void ShowSortTexts(CCQ7UILayer* layer, int type, bool ascending, const char* const keys[3]);

/// The clan main scene's lobby while that scene is shown, else null.
cClanLobby* ShownLobby();

/// The member record's picture fitted into the row's "<_layer>smallCard".
void AddPicture(CCQ7UILayer* row, const stFAMILY_MEMBER_INFO& member);
/// Rank 1 to 3: the medal "rank_%02d" of "spr/emblem.q7spr" fitted and centred in the layer (emptied first; false
/// for another rank).
bool AddMedal(CCQ7UILayer* row, const char* layer, int rank);
/// The clan page's record controls: name, emblem, "%d/%d" members, grouped score with its icon beside, master
/// and introduction.
void ShowClanRecord(CCQ7UILayer* page, const stFAMILY_INFO& clan);

/// The rows of the join-grade table in display order.
inline std::vector<stFAMILY_JOIN_LIMITED_GRADE> JoinGradeRows() {
    std::vector<stFAMILY_JOIN_LIMITED_GRADE> rows;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr)
        for (const auto& row : items->GetFamilyJoinLimitedGradeList()) rows.push_back(row.second);
    // By display order (the shared row comparison orders by the type).
    std::stable_sort(rows.begin(), rows.end(), [](const stFAMILY_JOIN_LIMITED_GRADE& a, const stFAMILY_JOIN_LIMITED_GRADE& b) {
        return a.DisplayOrder < b.DisplayOrder;
    });
    return rows;
}

/// The index of the row of the join-grade type, -1 when none.
inline int JoinGradeIndex(const std::vector<stFAMILY_JOIN_LIMITED_GRADE>& rows, int grade) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].nGrade == grade) return static_cast<int>(i);
    return -1;
}

/// The text of the row's grade-name key.
inline std::string JoinGradeText(const stFAMILY_JOIN_LIMITED_GRADE& row) {
    return Text(Name(row.GradeString, sizeof row.GradeString).c_str());
}

/// Shows the grade's text in "<text>txt_limit" and hides the left arrow on the first row and the right arrow on
/// the last (both hidden when the grade has no row).
inline void ShowJoinGrade(CCQ7UILayer* layer, const std::vector<stFAMILY_JOIN_LIMITED_GRADE>& rows, int grade,
                          const char* left, const char* right) {
    const int index = JoinGradeIndex(rows, grade);
    SetText(layer, "<text>txt_limit", index >= 0 ? JoinGradeText(rows[static_cast<size_t>(index)]) : std::string());
    SetVisible(layer, left, index > 0);
    SetVisible(layer, right, index >= 0 && index + 1 < static_cast<int>(rows.size()));
}

/// The number of UTF-8 characters of the text.
inline size_t Utf8Length(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// Longest clan name and introduction, bytes.
inline constexpr size_t kMaxNameBytes = 32;
inline constexpr size_t kMaxIntroduceBytes = 180;

/// The verdict on a typed clan name.
enum class NameCheck { Accepted, BadWord, TooLong, TooShort };

/// Checks a typed clan name: a listed word, then (trimmed of spaces, kept in `name`) more than 32 bytes, then
/// at most one character (of the trimmed text, or of the typed one with `countTyped`).
NameCheck CheckClanName(const std::string& typed, bool countTyped, std::string* name);
/// True (and the "s1974" box shown) when the text holds a listed word.
bool RefuseBadWord(const std::string& text);
/// Shows the refusal of a name verdict (nothing for an accepted name).
void ShowNameRefusal(NameCheck verdict);

/// The help balloon of the key's text inside the layer's control ("balloon" of the clan file, tag 636).
void ShowHelpBalloon(CCQ7UILayer* layer, const char* host, const char* key);

/// The join-type marks: "<_scene>check1" for joining at once, "<_scene>check2" on approval.
void ShowJoinType(CCQ7UILayer* layer, int type);
/// The currency's icon in "<_layer>currency" and "<_layer>currency_d" and the diamond style of "<btn>create".
void ShowCurrency(CCQ7UILayer* layer, int currency);
/// The price in "<_text>price" and "<_text>price_d", coloured by whether the player holds it.
void ShowPrice(CCQ7UILayer* layer, int currency, int64_t price);

/// Lays a text input over the font control: the style (font, size, colour) of the key's string-table entry
/// (the control's font and size when the key has none), the placeholder and title, the limit, the IME delegate;
/// added beside the control at z-order 2 under the tag. Answers the field retained (null without the control).
CTextField* LayInput(CCQ7UILayer* layer, const char* control, const char* styleKey, const std::string& placeholder,
                     const std::string& title, int limit, CustomIMEDelegate* delegate, int tag);
/// Lifts the field over the keyboard by the layer's height less the field's middle, when that is positive.
void SetKeyboardOffset(CCQ7UILayer* layer, CTextField* field);

}  // namespace clanui
