// @file Fuzzes the readers of the game-over record and of the result messages: the record's figures, bonus sums,
// count-up targets and reward breakdown for every seat, then the player result built from the same record after the
// result scene took the experience and rank-score message (20008) and the rank-score message (18028), its reward
// steps, its event notices and its breakdown popup.
//
// Input: a flags byte (bit 0: the player left during the game, bit 1: a team game, bit 2: 18028 arrives, bit 3: the
// 20008 body is cut short, bit 4: the figures only, no player result), the map kind byte, the collection rates
// (3 x i32), the boss options (4 x i64), the temple multiplier (double), the 18028 value (i64), the 68-byte body of
// 20008, then the 3,196-byte record (19010's body); what the input lacks is zero.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/GlobalClientRecords.h"
#include "data/cDataFileManager.h"
#include "fuzz/FuzzFixture.h"
#include "fuzz/FuzzSupport.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cResult.h"
#include "ingame/scene/result/GameResultRecord.h"
#include "ingame/scene/result/cGameRewardBonusPopup.h"
#include "tests/ingame/result/ResultFixture.h"

namespace {

constexpr size_t kExpRankBody = 68;
constexpr size_t kHead = 1 + 1 + 12 + 32 + 8 + 8;
constexpr size_t kInput = kHead + kExpRankBody + sizeof(GAMEOVERRESULT);

/// The input's fields, zero where it is short.
struct Input {
    uint8_t flags = 0;
    uint8_t mapKind = 0;
    int32_t collect[3] = {};
    int64_t boss[4] = {};
    double temple = 0.0;
    int64_t rankScore = 0;
    std::string expRank;
    GAMEOVERRESULT record;

    Input(const uint8_t* data, size_t size) {
        std::string bytes(reinterpret_cast<const char*>(data), size < kInput ? size : kInput);
        bytes.resize(kInput, '\0');
        const char* at = bytes.data();
        auto take = [&at](void* out, size_t n) {
            std::memcpy(out, at, n);
            at += n;
        };
        take(&flags, 1);
        take(&mapKind, 1);
        take(collect, sizeof collect);
        take(boss, sizeof boss);
        take(&temple, sizeof temple);
        take(&rankScore, sizeof rankScore);
        expRank.assign(at, kExpRankBody);
        at += kExpRankBody;
        take(static_cast<void*>(&record), sizeof record);
    }
    bool left() const { return (flags & 1) != 0; }
    bool team() const { return (flags & 2) != 0; }
};

/// The figures of every seat's record, with the promises they keep whatever the record holds.
void checkFigures(const Input& in, const SGameSceneResultData& data) {
    GAMEOVERRESULT result;
    std::memcpy(static_cast<void*>(&result), &in.record, sizeof result);
    gameresult::Normalise(result, in.team());
    gameresult::SortFinalUserRank(result);
    const int32_t finish = gameresult::FinishType(result);
    for (GAMEOVERUSERINFO& mine : result.Gui) {
        const int32_t multiplier =
            gameresult::MonopolyMultiplier(finish, in.mapKind, in.temple, in.boss, mine.bLose == 0);
        const gameresult::Figures f = gameresult::ComputeFigures(mine, data, in.left(), multiplier);
        const gameresult::BonusSums bonus = gameresult::ComputeBonus(mine, f, data);
        gameresult::ComputeTargets(mine, data);
        const gameresult::Breakdown table = gameresult::ComputeBreakdown(mine, f, in.collect);
        fuzzsupport::Expect(f.exp >= 0, "the experience figure is never below 0");
        fuzzsupport::Expect(!f.goldCancelled || (f.fullGold == 0 && f.goldFirst == 0 && bonus.gold == 0),
                            "cancelled gold shows no gold");
        fuzzsupport::Expect(f.multiplier <= 0 || f.scoreFirst == f.fullScore / f.multiplier,
                            "the first score is the full score divided by the multiplier");
        fuzzsupport::Expect(f.exp > 0 || (bonus.exp == 0 && !bonus.hotExp), "no experience, no experience bonus");
        for (int row = 1; row < 7; ++row) {
            fuzzsupport::Expect(!f.abuseMode || (table.cell[row][0] == 0 && table.cell[row][1] == 0),
                                "abuse mode clears the score and gold bonus rows");
            fuzzsupport::Expect(!f.goldCancelled || table.cell[row][1] == 0, "cancelled gold clears the gold rows");
        }
        fuzzsupport::Expect(gameresult::EventCount(mine) >= 0 && gameresult::EventCount(mine) <= 8,
                            "the event count stays inside the record");
    }
}

/// The table holder with the event-notice rows open to the harness.
class NoticeTables : public cDataFileManager {
public:
    using cDataFileManager::m_mapEventNoticeString;
};

class Harness : public fuzzsupport::FixtureState<ingame_test::ResultFixture> {
public:
    /// A notice scene and the layer the notices go to.
    void addToResultFile(Q7SprWriter& pop) override {
        for (auto& scene : pop.multiScenes)
            if (scene.name == "Reward_N") scene.track("<layer>BounsTime", 4).setScript("", 0, 50, 50, 0);
        auto& notice = pop.multiScene("Notice_A", 1000);
        notice.bound(0, {0, 0}, {200, 100});
        notice.track("<_text>message", 4).setScript("k_message", 0, 100, 100, 50);
    }

