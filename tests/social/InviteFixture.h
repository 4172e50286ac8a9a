// @file Shared set-up of the invitation tests: the invitation UI file, friend and clan records, the room and reads
// of the shown controls.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/UILayerFixture.h"

namespace invitetest {

// Prepares a logged-in player at a fixed time, the invitation layouts and an empty clan manager,
// then lets a test fill in who can be invited. Friends, game friends and clan mates go into the
// shared global and clan objects through the add helpers, and enterRoom() fills the shared room.
// The read helpers then look at controls by name and tolerate missing ones. Because these objects
// are shared between tests, set-up and tear-down purge or replace part of them, and resetRecords()
// empties the rest.
constexpr int64_t kNow = 1800000000;
// Serves both as the player's own uid and as the uid of the player's entry in the clan, so the two
// match.
constexpr int64_t kMyUid = 500;

/// A 100 x 40 control at (x, y) in the multi-scene.
inline void Button(q7spr::MultiScene& m, const std::string& name, float x, float y) { addSceneTrack(m, name, 0, x, y); }

// Base for other social fixtures. The record helpers are public because tables of cases call them
// from outside the class, while the reads and pointers stay protected.
class InviteFixture : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // The wall clock and the server time start equal; a later step moves the clock from this
        // value.
        gfx::Clock::setWallSeconds(kNow);
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(kNow);
        USERINFO me{};
        me.userUID = kMyUid;
        me.UNum = 11;
        std::strcpy(me.NickName, "Me");
        global->SetMyPlayerInfo(&me, nullptr);
        global->setIsLogin(true);
        // A purge before the first use drops a clan left by an earlier test, and the pointer is
        // then taken from the new instance.
        cSingleton<cClanManager>::purgeSharedClass();
        clan = cSingleton<cClanManager>::sharedClass();
        // A failed assertion leaves only this function: the texts below are not loaded and the
        // test body is skipped, but a derived SetUp that called this one carries on.
        ASSERT_TRUE(writeInviteFile());
        ASSERT_TRUE(writeWaitFile());
        loadTexts({{"mg2889", "Busy"}, {"mg4432", "Playing"}, {"mg5708", "Hidden online"}, {"mg17001", "Hidden offline"},
                   {"s6391", "Hides the login"}, {"mg5761", "Refresh in "}, {"mg11046", "Waiting for"},
                   {"mg11272", "Waiting for clan mate"}, {"mg11047", "Accepted"}, {"mg11273", "Clan mate accepted"},
                   {"mg11061", "No answer"}, {"mg2784", "Hidden"}});
    }
    void TearDown() override {
        cSingleton<cClanManager>::purgeSharedClass();
        cSingleton<cRoom>::purgeSharedClass();
        // Without this the fixed time would stay in force for tests that run afterwards.
        gfx::Clock::clearOverride();
        UtilSceneFixture::TearDown();
    }

    bool writeInviteFile() {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& list = w.multiScene("invite_N", 1000);
        list.bound(0, {0, 0}, {800, 600});
        list.track("<scroll>list", 4).setScript("v", 20, 500, 780, 100);
        float x = 0;
        for (const char* name : {"<btn>close", "<btn>refresh", "<btn>refresh_D", "<btn>sort", "<btn>recommend",
                                 "<btn>bluetooth_btn", "<btn>social", "<btn>invite_on", "<btn>facebook", "<btn>invite",
                                 "<scene>list_bg", "<scene>empty_bg", "<scene>serching_scene", "<scene>sort_off",
                                 "<_btn>list01", "<_btn>list02", "<_btn>list03", "<_btn>list04", "<_btn>list05"}) {
            // The step of 30 is less than a control's width of 100, so these overlap; they are
            // meant to be found by name.
            Button(list, name, x, 560);
            x += 30;
        }
        utiltest::TextTrack(list, "<text>time", 600, 590, 790, 570);
        list.track("<layer>no", 4).setScript("", 20, 500, 780, 100);
        auto& row = w.multiScene("invite_list_N", 1000);
        row.bound(0, {0, 0}, {700, 80});
        for (const char* name : {"<layer>frame", "<layer>emblem", "<layer>clan_emblem", "<layer>refusal",
                                 "<_layer>balloon", "<_layer>Flag", "<layer>Flag"})
            row.track(name, 4).setScript("", 0, 80, 80, 0);
        utiltest::TextTrack(row, "<text>name", 90, 70, 300, 10);
        utiltest::TextTrack(row, "<_text>off", 300, 70, 400, 10);
        utiltest::TextTrack(row, "<_text>invite_off", 300, 70, 400, 10);
        utiltest::TextTrack(row, "<_text>invite_wait", 300, 70, 400, 10);
        x = 400;
        for (const char* name : {"<scene>on", "<scene>off", "<scene>shut", "<scene>invite_off", "<btn>invite",
                                 "<btn>invite_push", "<btn>off", "<btn>info"}) {
            Button(row, name, x, 20);
            x += 30;
        }
        auto& refusal = w.multiScene("invite_list_refusal", 1000);
        refusal.bound(0, {0, 0}, {200, 40});
        utiltest::TextTrack(refusal, "<_text>text", 0, 40, 200, 0);
        w.multiScene("bluetooth1_N", 1000).bound(0, {0, 0}, {600, 400});
        // Five popups share one layout that holds the controls of all of them, so finding a
        // control does not show which popup is open. Some texts also share a place, such as
        // popInfor_1 and nick.
        for (const char* name : {"No_facebook_friend", "facebook_connect", "invite_ef", "invited", "invite2"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {600, 200});
            Button(m, "<scene>bg", 0, 0);
            utiltest::TextTrack(m, "<text>popInfor_1", 0, 200, 600, 100);
            utiltest::TextTrack(m, "<text>popInfor_2", 0, 100, 600, 0);
            utiltest::TextTrack(m, "<text>nick", 0, 200, 600, 100);
            utiltest::TextTrack(m, "<text>warn", 0, 100, 600, 0);
            m.track("<layer>userPhoto", 4).setScript("", 0, 80, 80, 0);
            m.track("<layer>photo", 4).setScript("", 0, 80, 80, 0);
            Button(m, "<btn>okBtn", 300, 20);
            Button(m, "<btn>closeBtn", 450, 20);
        }
        return writeSpr("spr/invite.q7spr", w);
    }
    bool writeWaitFile() {
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("matching", 1000);
        m.bound(0, {0, 0}, {400, 300});
        utiltest::TextTrack(m, "<text>Name", 10, 290, 390, 250);
        utiltest::TextTrack(m, "<text>Matching", 10, 240, 390, 200);
        Button(m, "<btn>close", 10, 10);
        Button(m, "<btn>cancle", 200, 10);
        m.track("<layer>back_line_ef", 4).setScript("", 0, 80, 80, 0);
        // The scene has the same name as the layer above, without the tag.
        w.multiScene("back_line_ef", 1000).bound(0, {0, 0}, {10, 10});
        return writeSpr("spr/matchingwaitpop.q7spr", w);
    }

