// @file Tests of shop, friend and mail members driven from Lua: the mailbox's list setters, the popups' init run
// once, the first-buy view's delegate and packs, the shop scene's tab view, the cube popup's redraw, the lucky
// bonus reward's flags, the fusion warnings' callers, the friend scene's container, the recommendation rows,
// the goods popup's close target and the input popups' keyboard and command members.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommandScript.h"

#include "data/cDataFileManager.h"
#include "data/cMailBoxInfo.h"
#include "data/cSocialPointInfo.h"
#include "items/cSelectTokenPopup.h"
#include "shop/StoreFixture.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "shop/cFirstBuyPackPopup.h"
#include "shop/cGachaScene.h"
#include "shop/cGachaView.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/cShopCubeItem.h"
#include "shop/cShopNotices.h"
#include "social/CFriendRecommendPopup.h"
#include "social/FriendsFixture.h"
#include "social/cFindFriendInputPopup.h"
#include "social/cGreetingInputPopup.h"
#include "social/cMailBox.h"
#include "social/cNameInputPopup.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/JSONCREATOR.h"

namespace {

using Script = luatest::CommandScript;

// Gives the tests access to the table manager's first-buy rows. A pointer to the inherited member,
// named through the derived struct, has the base class's type, so it applies to a plain
// cDataFileManager. No FirstBuyRows object is made and no cast is needed.
struct FirstBuyRows : cDataFileManager {
    static cFullData_vector<_stFirstBuy>& of(cDataFileManager* tables) { return *(tables->*(&FirstBuyRows::m_firstBuy)); }
};

// --- shop ---

class ShopMembersScriptTest : public shoptest::StoreFixture {
protected:
    // `script` is a member and so is constructed before SetUp runs. The check on `opened` stops a
    // test early when the binding did not load, instead of letting each chunk fail with an error
    // about unknown names.
    void SetUp() override {
        StoreFixture::SetUp();
        ASSERT_EQ(1, script.lua.opened);
    }
    /// Runs popup:OnCommand(nil, cmd(name)) past the command delay.
    std::string press(const char* popup, const char* name) {
        // Time is advanced first because a command that comes too soon after the last one is not
        // handled. The result is the error text of the chunk, so "" means that the call ran, not
        // that the popup acted on it.
        step(0.35f);
        return script.lua.run(std::string(popup) + ":OnCommand(nil, cmd('" + name + "'))");
    }
    // Popups opened by a command are looked up by tag in this layer. It is fetched anew on each
    // call, so it follows a change of scene.
    cUiPopupLayer* layer() { return manager->getCurScenePopupLayer(); }

