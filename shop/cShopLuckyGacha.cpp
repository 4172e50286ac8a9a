// @file The lucky item pack's list row, widget, open and reset confirmations and guide.
#include "shop/cShopLuckyGacha.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "items/cChestMagicItemListItem.h"
#include "items/cMyItemAccDetailPopup.h"
#include "net/cNet.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemManager.h"
#include "shop/ShopUi.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

// Runs the lucky item pack from its row in the shop list to the popups for opening, resetting and
// explaining it. The list layer hosts a widget, whose buttons put the popups on the current
// scene's popup layer under fixed tags. Widget and popups share no copy of the pack: they read it
// from the global state when built and again when a button is pressed. Opening and resetting end
// in a network request after a currency check, and nothing here changes the pack itself. The
// widget's one-second timer keeps the remaining time and the reset button current until the pack
// ends.
static_assert(cShopLuckyGachaOpenPopup::kTag == 64 && cShopLuckyGachaResetPopup::kTag == 65 &&
                  cShopLuckyGachaGuidePopup::kTag == 66,
              "the lucky pack popups' tags");

namespace {

constexpr const char* kStoreFile = "spr/store.q7spr";
constexpr const char* kPopupFile = "spr/pop_store.q7spr";
constexpr const char* kGuideFile = "spr/guide.q7spr";
// Schedule and unschedule must use the same key, or the widget's timer would go on after the pack
// has ended.
constexpr const char* kUpdateKey = "luckyPackUpdate";
constexpr int kSoldGradeOption = 212;
constexpr int kSafeTimeOption = 84;
constexpr int kGuideBalloonTag = 607;
// Also the upper bound for indexing the grade counts: grades 1 to 4 map to entries 0 to 3.
constexpr int kTopGrade = 4;
constexpr int kGuideRowEntries = 5;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cInventory* Inventory() { return Global()->getInventory(); }
// Returns a copy, so a caller works on one consistent snapshot and has to call again to see a
// later change, as the widget's timer does.
stLUCKY_ITEM_PACK Pack() { return Global()->getLuckyGachaPack(); }
// Null without an inventory, so callers have to test the result.
cSkillManager* Skills() {
    cInventory* inv = Inventory();
    return inv ? inv->getSkillManager() : nullptr;
}
std::string Num(int64_t value) { return std::to_string(value); }

/// Seconds before the pack's end from which no reset is allowed.
int64_t SafeSeconds() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The option is in minutes: 10 gives 600 seconds. Without tables the margin is 0 and resets
    // stay allowed up to the end of the pack.
    return tables ? SaturatingMul(tables->getClientOption(kSafeTimeOption), 60) : 0;
}

/// The server time is before the pack's reset safe time.
bool BeforeSafeTime(const stLUCKY_ITEM_PACK& pack) {
    // The limit itself is already too late: with an end at 10000 and a margin of 600, a reset is
    // allowed at 9399 and refused at 9400.
    return Global()->getServerTime() < SaturatingSub(pack.EndDT, SafeSeconds());
}

/// The pack's shop item icon into the layer.
void AddPackIcon(gfx::Node* layer, int itemId) {
    cInventory* inv = Inventory();
    const _ITEM_INFO* row = inv && itemId > 0 ? inv->GetItemInfo(itemId) : nullptr;
    // An unknown item, an id below 1 or a missing control leaves the layer as it was.
    if (!layer || !row) return;
    cItemInfo item;
    item.setItemInfo(row, 0, 0);
    const std::string file = "spr/" + item.getImageFileName();
    cUtil::AddItemIcon(layer, file.c_str(), item.getImageMultisceneName().c_str(), false, 0);
}

