// @file Tests of item and character members driven from Lua: the card widget's script number and tap handler,
// the reveal's queued rewards and cube size, the empty info popups, the popups' command handlers and the warning's
// yes callback, the cube slot's lookups and jump-in, the queue's continue check, and the list entries' builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "items/CardListFixture.h"
#include "items/CubeQueueFixture.h"
#include "items/MagicItemListFiles.h"
#include "items/RevealFiles.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCardInfoItem.h"
#include "items/cCardInfoScene.h"
#include "items/cCharCreateSuccessPopup.h"
#include "items/cCharacterDetailAbilityInfo.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cChoiceCardListPopup.h"
#include "items/cDiceInfoPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMagicItemListPopup.h"
#include "items/cReqFullMagicChest.h"
#include "items/magicBeanLayer.h"
#include "items/rotationCardItem.h"
#include "items/rotationTokenListScroll.h"
#include "rules/TarnelItemRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "shop/cRewardFreeBoxLayer.h"
#include "social/cMailboxReceiveEffect.h"

namespace {

using itemstest::kCard;
using luatest::LuaState;

/// The 64-bit value of the global, -1 when it is not an "__int64".
int64_t int64Global(LuaState& lua, const char* name) {
    lua_getglobal(lua.L, name);
    // The type is checked before the pointer is read, so a plain number or nil gives -1 and is not
    // taken for the address of a 64-bit value.
    const bool is64 = tolua_isusertype(lua.L, -1, "__int64", 0, nullptr) != 0;
    // The number is copied while the value is still on the stack; once popped, nothing here keeps
    // Lua from collecting it.
    const int64_t value = is64 ? *static_cast<int64_t*>(tolua_tousertype(lua.L, -1, nullptr)) : -1;
    lua_pop(lua.L, 1);
    return value;
}

/// A class whose member is a card's tap handler.
class TapTarget : public gfx::Ref {
public:
    // The body is empty because the test needs only a member function whose address can be handed
    // over as a tap handler.
    void onTap(gfx::Ref*) {}
};

// Joins the card list fixture with a Lua state that has the whole binding open. The tests build
// items and popups in C++, publish them to scripts with lua.global, and compare what a script does
// with what the C++ getters say.
class ItemScriptTest : public itemstest::CardListFixture {
protected:
    void SetUp() override {
        CardListFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a binding that did not
        // open is reported once and not as a row of script errors.
        ASSERT_EQ(1, lua.opened);
    }
    void TearDown() override {
        // The accessory test gives the inventory a plain pointer to a skill manager that the
        // tables own. It is cleared before the base fixture takes its own parts down.
        inventory()->setSkillManager(nullptr);
        // This count and the two popup statics below belong to the process, not to the fixture, so
        // a value left by one test would be seen by the next.
        cSingleton<cGlobal>::sharedClass()->setRewardFreeBoxLeftCount(0);
        V49ChestOpenPopup::isAlive = nullptr;
        V49ChestOpenPopup::openRequestTime = 0;
        CardListFixture::TearDown();
    }
    /// The command name as the global `global`: the text a button hands over.
    void command(const char* global, const char* name) {
        // Lua makes its own copy of the text, so the name need not outlive this call.
        lua_pushstring(lua.L, name);
        lua_setglobal(lua.L, global);
    }

