// @file Shared set-up of the friends scene tests: the friend UI files, the scene shown and the messages sent.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "data/cDataFileManager.h"
#include "data/cSocialPointInfo.h"
#include "net/WireBytes.h"
#include "social/InviteFixture.h"
#include "social/cFriendBaseScene.h"
#include "social/cFriendListItem.h"
#include "social/cMailBox.h"
#include "support/SentRecord.h"
#include "ui/CCQ7ScrollLayer.h"

namespace friendstest {

using invitetest::kNow;

// Runs the friends scene against UI files and texts written for the test. After SetUp a test adds
// friends with the inherited record helpers and hearts with sentHeart(), then calls start(), which
// fills the friends pointer that receive() and rows() work on. sent() reads back what went out,
// counted from a mark that clearSent() moves, and receive() hands a message straight to the scene.
// Time moves through seconds(), which keeps the member now and the wall clock equal.
class FriendsFixture : public invitetest::InviteFixture {
protected:
    void SetUp() override {
        InviteFixture::SetUp();
        net->setServerConnected(true);
        // sent() cuts the message bodies out of the recorded bytes, so recording has to be on
        // before the scene sends anything.
        net->setRecordSentBytes(true);
        // InviteFixture::SetUp does not itself replace the friend maps in the global object, so
        // friends added by an earlier test could otherwise turn up as rows here.
        resetRecords();
        tables = cSingleton<cDataFileManager>::sharedClass();
        // Read before the overwrite and before the first assertion: a failed ASSERT_TRUE leaves
        // SetUp early, but googletest still runs TearDown, which writes this value back.
        m_savedInviteLevel = tables->getClientOption(cFriendListItem::kInviteLevelOption);
        tables->setClientOption(0, cFriendListItem::kInviteLevelOption);
        // The mailbox is a singleton that outlives one test, and sentHeart() adds to it, so it is
        // initialized for each test.
        cSingleton<cMailBox>::sharedClass()->initialize();
        ASSERT_TRUE(writeFriendFiles());
        loadTexts({{"mg2201", "over a year"}, {"mg2202", "##MONTH## months"}, {"mg2203", "##DAY## days"},
                   {"mg2204", "##HOUR## hours"}, {"mg2205", "##MIN## min"}, {"mg3597", "All sent"},
                   {"mg1786", "Next heart in "}, {"mg2132", "Add ##UserName##?"}, {"mg1296", "Not a friend code"},
                   {"mg2509", "Lv.##Level##"}});
    }
    void TearDown() override {
        tables->setClientOption(m_savedInviteLevel, cFriendListItem::kInviteLevelOption);
        // friends is still null in a test that did not call start(). The scene ends before the
        // base tear-down, while the clan manager, the room and the test clock are still in place.
        if (friends) friends->EndScene();
        manager->setCurSceneID(SCENE_LOBBY);
        InviteFixture::TearDown();
    }