/// The accessory icons of the pack's slots into "<prefix>01" .. "<prefix>04".
void AddSlotIcons(CCQ7UILayer* owner, const char* prefix, const stLUCKY_ITEM_PACK& pack) {
    for (int i = 0; i < cShopLuckyGachaWidget::kSlots; ++i) {
        gfx::Node* layer = owner->getControl(STRINGUTIL::printed("%s%02d", prefix, i + 1));
        if (!layer) continue;
        // Cleared before the slot is looked at, so a repeated call does not stack icons and an
        // empty slot ends up with none.
        layer->removeAllChildrenWithCleanup(true);
        const int slot = pack.ItemSlots[i];
        if (slot > 0) cUtil::AddSkillIcon(layer, slot, -1, false, false, false);
    }
}

/// "<text>boxname"'s own text with the grade shown.
void SetBoxName(CCQ7UILayer* owner, int itemId) {
    // The control's current text serves as the template, and the replacement uses up the
    // placeholder. A second call on the same scene would therefore keep the first grade, so call
    // this once after each build.
    Q7String text(TextOf(owner, "<text>boxname").c_str());
    text.Replace("##VALUE##", Num(luckygacha::ShownGrade(itemId)).c_str());
    SetText(owner, "<text>boxname", text.c_str());
}

/// The skill of a slot's skill-store row, 0 without one.
int SlotSkill(int slot) {
    // A slot holds a skill-store index, not a skill id, so it has to be translated before a skill
    // lookup. An empty slot, a missing inventory or an unknown index all give 0.
    cInventory* inv = Inventory();
    const SKILL_STORE_INFO* store = inv && slot > 0 ? inv->getSkillStoreInfo(slot) : nullptr;
    return store ? store->skillUID : 0;
}

void Close(CCQ7PopupEx* popup) { popup->closePopup(nullptr); }

/// The smallest and largest grade counts of a lucky pack row.
std::pair<int, int> GradeCountRange(const LUCKY_ITEM_PACK& row) {
    int counts[4];
    for (int i = 0; i < 4; ++i) counts[i] = row.ItemGradeCount[i];
    // Counts of 3, 1, 0 and 2 give the pair 0 and 3; grades with a count of 0 take part in the
    // minimum.
    return {*std::min_element(counts, counts + 4), *std::max_element(counts, counts + 4)};
}

void Command(const std::string& name) {
    // Callers test the command delay first, so that a dropped press stays silent and does not
    // advance the tutorial.
    Sound(7);
    ToTutorial(name);
}

}  // namespace

namespace luckygacha {

void ShowTagged(gfx::Node* popup, int tag) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer || !popup) return;
    // Removing the old child first keeps at most one popup per tag, so a repeated press replaces
    // the popup. A null popup returns earlier and leaves an open one in place.
    layer->removeChildByTag(tag);
    layer->addChild(popup, 0, tag);
}

int ShownGrade(int itemId) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _stGachaItem* row = tables ? tables->getGachaItemsByItemUID(itemId) : nullptr;
    // The table's grades run opposite to the shown ones: 2 is shown as 5, and 6 as 1. An item
    // without a row is treated as grade 6 and so shows 1.
    return 7 - (row ? row->grade : 6);
}

int RankTier() {
    cGlobal* global = Global();
    TarnelItemManager* items = global->GetTarnelItemManager();
    cPlayer* me = global->GetMyPlayerInfo();
    const _RANK_TIER_INFO* tier = items && me ? items->GetRankTierInfoByScore(me->UI.weekRankScore) : nullptr;
    // -1 stands for no tier, whether the item manager, the player or a matching score row is
    // missing.
    return tier ? tier->nRankKind : -1;
}

// Rows are looked up by the number of the coming reset: after 2 resets, row 3 is asked for. Null
// means there is no further reset, and callers then neither open the popup nor send a request.
const LUCKY_ITEM_PACK_RESET* NextResetRow() { return Global()->GetLuckyItemResetInfo(Pack().ResetTimes + 1); }

void SetResetCost(CCQ7Font* font, const LUCKY_ITEM_PACK_RESET& row) {
    if (!font) return;
    // A cost of 0 is shown as a text instead of a price with an amount.
    if (row.ResetCost == 0) font->setText(Text("mg2868").c_str());
    else cUtil::setCurrencyPriceStringWithInventory(font, row.CurrencyType, row.ResetCost, false, "mgi1992", "mgi1990",
                                                    false, false);
}

