// @file The balloons that explain collection buffs.
#include "progress/cCharacterBuffBalloon.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "progress/CollectionSupport.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"

using namespace collectionui;

namespace {

// Length of the per-kind arrays in setInfo and the bound of its loop, so ability kinds run from 0
// to 12.
constexpr int kKinds = 13;

// The texts and item scenes of one modifier class; a null headerCount or entryCount means the
// class shows no count and setInfo leaves that label alone.
struct ClassTexts {
    const char* header;
    const char* title;
    const char* headerCount;
    const char* entry;
    const char* entryCount;
};

// Indexed by the value of getCostumePointModifier, so the row order must follow the modifiers 0, 1
// and 2. The nulls in the third row also keep setInfo from reading index 2 of the totals, which
// have two elements.
const ClassTexts kClasses[3] = {
    {"title_luck", "mg5196", "mgi14039", "text_luck", "mgi14041"},
    {"title_discount", "mg5197", "mgi14040", "text_discount", "mgi14042"},
    {"title_buff_info", "mg5198", nullptr, "contents_buff_info", nullptr},
};

// Accepts a null item and a control that is missing from the scene; the text is then dropped.
void SetText(CCQ7UILayerEx* item, const char* control, const std::string& text) {
    if (CCQ7Font* font = item ? item->getControlAsCCQ7Font(control) : nullptr) font->setText(text.c_str());
}

std::string Counted(const char* key, int current, int maximum) {
    std::string text = Text(key);
    STRINGUTIL::replace(text, "##CURRENTVALUE##", current);
    STRINGUTIL::replace(text, "##MAXVALUE##", maximum);
    return text;
}

}  // namespace

bool cCharacterBuffBalloon::init(int group, const char* file, const char* scene, int resizeDirection, int direction,
                                 int direction2) {
    if (!CCQ7ResizableBalloonByItem::init(file, scene, resizeDirection, direction, direction2)) return false;
    m_iGroupIndex = group;
    // A null file becomes an empty string, because a std::string must not be assigned from null.
    // It has to be stored before setInfo, which builds its items from it.
    m_strFile = file ? file : "";
    setInfo();
    return true;
}

void cCharacterBuffBalloon::setInfo() {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!skills || !tables) return;
    // Zeroed first, so a kind that the call below does not fill counts as having no buff.
    int32_t current[kKinds] = {}, maximum[kKinds] = {}, totalCurrent[2] = {}, totalMaximum[2] = {};
    skills->getBuffAbilitybyCollection(m_iGroupIndex, current, maximum, totalCurrent, totalMaximum);
    std::vector<std::pair<int, int>> entries;  // (class, kind)
    for (int kind = 0; kind < kKinds; ++kind) {
        const int modifier = tables->getCostumePointModifier(kind);
        // Drops kinds without a value, and the range test on the modifier is what makes the later
        // kClasses[modifier] valid.
        if (current[kind] >= 1 && modifier >= 0 && modifier <= 2) entries.emplace_back(modifier, kind);
    }
    // Brings the kinds of a class together for one header, and being stable it keeps the kind
    // order: (1,0), (0,3), (1,5), (0,7) becomes (0,3), (0,7), (1,0), (1,5).
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    // No modifier is -1 here, so the first entry starts with a header.
    int previous = -1;
    for (const auto& [modifier, kind] : entries) {
        const ClassTexts& texts = kClasses[modifier];
        if (modifier != previous) {
            if (CCQ7UILayerEx* header = CCQ7UILayerEx::simpleUI(m_strFile.c_str(), texts.header)) {
                SetText(header, "<text>title", Text(texts.title));
                if (texts.headerCount)
                    SetText(header, "<text>count", Counted(texts.headerCount, totalCurrent[modifier], totalMaximum[modifier]));
                insertChild(header, nullptr);
            }
            // Set even when the header did not load, so the remaining entries of the class do not
            // try it again.
            previous = modifier;
        }
        CCQ7UILayerEx* item = CCQ7UILayerEx::simpleUI(m_strFile.c_str(), texts.entry);
        if (!item) continue;
        std::string name = Text(cUtil::GetAbilityString(kind));
        STRINGUTIL::replace(name, "##VALUE##", current[kind]);
        SetText(item, "<text>info", name);
        if (texts.entryCount) SetText(item, "<text>count", Counted(texts.entryCount, current[kind], maximum[kind]));
        if (gfx::Node* icon = item->getControl("<layer>buff_icon")) cUtil::AddSpecialAbilityIcon(icon, kind);
        insertChild(item, nullptr);
    }
}

bool cCharacterBuffTipBalloon::init(const char* file, const char* scene, int resizeDirection, int direction,
                                    int direction2) {
    if (!CCQ7ResizableBalloonByItem::init(file, scene, resizeDirection, direction, direction2)) return false;
    m_strFile = file ? file : "";
    setInfo();
    return true;
}

// The two parts are independent: if one scene does not load, the other is still inserted.
void cCharacterBuffTipBalloon::setInfo() {
    if (CCQ7UILayerEx* head = CCQ7UILayerEx::simpleUI(m_strFile.c_str(), "info_balloon")) insertChild(head, nullptr);
    if (CCQ7UILayerEx* body = CCQ7UILayerEx::simpleUI(m_strFile.c_str(), "info_balloon_description"))
        insertChild(body, Text("mg14140").c_str());
}