    /// The friends scene registered, current and started.
    cFriendBaseScene* start() {
        // Any scene already registered under this id goes first, so a second call replaces it. The
        // new scene is looked up again by id, and the cast gives null if the manager holds
        // something else; tests should check the result, since receive() uses friends unchecked.
        manager->_RemoveScene(SCENE_FRIENDBASE);
        manager->_InsertScene(SCENE_FRIENDBASE, cFriendBaseScene::scene());
        friends = dynamic_cast<cFriendBaseScene*>(manager->GetSceneBase(SCENE_FRIENDBASE));
        if (!friends) return nullptr;
        showScene(SCENE_FRIENDBASE);  // starts the scene
        return friends;
    }
    /// Bodies (without the header) of the messages with the id sent since the last `clearSent`.
    std::vector<std::string> sent(int id) {
        std::vector<std::string> bodies;
        const auto& all = net->getSentMessages();
        // Starts at the mark, not at the front of the log. A message must hold at least 16 bytes,
        // or substr throws; one of exactly 16 yields an empty body.
        for (size_t i = m_sentBase; i < all.size(); ++i)
            if (all[i].id == id) bodies.push_back(all[i].bytes.substr(16));
        return bodies;
    }
    // Moves the mark to the end of the log and erases nothing: with 5 messages recorded, sent()
    // next looks from index 5. Until the first call the mark is 0, so messages from the scene's
    // start count too.
    void clearSent() { m_sentBase = net->getSentMessages().size(); }
    /// A message with its 16-byte header as the scene's `OnReceive` gets it.
    void receive(int id, const nettest::Fields& body) {
        // The header carries the id as 16 bits while OnReceive gets the full int, so the two agree
        // only for ids that fit int16_t. The buffer is a local string that is gone once the call
        // returns.
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        friends->OnReceive(&message[0], id, static_cast<int>(message.size()));
    }
    void sentHeart(int64_t key, int64_t receiver, int64_t limit) {
        _SendSPointTable record;
        // Fields not set below stay zero instead of holding stack garbage.
        std::memset(&record, 0, sizeof record);
        record.uid = key;
        record.recvUserUID = receiver;
        record.limitDatetime = limit;
        cSingleton<cMailBox>::sharedClass()->addSendSocialPointInfo(record);
    }
    /// Steps the server time and the engine by whole seconds.
    void seconds(int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            now += 1;
            // The clock is set before the step, so the frame already sees the new second. From
            // kNow, seconds(3) gives three one-second steps and ends at 1800000003. A test that
            // sets the clock itself must also update now, or the next call jumps back to now + 1.
            gfx::Clock::setWallSeconds(now);  // the server time follows the wall clock
            step(1.0f);
        }
    }
    /// The rows of the shown list that are friend rows.
    std::vector<cFriendListItem*> rows() {
        std::vector<cFriendListItem*> out;
        CCQ7ScrollLayer* list = friends ? friends->getList() : nullptr;
        // Without a scene or a list the result is empty. Rows of other types are skipped, so an
        // index in the result can differ from the index in the list.
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cFriendListItem*>(list->getItemByIndex(i))) out.push_back(row);
        return out;
    }

    cFriendBaseScene* friends = nullptr;
    cDataFileManager* tables = nullptr;
    // Must start at the time that InviteFixture::SetUp gives the wall clock.
    int64_t now = kNow;