void ShowBalloon(gfx::Node* host, const std::string& text, int tag) {
    if (host) cSimpleBalloon::showInNodeCustom(host, text.c_str(), tag, kPopupFile, "balloon01", 5, 3, nullptr);
}

}  // namespace luckygacha

using namespace luckygacha;

// --- list row ---

bool cShopLuckyGachaLayer::init() {
    // Building from the file calls `init` again on this object; the flag sends that inner call to
    // the base, which would otherwise start the build anew without end.
    if (m_building) return cQ7UiLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kStoreFile, "Item_Goods_List");
    // Cleared before the result is tested, so a failed build does not leave the object marked as
    // building.
    m_building = false;
    if (!built) return false;
    rebuildUI();
    return true;
}

void cShopLuckyGachaLayer::rebuildUI() {
    gfx::Node* host = getControl("<layer>luckyitem_1");
    if (!host) return;
    // The old widget goes before a new one is made, so the row can be rebuilt when the pack
    // changes. If no widget can be created the row stays empty, but the layer itself remains
    // valid.
    host->removeAllChildrenWithCleanup(true);
    if (cShopLuckyGachaWidget* widget = cShopLuckyGachaWidget::create()) host->addChild(widget);
}

// --- widget ---

bool cShopLuckyGachaWidget::init() {
    if (m_building) return cQ7UiLayer::init();
    const stLUCKY_ITEM_PACK pack = Pack();
    cInventory* inv = Inventory();
    const _ITEM_INFO* row = inv ? inv->GetItemInfo(pack.ItemUID) : nullptr;
    // Tested before the scene is built: a pack whose item is unknown has no price or icon to show,
    // so no widget is made.
    if (!row) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kStoreFile, "Lucky_item_pack");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cShopLuckyGachaWidget::OnCommand);
    // Must come before the price calls below, which read the item through its address.
    m_item.setItemInfo(row, 0, 0);
    AddPackIcon(getControl("<layer>luckyBox"), pack.ItemUID);
    SetBoxName(this, pack.ItemUID);
    cUtil::setButtonPrice(this, &m_item, "1", "<btn>item1");
    cUtil::setButtonFreeBuy(this, &m_item, "1");
    AddSlotIcons(this, "<_layer>Item", pack);
    // The grade option is turned into the shown scale in the same way as in `ShownGrade`: an
    // option of 4 is shown as 3.
    SetText(this, "<_text>lock_sub", Replaced("mg14179", "##VALUE##", Num(7 - Global()->GetOptionData(0, kSoldGradeOption))));
    // Called once by hand so the time is there from the start rather than a second later. If the
    // pack is already over, the timer scheduled next is removed at its first tick.
    onUpdate(0.0f);
    schedule([this](float dt) { onUpdate(dt); }, 1.0f, kUpdateKey);
    updateLock();
    updateResetState();
    return true;
}

void cShopLuckyGachaWidget::onUpdate(float) {
    // The pack is read anew at each tick, so a changed end time is picked up without rebuilding
    // the widget.
    const int64_t remaining = SecondsUntil(Pack().EndDT, Global()->getServerTime());
    if (remaining > 0) {
        // The reset button depends on the clock as well as on the count, so it is refreshed here
        // to turn grey when the safe time begins.
        updateResetState();
        SetText(this, "<_text>time", TimeText("mg5482", remaining));
        return;
    }
    // Nothing is left to count once the pack is over; the timer is removed and the text stays at
    // zero.
    unschedule(kUpdateKey);
    SetText(this, "<_text>time", TimeText("mg5482", 0));
}

void cShopLuckyGachaWidget::setLock(bool locked) {
    // The two lock parts are switched together; showing one alone would leave the widget half
    // locked.
    Show(this, "<btn>lock_bg1", locked);
    Show(this, "<scene>lock_bg2", locked);
}

