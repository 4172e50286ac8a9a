// @file Tests of the connection boxes: single instances, their answers and the update notice.
#include "net/cConnectionMessageBox.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "support/SentRecord.h"
#include "ui/MessageBoxFixture.h"
#include "support/ProbeRecorder.h"

namespace {

using msgbox_test::MessageBoxFixture;

// Opens each connection box, presses its buttons through sendCommand and checks what follows:
// sockets closed, a login sent, support opened or the scene changed to the intro. The fixture
// supplies the scene manager and the network client, and settle() lets pending closings and scene
// changes finish before they are checked. Apart from the version notice, which replaces its
// predecessor, the boxes asked for twice here return null the second time.
class cConnectionMessageBoxTest : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        registerRecording({SCENE_INTRO});
    }
    void TearDown() override {
        // The zone manager is a shared object, so it is dropped here to keep one test's state out
        // of the next.
        cSingleton<cZoneManager>::purgeSharedClass();
        MessageBoxFixture::TearDown();
    }
    int sentMaster(int id) const {
        int count = 0;
        // The comparison adds 1 or 0, so a message counts only if the id matches and it went to
        // the master connection.
        for (const cNet::SentMessage& message : net->getSentMessages()) count += message.id == id && message.master;
        return count;
    }
};

TEST_F(cConnectionMessageBoxTest, TwoLoginElsewhereReportsShowOneBoxAndNoLeavesForTheIntro) {
    net->setMasterConnected(true);
    cConnectionMessageBox* box = cConnectionMessageBox::ShowMessageBoxDoubleConnection();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, box->getType());
    EXPECT_EQ(box, cConnectionMessageBox::s_pDoubleConnection);
    // While the first box is open, a repeated report gets null instead of a second box, so callers
    // must expect a null result.
    EXPECT_EQ(nullptr, cConnectionMessageBox::ShowMessageBoxDoubleConnection());
    EXPECT_EQ(1u, boxes(cMessageBox::kMessageBoxTag).size());
    EXPECT_EQ(1073741824, box->getLocalZOrder());

    ASSERT_TRUE(box->sendCommand("<btn>noBtn"));
    // The connection is already closed when the command returns; the scene change and the cleared
    // pointer are checked only after settle().
    EXPECT_FALSE(net->checkMasterScoket());
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID());
    EXPECT_EQ(nullptr, cConnectionMessageBox::s_pDoubleConnection) << "cleared with the box";
}

TEST_F(cConnectionMessageBoxTest, YesLogsInAgainWithTheForceFlagAndBringsTheIndicatorBack) {
    net->setMasterConnected(true);
    // The bytes of the login are read back below, so recording is switched on before the button
    // sends it.
    net->setRecordSentBytes(true);
    cGlobal::sharedClass()->setloginUUID("uuid-5");
    cGlobal::sharedClass()->setCountry("KR");
    // The indicator must be up before the box opens, because the box notes whether it was shown
    // and brings it back on yes.
    manager->SetShowReconnectIndicator();
    cConnectionMessageBox* box = cConnectionMessageBox::ShowMessageBoxDoubleConnection();
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->getReconnectIndicatorWasShown());
    EXPECT_EQ(nullptr, lobby()->getChildByTag(cSceneManager::kTagReconnectIndicator)) << "hidden for the box";
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    // This must stop the test on failure: back() on an empty list is undefined.
    ASSERT_EQ(1, sentMaster(4001));
    const std::string& bytes = net->getSentMessages().back().bytes;
    // Guards the reads below: a 16-byte header, 4 bytes, a 65-byte text and the flag need at least
    // 86 bytes, with the flag at index 85.
    ASSERT_GE(bytes.size(), 16u + 4 + 65 + 1);
    // The text is read up to its first zero byte, so the rest of the 65-byte field is not
    // compared.
    EXPECT_EQ(std::string("uuid-5"), std::string(bytes.data() + 20));
    EXPECT_EQ(1, bytes[16 + 4 + 65]) << "the force flag";
    EXPECT_NE(nullptr, lobby()->getChildByTag(cSceneManager::kTagReconnectIndicator));
    EXPECT_TRUE(box->getIsClosingPopup());
}

