// @file Tests of the generated binding opener: the global constants against the reference list, the global
// variables and arrays, the module RANDOM_VALUE and the JSON library, through the real Lua interpreter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "data/GlobalOptionConstants.h"
#include "net/MsgWireRecords.h"
#include "progress/cCollectionAchievementScene.h"
#include "rules/ACTIVE_SKILL_INFO.h"
#include "rules/TarnelItemManager.h"
#include "script/binding/LuaBindingSupport.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/TestPaths.h"

namespace {

/// One line of the checked-in reference list: family, kind, name and (for constants) the value.
struct ReferenceName {
    std::string family, kind, name, value;
};

std::vector<ReferenceName> referenceNames() {
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::vector<ReferenceName> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ReferenceName entry;
        fields >> entry.family >> entry.kind >> entry.name;
        std::getline(fields >> std::ws, entry.value);
        names.push_back(entry);
    }
    return names;
}

/// The 64-bit value of an "__int64" user value at `index`.
std::int64_t int64At(lua_State* L, int index) {
    const void* value = tolua_tousertype(L, index, nullptr);
    return value ? *static_cast<const std::int64_t*>(value) : -1;
}

/// Lua helpers of the tests: int64(n) makes an owned "__int64", number64(v) reads one back.
int makeInt64(lua_State* L) {
    tolua_pushvalue2<__int64>(L, static_cast<__int64>(luaL_checknumber(L, 1)), "__int64");
    return 1;
}
int readInt64(lua_State* L) {
    lua_pushnumber(L, static_cast<lua_Number>(int64At(L, 1)));
    return 1;
}

class Gfx2dBindingTest : public luatest::LuaBindingTest {
protected:
    Gfx2dBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", makeInt64);
        lua_register(L, "number64", readInt64);
    }
};

// Constants whose header value differs from the list: the owning subsystem's declaration holds. The JSON type
// constants are the linked library's bit flags; the scene registry numbers its unnamed scenes in its own
// order; the rules number the disabled-target notice 22.
const std::map<std::string, double> kHeaderValues = {
    {"cJSON_False", 1}, {"cJSON_True", 2}, {"cJSON_NULL", 4}, {"cJSON_Number", 8},
    {"cJSON_String", 16}, {"cJSON_Array", 32}, {"cJSON_Object", 64},
    {"SCENE_____1", 11}, {"SCENE_____2", 12}, {"SCENE_____3", 13}, {"SCENE_____4", 14},
    {"SCENE_____5", 15}, {"SCENE_____6", 18}, {"SCENE_____7", 21}, {"SCENE_____8", 24},
    {"SCENE_____9", 27}, {"SCENE_____10", 28}, {"SCENE_____11", 29},
    {"GAME_NOTIFY_KIND_TARGET_RGN_DISABLE", 22},
};

}  // namespace

TEST_F(Gfx2dBindingTest, EveryListedConstantEvaluatesToItsValue) {
    const std::vector<ReferenceName> names = referenceNames();
    int checked = 0;
    std::set<std::string> families;
    std::vector<std::string> wrong;
    for (const ReferenceName& entry : names) {
        if (entry.kind != "constant") continue;
        families.insert(entry.family);
        lua_getglobal(L, entry.name.c_str());
        const bool isNumber = lua_type(L, -1) == LUA_TNUMBER;
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        ++checked;
        if (!isNumber) {
            wrong.push_back(entry.name + " is not bound");
            continue;
        }
        if (entry.value == "key") continue;  // a named key of the implementer's choice
        const auto header = kHeaderValues.find(entry.name);
        const double expected = header != kHeaderValues.end() ? header->second : std::stod(entry.value);
        if (std::fabs(value - expected) > 1e-6) wrong.push_back(entry.name + " = " + std::to_string(value));
    }
    EXPECT_EQ(checked, 4710);
    EXPECT_EQ(families, (std::set<std::string>{"json", "results", "rules", "scenes", "tags"}));
    std::string listed;
    for (const std::string& w : wrong) listed += w + "\n";
    EXPECT_TRUE(wrong.empty()) << listed;
}

