// @file Tests of item and shop members driven from Lua on objects built as the game builds them: the accessory
// inventory's state and the selection a script writes, the accessory list's marks, the reveal popup's type, the
// prize popup's kind, the warning's settings key, and the shop popups' commands, rebuild and update.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CommandScript.h"
#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "host/engine/UserDefault.h"
#include "items/AccessoryFixture.h"
#include "items/RevealFiles.h"
#include "items/V49ChestOpenPopup.h"
#include "items/MagicItemListFiles.h"
#include "items/cMyItemAccDetailPopup.h"
#include "items/cMyItemAccInventory.h"
#include "items/magicBeanLayer.h"
#include "room/cPlayBar.h"
#include "script/binding/lua_Gfx2d.h"
#include "shop/StoreFixture.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/cShopNotices.h"
#include "shop/cShopRotationItemPopup.h"
#include "shop/cShopSpecialPricePopup.h"
#include "support/SentRecord.h"
#include "text/UtilTablesFixture.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

using luatest::LuaState;
using Script = luatest::CommandScript;

// --- accessory inventory ---

class AccInventoryScriptTest : public itemstest::AccessoryFixture {
protected:
    // Builds the smallest state in which the selection matters: accessory 1 wears skill 101 and
    // accessory 2 wears skill 102. The tests below tell the two apart by these UIDs, so equip(0,
    // 1) puts accessory 1 into slot 0.
    void SetUp() override {
        AccessoryFixture::SetUp();
        ASSERT_EQ(1, script.lua.opened);
        mainUI = CCQ7UILayerEx::simpleUI(cMyItemAccInventory::kFile, "main");
        ASSERT_NE(mainUI, nullptr);
        // The popup layer holds the panel from here on; mainUI is a plain pointer that stays good
        // only while the panel has its parent, which is why TearDown detaches it before the base
        // fixture goes.
        popups()->addChild(mainUI);
        addSkill(101, 1, 1);
        addSkill(102, 1, 2);
        own(1, 101);
        own(2, 102);
    }
    void TearDown() override {
        // The test's own reference goes first, then the panel the inventory was created on, and
        // the base fixture last, since both were built on top of it.
        held.reset();
        if (mainUI) mainUI->removeFromParent();
        AccessoryFixture::TearDown();
    }
    /// A new inventory, held by the test and by the script's global "inv".
    cMyItemAccInventory* open() {
        // Assigning releases the inventory of an earlier call, so at most one is held. On failure
        // the result is null and "inv" is not rebound, so callers check the result before they run
        // a script on it.
        held = cMyItemAccInventory::CreateMyItemAccInventory(mainUI);
        if (held) script.lua.global("inv", held.get(), "cMyItemAccInventory");
        return held.get();
    }

    Script script;
    CCQ7UILayerEx* mainUI = nullptr;
    gfx::RefPtr<cMyItemAccInventory> held;
};

