// @file Test fixture: the economy host with the real skill engine and a skill table filled by the test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "rules/GamePacketRecords.h"
#include "tests/rules/EconomyHost.h"
#include "tests/rules/SkillTable.h"

namespace rulestest {

/// The economy host (generated board and prices) whose skill engine is the real CSkillActiveManager, whose
/// GetApplySkill and GetApplyAbility are the engine's own, and whose skill table is `table`.
///
/// Usage:
///   SkillHost host("name");
///   host.StartPlaying({false, false});
///   host.Give(0, SKILL_TYPE_PASS_MONEY_BOOSTER, 30);   // held skill (accessory, UID 1000 + n)
///
/// --- Points of attention ---
/// - Skill values of 100 fire on every draw; tests that need a failed draw give a value below 100 and
///   seed the draw (contenttest-style NextPercent).
class SkillHost : public EconomyHost {
public:
    explicit SkillHost(const std::string& name) : EconomyHost("skill_" + name) {
        active.SetBoardProcess(this);
        salary = 1000;
        travelPrice = 2000;
    }

    /// Gives `pnum` a held skill of a type and value through the room's set-up insert; answers its UID.
    /// `configure` may change the record (limits, growth, group) before the insert.
    template <class Configure>
    int Give(int pnum, int type, int value, Configure configure, int source = 0) {
        const int uid = m_nextUID++;
        SKILL_UID_INFO& record = table.Add(uid, type, value);
        configure(record);
        room.SetHaveSkillInfoInsert(pnum, value, type, source, 0, record.MaxEnchantNum, &record, false);
        return uid;
    }
    int Give(int pnum, int type, int value) {
        return Give(pnum, type, value, [](SKILL_UID_INFO&) {});
    }
    /// The skill effects (25028) sent, as (owner, skill type).
    std::vector<std::pair<int, int>> Effects() const {
        std::vector<std::pair<int, int>> effects;
        for (const RecordedPacket& packet : Of(SC_SKILL_EFFECT)) {
            const SScSkillEffect effect = packet.As<SScSkillEffect>();
            effects.push_back(std::make_pair(effect.iSvrPNum, effect.stSkill.iSkillType));
        }
        return effects;
    }
    CGamePlayInfo* Info(int pnum) { return GetGamePlayInfo(pnum); }

    int GetApplySkill(int type, int pnum, ACTIVE_SKILL_INFO& out, int landmarkIndex) override {
        return CBoardProcessBase::GetApplySkill(type, pnum, out, landmarkIndex);
    }
    int GetApplyAbility(int kind, int pnum) override { return CBoardProcessBase::GetApplyAbility(kind, pnum); }
    int GetApplyAbilityNotCorrect(int kind, int pnum) override {
        return CBoardProcessBase::GetApplyAbilityNotCorrect(kind, pnum);
    }
    SkillManager* GetSkillManager() override { return &table; }
    CSkillActiveManager* GetSkillActiveManager() override { return &active; }
    /// The host's own switch of the debug skill table (no request reaches it).
    void DebugSkill(int pnum, int type, int uid, int value) {
        SetDebugSkillSwitch(true);
        SetDebugSkill(pnum, type, uid, value);
    }
    void SetBorrowedTurnOwnerOfParade(int pnum) { m_iParadeSavedPNum = pnum; }

    SkillTable table;           ///< the skill records
    CSkillActiveManager active; ///< the real skill engine

private:
    int m_nextUID = 1000;
};

/// The skill record with a use limit from `low` (lowest level) to `high` (highest level).
inline auto Limited(int low, int high) {
    return [low, high](SKILL_UID_INFO& record) {
        record.skillactivecount_Min = low;
        record.skillactivecount_Max = high;
    };
}

/// The skill record with a growth kind, apply turn (or cap) and step.
inline auto Growing(int kind, int applyTurn, int step) {
    return [kind, applyTurn, step](SKILL_UID_INFO& record) {
        record.growSkillType = kind;
        record.growApplyTurn = applyTurn;
        record.growValue = step;
    };
}

}  // namespace rulestest