    // As a member of the derived class the state is closed after TearDown has run, but before the
    // members of the base fixture are destroyed.
    LuaState lua{tolua_Gfx2d_open};
};

TEST_F(ItemScriptTest, TheCardKeepsTheScriptsNumberUntilRebuiltAndShowsItsTapHandlerReadOnly) {
    gfx::RefPtr<cCardInfoScene> card(cCardInfoScene::node());
    gfx::RefPtr<cCardInfoScene> other(cCardInfoScene::node());
    ASSERT_TRUE(card && other);
    ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, GFX_MENU_SELECTOR(TapTarget::onTap)));
    lua.global("card", card.get(), "cCardInfoScene");
    lua.global("other", other.get(), "cCardInfoScene");
    // A freshly built card answers -1, the value for "no number given by a script".
    EXPECT_EQ(lua.eval("card.m_randomCard"), "-1");
    ASSERT_EQ(lua.run("card.m_randomCard = 12"), "");
    EXPECT_EQ(card->getRandomCard(), 12);

    // A handler is a function of the game: a script may read it but hand on none (with a target of its choosing
    // it would call one class's function on another's object).
    EXPECT_NE(lua.run("other:InitCardInfo(card.m_ItemInfo, nil, nil, card.m_selector)").find("nil expected"),
              std::string::npos);
    // The same call with nil in place of the handler succeeds, which shows that the handler alone
    // caused the refusal above.
    ASSERT_EQ(lua.run("assert(other:InitCardInfo(card.m_ItemInfo, nil, nil, nil))"), "");
    EXPECT_EQ(other->getSelector(), nullptr);
    EXPECT_EQ(other->getItemInfoUid(), kCard);
    EXPECT_NE(lua.run("card.m_selector = other.m_selector"), "") << "read-only";

    ASSERT_TRUE(card->InitCardInfo(row(), nullptr, nullptr, nullptr));
    EXPECT_EQ(lua.eval("card.m_randomCard"), "-1") << "a new build starts it again";
}

TEST_F(ItemScriptTest, TheRevealsQueuedRewardsShowTheirCurrencyEffectAndItsCubeSizeIsTheScripts) {
    // The layouts and the card pack table must be in place before the popup is created further
    // down, since it is built from them.
    ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kFile, itemstest::RevealLayouts()));
    ASSERT_TRUE(writeSpr(V49ChestOpenPopup::kCommonFile, itemstest::RevealCommonLayouts()));
    ASSERT_TRUE(writeFile("Data/CardPackSpr.dat", itemstest::CardPackRows()));
    ASSERT_TRUE(tables->LoadCardPackSprData("Data/CardPackSpr.dat"));
    gfx::RefPtr<V49ChestOpenPopup> popup(create_func<V49ChestOpenPopup>::create(V49ChestOpenPopup::CHEST_TYPE_DRAW, kCard));
    ASSERT_TRUE(popup);
    _st_MailBoxReceviEffectInfo gold;
    // No effect has been inserted yet, so this reward has none to refer to and its index stays -1.
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 1, 500, false);  // before any effect
    popup->insertCurrencyEffect(&gold);
    popup->insertCurrencyEffect(&gold);
    // Two effects are known by now, with indexes 0 and 1, and the reward takes the latest: rev is
    // 1.
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, 1, 300, false);
    // A card gets no effect index although two effects exist, so it reads -1. The last argument is
    // what a script sees as newitem.
    popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_CARD, kCard, 1, true);
    // The globals set below point at the elements inside this queue and not at copies, so they are
    // good only while those rewards remain queued.
    const std::deque<V49ChestOpenPopup::stChestObject>& pending = popup->getPendingRewards();
    ASSERT_EQ(pending.size(), 3u);
    const char* names[] = {"first", "second", "card"};
    for (size_t i = 0; i < pending.size(); ++i)
        lua.global(names[i], const_cast<V49ChestOpenPopup::stChestObject*>(&pending[i]), "stChestObject");
    EXPECT_EQ(lua.eval("first.rev .. ',' .. second.rev .. ',' .. card.rev"), "-1,1,-1");
    EXPECT_EQ(lua.eval("tostring(card.newitem) .. ',' .. card.itemInfoUID .. ',' .. card.type"), "true,5001,1");
    ASSERT_EQ(lua.run("card.rev = 0"), "");
    // The script's rev is the C++ effectIndex: a write through the const_cast pointer changes the
    // queued reward itself.
    EXPECT_EQ(pending[2].effectIndex, 0);

    lua.global("reveal", popup.get(), "V49ChestOpenPopup");
    EXPECT_EQ(lua.eval("reveal.cubueSize"), "0");
    ASSERT_EQ(lua.run("reveal.cubueSize = 16"), "");
    EXPECT_EQ(popup->getCubueSize(), 16);
}