TEST_F(AccInventoryScriptTest, TheStateFieldsFollowTheSortButtonsTheCloseAndTheEquippedList) {
    LuaState& lua = script.lua;
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(lua.run("assert(inv.m_iMagicItemSortType == 6 and inv.m_bMagicItemSortReverseFlag)\n"
                      "assert(not inv.m_bCloseFlag and inv.m_bCanEquipMagicItemFlag)\nmain = inv.m_cllpMainUILayer"),
              "");
    EXPECT_EQ(lua.object<CCQ7UILayerEx>("main"), mainUI);
    // The rows build on each other and cannot be reordered. From the initial type 6, reversed,
    // list03 gives 5 and not reversed; the first list01 gives 2 and reversed, and the second press
    // of the same button flips that to 1 and not reversed.
    const struct {
        const char* command;
        const char* type;
        const char* reverse;
    } presses[] = {{"<_btn>list03", "5", "false"}, {"<_btn>list01", "2", "true"}, {"<_btn>list01", "1", "false"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.command);
        // Commands are subject to a delay, so time is moved on before each press; otherwise a
        // press following closely on another could be ignored and the row would see the state of
        // the one before.
        pastDelay();
        ASSERT_EQ(lua.run(std::string("inv:OnCommand(nil, cmd('") + press.command + "'))"), "");
        EXPECT_EQ(lua.eval("inv.m_iMagicItemSortType"), press.type);
        EXPECT_EQ(lua.eval("inv.m_bMagicItemSortReverseFlag"), press.reverse);
    }
    // The values differ from the state the last press left (type 1, not reversed, open, something
    // to equip), so a write that slipped through without an error would change something. The
    // native checks after the loop look for that in the sort type and the closing flag.
    for (const char* assignment : {"inv.m_iMagicItemSortType = 6", "inv.m_bMagicItemSortReverseFlag = true",
                                   "inv.m_bCloseFlag = true", "inv.m_cllpMainUILayer = nil",
                                   "inv.m_bCanEquipMagicItemFlag = false"}) {
        EXPECT_NE(lua.run(assignment), "") << assignment << " is read-only";
    }
    EXPECT_EQ(inventory->GetMagicItemSortType(), 1);
    EXPECT_FALSE(inventory->getIsClosing());
    pastDelay();
    ASSERT_EQ(lua.run("inv:OnCommand(nil, cmd('<btn>close'))"), "");
    EXPECT_EQ(lua.eval("inv.m_bCloseFlag"), "true");

    // The first inventory is taken off its parent and both accessories are equipped before a new
    // one is opened. open() rebinds "inv", so the flag read below belongs to the new inventory;
    // with accessories 1 and 2 in slots 0 and 1 none is left to equip.
    inventory->removeFromParent();
    equip(0, 1);
    equip(1, 2);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(lua.eval("inv.m_bCanEquipMagicItemFlag"), "false") << "every owned accessory is equipped";
}

// Checks the selection in both directions: a UID written by the script is what the native getter
// and the equip message use, and a UID chosen natively is what the script reads back.
TEST_F(AccInventoryScriptTest, TheSelectionAScriptWritesIsTheOneEquippedAndTheOnePopupSetIsRead) {
    cMyItemAccInventory* inventory = open();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(script.int64Of("inv.m_nSelectOwnedSkillUID"), 0);
    // The field is 64-bit and a UID does not travel as a plain Lua number here: int64(2) makes the
    // boxed value to write, and int64Of unboxes it when reading.
    ASSERT_EQ(script.lua.run("inv.m_nSelectOwnedSkillUID = int64(2)"), "");
    EXPECT_EQ(inventory->getSelectedUID(), 2);
    EXPECT_NE(script.lua.run("inv.m_nSelectOwnedSkillUID = nil"), "") << "refused";
    EXPECT_EQ(inventory->getSelectedUID(), 2);
    // Empties the record of sent messages so that the comparison with a one-element list below
    // proves exactly one equip message, with nothing left over from the setup.
    net->clearSentMessages();
    ASSERT_EQ(script.lua.run("inv:DotoEquipMagicItem()"), "");
    EXPECT_EQ(sent(9018), std::vector<std::string>{slotBody(0, 2)}) << "the scripted selection goes to slot 0";

    // Replaces the scripted 2 by 1, so reading 1 afterwards cannot be a leftover of the script's
    // own write.
    inventory->PopSelectUI(1);
    EXPECT_EQ(script.int64Of("inv.m_nSelectOwnedSkillUID"), 1) << "the select popup's accessory";
}

// --- accessory list entries ---

