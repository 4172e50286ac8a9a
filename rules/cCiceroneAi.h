// @file The play advisor of the local player: block recommendations, near-win guides and turn-state tips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "rules/RulesTypes.h"

class IAdvisorClient;
class IBoardReader;

/// Guide types of the advisor's guide popups (0 to 27).
enum eRECOMMENDGUIDETYPE {
    RECOMMENDGUIDE_GROUP_WHOLE = 0,
    RECOMMENDGUIDE_TOUR = 4,
    RECOMMENDGUIDE_BEACH = 5,
    RECOMMENDGUIDE_CHANCECARD = 6,
    RECOMMENDGUIDE_START = 9,
    RECOMMENDGUIDE_LANDMARK = 10,
    RECOMMENDGUIDE_MONOPOLY_TRIPLE = 12,
    RECOMMENDGUIDE_MONOPOLY_LINE = 13,
    RECOMMENDGUIDE_MONOPOLY_TOUR = 14,
    RECOMMENDGUIDE_TEMPLE = 26,
    RECOMMENDGUIDE_TEMPLE_PENDING = 27,
    RECOMMENDGUIDE_MAX = 28,
};

/// Block selection flags of the advisor's scoring (a bit set).
enum eCheckBlockState {
    CheckBlock_Mine = 0x1,            ///< blocks the player owns
    CheckBlock_MineOrTeam = 0x2,      ///< blocks the player or its team owns
    CheckBlock_Enemy = 0x4,           ///< blocks an opponent owns
    CheckBlock_Empty = 0x8,           ///< unowned blocks
    CheckBlock_Tour = 0x10,           ///< also tour and beach blocks
    CheckBlock_OnlyLand = 0x20,       ///< also cities on which only land is built
    CheckBlock_LandMark = 0x40,       ///< also blocks with a landmark
    CheckBlock_BuildableOnly = 0x80,  ///< leave out own cities on which nothing more may be built now
    CheckBlock_NextLap = 0x100,       ///< with 0x80: keep such a city behind the player when one lap allows it
    CheckBlock_Reverse = 0x200,       ///< weigh opponents' monopolies, reverse ordering
    CheckBlock_Build = 0x400,         ///< simulate buying land and building
    CheckBlock_PayToll = 0x800,       ///< count the toll paid on an opponent's block
    CheckBlock_Monopoly = 0x1000,     ///< always run the monopoly check
    CheckBlock_NearWin = 0x2000,      ///< fill the near-win flags
    CheckBlock_IgnoreMoney = 0x4000,  ///< ignore the player's money
};

/// One candidate block of a scoring pass.
struct stBlockCompare {
    int64_t tSpendMoney = 0;   ///< money the simulated action spends
    int64_t tTollMoney = 0;    ///< tolls after the action (start salary included when it counts)
    int64_t tNetMoney = 0;     ///< tolls minus money spent, or the current toll when they are equal
    int64_t tCurToll = 0;      ///< the block's current toll
    int64_t tSellMoney = 0;    ///< the block's sale price
    int32_t iBlock = -1;       ///< block number
    int32_t iMonopoly = 0;     ///< monopoly kind the action completes for the player
    int32_t iEnemyMonopoly = 0;  ///< monopoly kind an opponent could complete there
    int32_t iNearWin = 0;      ///< near-win flags (1 tour, 2 line, 4 three groups), with 0x2000 only
};

/// Candidate order: the higher monopoly kind, near-win flags, opponents' kind, net value, money spent,
/// current toll, block number first. True when `a` goes before `b`.
bool compareBlock(const stBlockCompare& a, const stBlockCompare& b);
/// Reverse order: the lower opponents' kind, current toll, block number first.
bool compareBlockReverse(const stBlockCompare& a, const stBlockCompare& b);

/// The play advisor of the local player (cSingleton<cCiceroneAi>). It reads the board through the board reader
/// and the rules tables, marks the block it recommends and opens guide popups through the reader; it never
/// sends anything. Without a reader it sees no board. Its block scoring
/// also serves story mode's automatic choices with their own flag sets.
///
/// Points of attention:
/// - Main thread only.
/// - Player numbers are client seats (0 is the local player).
class cCiceroneAi : public cSingleton<cCiceroneAi> {
public:
    static constexpr int kTourMarks = 40;
    static constexpr int kGroupMarks = 20;
    static constexpr int kLineMarks = 40;

    cCiceroneAi();
    ~cCiceroneAi() override;

    /// Clears the guide counters (at construction and at the end of every game scene).
    void initialize();

    /// The board the advisor reads (not owned; null: none). Process-wide, it outlives the advisor.
    static void SetBoardReader(IBoardReader* reader) { s_pBoardReader = reader; }
    static IBoardReader* GetBoardReader() { return s_pBoardReader; }
    /// The client state the advisor reads (not owned; null: none, the advisor stays off and sees no rules
    /// tables). The client's core links it while the program loads.
    static void SetClient(const IAdvisorClient* client) { s_pClient = client; }
    static const IAdvisorClient* GetClient() { return s_pClient; }

