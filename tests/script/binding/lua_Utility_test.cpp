// @file Tests of the utility, network and story classes' binding through the real Lua interpreter: the static
// utility class on its class table (results, several results, overload fall-back, variables, constants), the
// file functions kept inside the writable root, and the functions a release build leaves out.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "script/binding/LuaBindingSupport.h"
#include "script/binding/lua_Gfx2d.h"
#include "story/CStoryModeManager.h"
#include "data/UserBuffInfo.h"
#include "support/ScopedTempDir.h"
#include "text/CLocalizeManager.h"
#include "text/cFunctionOnOff.h"
#include "text/cStringTable.h"
#include "text/cStyleFont.h"
#include "text/cUtil.h"

namespace {

// Runs small Lua chunks against the classes that tolua_Gfx2d_open registers and compares what
// comes back with the expected values. Most checks go through a table of expressions, which eval
// turns into text so that numbers, booleans and type names compare alike. Where a call changes
// native state, the test also looks at the C++ object, static or file behind it. The string table,
// story manager and localize manager are shared by the whole process, so the tests that touch them
// purge them again. A derived fixture adds two temporary folders, one as the writable root and one
// outside it.
class UtilityBindingTest : public luatest::LuaBindingTest {
protected:
    UtilityBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        // The base goes first because it provides L, which the registration below needs. int64
        // lets a chunk hand over a boxed 64-bit value, as in int64(907), where a plain Lua number
        // would be a different type to the binding.
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
    }
    /// The value of a Lua expression as text ("error: ..." when it fails).
    std::string eval(const std::string& expression) {
        // The whole result list goes into tostring, which uses the first value. A function with
        // two results, such as GetAtoiReplaceDoubleQuotationMarks, therefore evaluates to its
        // first one, "42"; rows that want the others use select or a table.
        const std::string error = run("__result = tostring(" + expression + ")");
        if (!error.empty()) return "error: " + error;
        lua_getglobal(L, "__result");
        // The text is copied before the pop, because Lua may free the string's memory once it has
        // left the stack.
        std::string value = lua_tostring(L, -1);
        lua_pop(L, 1);
        return value;
    }
};

bool exists(const std::string& path) {
    struct stat info;
    // lstat does not follow a symbolic link, so a link counts as existing by itself, whatever has
    // become of its target.
    return ::lstat(path.c_str(), &info) == 0;
}

// The temporary stream closes at the end of the statement, so the file is complete on disk when
// the call returns. The parent folder has to exist already, since a stream creates no folders.
void writeFile(const std::string& path) { std::ofstream(path) << "x"; }

}  // namespace