class MagicItemRowsScriptTest : public utiltest::UtilTablesFixture {
protected:
    static constexpr int kBox = 20700;  ///< a shop item whose accessories come from store 30
    static constexpr int kStore = 30;   ///< an accessory store entry of skin group 8

    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_EQ(1, script.lua.opened);
        // The table holder's smart pointer owns this manager; the plain pointer is kept only to
        // fill its rows, and the inventory merely borrows it.
        skills = new utiltest::TestSkills();
        tables->m_pSkillMgr.reset(skills);
        inventory()->setSkillManager(skills);
        ASSERT_TRUE(writeSpr(cMagicItemListPopup::kFile, itemstest::MagicItemListLayouts()));
        ASSERT_TRUE(writeSpr(cChestMagicItemListItem::kFile, itemstest::ChestEntryLayouts()));
        // Links the item to its accessories in steps: item 20700 names store entry 30, entry 30
        // names skin group 8, and the test puts its rows under group 8. A change to one of these
        // numbers has to be made along the whole chain, or the popup lists nothing from these
        // rows.
        _ITEM_INFO box = Item(kBox, 1);
        box.skillStoreIndex = kStore;
        loadItems({box});
        skills->m_mapSkillStore[kStore] = SKILL_STORE_INFO{kStore, 8, 41, 1, 0, 1, 0};
    }
    void TearDown() override {
        // Takes the borrowed manager away from the inventory while the manager still exists; the
        // base teardown follows.
        inventory()->setSkillManager(nullptr);
        UtilTablesFixture::TearDown();
    }
    static cInventory* inventory() { return cSingleton<cGlobal>::sharedClass()->getInventory(); }
    /// Every list entry under the node.
    static void collect(gfx::Node* node, std::vector<cMagicItemListItem*>& found) {
        // Walks depth first and appends without clearing, so the caller starts with an empty list.
        // The search goes on below a found entry too, and a node of another type is only passed
        // through.
        if (auto* item = dynamic_cast<cMagicItemListItem*>(node)) found.push_back(item);
        for (gfx::Node* child : node->getChildren()) collect(child, found);
    }

    Script script;
    utiltest::TestSkills* skills = nullptr;
};

TEST_F(MagicItemRowsScriptTest, EachEntryReadsTheMarksItsSkinRowGaveAndShows) {
    // The four combinations of the two marks, one per skill, so a binding that swapped the marks
    // or always gave the same answer fails on at least one row.
    const struct {
        int skill;
        bool isNew;
        bool isUp;
    } skins[] = {{101, true, false}, {102, false, true}, {103, true, true}, {104, false, false}};
    for (const auto& skin : skins) {
        SKILL_CARD_SKIN row{};
        row.cardSkinType = 8;
        row.grade = 1;
        row.skillUID = skin.skill;
        row.tokenListView = 1;
        row.nNew = skin.isNew ? 1 : 0;
        // The "up" mark is fed from the row's nHot field, while the "new" mark comes from nNew.
        row.nHot = skin.isUp ? 1 : 0;
        skills->m_mapCardSkin[8][1].push_back(row);
    }
    gfx::RefPtr<cMagicItemListPopup> popup(create_func<cMagicItemListPopup>::create(kBox));
    ASSERT_TRUE(popup);
    std::vector<cMagicItemListItem*> entries;
    collect(popup.get(), entries);
    ASSERT_EQ(entries.size(), 4u);
    for (cMagicItemListItem* entry : entries) {
        script.lua.global("entry", entry, "cMagicItemListItem");
        const std::string skill = script.lua.eval("entry.m_iSkillUID");
        SCOPED_TRACE(skill);
        // Guards the loop below: an entry whose skill is in none of the rows would otherwise skip
        // both comparisons and pass unnoticed.
        bool matched = false;
        for (const auto& skin : skins) {
            if (std::to_string(skin.skill) != skill) continue;
            matched = true;
            EXPECT_EQ(script.lua.eval("entry.m_bNew"), skin.isNew ? "true" : "false");
            EXPECT_EQ(script.lua.eval("entry.m_bUp"), skin.isUp ? "true" : "false");
        }
        EXPECT_TRUE(matched);
        // Compares what is drawn with what the script reads, so the flag and the visible mark are
        // held to the same value rather than each being checked alone.
        EXPECT_EQ(entry->getControl("<scene>new")->isVisible(), script.lua.eval("entry.m_bNew") == "true");
        EXPECT_EQ(entry->getControl("<scene>up")->isVisible(), script.lua.eval("entry.m_bUp") == "true");
        for (const char* assignment : {"entry.m_bNew = false", "entry.m_bUp = false", "entry.m_iSkillUID = 1"})
            EXPECT_NE(script.lua.run(assignment), "") << assignment << " is read-only";
    }
}

// --- reward reveal ---

class RevealScriptTest : public utiltest::UtilTablesFixture {
protected:
    static constexpr int kChest = 700;

