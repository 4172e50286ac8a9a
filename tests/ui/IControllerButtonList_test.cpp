// @file Tests of a popup's game-pad button list: the buttons it builds, the "<dpad>" options, stepping and pressing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "core/SceneManagerTestSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/DPADController_JSON.h"
#include "ui/IControllerButtonList.h"
#include "ui/cUiPopupLayer.h"

namespace {

using scenemgr_test::SceneManagerFixture;

// One "<dpad>" track that build() appends after the buttons of the row.
struct Option {
    std::string name;  ///< "<dpad>..."
    std::string text;  ///< the track's text
    // When false, the track carries its option text but gets no setScript call, which lets a test
    // show that the list ignores such a track.
    bool script = true;
};

/// Popups of the buttons "<btn>a", "<btn>gap", "<btn>b", "<btn>c" (in that track order) with the
/// "<dpad>" tracks of each test after them, on the lobby's popup layer.
class ControllerButtonListTest : public SceneManagerFixture {
protected:
    // The lobby has to be registered and shown before its popup layer can be fetched, so the order
    // of these calls matters.
    void SetUp() override {
        SceneManagerFixture::SetUp();
        registerRecording({SCENE_LOBBY});
        showScene(SCENE_LOBBY);
        popups = manager->getCurScene()->getPopupLayer();
        ASSERT_NE(popups, nullptr);
    }

    // Writes the sprite file, builds the popup from it and adds it to the lobby's popup layer. The
    // result is null if the file can't be written or the popup isn't created, so tests check it
    // before use.
    CCQ7PopupEx* build(const std::vector<Option>& options) {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = buttonRowScene(w, "pad");
        for (const Option& o : options) {
            auto& t = m.track(o.name, 4);
            // The list to parse goes into the track's option; the script text is just "dpad" and
            // is there so that the track has script data.
            t.option = o.text;
            if (o.script) t.setScript("dpad", 0, 0, 0, 0);
        }
        // A new file per build: the renderer keeps what it loaded under a path.
        const std::string path = dir.file("pad" + std::to_string(++builds) + ".q7spr");
        if (!w.write(path)) return nullptr;
        CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup(path.c_str(), "pad", false, 0);
        if (popup) popups->addChild(popup);
        return popup;
    }
    static std::vector<std::string> names(const IControllerButtonList& list) {
        std::vector<std::string> out;
        for (const auto& entry : list.getControllerEntries()) out.push_back(entry.name);
        return out;
    }
    // Finds an entry by its full name, "<btn>" included, and gives null for a name that isn't
    // listed. The pointer refers to the list's own entry, so read it before a key press sorts the
    // list.
    static const IControllerButtonList::Entry* entry(const IControllerButtonList& list, const std::string& name) {
        for (const auto& e : list.getControllerEntries()) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }
    /// The synthetic touch markers (6 x 6) on the popup layer.
    std::vector<gfx::LayerColor*> touches() const {
        // A press leaves its markers as children of the popup layer, next to the popups
        // themselves. The cast and the width of 6 pick them out.
        std::vector<gfx::LayerColor*> found;
        for (gfx::Node* child : popups->getChildren()) {
            auto* layer = dynamic_cast<gfx::LayerColor*>(child);
            if (layer && layer->getContentSize().width == 6.0f) found.push_back(layer);
        }
        return found;
    }
    // An index outside the list, -1 for "nothing selected" included, gives an empty string. The
    // check for a negative index comes before the cast to size_t, which would turn -1 into a huge
    // number.
    std::string selectedName(const IControllerButtonList& list) const {
        const int index = list.getControllerSelectedIndex();
        if (index < 0 || index >= static_cast<int>(list.getControllerEntries().size())) return "";
        return list.getControllerEntries()[static_cast<size_t>(index)].name;
    }