    /// False while a high-priority tutorial script runs; otherwise the advisor setting.
    bool IsCicerone() const;
    /// `IsCicerone()` and the seat is the local player.
    bool IsCicerone(int pnum) const;
    /// True unless a high-priority tutorial script runs or the game is a story game.
    bool IsTurnStateTipRecommend(int state) const;
    /// The board shows the state as its current one, has not shown its tips yet, and the seat is its current player.
    bool IsTurnStateTipDataOutput(int pnum, int state) const;
    /// Every state but the four choices the advisor acts in.
    static bool isExcludeTurnState(int state);

    /// Turn-state tips of the seat (the tip records come with the data tables).
    void computingPlaying(int pnum, int state);
    /// Marks the recommended block of a selection kind (2 to 8).
    void computingSelecting(int kind, int sub);
    /// The guide after the player arrived on a block.
    void computingPlayingTips(int pnum, int block);
    /// The guide of a type when the seat is the advised local player.
    void computingPlayingTipsWithType(int pnum, int type);
    /// The guide of a chance card (the story recommendation records come with the data tables).
    void computingChanceCard(int pnum, int card);
    /// Opens the guide popup of a type within its show limit.
    void showRecommendGuideInfo(int type, const std::string& text = std::string());

    /// The best candidate's block after sorting, -1 without one.
    int GetRecommendBlock(int flags, int pnum);
    /// Fills and sorts the candidate list.
    void GetRecommendBlock(int flags, int pnum, std::vector<stBlockCompare>* list);
    /// The candidate blocks of the flags, in block order (a block may come more than once).
    void GetBlockList(int flags, int pnum, std::vector<int>* list) const;

    /// The monopoly kind holding `block` completes for `pnum` (0 none, 1 three groups, 2 line, 3 all tours),
    /// with the group-whole flag, the multiple (2 when the group is whole) and the near-win bits added.
    int CheckMonopoly(int pnum, int block, bool& groupWhole, int& multiple, int& nearFlags, int unused);
    int CheckMonopoly(int pnum, int block);
    /// The first nonzero kind a seated opponent (seats 0 to 3) would complete on the block, else 0.
    int CheckMonopolyEnemy(int pnum, int block);
    /// The candidate is needed for the monopoly the completing block would complete.
    bool CheckExceptedMonopoly(int pnum, int completingBlock, int candidate, EFinishType type) const;
    /// Which near-win sets of the candidate the block belongs to (3 tour, 0x200 line, 0x10000 groups).
    int isIncludeMonopoly(int block, const stBlockCompare* candidate) const;
    /// A city of the local player or its team with land, villa, building and hotel built.
    bool checkPossibilityBuildLandMark(int block) const;

    /// How often the guide of a type was shown.
    int getGuideCount(int type) const { return type >= 0 && type < RECOMMENDGUIDE_MAX ? m_nGuideCount[type] : 0; }
    int getComputingPlayingCount() const { return m_nComputingPlayingCount; }
    /// The last guide type asked for, -1 none.
    int getLastTipsType() const { return m_nLastTipsType; }
    int getTourMark(int block) const { return block >= 0 && block < kTourMarks ? m_nTourMark[block] : 0; }

private:
    static inline IBoardReader* s_pBoardReader = nullptr;  ///< the board read, not owned
    static inline const IAdvisorClient* s_pClient = nullptr;  ///< the client state read, not owned

    /// Held: owned by the seat or its team mate.
    bool isHeld(int pnum, int block) const;
    int colourGroupOf(int block) const;

    // The steps of scoring one candidate (GetRecommendBlock).
    struct Scoring;
    /// The prices, then the steps below and the tolls after the action; false when the candidate is dropped.
    bool ScoreCandidate(Scoring& s);
    /// An opponent's block: the toll paid and the takeover; false when the money does not reach.
    bool PayOnOpponentBlock(Scoring& s);
    /// An unowned city, tour or beach block: its land bought when the money reaches (or money is ignored).
    void BuyLandOnEmptyBlock(Scoring& s);
    /// The landmark, or the missing structures from hotel down to land, each when the money reaches.
    void SimulateBuilds(Scoring& s);
    /// The player's and the opponents' monopoly kinds; false when the candidate is needed for the one
    /// monopoly an opponent's block would complete.
    bool CheckCandidateMonopolies(Scoring& s);

    int m_nGuideCount[RECOMMENDGUIDE_MAX] = {};       ///< guide popups shown, per type
    int m_nTourMark[kTourMarks] = {};                 ///< 3: a held tour block of a whole or near tour set
    int m_nGroupMark[kTourMarks][kGroupMarks] = {};   ///< per candidate: 1 group whole, 2 group lacks one
    int m_nLineMark[kTourMarks][kLineMarks] = {};     ///< per candidate: 2 a held block of a whole or near line
    int m_nComputingPlayingCount = 0;                 ///< turn-state tip passes
    int m_nLastTipsType = -1;                         ///< last guide type asked, -1 none
};