    void SetUp() override {
        UtilTablesFixture::SetUp();
        ASSERT_EQ(1, script.lua.opened);
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()));
        ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()));
        ASSERT_TRUE(writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()));
        ASSERT_TRUE(tables->LoadCardPackSprData("Data/CardPackSpr.dat"));
        loadItems({Item(kChest, 1)});
        // The pointer is static and outlives a test, so it is cleared here and again in TearDown;
        // a value left by another test would break the expectation that nothing is alive before
        // the popup is attached.
        V49ChestOpenPopup::isAlive = nullptr;
    }
    void TearDown() override {
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
        UtilTablesFixture::TearDown();
    }
    Script script;
};

TEST_F(RevealScriptTest, TheRevealAnswersTheTypeItWasMadeForWhileAliveOnScreen) {
    for (int type : {V49ChestOpenPopup::CHEST_TYPE_DRAW, V49ChestOpenPopup::CHEST_TYPE_ACCESSORY,
                     V49ChestOpenPopup::CHEST_TYPE_CUBE}) {
        SCOPED_TRACE(type);
        // This reference keeps the popup in existence after it leaves the screen at the end of the
        // pass, so the nil read there is the result of the removal and not of the destruction.
        gfx::RefPtr<V49ChestOpenPopup> popup(create_func<V49ChestOpenPopup>::create(type, kChest));
        ASSERT_TRUE(popup);
        script.lua.global("reveal", popup.get(), "V49ChestOpenPopup");
        EXPECT_EQ(script.lua.eval("reveal:getType()"), std::to_string(type));
        EXPECT_EQ(script.lua.eval("V49ChestOpenPopup.isAlive"), "nil") << "not on screen yet";
        // Creation alone leaves isAlive empty; it is set by the time this call returns, and
        // removing the popup from its parent empties it again. Each pass therefore starts with no
        // live popup.
        V49ChestOpenPopup::attachPopupLayer(popup.get());
        ASSERT_EQ(V49ChestOpenPopup::isAlive, popup.get());
        EXPECT_EQ(script.lua.eval("V49ChestOpenPopup.isAlive:getType()"), std::to_string(type));
        EXPECT_NE(script.lua.run("V49ChestOpenPopup.isAlive = nil"), "") << "only the popup itself moves it";
        EXPECT_EQ(V49ChestOpenPopup::isAlive, popup.get());
        popup->removeFromParentAndCleanup(true);
        EXPECT_EQ(script.lua.eval("V49ChestOpenPopup.isAlive"), "nil");
    }
}

// The live-instance pointers of the classes are theirs: a script reads them but a stale or foreign object
// written there would be used as the live one.
TEST(LiveInstanceScriptTest, TheClassesLiveInstancePointersAreReadOnly) {
    LuaState lua{tolua_Gfx2d_open};
    ASSERT_EQ(1, lua.opened);
    // A real node of an unrelated type, so what is refused is a valid object and not just a nil.
    // Each variable is read again after the attempt, from the script and then natively.
    gfx::RefPtr<gfx::Node> stranger(gfx::Node::create());
    lua.global("stranger", stranger.get(), "gfx::Node");
    for (const char* variable : {"V49ChestOpenPopup.isAlive", "magicBeanLayer.displayLayer", "cPlayBar.Bar"}) {
        SCOPED_TRACE(variable);
        EXPECT_EQ(lua.eval(variable), "nil");
        EXPECT_NE(lua.run(std::string(variable) + " = stranger"), "");
        EXPECT_EQ(lua.eval(variable), "nil");
    }
    EXPECT_EQ(V49ChestOpenPopup::isAlive, nullptr);
    EXPECT_EQ(magicBeanLayer::displayLayer, nullptr);
    EXPECT_EQ(cPlayBar::Bar, nullptr);
}

// --- shop popups ---

/// The table holder's accessory client rows.
struct ClientRows : cDataFileManager {
    // The member is named through the derived struct, which C++ allows even for a protected one,
    // yet the pointer has the base's type and so applies to a plain cDataFileManager without a
    // cast. The result refers to the live map: rows added through it are seen by the tables.
    static std::map<int, stLUCKY_ITEM_CLIENT_INFO>& of(cDataFileManager* tables) {
        return tables->*(&ClientRows::m_mapLuckyItemClientInfo);
    }
};