    // Must be declared before sprFile, whose initializer calls dir.file(); members are initialized
    // in the order of their declaration.
    testsupport::ScopedTempDir dir{"padlist"};
    // Used by the test of the resizable popup, which writes its file itself; build() makes its own
    // paths.
    std::string sprFile = dir.file("pad.q7spr");
    // Raised before it is used, so the first file of a test is pad1.q7spr.
    int builds = 0;
    // Borrowed from the current scene in SetUp; the fixture doesn't own it.
    cUiPopupLayer* popups = nullptr;
};

}  // namespace

TEST_F(ControllerButtonListTest, EveryButtonIsListedInTrackOrderAndOptionsEditTheList) {
    CCQ7PopupEx* plain = build({});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(names(*plain), (std::vector<std::string>{"<btn>a", "<btn>gap", "<btn>b", "<btn>c"}));
    // Without option tracks the order is 0 and the key code is -1, which stands for "no short
    // key".
    EXPECT_EQ(entry(*plain, "<btn>a")->sequence, 0);
    EXPECT_EQ(entry(*plain, "<btn>a")->keyCode, -1);
    EXPECT_FALSE(plain->getShortKeyMode());

    // The tracks cover one rule each: a removal whose second name matches no button, a tag in
    // capitals that still counts, a short-key list with odd items, an unknown option that changes
    // nothing, and a removal without script data that leaves "<btn>b" in place.
    CCQ7PopupEx* edited = build({{"<dpad>remove", "<btn>gap|<btn>none"},
                                 {"<DPAD>sequence", "<btn>c|<btn>a|<btn>b"},
                                 {"<dpad>shortkey", "<btn>a=B|<btn>b=|<btn>c=X=Y|<btn>gap=Z"},
                                 {"<dpad>other", "<btn>a"},
                                 {"<dpad>remove", "<btn>b", false}});
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(names(*edited), (std::vector<std::string>{"<btn>a", "<btn>b", "<btn>c"}))
        << "gap removed; a track without script data does nothing";
    EXPECT_EQ(edited->getControl("<dpad>remove"), nullptr) << "option tracks create no control";
    // The order counts down from the number of names: of three names, c gets 3, a gets 2 and b
    // gets 1.
    EXPECT_EQ(entry(*edited, "<btn>c")->sequence, 3) << "the first listed gets the highest order";
    EXPECT_EQ(entry(*edited, "<btn>a")->sequence, 2);
    EXPECT_EQ(entry(*edited, "<btn>b")->sequence, 1);
    EXPECT_TRUE(edited->getShortKeyMode());
    EXPECT_EQ(entry(*edited, "<btn>a")->keyCode, 1005);
    EXPECT_EQ(entry(*edited, "<btn>b")->keyCode, -1) << "no key name";
    EXPECT_EQ(entry(*edited, "<btn>c")->keyCode, -1) << "two '=' change nothing";

    // A key name outside the table gives -1; an empty text yields no item.
    CCQ7PopupEx* odd = build({{"<dpad>shortkey", "<btn>a=Q"}, {"<dpad>remove", ""}});
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(entry(*odd, "<btn>a")->keyCode, -1);
    // With an empty removal text, the four buttons stay in the list.
    EXPECT_EQ(names(*odd).size(), 4u);
}

