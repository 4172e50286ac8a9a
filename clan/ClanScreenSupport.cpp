// @file Helpers of the clan screens: the clan-name rules and the text inputs laid over controls.
#include "clan/ClanScreenSupport.h"

#include "clan/cClanMainScene.h"
#include "text/StringTableData.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cProfileScene.h"
#include "ui/cSimpleBalloon.h"
#include "text/cBadFilter.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cMessageBox.h"

namespace clanui {

// Fills the controls of clan screens and checks and collects typed text. Display helpers look up
// controls by their authored names and mostly skip those a layer lacks, so layouts with different
// controls can share them. For names, CheckClanName gives a verdict without showing anything and
// ShowNameRefusal turns that verdict into a message, so a caller runs them in that order. LayInput
// builds a text field over a label, and SetKeyboardOffset then works from that field's position
// and size.
cClanLobby* ShownLobby() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() != SCENE_CLANMAIN) return nullptr;
    auto* scene = dynamic_cast<cClanMainScene*>(scenes->GetSceneBase(SCENE_CLANMAIN));
    return scene ? scene->getLobby() : nullptr;
}

// The row must not be null. The new picture is made before the old content is removed, so when
// none can be made the row keeps what it showed.
void AddPicture(CCQ7UILayer* row, const stFAMILY_MEMBER_INFO& member) {
    gfx::Node* layer = row->getControl("<_layer>smallCard");
    cProfileScene* picture = layer ? cProfileScene::node() : nullptr;
    if (!picture) return;
    picture->initWithFamilyMemberInfo(&member, nullptr, nullptr);
    picture->updateSize(layer->getContentSize(), true);
    layer->removeAllChildren();
    layer->addChild(picture);
}

bool AddMedal(CCQ7UILayer* row, const char* layer, int rank) {
    gfx::Node* host = row->getControl(layer);
    // Emptied before the rank is checked, so a reused row loses its old medal when its new rank is
    // outside 1 to 3.
    if (host) host->removeAllChildren();
    if (!host || rank < 1 || rank > 3) return false;
    char scene[16];
    std::snprintf(scene, sizeof scene, "rank_%02d", rank);
    cUtil::addEmblem(host, scene, false, true);
    return true;
}

// The text fields are fixed-size arrays, so each is read with its own size as the bound and needs
// no terminator when full.
void ShowClanRecord(CCQ7UILayer* page, const stFAMILY_INFO& clan) {
    SetText(page, "<text>Clan_name", Name(clan.FamName, sizeof clan.FamName));
    AddEmblem(page, "<layer>clan", clan.FamID, clan.EmblemInfo);
    char members[32];
    std::snprintf(members, sizeof members, "%d/%d", int{clan.MemberCount}, int{clan.MaxMemberCount});
    SetText(page, "<text>member", members);
    SetText(page, "<text>ranking_P", Grouped(clan.Family_RP));
    // Done after the score text is set, because the icon is placed against that control. A control
    // of another font class leaves the icon where it is.
    if (auto* score = dynamic_cast<CCQ7FontEx*>(page->getControl("<text>ranking_P")))
        cUtil::repostionWithFontEx(page, score, "<scene>icon_Ranking", cUtil::SCENEREPOSION_RIGHT);
    SetText(page, "<text>master1", Name(clan.szMasterNickName, sizeof clan.szMasterNickName));
    SetText(page, "<text>intro", Name(clan.Introduce, sizeof clan.Introduce));
}

void ShowSortTexts(CCQ7UILayer* layer, int type, bool ascending, const char* const keys[3]) {
    // Guards the keys index: type 2 reads keys[1], while type 0 would read before the array. An
    // unknown type blanks the texts and hides each entry's marks.
    const bool known = type >= 1 && type <= 3;
    SetText(layer, "<_text>sort", known ? Text(keys[type - 1]) : std::string());
    const char* arrow = ascending ? "arrow_up" : "arrow_down";
    if (CCQ7Sprite* sprite = layer->getControlAsCCQ7Sprite("<_scene>Sortlist")) sprite->setMultiSceneWithName(arrow);
    for (int entry = 1; entry <= 3; ++entry) {
        char name[32];
        std::snprintf(name, sizeof name, "<_text>list%02d", entry);
        SetText(layer, name, known ? Text(keys[entry - 1]) : std::string());
        std::snprintf(name, sizeof name, "<_scene>list%02d", entry);
        if (CCQ7Sprite* sprite = layer->getControlAsCCQ7Sprite(name)) {
            sprite->setVisible(entry == type);
            if (entry == type) sprite->setMultiSceneWithName(arrow);
        }
        std::snprintf(name, sizeof name, "<_scene>select%02d", entry);
        SetVisible(layer, name, entry == type);
    }
}

// Without the global state or its filter no word is listed, so the text passes and no box appears.
bool RefuseBadWord(const std::string& text) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const cBadFilter* filter = global ? global->getBadFilter() : nullptr;
    if (!filter || filter->CheckBadChat(text, false) == 0) return false;
    cMessageBox::ShowMessageBox(0, "s1974", "mg3822");
    return true;
}