class ShopScriptTest : public shoptest::StoreFixture {
protected:
    // The rotation test writes this id out as the 4 in its show call, so the two have to change
    // together.
    static constexpr int kBanner = 4;
    // The price group the banner's slot 0 refers to; SetUp gives it steps 1 to 4.
    static constexpr int kGroup = 30;
    static constexpr int kStore = 700;  ///< the banner's skill-store row
    static constexpr int kOffer = 720;  ///< the special-price accessory pack, of store row 33
    static constexpr int kSkill = 801;  ///< the accessory both sell

    // Writes the layouts, fills the tables and the purse, and shows the scene last, because the
    // popups are put on and looked up in the popup layer of the current scene.
    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_EQ(1, script.lua.opened);
        Q7SprWriter w = shoptest::LayoutWriter();
        for (const char* layout : {"popup_cardbanner_item", "popup_cardbanner_special_item"})
            shoptest::Controls(w.multiScene(layout, 1000),
                               {"<layer>item", "<btn>item", "<text>name", "<_layer>gauge", "<_text>gague_text",
                                "<text>num", "<btn>01", "<btn>02", "<btn>close"});
        shoptest::Controls(w.multiScene("LuckyBonus_N", 1000),
                           {"<btn>Btn01", "<btn>Btn02", "<btn>okBtn", "<btn>okBtn1", "<btn>closeBtn",
                            "<text>popInfor_1", "<layer>Reward_icon"});
        // All three layouts go into this one file, so it is written only after the last of them
        // has been added.
        ASSERT_TRUE(writeSpr("spr/Popup.q7spr", w));
        Q7SprWriter detail = shoptest::LayoutWriter();
        shoptest::Controls(detail.multiScene("Popup_acc_info_1", 1000), {"<text>title"});
        ASSERT_TRUE(writeSpr("spr/My_Item_acc.q7spr", detail));
        // Two store rows sell the same skill 801: row 700 for the banner and row 33 for the
        // special-price pack. Both popups must therefore open the detail of the same accessory.
        skills.m_mapSkillStore[kStore] = SKILL_STORE_INFO{kStore, 0, kSkill, 1, 0, 1, 0};
        skills.m_mapSkillStore[33] = SKILL_STORE_INFO{33, 0, kSkill, 1, 0, 3, 0};
        SKILL_UID_INFO skill{};
        skill.skillUID = kSkill;
        // Points the skill at the level costs stored under 9 a few lines below; the two numbers
        // must agree.
        skill.nUpgradeTableIdx = 9;
        skill.skillDetail[0].skillType = 1;
        skills.m_mapSkillUID[kSkill] = skill;
        ClientRows::of(tables)[kSkill].itemUID = kSkill;
        items.m_mapLevelCost[9][1].nupgradeCount = 3;
        // The manager is a member of the test object and the inventory only keeps its address.
        // TearDown has to clear that address, as the member is destroyed right after it.
        global->getInventory()->setSkillManager(&skills);
        // Four steps at 100 coins each, matching the four copies the rotation popup counts while
        // nothing is bought.
        for (int step = 1; step <= 4; ++step) items.m_mapBannerPrice[kGroup].push_back({kGroup, step, CURRENCY_COIN, 100});
        addItem(kOffer, 14, CURRENCY_COIN, 800).skillStoreIndex = 33;
        global->GetMyPlayerInfo()->UI.Coin = 100000;
        showScene(SCENE_GACHA);
    }
    void TearDown() override {
        global->getInventory()->setSkillManager(nullptr);
        global->ClearBannerStoreInfo();
        gfx::UserDefault::getInstance()->deleteValueForKey("TODAY_SHOW_LUCKY_ITEM_FUSION");
        StoreFixture::TearDown();
    }
    /// The item banner with slot 0 selling the accessory at the step counter.
    void banner(int bought) {
        // Only slot 0 is filled and the rest stays zero. A later call with the same banner id
        // replaces the step count but does not redraw an open popup, which the rotation test
        // relies on.
        _USER_BANNER_INFO record{};
        record.bannerId = kBanner;
        record.bannerKind = 2;
        record.endTime = kNow + 3600;
        record.itemId[0] = kStore;
        record.stepCount[0] = bought;
        record.priceGroup[0] = kGroup;
        global->SetBannerStoreInfo(&record);
    }
    cUiPopupLayer* layer() { return manager->getCurScenePopupLayer(); }
    /// The accessory detail popup on the popup layer, null when none.
    cMyItemAccDetailPopup* detail() {
        // Null both when no child carries the tag and when the child with the tag is of another
        // class, so a test can assert on the result directly.
        return dynamic_cast<cMyItemAccDetailPopup*>(layer()->getChildByTag(cShopRotationPopup::kTagAccessoryDetail));
    }
    /// Runs popup:OnCommand(nil, cmd(name)) past the command delay.
    std::string press(const char* popup, const char* name) {
        // Lets more than the command delay pass first, so consecutive presses all count. The popup
        // is given by the name of its Lua global, and the returned text is the script's error,
        // empty on success.
        step(0.35f);
        return script.lua.run(std::string(popup) + ":OnCommand(nil, cmd('" + name + "'))");
    }

    Script script;
    utiltest::TestSkills skills;
};

