// @file Tests of the engine menu: touch tracking, activation, refusals and the sprite item's images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/Menu.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"

namespace {

/// A menu item that writes what happens to it into a shared log.
class ProbeItem : public gfx::MenuItem {
public:
    // The log is kept by pointer and must outlive the item; the name is copied into the callback.
    // The given point is the centre of the 100 x 50 touch area.
    static ProbeItem* make(const std::string& name, std::vector<std::string>* log, const gfx::Vec2& at) {
        auto* item = new ProbeItem();
        item->initWithCallback([log, name](gfx::Ref*) { log->push_back(name + ":callback"); });
        // Hands the reference from new to the autorelease pool, so the caller owns none and the
        // menu's hold keeps the item alive.
        item->autorelease();
        item->name_ = name;
        item->log_ = log;
        item->setContentSize(gfx::Size(100.0f, 50.0f));
        item->setPosition(at);
        return item;
    }
    void selected() override {
        gfx::MenuItem::selected();
        log_->push_back(name_ + ":selected");
    }
    void unselected() override {
        gfx::MenuItem::unselected();
        log_->push_back(name_ + ":unselected");
    }
    // Logs before calling the base, which runs the callback, so "activate" comes before "callback"
    // in the expected lists.
    void activate() override {
        log_->push_back(name_ + ":activate");
        gfx::MenuItem::activate();
    }

private:
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
};

struct Receiver : gfx::Ref {
    void onPress(gfx::Ref* sender) { senders.push_back(sender); }
    std::vector<gfx::Ref*> senders;
};

class MenuTest : public HostEngineFixture {
protected:
    // Also called by hand in the refusal test, so it has to build a complete new scene, menu and
    // pair of items each time.
    void SetUp() override {
        HostEngineFixture::SetUp();
        scene = runScene();
        a = ProbeItem::make("a", &log, gfx::Vec2(100.0f, 100.0f));  // 50..150 x 75..125
        b = ProbeItem::make("b", &log, gfx::Vec2(300.0f, 100.0f));  // 250..350 x 75..125
        menu = gfx::Menu::createWithItems({a, b});
        scene->addChild(menu);
    }

public:
    // Public because the lambdas of the refusal rows reach these members through a MenuTest
    // reference, which protected access would not allow from the derived test class.
    gfx::Scene* scene = nullptr;
    gfx::Menu* menu = nullptr;
    ProbeItem* a = nullptr;
    ProbeItem* b = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(MenuTest, ItemsGetZOrderOfTheirPositionAndTouchIsOnWithSwallowing) {
    // The z order is the index in the list given to createWithItems: a is 0 and b is 1.
    EXPECT_EQ(0, a->getLocalZOrder());
    EXPECT_EQ(1, b->getLocalZOrder());
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_TRUE(menu->isSwallowsTouches());
    EXPECT_TRUE(ccq7IsEngineMenuItem(a));
    EXPECT_FALSE(ccq7IsEngineMenuItem(menu));
    EXPECT_FALSE(ccq7IsEngineMenuItem(nullptr));
}

TEST_F(MenuTest, TrackingFollowsTheFingerAndActivatesOnlyWhereItIsLifted) {
    struct Row {
        const char* name;
        std::vector<gfx::Vec2> moves;  // after a began on a at (100, 100)
        bool cancel;
        gfx::Vec2 end;
        std::vector<std::string> expected;
    };
    // Leaving an item unselects it before the next one is selected, and lifting the finger
    // unselects before it activates. In "slide to b" the touch began on a, yet only b is
    // activated; in "off and back" a is selected twice but activated once.
    const std::vector<Row> rows = {
        {"tap", {}, false, {100, 100}, {"a:selected", "a:unselected", "a:activate", "a:callback"}},
        {"slide to b", {{300, 100}}, false, {300, 100},
         {"a:selected", "a:unselected", "b:selected", "b:unselected", "b:activate", "b:callback"}},
        {"slide off", {{600, 400}}, false, {600, 400}, {"a:selected", "a:unselected"}},
        {"off and back", {{600, 400}, {110, 90}}, false, {110, 90},
         {"a:selected", "a:unselected", "a:selected", "a:unselected", "a:activate", "a:callback"}},
        {"cancel", {}, true, {100, 100}, {"a:selected", "a:unselected"}},
    };
    for (const Row& row : rows) {
        // One menu serves all rows, so the log has to start empty for each.
        log.clear();
        gfx::test::touchBeginAt(1, gfx::Vec2(100.0f, 100.0f));
        for (const gfx::Vec2& p : row.moves) gfx::test::touchMoveAt(1, p);
        if (row.cancel) {
            // touchCancel takes frame pixels, while the other touch helpers used here take world
            // points, so this point is converted first.
            gfx::Vec2 px = gfx::test::worldToFramePixel(row.end);
            gfx::test::touchCancel(1, px.x, px.y);
        } else {
            gfx::test::touchEndAt(1, row.end);
        }
        EXPECT_EQ(row.expected, log) << row.name;
        // However the touch ended, the menu must be free again; a menu still tracking would refuse
        // the touch that starts the next row.
        EXPECT_EQ(gfx::Menu::State::Waiting, menu->getState()) << row.name;
        EXPECT_EQ(nullptr, menu->getSelectedItem()) << row.name;
    }
}

// What a tap of the platform side hit, as the desktop host logs it: the activated item's name (a nameless one
// as "a button"); a tap that activates nothing hit nothing. Each tap starts afresh.
TEST_F(MenuTest, ATapNamesTheItemItActivatedAndNothingElse) {
    // This is the node's own name, apart from the "a" that the probe writes into its log. Item b
    // gets none and so is reported as "a button".
    a->setName("the first");
    gfx::test::setFrameSize(1280.0f, 720.0f);  // the platform's touches go to the GL view of this size
    const struct {
        const char* name;
        gfx::Vec2 begin, end;
        std::string target;
    } rows[] = {
        {"a named item", {100, 100}, {100, 100}, "the first"},
        {"a nameless item", {300, 100}, {300, 100}, "a button"},
        {"nothing there", {600, 400}, {600, 400}, ""},
    };
    // The row that hits nothing comes last on purpose of order: its empty answer shows that the
    // target of the tap before it is not kept.
    for (const auto& row : rows) {
        const gfx::Vec2 from = gfx::test::worldToFramePixel(row.begin), to = gfx::test::worldToFramePixel(row.end);
        gfx::entry::touchesBegin(1, from.x, from.y);
        gfx::entry::touchesEnd(1, to.x, to.y);
        EXPECT_EQ(row.target, gfx::entry::lastTouchTarget()) << row.name;
    }
}

TEST_F(MenuTest, TouchesAreRefusedWhereNothingCanBePressed) {
    struct Row {
        const char* name;
        // A plain function pointer is enough since the lambdas capture nothing; each gets the
        // fixture as its argument.
        void (*prepare)(MenuTest&);
        gfx::Vec2 at;
    };
    const std::vector<Row> rows = {
        {"no item there", [](MenuTest&) {}, {700, 500}},
        {"item disabled", [](MenuTest& t) { t.a->setEnabled(false); }, {100, 100}},
        {"item hidden", [](MenuTest& t) { t.a->setVisible(false); }, {100, 100}},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, {100, 100}},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, {100, 100}},
        {"ancestor hidden", [](MenuTest& t) {
             gfx::Node* holder = gfx::Node::create();
             // The scene's reference may be the last one, so the menu is retained while it has no
             // parent and released once holder has it.
             t.menu->retain();
             t.menu->removeFromParentAndCleanup(false);
             holder->addChild(t.menu);
             t.menu->release();
             t.scene->addChild(holder);
             // The menu itself stays visible here, so the refusal has to come from looking at its
             // ancestors.
             holder->setVisible(false);
         }, {100, 100}},
    };
    for (const Row& row : rows) {
        // Each preparation changes the menu or its items, so each row gets a new fixture. Tearing
        // down first pairs with the SetUp that ran before the test, and the last SetUp is left to
        // the TearDown that follows it.
        TearDown();
        SetUp();
        row.prepare(*this);
        gfx::test::touchBeginAt(1, row.at);
        gfx::test::touchEndAt(1, row.at);
        EXPECT_TRUE(log.empty()) << row.name;
    }
}

