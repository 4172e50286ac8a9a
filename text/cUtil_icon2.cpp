// @file cUtil: the accessory and card info nodes of item pictures (skill icons, the card strip, card images) and
// the gain texts of cube contents.
#include <string>
#include <vector>

#include "core/IUtilIconServices.h"
#include "text/STRINGUTIL.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace {

using namespace utiltables;

// Passes requests for accessory and card info nodes on to UtilIconServices, and fills in the texts
// that tell how a card or accessory is gained. Each gain function reads its row from the data
// tables and gives the row's kind, text key and grade to SetGainText, which writes the font or
// hides it. The font may be null throughout; the returned flag then still reports whether the kind
// is known.
std::string Text(const std::string& key) { return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str(); }

/// The gain text of a kind: 1 "mg11060" with the ranked grade's name, 2 the gain key's text. False (the font hidden)
/// for other kinds.
bool SetGainText(CCQ7Font* font, int kind, const std::string& gainKey, int rankedGrade) {
    if (kind == 1) {
        cTarnelItemManager* items = Items();
        const _ALLRANK_REWARD_INFO* row = items ? items->GetAllRankRewardInfoPro(rankedGrade, -1) : nullptr;
        // The text is written only when the grade's row exists; otherwise the font keeps what it
        // showed, and the result is still true because the kind is known.
        if (row && font) {
            std::string text = Text("mg11060");
            STRINGUTIL::replace(text, "##GRADENAME##", Text(Field(row->szGradeName)));
            font->setText(text.c_str());
        }
        return true;
    }
    if (kind == 2) {
        if (font) font->setText(Text(gainKey).c_str());
        return true;
    }
    // Nothing in these functions shows the font again, so a caller that reuses it for another card
    // has to make it visible.
    if (font) font->setVisible(false);
    return false;
}

}  // namespace

// --- accessory info nodes ---

cLuckyItemInfoScene* cUtil::AddSkillIcon(gfx::Node* layer, int storeId, int tag, bool dimmed, bool fit, bool grow) {
    return UtilIconServices().AddSkillIcon(layer, storeId, tag, dimmed, fit, grow);
}

cLuckyItemInfoScene* cUtil::AddBigSkillIcon(gfx::Node* layer, int storeId) {
    return UtilIconServices().AddBigSkillIcon(layer, storeId);
}

cLuckyItemInfoScene* cUtil::AddSkillIconButton(gfx::Node* layer, int storeId, int tag, gfx::Ref* target,
                                               gfx::SEL_MenuHandler selector, bool grow) {
    return UtilIconServices().AddSkillIconButton(layer, storeId, tag, target, selector, grow);
}

cLuckyItemInfoScene* cUtil::AddSkillIconScaleH(gfx::Node* layer, int storeId, int tag) {
    return UtilIconServices().AddSkillIconScaleH(layer, storeId, tag);
}

cLuckyItemInfoScene* cUtil::AddSkillItemInfo(gfx::Node* layer, int64_t ownedUid, gfx::Ref* target,
                                             gfx::SEL_MenuHandler selector) {
    return UtilIconServices().AddSkillItemInfo(layer, ownedUid, target, selector);
}

// --- card info nodes ---

cCardInfoScene* cUtil::AddCardInfo(CCQ7ScrollLayer* scroll, cCardTarnelItem* card, float scale, gfx::Ref* target,
                                   gfx::SEL_MenuHandler selector) {
    return UtilIconServices().AddCardInfo(scroll, card, scale, target, selector);
}

void cUtil::RemoveCardInfo(CCQ7ScrollLayer* scroll, int64_t ownedUid) { UtilIconServices().RemoveCardInfo(scroll, ownedUid); }

// The middle argument has no effect; only the layer and the item id are passed on.
cCardInfoScene* cUtil::renderCardWithLayerScale(gfx::Node* layer, int /*ignored*/, int itemId) {
    return UtilIconServices().renderCardWithLayerScale(layer, itemId);
}

cCardInfoScene* createItemCardImage(int itemId, int /*ignored*/, int level, gfx::Node* layer) {
    return UtilIconServices().createItemCardImage(itemId, level, layer);
}

// --- gain texts ---

bool cUtil::setCardGainInformationInCube(CCQ7Font* font, int characterType) {
    cDataFileManager* tables = Tables();
    if (!tables) {
        if (font) font->setVisible(false);
        return false;
    }
    const _CharacterData row = tables->GetCharacterData(characterType);
    // The grade matters only for kind 1 and the text key only for kind 2, so both are passed
    // without checking which one applies.
    return SetGainText(font, row.HowToGetType, Field(row.GainInformation), row.availableObtainedArenaLv);
}

bool cUtil::setAccGainInformationInCube(CCQ7Font* font, int accessoryId) {
    cDataFileManager* tables = Tables();
    stLUCKY_ITEM_CLIENT_INFO row{};
    // A row that is found but has itemUID 0 counts as missing, the same test the icon functions
    // use. The font is then hidden.
    if (!tables || !tables->GetLuckyItemClientInfo(accessoryId, &row) || row.itemUID == 0) {
        if (font) font->setVisible(false);
        return false;
    }
    return SetGainText(font, row.HowtoGetType, Field(row.text262), row.value278);
}

void cUtil::setSpecialAbilityIcon(gfx::Node* layer, const _stCharSpecialAbility& ability) {
    // The open flag becomes the lit argument, so an ability that is not open gets the "_d"
    // picture.
    setSpecialAbilityIcon(layer, ability.abilityType, ability.abilityValue, ability.isOpen);
}