void cShopLuckyGachaWidget::updateLock() { setLock(!Global()->isPlayerCorrectLuckyGachaGrade()); }

void cShopLuckyGachaWidget::updateResetState() {
    cSkillManager* skills = Skills();
    if (!Inventory() || !skills) {
        // A maximum of 0 hides both reset buttons, which is also the answer while the skill data
        // is not available.
        setResetState(0, 0);
        return;
    }
    setResetState(Pack().ResetTimes, skills->GetMaxLuckyItemResetTimes());
}

void cShopLuckyGachaWidget::setResetState(int done, int max) {
    if (max == 0) {
        Show(this, "<btn>reset", false);
        Show(this, "<btn>reset_d", false);
        return;
    }
    // From here on exactly one of the two buttons is visible. With a maximum of 3 and 1 reset
    // done, the active button shows 2 of 3 before the safe time; after the third reset, or once
    // the safe time starts, the grey one takes over.
    const bool resettable = BeforeSafeTime(Pack()) && done < max;
    Show(this, "<btn>reset", resettable);
    Show(this, "<btn>reset_d", !resettable);
    Q7String text = Text(resettable ? "mg14211" : "mg14212");
    text.Replace("##RESETCOUNT##", Num(SaturatingSub32(max, done)).c_str());
    text.Replace("##RESETMAXNUM##", Num(max).c_str());
    // The text goes to the control that belongs to the visible button, since each variant has its
    // own.
    SetText(this, resettable ? "<_text>reset" : "<_text>reset_d", text.c_str());
}

void cShopLuckyGachaWidget::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Command(name);
    const stLUCKY_ITEM_PACK pack = Pack();
    for (int i = 0; i < kSlots; ++i) {
        if (name != STRINGUTIL::printed("<btn>Item%02d", i + 1)) continue;
        // A slot without a known skill opens nothing, yet the press still counts as handled and
        // the search ends.
        if (const int skill = SlotSkill(pack.ItemSlots[i]))
            ShowTagged(create_func<cMyItemAccDetailPopup>::create(int64_t{0}, skill, true, false), cMyItemAccDetailPopup::kTag);
        return;
    }
    if (name == "<btn>more") {
        ShowTagged(cShopLuckyGachaGuidePopup::create(cShopLuckyGachaGuidePopup::LuckyGachaDescription),
                   cShopLuckyGachaGuidePopup::kTag);
    } else if (name == "<btn>item1") {
        ShowTagged(cShopLuckyGachaOpenPopup::create(), cShopLuckyGachaOpenPopup::kTag);
    } else if (name == "<btn>reset_d") {
        // The grey button tells why it is grey: before the safe time the resets must be used up,
        // otherwise it is too late for one.
        ShowBalloon(getControl("<_layer>balloon"), Text(BeforeSafeTime(pack) ? "mg14185" : "mg14225").c_str(),
                    tagBase_LuckyResetBalloon);
    } else if (name == "<btn>reset") {
        // The popup cannot be built without a next reset row, so the row is tested before creating
        // it.
        if (NextResetRow()) ShowTagged(cShopLuckyGachaResetPopup::create(), cShopLuckyGachaResetPopup::kTag);
    } else if (name == "<btn>guide") {
        ShowBalloon(getControl("<_layer>guide_balloon"), Text("mg14214").c_str(), kGuideBalloonTag);
    }
}

// --- open popup ---