    Script script;
};

TEST_F(ShopMembersScriptTest, TheFirstBuyPopupIsBuiltOnceAndItsViewShowsItsDelegateAndPacks) {
    // One row with the packs 801, 802 and 803, which are also added as cash items. The row is kept
    // in a vector because its raw bytes become the table file below.
    std::vector<_stFirstBuy> rows(1);
    rows[0].attendKind = 1;
    for (int i = 0; i < 3; ++i) {
        rows[0].items[i].itemID = 801 + i;
        addCashItem(801 + i, "pack");
    }
    // The file is the memory image of the single row, exactly sizeof(rows[0]) bytes, and is then
    // read back through the table's own loader.
    ASSERT_TRUE(writeFile("Data/FirstBuy.dat", std::string(reinterpret_cast<const char*>(rows.data()), sizeof(rows[0]))));
    ASSERT_TRUE(FirstBuyRows::of(tables).loadData("Data/FirstBuy.dat"));
    _stAttendanceEvent event;
    // The kind matches the row's attendKind of 1, which ties the running event to the packs
    // written above. It is set before the popup is made.
    event.kind = 1;
    global->setMonthAttendEvent(event);
    showScene(SCENE_LOBBY);

    ASSERT_EQ(script.lua.run("popup = cFirstBuyPackPopup:node()"), "");
    // The reference keeps the popup alive through the test, as nothing here adds it to a scene.
    gfx::RefPtr<cFirstBuyPackPopup> popup(script.lua.object<cFirstBuyPackPopup>("popup"));
    ASSERT_TRUE(popup);
    cFirstBuyPackView* view = popup->getView();
    ASSERT_NE(view, nullptr);
    const size_t children = popup->getChildrenCount();
    // node() has already initialised the popup. Further calls must return true and leave the same
    // view and the same number of children, or a script calling init() would get the content
    // twice.
    EXPECT_EQ(script.lua.eval("popup:init() and popup:init()"), "true");
    EXPECT_EQ(popup->getView(), view) << "not built twice";
    EXPECT_EQ(popup->getChildrenCount(), children);
    EXPECT_FALSE(view->getGoToStoreState()) << "node() is create(false)";

    script.lua.global("view", view, "cFirstBuyPackView");
    ASSERT_EQ(script.lua.run("delegate = view.m_pDelegate"), "");
    // The cast adjusts the popup's address to its delegate base, which is the pointer the view
    // stores. Comparing it with the address of the whole popup could fail for the same object.
    EXPECT_EQ(script.lua.object<FirstBuyPackViewDelegate>("delegate"), static_cast<FirstBuyPackViewDelegate*>(popup.get()));
    // The array is indexed from 0 in Lua as in C++, so entries 0 and 2 are the items 801 and 803.
    // Index 3 is the first one outside and must raise an error.
    EXPECT_EQ(script.lua.eval("view.m_item[0]:getItemInfoUid() .. ',' .. view.m_item[2]:getItemInfoUid()"), "801,803");
    EXPECT_NE(script.lua.run("return view.m_item[3]"), "") << "three packs";

    // The delegate is detached and later put back from the Lua variable saved above. The same
    // button press then gives both results: nothing is opened without a delegate, and the closing
    // question appears with one.
    ASSERT_EQ(script.lua.run("view.m_pDelegate = nil"), "");
    EXPECT_EQ(view->getDelegate(), nullptr);
    ASSERT_EQ(press("view", "<btn>close"), "");
    EXPECT_EQ(layer()->getChildByTag(cFirstBuyPackPopup::kCloseTag), nullptr) << "no delegate is asked";
    ASSERT_EQ(script.lua.run("view.m_pDelegate = delegate"), "");
    ASSERT_EQ(press("view", "<btn>close"), "");
    EXPECT_NE(layer()->getChildByTag(cFirstBuyPackPopup::kCloseTag), nullptr) << "the popup asks first";
}

TEST_F(ShopMembersScriptTest, TheShopScenesTabViewIsReadAndReplacedThroughItsVariable) {
    showScene(SCENE_GACHA);
    script.lua.global("shop", shop, "cGachaScene");
    // The view is found by its tag, which is independent of the m_pGachaView variable. Both ways
    // to the view can then be checked against each other.
    gfx::Node* first = shop->getChildByTag(cGachaScene::kTagGachaView);
    ASSERT_NE(first, nullptr);
    const size_t children = shop->getChildrenCount();
    EXPECT_EQ(script.lua.eval("shop:init() and shop:init()"), "true");
    EXPECT_EQ(shop->getChildrenCount(), children) << "init builds nothing again";
    ASSERT_EQ(script.lua.run("first = shop.m_pGachaView"), "");
    EXPECT_EQ(script.lua.object<cGachaView>("first"), first);

    // Assigning the variable swaps the child node itself. The count stays the same because one
    // view is removed and one added, and the new one takes over the tag.
    ASSERT_EQ(script.lua.run("other = cGachaView:node()\nshop.m_pGachaView = other"), "");
    cGachaView* other = script.lua.object<cGachaView>("other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(shop->getChildByTag(cGachaScene::kTagGachaView), other);
    EXPECT_EQ(shop->getChildrenCount(), children) << "the old view went";
    // Assigning the view that is already shown is the delicate case: a setter that removed the old
    // view first could destroy the one it is about to add.
    ASSERT_EQ(script.lua.run("shop.m_pGachaView = other"), "");
    EXPECT_EQ(shop->getChildByTag(cGachaScene::kTagGachaView), other) << "the view shown stays";
    // nil takes the view out of the scene, after which the variable reads as nil too.
    ASSERT_EQ(script.lua.run("shop.m_pGachaView = nil"), "");
    EXPECT_EQ(shop->getChildByTag(cGachaScene::kTagGachaView), nullptr);
    EXPECT_EQ(script.lua.eval("shop.m_pGachaView"), "nil");
}

TEST_F(ShopMembersScriptTest, TheCubePopupRedrawsItsPictureAndTextsWhenAScriptAsks) {
    constexpr int kCube = 990;
    // The layout holds the controls this test relies on, among them the picture layer and the gold
    // text that are emptied and redrawn below.
    Q7SprWriter w = shoptest::LayoutWriter();
    shoptest::Controls(w.multiScene("popup_buy_box", 1000),
                       {"<layer>queue", "<text>card02", "<text>item02", "<text>gold01", "<text>boxname", "<btn>close",
                        "<btn>item1"});
    ASSERT_TRUE(writeSpr("spr/pop_store.q7spr", w));
    addItem(kCube, 26, CURRENCY_COIN, 300);
    showScene(SCENE_GACHA);
    // The zeroed row leaves the columns that are not set empty. snprintf limits the two texts to
    // their arrays and ends them with a null byte.
    _stGachaItem row{};
    row.btn1_item = kCube;
    std::snprintf(row.imageMultiScene, sizeof(row.imageMultiScene), "Slot_lock");
    std::snprintf(row.text12, sizeof(row.text12), "store");
    cShopBuyCubePopup::show(row);
    auto* popup = dynamic_cast<cShopBuyCubePopup*>(layer()->getChildByTag(cShopBuyCubePopup::kTag));
    ASSERT_NE(popup, nullptr);
    gfx::Node* queue = popup->getControl("<layer>queue");
    // The number of pictures must be above 0 and the gold text must not be empty. Otherwise the
    // comparison after the redraw would also pass for a popup that had drawn nothing.
    const size_t pictures = queue->getChildrenCount();
    ASSERT_GT(pictures, 0u);
    const std::string gold = textOf(popup, "<text>gold01");
    ASSERT_FALSE(gold.empty());

    // The picture and the gold text are wiped by hand, so whatever is found afterwards was drawn
    // by the script's call.
    queue->removeAllChildrenWithCleanup(true);
    popup->getControlAsCCQ7Font("<text>gold01")->setText("");
    script.lua.global("popup", popup, "cShopBuyCubePopup");
    // The redraw is called twice on purpose. If it added to the layer instead of replacing its
    // content, the second call would leave twice as many pictures.
    ASSERT_EQ(script.lua.run("popup:buildShopBuyCubePopup()\npopup:buildShopBuyCubePopup()"), "");
    EXPECT_EQ(queue->getChildrenCount(), pictures) << "drawn again, once";
    EXPECT_EQ(textOf(popup, "<text>gold01"), gold);
}

TEST_F(ShopMembersScriptTest, TheLuckyBonusPopupsInitOnceAndTheRewardKeepsItsFlags) {
    showScene(SCENE_LOBBY);
    for (const char* made : {"cLuckyBonusGamePopup", "cLuckyBonusRewardPopup"}) {
        SCOPED_TRACE(made);
        ASSERT_EQ(script.lua.run(std::string("made = ") + made + ":node()"), "");
        // The base type is enough here, since the loop needs only the child count, and it lets one
        // body serve both popup classes.
        gfx::RefPtr<CCQ7PopupEx> popup(script.lua.object<CCQ7PopupEx>("made"));
        ASSERT_TRUE(popup);
        const size_t children = popup->getChildrenCount();
        EXPECT_EQ(script.lua.eval("made:init() and made:init()"), "true");
        EXPECT_EQ(popup->getChildrenCount(), children);
    }
    ASSERT_EQ(script.lua.run("reward = cLuckyBonusRewardPopup:node()"), "");
    gfx::RefPtr<cLuckyBonusRewardPopup> reward(script.lua.object<cLuckyBonusRewardPopup>("reward"));
    ASSERT_TRUE(reward);
    // Both flags start as false. ActiveRewardGetting() raises the first, and the script then sets
    // the pair to false and true, the opposite of what it held. A write that was ignored would
    // therefore show for either flag.
    EXPECT_EQ(script.lua.eval("tostring(reward.m_bFirstButtonTouch) .. tostring(reward.m_bCloseBtn)"), "falsefalse");
    ASSERT_EQ(script.lua.run("reward:ActiveRewardGetting()"), "");
    EXPECT_EQ(script.lua.eval("reward.m_bFirstButtonTouch"), "true") << "the roulette is cleared once";
    ASSERT_EQ(script.lua.run("reward.m_bFirstButtonTouch = false\nreward.m_bCloseBtn = true"), "");
    EXPECT_FALSE(reward->m_bFirstButtonTouch);
    EXPECT_TRUE(reward->m_bCloseBtn);
}

/// A JSON UI on screen that records the requests it is sent.
class RequestProbe : public JSONCREATOR::jsonpopupInterface {
public:
    // The probe enters itself in the global list of JSON UIs, so requests sent to that list reach
    // it without a real UI on screen.
    RequestProbe() { gReqClasses.push_back(this); }
    // Names are kept in the order they arrive and are not merged, so a request sent twice appears
    // twice.
    void onRequestMessage(const std::string& name) override { requests.push_back(name); }
    CCQ7UILayer* getPopupLayer() override { return nullptr; }
    void _onClose() override {}
    std::vector<std::string> requests;
};

TEST_F(ShopMembersScriptTest, TheRoulettesCloseStepAsksTheMagicBeanPopupsToReload) {
    showScene(SCENE_LOBBY);
    // The probe has to exist before the script runs, because it sees just the requests sent while
    // it is in the list.
    RequestProbe probe;
    ASSERT_EQ(script.lua.run("roulette = cLuckyBonusGamePopup:node()\nroulette:OnCallFuncClose(nil)"), "");
    EXPECT_EQ(probe.requests, std::vector<std::string>{"magicbean"});
    gfx::RefPtr<cLuckyBonusGamePopup> roulette(script.lua.object<cLuckyBonusGamePopup>("roulette"));
    ASSERT_TRUE(roulette);
    // The popup is put on the stage and closed in the normal way. Its close runs the same step the
    // script called directly, which adds the second "magicbean" to the list.
    popups()->addChild(roulette.get());
    roulette->closePopup();
    EXPECT_EQ(probe.requests, (std::vector<std::string>{"magicbean", "magicbean"})) << "closing runs it";
}

TEST_F(ShopMembersScriptTest, EachFusionWarningKeepsItsCallerUnderItsOwnType) {
    showScene(SCENE_LOBBY);
    // Only the addresses of these two bytes matter. They stand for two inventory popups, and Lua
    // knows them by the type names they are registered under.
    char compose = 0, lucky = 0;  // never read by the popup
    script.lua.global("compose", &compose, "cInventoryCompose");
    script.lua.global("lucky", &lucky, "cInventoryLuckyItem");
    // Each row gives the caller expected in both members: the one that belongs to the warning and
    // null in the other. A caller stored under the wrong type fails both checks.
    const struct {
        const char* show;
        const char* argument;
        void* compose;
        void* lucky;
    } warnings[] = {{"ShowInventoryComposeMessagePopup", "compose", &compose, nullptr},
                    {"ShowInventoryLuckyCombinationMessagePopup", "lucky", nullptr, &lucky}};
    for (const auto& warning : warnings) {
        SCOPED_TRACE(warning.show);
        ASSERT_EQ(script.lua.run(std::string("warning = cTodayShowPopup:") + warning.show + "(" + warning.argument + ")"),
                  "");
        auto* popup = script.lua.object<cTodayShowPopup>("warning");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(static_cast<void*>(popup->m_cllpInventoryCompose), warning.compose);
        EXPECT_EQ(static_cast<void*>(popup->m_cllpInventoryLuckyItem), warning.lucky);
        // The same members are read through the binding as well. The one without a caller arrives
        // as nil, and that is compared with the null pointer in the row.
        ASSERT_EQ(script.lua.run("c, l = warning.m_cllpInventoryCompose, warning.m_cllpInventoryLuckyItem"), "");
        EXPECT_EQ(script.lua.object<void>("c"), warning.compose);
        EXPECT_EQ(script.lua.object<void>("l"), warning.lucky);
    }
}

TEST_F(ShopMembersScriptTest, TheGoodsPopupRunsTheScriptsCloseTargetUntilItIsCleared) {
    showScene(SCENE_LOBBY);
    ASSERT_EQ(script.lua.run("closed = 0\ngoods = cDirectGetGoodsPopup:node()\n"
                             "goods:SetCloseFunc(function() closed = closed + 1 end)"),
              "");
    // The reference keeps the popup alive after removeFromParent(), so the same object can go on
    // the stage a second time.
    gfx::RefPtr<cDirectGetGoodsPopup> goods(script.lua.object<cDirectGetGoodsPopup>("goods"));
    ASSERT_TRUE(goods);
    EXPECT_EQ(script.lua.eval("closed"), "0");
    popups()->addChild(goods.get());
    goods->removeFromParent();
    EXPECT_EQ(script.lua.eval("closed"), "1") << "leaving the scene runs it";
    // After nil the second removal must leave the counter at 1, which shows that the old function
    // was dropped and not only skipped once.
    ASSERT_EQ(script.lua.run("goods:SetCloseFunc(nil)"), "");
    popups()->addChild(goods.get());
    goods->removeFromParent();
    EXPECT_EQ(script.lua.eval("closed"), "1");
    EXPECT_NE(script.lua.run("goods:SetCloseFunc(5)"), "") << "a function or nil";
}

// --- input popups ---

TEST_F(ShopMembersScriptTest, TheInputPopupsInitOnceAndTheirKeyboardMembersChangeNothing) {
    showScene(SCENE_LOBBY);
    const struct {
        const char* file;
        const char* scene;
        const char* type;
    } popups[] = {{"spr/nickname.q7spr", "nickname", "cNameInputPopup"},
                  {"spr/find_friend.q7spr", "findfriendpop", "cFindFriendInputPopup"},
                  {"spr/pop_common.q7spr", "commonPopup8", "cGreetingInputPopup"}};
    for (const auto& made : popups) {
        SCOPED_TRACE(made.type);
        // The layout is written before node() is called, because each popup is built from its own
        // file and scene. The same four controls are put into every layout.
        Q7SprWriter w = shoptest::LayoutWriter();
        shoptest::Controls(w.multiScene(made.scene, 1000), {"<text>box_text", "<text>title", "<btn>Btn", "<btn>closeBtn"});
        ASSERT_TRUE(writeSpr(made.file, w));
        ASSERT_EQ(script.lua.run(std::string("made = ") + made.type + ":node()"), "");
        gfx::RefPtr<CCQ7PopupEx> popup(script.lua.object<CCQ7PopupEx>("made"));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->getMultiSceneName(), made.scene);
        const size_t children = popup->getChildrenCount();
        EXPECT_EQ(script.lua.eval("made:init() and made:init()"), "true");
        EXPECT_EQ(popup->getChildrenCount(), children) << "nothing built twice";
    }

    // The three arguments come back in order as name change, user number and item id, so the
    // joined text is "true" followed by 3 and 4.
    ASSERT_EQ(script.lua.run("name = cNameInputPopup:node()\nname:InitNameInput(true, 3, 4)\n"
                             "name:TextFieldAttachWithIME()"),
              "");
    EXPECT_EQ(script.lua.eval("tostring(name:getIsNameChange()) .. name:getUserNum() .. name:getItemInfoUID()"), "true34");
    ASSERT_EQ(script.lua.run("greeting = cGreetingInputPopup:show()"), "");
    auto* greeting = script.lua.object<cGreetingInputPopup>("greeting");
    ASSERT_NE(greeting, nullptr);
    ASSERT_NE(greeting->getTextField(), nullptr);
    // The field gets a text first, so there is something that could be sent when the keyboard
    // closes. Detaching must neither send it nor start closing the popup.
    greeting->getTextField()->setTitle("hello");
    ASSERT_EQ(script.lua.run("greeting:TextFieldAttachWithIME()\ngreeting:TextFieldDetachWithIME()"), "");
    EXPECT_EQ(sent(11016), 0) << "the keyboard closing sends nothing";
    EXPECT_FALSE(greeting->getIsClosingPopup());
    // This popup's handler is bound as onCommand with a small o, so press(), which calls
    // OnCommand, does not fit. The wait past the command delay is therefore done here.
    step(0.35f);
    ASSERT_EQ(script.lua.run("greeting:onCommand(nil, cmd('<btn>closeBtn'))"), "");
    EXPECT_TRUE(greeting->getIsClosingPopup());
}

TEST_F(ShopMembersScriptTest, TheTokenPreviewKeepsItsFirstRowAndClosesOnAScriptedCommand) {
    showScene(SCENE_LOBBY);
    Q7SprWriter w = shoptest::LayoutWriter();
    shoptest::Controls(w.multiScene("select_cover", 1000), {"<layer>03", "<btn>close", "<btn>select"});
    ASSERT_TRUE(writeSpr(cSelectTokenPopup::kFile, w));
    // Two rows with different item ids, 2001 and 2002, make it visible which one the popup holds
    // after init() is called again.
    _FIRST_CREATE_CARD_INFO first{}, second{};
    first.itemInfoUID = 2001;
    second.itemInfoUID = 2002;
    gfx::RefPtr<cSelectTokenPopup> popup(cSelectTokenPopup::create(first));
    ASSERT_TRUE(popup);
    popups()->addChild(popup.get());
    script.lua.global("popup", popup.get(), "cSelectTokenPopup");
    script.lua.global("second", &second, "FIRST_CREATE_CARD_INFO");
    const size_t children = popup->getChildrenCount();
    // The popup was already set up by create(first). A second init() reports success but ignores
    // its argument, so scripts cannot use it to change the token shown.
    EXPECT_EQ(script.lua.eval("popup:init(second)"), "true");
    EXPECT_EQ(static_cast<int64_t>(popup->getCard().itemInfoUID), 2001) << "the first row stays";
    EXPECT_EQ(popup->getChildrenCount(), children);
    // Closing is checked by the popup's own state, since the reference above keeps the object
    // alive whatever happens to it on the stage.
    ASSERT_EQ(press("popup", "<btn>close"), "");
    EXPECT_TRUE(popup->getIsClosingPopup());
}

// --- friends and mail ---

class SocialMembersScriptTest : public friendstest::FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        ASSERT_EQ(1, script.lua.opened);
        // The mailbox is a shared singleton and not owned by the fixture. The pointer is fetched
        // once the base SetUp has run and is offered to scripts as `box`.
        box = cSingleton<cMailBox>::sharedClass();
        script.lua.global("box", box, "cMailBox");
    }
    void TearDown() override {
        // The mailbox is not destroyed with the fixture, so it is initialised again here, before
        // the base class takes its own state down.
        box->initialize();
        FriendsFixture::TearDown();
    }

    cMailBox* box = nullptr;
    Script script;
};

