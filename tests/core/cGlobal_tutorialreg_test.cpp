// @file Tests of the global state's answer whether a tutorial counts as played or reported.
#include <gtest/gtest.h>

#include "core/GlobalStateFixture.h"
#include "script/CScriptMgr.h"

namespace {

using GlobalTutorialRegTest = testsupport::GlobalStateTest;

TEST_F(GlobalTutorialRegTest, PlayedFlagOrReportListCountsAsPlayed) {
    EXPECT_FALSE(global->isPlayedTutorialWithRegMessage(12)) << "no flag, no tutorial manager";
    global->m_mapPlayedTutorialFlag[12] = static_cast<eTUTORIAL_FLAG>(2);
    EXPECT_TRUE(global->isPlayedTutorialWithRegMessage(12)) << "any stored flag";
    CScriptMgr tutorials;
    EXPECT_FALSE(global->isPlayedTutorialWithRegMessage(30));
    tutorials.RegSendTotorial(30, false);
    EXPECT_TRUE(global->isPlayedTutorialWithRegMessage(30)) << "waiting in the report list";
    EXPECT_FALSE(global->isPlayedTutorialWithRegMessage(31));
}

}  // namespace