bool cShopLuckyGachaOpenPopup::init() {
    // The same guard against the inner `init` call as in the list layer, here falling back to the
    // popup base.
    if (m_building) return cQ7PopupLayer::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kPopupFile, "popup_buy_luckyitem", true, 1);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cShopLuckyGachaOpenPopup::OnCommand);
    const stLUCKY_ITEM_PACK pack = Pack();
    cGlobal* global = Global();
    cInventory* inv = Inventory();
    if (const _ITEM_INFO* row = inv ? inv->GetItemInfo(pack.ItemUID) : nullptr) {
        cItemInfo item;
        item.setItemInfo(row, 0, 0);
        cUtil::setButtonPrice(this, &item, "1", "<btn>item1");
        cUtil::setButtonFreeBuy(this, &item, "1");
    }
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // Without a table row `SetBoxName` would show the fallback grade 1, so icon and name are both
    // left out.
    if (tables && tables->getGachaItemsByItemUID(pack.ItemUID)) {
        AddPackIcon(getControl("<layer>queue"), pack.ItemUID);
        SetBoxName(this, pack.ItemUID);
    }
    const LUCKY_ITEM_PACK* lucky = global->GetLuckyItemPack(pack.ItemUID);
    const _stGetItemCount* counts = global->GetItemCount(pack.ItemUID);
    // The grade lines need the per-grade counts and the total needs the pack row, so both are
    // skipped unless both records exist.
    if (lucky && counts) {
        cSkillManager* skills = Skills();
        for (int i = 0; i < cShopLuckyGachaWidget::kSlots; ++i) {
            const std::string name = STRINGUTIL::printed("<text>lucky_grade%d", i + 1);
            const int slot = pack.ItemSlots[i];
            // An empty slot hides its grade line. A filled slot whose skill or grade cannot be
            // found keeps the line with its layout text.
            Show(this, name.c_str(), slot != 0);
            const SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(SlotSkill(slot)) : nullptr;
            const int grade = skill ? skill->itemGrade : 0;
            if (grade < 1 || grade > kTopGrade) continue;
            // Grade 3 reads entry 2 of the counts; the top grade has a text of its own.
            SetText(this, name.c_str(),
                    Replaced(grade == kTopGrade ? "mg14221" : "mg14222", "##GRADECOUNT##", Num(counts->aLuckyGradeCount[grade - 1])));
        }
        const int unpacked = global->GetLuckyItemUnpackedCount(pack.ItemUID);
        const std::pair<int, int> range = GradeCountRange(*lucky);
        Q7String text = Text("mg14213");
        text.Replace("##GETCOUNT##", Num(unpacked).c_str());
        // The bonus range is added to the fixed number of items: 10 items with grade counts
        // between 0 and 3 show 10 to 13. The sum is made in 64 bits so it cannot overflow an int.
        text.Replace("##TOTALMIN##", Num(int64_t{unpacked} + range.first).c_str());
        text.Replace("##TOTALMAX##", Num(int64_t{unpacked} + range.second).c_str());
        SetText(this, "<text>item_count", text.c_str());
    }
    AddSlotIcons(this, "<_layer>item", pack);
    return true;
}

void cShopLuckyGachaOpenPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Command(name);
    const stLUCKY_ITEM_PACK pack = Pack();
    cGlobal* global = Global();
    for (int i = 0; i < cShopLuckyGachaWidget::kSlots; ++i) {
        if (name != STRINGUTIL::printed("<btn>item%02d", i + 1)) continue;
        // Shows the name of the slot's skill on the balloon layer with the same number; an empty
        // slot shows none.
        if (pack.ItemSlots[i] > 0)
            ShowBalloon(getControl(STRINGUTIL::printed("<_layer>balloon%d", i + 1)),
                        global->GetSkillNameFromSkillStoreList(pack.ItemSlots[i]), kGuideBalloonTag);
        return;
    }
    if (name == "<btn>bonus_item") {
        if (global->GetLuckyItemPack(pack.ItemUID)) ShowBalloon(getControl("<_layer>balloon"), Text("mg14188").c_str(), kGuideBalloonTag);
    } else if (name == "<btn>item1") {
        cInventory* inv = Inventory();
        if (const _ITEM_INFO* row = inv ? inv->GetItemInfo(pack.ItemUID) : nullptr) {
            cItemInfo item;
            item.setItemInfo(row, 0, 0);
            const Currency price = item.getSellPrice();
            // The price is taken from the item row at the moment of the press, and the request is
            // sent only if the currency check passes. The popup closes either way.
            if (cUtil::checkCurrency(price.type, price.amount)) cNet::sharedClass()->SendCS_LUCKY_ITEM_PACK_OPEN(pack.ItemUID);
        }
        Close(this);
    } else if (name == "<btn>item") {
        ShowTagged(cShopLuckyGachaGuidePopup::create(cShopLuckyGachaGuidePopup::LuckyGachaItem),
                   cShopLuckyGachaGuidePopup::kTag);
    } else if (name == "<btn>close") {
        Close(this);
    }
}