TEST_F(cConnectionMessageBoxTest, WithdrawalRollbackYesSetsTheFlagAndNoClosesBothSockets) {
    cConnectionMessageBox* box = cConnectionMessageBox::ShowMessageWithDrawalRollback();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(nullptr, cConnectionMessageBox::ShowMessageWithDrawalRollback());
    ASSERT_TRUE(box->sendCommand("<btn>yesBtn"));
    EXPECT_TRUE(cGlobal::sharedClass()->getWithDrawlRollback());
    // The first box has to be gone before the next request, which would otherwise return null as a
    // duplicate.
    settle();

    // Both connections are set up first, so the two checks at the end prove that the button closed
    // them.
    net->setMasterConnected(true);
    net->setServerConnected(true);
    box = cConnectionMessageBox::ShowMessageWithDrawalRollback();
    ASSERT_NE(nullptr, box);
    ASSERT_TRUE(box->sendCommand("<btn>closeBtn"));
    EXPECT_FALSE(net->checkMasterScoket());
    EXPECT_FALSE(net->checkServerScoket());
}

TEST_F(cConnectionMessageBoxTest, ErrorBoxesReconnectOrLeaveForTheIntro) {
    cConnectionMessageBox* error = cConnectionMessageBox::ShowMessageBoxError(5);
    ASSERT_NE(nullptr, error);
    EXPECT_EQ(0, error->getType());
    // Empties the trace so that a socket closing recorded earlier cannot satisfy the check below.
    // The support test does the same.
    cCallTrace::clear();
    ASSERT_TRUE(error->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(cCallTrace::contains("cNet::CloseAllSocket")) << "the reconnect closes the sockets first";
    EXPECT_TRUE(error->getIsClosingPopup());
    settle();

    // The probe's count may already include reports from before, so only the increase by one is
    // checked.
    const int before = testprobe::errorDisconnectCount();
    cConnectionMessageBox* leave = cConnectionMessageBox::ShowMessageBoxErrorDisconnect("gs1203", "mg3822");
    ASSERT_NE(nullptr, leave);
    EXPECT_EQ(before + 1, testprobe::errorDisconnectCount());
    ASSERT_TRUE(leave->sendCommand("<btn>okBtn"));
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID());
}

TEST_F(cConnectionMessageBoxTest, AWithdrawalBoxOpensTheSupportOnce) {
    cConnectionMessageBox* box = cConnectionMessageBox::ShowMessageWithDrawal2();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(nullptr, cConnectionMessageBox::ShowMessageWithDrawal2());
    cCallTrace::clear();
    ASSERT_TRUE(box->sendCommand("<btn>okBtn"));
    EXPECT_TRUE(cCallTrace::contains("cKZUIView::showCustomerSupportView(0)"));
    settle();
    EXPECT_EQ(SCENE_INTRO, manager->getCurSceneID());
}

TEST_F(cConnectionMessageBoxTest, ANewVersionNoticeReplacesTheOneBeforeIt) {
    Q7SprWriter common;
    common.sheet(32, 16);
    common.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
    // Both notice scenes are written because the two popups below are created with different
    // settings.
    for (const char* name : {"server_notice5", "server_notice6"}) common.multiScene(name, 1000).bound(0, {0, 0}, {400, 200});
    ASSERT_TRUE(writeSpr("spr/pop_common.q7spr", common));
    cNewVersionMessagePopup* first = cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::ChoiceSetting);
    ASSERT_NE(nullptr, first);
    // Holds a reference to the first popup. Replacing it may drop the last other reference, and
    // the getParent() call below would then use a destroyed object.
    gfx::RefPtr<cNewVersionMessagePopup> keep(first);
    cNewVersionMessagePopup* second =
        cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::CompulsorySetting);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(nullptr, first->getParent());
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(1u, boxes(cMessageBox::kMessageBoxTag).size());
    EXPECT_EQ(second, boxes(cMessageBox::kMessageBoxTag)[0]);
    EXPECT_EQ(1073741824, second->getLocalZOrder());
}

}  // namespace