TEST_F(ItemScriptTest, TheInfoPopupsNodeIsAnEmptyPopupWhoseSettersShowNothing) {
    // node() makes the popups without item data or a layout. Every setter has to cope with the
    // missing controls and return without raising an error.
    ASSERT_EQ(lua.run("info = cCharacterInfoPopup:node()\ndetail = cCharacterDetailAbilityInfo:node()\n"
                      "assert(tolua.type(info) == 'cCharacterInfoPopup' and tolua.type(detail) == "
                      "'cCharacterDetailAbilityInfo')\n"
                      "info:SetCharacterInfo()\ninfo:SetAbilitybyLevel()\ninfo:SetBtn()\n"
                      "detail:SetCharacterAbilityInfo()\ndetail:SetLuckyAbility()\ndetail:SetDiscountAbility()\n"
                      "detail:SetSpecialAbility()"),
              "");
    // These references keep both popups alive for the C++ checks, independently of the Lua
    // globals.
    gfx::RefPtr<cCharacterInfoPopup> info(lua.object<cCharacterInfoPopup>("info"));
    gfx::RefPtr<cCharacterDetailAbilityInfo> detail(lua.object<cCharacterDetailAbilityInfo>("detail"));
    ASSERT_TRUE(info && detail);
    EXPECT_EQ(info->getItemInfoUID(), 0);
    EXPECT_EQ(info->getShownLevel(), 0);
    EXPECT_EQ(info->getControl("<_text>lucky"), nullptr) << "no layout loaded";
    EXPECT_EQ(detail->getItemId(), 0);
    // The two popups differ when empty: the detail popup reports level -1, the info popup above
    // reports 0.
    EXPECT_EQ(detail->getLevel(), -1);
    EXPECT_TRUE(detail->getLuckRows().empty());
}

TEST_F(ItemScriptTest, ACommandIsATextAndNeverAnAddressTheScriptChose) {
    Q7SprWriter name = buttonAndPanelWriter();
    // The success popup takes its controls from this layout, so the file has to exist before
    // node() is called.
    layout(name, "nickname_1", {"<text>id", "<text>idtext1", "<text>idtext2", "<btn>ok", "<btn>close"});
    ASSERT_TRUE(writeSpr("spr/nickname.q7spr", name));
    gfx::RefPtr<cCharCreateSuccessPopup> success(cCharCreateSuccessPopup::node());
    ASSERT_TRUE(success);
    lua.global("success", success.get(), "cCharCreateSuccessPopup");
    // Returns the address of a perfectly valid command as light userdata. The array is static, so
    // the address stays good after the function returns, and a refusal can only be due to the kind
    // of value.
    lua_register(lua.L, "light", [](lua_State* L) -> int {
        static const char text[] = "<btn>ok";
        lua_pushlightuserdata(L, const_cast<char*>(text));
        return 1;
    });
    // The box cache's keys gave the address of a deleted item: read as the command, a heap use after free.
    EXPECT_NE(lua.run("local item = cSkillItem:new_local()\nlocal u = rawget(getmetatable(item), 'tolua_ubox')\n"
                      "local address\nfor k, v in pairs(u) do if v == item then address = k end end\n"
                      "item:delete()\nsuccess:onCommand(nil, address)"),
              "");
    // The number 5 is among the wrong values because Lua's own string functions would accept it
    // and turn it into text; here it must be refused like the others.
    for (const char* wrong : {"success:onCommand(nil, light())", "success:onCommand(nil, success)",
                              "success:onCommand(nil, 5)", "success:onCommand(nil, {})"})
        EXPECT_NE(lua.run(wrong).find("a command (text) or nil expected"), std::string::npos) << wrong;
    // None of the refused calls may have reached the handler, so the popup is still open.
    EXPECT_FALSE(success->getIsClosingPopup());
    // The change flag is set first because OK does not close the popup without it, and the check
    // would then say nothing about the text.
    ASSERT_EQ(lua.run("success.m_bChangeFlag = true\nsuccess:onCommand(nil, '<btn>ok')"), "");
    EXPECT_TRUE(success->getIsClosingPopup()) << "the text is the command";
}