TEST_F(UtilityBindingTest, StaticFunctionsAnswerOnTheClassTable) {
    struct Row {
        // A label for the failure message; it takes no part in the comparison.
        const char* function;
        std::string expression, expected;
    };
    // Expected values are written as Lua prints them. select('#', ...) counts results, and
    // select(n, ...) inside a list is cut to one value, which is why the row with four results
    // calls its function four times. Its false and nil go through tostring because table.concat
    // accepts strings and numbers alone. In the divideDigitNumber row, 907 with a count of 1 gives
    // the count 1 and the last digit 7.
    const std::vector<Row> rows = {
        {"isPossibleIndex", "cUtil:isPossibleIndex(3, 2)", "true"},
        {"isPossibleIndex", "cUtil:isPossibleIndex(3, 3)", "false"},
        {"getGradeStringByType", "cUtil:getGradeStringByType(3)", "A+"},
        {"URLencode", "cUtil:URLencode('a b/c')", "a%20b/c"},
        {"URLdecode", "cUtil:URLdecode('a%20b')", "a b"},
        {"GetAtoiReplaceDoubleQuotationMarks", "cUtil:GetAtoiReplaceDoubleQuotationMarks('\"42\"')", "42"},
        // A std::string reference parameter comes back as a further result.
        {"GetAtoiReplaceDoubleQuotationMarks",
         "select('#', cUtil:GetAtoiReplaceDoubleQuotationMarks('\"42\"'))", "2"},
        {"GetAtoi64ReplaceDoubleQuotationMarks",
         "tolua.type((cUtil:GetAtoi64ReplaceDoubleQuotationMarks('\"5\"')))", "__int64"},
        {"encryptWithBase64", "cUtil:decryptWithBase64(cUtil:encryptWithBase64('abc'))", "abc"},
        {"NumToMoney", "cUtil:NumToMoney(int64(1234567), 0, '')", "1,234,567"},
        // Three results from the reference parameters; the text form is tried first and falls back.
        {"getLocalTimeYYYYMMDD", "select('#', cUtil:getLocalTimeYYYYMMDD(0, 0, 0))", "3"},
        {"getLocalTimeYYYYMMDD", "select(2, cUtil:getLocalTimeYYYYMMDD(0, 0, 0)) >= 1", "true"},
        // The count of digits, then the one digit written through the pointer.
        {"divideDigitNumber", "table.concat({cUtil:divideDigitNumber(int64(907), 0, 1, true)}, ',')", "1,7"},
        // Four results; the bytes start empty, not as the script's text.
        {"myDb_SelectDb_Excute",
         "table.concat({tostring(select(1, cUtil:myDb_SelectDb_Excute('none', 5, 'abc', 7))),"
         " select(2, cUtil:myDb_SelectDb_Excute('none', 5, 'abc', 7)),"
         " tostring(select(3, cUtil:myDb_SelectDb_Excute('none', 5, 'abc', 7))),"
         " select(4, cUtil:myDb_SelectDb_Excute('none', 5, 'abc', 7))}, ',')",
         "false,0,nil,0"},
        {"constants", "cUtil.LEFTSIDE .. cUtil.RIGHTSIDE", "12"},
        {"cUtilRank", "(function() local r = cUtilRank() return r:GetCount() .. ',' .. r:GetRankScore(int64(5)) end)()",
         "0,-1"},
        {"CLocalizeManager", "CLocalizeManager:GetLocalizeFuncIDWithMapKind(8)", "59"},
        {"CLocalizeManager", "CLocalizeManager:GetLocalizeFuncIDWithMapKind(3)", "0"},
        {"cFunctionOnOff", "cFunctionOnOff():getFuncIDByName('none')", std::to_string(LOCALIZE_SARN_FUNCID_END)},
        {"CEventProgress",
         "(function() local e = CEventProgress(1, 5, 2) e:SetCheckValue(4)\n"
         "  return table.concat({e:GetType(), e:GetTargetValue(), e:GetCheckValue(), tostring(e:IsComplete())}, ',') end)()",
         "1,5,4,false"},
        {"variables", "tolua.type(cUtil.rankingMan)", "cUtilRank"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after one has failed.
    for (const Row& row : rows) EXPECT_EQ(eval(row.expression), row.expected) << row.function;
}

// The script sees other names than the C++ fields: character is letter, styleIndex is style,
// firstLineAscent is upper. Each native field gets its own value first, so that a name bound to
// the wrong field shows up as a wrong text.
TEST_F(UtilityBindingTest, StyledTextAndBuffRecordsReachTheirFieldsUnderTheListedNames) {
    stLetterInfo letter;
    // 0x41 is 65, the number that the script reads back in "65,3".
    letter.character = 0x41;
    letter.styleIndex = 3;
    letter.inBaseFont = false;
    letter.spaceOrLineEnd = true;
    stStyleInfo style;
    style.scale = 1.5f;
    style.hasColor = true;
    style.hasShadow = true;
    stBoundingInfo bounds;
    bounds.firstLineAscent = 7.0f;
    bounds.followingHeights = 12.0f;
    bounds.lastDescent = -3.0f;
    BuffInfo buff{8, 25, 1700000000};
    // tolua_pushusertype hands Lua the address without ownership, so the collector does not delete
    // these stack objects, and a script's writes land directly in them.
    tolua_pushusertype(L, &letter, "stLetterInfo");
    lua_setglobal(L, "letter");
    tolua_pushusertype(L, &style, "stStyleInfo");
    lua_setglobal(L, "style");
    tolua_pushusertype(L, &bounds, "stBoundingInfo");
    lua_setglobal(L, "bounds");
    tolua_pushusertype(L, &buff, "BuffInfo");
    lua_setglobal(L, "buff");
    // A 64-bit member arrives as a boxed __int64, so LimitDate is checked by its type here, while
    // the plain numbers are checked by value.
    const struct {
        const char* expression;
        const char* expected;
    } rows[] = {
        {"stLetterInfo.UTF8_BUFFER", "8"},
        {"letter.letter .. ',' .. letter.style", "65,3"},
        {"tostring(letter.isBaseFont) .. ',' .. tostring(letter.renderskip) .. ',' .. tostring(letter.lengthskip)",
         "false,true,false"},
        {"style.fontScale .. ',' .. tostring(style.isTextColor) .. ',' .. tolua.type(style.textColor)",
         "1.5,true,gfx::Color4B"},
        {"tostring(style.isOutlineColor) .. ',' .. tostring(style.isShadowColor)", "false,true"},
        {"bounds.upper .. ',' .. bounds.height .. ',' .. bounds.lower", "7,12,-3"},
        {"buff.Kind .. ',' .. buff.Value .. ',' .. tolua.type(buff.LimitDate)", "8,25,__int64"},
    };
    for (const auto& row : rows) EXPECT_EQ(eval(row.expression), row.expected) << row.expression;
    // Now the other direction, from script to field. The assertion stops the test if any
    // assignment raises, since the field checks below would then compare stale values. LimitDate
    // also accepts a plain Lua number.
    ASSERT_EQ(run("letter.style = 5\nstyle.isShadowColor = false\nbounds.lower = -4\n"
                  "buff.Value = 30\nbuff.LimitDate = 12"),
              "");
    EXPECT_EQ(letter.styleIndex, 5);
    EXPECT_FALSE(style.hasShadow);
    EXPECT_FLOAT_EQ(bounds.lastDescent, -4.0f);
    EXPECT_EQ(buff.value, 30);
    EXPECT_EQ(buff.endTime, 12);
}

TEST_F(UtilityBindingTest, TheStringTableIsMadeOnItsClassTableAndOnlyTheGamePurgesIt) {
    // Asking twice must give the same object; a second table made by the second call would fail
    // the comparison.
    EXPECT_EQ(run("local table = cStringTable:sharedClass()\n"
                  "assert(tolua.type(table) == 'cStringTable' and cStringTable:sharedClass() == table)"),
              "");
    // The address is kept so that the check after the refused purge can tell the same object from
    // a replacement.
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // The function is absent from the class table, so the call raises an error, and that error
    // names purgeSharedClass.
    EXPECT_NE(run("cStringTable:purgeSharedClass()").find("purgeSharedClass"), std::string::npos);
    EXPECT_EQ(cSingleton<cStringTable>::getInstance(), table) << "a script cannot end it";
    // Ended from C++, so that the next test in this process starts without a table.
    cSingleton<cStringTable>::purgeSharedClass();
}

TEST_F(UtilityBindingTest, VariablesReachTheNativeStatics) {
    // The static outlives the test, so its value is put back at the end. The checks between are
    // EXPECTs, which do not leave the function early, so the restoring line is reached even when
    // one fails.
    const float saved = cUtil::s_fAbilityGageEffectStartPercent;
    // 0.25 and 0.5 are exact in binary, so neither the float nor its text form suffers from
    // rounding.
    EXPECT_EQ(run("cUtil.s_fAbilityGageEffectStartPercent = 0.25"), "");
    EXPECT_FLOAT_EQ(cUtil::s_fAbilityGageEffectStartPercent, 0.25f);
    cUtil::s_fAbilityGageEffectStartPercent = 0.5f;
    EXPECT_EQ(eval("cUtil.s_fAbilityGageEffectStartPercent"), "0.5");
    cUtil::s_fAbilityGageEffectStartPercent = saved;
}

TEST_F(UtilityBindingTest, ACountAboveOneIsRefusedWhereOnlyOneValueIsHanded) {
    // The third argument is the count, here 3, while the binding has room for a single digit
    // behind the pointer. It has to refuse before the native function runs; eval returns the
    // refusal as text.
    EXPECT_NE(eval("cUtil:divideDigitNumber(int64(907), 0, 3, true)").find("a count above 1"), std::string::npos);
}

TEST_F(UtilityBindingTest, TheChecksumTokenIsNotBound) {
    // rawget reads the getter table without going through metamethods. The two ranking getters are
    // asserted first to prove that this is the right table; otherwise a nil for the token could
    // simply mean that the lookup went astray.
    EXPECT_EQ(run("local get = rawget(__class(cUtil), '.get')\n"
                  "assert(get.rankingMan ~= nil and get.lastWeekRankingMan ~= nil)\n"
                  "assert(get.s_strSecurityCheckSumToken == nil and cUtil.s_strSecurityCheckSumToken == nil)"),
              "");
}

TEST_F(UtilityBindingTest, AReleaseBuildLeavesOutTheWithdrawalPurchaseAndCheatFunctions) {
#ifndef NDEBUG
    // The expectation follows NDEBUG as this test is compiled, so the same list checks presence in
    // a debug build and absence in a release build.
    const std::string expected = "true";
#else
    const std::string expected = "false";
#endif
    const char* const debugOnly[] = {
        "cNet.SendCS_ACCOUNT_WITHDRAWAL", "cNet.SendCS_IAP_VERIFY", "cNet.SendCS_IAP_VERIFY_REMAIN",
        "cNet.SendCS_IAP_FAIL", "cNet.SendCS_IAP_SUCCESS", "cNet.SendCS_SarnIAPSuccess",
        "CStoryModeManager.setCheatGameWin", "CStoryModeManager.setAiTurnOff", "CStoryModeManager.setAiControl",
    };
    // A name missing from its class table reads as nil and gives "false". If the class itself were
    // missing, eval would return an "error: ..." text, which matches neither expectation, so that
    // case fails too.
    for (const char* name : debugOnly) EXPECT_EQ(eval(std::string(name) + " ~= nil"), expected) << name;
    // Their neighbours stay bound in every build.
    const char* const bound[] = {
        "cNet.SendCS_IAP_START", "cNet.SendCS_ASK_LAST_FAILED_IAP_ORDERID", "CStoryModeManager.getCheatGameWin",
        "CStoryModeManager.getAiControl", "CStoryModeManager.setSpecialStageCheck",
    };
    for (const char* name : bound) EXPECT_EQ(eval(std::string(name) + " ~= nil"), "true") << name;
}

TEST_F(UtilityBindingTest, TheStoryManagerIsReachedThroughItsPairsAndSixtyFourBitValues) {
    STORYMODE::CStoryModeManager* stories = STORYMODE::CStoryModeManager::sharedClass();
    // Pushed under its full namespaced name, the form in which the class is registered.
    tolua_pushusertype(L, stories, "STORYMODE::CStoryModeManager");
    lua_setglobal(L, "stories");
    EXPECT_EQ(run("stories:setStoryModePlayStage(1003)\n"
                  "stories:setStoryMode_Uid(int64(77))\n"
                  "assert(stories:getStoryModePlayStage() == 1003)\n"
                  "assert(tolua.type(stories:getStoryMode_Uid()) == '__int64')\n"
                  "assert(tolua.type(stories.__cSingleton_CStoryModeManager___) ~= nil)"),
              "");
    // Reading the values again in C++ proves that the script changed this very manager and not a
    // copy.
    EXPECT_EQ(stories->getStoryModePlayStage(), 1003);
    EXPECT_EQ(stories->getStoryMode_Uid(), 77);
    // Clears the stage and uid set above for later tests. The Lua global must not be used after
    // this, as its object is gone.
    STORYMODE::CStoryModeManager::purgeSharedClass();
}

/// A writable root with a folder, a file, and links that lead to a folder outside it.
class WritableRootBindingTest : public UtilityBindingTest {
protected:
    void SetUp() override {
        // The folders come before the files, and the files before the links, since each step
        // relies on the one ahead of it.
        UtilityBindingTest::SetUp();
        ::mkdir(root.file("data").c_str(), 0700);
        ::mkdir(root.file("keep").c_str(), 0700);
        writeFile(root.file("data/a.txt"));
        writeFile(root.file("keep/b.txt"));
        writeFile(outside.file("victim.txt"));
        // These must succeed: without the links, the names 'out' and 'outfile' would merely be
        // missing, and their refusal would prove nothing about links.
        ASSERT_EQ(::symlink(outside.path().c_str(), root.file("out").c_str()), 0);
        ASSERT_EQ(::symlink(outside.file("victim.txt").c_str(), root.file("outfile").c_str()), 0);
        // A manager left by an earlier test is dropped first, so the root set here is the one in
        // force.
        CLocalizeManager::purgeSharedClass();
        CLocalizeManager::sharedClass()->SetWritableRootPath(root.path() + "/");
    }
    void TearDown() override {
        CLocalizeManager::purgeSharedClass();
        UtilityBindingTest::TearDown();
    }

    // Both folders are members, so they last until the fixture is destroyed, which is after
    // TearDown.
    testsupport::ScopedTempDir root{"lua_root"};
    testsupport::ScopedTempDir outside{"lua_outside"};
};

TEST_F(WritableRootBindingTest, HostileScriptsCannotLeaveTheWritableRoot) {
    // The last part of the path, so that '/tmp/abc' gives 'abc'. With it the relative names below
    // can climb one step and come down into the other folder.
    const std::string outsideName = outside.path().substr(outside.path().rfind('/') + 1);
    // The names fail for different reasons. Some are absolute, and some climb out: 'keep/../..'
    // goes from keep to the root and then above it. 'out/victim.txt' looks harmless as text and
    // leaves the root through a link. '' and 'data/..' stand for the root itself, which must not
    // be removed.
    const std::vector<std::string> hostile = {
        "cUtil:removeFile('" + outside.file("victim.txt") + "', 0)",
        "cUtil:removeFile('../" + outsideName + "/victim.txt', 0)",
        "cUtil:removeFile('data/../../" + outsideName + "/victim.txt', 0)",
        "cUtil:removeFile('out/victim.txt', 0)",
        "cUtil:removeFile('outfile', 0)",
        "cUtil:removeFile(nil, 0)",
        "cUtil:removeDirectory('out')",
        "cUtil:removeDirectory('" + outside.path() + "')",
        "cUtil:removeDirectory('')",
        "cUtil:removeDirectory('data/..')",
        "cUtil:removeDirectory('..')",
        "cUtil:SetFilePath('/sdcard/game')",
        "cUtil:SetFilePath('keep/../..')",
        "cUtil:isDirectoryExistInternal('" + outside.path() + "')",
        "cUtil:isDirectoryExistInternal('out')",
        "cUtil:isDirectoryExistInternal('/')",
    };
    // The exact message is required, so an unrelated error, such as a type error for the nil
    // argument, does not pass as a refusal.
    for (const std::string& chunk : hostile)
        EXPECT_NE(run(chunk).find("only a name inside the writable root"), std::string::npos) << chunk;
    // An error alone does not prove that nothing was done first, so the files are checked as well.
    // For 'out' it is the link itself that must remain.
    EXPECT_TRUE(exists(outside.file("victim.txt")));
    EXPECT_TRUE(exists(root.file("data/a.txt")));
    EXPECT_TRUE(exists(root.file("keep/b.txt")));
    EXPECT_TRUE(exists(root.file("out")));
}

TEST_F(WritableRootBindingTest, NamesInsideTheRootReachTheFileFunctions) {
    // 'data/./x/../a.txt' comes down to data/a.txt although no folder x exists, so the name is
    // resolved as text before the file system sees it. A missing file gives false and no error.
    // 'keep/' is removed together with the file inside it, and SetFilePath takes the empty name
    // that removeDirectory refuses.
    EXPECT_EQ(run("assert(cUtil:removeFile('data/./x/../a.txt', 0) == true)\n"
                  "assert(cUtil:removeFile('data/missing.txt', 0) == false)\n"
                  "assert(cUtil:removeDirectory('keep/') == true)\n"
                  "assert(cUtil:isDirectoryExistInternal('data') and not cUtil:isDirectoryExistInternal('missing'))\n"
                  "cUtil:SetFilePath('')\ncUtil:SetFilePath('data')"),
              "");
    EXPECT_FALSE(exists(root.file("data/a.txt")));
    EXPECT_FALSE(exists(root.file("keep")));
    EXPECT_TRUE(exists(root.file("data")));
    EXPECT_TRUE(exists(outside.file("victim.txt")));
}

TEST_F(WritableRootBindingTest, WithoutAWritableRootEveryNameIsRefused) {
    // Drops the root that SetUp has set. The name used next is valid otherwise, so the missing
    // root is what makes the call fail.
    CLocalizeManager::purgeSharedClass();
    EXPECT_NE(run("cUtil:removeFile('data/a.txt', 0)"), "");
    EXPECT_TRUE(exists(root.file("data/a.txt")));
}