    void begin() {
        setUpFixture();
        cSingleton<cDataFileManager>::purgeSharedClass();
        auto* tables = new NoticeTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        gDataFileMan = tables;
        for (int kind : {3, 21, 22}) {
            EventNoticeString row{};
            row.eventKind = kind;
            std::strcpy(row.text168, "Notice_A");
            tables->m_mapEventNoticeString[kind] = row;
        }
        seat(0, 2, 9001);
        seat(1, 0, 11);
        seat(2, 1, 12);
        seat(3, 3, 13);
        cSingleton<CInGameData>::sharedClass()->cachePrevRoomInfo();
        scene = cGameResultScene::node();
        running->addChild(scene);
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_GAMERESULT);
    }

    void run(const Input& in) {
        cGlobal* state = cSingleton<cGlobal>::sharedClass();
        SGameSceneResultData& data = state->m_stGameSceneResultData;
        data = SGameSceneResultData();
        state->m_cLeftDuringGame = in.left() ? 1 : 0;
        // The result scene's messages, as they arrive before the player result reads the record.
        receive(20008, (in.flags & 8) != 0 ? in.expRank.substr(0, kExpRankBody - 1) : in.expRank);
        if ((in.flags & 4) != 0) {
            std::string body(4, '\0');
            const int32_t kind = 31;
            std::memcpy(&body[0], &kind, sizeof kind);
            body.append(reinterpret_cast<const char*>(&in.rankScore), sizeof in.rankScore);
            receive(18028, body);
        }
        checkFigures(in, data);

        if ((in.flags & 16) != 0) return;  // the figures only: many inputs a second
        std::memcpy(static_cast<void*>(&data.m_GOR), &in.record, sizeof data.m_GOR);
        cResult* view = showResult(&data.m_GOR);
        view->showEventNotice();
        coarse(300);
        for (int skip = 0; skip < 5; ++skip) {
            view->OnCommand(nullptr, const_cast<char*>("<btn>close"));
            coarse(2000);
        }
        gfx::RefPtr<cGameRewardBonusPopup> popup(cGameRewardBonusPopup::create());
        popup.reset();
        view->removeFromParentAndCleanup(true);
    }

private:
    /// `ms` of queue time in frames of 250 ms: the count-ups and reward steps go by time, not by frame.
    static void coarse(int ms) {
        for (; ms > 0; ms -= 250) {
            const int step = ms < 250 ? ms : 250;
            gfx::Clock::advanceMilliseconds(step);
            gfx::test::stepFrame(static_cast<float>(step) / 1000.0f + 0.0001f);
        }
    }
    void receive(int id, const std::string& body) {
        std::string bytes = std::string(16, '\0') + body;
        scene->OnReceive(&bytes[0], id, static_cast<int>(bytes.size()));
    }

    cGameResultScene* scene = nullptr;
};

/// An input of the layout above from its parts.
std::string Seed(uint8_t flags, const GAMEOVERRESULT& record, const std::string& expRank, const int32_t collect[3]) {
    std::string bytes(kHead, '\0');
    bytes[0] = static_cast<char>(flags);
    std::memcpy(&bytes[2], collect, 12);
    std::string body = expRank;
    body.resize(kExpRankBody, '\0');
    return bytes + body + std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

/// 20008's body: rank score 1500, experience 100 -> 180 with a bonus of 30, no abuse.
std::string ExpRankBody() {
    std::string b(kExpRankBody, '\0');
    const int64_t after = 1500;
    const int32_t before = 100, now = 180, bonus = 30;
    std::memcpy(&b[0], &after, 8);
    std::memcpy(&b[8], &before, 4);
    std::memcpy(&b[12], &now, 4);
    std::memcpy(&b[16], &bonus, 4);
    return b;
}

/// Me (9001, server seat 2) winning over 11 (server seat 0).
GAMEOVERRESULT Record() {
    GAMEOVERRESULT result;
    std::memset(static_cast<void*>(&result), 0, sizeof result);
    result.Gui[0].userUID = 11;
    result.Gui[0].bLose = 1;
    result.Gui[1].userUID = 9001;
    result.Gui[1].nServPNum = 2;
    result.Gui[1].scoreChange = 500;
    result.Gui[1].goldBase = 3000;
    result.Gui[1].goldTotal = 3000;
    return result;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    const int32_t none[3] = {0, 0, 0};
    seeds.push_back(Seed(4, Record(), ExpRankBody(), none));
    // The sums of the record's parts at the ends of the int64 range: two score parts at the top, the whole gold
    // base at the top with a gold collection rate of 200 %, an experience hot-time part at the bottom.
    GAMEOVERRESULT parts = Record();
    parts.Gui[1].scoreBonusA[0] = parts.Gui[1].scoreBonusA[1] = INT64_MAX;
    seeds.push_back(Seed(0, parts, ExpRankBody(), none));
    GAMEOVERRESULT gold = Record();
    gold.Gui[1].goldBase = INT64_MAX;
    gold.Gui[1].nCollectRate[1] = 200;
    seeds.push_back(Seed(0, gold, ExpRankBody(), none));
    GAMEOVERRESULT hot = Record();
    hot.Gui[1].expHotTime = INT64_MIN;
    seeds.push_back(Seed(0, hot, ExpRankBody(), none));
    // The rank cache's sum of the score before and the change, a loser's event rate at the top of the int range.
    GAMEOVERRESULT rank = Record();
    rank.Gui[1].rankScoreBefore = INT64_MAX;
    rank.Gui[1].scoreChange = INT64_MAX;
    rank.Gui[0].rankScoreBefore = INT64_MIN;
    rank.Gui[0].scoreChange = INT64_MIN;
    rank.Gui[1].nEventCount = 1;
    rank.Gui[1].eventBonus[0][0] = 21;
    rank.Gui[1].eventBonus[0][1] = INT32_MAX;
    seeds.push_back(Seed(6, rank, ExpRankBody(), none));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input in(data, size);
    fuzzsupport::Kept<Harness>().run(in);
    return 0;
}