// --- reset popup ---

bool cShopLuckyGachaResetPopup::init() {
    if (m_building) return cQ7PopupLayer::init();
    // Read before the build: without a next reset there is no cost to show, so `init` fails and no
    // popup appears.
    const LUCKY_ITEM_PACK_RESET* next = NextResetRow();
    if (!next) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kPopupFile, "popup_reset_01", true, 1);
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cShopLuckyGachaResetPopup::OnCommand);
    if (CCQ7Sprite* icon = getControlAsCCQ7Sprite("<_scene>ruby")) cUtil::setCurrencyIcon(icon, next->CurrencyType, false);
    SetResetCost(getControlAsCCQ7Font("<_text>purchasevalue"), *next);
    return true;
}

void cShopLuckyGachaResetPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Command(name);
    if (name == "<btn>purchase") {
        // Looked up again because the reset count may have changed while the popup was open; cost
        // and currency then belong to the reset that is requested.
        const LUCKY_ITEM_PACK_RESET* next = NextResetRow();
        if (next && cUtil::checkCurrency(next->CurrencyType, next->ResetCost)) {
            const int tier = RankTier();
            cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
            // The player's rank tier selects the item the new pack is drawn for; without a
            // matching row no request is sent. The last argument is the number of the coming
            // reset, the same one `NextResetRow` looks up.
            if (const _stGachaItem* row = tables ? tables->getLuckyGachaItemByGrade(tier) : nullptr)
                cNet::sharedClass()->SendCS_LUCKY_ITEM_PACK_RESET(row->btn1_item, tier, Pack().ResetTimes + 1);
        }
        Close(this);
    } else if (name == "<btn>close") {
        Close(this);
    }
}

// --- guide ---

bool cShopLuckyGachaGuidePopup::init(int tab) {
    // This `init` takes a parameter and so does not override the one without, which the file build
    // may call; that is why no building flag is needed here.
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const _stGachaItem* row = tables ? tables->getGachaItemsByItemUID(Pack().ItemUID) : nullptr;
    if (!row || !CCQ7PopupEx::init() || !initWithMultiSceneOfFile("spr/lobby_tabbg.q7spr", "lobbyBg_tap3", true, 1))
        return false;
    // Has to be set before `setTab`, because the item tab selects its list by this group.
    m_group = row->grade;
    setCommandTarget(this, &cShopLuckyGachaGuidePopup::OnCommand);
    Show(this, "<btn>tab01", false);
    Show(this, "<btn>tab02", false);
    SetText(this, "<text>title", Text("mg14195").c_str());
    // The asked tab opens (the description is reachable from the widget's "more").
    setTab(tab == LuckyGachaDescription ? LuckyGachaDescription : LuckyGachaItem);
    return true;
}

CCQ7UILayer* cShopLuckyGachaGuidePopup::showPage(int tag, const char* scene) {
    // Returns a page only when it has just been created and still needs filling. Null means that
    // it is already filled or cannot be made, and the callers stop in both cases.
    gfx::Node* content = getControl("<layer>content");
    if (!content) return nullptr;
    // The tab values double as child tags of the content layer, so the page to hide can be found
    // without keeping a pointer to it.
    const int other = tag == LuckyGachaItem ? LuckyGachaDescription : LuckyGachaItem;
    if (gfx::Node* hidden = content->getChildByTag(other)) hidden->setVisible(false);
    if (auto* page = dynamic_cast<CCQ7UILayer*>(content->getChildByTag(tag))) {
        page->setVisible(true);
        return nullptr;  // already filled
    }
    CCQ7UILayer* page = CCQ7UILayer::simpleUI(kGuideFile, scene);
    if (page) content->addChild(page, 0, tag);
    return page;
}