TEST_F(ShopScriptTest, TheRotationItemPopupIsRebuiltAndUpdatedFromItsBannerAndTakesScriptedCommands) {
    banner(0);
    ASSERT_EQ(script.lua.run("cShopRotationItemPopup:show(4, 0, int64(" + std::to_string(kNow + 3600) + "))"), "");
    // The reference keeps the popup valid through the close command at the end, after which its
    // closing flag is still read.
    gfx::RefPtr<cShopRotationPopup> popup(cShopRotationPopup::shown(cShopRotationPopup::kTagItem));
    ASSERT_TRUE(popup);
    script.lua.global("popup", popup.get(), "cShopRotationItemPopup");
    gfx::Node* strip = popup->getControl("<layer>item");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(popup->getRemaining(), 4);
    // Remaining copies are four less those bought: 3 bought leaves 1, and 1 bought leaves 3.
    // Neither result equals the starting 4, so a call that redraws nothing is noticed.
    const struct {
        const char* call;
        int bought;
        int remaining;
    } redraws[] = {{"popup:UpdateShopRotationItemPopup()", 3, 1}, {"popup:buildShopRotationItemPopup()", 1, 3}};
    for (const auto& redraw : redraws) {
        SCOPED_TRACE(redraw.call);
        banner(redraw.bought);
        EXPECT_EQ(popup->getRemaining(), 4) << "drawn from the banner only when asked";
        ASSERT_EQ(script.lua.run(redraw.call), "");
        EXPECT_EQ(popup->getRemaining(), redraw.remaining);
        EXPECT_EQ(strip->getChildrenCount(), static_cast<size_t>(redraw.remaining)) << "one view per copy left";
        // Puts the banner back to nothing bought and redraws natively, so the next row starts
        // again from 4 copies.
        banner(0);
        popup->UpdateShopRotationPopup();
    }

    ASSERT_EQ(press("popup", "<btn>item"), "");
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getSkillUID(), kSkill);
    ASSERT_EQ(press("popup", "<btn>01"), "");
    ASSERT_EQ(sentBodies(15068).size(), 1u);
    EXPECT_EQ(sentBodies(15068)[0][16], 1) << "buy one";
    ASSERT_EQ(press("popup", "<btn>close"), "");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// The popup is opened natively and only its commands come from the script. The order counts: the