private:
    bool writeFriendFiles() {
        Q7SprWriter tab = buttonAndPanelWriter();
        auto& bg = tab.multiScene("lobbyBg_friend", 1000);
        bg.bound(0, {0, 0}, {1200, 700});
        float x = 10;
        for (const char* name : {"<btn>facebookfriend", "<btn>gamefriend", "<_scene>new1", "<_scene>new2",
                                 "<_scene>icon_facebook", "<_scene>icon_facebook_dim"}) {
            // A control is 100 wide, so the step of 110 leaves a gap of 10: the six start at 10 to
            // 560 and end short of the friend code text at 700.
            invitetest::Button(bg, name, x, 650);
            x += 110;
        }
        utiltest::TextTrack(bg, "<_text>friendcode", 700, 690, 1190, 650);
        utiltest::LayerTrack(bg, "<layer>myranking", 0, 600, 1200, 0);
        Q7SprWriter w = buttonAndPanelWriter();
        // Both tabs get the same controls, so the same lookups work whichever tab is shown.
        for (const char* name : {"facebookfriend", "gamefriend"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {1200, 600});
            m.track("<scroll>list", 4).setScript("v", 0, 500, 1000, 0);
            x = 0;
            for (const char* control : {"<_scene>up", "<_scene>down", "<btn>friendranking", "<btn>search",
                                        "<btn>sendallticket", "<btn>refresh", "<btn>social", "<btn>invite",
                                        "<scene>blank_bg"}) {
                // Here x counts downwards: the nine controls sit at y 580, 530 and so on to 180,
                // above the texts that begin at 120.
                invitetest::Button(m, control, 1050, 580 - x);
                x += 50;
            }
            utiltest::TextTrack(m, "<_text>sendallticket", 1000, 120, 1200, 80);
            utiltest::TextTrack(m, "<text>nofriend", 1000, 80, 1200, 40);
            utiltest::TextTrack(m, "<text>friend_num", 1000, 40, 1200, 0);
        }
        auto& invite = w.multiScene("facebook_invite", 1000);
        invite.bound(0, {0, 0}, {1200, 600});
        invitetest::Button(invite, "<btn>facebook", 500, 300);
        // The three kinds of row share one layout, so a control's presence does not tell which
        // kind a row is.
        for (const char* name : {"gamefriend_list", "getgamefriend_list", "sendrequest_list"}) {
            auto& row = w.multiScene(name, 1000);
            row.bound(0, {0, 0}, {1000, 100});
            for (const char* layer : {"<_layer>card", "<_layer>emblem", "<_layer>clan_emblem", "<_layer>Flag",
                                      "<_layer>balloon", "<_layer>btn_FBrecicve", "<_layer>btn_recicve",
                                      "<layer>btn_balloon"})
                utiltest::LayerTrack(row, layer, 0, 100, 100, 0);
            for (const char* text : {"<_text>lv", "<_text>score", "<_text>time_on", "<_text>time"})
                utiltest::TextTrack(row, text, 100, 90, 400, 10);
            // Kept out of the loop above because it is 100 wide where the other texts are 300.
            utiltest::TextTrack(row, "<_text>name", 100, 90, 200, 10);
            invitetest::Button(row, "<btn>friend_list", 500, 30);
            invitetest::Button(row, "<btn>cancel", 620, 30);
            invitetest::Button(row, "<_scene>bg1", 0, 0);
            invitetest::Button(row, "<_scene>new", 0, 0);
        }
        w.multiScene("line", 1000).bound(0, {0, 0}, {1000, 10});
        for (const char* name : {"btn_facebook", "btn_friend"}) {
            auto& buttons = w.multiScene(name, 1000);
            buttons.bound(0, {0, 0}, {400, 100});
            x = 0;
            for (const char* button : {"<btn>recicve", "<btn>recicve_d", "<btn>observe", "<btn>observe_off",
                                       "<btn>invite_online", "<btn>invite_offline", "<btn>invite_online_hide",
                                       "<btn>invite_offline_hide", "<btn>delete"}) {
                invitetest::Button(buttons, button, x, 30);
                // The step is smaller than a button's width, so neighbours overlap and a position
                // alone does not single out one button; go by control name.
                x += 40;
            }
        }
        for (const char* name : {"btn_getgamefriend01", "btn_getgamefriend02"}) {
            auto& buttons = w.multiScene(name, 1000);
            buttons.bound(0, {0, 0}, {400, 100});
            invitetest::Button(buttons, "<btn>accept", 0, 30);
            invitetest::Button(buttons, "<btn>reject", 110, 30);
            invitetest::Button(buttons, "<btn>info", 220, 30);
            invitetest::Button(buttons, "<btn>askforfriend", 330, 30);
        }
        auto& reward = w.multiScene("facebook_reward", 1000);
        reward.bound(0, {0, 0}, {1000, 100});
        utiltest::TextTrack(reward, "<text>facebook", 0, 90, 300, 10);
        utiltest::TextTrack(reward, "<_text>txt_guagee", 300, 90, 600, 50);
        utiltest::LayerTrack(reward, "<_layer>gauge", 300, 40, 700, 10);
        utiltest::LayerTrack(reward, "<layer>btn", 800, 100, 1000, 0);
        for (const char* name : {"reward_list_btn", "reward_list_btn_d"}) {
            auto& claim = w.multiScene(name, 1000);
            claim.bound(0, {0, 0}, {200, 100});
            invitetest::Button(claim, "<btn>askforfriend", 0, 30);
            utiltest::TextTrack(claim, "<_text>Ruby", 100, 90, 200, 10);
        }
        w.multiScene("reward_list_btn_ef", 500).bound(0, {0, 0}, {200, 100});
        auto& inviteRow = w.multiScene("facebook_list", 1000);
        inviteRow.bound(0, {0, 0}, {1000, 100});
        utiltest::TextTrack(inviteRow, "<text>facebook02", 0, 90, 500, 10);
        utiltest::TextTrack(inviteRow, "<_text>facebook", 500, 90, 1000, 10);
        invitetest::Button(inviteRow, "<btn>friendranking", 900, 30);
        auto& balloon = w.multiScene("btn_balloon", 1000);
        // The bound takes its lower corner first, while the script below takes left, top, right,
        // bottom. Both describe the same area, which hangs 150 below the origin.
        balloon.bound(0, {0, -150}, {200, 0});
        balloon.track("<bound>", 4).setScript("<bound>", 0, 0, 200, -150);
        utiltest::LayerTrack(balloon, "<scene>resize", 0, 0, 200, -150);
        for (const char* button : {"<btn>01", "<btn>02", "<btn>03"}) invitetest::Button(balloon, button, 50, -50);
        // The first write that fails skips the rest, and the false result stops SetUp at its
        // assertion.
        return writeSpr("spr/lobby_tabbg.q7spr", tab) && writeSpr("spr/friend.q7spr", w) &&
               writeSpr("spr/gauge01.q7spr", q7spr::gaugeWriter("gauge_Long_big3"));
    }

    int64_t m_savedInviteLevel = 0;
    size_t m_sentBase = 0;
};

}  // namespace friendstest
