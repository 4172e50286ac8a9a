// @file Tests of the generated server and friend records that reach their head through a Lua base: the fields
// of the base land in the same native record, and the secrets stay out of every form of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/GlobalClientRecords.h"
#include "net/MasterServerRecords.h"
#include "net/MsgWireRecords.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

// Tests log-in and friend records whose leading fields Lua reaches through a base class. Each test
// lends a native struct to Lua through bind(), fills it with one script and then checks the
// struct's own members, so a base field stored in the wrong place shows up. The structs live on
// the test's stack and have to outlive the scripts that use them.
class BoundServerRecordsTest : public luatest::LuaBindingTest {
protected:
    BoundServerRecordsTest() : LuaBindingTest(tolua_Gfx2d_open) {}

    void bind(void* record, const char* type, const char* name) {
        tolua_pushusertype(L, record, type);
        lua_setglobal(L, name);
    }
};

}  // namespace

TEST_F(BoundServerRecordsTest, LoginRequestsFillTheirHeadThroughTheBaseAndHideTheirTokens) {
    ASK_LOGININFO_VELMORA login{};
    // The lengths count the terminating NUL: five letters and one for token, seven and one for
    // channel.
    std::memcpy(login.reqStr, "token", 6);
    std::memcpy(login.channelAccessToken, "channel", 8);
    bind(&login, "ASK_LOGININFO_VELMORA", "l");
    // The tokens are filled beforehand, so nil here means the names are not bound, not that the
    // texts are empty. The 60 letters of uDID must be cut to 40.
    ASSERT_EQ(run("l.IAPType = 3\nl.SeqNo = 77\nl.SNum = 9\nl.nVersion = 54\nl.snsUID = 'player'\n"
                  "l.Nation = 'KR'\nl.nGameCode = 728\nl.uDID = string.rep('d', 60)\n"
                  "assert(tolua.type(l) == 'ASK_LOGININFO_VELMORA')\n"
                  "assert(l.reqStr == nil and l.channelAccessToken == nil)"),
              "");
    const int64_t seq = login.SeqNo;
    const int32_t code = login.nGameCode;
    // The unary plus makes a temporary copy, so EXPECT_EQ binds no reference to a packed member,
    // and a small integer prints as a number.
    EXPECT_EQ(+login.IAPType, 3);
    EXPECT_EQ(seq, 77);
    EXPECT_EQ(+login.SNum, 9);
    EXPECT_EQ(+login.nVersion, 54);
    EXPECT_STREQ(login.snsUID, "player");
    EXPECT_STREQ(login.Nation, "KR");
    EXPECT_EQ(code, 728);
    EXPECT_EQ(std::string(login.uDID), std::string(40, 'd'));
    EXPECT_STREQ(login.reqStr, "token") << "the access token is out of reach";

    ASK_LOGININFO_SARN sarn{};
    bind(&sarn, "ASK_LOGININFO_SARN", "s");
    ASSERT_EQ(run("s.GroupNo = 4\ns.Language = 'ko'\nassert(s.reqStr == nil and s.channelAccessToken == nil)"), "");
    EXPECT_EQ(+sarn.GroupNo, 4);
    EXPECT_STREQ(sarn.Language, "ko");
}

TEST_F(BoundServerRecordsTest, FriendDetailReachesItsCachedPartThroughTheBase) {
    _FRIEND_INFO info{};
    bind(&info, "_FRIEND_INFO", "f");
    // Writes through array elements must land in the record itself, so the element read from Lua
    // has to be a reference and not a copy.
    ASSERT_EQ(run("f.NickName = 'nick'\nf.nVersion = 3\nf.skillSlotinfo[3].SkillUID = 41\n"
                  "f.stEquipcharacterCollection[2].nCollectionLevel = 6\nf.FamName = 'clan'\nf.bNationPlayer = 1\n"
                  "assert(tolua.type(f) == '_FRIEND_INFO' and f.skillSlotinfo[3].SkillUID == 41)"),
              "");
    EXPECT_STREQ(info.NickName, "nick");
    EXPECT_EQ(+info.nVersion, 3);
    EXPECT_EQ(+info.skillSlotinfo[3].SkillUID, 41);
    EXPECT_EQ(+info.stEquipcharacterCollection[2].nCollectionLevel, 6);
    EXPECT_STREQ(info.FamName, "clan");
    EXPECT_EQ(+info.bNationPlayer, 1);
    // Four slots are numbered 0 to 3, so index 4 must raise an error.
    EXPECT_NE(run("f.skillSlotinfo[4].SkillUID = 1"), "") << "past the four slots";
}