// refused commands run before the purchase, so finding no purchase message at that point shows
// that they did nothing.
TEST_F(ShopScriptTest, TheSpecialPriceItemPopupBuysItsPackOpensItsAccessoryAndClosesOnScriptedCommands) {
    cShopSpecialPriceItemPopup::show(kOffer, kNow + 3600);
    gfx::RefPtr<cShopRotationPopup> popup(cShopRotationPopup::shown(cShopRotationPopup::kTagSpecialItem));
    ASSERT_TRUE(popup);
    script.lua.global("offer", popup.get(), "cShopSpecialPriceItemPopup");
    EXPECT_EQ(popup->getRemaining(), 3);
    ASSERT_EQ(press("offer", "<btn>item"), "");
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getSkillUID(), kSkill);
    ASSERT_EQ(script.lua.run("offer:OnCommand(nil, nil)"), "") << "no command: nothing";
    // An object or a number is no command: the popup would read the object's bytes as the command's name.
    for (const char* wrong : {"offer:OnCommand(nil, offer)", "offer:OnCommand(nil, 2)"})
        EXPECT_NE(script.lua.run(wrong), "") << wrong;
    EXPECT_EQ(sent(9011), 0);
    ASSERT_EQ(press("offer", "<btn>02"), "");
    ASSERT_EQ(sentBodies(9011).size(), 1u) << "the pack's purchase";
    // Buying leaves the popup open; only the close command below ends it.
    EXPECT_FALSE(popup->getIsClosingPopup());
    ASSERT_EQ(press("offer", "<btn>close"), "");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

TEST_F(ShopScriptTest, ThePrizePopupReadsWhetherItsPrizeIsAnItem) {
    loadTexts({{"s3221", "Won ##ITEM_NAME##"}, {"name601", "Coin bag"}});
    addItem(601, 32, CURRENCY_COIN);
    // The flag decides how the number is read: 601 is an item whose name comes from the loaded
    // text "name601", while 33 is a skill-store row whose name is asked of the global lookup. Each
    // name then replaces ##ITEM_NAME## in the loaded sentence.
    const struct {
        int prize;
        bool isItem;
        std::string text;
    } prizes[] = {{601, true, "Won Coin bag"},
                  {33, false, "Won " + global->GetSkillNameFromSkillStoreList(33)}};
    for (const auto& prize : prizes) {
        SCOPED_TRACE(prize.prize);
        ASSERT_EQ(script.lua.run("prize = cLuckyBonusRewardPopup:node()\n"
                                 "prize:InitLuckyBonusRewardPopup(" + std::to_string(prize.prize) + ", " +
                                 (prize.isItem ? "true" : "false") + ", 1)"),
                  "");
        EXPECT_EQ(script.lua.eval("prize.m_bItem"), prize.isItem ? "true" : "false");
        EXPECT_NE(script.lua.run("prize.m_bItem = true"), "") << "read-only";
        // The global "prize" is rebound in each pass, so the native object is fetched anew to
        // check the text of the popup just made.
        auto* made = script.lua.object<cLuckyBonusRewardPopup>("prize");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(textOf(made, "<text>popInfor_1"), prize.text);
    }
}

// Each warning stores its own key when its box is ticked, and a stored key keeps that warning from
// being shown again.
TEST_F(ShopScriptTest, TheFusionWarningsNameTheSettingsKeyTheirCheckBoxSets) {
    const struct {
        const char* show;
        const char* key;
    } warnings[] = {{"ShowInventoryComposeMessagePopup", "TODAY_SHOW_FUSION"},
                    {"ShowInventoryLuckyCombinationMessagePopup", "TODAY_SHOW_LUCKY_ITEM_FUSION"}};
    for (const auto& warning : warnings) {
        SCOPED_TRACE(warning.show);
        ASSERT_EQ(script.lua.run(std::string("warning = cTodayShowPopup:") + warning.show + "(nil)"), "");
        EXPECT_EQ(script.lua.eval("warning.m_strUserDefaultKey"), warning.key);
        EXPECT_NE(script.lua.run("warning.m_strUserDefaultKey = 'other'"), "") << "read-only";
        ASSERT_EQ(press("warning", "<btn>popup_1_check_grey"), "");
        EXPECT_TRUE(gfx::UserDefault::getInstance()->getBoolForKey(warning.key, false)) << "never again";
    }
    // Drops the settings object held in memory, so the calls below work from a newly created one
    // and the nil answers depend on what was stored.
    gfx::UserDefault::destroyInstance();  // as after a restart
    for (const auto& warning : warnings)
        EXPECT_EQ(script.lua.eval(std::string("cTodayShowPopup:") + warning.show + "(nil)"), "nil") << warning.key;
}

}  // namespace
