// @file The lobby sends a pending messenger friend invitation when its entry transition ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LobbyMessageFixture.h"
#include "data/cBookMarkFriendInfo.h"
#include "net/CCommMsg.h"
#include "script/CScriptMgr.h"
#include "support/SentRecord.h"

namespace {

// 4242 * 99 = 419958, or 0x066876, which gives the leading bytes 76 68 06 of the expected body.
constexpr int64_t kCode = 4242LL * 99;  // the friend key of user 4242

class LobbyInviteTest : public lobbytest::LobbyMessageTest {
protected:
    void SetUp() override {
        LobbyMessageTest::SetUp();
        // Must be on before the lobby sends, because invites() reads the recorded bytes.
        net->setRecordSentBytes(true);
        global->setBookMarkFriend(new cGlobal::BookMarkFriendMap());
    }
    // The pending invitation lives in the shared global state and would make the lobby send in
    // later tests too.
    void TearDown() override {
        global->setIsBFriendInvite(false);
        global->setBFriendInviteCsCode(0);
        LobbyMessageTest::TearDown();
    }
    void pending(int64_t code) {
        global->setIsBFriendInvite(true);
        global->setBFriendInviteCsCode(code);
    }
    // Keyed by the plain user id, not the friend code, so the lobby has to relate code 419958 to
    // user 4242 to spot a known friend.
    void bookmark(int64_t uid, int32_t type) {
        auto* info = new cBookMarkFriendInfo();
        info->getInfo()->friendUserUID = uid;
        info->getInfo()->friendType = type;
        (*global->getBookMarkFriend())[uid] = info;
    }
    /// The bodies of the 13023 requests sent since the last clearSent.
    std::vector<std::string> invites() const {
        std::vector<std::string> bodies;
        const auto& all = net->getSentMessages();
        // Starts at the mark left by clearSent and cuts off the header, so only new bodies are
        // compared.
        for (size_t i = sentBase; i < all.size(); ++i)
            if (all[i].id == 13023) bodies.push_back(all[i].bytes.substr(CCommMsg::kHeaderSize));
        return bodies;
    }
    void enter() {
        clearSent();
        lobby->onEnterTransitionDidFinish();
    }
};

}  // namespace

TEST_F(LobbyInviteTest, APendingInvitationIsSentAsTheInviteLinkBookmarkRequest) {
    pending(kCode);
    enter();
    const std::vector<std::string> sent = invites();
    ASSERT_EQ(1u, sent.size());
    // int64 friend code, int32 invite-link flag 1, little-endian.
    const std::string golden("\x76\x68\x06\x00\x00\x00\x00\x00\x01\x00\x00\x00", 12);
    // The expected string is built with an explicit length of 12, since its zero bytes would
    // otherwise end it early.
    EXPECT_EQ(golden, sent[0]);
    int64_t code = 0;
    std::memcpy(&code, sent[0].data(), sizeof(code));
    EXPECT_EQ(kCode, code);
    EXPECT_TRUE(global->getIsBFriendInvite()) << "pending until the mutual bookmark arrives";
}

TEST_F(LobbyInviteTest, NothingIsSentWithoutAPendingInvitationOrDuringATutorial) {
    enter();
    EXPECT_TRUE(invites().empty()) << "none pending";

    pending(kCode);
    CScriptMgr scripts;
    scripts.SetUseOutGameScript(true);
    enter();
    EXPECT_TRUE(invites().empty()) << "a tutorial runs";
    scripts.SetUseOutGameScript(false);
    // Nothing sets the invitation again, so this send shows that the refused entry left it
    // pending.
    enter();
    EXPECT_EQ(1u, invites().size()) << "the tutorial is over";
}

TEST_F(LobbyInviteTest, AKnownFriendOrAFullBookmarkListIsNotAskedAgain) {
    pending(kCode);
    bookmark(4242, 3);
    enter();
    EXPECT_TRUE(invites().empty()) << "already bookmarked";

    // The map holds raw pointers, so clear() alone would leak the entries.
    for (auto& entry : *global->getBookMarkFriend()) delete entry.second;
    global->getBookMarkFriend()->clear();
    // Users 100 to 129 make exactly 30 and leave out 4242, so only the full list can be the reason
    // for the refusal.
    for (int64_t uid = 100; uid < 130; ++uid) bookmark(uid, 4);
    enter();
    EXPECT_TRUE(invites().empty()) << "30 mutual bookmarks";
    // Deleted before the erase, which would discard the last pointer to it.
    delete (*global->getBookMarkFriend())[129];
    global->getBookMarkFriend()->erase(129);
    enter();
    EXPECT_EQ(1u, invites().size()) << "29 leave room";
}
