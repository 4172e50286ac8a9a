// @file Fixture of the message-builder tests: a logged-in local player, simulated connections, a table runner.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NetTestFixture.h"
#include "WireBytes.h"
#include "core/cGlobal.h"
#include "host/render/Q7Log.h"
#include "support/SentRecord.h"

namespace buildertest {

using Body = nettest::Fields;
using Bodies = std::vector<std::string>;

/// One builder call and the one message it must hand over.
struct BuilderRow {
    const char* name;                 ///< shown when the row fails
    int16_t id;                       ///< message id
    std::function<bool(cNet*)> send;  ///< calls the builder
    Body body;                        ///< the exact body
    bool master = false;              ///< sent on the master connection
};

/// The network fixture (scene manager, recording lobby as the current scene, fake clock) with a logged-in
/// local player (uid 42, user number 7, server seat 2, social id "sns42", nickname "Me", social type 1)
/// and both connections simulated; every sent message is kept with its bytes.
class BuilderFixture : public net_test::NetFixture {
protected:
    static constexpr int64_t kMyUid = 42;
    static constexpr int kMyUserNum = 7;

    void SetUp() override {
        NetFixture::SetUp();
        global = cSingleton<cGlobal>::sharedClass();
        global->setIsLogin(true);
        global->setServerTimeDiff(0);
        USERINFO me{};
        me.userUID = kMyUid;
        me.iUserNum = kMyUserNum;
        me.snsType = 1;
        std::strcpy(me.snsUID, "sns42");
        std::strcpy(me.NickName, "Me");
        global->SetMyPlayerInfo(&me, nullptr);
        global->GetMyPlayerInfo()->m_iSvrPNum = 2;
        net->setServerConnected(true);
        net->setMasterConnected(true);
        net->setRecordSentBytes(true);
        net->clearSentMessages();
        net->clearLastRefusal();
    }

    /// Each row hands over exactly its message: id, connection and bytes.
    void expectRows(const std::vector<BuilderRow>& rows) {
        for (const BuilderRow& row : rows) {
            net->clearSentMessages();
            EXPECT_TRUE(row.send(net)) << row.name << ": " << net->getLastRefusal();
            ASSERT_EQ(net->getSentMessages().size(), 1u) << row.name;
            const cNet::SentMessage& sent = net->getSentMessages()[0];
            EXPECT_EQ(sent.id, row.id) << row.name;
            EXPECT_EQ(sent.master, row.master) << row.name;
            EXPECT_EQ(sent.bytes, nettest::Plain(row.id, row.body.bytes())) << row.name;
        }
    }

    /// The builder refuses: nothing is sent and the reason is logged and kept. Answers the reason.
    std::string expectRefused(const std::function<bool(cNet*)>& send, const char* name) {
        const size_t before = net->getSentMessages().size();
        net->clearLastRefusal();
        Q7LogCapture::Start();
        const bool sentIt = send(net);
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        EXPECT_FALSE(sentIt) << name;
        EXPECT_EQ(net->getSentMessages().size(), before) << name << ": nothing sent";
        EXPECT_FALSE(net->getLastRefusal().empty()) << name;
        bool logged = false;
        for (const std::string& line : lines) logged = logged || line.find("not sent") != std::string::npos;
        EXPECT_TRUE(logged) << name << ": the refusal is logged";
        return net->getLastRefusal();
    }

    /// The bodies of the messages with the id sent so far.
    Bodies sent(int id) const { return nettest::BodiesOf(net->getSentMessages(), id); }

    cGlobal* global = nullptr;
};

}  // namespace buildertest