TEST_F(SocialMembersScriptTest, TheMailboxHoldsCopiesOfTheListsAScriptSets) {
    // The ids are all different: 41, 51 and 61 are the keys of the three lists, and 901 and 902
    // are the users at the other end of the hearts. A value that got into the wrong list would be
    // recognised.
    _MailBoxInfo mail{};
    mail.mailUID = 41;
    _ReceiveSPointTable heart{};
    heart.uid = 51;
    heart.sendUserUID = 901;
    _SendSPointTable sentHeart{};
    sentHeart.uid = 61;
    sentHeart.recvUserUID = 902;
    cMailBox::MailMap mails;
    mails[41].reset(cMailBoxInfo::create(&mail));
    cMailBox::ReceiveSPMap hearts;
    hearts[51].reset(cReceiveSocialPointInfo::create());
    hearts[51]->SetInfo(&heart);
    cMailBox::SendSPMap given;
    given[61] = std::make_unique<cSendSocialPointInfo>();
    // The second slot has a key but no object. Copying the list must keep that key with an empty
    // entry instead of reading through the null pointer.
    given[62] = nullptr;
    given[61]->SetInfo(&sentHeart);
    box->AddMailboxInfo(mail);  // replaced by the list
    script.lua.global("mails", &mails, "cMailBox::MailMap");
    script.lua.global("hearts", &hearts, "cMailBox::ReceiveSPMap");
    script.lua.global("given", &given, "cMailBox::SendSPMap");
    ASSERT_EQ(script.lua.run("box:setMailBoxList(mails)\nbox:setReceiveSPList(hearts)\nbox:setSendSPList(given)"), "");

    ASSERT_EQ(box->getMailBoxList()->size(), 1u);
    const cMailBoxInfo* held = box->getMailBoxList()->at(41).get();
    // Different addresses with equal content show a deep copy. Sharing the pointer would leave two
    // maps owning one object.
    EXPECT_NE(held, mails[41].get()) << "a copy: the given map keeps its own";
    EXPECT_EQ(static_cast<int64_t>(held->GetInfo()->mailUID), 41);
    ASSERT_EQ(box->getReceiveSPList()->size(), 1u);
    EXPECT_NE(box->getReceiveSPList()->at(51), hearts[51]);
    EXPECT_EQ(box->getReceiveSPList()->at(51)->getOriginSenderUid(), 901);
    ASSERT_EQ(box->getSendSPList()->size(), 2u);
    EXPECT_NE(box->getSendSPList()->at(61), given[61]);
    EXPECT_EQ(static_cast<int64_t>(box->getSendSPList()->at(61)->GetInfo()->recvUserUID), 902);
    EXPECT_EQ(box->getSendSPList()->at(62), nullptr) << "an empty slot stays empty";
    // The script's maps are emptied before the mail is read again, so the value 41 can come only
    // from the mailbox's own copy.
    mails.clear();
    hearts.clear();
    given.clear();
    EXPECT_EQ(static_cast<int64_t>(box->getMailBoxInfo(41)->GetInfo()->mailUID), 41) << "the copies outlive the given entries";

    // Here the setters receive the very maps the mailbox holds. A setter that cleared its list
    // before copying would lose everything, so the entry must still be the same object as before.
    ASSERT_EQ(script.lua.run("box:setMailBoxList(box:getMailBoxList())\nbox:setSendSPList(box:getSendSPList())"), "");
    EXPECT_EQ(box->getMailBoxList()->at(41).get(), held) << "the list held is kept";
    EXPECT_NE(script.lua.run("box:setMailBoxList(nil)"), "") << "a list is needed";
}