public:
    // --- records (public for the tables of cases) ---
    /// No friends, game friends or clan.
    void resetRecords() {
        // The new maps are handed over as plain pointers and the fixture keeps none. The clan
        // pointer is read again because the purge drops the instance it pointed to.
        global->setFriendData(new cGlobal::FriendDataMap());
        global->setBookMarkFriend(new cGlobal::BookMarkFriendMap());
        cSingleton<cClanManager>::purgeSharedClass();
        clan = cSingleton<cClanManager>::sharedClass();
    }
    // Empties the game friends alone; social friends and the clan stay.
    void dropBookmarks() { global->setBookMarkFriend(new cGlobal::BookMarkFriendMap()); }
    // Stores the friend under snsUid, so a second call with the same snsUid replaces the entry
    // even if the uid differs. lastLogin is an int, which still holds kNow: 1800000000 is below
    // 2147483647. The returned pointer is the stored record, so a test can change it afterwards.
    cFriendInfo* addSocial(int64_t uid, const std::string& snsUid, bool login, int lastLogin, bool hidden = false) {
        auto* social = new cFriendInfo();
        social->setUserUID(uid);
        social->setSnsUID(snsUid);
        social->setPlayerID(snsUid);
        social->setSnsType(2);
        // The prefix shows the source of a row: uid 7 is named S7 here, B7 as a game friend and C7
        // as a clan mate.
        social->setNickName("S" + std::to_string(uid));
        social->setIsLogin(login);
        social->setHideLoginInfo(hidden);
        social->setLastLoginUpdateTime(lastLogin);
        (*global->getFriendData())[snsUid] = social;
        return social;
    }
    // Stored under uid, unlike addSocial(), so one snsUid may appear under several uids. The state
    // ends up in friendType.
    cBookMarkFriendInfo* addBookmark(int64_t uid, const std::string& snsUid, bool online, int64_t login, int state = 4,
                                     bool hidden = false) {
        auto* bookmark = new cBookMarkFriendInfo();
        BookMarkFriendInfo* info = bookmark->getInfo();
        info->friendUserUID = uid;
        info->friendType = state;
        info->snsType = 4;
        info->nLoginDate = login;
        std::snprintf(info->snsUID, sizeof(info->snsUID), "%s", snsUid.c_str());
        std::snprintf(info->friendNickName, sizeof(info->friendNickName), "B%lld", static_cast<long long>(uid));
        bookmark->setIsOnLine(online);
        bookmark->setHideLoginInfo(hidden);
        (*global->getBookMarkFriend())[uid] = bookmark;
        return bookmark;
    }
    void joinClan() {
        // Ends the mutual recursion with addMember(). For addMember(7) without a clan, joinClan()
        // sets the membership and calls addMember(500), whose own joinClan() returns here; 500 is
        // added first, then 7. The membership must therefore be set before the player is added.
        if (clan->isFamilyMember()) return;
        USER_FAMILY_INFO me{};
        me.FamID = 77;
        me.FamStatus = FM_STATUS_MEMBER;
        clan->setUserInfo(me);
        addMember(kMyUid, true, kNow);
    }
    void addMember(int64_t uid, bool online, int64_t lastLogin, bool hidden = false) {
        // Makes sure the player is in clan 77 first, so a test can add mates without calling
        // joinClan() itself.
        joinClan();
        stFAMILY_MEMBER_INFO rec;
        std::memset(&rec, 0, sizeof rec);
        rec.FamID = 77;
        rec.userUID = uid;
        rec.MemberStatus = FM_STATUS_MEMBER;
        rec.MemberGrade = FM_GRADE_NORMAL;
        rec.LastLoginDT = lastLogin;
        rec.isOnline = online ? 1 : 0;
        rec.isHideFlag = hidden ? 1 : 0;
        std::snprintf(rec.szNickName, sizeof(rec.szNickName), "C%lld", static_cast<long long>(uid));
        clan->addMember(rec);
    }
    /// The player in room 3 at server seat 0; `others` at the following seats.
    void enterRoom(const std::vector<int64_t>& others = {}) {
        cRoom* room = cSingleton<cRoom>::sharedClass();
        ROOMINFO* info = room->getRoomInfo();
        info->RoomNum = 3;
        info->nUniqueKey = 77;
        // Seat 0 is only marked as taken; no player data is set for it.
        info->stRoomPlayerInfo[0].bExist = 1;
        // With others {7, 9}, uid 7 takes server seat 1 and uid 9 seat 2. The list must fit the
        // room's remaining seats, as no bound is checked.
        int seat = 1;
        for (int64_t uid : others) {
            info->stRoomPlayerInfo[seat].bExist = 1;
            USERINFO user{};
            user.userUID = uid;
            // The number is the uid cut to 32 bits, so use uids that fit int32_t.
            user.UNum = static_cast<int32_t>(uid);
            PLAYSTATE state{};
            // The seat table above is indexed by server seat, but SetPlayerInfo takes the room's
            // own player number, hence the conversion.
            room->SetPlayerInfo(room->GetPNum_ByServPN(seat), &user, &state, nullptr);
            ++seat;
        }
    }

