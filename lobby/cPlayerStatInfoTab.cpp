// @file The statistics tab of the user-info popup: per ability the card, dice, collection-buff and total parts.
#include "lobby/cPlayerStatInfoTab.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "ui/cProfileScene.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/AbilityValues.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"

namespace {

// The position is the ability index, so the order must not change. A null entry marks an ability
// without controls: setValue and setLock skip it, while its value still enters the totals.
const char* const kStems[cPlayerStatInfoTab::kAbilityCount] = {
    nullptr, "minigame", "specialcost", "goldcard", "buildcost", "magicroll", "takeovercost",
    nullptr, nullptr,    nullptr,       nullptr,    "tollcost",  nullptr};
const char* const kColumns[] = {"chr", "dice", "buff", "total"};

std::string Control(const char* kind, const char* stem, const char* tail) {
    // Control("<text>", "tollcost", "dice") gives "<text>stat_tollcost_dice", so stems and columns
    // must match the control names in the layout.
    return std::string(kind) + "stat_" + stem + "_" + tail;
}

}  // namespace

const char* cPlayerStatInfoTab::stemOf(int index) {
    return index >= 0 && index < kAbilityCount ? kStems[index] : nullptr;
}

cPlayerStatInfoTab* cPlayerStatInfoTab::node() {
    // The nothrow form yields null rather than an exception when memory runs out, and both create
    // methods test the result before filling the tab.
    return gfx::init_autorelease(new (std::nothrow) cPlayerStatInfoTab(),
                                 [&](cPlayerStatInfoTab* made) { return made->initStatTab(); });
}

cPlayerStatInfoTab::~cPlayerStatInfoTab() = default;

bool cPlayerStatInfoTab::initStatTab() {
    if (!CCQ7UILayerEx::initWithMultiSceneOfFile("spr/info_pop.q7spr", "stat_pop")) return false;
    // Writing 0 everywhere turns each value text into "-", which is what stays visible if no data
    // follows.
    for (const char* column : kColumns)
        for (int i = 0; i < kAbilityCount; ++i) setValue(column, i, 0);
    setCommandTarget(this, &cPlayerStatInfoTab::onCommand);
    return true;
}

// A null user still returns a tab, with its values left at "-". The friend variant below behaves
// the same.
cPlayerStatInfoTab* cPlayerStatInfoTab::createWithUserInfo(const USERINFO* user) {
    cPlayerStatInfoTab* tab = node();
    if (tab) tab->updateUserData(user);
    return tab;
}

cPlayerStatInfoTab* cPlayerStatInfoTab::createWithFriendInfo(const _FRIEND_INFO* info) {
    cPlayerStatInfoTab* tab = node();
    if (tab) tab->updateFriendData(info);
    return tab;
}

void cPlayerStatInfoTab::clearTotals() {
    for (int32_t& total : m_totals) total = 0;
    m_luckTotal = 0;
    m_discountTotal = 0;
}

void cPlayerStatInfoTab::updateFrom(const stCHARINFO& card, const stCOLLECTION_BUFF* buffs) {
    // The order matters. The three part setters add to m_totals, so the sums must be cleared first
    // and may be shown only after the last setter. Calling a setter a second time without clearing
    // would count its part twice.
    clearTotals();
    setCharacterAbilities(card.itemInfoUID, card.nUpgradeLevel);
    setDiceAbilities(card.EquipDiceItemInfoUID, card.EquipDiceEnchantNum);
    setCollectionAbilities(buffs);
    updateTotalAbilities();
}

void cPlayerStatInfoTab::updateUserData(const USERINFO* user) {
    if (user) updateFrom(user->stCharInfo, user->stEquipcharacterCollection);
}

void cPlayerStatInfoTab::updateFriendData(const _FRIEND_INFO* info) {
    if (info) updateFrom(info->charInfo, info->stEquipcharacterCollection);
}

void cPlayerStatInfoTab::setCharacterAbilities(int itemId, int level) {
    cTarnelItemManager* items = utiltables::Items();
    const _ITEM_INFO* item = items ? items->GetItemInfo(itemId) : nullptr;
    // An unknown card adds nothing to the totals and leaves the "chr" column and the card picture
    // as they were.
    if (!item) return;
    int unlock[kAbilityCount] = {};
    std::vector<_CARD_GROWTH_TYPE> rows;
    if (items->GetCardGrowthType(item->characterType, 0x7fffffff, rows)) {
        // Abilities without a row keep an unlock level of 0, so they are open from level 0 on. If
        // an ability has several rows, the last one counts.
        for (const _CARD_GROWTH_TYPE& row : rows)
            if (row.abilityIndex >= 0 && row.abilityIndex < kAbilityCount) unlock[row.abilityIndex] = row.openLevel;
    }
    int32_t values[kAbilityCount] = {};
    cUtil::GetCardAbillityForOtherUser(values, itemId, level);
    for (int i = 0; i < kAbilityCount; ++i) {
        // The value is added before the lock is looked at. A card at level 5 with a value of 30
        // that opens at level 10 shows the lock in its column, yet the 30 is part of the total.
        m_totals[i] += values[i];
        if (level < unlock[i]) {
            setLock("chr", true, i, unlock[i]);
        } else {
            setLock("chr", false, i, 0);
            setValue("chr", i, values[i]);
        }
    }
    if (gfx::Node* layer = getControl("<layer>character")) {
        layer->setVisible(true);
        // The old picture is removed first, so repeated updates do not stack cards on each other.
        layer->removeAllChildren();
        if (cProfileScene* card = cProfileScene::node()) {
            card->initWithItemInfo(itemId, level, nullptr, nullptr);
            card->updateSize(layer->getContentSize(), true);
            layer->addChild(card);
        }
    }
}