TEST_F(SocialMembersScriptTest, TheFriendSceneBuildsTheTabInTheContainerAScriptSets) {
    ASSERT_NE(start(), nullptr);
    script.lua.global("friends", friends, "cFriendBaseScene");
    // This layer from the layout is the container the scene starts with, and the script's getter
    // must return that same node.
    gfx::Node* authored = friends->getUILayer()->getControl("<layer>myranking");
    ASSERT_NE(authored, nullptr);
    ASSERT_EQ(script.lua.run("first = friends:getMainContainer()"), "");
    EXPECT_EQ(script.lua.object<gfx::Node>("first"), authored);
    gfx::RefPtr<gfx::Node> other(gfx::Node::create());
    friends->addChild(other.get());
    script.lua.global("other", other.get(), "gfx::Node");
    // The container is set first and the scene updated after it, as the update is what builds the
    // tab's content. Finding the content under the new node shows that the update follows the
    // container set last.
    ASSERT_EQ(script.lua.run("friends:setMainContainer(other)\nfriends:UpdateFriendScene()"), "");
    EXPECT_NE(other->getChildByTag(cFriendBaseScene::kTagContent), nullptr) << "the tab's content";
    EXPECT_EQ(friends->getMainContainer(), other.get());
}

TEST_F(SocialMembersScriptTest, TheRecommendationRowsAreReadAndWrittenWithinTheirFour) {
    // The popup needs two scenes in its file: the frame with the layer that takes the rows, and
    // the scene for one row with its button.
    Q7SprWriter w = buttonAndPanelWriter();
    auto& list = w.multiScene("recommend_1_1_N", 1000);
    list.bound(0, {0, 0}, {600, 400});
    utiltest::LayerTrack(list, "<layer>List1", 10, 180, 590, 100);
    auto& row = w.multiScene("recommend_List_N", 1000);
    row.bound(0, {0, 0}, {580, 80});
    invitetest::Button(row, "<btn>add_friend", 450, 20);
    ASSERT_TRUE(writeSpr("spr/pop_result.q7spr", w));
    GAMEOVERRESULT result;
    // The record is zeroed as a whole, so the players not filled in below have the user id 0. The
    // cast to void pointer states that overwriting the object's bytes is intended.
    std::memset(static_cast<void*>(&result), 0, sizeof result);
    // The first player is the user himself and the second is 701. Row 0 of the popup is then 701,
    // so the user's own entry takes no row.
    result.Gui[0].userUID = invitetest::kMyUid;
    result.Gui[1].userUID = 701;
    result.Gui[1].nServPNum = 1;
    gfx::RefPtr<CFriendRecommendPopup> popup(CFriendRecommendPopup::createPopup(&result));
    ASSERT_TRUE(popup);
    script.lua.global("popup", popup.get(), "CFriendRecommendPopup");
    // The user id is a 64-bit value and not a plain Lua number, so it is read through a helper of
    // its own.
    EXPECT_EQ(script.int64Of("popup.m_stGameoverUserInfo[0].userUID"), 701);
    // The write goes through the array element to one of its fields. It has to change the popup's
    // own record, which getRowRecord(0) then reads as 702, and not a temporary copy.
    ASSERT_EQ(script.lua.run("popup.m_stGameoverUserInfo[0].userUID = 702"), "");
    ASSERT_NE(popup->getRowRecord(0), nullptr);
    EXPECT_EQ(static_cast<int64_t>(popup->getRowRecord(0)->userUID), 702);
    // The valid indexes are 0 to 3. The nearest values outside, 4 and -1, must raise an error
    // instead of reading memory next to the array.
    for (const char* outside : {"return popup.m_stGameoverUserInfo[4]", "return popup.m_stGameoverUserInfo[-1]"})
        EXPECT_NE(script.lua.run(outside), "") << outside;
}

}  // namespace