TEST_F(Gfx2dBindingTest, EveryListedGlobalFunctionVariableAndArrayIsRegistered) {
    // Functions are plain globals; variables and arrays sit in the getters of the globals (kept from scripts).
    std::vector<std::string> missing;
    int checked = 0;
    for (const ReferenceName& entry : referenceNames()) {
        if (entry.family != "globals" || entry.kind == "constant") continue;
        ++checked;
        const std::string chunk =
            entry.kind == "function"
                ? "assert(type(" + entry.name + ") == 'function')"
                : "if rawget(__globalvars(), '" + entry.name + "') == nil then error('unbound') end";
        if (!run(chunk).empty()) missing.push_back(entry.kind + " " + entry.name);
    }
    EXPECT_EQ(checked, 308);
    std::string listed;
    for (const std::string& m : missing) listed += m + "\n";
    EXPECT_TRUE(missing.empty()) << listed;
}

TEST_F(Gfx2dBindingTest, NamesSharingAValueStayDistinctAndKeysAreNamed) {
    EXPECT_EQ(run("assert(SNS_AI == 0 and SNS_BEGIN == 0 and SNS_ASIA == 1 and SNS_JAPAN == 1)\n"
                  "assert(type(MISSION_ENCRYPT_KEY) == 'number' and type(MISSION_FILE_KEY) == 'number')\n"
                  "assert(MISSION_ENCRYPT_KEY ~= MISSION_FILE_KEY)\n"
                  "assert(math.abs(pageMoveTime - 0.5) < 1e-6 and math.abs(zoomActionTime - 0.2) < 1e-6)"),
              "");
}

TEST_F(Gfx2dBindingTest, SixtyFourBitGlobalsAliasTheNativeGlobal) {
    const std::int64_t saved = MAX_GOLD;
    MAX_GOLD = 1234567890123LL;
    ASSERT_EQ(run("seen = MAX_GOLD\n"
                  "assert(tolua.type(seen) == '__int64' and number64(seen) == 1234567890123)"),
              "");
    MAX_GOLD = 99;  // a later change is seen through the value read before
    EXPECT_EQ(run("assert(number64(seen) == 99)\n"
                  "MAX_GOLD = int64(5000000000)"),
              "");
    EXPECT_EQ(MAX_GOLD, 5000000000LL);
    MAX_GOLD = saved;
}

TEST_F(Gfx2dBindingTest, NumberGlobalsAndArraysReadAndWriteTheNativeGlobals) {
    const int savedLevel = MAX_EASYMODE_LEVEL;
    const int savedUid = FREE_RANDOMBOX_ITEMINFO_UID[4];
    ASSERT_EQ(run("MAX_EASYMODE_LEVEL = 17.9\n"
                  "FREE_RANDOMBOX_ITEMINFO_UID[4] = 321\n"
                  "assert(FREE_RANDOMBOX_ITEMINFO_UID[4] == 321)"),
              "");
    EXPECT_EQ(MAX_EASYMODE_LEVEL, 17) << "truncated toward zero";
    EXPECT_EQ(FREE_RANDOMBOX_ITEMINFO_UID[4], 321);
    // Indexes outside the declared length are refused, in reading and in writing.
    for (const char* chunk : {"local x = FREE_RANDOMBOX_ITEMINFO_UID[5]", "FREE_RANDOMBOX_ITEMINFO_UID[-1] = 1",
                              "local x = TYPE_NATION_RANKING_BONUS[3]", "FREE_RANDOMBOX_ITEMINFO_PRICE[2] = 1"})
        EXPECT_NE(run(chunk), "") << chunk;
    MAX_EASYMODE_LEVEL = savedLevel;
    FREE_RANDOMBOX_ITEMINFO_UID[4] = savedUid;
}

TEST_F(Gfx2dBindingTest, ReadOnlyGlobalsKeepTheirValue) {
    EXPECT_NE(run("cMINWORDLEN_NICKNAME = 9"), "");
    EXPECT_EQ(run("assert(cMINWORDLEN_NICKNAME == 2 and cMAXWORDLEN_NICKNAME == 12)\n"
                  "assert(cMINWORDLEN_NICKNAME_WIDTH == 217)"),
              "");
}