TEST_F(MenuTest, ASecondFingerIsRefusedWhileOneIsTracked) {
    gfx::test::touchBeginAt(1, gfx::Vec2(100.0f, 100.0f));
    // The second finger lands on b, which would be selected if the menu took it. Neither its begin
    // nor its end leaves a trace in the log, and the first finger still activates a.
    gfx::test::touchBeginAt(2, gfx::Vec2(300.0f, 100.0f));
    gfx::test::touchEndAt(2, gfx::Vec2(300.0f, 100.0f));
    gfx::test::touchEndAt(1, gfx::Vec2(100.0f, 100.0f));
    EXPECT_EQ((std::vector<std::string>{"a:selected", "a:unselected", "a:activate", "a:callback"}), log);
}

TEST_F(MenuTest, RemovingTheTrackedItemEndsTheTrackingWithoutActivation) {
    gfx::test::touchBeginAt(1, gfx::Vec2(100.0f, 100.0f));
    // The item leaves while it is selected and gets no unselected call, so the log keeps one
    // entry. The pointer is not used after this, since the removal may end the item.
    a->removeFromParent();
    gfx::test::touchEndAt(1, gfx::Vec2(100.0f, 100.0f));
    EXPECT_EQ((std::vector<std::string>{"a:selected"}), log);
    EXPECT_EQ(gfx::Menu::State::Waiting, menu->getState());
}

