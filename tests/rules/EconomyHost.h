// @file Test fixture: the recording host on the generated rules data set (priced board, balance options).
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/GlobalDataManager.h"
#include "data/GlobalOptionConstants.h"
#include "rules/UserInfoMoney.h"
#include "tests/rules/RecordingHost.h"
#include "tests/rules/RulesDataSet.h"

namespace rulestest {

/// A RecordingHost whose tables are the generated data set of RulesDataSet, loaded from the story list as
/// story mode's local server loads it (its 32-block board: start 0,
/// chance 2/12/20/27, tour 4/18, island 8, beach 10/26, Macau 14, event 16, roulette 22, travel 24, tax 29,
/// cities elsewhere; colour group = block / 4), with the host's board taken from the tables, and the
/// turn-state rows of RecordingHost.
///
/// Prices at seed 0: block b, structure kind k: construction (k+1)*1000 + b*10, sale half of it, toll
/// (k+1)*500 + b*10, takeover twice the construction price. Balance options of every seed: toll cap
/// 100, tax rate 10 %, festival fee 1000 (read by StartGame).
///
/// --- Points of attention ---
/// - Call StartPlaying (or StartAndClear) after changing the balance options: StartGame caches them.
class EconomyHost : public RecordingHost {
public:
    static constexpr int kTax = 29;
    static constexpr int kEvent = 16;

    /// The host on the generated set; `edit` may change the set's tables before they are written.
    explicit EconomyHost(const std::string& name, const std::function<void(RulesDataSet&)>& edit = nullptr)
        : RecordingHost(name), set("economy_" + name) {
        if (edit) edit(set);
        set.Write();
        loaded = set.LoadSeedConfig(balance);
        for (int seed = 0; seed < 7; ++seed) {
            balance.SetOptionData(seed, Type_OptionTollMoney_Limit, 100);
            balance.SetOptionData(seed, Type_TaxRatio, 10);
            balance.SetOptionData(seed, Type_EventCreatePrice, 1000);
        }
        tables.SetGlobalDataManager(&balance);
        loaded = loaded && tables.Load(set.StoryFiles()).empty() && LoadRows();
        if (const stMapRgnInfo* map = tables.GetMapRgnInfo(0, MapKind_World_8)) board = *map;
    }

    /// Gives the block to `pnum` with the structure kinds.
    void Own(int block, int pnum, std::initializer_list<int> kinds) {
        stSTRUCT_INFO* record = GetStructInfo(block);
        record->bOwnerFlag = 1;
        record->OwnerServPNum = pnum;
        for (int kind : kinds) SetStructBuild(record, kind);
    }
    /// The generated construction price of one kind at seed 0.
    static int64_t Con(int block, int kind) { return RulesDataSet::BaseCon(block, kind); }
    static int64_t Sell(int block, int kind) { return RulesDataSet::BaseSell(block, kind); }
    static int64_t Toll(int block, int kind) { return RulesDataSet::BaseToll(block, kind); }
    static int64_t Take(int block, int kind) { return RulesDataSet::BaseTake(block, kind); }
    /// Money of a player.
    int64_t Money(int pnum) { return GetPlayState(pnum)->tPlayMoney; }
    void SetMoney(int pnum, int64_t money) { GetPlayState(pnum)->tPlayMoney = money; }
    /// Both gold pools of a player's account.
    void SetGold(int pnum, int64_t gold, int64_t goldP) {
        SetUserInfoInt64(room.m_stUserInfo[pnum], USERINFO_OFFSET_GOLD, gold);
        SetUserInfoInt64(room.m_stUserInfo[pnum], USERINFO_OFFSET_GOLD_P, goldP);
    }
    /// Puts the current player on a block (no walk).
    void Stand(int pnum, int block) { GetGamePlayInfo(pnum)->m_iPos = block; }
    /// A build request of the player for a block and kinds, as the room stores it.
    void Request(int pnum, int block, std::initializer_list<int> kinds) {
        SCsChangeStruct& request = GetGamePlayInfo(pnum)->m_stChangeStruct;
        std::memset(&request, 0, sizeof(request));
        request.iUserNum = GetUserInfo(pnum)->iUserNum;
        request.iRgnNum = block;
        request.bBuildFlag = 1;
        for (int kind : kinds) request.stSturctCell.cCell[kind] = 1;
    }
    /// A computer personality: yes-percentages of the decisions 0 (tour), 1 (build), 2 (take over),
    /// 3 (several kinds), 4 (the hotel); everything else 0.
    static STORYMODE::_STORYMODE_AI_INFO Personality(int tour, int build, int takeOver, int several, int hotel) {
        STORYMODE::_STORYMODE_AI_INFO info;
        std::memset(&info, 0, sizeof(info));
        const int percents[5] = {tour, build, takeOver, several, hotel};
        for (int kind = 0; kind < 5; ++kind) info.iRandPer[kind] = percents[kind];
        info.iTour = -1;
        return info;
    }
    /// Gives the computer player of `slot` a personality.
    void SetPersonality(int slot, const STORYMODE::_STORYMODE_AI_INFO& info) { room.GetAIPlayer(slot)->SetAIPlayer(&info); }
    /// Adds a step to the computer players' script and switches scripts on.
    void Script(int step, int type, int value) {
        READYACTION_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.nStep = step;
        info.nAction_type = type;
        info.nValue[0] = value;
        room.m_mapAIReadyAction[step] = info;
        room.m_bReadyAction = 1;
    }
    /// The turn states entered since the last Clear, in order.
    std::vector<int> States() const {
        std::vector<int> states;
        for (const RecordedPacket& packet : room.packets)
            if (packet.id == SC_TURN_STATE) states.push_back(packet.As<SScTurnState>().iTurnState);
        return states;
    }

    RulesDataSet set;           ///< the generated files
    GlobalDataManager balance;  ///< the balance options the tables read
    bool loaded = false;        ///< the data set loaded
};

}  // namespace rulestest