TEST_F(ItemScriptTest, ScriptCommandsReachThePopupsCommandHandlers) {
    constexpr int kOffer = 15001;  // ids up to 9,999 are accessories
    // One file serves three screens: the choice list, the entries in it and the confirmation that
    // follows.
    Q7SprWriter cards = buttonAndPanelWriter();
    layout(cards, "selectcard_list", {"<text>title", "<text>selectcard", "<btn>OK", "<btn>close", "<scroll>reward_h"});
    layout(cards, "card_item", {"<_layer>item", "<_text>number", "<_scene>stroke", "<scene>select", "<scene>dark",
                                "<btn>blank"});
    layout(cards, "Popup_Upgrade", {"<scroll>scroll_h", "<text>text", "<btn>OK", "<btn>close"});
    ASSERT_TRUE(writeSpr(cChoiceCardListPopup::kFile, cards));
    Q7SprWriter name = buttonAndPanelWriter();
    layout(name, "nickname_1", {"<text>id", "<text>idtext1", "<text>idtext2", "<btn>ok", "<btn>close"});
    ASSERT_TRUE(writeSpr("spr/nickname.q7spr", name));
    Q7SprWriter box = buttonAndPanelWriter();
    itemstest::RevealLayout(box, "freeBoxBtn", {"<_scene>bg_off", "<_scene>bg_on", "<_text>next", "<_text>cooltime",
                                                "<_text>open", "<_layer>box1", "<_layer>box2", "<layer>balloon"});
    ASSERT_TRUE(writeSpr(cRewardFreeBoxLayer::kFile, box));
    // With a count of 1 there is a box for the tap to open.
    cSingleton<cGlobal>::sharedClass()->setRewardFreeBoxLeftCount(1);

    // The offered card is a copy of the kCard row under another uid. Both rows are loaded because
    // the list is created for kCard and the entry for kOffer.
    _ITEM_INFO offer = *row(kCard);
    offer.itemInfoUID = kOffer;
    loadItems({*row(kCard), offer});
    MailBoxInfo record{};
    record.mailUID = 77;
    record.itemInfoUID = kCard;
    // The list receives the address of this mail. Being declared before the RefPtrs, the mail is
    // destroyed after them.
    cMailBoxInfo mail;
    mail.SetInfo(&record);
    gfx::RefPtr<cChoiceCardListItem> entry(create_func<cChoiceCardListItem>::create(kOffer, nullptr));
    gfx::RefPtr<cChoiceCardListPopup> list(create_func<cChoiceCardListPopup>::create(kCard, &mail));
    gfx::RefPtr<cCharCreateSuccessPopup> success(cCharCreateSuccessPopup::node());
    gfx::RefPtr<cRewardFreeBoxLayer> freeBox(cRewardFreeBoxLayer::create());
    ASSERT_TRUE(entry);
    ASSERT_TRUE(list);
    ASSERT_TRUE(success);
    ASSERT_TRUE(freeBox);
    manager->getCurScenePopupLayer()->addChild(list.get(), 0, cChoiceCardListPopup::kTag);
    lua.global("entry", entry.get(), "cChoiceCardListItem");
    lua.global("list", list.get(), "cChoiceCardListPopup");
    lua.global("success", success.get(), "cCharCreateSuccessPopup");
    lua.global("freeBox", freeBox.get(), "cRewardFreeBoxLayer");
    // Command names are told apart by letter case: the card popups use "<btn>OK" and the name
    // popup "<btn>ok", hence a separate global for each.
    command("blank", "<btn>blank");
    command("ok", "<btn>OK");
    command("close", "<btn>close");
    command("nameOk", "<btn>ok");

    pastDelay();
    ASSERT_EQ(lua.run("freeBox:onCommand(nil, blank)"), "");
    // sent() is asked for a single message number, so exactly one request must have gone out for
    // the one tap.
    EXPECT_EQ(sent(15081).size(), 1u) << "a box left is opened";
    pastDelay();
    // The entry is chosen before OK is pressed on the list, because the list asks for confirmation
    // only from a sufficient choice.
    ASSERT_EQ(lua.run("entry:onCommand(nil, blank)"), "");
    EXPECT_TRUE(entry->getSelected()) << "a tap chooses the entry";

    pastDelay();
    ASSERT_EQ(lua.run("list:onCommand(nil, ok)"), "");
    // The lookup returns a popup by its tag, and the cast turns one of another class into null, so
    // the ASSERT below covers both a missing and a wrong popup.
    gfx::RefPtr<cChoiceCardConfirmPopup> confirm(
        dynamic_cast<cChoiceCardConfirmPopup*>(popupOf(cChoiceCardConfirmPopup::kTag)));
    ASSERT_TRUE(confirm) << "OK at the required count asks for confirmation";
    lua.global("confirm", confirm.get(), "cChoiceCardConfirmPopup");
    pastDelay();
    ASSERT_EQ(lua.run("confirm:onCommand(nil, ok)"), "");
    EXPECT_EQ(sent(10011).size(), 1u) << "the confirmation receives the mail";
    EXPECT_TRUE(confirm->getIsClosingPopup());

    pastDelay();
    // The same command is sent twice, and only the flag differs between the two calls, so the flag
    // alone explains the different results.
    ASSERT_EQ(lua.run("success:onCommand(nil, nameOk)"), "");
    EXPECT_FALSE(success->getIsClosingPopup()) << "closes only once the change flag is set";
    pastDelay();
    ASSERT_EQ(lua.run("success.m_bChangeFlag = true\nsuccess:onCommand(nil, nameOk)"), "");
    EXPECT_TRUE(success->getIsClosingPopup());

}