TEST_F(Gfx2dBindingTest, RandomValueGenerateHasItsTwoForms) {
    ASSERT_EQ(run("local a = RANDOM_VALUE.generate(int64(7))\n"
                  "local b = RANDOM_VALUE.generate(int64(7))\n"
                  "assert(tolua.type(a) == '__int64' and rawequal(a, b) == false)\n"
                  "assert(number64(a) == number64(b) and number64(a) >= 0)\n"
                  "for seed = 1, 20 do\n"
                  "  local v = number64(RANDOM_VALUE.generate(int64(10), int64(12), int64(seed)))\n"
                  "  assert(v >= 10 and v <= 12, v)\n"
                  "end\n"
                  "assert(number64(RANDOM_VALUE.generate(int64(5), int64(5), int64(3))) == 5)"),
              "");
    // Plain numbers are not 64-bit values: the unchecked form refuses them instead of reading through null.
    EXPECT_NE(run("RANDOM_VALUE.generate(7)"), "");
    EXPECT_NE(run("RANDOM_VALUE.generate(1, 2, 3)"), "");
}

TEST_F(Gfx2dBindingTest, JsonNodesParseBuildAndPrint) {
    EXPECT_EQ(run("local root = cJSON_Parse('{\"name\":\"dice\",\"count\":3,\"list\":[1,2]}')\n"
                  "local name = cJSON_GetObjectItem(root, 'name')\n"
                  "assert(name.type == cJSON_String and name.valuestring == 'dice')\n"
                  "local count = cJSON_GetObjectItem(root, 'count')\n"
                  "assert(count.type == cJSON_Number and count.valueint == 3 and count.valuedouble == 3)\n"
                  "local list = cJSON_GetObjectItem(root, 'list')\n"
                  "assert(cJSON_GetArraySize(list) == 2 and cJSON_GetArrayItem(list, 1).valueint == 2)\n"
                  "assert(cJSON_GetArrayItem(list, 0).next.valueint == 2)\n"
                  "count.valueint = 8\n"
                  "assert(cJSON_GetObjectItem(root, 'count').valueint == 8)\n"
                  "local extra = cJSON_CreateObject()\n"
                  "cJSON_AddItemToObject(extra, 'ok', cJSON_CreateTrue())\n"
                  "assert(cJSON_PrintUnformatted(extra) == '{\"ok\":true}')\n"
                  "cJSON_Delete(extra)\n"
                  "assert(cJSON_GetObjectItem(root, 'missing') == nil)\n"
                  "cJSON_Delete(root)\n"
                  "assert(cJSON_Parse('{') == nil)"),
              "");
}

TEST_F(Gfx2dBindingTest, AScriptEndsAndAttachesOnlyTheJsonNodesItOwns) {
    // empty(node): the node's box was emptied (its reads raise).
    ASSERT_EQ(run("function empty(node) return not pcall(function() return node.type end) end"), "");
    expectCalls({
        // Each was a double free or a use after free of a node before.
        {"local n = cJSON_CreateObject()\ncJSON_Delete(n)\ncJSON_Delete(n)", ""},
        {"local root = cJSON_Parse('{\"a\":[1,2]}')\ncJSON_Delete(cJSON_GetObjectItem(root, 'a'))", "did not add"},
        {"local root = cJSON_Parse('{\"a\":[1,2]}')\nlocal a = cJSON_GetObjectItem(root, 'a')\n"
         "local one = cJSON_GetArrayItem(a, 0)\ncJSON_Delete(root)\nassert(empty(a) and empty(one) and empty(root))",
         ""},
        {"local a, b = cJSON_CreateArray(), cJSON_CreateArray()\nlocal item = cJSON_CreateTrue()\n"
         "cJSON_AddItemToArray(a, item)\ncJSON_AddItemToArray(b, item)",
         "did not add"},
        {"local a = cJSON_CreateArray()\ncJSON_AddItemToArray(a, a)", "inside itself"},
        {"local a = cJSON_CreateArray()\nlocal inner = cJSON_CreateArray()\ncJSON_AddItemToArray(a, inner)\n"
         "cJSON_Delete(inner)",
         "did not add"},
        {"local a = cJSON_CreateArray()\nlocal inner = cJSON_CreateObject()\ncJSON_AddItemToArray(a, inner)\n"
         "local other = cJSON_CreateArray()\ncJSON_AddItemToObject(inner, 'x', other)\ncJSON_AddItemToArray(other, a)",
         "inside itself"},
        {"local a = cJSON_CreateArray()\nlocal item = cJSON_CreateNumber(1)\ncJSON_AddItemReferenceToArray(a, item)",
         "reference"},
        {"local o = cJSON_Parse('{\"k\":1}')\nlocal old = cJSON_GetObjectItem(o, 'k')\n"
         "cJSON_ReplaceItemInObject(o, 'k', cJSON_CreateString('v'))\nassert(empty(old))\n"
         "assert(cJSON_PrintUnformatted(o) == '{\"k\":\"v\"}')\ncJSON_Delete(o)",
         ""},
        {"local a = cJSON_Parse('[1,2,3]')\nlocal second = cJSON_GetArrayItem(a, 1)\ncJSON_DeleteItemFromArray(a, 1)\n"
         "assert(empty(second) and cJSON_GetArraySize(a) == 2)\nlocal last = cJSON_DetachItemFromArray(a, 1)\n"
         "cJSON_Delete(a)\nassert(last.valueint == 3)\ncJSON_Delete(last)",
         ""},
        {"local a = cJSON_Parse('[1]')\ncJSON_GetArrayItem(a, 0).next = a", "read-only"},
        {"cJSON_InitHooks(nil)", "allocator"},
        // The error position pointed into the text a script had parsed and Lua had collected.
        {"assert(cJSON_Parse(string.rep(' ', 64) .. '{\"a\":') == nil)\ncollectgarbage()\ncollectgarbage()\n"
         "assert(cJSON_GetErrorPtr() == '')\nassert(cJSON_Parse('[1,,2]') == nil and cJSON_GetErrorPtr() == ',2]')\n"
         "cJSON_Delete(cJSON_Parse('{}'))\nassert(cJSON_GetErrorPtr() == nil)",
         ""},
        {"left = cJSON_Parse('{\"kept\":[1,2,3]}')", ""},  // freed with the state
    });
}

