// @file Tests of the generated record bindings: every bound field is written from Lua and found at its offset in
// the native record (texts cut to their bound, arrays held to their length), read back, and the fields each
// class registers match the checked-in name list.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "BoundRecordsTable.h"
#include "BoundRecordsTable_clan.h"
#include "BoundRecordsTable_server.h"
#include "BoundRecordsTable_game.h"
#include "BoundRecordsTable_layouts.h"
#include "BoundRecordsTable_rest.h"
#include "BoundRecordsTable_last.h"
#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/ClientLobbyRecords.h"
#include "data/GlobalClientRecords.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/TestPaths.h"

namespace {

// Tests Lua bindings of native records from a table: a Record lists its fields with offset, width,
// kind and length, which the FIELD macros derive from the struct itself. The first test walks
// records(), binds a zeroed buffer as the global r, writes sampleValue() from Lua and fetches the
// bytes with readInteger(), so the native layout judges the result and not the binding's own
// getter. The name test holds the same table against binding_names.txt. The remaining tests cover
// what the table cannot express, such as base classes, nested records, pointers, operators and
// functions.
enum class Kind { Int, Float, Bool, Int64, Text, Record, Pointer };

/// One bound field: its Lua name, where it lies in the native record and how many elements it has (0 for a
/// plain field, the length for an array, the buffer size for a text).
struct Field {
    const char* name;
    std::size_t offset;
    std::size_t width;  // bytes of one element
    Kind kind;
    std::size_t count;
    // Also true for float and double, so their samples are negative as well.
    bool isSigned;
};

// The type name does double duty: tolua needs it as the registered class name, and listedMembers()
// looks it up as the class column of the name list.
struct Record {
    const char* type;  // the Lua name
    const char* family;
    // Sets the length of the test buffer, and with it the place of the guard byte.
    std::size_t size;
    std::vector<Field> fields;
};

// Peels one array dimension per call, because is_signed_v is false for an array type: int[2][3]
// goes to int[3], then to int, and answers true.
template <class T>
constexpr bool isSignedOf() {
    if constexpr (std::is_array_v<T>) return isSignedOf<std::remove_extent_t<T>>();
    else return std::is_signed_v<T>;
}

/// Elements of an array (of its last dimension for a text of two), 0 for a plain member.
template <class T>
constexpr std::size_t countOf() {
    // The last dimension is the length of one text: char[4][64] has rank 2, so extent 1 gives 64,
    // and char[64] has rank 1, so extent 0 gives 64 too.
    if constexpr (std::is_array_v<T>) return std::extent_v<T, std::rank_v<T> - 1>;
    else return 0;
}

template <class T>
constexpr Kind kindOf() {
    using E = std::remove_all_extents_t<T>;
    // The order matters: char and bool are integral types, so they have to be picked out before
    // the size test and the Int fallback. A uint8 array or flag ends as Int here, which is why
    // TEXT_FIELD and BOOL_FIELD state their kind themselves.
    if constexpr (std::is_same_v<E, char>) return Kind::Text;
    else if constexpr (std::is_same_v<E, bool>) return Kind::Bool;
    else if constexpr (std::is_floating_point_v<E>) return Kind::Float;
    else if constexpr (std::is_pointer_v<E>) return Kind::Pointer;
    else if constexpr (std::is_class_v<E>) return Kind::Record;
    else if constexpr (sizeof(E) == 8 && std::is_integral_v<E>) return Kind::Int64;
    else return Kind::Int;
}

// A field of `S`; arrays count their elements, texts their buffer (a two-dimensional text its first row).
#define FIELD(S, F)                                                                                          \
    Field {                                                                                                  \
        #F, offsetof(S, F), sizeof(std::remove_all_extents_t<decltype(S::F)>), kindOf<decltype(S::F)>(),     \
            countOf<decltype(S::F)>(), isSignedOf<decltype(S::F)>()                                          \
    }
// A 64-bit field bound as a Lua number.
#define NUMBER64_FIELD(S, F) \
    Field { #F, offsetof(S, F), 8, Kind::Int, 0, true }
// A byte array bound as a text.
#define TEXT_FIELD(S, F) \
    Field { #F, offsetof(S, F), 1, Kind::Text, countOf<decltype(S::F)>(), false }
// A uint8 field bound as a boolean.
#define BOOL_FIELD(S, F)                                                                                     \
    Field { #F, offsetof(S, F), 1, Kind::Bool, countOf<decltype(S::F)>(), false }

// A field bound under the listed Lua name `L` where its header names it `F`.
#define FIELD_AS(S, F, L)                                                                                    \
    Field {                                                                                                  \
        #L, offsetof(S, F), sizeof(std::remove_all_extents_t<decltype(S::F)>), kindOf<decltype(S::F)>(),     \
            countOf<decltype(S::F)>(), isSignedOf<decltype(S::F)>()                                          \
    }
// The member has to be an array. A plain member would get count 0, and the text test's count - 1
// would wrap around to a huge length.
#define TEXT_FIELD_AS(S, F, L) \
    Field { #L, offsetof(S, F), 1, Kind::Text, countOf<decltype(S::F)>(), false }

// Built on the first call and shared by the tests that loop over it, so the returned reference
// stays valid for the whole run.
const std::vector<Record>& records() {
    // Nothing separates the macros here, so the entries of each table have to end in a comma.
    static const std::vector<Record> all = {
        ORVITH_BOUND_RECORDS
        ORVITH_BOUND_RECORDS_CLAN
        ORVITH_BOUND_RECORDS_SERVER
        ORVITH_BOUND_RECORDS_GAME
        ORVITH_BOUND_RECORDS_LAYOUTS
        ORVITH_BOUND_RECORDS_REST
        ORVITH_BOUND_RECORDS_LAST
        {"GameResultsHistory", "packet_records", sizeof(GameResultsHistory),
         {FIELD(GameResultsHistory, index), FIELD(GameResultsHistory, userUID), FIELD(GameResultsHistory, score),
          FIELD(GameResultsHistory, nickName), BOOL_FIELD(GameResultsHistory, bankrupt),
          BOOL_FIELD(GameResultsHistory, win), FIELD(GameResultsHistory, teamFlag),
          FIELD(GameResultsHistory, gameEndDate), FIELD(GameResultsHistory, finishType),
          FIELD(GameResultsHistory, mapKind), FIELD(GameResultsHistory, seedType),
          FIELD(GameResultsHistory, addGold), FIELD(GameResultsHistory, snsType),
          FIELD(GameResultsHistory, myWeekRankScore), FIELD(GameResultsHistory, gradeShieldLeftCount)}},
        {"sFloatBanner", "data_records", sizeof(sFloatBanner),
         {FIELD(sFloatBanner, eventNumber), FIELD(sFloatBanner, osCheck), FIELD(sFloatBanner, eventType),
          FIELD(sFloatBanner, sort), FIELD(sFloatBanner, showMinLevel), FIELD(sFloatBanner, showMaxLevel),
          FIELD(sFloatBanner, sprName), FIELD(sFloatBanner, mulitSceneName), FIELD(sFloatBanner, linkType),
          FIELD(sFloatBanner, linksprName), FIELD(sFloatBanner, linkmulitSceneName),
          FIELD(sFloatBanner, linkValue), FIELD(sFloatBanner, stockID)}},
        {"stFloatingData", "data_records", sizeof(stFloatingData),
         {FIELD(stFloatingData, noticeInfo), FIELD(stFloatingData, BannerInfo), FIELD(stFloatingData, isAlways),
          FIELD(stFloatingData, isEnableBuy)}},
    };
    return all;
}

/// Listed members their headers do not declare yet (the name check reports them by this list).
const std::set<std::string> kHeaderLacks = {ORVITH_HEADER_LACKS ORVITH_HEADER_LACKS_SERVER ORVITH_HEADER_LACKS_GAME};

/// Fields of the listed records that scripts never see (a log-in request's reqStr carries the access token).
const char* const kSecrets[] = {"Password", "channelAccessToken", "reqStr"};

/// The reference list's members by class: (group, name) pairs, read once.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>>& listedMembersByClass() {
    // The lambda runs once, when the static is initialised. If the file cannot be opened, the loop
    // ends at once and the map stays empty; the name check then fails for records with fields
    // instead of passing unnoticed.
    static const auto byClass = [] {
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> out;
        std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string family, kind, cls, group, name;
            // Words are split at white space, and the first one is read just to step over its
            // column. A blank or short line leaves the later words empty, so without "member" in
            // second place it adds nothing.
            words >> family >> kind >> cls >> group >> name;
            if (kind == "member") out[cls].emplace_back(group, name);
        }
        return out;
    }();
    return byClass;
}

/// The members of `groups` the reference list gives `type`.
std::set<std::string> listedMembers(const std::string& type, const std::set<std::string>& groups) {
    std::set<std::string> names;
    const auto& byClass = listedMembersByClass();
    const auto found = byClass.find(type);
    // A class the list does not know yields an empty set, not an error; the comparison in the name
    // check is what reports it.
    if (found == byClass.end()) return names;
    for (const auto& member : found->second)
        if (groups.count(member.first)) names.insert(member.second);
    return names;
}

/// A distinct value for element `i` of field `f` that fits its width and sign.
long long sampleValue(const Field& f, std::size_t i) {
    // For offset 8 and element 2 this is 56 + 6 + 1 = 63, which a signed four-byte field receives
    // as -63 and an Int64 field as 63 * 1000003 = 63000189. Int64 samples return early and stay
    // positive.
    const long long base = static_cast<long long>(f.offset * 7 + i * 3 + 1);
    if (f.kind == Kind::Int64) return base * 1000003LL;
    // The limits keep both signs in range: 120 lies under the 127 of a signed byte and 30000 under
    // the 32767 of a signed short. One million is still exact in a float, so comparing after the
    // round trip needs no tolerance.
    const long long limit = f.width >= 4 ? 1000000 : (f.width == 2 ? 30000 : 120);
    const long long value = base % limit;
    return f.isSigned ? -value : value;
}

// Copies the bytes out with memcpy because a field of a packed record may lie at an address its
// type could not be read from directly.
long long readInteger(const unsigned char* at, const Field& f) {
    long long out = 0;
    // Floats come first, since the width alone cannot tell a float from a four-byte integer. The
    // cast back to an integer loses nothing, as the samples are whole numbers.
    if (f.kind == Kind::Float) {
        double value = 0;
        if (f.width == sizeof(float)) {
            float narrow;
            std::memcpy(&narrow, at, sizeof(narrow));
            value = narrow;
        } else {
            std::memcpy(&value, at, sizeof(value));
        }
        return static_cast<long long>(value);
    }
    switch (f.width) {
    case 1: out = f.isSigned ? static_cast<long long>(static_cast<int8_t>(*at)) : *at; break;
    case 2: {
        uint16_t v;
        std::memcpy(&v, at, 2);
        // Without the signed cast the bytes FF FF would read as 65535 and not as -1.
        out = f.isSigned ? static_cast<int16_t>(v) : v;
        break;
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, at, 4);
        // The cast to long long in the unsigned branch is needed: with a bare uint32_t there, both
        // branches would convert to unsigned, and -1 would come out as 4294967295.
        out = f.isSigned ? static_cast<int32_t>(v) : static_cast<long long>(v);
        break;
    }
    default: std::memcpy(&out, at, 8);
    }
    return out;
}

// Passes the opener of the Gfx2d bindings to the base fixture, whose state L the helpers use. Both
// helpers lend Lua a native address without giving it ownership.
class BoundRecordsTest : public luatest::LuaBindingTest {
protected:
    BoundRecordsTest() : LuaBindingTest(tolua_Gfx2d_open) {}

    /// A zeroed record of `size` bytes (with a guard byte behind it) bound as the global `r`.
    unsigned char* bind(const Record& record) {
        // Refilling wipes the previous field's writes and may move the storage, so an earlier
        // returned pointer must not be used after another bind().
        memory_.assign(record.size + 1, 0);
        // The guard is not zero, so that a stray terminating NUL written just past the record
        // shows up as well.
        memory_[record.size] = 0xA5;
        tolua_pushusertype(L, memory_.data(), record.type);
        lua_setglobal(L, "r");
        return memory_.data();
    }
    /// `object` bound as the global `name` of the Lua type `type`.
    void expose(void* object, const char* type, const char* name) {
        // The object belongs to the caller and has to outlive every script that uses the global.
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
    // Backs the global r, so it has to live as long as scripts may touch that record.
    std::vector<unsigned char> memory_;
};

}  // namespace

// Binds afresh for each field, so that any byte found changed outside it can be blamed on that one
// write.
TEST_F(BoundRecordsTest, EveryFieldIsWrittenAtItsOffsetAndReadBack) {
    for (const Record& record : records()) {
        SCOPED_TRACE(record.type);
        for (const Field& f : record.fields) {
            SCOPED_TRACE(f.name);
            unsigned char* base = bind(record);
            unsigned char* at = base + f.offset;
            const std::string field = std::string("r.") + f.name;
            if (f.kind == Kind::Text) {
                // The text is eight longer than the buffer to force a cut: with a count of 64, 72
                // letters are assigned and 63 plus the NUL must remain. run() yields the error
                // text, or an empty string when the script succeeds.
                const std::string wrote = run(field + " = string.rep('t', " + std::to_string(f.count + 8) + ")");
                if (wrote.find("is no master server of the game's configuration") != std::string::npos) {
                    // A server's host takes only a configured master's host: refused, nothing written.
                    EXPECT_EQ(at[0], 0);
                    continue;
                }
                ASSERT_EQ(wrote, "");
                EXPECT_EQ(std::string(reinterpret_cast<char*>(at)), std::string(f.count - 1, 't')) << "cut to its bound";
                // If the field is the last one in the record, the byte behind it is the guard;
                // otherwise it belongs to whatever follows and must still be zero.
                EXPECT_EQ(at[f.count], f.offset + f.count == record.size ? 0xA5 : 0) << "nothing written behind it";
                // A getter that relied on strlen would run on into the next field here, so the
                // full count of letters is expected back, one more than a write can store.
                std::memset(at, 'u', f.count);  // no NUL: the read stops at the bound
                EXPECT_EQ(run("assert(" + field + " == string.rep('u', " + std::to_string(f.count) + "))"), "");
                continue;
            }
            if (f.kind == Kind::Record || f.kind == Kind::Pointer) continue;  // below
            // A plain field has count 0 but still holds one element to test.
            const std::size_t elements = f.count == 0 ? 1 : f.count;
            for (std::size_t i = 0; i < elements; ++i) {
                // Bound arrays are indexed from 0 as in C, not from 1 as Lua tables are.
                const std::string slot = f.count == 0 ? field : field + "[" + std::to_string(i) + "]";
                const long long value = sampleValue(f, i);
                const std::string lua = f.kind == Kind::Bool ? "true" : std::to_string(value);
                ASSERT_EQ(run(slot + " = " + lua), "");
                // Looks at the native bytes before reading through Lua, because a setter and a
                // getter sharing the same wrong offset would agree with each other.
                const long long stored = readInteger(at + i * f.width, f);
                EXPECT_EQ(stored, f.kind == Kind::Bool ? 1 : value) << slot;
                // An Int64 field comes back as an __int64 object and not as a Lua number, so here
                // just its type is compared; its value has been checked in memory above.
                const std::string back = f.kind == Kind::Int64 ? "tolua.type(" + slot + ") == '__int64'"
                                         : f.kind == Kind::Bool ? slot + " == true"
                                                                : slot + " == " + lua;
                EXPECT_EQ(run("assert(" + back + ")"), "") << slot;
            }
            if (f.count > 0) {
                // With a count of 3 the valid indices are 0 to 2, so writing [3] and reading [-1]
                // must both raise an error. The byte check below also catches a write that was
                // reported as an error yet still landed.
                EXPECT_NE(run(field + "[" + std::to_string(f.count) + "] = 1"), "") << "past its length";
                EXPECT_NE(run("local x = " + field + "[-1]"), "");
            }
            // An ASSERT stops at the first changed byte, where EXPECT could report hundreds for
            // one misplaced write.
            for (std::size_t b = 0; b < record.size; ++b) {
                if (b >= f.offset && b < f.offset + f.width * elements) continue;
                ASSERT_EQ(base[b], 0) << "byte " << b << " outside the field changed";
            }
            EXPECT_EQ(base[record.size], 0xA5);
        }
    }
}

TEST_F(BoundRecordsTest, SixtyFourBitFieldsAliasAndTakeNumbers) {
    GameResultsHistory record{};
    // Has eight different bytes, and doubles of this size are 16 apart, so a value ending in 08
    // cannot pass through a Lua number unchanged. An exact copy in gendateEnd's place therefore
    // shows that the 64 bits were carried over directly.
    record.index = 0x0102030405060708LL;
    tolua_pushusertype(L, &record, "GameResultsHistory");
    lua_setglobal(L, "h");
    // The first member shares the record's address, and tolua++ keeps its objects by address, so
    // pushing index as an __int64 must not turn h itself into one.
    ASSERT_EQ(run("key = h.index\n"
                  "assert(tolua.type(h) == 'GameResultsHistory', 'reading the first member keeps the record')\n"
                  "h.gameEndDate = key\nh.addGold[2] = 77"),
              "");
    EXPECT_EQ(static_cast<int64_t>(record.gameEndDate), 0x0102030405060708LL);
    EXPECT_EQ(static_cast<int64_t>(record.addGold[2]), 77);
    // key was read while index held the large value. Storing it now gives 5, as it refers to the
    // record's memory and is no snapshot.
    record.index = 5;
    ASSERT_EQ(run("h.score[0] = key"), "");
    EXPECT_EQ(static_cast<int64_t>(record.score[0]), 5) << "a read member aliases it";
    EXPECT_NE(run("h.index = 'text'"), "");
}

// Sets fields of the record and of its Lua base through one object, then checks them in the single
// native struct. The 100 letters of NickName must be cut to 64 in memory and read back the same.
TEST_F(BoundRecordsTest, UserRecordReachesItsHeadThroughItsBase) {
    USERINFO user{};
    tolua_pushusertype(L, &user, "USERINFO");
    lua_setglobal(L, "u");
    ASSERT_EQ(run("u.userUID = 77\nu.NickName = string.rep('n', 100)\nu.OPTION.isHideFlag = 1\n"
                  "u.FamID = 9\nu.UNum = 5\nu.sarnMemberId = 'm'\n"
                  "assert(tolua.type(u) == 'USERINFO' and u.NickName == string.rep('n', 64))"),
              "");
    // Copied to locals first because EXPECT_EQ takes its arguments by reference, which a packed
    // member may not allow.
    const int64_t uid = user.userUID;
    const int64_t clan = user.FamID;
    const int32_t number = user.UNum;
    EXPECT_EQ(uid, 77);
    EXPECT_EQ(clan, 9);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(std::string(user.NickName), std::string(64, 'n'));
    EXPECT_EQ(user.OPTION.isHideFlag, 1);
    EXPECT_STREQ(user.sarnMemberId, "m");
    EXPECT_EQ(user.snsUID[0], '\0') << "nothing else of the head changed";
}

TEST_F(BoundRecordsTest, FloatingEntriesNestTheirNoticeAndPointTheirBanner) {
    // BannerInfo keeps this object's address, so the banner has to outlive f.
    sFloatBanner banner{};
    banner.sort = 9;
    tolua_pushusertype(L, &banner, "sFloatBanner");
    lua_setglobal(L, "banner");
    // An object from new() stays alive until delete() is called on it, while the one from
    // stFloatingData() is left to Lua's garbage collector. A fresh entry starts with isEnableBuy
    // set and isAlways clear, and an entry with isAlways set sorts before one without.
    ASSERT_EQ(run("f = stFloatingData:new()\n"
                  "f.noticeInfo.KIND = 10\nf.noticeInfo.TITLE = 'hello'\n"
                  "assert(tolua.type(f) == 'stFloatingData' and f.isEnableBuy and not f.isAlways)\n"
                  "f.BannerInfo = banner\n"
                  "assert(f.BannerInfo.sort == 9)\n"
                  "local g = stFloatingData()\n"
                  "g.isAlways = true\n"
                  "assert(g < f and not (f < g))"),
              "");
    lua_getglobal(L, "f");
    // The pointer outlasts the pop, because the global f still holds the object and nothing frees
    // it before f:delete().
    auto* data = static_cast<stFloatingData*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    ASSERT_NE(data, nullptr);
    const int32_t kind = data->noticeInfo.KIND;  // a packed member
    EXPECT_EQ(kind, 10);
    EXPECT_STREQ(data->noticeInfo.TITLE, "hello");
    // Compares addresses: the entry must refer to the banner itself, not to a copy with equal
    // contents.
    EXPECT_EQ(data->BannerInfo, &banner);
    // Frees the native object, so data must not be used after this.
    EXPECT_EQ(run("f:delete()"), "");
}

TEST_F(BoundRecordsTest, StoredEventReachesItsTextsThroughItsBaseAndRecordsNest) {
    _EVENT_INFO event{};
    PUZZLEINFO puzzle{};
    // Owned by the test, since expose() passes on just the address; it is deleted after the last
    // script that goes through g.
    GAMEINFO* game = new GAMEINFO{};
    expose(&event, "_EVENT_INFO", "e");
    expose(&puzzle, "PUZZLEINFO", "p");
    expose(game, "GAMEINFO", "g");
    // Chained writes such as g.Ui[3].UNum work because reading a nested record gives a reference
    // into its parent. With a copy, the script would succeed and the native values checked below
    // would stay zero.
    ASSERT_EQ(run("e.TITLE = string.rep('t', 100)\ne.REWARD_OPTION[9] = 5\ne.DAILY_RESET = 3\n"
                  "assert(tolua.type(e) == '_EVENT_INFO' and e.TITLE == string.rep('t', 60))\n"
                  "p.PuzzleCount.UsePuzzleCount[5] = 6\np.isComplete = true\n"
                  "g.Ri.RoomNum = 12\ng.Ui[3].UNum = 4"),
              "");
    EXPECT_EQ(std::string(event.parent.TITLE), std::string(60, 't'));
    const int32_t option = event.parent.REWARD_OPTION[9], reset = event.DAILY_RESET;
    EXPECT_EQ(option, 5);
    EXPECT_EQ(reset, 3);
    const int32_t used = puzzle.PuzzleCount.UsePuzzleCount[5];
    EXPECT_EQ(used, 6);
    EXPECT_TRUE(puzzle.isComplete);
    const int16_t room = game->Ri.RoomNum;
    const int32_t seat = game->Ui[3].UNum;
    EXPECT_EQ(room, 12);
    EXPECT_EQ(seat, 4);
    EXPECT_NE(run("g.Ui[4].UNum = 1"), "") << "past the seats";
    delete game;
}

// Compares the table with the list in both directions, then asks Lua itself whether the fields and
// functions exist, as equal name sets alone say nothing about what was registered.
TEST_F(BoundRecordsTest, RegisteredFieldsMatchTheNameList) {
    for (const Record& record : records()) {
        SCOPED_TRACE(record.type);
        std::set<std::string> bound;
        for (const Field& f : record.fields) bound.insert(f.name);
        std::set<std::string> listed = listedMembers(record.type, {"variables", "arrays"});
        for (const char* secret : kSecrets) {
            // A secret is taken out of the expected names, because the table must not bind it, and
            // has to read nil. Classes whose list lacks that name are skipped.
            if (listed.erase(secret) == 0) continue;
            bind(record);
            EXPECT_EQ(run(std::string("assert(r.") + secret + " == nil)"), "") << secret << " is never bound";
        }
        // Erasing invalidates the current iterator, so the loop goes on from the one erase()
        // returns. Exceptions are keyed as type, dot, member.
        for (auto it = listed.begin(); it != listed.end();)
            it = kHeaderLacks.count(std::string(record.type) + "." + *it) ? listed.erase(it) : std::next(it);
        EXPECT_EQ(bound, listed);
        // Functions are looked up on the class table, so this needs no object.
        for (const std::string& function : listedMembers(record.type, {"functions", "static"})) {
            if (kHeaderLacks.count(std::string(record.type) + "." + function)) continue;
            EXPECT_EQ(run("assert(type(" + std::string(record.type) + "." + function + ") == 'function')"), "") << function;
        }
        // Every field reads as something in Lua (an unbound name reads nil).
        bind(record);
        // The zeroed record does not upset the nil check: 0, false and the empty string all differ
        // from nil in Lua.
        for (const Field& f : record.fields) {
            if (f.kind == Kind::Pointer) continue;  // a null pointer reads nil
            EXPECT_EQ(run(std::string("assert(r.") + f.name + " ~= nil)"), "") << f.name;
        }
    }
}

TEST_F(BoundRecordsTest, KeyFunctionsAnswerTheRowKey) {
    LUCKY_ITEM_PACK pack{};
    tolua_pushusertype(L, &pack, "LUCKY_ITEM_PACK");
    lua_setglobal(L, "pack");
    EXPECT_EQ(run("pack.Index = 42\nassert(pack:GetKey() == 42)"), "");
    // Called with a dot, so that nil is passed as the row; pack:GetKey() would supply the object.
    EXPECT_NE(run("LUCKY_ITEM_PACK.GetKey(nil)"), "") << "a nil row is an error";
}

TEST_F(BoundRecordsTest, ClanAndRankServerRecordsReachTheirHeadThroughTheirBase) {
    stSC_FAM_MEMBER_COLOR color{};
    stSR_ASK_FAMILY_RANK_INFO ask{};
    stFAMILY_MEMBER_INFO member{};
    stSC_FAM_INFO clan{};
    expose(&clan, "stSC_FAM_INFO", "clan");
    expose(&color, "stSC_FAM_MEMBER_COLOR", "color");
    expose(&ask, "stSR_ASK_FAMILY_RANK_INFO", "ask");
    expose(&member, "stFAMILY_MEMBER_INFO", "member");
    // The negative ColorIndex shows that the sign survives, and the overlong name that inherited
    // texts are cut as well.
    ASSERT_EQ(run("color.Result_Code = 31\ncolor.userUID = 77\ncolor.ColorIndex = -2\n"
                  "ask.requestUID = 5\nask.famID = 6\nask.endIndex = 9\n"
                  "member.szNickName = string.rep('n', 100)\nmember.MemberGrade = 2\nmember.DonateTotalPoint = 8\n"
                  "member.isOnline = 1\nclan.Result_Code = 1301\nclan.requestType = 2\n"
                  "assert(tolua.type(member) == 'stFAMILY_MEMBER_INFO' and member.MemberGrade == 2)"),
              "");
    const int32_t result = color.Result_Code, colour = color.ColorIndex;
    const int64_t user = color.userUID, request = ask.requestUID, askedClan = ask.famID, donated = member.DonateTotalPoint;
    EXPECT_EQ(result, 31);
    EXPECT_EQ(user, 77);
    EXPECT_EQ(colour, -2);
    EXPECT_EQ(request, 5);
    EXPECT_EQ(askedClan, 6);
    EXPECT_EQ(member.nickName(), std::string(64, 'n'));
    EXPECT_EQ(member.MemberGrade, 2);
    EXPECT_EQ(donated, 8);
    EXPECT_EQ(member.isOnline, 1);
    EXPECT_EQ(member.snsUID[0], '\0') << "nothing else of the head changed";
    // Lua's Result_Code is the header's result in this record, while in stSC_FAM_MEMBER_COLOR both
    // names are the same.
    const int32_t clanResult = clan.result, clanRequest = clan.requestType, lastIndex = ask.endIndex;
    EXPECT_EQ(clanResult, 1301);
    EXPECT_EQ(clanRequest, 2);
    EXPECT_EQ(lastIndex, 9);
}

TEST_F(BoundRecordsTest, RecordFunctionsOperatorsAndConstants) {
    stCARD_DICTIONARY_INFO card{};
    std::strcpy(card.szInfo, "card");
    stFurniture furniture{};
    furniture.iFurnitureID = 12;
    // first is (user 1, social type 0, kind 9) and second is (1, 1, 0). Comparing kinds before
    // social types would put second in front, so first < second proves the order of the keys. same
    // is a copy of first, so neither may sort before the other.
    stBase_friend_alret first{}, second{}, same{};
    first.nUserUId = 1;
    first.nAlret_type = 9;
    second.nUserUId = 1;
    second.nSnsType = 1;
    same = first;
    expose(&card, "stCARD_DICTIONARY_INFO", "card");
    expose(&furniture, "stFurniture", "furniture");
    expose(&first, "stBase_friend_alret", "first");
    expose(&second, "stBase_friend_alret", "second");
    expose(&same, "stBase_friend_alret", "same");
    // clear() must empty the native text itself, which the next check reads without going through
    // Lua.
    EXPECT_EQ(run("assert(card.szInfo == 'card')\ncard:clear()\nassert(card.szInfo == '')"), "");
    EXPECT_EQ(card.szInfo[0], '\0');
    EXPECT_EQ(run("assert(furniture:GetKey() == 12)"), "");
    EXPECT_EQ(run("assert(first == same and not (first == second))\n"
                  "assert(first < second and not (second < first) and not (first < same))"),
              "")
        << "ordered by user, social type, then alert kind";
    // Scripts compare against these names, so the numbers behind them are pinned here.
    EXPECT_EQ(run("assert(SERVER_STATUS_TYP.RUN_SERVER == 0 and SERVER_STATUS_TYP.MAINTENENCE_SERVER == 1 and "
                  "SERVER_STATUS_TYP.DIE_SERVER == 2)"),
              "");
}