TEST_F(ItemScriptTest, TheWarningRunsTheScriptsYesCallbackOnlyOnYes) {
    command("yes", "<btn>yesBtn");
    command("no", "<btn>noBtn");
    // Each round makes a new warning and sets runs back to 0, so the count after "yes" cannot come
    // from the "no" round.
    for (const char* button : {"no", "yes"}) {
        SCOPED_TRACE(button);
        gfx::RefPtr<cReqFullMagicChest> warning(
            cReqFullMagicChest::show(manager->getCurScenePopupLayer(), cReqFullMagicChest::kReqFullCube, nullptr));
        ASSERT_TRUE(warning);
        lua.global("warning", warning.get(), "cReqFullMagicChest");
        pastDelay();
        // The button variable holds the name of a Lua global, and that global holds the command
        // text. The callback is a script function that counts its runs.
        ASSERT_EQ(lua.run(std::string("runs = 0\nwarning:setYesCallBack(function() runs = runs + 1 end)\n"
                                      "warning:onCommand(nil, ") + button + ")"),
                  "");
        EXPECT_EQ(lua.eval("runs"), std::string(button) == "yes" ? "1" : "0");
    }
}

TEST_F(ItemScriptTest, TheInfoRowsInitIsTheirFactorysStepAndASecondCallKeepsTheRow) {
    Q7SprWriter rows = buttonAndPanelWriter();  // both rows come from the info popup's file
    itemstest::RevealLayout(rows, "cp_list", {"<text>gageInfoText", "<text>gaugenum1", "<text>gaugenum2"});
    itemstest::RevealLayout(rows, "Dice_info_List", {"<text>DiceStatus_1", "<text>DiceGageNum_1"});
    ASSERT_TRUE(writeSpr(cDiceInfoPopup::kFile, rows));
    // node() has already run init() when it returns the row, so the call from the script below is
    // the second one.
    gfx::RefPtr<cCardInfoItem> cardRow(cCardInfoItem::node());
    gfx::RefPtr<cDiceInfoItem> diceRow(cDiceInfoItem::node());
    ASSERT_TRUE(cardRow && diceRow);
    lua.global("cardRow", cardRow.get(), "cCardInfoItem");
    lua.global("diceRow", diceRow.get(), "cDiceInfoItem");
    gfx::Node* cardText = cardRow->getControl("<text>gaugenum1");
    gfx::Node* diceText = diceRow->getControl("<text>DiceStatus_1");
    // This must be checked first: if both lookups gave null, the pointer comparisons at the end
    // would succeed without proving anything.
    ASSERT_TRUE(cardText && diceText);
    // Lua's "and" yields the second result only when the first is true, so "true" stands for both
    // rows.
    EXPECT_EQ(lua.eval("cardRow:init() and diceRow:init()"), "true");
    EXPECT_EQ(cardRow->getControl("<text>gaugenum1"), cardText) << "nothing loaded twice";
    EXPECT_EQ(diceRow->getControl("<text>DiceStatus_1"), diceText);
}