TEST_F(Gfx2dBindingTest, JsonArrayBuildersTakeOneValueAndRefuseLargerCounts) {
    EXPECT_EQ(run("local node, value = cJSON_CreateIntArray(5, 1)\n"
                  "assert(value == 5 and cJSON_GetArraySize(node) == 1 and cJSON_GetArrayItem(node, 0).valueint == 5)\n"
                  "cJSON_Delete(node)\n"
                  "local texts, text = cJSON_CreateStringArray('a', 1)\n"
                  "assert(text == 'a' and cJSON_GetArrayItem(texts, 0).valuestring == 'a')\n"
                  "cJSON_Delete(texts)\n"
                  "local empty = cJSON_CreateDoubleArray(1.5, 0)\n"
                  "assert(cJSON_GetArraySize(empty) == 0)\n"
                  "cJSON_Delete(empty)"),
              "");
    for (const char* chunk : {"cJSON_CreateIntArray(5, 2)", "cJSON_CreateFloatArray(1, 3)",
                              "cJSON_CreateDoubleArray(1, 2)", "cJSON_CreateStringArray('a', 2)"})
        EXPECT_NE(run(chunk), "") << chunk;
    // A record with a count: the sender loops over the count, and Lua hands one record.
    SEND_SPOINT_INFO record{};
    tolua_pushusertype(L, &record, "SEND_SPOINT_INFO");
    lua_setglobal(L, "record");
    const std::string refused = run("CLuaUtil:getNet():SendCS_ASK_SEND_SPOINT(record, 64)");
    EXPECT_NE(refused.find("SendCS_ASK_SEND_SPOINT: a count above 1 reads past the one value"), std::string::npos)
        << refused;
}

TEST_F(Gfx2dBindingTest, FreeFunctionsOfTheNamespacesArePlainGlobals) {
    EXPECT_EQ(run("assert(STRINGUTIL == nil and STORYMODE == nil and MISSION == nil and CCQ7UIControl == nil)\n"
                  "assert(q7stricmp('Dice', 'dICE') == 0 and q7strnicmp('abc', 'abd', 2) == 0)\n"
                  "assert(IsStoryMode() == false and isTagStart(60) == true)\n"
                  "local stars, most = GetEpisodeStarCount(1, 0, 0)\n"
                  "assert(select('#', GetEpisodeStarCount(1, 0, 0)) == 2 and stars == 0 and most == 0)\n"
                  "local ok, scale = _calcBoundScale(10, 5, 0)\n"
                  "assert(type(ok) == 'boolean' and type(scale) == 'number')"),
              "");
}

