// @file One row of the all-player ranking.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "data/ModelAccessors.h"
#include "data/ModelWireRecords.h"

/// One ranking row, owned by the global state's rank maps.
///
/// --- Points of attention ---
/// - User uid, database connection id, rank, last week's rank and average rank start at -1; the rest at 0.
class cAllRankInfo {
public:
    // The starting values come from the member initialisers below, so a new plain field needs its
    // own or it stays indeterminate.
    cAllRankInfo() = default;
    // Declaring the destructor stops the compiler from generating move operations, so moving a row
    // copies it, nickname included.
    virtual ~cAllRankInfo() = default;

    ORVITH_MODEL_FIELD(int64_t, UserUID, m_userUID)
    ORVITH_MODEL_FIELD(int, DBConnectID, m_dbConnectId)
    ORVITH_MODEL_FIELD(int, ItemInfoUID, m_itemInfoUID)
    ORVITH_MODEL_FIELD(int, ItemLevel, m_itemLevel)
    ORVITH_MODEL_FIELD(int, SkinInfoUID, m_skinInfoUID)
    virtual std::string getNickName() const { return m_nickName; }
    // getNickName returns a copy, so a string a caller took earlier does not change here.
    virtual void setNickName(const std::string& name) { m_nickName = name; }
    ORVITH_MODEL_FIELD(int, Rank, m_rank)
    ORVITH_MODEL_FIELD(int64_t, Score, m_score)
    ORVITH_MODEL_FIELD(int, LastWeekRank, m_lastWeekRank)
    ORVITH_MODEL_FIELD(int, AverageRank, m_averageRank)
    ORVITH_MODEL_FIELD(int, WeekWinNum, m_weekWinNum)
    ORVITH_MODEL_FIELD(int, WeekLoseNum, m_weekLoseNum)
    ORVITH_MODEL_FIELD(int, WeekSingleWinNum, m_weekSingleWinNum)
    ORVITH_MODEL_FIELD(int, WeekSingleLoseNum, m_weekSingleLoseNum)
    ORVITH_MODEL_FIELD(int, WeekTeamWinNum, m_weekTeamWinNum)
    ORVITH_MODEL_FIELD(int, WeekTeamLoseNum, m_weekTeamLoseNum)
    ORVITH_MODEL_FIELD(int, FamID, m_famId)
    virtual stEMBLEM_INFO& getEmblemInfo() { return m_emblem; }
    // Assigns into the same member that getEmblemInfo hands out by reference, so a reference taken
    // earlier sees the new emblem.
    virtual void setEmblemInfo(const stEMBLEM_INFO& emblem) { m_emblem = emblem; }
    /// Up to four characters are kept.
    virtual std::string getNationCode() const { return m_nationCode.get(); }
    virtual void setNationCode(const std::string& code) { m_nationCode.set(code); }
    ORVITH_MODEL_FIELD(bool, NationPlayer, m_nationPlayer)

private:
    // Reads -1 until it is set, so a row that was never filled differs from one with uid 0.
    int64_t m_userUID = -1;
    int m_dbConnectId = -1;
    int m_itemInfoUID = 0;
    int m_itemLevel = 0;
    int m_skinInfoUID = 0;
    std::string m_nickName;
    int m_rank = -1;
    // 64-bit, unlike the ranks and win counts, so passing a score through an int could cut it.
    int64_t m_score = 0;
    int m_lastWeekRank = -1;
    int m_averageRank = -1;
    int m_weekWinNum = 0;
    int m_weekLoseNum = 0;
    int m_weekSingleWinNum = 0;
    int m_weekSingleLoseNum = 0;
    int m_weekTeamWinNum = 0;
    int m_weekTeamLoseNum = 0;
    int m_famId = 0;
    // The braces matter: without them a plain struct would start with indeterminate bytes.
    stEMBLEM_INFO m_emblem{};
    NationCode m_nationCode;
    bool m_nationPlayer = false;
};
