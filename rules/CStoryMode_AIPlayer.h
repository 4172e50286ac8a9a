// @file A computer player's parameters (yes-chances, island, coin cards, selling, blunders) and how one is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "data/cPlayer.h"

class TarnelItemManager;
class cDataFileManager;

namespace STORYMODE {

#pragma pack(push, 1)
/// A computer player's parameters followed by its user record, 2,670 bytes.
///
/// | off | type  | field |
/// |-----|-------|-------|
/// | 0   | i32   | iAiLevel |
/// | 4   | i32   | iEquipNo |
/// | 8   | i64   | tStartMoney |
/// | 16  | i32   | iOwnLandIndex |
/// | 20  | i32x5 | iRandPer (yes-percentages of decision kinds 0..4) |
/// | 40  | i32   | iTour |
/// | 44  | u8    | bOlympicAutoSelect |
/// | 45  | u8    | bChanceCardStore |
/// | 46  | u8    | bEscapeIsland |
/// | 47  | i32   | iLoanCount |
/// | 51  | i32   | iDumbAssKind |
/// | 55  | i32   | iDumbAssStartTurn |
/// | 59  | i32   | iDumbAssPeriod |
/// | 63  | i32   | iDumbAssStep |
/// | 67  | i32   | iDumbAssBasePer |
/// | 71  | i32   | iDumbAssAddPer |
/// | 75  | i32   | iAutoSellFlag |
/// | 79  | i32   | iAutoSellPer |
/// | 83  | USERINFO | stUserInfo |
struct _STORYMODE_AI_INFO {
    int32_t iAiLevel;          ///< key of the story AI level table
    int32_t iEquipNo;          ///< key of the story AI equipment table
    int64_t tStartMoney;       ///< start money
    int32_t iOwnLandIndex;     ///< own-land index
    int32_t iRandPer[5];       ///< yes-percentage (0..100) of decision kinds 0..4
    int32_t iTour;             ///< tour setting, -1 = none
    uint8_t bOlympicAutoSelect; ///< chooses the festival block automatically
    uint8_t bChanceCardStore;  ///< keeps chance cards
    uint8_t bEscapeIsland;     ///< pays to leave the island
    int32_t iLoanCount;        ///< loan count; coin cards usable when above 0
    int32_t iDumbAssKind;      ///< blunder kind
    int32_t iDumbAssStartTurn; ///< first turn of a blunder; negative: never
    int32_t iDumbAssPeriod;    ///< blunder period in turns; 0: every turn
    int32_t iDumbAssStep;      ///< turns per chance step; must be above 0
    int32_t iDumbAssBasePer;   ///< blunder base chance, per 10,000
    int32_t iDumbAssAddPer;    ///< chance added per step, per 10,000
    int32_t iAutoSellFlag;     ///< automatic selling on when not 0
    int32_t iAutoSellPer;      ///< automatic selling percentage
    USERINFO stUserInfo;       ///< the computer player's user record
};
#pragma pack(pop)
static_assert(offsetof(_STORYMODE_AI_INFO, iRandPer) == 20, "iRandPer at 20");
static_assert(offsetof(_STORYMODE_AI_INFO, iLoanCount) == 47, "iLoanCount at 47");
static_assert(offsetof(_STORYMODE_AI_INFO, stUserInfo) == 83, "stUserInfo at 83");
static_assert(sizeof(_STORYMODE_AI_INFO) == 83 + 2587, "_STORYMODE_AI_INFO is 2670 bytes");

/// Computer players' user ids: this value minus the computer player's slot (0..2).
constexpr int64_t AI_PLAYER_USER_UID_BASE = 9223372036854760000LL;
/// Ids from this value up are treated as computer players by the first-player choice.
constexpr int64_t AI_PLAYER_USER_UID_LOWEST = AI_PLAYER_USER_UID_BASE - 2;

/// How one computer player behaves where no script speaks: the chance it says yes to each kind of offer,
/// whether it pays to leave the island, uses coin cards or sells automatically, and when it makes a
/// planned blunder. The room holds four, indexed by a player's `nAi_number`; story mode fills them once
/// per stage (SetAIPlayer) and the room clears them with itself.
///
/// Invariants: after Clear every parameter is 0 and the last blunder turn is -1.
///
/// --- Points of attention ---
/// - GetRandResult draws from RANDOM_VALUE (a fresh engine per draw, seeded from the device unless a
///   test seed source is set); GetDumbAss draws from GetRandomValue (the seeded lrand48 state).
/// - GetDumbAss remembers the turn it said yes for, and never says yes twice for the same turn.
/// - The queries read the parameters only; they never look at the board.
class CStoryMode_AIPlayer {
public:
    CStoryMode_AIPlayer() { Clear(); }