TEST_F(ControllerButtonListTest, TheFirstKeySortsByOrderAndStepsSkipDisabledButtonsAndWrap) {
    // Two names give c the order 2 and b the order 1, while a and gap keep 0. Sorted from the
    // highest, the list reads c, b, a, gap.
    CCQ7PopupEx* popup = build({{"<dpad>sequence", "<btn>c|<btn>b"}});
    ASSERT_NE(popup, nullptr);
    // gap is disabled and sits last after the sort, so the steps below have to skip it and wrap
    // around the end in one move.
    popup->getControlAsCCQ7MenuItemSprite("<btn>gap")->setEnabled(false);

    EXPECT_FALSE(popup->onPadKeyState(1011, false, 0.0f)) << "releases are ignored";
    EXPECT_EQ(popup->getControllerSelectedIndex(), -1);
    // The first press does two things: it sorts the list and selects the first button.
    EXPECT_TRUE(popup->onPadKeyState(1011, true, 0.0f));
    EXPECT_EQ(names(*popup), (std::vector<std::string>{"<btn>c", "<btn>b", "<btn>a", "<btn>gap"}))
        << "sorted, highest first, equal orders in list order";
    EXPECT_EQ(selectedName(*popup), "<btn>c");
    CCQ7MenuItemSprite* c = popup->getControlAsCCQ7MenuItemSprite("<btn>c");
    EXPECT_NE(c->getActionByTag(IControllerButtonList::kBlinkActionTag), nullptr) << "the selection blinks";

    // Keys 1011 and 1013 step forward, 1010 and 1012 step back. From c the keys lead to b, then a;
    // the next step passes the disabled gap and wraps to c; a step back from c wraps past gap to
    // a, then goes to b. Key 1007 leaves the selection on b.
    const struct {
        int key;
        const char* expected;
    } steps[] = {{1013, "<btn>b"}, {1011, "<btn>a"}, {1011, "<btn>c"}, {1010, "<btn>a"}, {1012, "<btn>b"},
                 {1007, "<btn>b"}};
    for (const auto& s : steps) {
        popup->onPadKeyState(s.key, true, 0.0f);
        EXPECT_EQ(selectedName(*popup), s.expected) << "key " << s.key;
    }

    // The blink halves the opacity and comes back after 0.2 s.
    gfx::test::stepFrames(5, 0.01f);
    // Five frames of 0.01 s put the blink 0.05 s in, with the opacity already below 255.
    CCQ7MenuItemSprite* b = popup->getControlAsCCQ7MenuItemSprite("<btn>b");
    EXPECT_LT(b->getOpacity(), 255);
    // Twenty more frames bring the time to 0.25 s, past the 0.2 s of one blink, so the opacity is
    // full again.
    gfx::test::stepFrames(20, 0.01f);
    EXPECT_EQ(b->getOpacity(), 255);
}

TEST_F(ControllerButtonListTest, APressesTheSelectionByASyntheticTouchAtItsCentre) {
    CCQ7PopupEx* popup = build({});
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->onPadKeyState(1004, true, 0.0f)) << "A with nothing selected takes the first";
    // One press leaves two markers, so a count of 2 stands for exactly one press here and in the
    // tests below.
    ASSERT_EQ(touches().size(), 2u) << "the touch begins and ends";
    const gfx::Vec2 centre = DPAD_UTIL::worldCentreOf(popup->getControlAsCCQ7MenuItemSprite("<btn>a"));
    EXPECT_FLOAT_EQ(touches()[0]->getPosition().x, centre.x);
    EXPECT_FLOAT_EQ(touches()[0]->getPosition().y, centre.y);

    // A disabled selection steps on instead of pressing.
    popup->getControlAsCCQ7MenuItemSprite("<btn>a")->setEnabled(false);
    // With a disabled, the key moves the selection to gap. The marker count stays at 2, so this
    // press touched nothing.
    EXPECT_TRUE(popup->onPadKeyState(1004, true, 0.0f));
    EXPECT_EQ(selectedName(*popup), "<btn>gap");
    EXPECT_EQ(touches().size(), 2u);
}