TEST_F(Gfx2dBindingTest, TheFiredSkillRecordTierLookUpAndBoundedCopyAreGlobals) {
    // The fired-skill record: reading aliases the global, assigning copies a record into it.
    const ACTIVE_SKILL_INFO saved = s_ActiveSkilInfo;
    ASSERT_EQ(run("local skill = GetActiveSkillInfo()\n"
                  "skill.iSkillUID = 77\n"
                  "assert(s_ActiveSkilInfo.iSkillUID == 77)\n"
                  "local copy = ACTIVE_SKILL_INFO()\n"
                  "copy.iLandMarkIndex = 5\n"
                  "s_ActiveSkilInfo = copy\n"
                  "copy.iLandMarkIndex = 6"),
              "");
    EXPECT_EQ(int{s_ActiveSkilInfo.iLandMarkIndex}, 5);
    EXPECT_EQ(int{s_ActiveSkilInfo.iSkillUID}, 0) << "the whole record was copied";
    s_ActiveSkilInfo = saved;

    EXPECT_EQ(run("assert(CollectionachievemntSubject == nil)"), "") << "no collection scene started";

    std::vector<_RANK_TIER_INFO> rows = {{2, 1, 100}, {1, 3, 0}, {1, 2, 50}};
    tolua_pushusertype(L, &rows, "const std::vector<RANK_TIER_INFO>");
    lua_setglobal(L, "tiers");
    EXPECT_EQ(run("assert(GetRankTierInfoByScore(tiers, int64(60)) ~= nil)\n"
                  "assert(GetRankTierInfoByScore(tiers, int64(-1)) == nil)"),
              "");

    EXPECT_EQ(run("local copy, out = q7strncpy('', 'dice board', 5)\n"
                  "assert(copy == 'dice' and out == 'dice')\n"
                  "assert(q7strncpy('kept', 'x', 0) == 'kept')\n"
                  "assert(q7strncpy('', 'abc', 1e12) == 'abc')"),
              "");
}

TEST_F(Gfx2dBindingTest, OverloadedReplaceReachesTheFormItsArgumentsFit) {
    // Forms are tried from the last back: numbers take a number form, texts fall back to a text form,
    // a 64-bit value reaches its own form; the text argument comes back as an extra result.
    EXPECT_EQ(run("local out, text = replace('a[X]b', '[X]', 'c')\n"
                  "assert(out == 'acb' and text == 'acb')\n"
                  "assert(replace('a[X]b', '[X]', 5) == 'a5.0b')\n"
                  "assert(replace('a[X]b', '[X]', int64(7000000000)) == 'a7000000000b')\n"
                  "local trimmed = trim('  dice  ', ' ')\n"
                  "assert(trimmed == 'dice')"),
              "");
}

TEST_F(Gfx2dBindingTest, TheHandWrittenOpenersRunAfterThePass) {
    EXPECT_EQ(run("assert(type(cGameResultScene) == 'table' and type(cPlayBonusInfo) == 'table')\n"
                  "assert(type(cUserInfoPopup) == 'table' and type(RANDOM_VALUE) == 'table')"),
              "");
}

// A record bound under a plain name over its C++ name ("$using X = _X;") has its members on X only: a function
// that hands out or takes the record under the C++ name would give a box without members (or refuse the
// script's X). No type of the binding goes by such a C++ name.
TEST_F(Gfx2dBindingTest, RecordsBoundUnderAnotherNameAreNeverPassedUnderTheirCppName) {
    namespace fs = std::filesystem;
    const std::regex alias(R"(^\$using\s+(\w+)\s*=\s*(\w+)\s*;)");
    std::map<std::string, std::string> aliases;  // C++ name -> bound name
    for (const auto& entry : fs::directory_iterator(fs::path(testsupport::sourceDir()) / "script/binding")) {
        if (entry.path().extension() != ".pkg") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, alias)) aliases[match[2]] = match[1];
        }
    }
    ASSERT_GT(aliases.size(), 100u);
    std::vector<std::string> passed;
    for (const auto& [cppName, boundName] : aliases) {
        luaL_getmetatable(L, boundName.c_str());
        const bool bound = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!bound) continue;  // a plain C++ alias of a type the binding does not register
        for (const std::string& spelled : {cppName, "const " + cppName}) {
            luaL_getmetatable(L, spelled.c_str());
            if (!lua_isnil(L, -1)) passed.push_back(spelled + " (bound as " + boundName + ")");
            lua_pop(L, 1);
        }
    }
    EXPECT_TRUE(passed.empty()) << ::testing::PrintToString(passed);
}