// Cleared first, so the name is filled only on acceptance. The word check sees the text as typed,
// before trimming.
NameCheck CheckClanName(const std::string& typed, bool countTyped, std::string* name) {
    name->clear();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const cBadFilter* filter = global ? global->getBadFilter() : nullptr;
    if (filter && filter->CheckBadChat(typed, false) != 0) return NameCheck::BadWord;
    std::string trimmed = typed;
    STRINGUTIL::trim(trimmed);
    // Counts bytes, not characters: ten 3-byte characters take 30 bytes and pass, eleven take 33
    // and are too long. Exactly 32 bytes pass.
    if (trimmed.size() > kMaxNameBytes) return NameCheck::TooLong;
    // With "a " typed, the trimmed text has one character and is too short; with countTyped the
    // two typed characters pass and the name becomes "a".
    if (Utf8Length(countTyped ? typed : trimmed) <= 1) return NameCheck::TooShort;
    *name = trimmed;
    return NameCheck::Accepted;
}

void ShowNameRefusal(NameCheck verdict) {
    switch (verdict) {
        case NameCheck::BadWord: cMessageBox::ShowMessageBox(0, "s1974", "mg3822"); break;
        case NameCheck::TooLong: cFamilyMessageBox::showNotice("mg11289"); break;
        case NameCheck::TooShort: cMessageBox::ShowMessageBox(0, "mg11081", "mg11080"); break;
        case NameCheck::Accepted: break;
    }
}

// Two nodes are made: the visible input, and the field that tracks it and carries the delegate and
// keyboard settings. Both get the label's position, its size and the same limit.
CTextField* LayInput(CCQ7UILayer* layer, const char* control, const char* styleKey, const std::string& placeholder,
                     const std::string& title, int limit, CustomIMEDelegate* delegate, int tag) {
    CCQ7Font* place = layer ? layer->getControlAsCCQ7Font(control) : nullptr;
    if (!place) return nullptr;
    // The label stays as the place holder for position and size, but its own text would show
    // behind the input.
    place->setText("");
    const cStringTable* table = cSingleton<cStringTable>::getInstance();
    const _stringTableData* entry = table ? table->getTableData(styleKey) : nullptr;
    const std::string font = entry && entry->font ? std::string(entry->font) : layer->getFontName();
    const float size = entry && entry->size > 0 ? static_cast<float>(entry->size) : place->getFontSize();
    // Positions are relative to the parent, so the input must share the label's parent for the
    // copied position to match.
    gfx::Node* content = place->getParent() ? place->getParent() : layer;
    CTextFieldTTFExt* input =
        CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), place->getContentSize(), 1, font.c_str(), size);
    if (!input) return nullptr;
    // An alpha of 0 in the table entry counts as no colour given, and the input keeps its default.
    if (entry && entry->color.a != 0) input->setColor(gfx::Color3B(entry->color.r, entry->color.g, entry->color.b));
    input->setPosition(place->getPosition());
    input->setCharacterLimit(limit);
    content->addChild(input);
    CTextField* field = CTextField::create();
    if (!field) return nullptr;
    field->setTrackNode(input);
    field->setTitle(title.c_str());
    field->setIsEnabled(true);
    field->setPosition(place->getPosition());
    field->setContentSize(place->getContentSize());
    field->setInputLimit(limit);
    field->setCustomIMEDelegate(delegate);
    field->setTextFieldAboveKeyBoard(false, false, limit, "s2741", "s2742");
    content->addChild(field, 2, tag);
    // This reference is besides the parent's, so the field outlives its removal from the layer;
    // the caller must release it once.
    field->retain();
    return field;
}

void ShowHelpBalloon(CCQ7UILayer* layer, const char* host, const char* key) {
    if (gfx::Node* node = layer->getControl(host))
        cSimpleBalloon::showInNodeCustom(node, Text(key).c_str(), kSimpleBalloonTag, kFile, "balloon", 7, 3, nullptr);
}

// Both marks are set on each call, so switching type clears the other; a type that is neither
// hides both.
void ShowJoinType(CCQ7UILayer* layer, int type) {
    SetVisible(layer, "<_scene>check1", type == FM_JOIN_TYPE_AUTO);
    SetVisible(layer, "<_scene>check2", type == FM_JOIN_TYPE_MANUAL);
}

void ShowCurrency(CCQ7UILayer* layer, int currency) {
    for (const char* name : {"<_layer>currency", "<_layer>currency_d"})
        if (gfx::Node* icon = layer->getControl(name)) cUtil::setCurrencyIconImage(icon, currency);
    if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(layer->getControl("<btn>create")))
        cUtil::setAutoDiamonButtonStyle(button, currency);
}

// The two price controls differ only in the pair of text keys they use; a layer may have either,
// both or none.
void ShowPrice(CCQ7UILayer* layer, int currency, int64_t price) {
    if (CCQ7Font* text = layer->getControlAsCCQ7Font("<_text>price"))
        cUtil::setCurrencyPriceStringWithInventory(text, currency, price, false, "mgi1992", "mgi1990", false, false);
    if (CCQ7Font* text = layer->getControlAsCCQ7Font("<_text>price_d"))
        cUtil::setCurrencyPriceStringWithInventory(text, currency, price, false, "mgi2522", "mgi2521", false, false);
}

void SetKeyboardOffset(CCQ7UILayer* layer, CTextField* field) {
    if (!layer || !field) return;
    // For a layer 720 high and a field 40 high at y 200, this gives 720 - 200 - 20 = 500. A result
    // of 0 or less leaves the field's present offset alone, and fractions are dropped.
    const float offset = cUtil::itemContentSize(layer).height - field->getPositionY() - field->getContentSize().height / 2;
    if (offset > 0) field->setMoveHeightOffset(static_cast<int>(offset));
}

}  // namespace clanui