TEST_F(ControllerButtonListTest, InShortKeyModeAKeyPressesItsButtonAndNothingSteps) {
    CCQ7PopupEx* popup = build({{"<dpad>shortkey", "<btn>c=Y|<btn>b=L1"}});
    ASSERT_NE(popup, nullptr);
    // The direction key that steps through a normal list is left unhandled in short-key mode, and
    // the selection stays at -1.
    EXPECT_FALSE(popup->onPadKeyState(1011, true, 0.0f)) << "no stepping";
    EXPECT_EQ(popup->getControllerSelectedIndex(), -1);
    EXPECT_FALSE(popup->onPadKeyState(1004, true, 0.0f)) << "A is no short key here";
    // Key 1015 is the code of "L1", which the track gives to b, so b is pressed without being
    // selected first.
    EXPECT_TRUE(popup->onPadKeyState(1015, true, 0.0f));
    ASSERT_EQ(touches().size(), 2u);
    const gfx::Vec2 centre = DPAD_UTIL::worldCentreOf(popup->getControlAsCCQ7MenuItemSprite("<btn>b"));
    // The buttons of the row share one height, so the x alone tells b from its neighbours.
    EXPECT_FLOAT_EQ(touches()[0]->getPosition().x, centre.x);
}

TEST_F(ControllerButtonListTest, TheResizablePopupListsItsButtonsToo) {
    Q7SprWriter w = buttonAndPanelWriter();
    auto& m = buttonRowScene(w, "pad");
    auto& t = m.track("<dpad>remove", 4);
    t.option = "<btn>a|<btn>b";
    t.setScript("dpad", 0, 0, 0, 0);
    ASSERT_TRUE(w.write(sprFile));
    // This popup isn't added to a layer, so the smart pointer is what keeps it alive during the
    // test.
    gfx::RefPtr<CCQ7ResizablePopupEx> popup(CCQ7ResizablePopupEx::simplePopup(sprFile.c_str(), "pad", false, 0));
    ASSERT_TRUE(popup);
    EXPECT_EQ(names(*popup), (std::vector<std::string>{"<btn>gap", "<btn>c"}));
    // With a and b removed and no orders given, the first forward key selects gap, the first
    // button left in the list.
    EXPECT_TRUE(popup->onPadKeyState(1013, true, 0.0f));
    EXPECT_EQ(selectedName(*popup), "<btn>gap");
}

TEST_F(ControllerButtonListTest, WithEveryButtonDisabledSteppingEndsAfterOnePass) {
    CCQ7PopupEx* popup = build({});
    ASSERT_NE(popup, nullptr);
    // Disabling the whole row is the case in which a search for the next enabled button could go
    // round without end; the calls below must return false instead.
    for (const char* name : {"<btn>a", "<btn>gap", "<btn>b", "<btn>c"})
        popup->getControlAsCCQ7MenuItemSprite(name)->setEnabled(false);
    EXPECT_FALSE(popup->onPadKeyState(1011, true, 0.0f)) << "next tries each button once and gives up";
    EXPECT_FALSE(popup->onPadKeyState(1010, true, 0.0f)) << "so does prev";
    // The argument 4 equals the number of buttons in the list.
    EXPECT_FALSE(popup->IonNextButton(4)) << "nothing left to try";
    EXPECT_FALSE(popup->onPadKeyState(1004, true, 0.0f)) << "A moves on and finds nothing either";
    EXPECT_TRUE(touches().empty()) << "no disabled button is pressed";
}

TEST_F(ControllerButtonListTest, AListOfOneDisabledButtonStillHighlightsIt) {
    // Three removals leave c alone in the list.
    CCQ7PopupEx* popup = build({{"<dpad>remove", "<btn>a|<btn>gap|<btn>b"}});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(names(*popup), (std::vector<std::string>{"<btn>c"}));
    CCQ7MenuItemSprite* c = popup->getControlAsCCQ7MenuItemSprite("<btn>c");
    c->setEnabled(false);
    // Unlike a longer list with its buttons disabled, a list of one selects its button even when
    // that button is disabled, and the key counts as handled.
    EXPECT_TRUE(popup->onPadKeyState(1011, true, 0.0f));
    EXPECT_EQ(selectedName(*popup), "<btn>c");
    EXPECT_NE(c->getActionByTag(IControllerButtonList::kBlinkActionTag), nullptr);
    EXPECT_TRUE(popup->onPadKeyState(1004, true, 0.0f)) << "the only button is pressed, enabled or not";
    EXPECT_EQ(touches().size(), 2u);
}
