// @file Fuzzes the friends scene over the lists the server sends: the friends scene shown, the lobby's bookmark and
// ranking messages, the presence messages the room scene takes and the scene's own answers fill the friend and
// bookmark lists; its tabs, sort buttons and rows are tapped and its times count on the clock.
//
// Steps (first byte modulo 5): 0 a message (a byte choosing the id, then the body), 1 frames (a byte: count), 2 the
// clock moves on (u16 seconds), 3 a tap on a button shown (a byte: which), 4 the scene is entered again.
#include <string>
#include <vector>

#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSteps.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTaps.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/cLobbyScene.h"
#include "room/cRoomScene.h"
#include "tests/net/WireBytes.h"
#include "tests/social/FriendsFixture.h"

namespace {

/// The lobby's (bookmarks, weekly scores), the room scene's (presence) and the friends scene's own messages.
const int kIds[] = {23031, 23032, 23033, 23034, 23035, 20003, 24000, 24001, 17000, 18004, 25063, 25066, 25067, 25072};
const int kLobbyIds[] = {23031, 23032, 23033, 23034, 23035, 20003};
const int kRoomIds[] = {24000, 24001};
constexpr int kMaxSteps = 48;

class Harness : public fuzzsupport::FixtureState<friendstest::FriendsFixture> {
public:
    void begin() {
        setUpFixture();
        m_lobby = cLobbyScene::node();
        m_room = cRoomScene::node();
    }

    /// No friends but the player's social ones, the game tab of a fresh friends scene, the clock at its start.
    void reset() {
        now = friendstest::kNow;
        gfx::Clock::setWallSeconds(now);
        if (friends) {
            friends->getPopupLayer()->removeAllChildrenWithCleanup(true);
            friends->EndScene();
        }
        manager->setCurSceneID(SCENE_LOBBY);
        resetRecords();
        // The player's social friends as the social network lists them; the server's rows give their levels.
        for (int64_t uid = 601; uid <= 603; ++uid) addSocial(uid, "fb-" + std::to_string(uid), uid != 602, 0);
        global->setFacebookID("fb-me");
        global->setGotoState(static_cast<int>(m_tab));
        if (!start()) std::abort();
        net->clearSentMessages();
    }

    void run(fuzzsteps::Reader& in) {
        m_tab = in.u8() % 3;
        reset();
        fuzzsteps::ScreenSteps steps(in);
        steps.run(kMaxSteps, 5, [&](int kind) {
            switch (kind) {
                case 0:
                    steps.message(kIds, [&](int id, const std::string& body) {
                        cSceneBase* receiver = fuzzsteps::Among(kLobbyIds, id)  ? static_cast<cSceneBase*>(m_lobby.get())
                                               : fuzzsteps::Among(kRoomIds, id) ? static_cast<cSceneBase*>(m_room.get())
                                                                                : static_cast<cSceneBase*>(friends);
                        fuzztaps::Deliver(receiver, id, body);
                    });
                    break;
                case 1: steps.frames(40, 0.05f); break;
                case 2:
                    now += in.u16();
                    gfx::Clock::setWallSeconds(now);
                    break;
                case 3: steps.tap(friends->getPopupLayer(), friends); break;
                case 4:
                    friends->EndScene();
                    showScene(SCENE_FRIENDBASE);
                    break;
            }
        });
        gfx::test::stepFrames(10, 0.1f);
    }

private:
    gfx::RefPtr<cLobbyScene> m_lobby;  ///< the receiver of the lobby's messages (not shown)
    gfx::RefPtr<cRoomScene> m_room;    ///< the receiver of the presence messages (not shown)
    unsigned m_tab = 2;                ///< the tab the scene opens on
};

BookMarkFriendInfo Bookmark(int64_t uid, int type, int64_t registered, int64_t login) {
    BookMarkFriendInfo record{};
    record.friendUserUID = uid;
    std::snprintf(record.snsUID, sizeof record.snsUID, "b%lld", static_cast<long long>(uid));
    std::snprintf(record.friendNickName, sizeof record.friendNickName, "n%lld", static_cast<long long>(uid));
    record.friendType = type;
    record.regDate = registered;
    record.nLoginDate = login;
    record.weekScore = uid * 10;
    return record;
}

std::string Message(int id, const nettest::Fields& body) { return fuzzsteps::MessageStep(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() { fuzzsupport::Kept<Harness>(); }

ORVITH_FUZZ_SEEDS(seeds) {
    using fuzzsteps::Writer;
    using nettest::Fields;
    const int64_t now = friendstest::kNow;
    Fields list;
    list.u16(4).rec(Bookmark(701, 4, now - 86400, now - 60)).rec(Bookmark(702, 4, now - 100, now - 7200))
        .rec(Bookmark(703, 1, now - 3600, 0)).rec(Bookmark(704, 3, now - 30, 0));
    const std::string bookmarks = Message(23031, list);
    Writer taps;
    for (int tap = 0; tap < 10; ++tap) taps.u8(3).u8(static_cast<uint8_t>(tap * 3)).u8(1).u8(8);
    // The game tab: the bookmark list, a friend added and one removed, presence, taps on rows and sorts.
    seeds.push_back(Writer().u8(2).str() + bookmarks + Message(23033, Fields().rec(Bookmark(705, 4, now, now))) +
                    Message(23034, Fields().i64(702).i16(1)) + Message(24001, Fields().u16(0)) + taps.str());
    // The social tab: weekly score rows of the social friends, the clock past the refresh, taps.
    Fields scores;
    scores.i32(0).i32(0);
    seeds.push_back(Writer().u8(1).str() + bookmarks + Message(20003, scores) + Writer().u8(2).u16(600).u8(1).u8(30).str() +
                    taps.str() + Writer().u8(4).str());
    // Requests and recommendations, the sent-heart answer and a search result.
    _stRECOMMAND_FRIEND_INFO recommended{};
    recommended.i64UserUID = 710;
    USERINFO found{};
    found.userUID = 650;
    seeds.push_back(Writer().u8(2).str() + bookmarks + Message(25063, Fields().u16(1).rec(recommended)) +
                    Message(25067, Fields().rec(found)) + Message(25066, Fields().i64(4158)) + taps.str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness& harness = fuzzsupport::Kept<Harness>();
    fuzzsteps::Reader in(data, size);
    harness.run(in);
    return 0;
}
