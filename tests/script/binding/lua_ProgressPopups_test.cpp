// @file Tests of the attendance popup's and roll notice box's members reached from Lua on real popups: the
// notice type read through its getter, and the tab, title and reward tip refreshers called by a script.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "core/cGlobal.h"
#include "progress/AttendanceLayouts.h"
#include "progress/NoticeFixture.h"
#include "progress/cAttendanceEvent.h"
#include "script/binding/lua_Gfx2d.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"

namespace {

class ProgressPopupsBindingTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        ASSERT_TRUE(writeSpr("spr/pop_daily_bonus.q7spr", attendancetest::DailyBonus()));
        cSingleton<cGlobal>::sharedClass()->setServerTime(1000);
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_Gfx2d_open(L));
    }
    void TearDown() override {
        lua_close(L);
        NoticeFixture::TearDown();
    }
    std::string run(const std::string& chunk) { return luatest::runChunk(L, chunk); }
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
    cAttendanceEvent* openAttendance(int days) {
        _stAttendanceEvent record;
        record.kind = cAttendanceEvent::kKind28Days;
        record.firstValue = 1;
        record.secondValue = days;
        record.finalValue = 1100;
        cAttendanceEvent* popup = cAttendanceEvent::node();
        EXPECT_TRUE(popup->initPop(record, false));
        popups()->addChild(popup);
        return popup;
    }

    lua_State* L = nullptr;
};

TEST_F(ProgressPopupsBindingTest, TheNoticeTypeIsReadThroughItsGetterAndCannotBeWritten) {
    struct Case {
        int type;
        const char* text;
    };
    for (const Case& c : {Case{0, "in game"}, Case{2, "mission"}}) {
        cRollNoticeBox::ClearRollNoticeBox();
        cRollNoticeBox* box = cRollNoticeBox::ShowNoticeBox(c.text, c.type, nullptr, 0, 0);
        ASSERT_NE(box, nullptr) << c.text;
        global("box", box, "cRollNoticeBox");
        EXPECT_EQ(run("assert(box.m_iRollNoticeType == " + std::to_string(c.type) + ")"), "") << c.text;
        EXPECT_NE(run("box.m_iRollNoticeType = 4"), "") << "read-only";
        EXPECT_EQ(box->getType(), c.type);
    }
    cRollNoticeBox::ClearRollNoticeBox();
}

TEST_F(ProgressPopupsBindingTest, AScriptRefreshesTheAttendanceTabsTitlesAndTip) {
    cAttendanceEvent* popup = openAttendance(10);
    global("popup", popup, "cAttendanceEvent");
    auto* shown = popup->getControlAsCCQ7MenuItemSprite("<btn>tab02");
    auto* other = popup->getControlAsCCQ7MenuItemSprite("<btn>tab03");
    ASSERT_TRUE(shown && other);
    shown->setEnabled(true);
    other->setEnabled(false);
    ASSERT_EQ(run("popup:updateTab()"), "");
    EXPECT_FALSE(shown->isEnabled()) << "the shown week's tab";
    EXPECT_TRUE(other->isEnabled());

    CCQ7Font* title = popup->getControlAsCCQ7Font("<text>title");
    ASSERT_NE(title, nullptr);
    title->setText("##DAY## days left");
    _stAttendanceEvent later = popup->getRecord();
    later.secondValue = 20;
    popup->setMonthAttendEvent(later);
    ASSERT_EQ(run("popup:updateText()"), "");
    EXPECT_EQ(std::string(title->getText().c_str()), "8 days left") << "filled from the record now held";

    const size_t children = popup->getChildrenCount();
    EXPECT_EQ(run("popup:showRewardTip(nil, 3)"), "");
    EXPECT_EQ(popup->getChildrenCount(), children) << "no tip without a slot";
}

}  // namespace
