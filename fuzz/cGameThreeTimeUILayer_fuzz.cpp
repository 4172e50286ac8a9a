// @file Fuzzes the result's play-count layer over the server's 44-byte play-count record: the input is the record,
// then the 16 bytes of the global counters, the day's limit, the window hours and the server time (its low 32 bits),
// zero-padded when short. The layer is built, its gauge effect run over frames and skipped.
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Ref.h"
#include "host/render/Q7FileUtils.h"
#include "ingame/scene/result/cGameThreeTimeUILayer.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "ingame/result/ThreeTimeScenes.h"

namespace {

// Lays the input over a packed struct, copies its parts into the global player, counters, clock
// and this reward table, and then builds the play-count layer from that state. The layer runs its
// effect for a few frames, is skipped to the end, and its claim button is checked against the
// record. The table and the global are shared by all inputs, so each run overwrites every value it
// uses before creating the layer. The class makes the table's members reachable so that they can
// be set directly.
class Items : public cTarnelItemManager {
public:
    using TarnelItemManager::m_nRewardThreeTimeGameValue;
    using TarnelItemManager::m_vecRewardThreeTimeGame;
};

Items& items() {
    // Static because the inventory is handed this object's address once and uses it for the rest
    // of the run.
    static Items tables;
    return tables;
}

#pragma pack(push, 1)
// Packed so that input offsets are fixed: the record at 0, the counters at 44, the limit at 60,
// the hours at 64 and the time at 68, 76 bytes in all.
struct Input {
    stRewardThreeTimeGame record;
    stThreeTimePlayRewardCount counters;
    int32_t limit;
    int32_t hours;
    int64_t now;
};
#pragma pack(pop)

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    const std::string root = fuzzsupport::TempDir() + "/";
    ::mkdir((root + "spr").c_str(), 0755);
    Q7SprWriter pop;
    pop.sheet(32, 16);
    pop.scene("plain", 500).cell(0, 0, 40, 20, -1, 0).bound(0, {0, 0}, {40, 20});
    threetime_test::AddPlayCountScenes(pop);
    pop.write(root + "spr/pop_result.q7spr");
    threetime_test::WriteGauge(root);
    // The layouts and the gauge are written under this root first, so they are in place before any
    // layer is created.
    Q7FileUtils::addSearchPath(root.c_str(), 2, 3);
    cSingleton<cGlobal>::sharedClass()->getInventory()->setTarnelItemManager(&items());
}

ORVITH_FUZZ_SEEDS(seeds) {
    Input in{};
    in.record.nTypeID = 7;
    in.record.nPlayMaxCount = 3;
    // Three games played of three needed, the case in which the claim button must show.
    in.record.rewardInfo.nThreeTimePlayCount = 3;
    in.record.nRewardFlag = 1;
    in.limit = 10;
    in.hours = 2;
    in.now = 100000;
    seeds.push_back(std::string(reinterpret_cast<const char*>(&in), sizeof(in)));
    // Extreme values: a negative number of games needed, the largest play count, the smallest
    // reward time and a hugely negative window. The button must stay hidden, since -5 is not above
    // zero.
    in.record.nPlayMaxCount = -5;
    in.record.rewardInfo.nThreeTimePlayCount = 0x7fffffff;
    in.record.rewardInfo.nThreeTimePlayRewardTime = INT64_MIN;
    in.hours = -0x7fffffff;
    seeds.push_back(std::string(reinterpret_cast<const char*>(&in), sizeof(in)));
    // Fills only the first 20 bytes of the record; everything after them stays zero.
    seeds.push_back(std::string(20, '\xff'));
    seeds.push_back(std::string());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in{};
    // Copies at most the struct's size: a short input leaves the zeros of the initialiser in
    // place, and bytes past the end are ignored.
    std::memcpy(static_cast<void*>(&in), data, size < sizeof(in) ? size : sizeof(in));
    cGlobal* g = cSingleton<cGlobal>::sharedClass();
    g->GetMyPlayerInfo()->m_stRewardThreeTimeGame = in.record;
    g->m_PlayBonusRewardInfo = in.counters;
    // The mask keeps the time between 0 and 4294967295; an input of -1 becomes 4294967295.
    g->setServerTime(in.now & 0xffffffffLL);  // the clock itself is not the record's
    _REWARD_THREE_TIME_GAME row{};
    // The row takes its key from the record, so the table's one row matches whatever type the
    // input names.
    row.nKey = in.record.nTypeID;
    row.nActive = 1;
    row.nHours = in.hours;
    // Replaces the previous input's row, so the table never grows beyond one.
    items().m_vecRewardThreeTimeGame.assign(1, row);
    items().m_nRewardThreeTimeGameValue = in.limit;
    gfx::RefPtr<cGameThreeTimeUILayer> layer(cGameThreeTimeUILayer::create());
    if (!layer) return 0;
    layer->setEffect();
    for (int i = 0; i < 5; ++i) gfx::test::stepFrame(0.1f);
    // Five frames of 0.1 s run half a second of the effect before it is cut short, so the check
    // below sees the layer after a skip.
    layer->skipEff();
    const stRewardThreeTimeGame& rec = in.record;
    gfx::Node* button = layer->getControl("<btn>reward");
    // A missing button fails too. With 3 of 3 played it must be visible; with 0 of 0 or 4 of 3 it
    // must be hidden.
    fuzzsupport::Expect(button && button->isVisible() ==
                                      (rec.nPlayMaxCount > 0 && rec.rewardInfo.nThreeTimePlayCount == rec.nPlayMaxCount),
                        "the claim button shows exactly when all games needed are played");
    return 0;
}
