// @file Fixture of the lobby's message tests: the real lobby, the my-items and clan home scenes, item rows and a
// broadcast of wire bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "clan/cClanHomeScene.h"
#include "core/SceneManagerTestSupport.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/UserDefault.h"
#include "items/cExchangeSystem.h"
#include "items/cMyItemMain.h"
#include "platform/BluetoothInterface.h"
#include "support/SentRecord.h"
#include "text/CLocalizeManager.h"
#include "lobby/cLobbyScene.h"
#include "net/WireBytes.h"
#include "rules/TarnelItemRecords.h"
#include "shop/smartPurchasingGuidance.h"
#include "social/cMailBox.h"
#include "host/render/Q7FileUtils.h"
#include "support/ProbeRecorder.h"
#include "tests/support/ScopedTempDir.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace lobbytest {

/// Writes a string table of exactly these entries into the folder, puts the folder on the search path and
/// loads it (the caller purges the table and clears the search path).
inline void loadTexts(const testsupport::ScopedTempDir& dir,
                      const std::vector<std::pair<const char*, const char*>>& texts) {
    std::vector<fixture::FileEntry> entries;
    for (const auto& text : texts) {
        fixture::FileEntry entry;
        entry.key = text.first;
        entry.text = text.second;
        entries.push_back(entry);
    }
    const std::string table = fixture::CurrentFormat({entries});
    FILE* out = std::fopen(dir.file("ADD_ALL_EX").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(table.data(), 1, table.size(), out);
    std::fclose(out);
    Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
    ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("ADD_ALL_EX"));
}

/// Item tables filled directly.
class TestItems : public cTarnelItemManager {
public:
    using TarnelItemManager::m_mapItemInfo;
    using TarnelItemManager::m_mapRankingPackage;
    /// A row of the id with the item kind (the int32 at offset 24).
    void add(int id, int kind) {
        _ITEM_INFO row{};
        row.itemInfoUID = id;
        row.itemType = kind;
        m_mapItemInfo[id] = row;
    }
};

class LobbyMessageTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        manager->_RemoveScene(SCENE_LOBBY);
        manager->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        manager->_RemoveScene(SCENE_MYITEMMAIN);
        manager->_InsertScene(SCENE_MYITEMMAIN, cMyItemMain::scene());
        manager->_RemoveScene(SCENE_CLANHOME);
        manager->_InsertScene(SCENE_CLANHOME, cClanHomeScene::scene());
        registerRecording({SCENE_ROOM, SCENE_INGAME, SCENE_RECONNECT, SCENE_INGAMELOADING});
        lobby = dynamic_cast<cLobbyScene*>(manager->GetSceneBase(SCENE_LOBBY));
        ASSERT_NE(lobby, nullptr);
        showScene(SCENE_LOBBY);
        global = cSingleton<cGlobal>::sharedClass();
        me = global->GetMyPlayerInfo();
        me->UI.userUID = 1000;
        global->getInventory()->setTarnelItemManager(&items);
        net->setServerConnected(true);
        net->setMasterConnected(true);
        global->setIsLogin(true);
        boxBase = testprobe::messageBoxCount();
        cCallTrace::clear();
    }
    void TearDown() override {
        if (cGlobal* g = cSingleton<cGlobal>::getInstance()) g->getInventory()->setTarnelItemManager(nullptr);
        cSingleton<smartPurchasingGuidance>::purgeSharedClass();
        cSingleton<CLocalizeManager>::purgeSharedClass();
        cSingleton<BluetoothInterface>::purgeSharedClass();
        cSingleton<cExchangeSystem>::purgeSharedClass();
        gfx::UserDefault::getInstance()->deleteValueForKey("PickedCardUID");
        SceneManagerFixture::TearDown();
    }

    /// Broadcasts a message with the id and body as the network pump would.
    void receive(int id, const nettest::Fields& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body.bytes());
        manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
    }
    /// The same with every shorter body (each must change nothing): `check` is run after each.
    template <class Check>
    void receiveTruncated(int id, const nettest::Fields& body, Check check) {
        const nettest::Bytes whole = body.bytes();
        for (size_t n = 0; n < whole.size(); ++n) {
            std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(whole.begin(), whole.begin() + n));
            manager->RecvPacketProcess(&message[0], id, static_cast<int>(message.size()));
            check(n);
        }
    }

    int newBoxes() const { return testprobe::messageBoxCount() - boxBase; }
    /// Ids of the messages sent since the last clearSent.
    std::vector<int> sentIds() const {
        std::vector<int> ids;
        for (const auto& sent : net->getSentMessages()) ids.push_back(sent.id);
        return std::vector<int>(ids.begin() + static_cast<std::ptrdiff_t>(sentBase), ids.end());
    }
    void clearSent() { sentBase = net->getSentMessages().size(); }
    int sentCount(int id) const {
        int n = 0;
        for (int sent : sentIds()) n += sent == id ? 1 : 0;
        return n;
    }
    void show(SCENE id) { showScene(id); }

    cLobbyScene* lobby = nullptr;
    cGlobal* global = nullptr;
    cPlayer* me = nullptr;
    TestItems items;
    int boxBase = 0;
    size_t sentBase = 0;
};

}  // namespace lobbytest