    /// Zeroes the parameters; last blunder -1.
    void Clear();
    void PreInit() { Clear(); }
    void ReleaseObject() { Clear(); }
    /// Copies the parameters; null changes nothing.
    void SetAIPlayer(const _STORYMODE_AI_INFO* info);
    /// Does nothing (the parameters come from SetAIPlayer).
    void InitAIPlayer() {}
    /// Forgets the last blunder, keeping the parameters: a new game counts its turns from the start.
    void ForgetLastBlunder() { m_iLastDumbAssTurn = -1; }

    /// Yes with the kind's percentage for decision kinds 0..4; other kinds no.
    bool GetRandResult(int kind);
    bool IsOlympicBlockAutoSelect() const { return m_stInfo.bOlympicAutoSelect != 0; }
    /// Whether a tour setting is given (not -1).
    bool GetTour() const { return m_stInfo.iTour != -1; }
    bool GetChanceCardStore() const { return m_stInfo.bChanceCardStore != 0; }
    /// With the pay-to-leave flag: yes up to turn count 10 (negative counts too); otherwise no.
    bool GetEscapeIsland(int turnCount) const;
    int GetLoanCount() const { return m_stInfo.iLoanCount; }
    int64_t GetStartMoney() const { return m_stInfo.tStartMoney; }
    int GetOwnLandIndex() const { return m_stInfo.iOwnLandIndex; }
    /// Whether the computer blunders at `turn` (the scheduled chance, drawn once per turn).
    bool GetDumbAss(int turn);
    int GetDumbAssKind() const { return m_stInfo.iDumbAssKind; }
    /// Coin cards usable: loan count above 0.
    bool GetUseCoinChance() const { return m_stInfo.iLoanCount > 0; }
    bool GetUseAutoSellFlag() const { return m_stInfo.iAutoSellFlag != 0; }
    int GetUserAutoSellPer() const { return m_stInfo.iAutoSellPer; }

    const _STORYMODE_AI_INFO& GetAIInfo() const { return m_stInfo; }
    int GetLastDumbAssTurn() const { return m_iLastDumbAssTurn; }

private:
    _STORYMODE_AI_INFO m_stInfo;   ///< the parameters and user record
    int32_t m_iLastDumbAssTurn = -1; ///< turn of the last blunder, -1 none
};

/// What a computer player is built from: the story computer-player level and equipment tables, the
/// item tables (the card, its abilities, the dice), and the text of a name key, which the client takes from
/// its string table (none: the equipment record's text key is the nickname).
struct AIPlayerTables {
    const cDataFileManager* tables = nullptr;
    const TarnelItemManager* items = nullptr;
    std::function<std::string(const char* key)> nameText;
};

/// Builds the computer player of story AI level `aiLevel` for slot 0..2 (seat - 1) into `out`: its
/// parameters from the level record, automatic selling off, and its user record: id
/// AI_PLAYER_USER_UID_BASE - slot, "AIPLAYER", the nickname, the equipped card and dice with their
/// abilities and up to four accessories. False (out untouched) when out is null, the slot is outside
/// 0..2, or the level record, its equipment record or the card's item record is missing.
bool InitAIPlayerUserInfo(const AIPlayerTables& from, int aiLevel, int slot, _STORYMODE_AI_INFO* out);

}  // namespace STORYMODE