TEST_F(ItemScriptTest, TheAccessoryEntrysBuildReplacesItsPictureAndShowsItsMarksAgain) {
    auto* skills = new utiltest::TestSkills();
    // The tables take ownership of the skill manager here, while the inventory only borrows the
    // pointer; TearDown takes it back from the inventory.
    tables->m_pSkillMgr.reset(skills);
    inventory()->setSkillManager(skills);
    skills->add(105, {1, 10, 20});
    tables->m_mapLuckyItemClientInfo[105].itemUID = 105;
    ASSERT_TRUE(writeSpr(cMagicItemListPopup::kFile, itemstest::MagicItemListLayouts()));
    gfx::RefPtr<cMagicItemListItem> item(create_func<cMagicItemListItem>::create(105, true, false));
    ASSERT_TRUE(item);
    gfx::Node* card = item->getControl("<layer>card");
    ASSERT_NE(card, nullptr);
    // Counts the pictures by class, so other children of the card layer do not matter.
    auto pictures = [card] {
        int count = 0;
        for (gfx::Node* child : card->getChildren()) count += dynamic_cast<cLuckyItemInfoScene*>(child) ? 1 : 0;
        return count;
    };
    ASSERT_EQ(pictures(), 1);
    // Both marks are set to the opposite of what a build shows, so only a real rebuild can bring
    // them back.
    item->getControl("<scene>new")->setVisible(false);
    item->getControl("<scene>up")->setVisible(true);
    lua.global("item", item.get(), "cMagicItemListItem");
    // The build runs twice so that leftovers would add up: with one picture from the factory, a
    // build that only added would end with three.
    ASSERT_EQ(lua.run("item:buildMagicItemListItem()\nitem:buildMagicItemListItem()"), "");
    EXPECT_EQ(pictures(), 1) << "the former picture is replaced";
    EXPECT_TRUE(item->getControl("<scene>new")->isVisible());
    EXPECT_FALSE(item->getControl("<scene>up")->isVisible());
}

TEST_F(ItemScriptTest, ATokenCardsInitKeepsItsFirstBuildAndABareStripHasNoChosenToken) {
    Q7SprWriter screens = buttonAndPanelWriter();
    itemstest::RevealLayout(screens, "tokenLayer", {"<layer>token", "<btn>token", "<scene>shadow"});
    ASSERT_TRUE(writeSpr("spr/CharacterSelect.q7spr", screens));
    // The two rows differ in their uid, 31 and 32, which tells later which of them the card kept.
    _FIRST_CREATE_CARD_INFO first{};
    first.itemInfoUID = 31;
    _FIRST_CREATE_CARD_INFO second{};
    second.itemInfoUID = 32;
    gfx::RefPtr<rotationCardItem> card(rotationCardItem::create(first, 2, true));
    ASSERT_TRUE(card);
    gfx::Node* layer = card->getLayer();
    gfx::Node* shadow = card->getShadow();
    ASSERT_TRUE(layer && shadow);
    // The scale is noted after the first build, since building shrinks the shadow and a second
    // pass would shrink it further.
    const float shadowScale = shadow->getScaleX();
    lua.global("card", card.get(), "rotationCardItem");
    lua.global("second", &second, "FIRST_CREATE_CARD_INFO");
    // The repeated init answers true although it changes nothing: the other row and the other
    // number, 5 in place of 2, are ignored.
    EXPECT_EQ(lua.eval("card:init(second, 5, true)"), "true");
    EXPECT_EQ(static_cast<int>(card->get().itemInfoUID), 31) << "the first row stays";
    EXPECT_EQ(card->getChildrenCount(), 1u) << "no second token screen";
    EXPECT_EQ(card->getLayer(), layer);
    EXPECT_FLOAT_EQ(shadow->getScaleX(), shadowScale) << "the shadow is not shrunk again";

    gfx::RefPtr<rotationTokenListScroll> strip(rotationTokenListScroll::create(4, 500));
    ASSERT_TRUE(strip);
    lua.global("strip", strip.get(), "rotationTokenListScroll");
    // No token has been added to the strip, so there is none to choose and the answer is -1.
    EXPECT_EQ(lua.eval("strip:getSelectedTokenUID()"), "-1");
}