protected:
    // --- reads ---
    template <class Layer>
    static std::string text(Layer* layer, const char* name) {
        CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(name) : nullptr;
        // A missing layer or control reads as "(none)", which keeps it apart from a control whose
        // text is empty.
        return font ? font->getText() : "(none)";
    }
    template <class Layer>
    static bool visible(Layer* layer, const char* name) {
        gfx::Node* control = layer ? layer->getControl(name) : nullptr;
        // False means hidden or missing alike; a test that needs the control to exist has to check
        // that separately.
        return control && control->isVisible();
    }
    /// The texts of the notices shown on the popup layer ("server_alert_ingame" popups).
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (gfx::Node* child : popups()->getChildren()) {
            auto* layer = dynamic_cast<CCQ7UILayer*>(child);
            // A notice is recognised by having a body but no title, so popups with a title are
            // passed over.
            if (layer && layer->getControl("<text>body") && !layer->getControl("<text>title"))
                out.push_back(text(layer, "<text>body"));
        }
        return out;
    }
    // Advances the caller's own time, which should begin at the clock's current value, normally
    // kNow. Each second sets the clock and then steps, so 3 seconds run three frames instead of
    // one long one.
    void stepSeconds(int64_t seconds, int64_t& now) {
        for (int64_t i = 0; i < seconds; ++i) {
            now += 1;
            gfx::Clock::setWallSeconds(now);
            step(1.0f);
        }
    }

    cGlobal* global = nullptr;
    // Changes whenever resetRecords() runs, so tests should read it afresh and not keep a copy.
    cClanManager* clan = nullptr;
};

}  // namespace invitetest
