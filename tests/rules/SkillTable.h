// @file Test fixture: a skill table whose records, passive groups and hidden-card rows a test writes directly.
#pragma once

#include <cstdint>
#include <cstring>

#include "rules/SkillManager.h"

namespace rulestest {

/// A skill table whose records, passive groups and hidden-card rows the test writes directly.
class SkillTable : public SkillManager {
public:
    /// A record of one skill UID: the first detail (type, value at the lowest and highest level) and an
    /// optional second detail; no use limit, no growth, no passive group.
    SKILL_UID_INFO& Add(int uid, int type, int value, int valueMax = -1, int secondType = 0, int secondValue = 0) {
        SKILL_UID_INFO record;
        std::memset(&record, 0, sizeof(record));
        record.skillUID = uid;
        record.skillDetail[0] = SKILL_DETAIL_INFO{type, value, valueMax < 0 ? value : valueMax};
        record.skillDetail[1] = SKILL_DETAIL_INFO{secondType, secondValue, secondValue};
        record.groupIdx = -1;
        record.growSkillType = -1;
        return m_mapSkillUID[uid] = record;
    }
    /// Lets the passive group apply on a map kind at a landmark index.
    void AddPassive(int group, int mapKind, int landmarkIndex) {
        m_mapCharPassiveGroup[group].insert((static_cast<int64_t>(mapKind) << 32) |
                                            static_cast<uint32_t>(landmarkIndex));
    }
    /// A hidden-card row (skill type, probability type, drawn number, weight out of 100).
    void AddHidden(int type, int probType, int number, int percent) {
        m_vecHiddenCardGkPro.push_back(HIDDEN_CARD_GKPRO{type, probType, number, percent});
    }
};

}  // namespace rulestest