TEST_F(MenuTest, ReceiverCallbackGetsTheItemOnlyWhileEnabled) {
    Receiver receiver;
    gfx::MenuItem* item = gfx::MenuItem::create(&receiver, GFX_MENU_SELECTOR(Receiver::onPress));
    item->activate();
    // activate itself checks the enabled state, so the second call adds no sender and the count
    // stays at one.
    item->setEnabled(false);
    item->activate();
    ASSERT_EQ(1u, receiver.senders.size());
    EXPECT_EQ(item, receiver.senders[0]);
}

TEST_F(MenuTest, SpriteItemShowsOneImageForItsState) {
    gfx::Node* normal = gfx::Node::create();
    // The item takes its size from the normal image; the other two images are given none.
    normal->setContentSize(gfx::Size(40.0f, 20.0f));
    gfx::Node* pressed = gfx::Node::create();
    gfx::Node* disabled = gfx::Node::create();
    gfx::MenuItemSprite* item = gfx::MenuItemSprite::create(normal, pressed, disabled);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(gfx::Size(40.0f, 20.0f), item->getContentSize());
    EXPECT_EQ(gfx::MenuItemSprite::kNormalTag, normal->getTag());
    EXPECT_EQ(gfx::MenuItemSprite::kSelectedTag, pressed->getTag());
    EXPECT_EQ(gfx::MenuItemSprite::kDisabledTag, disabled->getTag());

    struct Row {
        const char* name;
        bool enabled, selected;
        bool normalShown, pressedShown, disabledShown;
    };
    const Row rows[] = {
        {"idle", true, false, true, false, false},
        {"pressed", true, true, false, true, false},
        {"disabled", false, false, false, false, true},
    };
    for (const Row& row : rows) {
        item->setEnabled(row.enabled);
        // In the disabled row unselected() runs after the item is disabled, and must not bring the
        // normal image back.
        if (row.selected) item->selected(); else item->unselected();
        EXPECT_EQ(row.normalShown, normal->isVisible()) << row.name;
        EXPECT_EQ(row.pressedShown, pressed->isVisible()) << row.name;
        EXPECT_EQ(row.disabledShown, disabled->isVisible()) << row.name;
    }

    // Without a disabled image the normal one stands for it; a replaced image leaves the item.
    item->setEnabled(true);
    gfx::Node* other = gfx::Node::create();
    // Null takes the old image out of the item, so its parent becomes null.
    item->setDisabledImage(nullptr);
    EXPECT_EQ(nullptr, disabled->getParent());
    // With no disabled image left, the normal one has to stay visible in this state too.
    item->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
    // Replaced while the item is disabled: the old image loses its parent and the new one gets the
    // item as its parent.
    item->setNormalImage(other);
    EXPECT_EQ(nullptr, normal->getParent());
    EXPECT_EQ(item, other->getParent());
}
