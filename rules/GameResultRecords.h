// @file The result of a finished game as a server host keeps it, and the game-history record made from it.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One player's part of a finished game.
struct stGAME_RESULT_USER {
    int64_t userUID;     ///< the player's user id, 0 for an empty seat
    uint8_t cTeam;       ///< his team (team games)
    uint8_t bBankrupt;   ///< he went bankrupt
    int64_t tMoney[6];   ///< his money of the game by withdraw kind (WithDrawKind_*)
    int32_t iRankScore;  ///< his ranking score of the game
};

/// A finished game: how it ended, the winning team and the players, the winner first.
struct stGAME_RESULT {
    int32_t iFinishType;             ///< EFinishType
    uint8_t cWinTeamNo;              ///< the winning team (team games)
    stGAME_RESULT_USER stUser[4];    ///< the players, the winner first (empty seats: user id 0)
};

/// The game-history record of one player as a server host stores it, 393 bytes: the 345-byte record the
/// clients show, then the host's own part.
///
/// | off | type        | field |
/// |-----|-------------|-------|
/// | 0   | i64         | index |
/// | 8   | i64[3]      | userUID (team mates first, then opponents) |
/// | 32  | i64[4]      | score (the three others, then the player) |
/// | 64  | char[3][65] | nickName |
/// | 259 | u8[4]       | bankrupt (the three others, then the player) |
/// | 263 | u8          | win |
/// | 264 | u8          | teamFlag (the player's team in a team game, else 0) |
/// | 265 | i64         | gameEndDate |
/// | 273 | i32         | finishType |
/// | 277 | i32         | mapKind |
/// | 281 | i32         | seedType |
/// | 285 | i64[4]      | addGold (the money of the game: the three others, then the player) |
/// | 317 | i32[4]      | snsType |
/// | 333 | i64         | myWeekRankScore |
/// | 341 | i32         | gradeShieldLeftCount |
/// | 345 | i64         | tValue1 (host value) |
/// | 353 | i64         | tValue2 (host value) |
/// | 361 | i64         | tMoneySum (the player's money of the game, all kinds) |
/// | 369 | i32         | iResultValue (the player's ranking score) |
/// | 373 | i32         | iFlag (host flag) |
/// | 377 | i32         | iBankruptIndex (UpdateBankruptIndex) |
/// | 381 | i32         | iBankruptValue (UpdateBankruptIndex) |
/// | 385 | u8[8]       | reserved |
struct GameResultsHistory_Server {
    int64_t index;                 ///< history entry key (the host's)
    int64_t userUID[3];            ///< the other players, 0 for an empty seat
    int64_t score[4];              ///< ranking scores of the others, then of the player
    char nickName[3][65];          ///< nicknames of the others (filled by the host)
    uint8_t bankrupt[4];           ///< bankrupt flags of the others, then of the player
    uint8_t win;                   ///< the player won
    uint8_t teamFlag;              ///< the player's team in a team game, else 0
    int64_t gameEndDate;           ///< end time
    int32_t finishType;            ///< EFinishType
    int32_t mapKind;               ///< map kind
    int32_t seedType;              ///< seed
    int64_t addGold[4];            ///< money of the game of the others, then of the player
    int32_t snsType[4];            ///< social login kinds (filled by the host)
    int64_t myWeekRankScore;       ///< filled by the host
    int32_t gradeShieldLeftCount;  ///< filled by the host
    int64_t tValue1;               ///< the host's first value
    int64_t tValue2;               ///< the host's second value
    int64_t tMoneySum;             ///< the player's money of the game, all kinds added
    int32_t iResultValue;          ///< the player's ranking score of the game
    int32_t iFlag;                 ///< the host's flag
    int32_t iBankruptIndex;        ///< first value stored with UpdateBankruptIndex
    int32_t iBankruptValue;        ///< second value stored with UpdateBankruptIndex
    uint8_t reserved[8];           ///< zero
};
static_assert(sizeof(GameResultsHistory_Server) == 393, "GameResultsHistory_Server is 393 bytes");
static_assert(offsetof(GameResultsHistory_Server, win) == 263, "win at 263");
static_assert(offsetof(GameResultsHistory_Server, gameEndDate) == 265, "gameEndDate at 265");
static_assert(offsetof(GameResultsHistory_Server, addGold) == 285, "addGold at 285");
static_assert(offsetof(GameResultsHistory_Server, gradeShieldLeftCount) == 341, "gradeShieldLeftCount at 341");
static_assert(offsetof(GameResultsHistory_Server, tValue1) == 345, "the host's part at 345");

#pragma pack(pop)

/// The two values UpdateBankruptIndex stores for a user until the history record is made.
struct stRESULT_HISTORY_INDEX {
    int32_t iBankruptIndex = 0; ///< first value
    int32_t iBankruptValue = 0; ///< second value
};
