// @file Tests of the special-stage process's step functions through the real Lua interpreter on an object a
// script made with new: without a turn engine every step does nothing and answers its neutral value.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "script/binding/lua_Gfx2d.h"
#include "story/CBoardSpecialStageProcess.h"

namespace {

// Makes the process object from Lua as the global p before the test body and deletes it from Lua
// afterwards, so creation and deletion go through the binding too.
class SpecialStageStepsBindingTest : public luatest::LuaBindingTest {
protected:
    SpecialStageStepsBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        // The bankruptcy row passes int64(300); without this global the script would stop at
        // calling a nil value.
        lua_register(L, "int64", luatest::makeInt64);
        ASSERT_EQ(run("p = CBoardSpecialStageProcess:new()"), "");
    }
    void TearDown() override {
        // An object made with new is not garbage collected by tolua, so the script deletes it,
        // before the base teardown while run still has its interpreter.
        EXPECT_EQ(run("p:delete()"), "");
        LuaBindingTest::TearDown();
    }
};

}  // namespace

TEST_F(SpecialStageStepsBindingTest, EveryStepWithoutAnEngineDoesNothing) {
    const struct {
        const char* call;
        const char* expected;
    } rows[] = {
        {"isPossibleNextStep()", "false"},
        {"canUseSpecialModeEffect()", "false"},
        {"sendActive()", "false"},
        {"preTurnProcess()", "nil"},
        {"sendPreNotify()", "nil"},
        {"turnProcess()", "nil"},
        {"endSpecialStageMode()", "nil"},
        {"sendCreateSleigh()", "nil"},
        {"sendCreateBomb(-1, false)", "nil"},
        {"sendCreateBomb(3, true)", "nil"},
        {"sendThrowBomb()", "nil"},
        {"sendThrowFestival()", "nil"},
        {"sendMagicStruct()", "nil"},
        {"sendForceTakeOver()", "nil"},
        {"sendExchangeCity()", "nil"},
        {"DotoTollUp(5)", "nil"},
        {"ProcessBankruptcyByBomb(1, 0, int64(300))", "nil"},
        {"DotoThrowFestival()", "nil"},
        {"ProcessThrowFestival_Auto()", "nil"},
        {"DotoMagicBuild()", "nil"},
        {"ProcessChangeStructMagic_Auto()", "nil"},
        {"ProcessForceTakeOver_Auto()", "nil"},
        {"DoToExchangeCity()", "nil"},
        {"ProcessExchangeCity_Auto()", "nil"},
        {"isShowNoticePopup()", "false"},
        {"checktoNotify()", "false"},
        {"sendNotify()", "nil"},
        {"sendChangePos()", "nil"},
        {"ProcessBoardBlock(3)", "nil"},
        {"ProcessGetBomb(3)", "false"},
        {"setProcessTime(2)", "nil"},
    };
    lua_getglobal(L, "p");
    // Reads the native pointer out of p so that the state checks below bypass the binding. It
    // stays valid after the pop because p is not deleted before TearDown.
    const auto* made = static_cast<const STORYMODE::CBoardSpecialStageProcess*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    ASSERT_NE(made, nullptr);
    // The rows share one object, so the checks after a call name the row that moved it.
    for (const auto& row : rows) {
        // The parentheses cut the call to exactly one value: a method that returns nothing, such
        // as (p:sendNotify()), then reads as nil instead of as no value at all.
        EXPECT_EQ(luatest::evalText(L, std::string("(p:") + row.call + ")"), row.expected) << row.call;
        // Nothing moved: the firing has no step and nothing is due.
        EXPECT_EQ(made->getStep(), STORYMODE::eSpecialStageStep_None) << row.call;
        EXPECT_FALSE(made->getPreNotified() || made->getRepeat()) << row.call;
    }
}