void cPlayerStatInfoTab::setDiceAbilities(int diceItemId, int enchant) {
    int32_t dice[kAbilityCount] = {};
    if (stDiceAbilityInfo* info = cUtil::GetDiceAbilityTotalValue(diceItemId, enchant)) {
        // Several details of the same type add up: 10 and 5 for one ability give 15. Types outside
        // the array are dropped, which keeps the write in bounds.
        for (const stDiceAbilityDetail& detail : info->vecAbility)
            if (detail.abilityType >= 0 && detail.abilityType < kAbilityCount) dice[detail.abilityType] += detail.ablityValue;
        // The info object is handed over to this method, which must free it once the values are
        // copied out.
        delete info;
    }
    for (int i = 0; i < kAbilityCount; ++i) {
        m_totals[i] += dice[i];
        setValue("dice", i, dice[i]);
    }
    if (gfx::Node* layer = getControl("<layer>dice")) {
        // The icon is cleared even when the dice id has no item, so no earlier dice stays on
        // display.
        layer->removeAllChildren();
        cTarnelItemManager* items = utiltables::Items();
        if (const _ITEM_INFO* item = items ? items->GetItemInfo(diceItemId) : nullptr) {
            const std::string file = "spr/" + utiltables::Field(item->imageFileName);
            cUtil::AddItemIcon(layer, file.c_str(), utiltables::Field(item->imageSceneName).c_str(), false, 0);
        }
    }
}

void cPlayerStatInfoTab::setCollectionAbilities(const stCOLLECTION_BUFF* buffs) {
    int32_t sums[kAbilityCount] = {};
    cDataFileManager* tables = utiltables::Tables();
    // A non-null buffs must point to three records. With null, or without tables, the loop does
    // not run and the sums stay 0, so the column shows "-".
    for (int slot = 0; buffs && tables && slot < 3; ++slot) {
        // Empty slots and ids unknown to the tables are left out before their buffs are fetched.
        if (buffs[slot].nCollectionID <= 0 || !tables->GetCharacterColloectionData(buffs[slot].nCollectionID)) continue;
        std::vector<sIconBuffInfo> list;
        cUtil::getCollectionBuffInfo(buffs[slot].nCollectionID, buffs[slot].nCollectionLevel, list);
        // Only entries with a status below 1 count. Two such entries of kind 11 with values 20 and
        // 5 put 25 in the toll column.
        for (const sIconBuffInfo& buff : list)
            if (buff.nStatus < 1 && buff.nKind >= 0 && buff.nKind < kAbilityCount) sums[buff.nKind] += buff.nValue;
    }
    for (int i = 0; i < kAbilityCount; ++i) {
        m_totals[i] += sums[i];
        setValue("buff", i, sums[i]);
    }
}

void cPlayerStatInfoTab::updateTotalAbilities() {
    // Both group sums restart here, so a second call on the same totals gives the same result
    // instead of doubling them.
    m_luckTotal = 0;
    m_discountTotal = 0;
    cDataFileManager* tables = utiltables::Tables();
    for (int i = 0; i < kAbilityCount; ++i) {
        setValue("total", i, m_totals[i]);
        // The table sorts each ability into a group: modifier 0 goes to luck, 1 to discount, and
        // others to neither. Without tables the modifier is -1 throughout and both sums show as 0.
        // Abilities that have no controls are counted as well.
        const int modifier = tables ? tables->getCostumePointModifier(i) : -1;
        if (modifier == 0) m_luckTotal += m_totals[i];
        if (modifier == 1) m_discountTotal += m_totals[i];
    }
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>luck_total"))
        font->setText(cUtil::NumToMoney(m_luckTotal, -1, nullptr).c_str());
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>discount_total"))
        font->setText(cUtil::NumToMoney(m_discountTotal, -1, nullptr).c_str());
}

void cPlayerStatInfoTab::setValue(const char* column, int index, int value) {
    const char* stem = stemOf(index);
    if (!stem || !column) return;
    CCQ7Font* font = getControlAsCCQ7Font(Control("<text>", stem, column).c_str());
    if (!font) return;
    // Zero and negative values both appear as "-". The temporary string from NumToMoney lives
    // until the end of this statement, so its c_str is valid for the setText call, but must not be
    // stored for later use.
    font->setText(value > 0 ? cUtil::NumToMoney(value, -1, nullptr).c_str() : "-");
}

// The column only picks the value text to hide. The lock sprite and its text exist once per
// ability, so locks set for two columns of one ability would share them.
void cPlayerStatInfoTab::setLock(const char* column, bool locked, int index, int unlockLevel) {
    const char* stem = stemOf(index);
    if (!stem || !column) return;
    if (gfx::Node* value = getControl(Control("<text>", stem, column))) value->setVisible(!locked);
    if (gfx::Node* mark = getControl(Control("<scene>", stem, "lock"))) mark->setVisible(locked);
    if (CCQ7Font* text = getControlAsCCQ7Font(Control("<text>", stem, "lock").c_str())) {
        text->setVisible(locked);
        if (locked) {
            std::string line = cSingleton<cStringTable>::sharedClass()->getText("mg14143").c_str();
            const size_t at = line.find("##LEVEL##");
            // The 9 is the length of "##LEVEL##" and must change along with the marker. Only the
            // first occurrence is replaced, and a text without the marker is shown as it is.
            if (at != std::string::npos) line.replace(at, 9, std::to_string(unlockLevel));
            text->setText(line.c_str());
        }
    }
}

void cPlayerStatInfoTab::onCommand(gfx::Node*, void* command) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    // The tab handles no command itself: after the click sound, the text goes on to the script
    // manager if there is one.
    if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(static_cast<const char*>(command));
}