void cShopLuckyGachaGuidePopup::updateItemTab() {
    CCQ7UILayer* page = showPage(LuckyGachaItem, "pop_reward2");
    if (!page) return;
    cInventory* inv = Inventory();
    const _ITEM_INFO* item = inv ? inv->GetItemInfo(Pack().ItemUID) : nullptr;
    // An unknown item passes index 0 to the lookup instead of stopping the page.
    const std::vector<SKILL_CARD_SKIN> list = cUtil::GetSkillCardSkinVectorBy(m_group, item ? item->skillStoreIndex : 0);
    SetText(page, "<text>sub", Replaced("mg17027", "##ITEMCOUNT##", Num(static_cast<int64_t>(list.size()))));
    CCQ7ScrollLayer* scroll = page->getControlAsCCQ7ScrollLayer("<scroll>list");
    if (!scroll) return;
    CCQ7UILayer* row = nullptr;
    for (size_t k = 0; k < list.size(); ++k) {
        // A new row starts at every fifth entry: entry 7 lands in the second row on
        // "<layer>item3". If a row cannot be made, its entries are skipped until the next row
        // starts.
        if (k % kGuideRowEntries == 0) {
            row = CCQ7UILayer::simpleUI(kGuideFile, "pop_reward2_item");
            if (row) scroll->addItem(row);
        }
        gfx::Node* host = row ? row->getControl(STRINGUTIL::printed("<layer>item%d", static_cast<int>(k % kGuideRowEntries) + 1)) : nullptr;
        if (!host) continue;
        if (cChestMagicItemListItem* entry = create_func<cChestMagicItemListItem>::create(list[k].skillUID))
            host->addChild(entry);
    }
}

void cShopLuckyGachaGuidePopup::updateDescriptionTab() {
    CCQ7UILayer* page = showPage(LuckyGachaDescription, "pop_luckpack1");
    CCQ7ScrollLayer* scroll = page ? page->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
    CCQ7UILayer* text = scroll ? CCQ7UILayer::simpleUI(kGuideFile, "pop_luckpack1_txt") : nullptr;
    if (!text) return;
    const int itemId = Pack().ItemUID;
    cGlobal* global = Global();
    const LUCKY_ITEM_PACK* lucky = global->GetLuckyItemPack(itemId);
    // Without a pack row the slot count and both range ends are 0, so the guide still appears with
    // zeros.
    const int elect = lucky ? lucky->ElectSlotCount : 0;
    const std::pair<int, int> range = lucky ? GradeCountRange(*lucky) : std::pair<int, int>{0, 0};
    const int low = range.first, high = range.second;
    Q7String guide = Text("mg14196");
    guide.Replace("##GETCOUNT##", Num(global->GetLuckyItemUnpackedCount(itemId)).c_str());
    guide.Replace("##ELECTSLOTCOUNT##", Num(elect).c_str());
    // The range covers all elected slots: with 4 slots and grade counts from 0 to 3 the text gives
    // 0 and 12. Widening before the multiplication avoids int overflow.
    guide.Replace("##MINVALUE##", Num(int64_t{low} * elect).c_str());
    guide.Replace("##MAXVALUE##", Num(int64_t{high} * elect).c_str());
    SetText(text, "<text>guide", guide.c_str());
    scroll->addItem(text);
}

void cShopLuckyGachaGuidePopup::setTab(int tab) {
    // Each branch both shows and, on the first visit, fills its page; another value changes
    // nothing.
    if (tab == LuckyGachaItem) updateItemTab();
    else if (tab == LuckyGachaDescription) updateDescriptionTab();
}

void cShopLuckyGachaGuidePopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    Command(name);
    if (name == "<btn>close") closePopup(nullptr);  // the tab buttons are hidden
}