// --- cube queue ---

class CubeScriptTest : public itemstest::CubeQueueFixture {
protected:
    void SetUp() override {
        CubeQueueFixture::SetUp();
        // As in the card tests, a binding that did not open stops the test before any script runs.
        ASSERT_EQ(1, lua.opened);
    }
    LuaState lua{tolua_Gfx2d_open};
};

TEST_F(CubeScriptTest, TheSlotAnswersItsQueueSlotAndCubeAndJumpsInFromAScriptsOffset) {
    // Cube 5 is held in slot 2 and cube 6 in slot 3, which is why the loop below can expect uid -
    // 3 as the slot.
    hold(5, 2, 0);
    hold(6, 3, kNow + 600);
    magicBeanLayer* layer = shown();
    ASSERT_NE(layer, nullptr);
    for (int64_t uid : {5, 6}) {
        SCOPED_TRACE(uid);
        lua.global("slot", layer->getItembyIndex(uid), "magicBeanSlotLayer");
        EXPECT_EQ(lua.eval("slot:getSlot()"), std::to_string(uid - 3));
        // The uid comes back as a 64-bit user value and not as a Lua number, so it is stored in a
        // global and read with int64Global.
        ASSERT_EQ(lua.run("uid = slot:getBeanIndex()"), "");
        EXPECT_EQ(int64Global(lua, "uid"), uid);
    }
    magicBeanSlotLayer* slot = layer->getItembyIndex(5);
    gfx::Node* cube = slot->getControl("<_layer>cube");
    ASSERT_NE(cube, nullptr);
    // The position is copied, because the jump moves the cube and both later checks measure from
    // where it stood.
    const gfx::Vec2 home = cube->getPosition();
    gfx::Vec2 offset(0, 80);
    lua.global("slot", slot, "magicBeanSlotLayer");
    lua.global("offset", &offset, "gfx::Vec2");
    ASSERT_EQ(lua.run("slot:jumpAnimationStart(0.2, offset)"), "");
    // The offset is applied at once, before any frame has run: the jump begins 80 away and moves
    // back home.
    EXPECT_FLOAT_EQ(cube->getPosition().y, home.y + 80);
    // Twenty frames of 0.05 make one second, well past the 0.2 given to the jump, so the movement
    // has ended.
    gfx::test::stepFrames(20, 0.05f);
    EXPECT_FLOAT_EQ(cube->getPosition().y, home.y);
}

TEST_F(CubeScriptTest, TheScriptsContinueCheckDecidesUntilCleared) {
    gfx::RefPtr<magicBeanLayer> layer(shown());
    ASSERT_TRUE(layer);
    lua.global("queue", layer.get(), "magicBeanLayer");
    // The function looks up the global "answer" each time it is called, so changing that global
    // later changes the decision without setting a new check.
    ASSERT_EQ(lua.run("answer = false\nqueue:setOpenCommandContinueFunc(function() return answer end)"), "");
    EXPECT_FALSE(layer->isChestOpenContinue());
    ASSERT_EQ(lua.run("answer = true"), "");
    EXPECT_TRUE(layer->isChestOpenContinue());
    // A script that asks the queue gets the same decision as the C++ caller above.
    EXPECT_EQ(lua.eval("queue:isChestOpenContinue()"), "true");
    // Setting another function replaces the former check. Its error must not reach the C++ caller,
    // which gets false as the answer.
    ASSERT_EQ(lua.run("queue:setOpenCommandContinueFunc(function() error('broken') end)"), "");
    EXPECT_FALSE(layer->isChestOpenContinue()) << "a failing check says no";
    // Passing nil removes the check, and with it the "no" that the broken one gave.
    ASSERT_EQ(lua.run("queue:setOpenCommandContinueFunc(nil)"), "");
    EXPECT_TRUE(layer->isChestOpenContinue()) << "no check: yes";
    EXPECT_NE(lua.run("queue:setOpenCommandContinueFunc(3)"), "") << "only a function or nil";
}

}  // namespace
