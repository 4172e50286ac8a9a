// @file Fixture of the local story server's tests: a prepared stage, the engine on a stepped clock, the requests
// as the relay hands them over and the messages the local server queued for the player.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/cGlobal.h"
#include "data/GlobalDataManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "net/CCommMsg.h"
#include "rules/CRulesTickSource.h"
#include "rules/TurnState.h"
#include "story/CBoardProcessClient.h"
#include "story/CChannelClient.h"
#include "story/CNetworkManager.h"
#include "story/CRoomClient.h"
#include "tests/story/StoryFixture.h"

namespace storytest {

/// One message the local server queued for the player.
struct Sent {
    int id;
    std::string body;
    template <class T>
    T as() const {
        T record{};
        std::memcpy(&record, body.data(), std::min(sizeof(T), body.size()));
        return record;
    }
};

class LocalServerFixture : public StoryFixture {
protected:
    static constexpr int kStage = 1001;
    static constexpr int64_t kStartMoney = 5000;

    void SetUp() override {
        StoryFixture::SetUp();
        _STORYMODE_SUBINFO& row = addStage(kStage);
        row.PlayerStartMoney = kStartMoney;
        row.MaxTurnCount = 20;
        row.UseTakeover = 1;
        USERINFO& player = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI;
        player.userUID = kPlayerUid;
        player.iUserNum = 31;
    }
    void TearDown() override {
        if (optionsInventory) optionsInventory->setGlobalDataManager(previousOptions);
        StoryFixture::TearDown();
    }
    /// The inventory reads the seed options of `options` until the test ends.
    void useOptions() {
        optionsInventory = cSingleton<cGlobal>::sharedClass()->getInventory();
        previousOptions = optionsInventory->getGlobalDataManager();
        optionsInventory->setGlobalDataManager(&options);
    }
    /// Starts the stage (prepared and loading) on the stepped clock; the player's messages are forgotten.
    void prepare() {
        ASSERT_EQ(1, start(kStage));
        board()->SetTickSource(&tick);
        relay()->Clear();
    }
    /// Prepared, loading complete and the real start's tick.
    void startPlaying() {
        prepare();
        room()->GameLoadingComplete();
        room()->OnGlobalGameTimer();
        relay()->Clear();
    }
    static STORYMODE::CChannelClient* channel() { return STORYMODE::GetChannelClient(); }
    static STORYMODE::CRoomClient* room() { return STORYMODE::GetRoomClient(); }
    static STORYMODE::CBoardProcessClient* board() { return STORYMODE::GetBoardProcessClient(); }

    static std::string str(const nettest::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
    /// The relay hands the request (header and body) to the channel.
    static void request(int id, const std::string& body) {
        const std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(body.begin(), body.end()));
        channel()->ProcessPacket(message.data(), static_cast<int>(message.size()), id);
    }
    template <class T>
    static void request(int id, const T& record, int cut = 0) {
        std::string body(reinterpret_cast<const char*>(&record), sizeof(T));
        body.resize(body.size() - static_cast<size_t>(cut));
        request(id, body);
    }
    /// The messages queued for the player, oldest first (both relay queues).
    static std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const STORYMODE::CNetworkManager::Queue* queue : {&relay()->getTemporaryQueue(), &relay()->getPacketQueue()})
            for (const auto& entry : *queue) {
                if (entry.first != STORYMODE::eSTORYMODE_RELAYTYPE_SEND) continue;
                const int size = entry.second->getSize();
                out.push_back({entry.second->getId(),
                               std::string(entry.second->getData() + CCommMsg::kHeaderSize,
                                           static_cast<size_t>(size - CCommMsg::kHeaderSize))});
            }
        return out;
    }
    static std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const Sent& message : sent()) ids.push_back(message.id);
        return ids;
    }
    /// The last message of the id, or an empty one (id 0).
    static Sent last(int id) {
        Sent found{0, {}};
        for (const Sent& message : sent())
            if (message.id == id) found = message;
        return found;
    }
    static int count(int id) {
        int n = 0;
        for (const Sent& message : sent()) n += message.id == id;
        return n;
    }
    /// Steps the engine's clock and ticks the room's timer once.
    void tickAfter(uint32_t ms) {
        tick.Advance(ms);
        room()->OnGlobalGameTimer();
    }

    CSteppedTickSource tick{1000};  ///< the engine's clock
    GlobalDataManager options;      ///< seed options, read once useOptions ran

private:
    cInventory* optionsInventory = nullptr;
    GlobalDataManager* previousOptions = nullptr;
};

}  // namespace storytest
