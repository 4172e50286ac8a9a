// @file Fixture of the message box tests: the box layouts of every type, their texts and a shown lobby.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cFriendInfo.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Layer.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"

namespace msgbox_test {

/// The balloon frame of a 120 x 60 layout: scene 0 as "<scene>resize" at its centre, scene 1 as
/// "<_scene>tail" at the middle of its bottom edge.
inline void balloonFrameTracks(q7spr::MultiScene& m) {
    auto& frame = m.track("<scene>resize", 1);
    frame.scene = 0;
    frame.hasHeader = true;
    frame.header.x = 60;
    frame.header.y = 30;
    auto& tail = m.track("<_scene>tail", 1);
    tail.scene = 1;
    tail.hasHeader = true;
    tail.header.x = 60;
    tail.header.y = 0;
}

/// A layer below the boxes that counts the Back keys it sees.
class BackKeyCounter : public gfx::Layer {
public:
    GFX_CREATE_FUNC(BackKeyCounter)
    void onKeyReleased(int keyCode, gfx::Event*) override {
        if (keyCode == 6) ++backKeys;
    }
    int backKeys = 0;
};

/// The lobby with the layouts of box types 0 to 6 ("spr/pop_common.q7spr", "spr/tutorial.q7spr"),
/// the store's "CommonPopup_Store3", the clan layouts and texts for a few keys.
///
/// Every layout: a 400 x 200 frame, "<text>title" and "<text>body"; "<btn>closeBtn" in all but
/// "CommonPopup3" (type 4). Type 0 ("CommonPopup0") and 2 ("CommonPopup13") carry "<btn>okBtn",
/// the others "<btn>yesBtn" and "<btn>noBtn"; every layout but type 0 has the captions
/// "<_text>yesBtnText" and "<_text>noBtnText" under its first button.
class MessageBoxFixture : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        ASSERT_TRUE(writeLayouts());
        loadTexts({{"k_body", "the body"},
                   {"k_title", "the title"},
                   {"k_tail", "the tail"},
                   {"s1723", "Leave"},
                   {"s1724", "Leave the game?"},
                   {"s1726", "Yes"},
                   {"s1725", "No"},
                   {"s2025", "##NICKNAME## blocks messages"},
                   {"mg3822", "Notice"},
                   {"s3258", "A heart for ##NICKNAME##?"},
                   {"s2009", "Nudge ##NICKNAME##?"},
                   {"s5370", "Hearts to ##USERCOUNT## friends?"},
                   {"gs1049", "Posted"}});
        ASSERT_NE(popups(), nullptr);
        below = BackKeyCounter::create();
        below->setKeypadEnabled(true);
        lobby()->addChild(below, -1);
        CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
        net->setServerConnected(true);
    }

    /// The boxes on the lobby's popup layer with the tag.
    std::vector<gfx::Node*> boxes(int tag) {
        std::vector<gfx::Node*> found;
        for (gfx::Node* child : popups()->getChildren()) {
            if (child->getTag() == tag) found.push_back(child);
        }
        return found;
    }

    /// A game friend in the global state's friend map (which owns it); null without a friend map.
    static cFriendInfo* addFriend(int64_t userId, const char* nickname) {
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        if (!global->getFriendData()) return nullptr;
        auto* friendInfo = new cFriendInfo();
        friendInfo->setUserUID(userId);
        friendInfo->setNickName(nickname);
        (*global->getFriendData())[nickname] = friendInfo;
        return friendInfo;
    }

    BackKeyCounter* below = nullptr;

private:
    static void frame(q7spr::MultiScene& m) {
        m.bound(0, {0, 0}, {400, 200});
        utiltest::TextTrack(m, "<text>title", 20, 190, 380, 160);
        utiltest::TextTrack(m, "<text>body", 20, 150, 380, 60);
    }
    static void button(q7spr::MultiScene& m, const std::string& name, float x, bool captions) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = x;
        t.header.y = 10;
        if (captions) {
            utiltest::TextTrack(m, "<_text>yesBtnText", static_cast<int>(x), 50, static_cast<int>(x) + 100, 10);
            utiltest::TextTrack(m, "<_text>noBtnText", static_cast<int>(x), 50, static_cast<int>(x) + 100, 10);
        }
    }
    static Q7SprWriter writer() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        return w;
    }
    static void layout(Q7SprWriter& w, const char* name, bool twoButtons, bool captions, bool close) {
        auto& m = w.multiScene(name, 1000);
        frame(m);
        if (twoButtons) {
            button(m, "<btn>yesBtn", 40, captions);
            button(m, "<btn>noBtn", 160, false);
        } else {
            button(m, "<btn>okBtn", 150, captions);
        }
        if (close) button(m, "<btn>closeBtn", 290, false);
    }
    bool writeLayouts() {
        Q7SprWriter common = writer();
        layout(common, "CommonPopup0", false, false, true);
        layout(common, "CommonPopup1", true, true, true);
        layout(common, "CommonPopup13", false, true, true);
        layout(common, "CommonPopup2", true, true, true);
        layout(common, "CommonPopup3", true, true, false);
        layout(common, "Access_popup", false, false, false);
        layout(common, "club_accept", true, false, true);
        layout(common, "club_member_rating", true, false, true);
        Q7SprWriter tutorial = writer();
        layout(tutorial, "TutorialPopup", false, true, true);
        layout(tutorial, "TutorialPopup_1", false, true, true);
        Q7SprWriter store = writer();
        auto& contents = store.multiScene("CommonPopup_Store3", 1000);
        frame(contents);
        utiltest::TextTrack(contents, "<text>text1", 20, 150, 380, 110);
        utiltest::TextTrack(contents, "<text>text2", 20, 100, 380, 60);
        button(contents, "<btn>okBtn", 150, false);
        return writeSpr("spr/pop_common.q7spr", common) && writeSpr("spr/tutorial.q7spr", tutorial) &&
               writeSpr("spr/pop_store.q7spr", store);
    }
};

}  // namespace msgbox_test
