// @file The token's walk (hops with their timing, the salary pause, the bump and the launch, the disc and
// camera in lockstep), the forced move and the gate ride.
#include <algorithm>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/CParadeCar.h"
#include "ingame/board/PlayerTelegrams.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "rules/cCiceroneAi.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

// Turns a move request into timed action sequences for the token, its disc and, on the own
// player's walk, the board camera. move counts the hops and fills a Walk, then the sequences start
// together; callbacks inside the token's sequence advance m_nCurrentBlock, pay the salary, place
// the arrival mark and report the end to the controller. The path is laid out in advance with the
// same stepBlock the callbacks use later, so direction and current block must not change in
// between. The forced move animates straight to a block without hops. The gate ride follows a
// track of the rail effect and then hands the rest of the way to move.
constexpr int kPosTypeIsland = 5;
constexpr int kPosTypeTravel = 6;
constexpr int kPosTypeTowerTop = 16;
constexpr float kGateRideInterval = 0.01f;
/// The most extra laps of one walk: the rules' position arithmetic passes the start block at most twice.
constexpr int kMaxWalkLaps = 2;

using Steps = std::vector<gfx::FiniteTimeAction*>;

// Gives null for an index outside g_pObjBlock, so a -1 or a stale number may be passed in, but the
// result has to be checked before use.
CObjectBlock* blockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}

/// The turn-state effect time of the room's seed, in ms (0 without the tables).
int effectTimeMs(int key) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    CRgnInfo* tables = global->getRgnInfoWithMode();
    const ROOMINFO* room = global->getRoomInfo();
    return tables && room ? tables->GetTurnStateEffectTime(room->seedType, key) : 0;
}

// Null as long as there is no in-game data or no game scene; callers test it before they report a
// finished move.
cMapBase* controller() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

// A list of one action is returned unwrapped: a walk without hops holds just the moveEnd call. The
// list must not be empty, which is why startWalk tests the disc and camera lists before it calls
// this.
gfx::FiniteTimeAction* run(std::vector<gfx::FiniteTimeAction*>& steps) {
    return steps.size() == 1 ? steps[0] : gfx::Sequence::create(steps);
}

/// The island notice of an arrival: 40 (42 in story mode) on the first round with the first-escape rule,
/// else 37.
int islandNotice(int laps, bool firstEscape) {
    if (laps == 0 && firstEscape) return STORYMODE::IsStoryMode() ? 42 : 40;
    return 37;
}

}  // namespace

// One block on in the direction of the current or last walk. The builder and the callbacks both
// step through here, so m_bMoveBackward has to be set before the first hop is built.
int CObjectPlayer::stepBlock(int block) const {
    return m_bMoveBackward ? INGAME::DATA::GetPrevBlockIndex(block) : INGAME::DATA::GetNextBlockIndex(block);
}

bool CObjectPlayer::isMine() const { return cSingleton<cRoom>::sharedClass()->IsMyPlayerWithPNum(m_nPnum); }

/// A walk being built: its three sequences and what every hop reads.
struct CObjectPlayer::Walk {
    Steps main, disc, camera;  ///< the token's, the disc's and the board camera's sequences
    // Null without a map; the raised corner hops are then off and start stays -1, which no block
    // index equals.
    const stMapRgnInfo* map = nullptr;
    CObjectBoard* board = nullptr;
    int target = 0;
    int64_t steps = 0;       ///< hops of the whole walk
    int start = -1;          ///< the start block (-1 without a map)
    int blocked = -1;        ///< the blocked block of the rule-change board (-1 none)
    bool mine = false;       ///< the own player's walk (the camera follows)
    bool corner = false;     ///< a corner was passed (on boards of 6 blocks a side, until its hop is raised)
    CObjectBlock* raised = nullptr;  ///< the raised block a walk of kind 5 may be launched over
    float fit = 1.0f;        ///< the board's fit scale
    float salaryPause = 0;   ///< seconds the sequences wait where the salary is paid
    bool previousLaunch = false;  ///< the hop before was the launch over the raised block
    // A copy of m_bSalaryPending taken while the walk is built. It places the pause, while the
    // member itself stays set until moving pays the money on the screen.
    bool salaryPending = false;
};

/// Duration and height of one hop.
struct CObjectPlayer::Hop {
    float seconds = 0;
    float height = 0;
};

void CObjectPlayer::move(int target, bool backward, int laps, int moveKind) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int64_t n = map ? map->iBlockNum : 0;
    // A walk ends on a block of the board and passes the start at most kMaxWalkLaps times more; anything
    // else (a count from the server) would build one hop per step without end.
    const int64_t blocks = map ? n : static_cast<int64_t>(g_pObjBlock.size());
    // The test stands before the first member is written, so a refused walk leaves direction, laps
    // and move kind as they were.
    if (target < 0 || target >= blocks || laps < 0 || laps > kMaxWalkLaps) {
        Q7Log("CObjectPlayer: walk of seat %d to block %d with %d extra laps refused (%lld blocks)", m_nPnum, target,
              laps, static_cast<long long>(blocks));
        return;
    }
    m_bMoveBackward = backward;
    m_nExtraLaps = laps;
    m_nMoveKind = moveKind;
    m_bArrivalMarkPending = true;
    const int c = m_nCurrentBlock;
    // The distance in walking direction; a negative one wraps round the board. With 32 blocks,
    // going forward from 30 to 2 gives -28, then 4 hops; backward from 2 to 30 gives 4 as well.
    // One extra lap makes either of them 36. Target equal to the current block with no laps gives
    // 0 hops.
    int64_t steps = backward ? int64_t{c} - target : int64_t{target} - c;
    if (steps < 0) steps += n;
    steps += laps * n;

    CObjectBlock* from = blockAt(c);
    if (!from) return;
    Walk walk;
    // A walk that sets out from a corner counts it as passed, so its first hop is raised on a
    // board of 6 blocks a side.
    walk.corner = from->isEdgeBlock();
    walk.map = map;
    walk.board = g_pObjBoard;
    walk.target = target;
    walk.steps = steps;
    walk.mine = isMine();
    walk.start = map ? map->iStartBlockNum : -1;
    // Set from outside for a walk that gets stopped; moveEnd puts it back to -1, so one value
    // serves one walk.
    walk.blocked = m_nOriginalMovePos;
    beginWalk(walk);

    walk.raised = moveKind == 5 ? INGAME::BLOCK::GetRaiseObjectBlock() : nullptr;
    walk.fit = walk.board ? walk.board->getFitScale() : 1.0f;
    walk.salaryPause = static_cast<float>(effectTimeMs(1)) * 0.001f;
    walk.salaryPending = m_bSalaryPending;
    int reached = c;
    // The path is followed on the local index reached; m_nCurrentBlock stays at the origin here
    // and moves on later, hop by hop, in moveZorder.
    for (int64_t i = 0; i < steps; ++i) {
        const int hopFrom = reached;
        reached = stepBlock(reached);
        if (CObjectBlock* next = blockAt(reached)) addHop(walk, i, hopFrom, reached, *next);
    }
    if (walk.blocked >= 0) addBump(walk);
    startWalk(walk);
}

// Opens the three sequences with a lead-in of 0.1 s. A walk of no hops gets its arrival mark at
// once and no lead-in; startWalk still gives it a moveEnd, so the controller hears of its end.
void CObjectPlayer::beginWalk(Walk& walk) {
    if (walk.steps < 1) {
        if (walk.board)
            walk.board->BOARD_ARRIVAL_MARK(0, this, walk.blocked >= 0 ? walk.blocked : walk.target, false, m_nPnum);
        return;
    }
    walk.main.push_back(gfx::CallFuncN::create([this](gfx::Node* node) { moveStart(node); }));
    // A token that is bouncing or already enlarged walks at 1.1, any other at 1.0. The bounce is
    // looked up by its tag before it is stopped, because afterwards nothing would tell that it had
    // been running.
    const bool bouncing = getActionByTag(kActiveBounceTag) != nullptr;
    if (bouncing) stopActionByTag(kActiveBounceTag);
    walk.main.push_back(gfx::ScaleTo::create(0.1f, bouncing || getScale() > 1.0f ? 1.1f : 1.0f));
    // Disc and camera wait out the token's 0.1 s of scaling; without this they would run ahead of
    // it for the whole walk.
    walk.disc.push_back(gfx::DelayTime::create(0.1f));
    walk.camera.push_back(gfx::DelayTime::create(0.1f));
}

// Picks the timing by the first rule that fits, the last hop before all others. Ordinary hops get
// shorter on longer walks: 0.16 s up to 4 hops, 0.13 s for 5 to 9, 0.1 s from 10 on. A 12-hop walk
// without corner, start block or launch takes 11 x 0.1 + 0.3 = 1.4 s of hopping.
CObjectPlayer::Hop CObjectPlayer::hopTiming(const Walk& walk, bool last, int reached) const {
    if (last) {
        if (walk.blocked >= 0) return {0.16f, 46};
        if (walk.previousLaunch) return {0.8f, 76};
        return {0.3f, 40};
    }
    // Stands below the last-hop rules, so a fast walk still lands with a full-length final hop: 12
    // hops take 11 x 0.05 + 0.3 = 0.85 s.
    if (m_bFastMove) return {0.05f, 10};
    if (walk.previousLaunch) return {0.8f, 155};
    if (reached == walk.start && walk.target != 0) return {0.3f, 55};
    if (walk.steps <= 4) return {0.16f, 46};
    if (walk.steps >= 10) return {0.1f, 34};
    return {0.13f, 40};
}

// Adds one hop to the sequences. Timing is settled first, then raised for a corner, then replaced
// by a launch, and the salary pause comes after the landing.
void CObjectPlayer::addHop(Walk& walk, int64_t i, int hopFrom, int reached, CObjectBlock& next) {
    const gfx::Vec2 p = next.getBlockCenterByBoard(true);
    Hop hop = hopTiming(walk, i == walk.steps - 1, reached);
    // Cleared after hopTiming has read it and before this hop may set it again, so a launch
    // affects the timing of the one hop that follows it.
    walk.previousLaunch = false;

    // On a board of 6 blocks a side the hop onto a corner is lifted to at least 55 and slowed by
    // 0.02 s: a 0.16 s hop of height 46 becomes 0.18 s and 55. Clearing the flag limits this to
    // that hop.
    walk.corner = walk.corner || next.isEdgeBlock();
    if (walk.corner && walk.map && walk.map->iSideBlockNum == 6) {
        hop.height = std::max(hop.height, 55.0f);
        hop.seconds += 0.02f;
        walk.corner = false;
    }
    // The launch adds its own run-up in front of the jump and then overrides any corner timing
    // with a long, high hop.
    if (walk.raised && walk.raised->getBlockIndex() == reached) {
        addLaunchOverRaisedBlock(walk, hopFrom);
        hop = {0.8f, 155};
    }
    addJump(walk, i, p, hop);
    // The jump and its moving call are already in the sequence, so the money is paid on landing
    // and the pause gives its effects time to show. The same delay goes into all three sequences
    // to keep them in step.
    if (reached == walk.start && walk.salaryPending) {
        walk.main.push_back(gfx::DelayTime::create(walk.salaryPause));
        walk.disc.push_back(gfx::DelayTime::create(walk.salaryPause));
        walk.camera.push_back(gfx::DelayTime::create(walk.salaryPause));
        walk.salaryPending = false;  // paid once, at this pass
    }
}

// The run-up to a launch: a wait of 0.8 s, a shake of 5 x 0.1 s and a rise of 0.275 s, 1.575 s in
// all. The disc's delay and the camera's pull-back use that same sum, so a change to one part has
// to be carried over to both.
void CObjectPlayer::addLaunchOverRaisedBlock(Walk& walk, int hopFrom) {
    walk.main.push_back(gfx::CallFuncN::create([this](gfx::Node* node) { moveJumpOver(node); }));
    walk.main.push_back(gfx::DelayTime::create(0.8f));
    // The three moves of a round add up to zero (-5 + 7.5 - 2.5), so the shaking token ends at the
    // height where it began.
    for (int k = 0; k < 5; ++k) {
        walk.main.push_back(gfx::EaseBounceOut::create(gfx::MoveBy::create(0.03f, gfx::Vec2(0, -5))));
        walk.main.push_back(gfx::EaseBounceOut::create(gfx::MoveBy::create(0.04f, gfx::Vec2(0, 7.5f))));
        walk.main.push_back(gfx::EaseBounceOut::create(gfx::MoveBy::create(0.03f, gfx::Vec2(0, -2.5f))));
    }
    CObjectBlock* before = blockAt(hopFrom);
    const gfx::Vec2 over = before ? before->getBlockCenterByBoard(true) : getPosition();
    // Rises 360 above the block the launch starts from; the jump added next by addJump comes down
    // from there onto the raised block.
    walk.main.push_back(gfx::MoveTo::create(0.275f, gfx::Vec2(over.x, over.y + 360)));
    walk.disc.push_back(gfx::DelayTime::create(1.575f));
    if (walk.board)
        walk.camera.push_back(gfx::Spawn::create(gfx::MoveTo::create(1.575f, walk.board->getDefaultPosition()),
                                                 gfx::ScaleTo::create(1.575f, walk.fit), nullptr));
    walk.previousLaunch = true;
}

// Adds the jump itself, with the same duration d for token, disc and camera.
void CObjectPlayer::addJump(Walk& walk, int64_t i, const gfx::Vec2& p, const Hop& hop) {
    const float d = hop.seconds;
    // moveZorder runs at half time, so index and drawing order change while the token is in the
    // air between the two blocks.
    walk.main.push_back(gfx::Spawn::create(
        gfx::JumpTo::create(d, p, hop.height, 1),
        gfx::Sequence::create(gfx::DelayTime::create(d / 2),
                              gfx::CallFuncN::create([this](gfx::Node* node) { moveZorder(node); }), nullptr),
        nullptr));
    // Follows the jump as a step of its own, so it runs after moveZorder has advanced the index.
    walk.main.push_back(gfx::CallFuncN::create([this](gfx::Node* node) { moving(node); }));
    // The disc slides along the ground below the token and shrinks to 0.6 by 0.3 at the top of the
    // jump, like a shadow, then grows back for the landing.
    walk.disc.push_back(gfx::Spawn::create(
        gfx::MoveTo::create(d, p),
        gfx::Sequence::create(gfx::ScaleTo::create(d / 2, 0.6f, 0.3f), gfx::ScaleTo::create(d / 2, 1.0f, 1.0f),
                              nullptr),
        nullptr));
    if (!walk.mine || !walk.board) return;
    // The camera sits out the first hop and from the second on follows at the fit scale plus 0.5.
    if (i == 0) {
        walk.camera.push_back(gfx::DelayTime::create(d));
    } else {
        gfx::Vec2 point = p;
        const gfx::Vec2 to = walk.board->convertToBoardPosition(point, walk.fit + 0.5f);
        walk.camera.push_back(
            gfx::Spawn::create(gfx::ScaleTo::create(d, walk.fit + 0.5f), gfx::MoveTo::create(d, to), nullptr));
    }
}

// Appends the failed step of a blocked walk: a jump against the block behind the target, then a
// jump back to the target. Nothing is added when either block is missing.
void CObjectPlayer::addBump(Walk& walk) {
    const int after = stepBlock(walk.target);
    CObjectBlock* bumped = INGAME::DATA::IsValidBlockIndex(after) ? blockAt(after) : nullptr;
    CObjectBlock* destination = blockAt(walk.target);
    if (!bumped || !destination) return;
    // Keeps checkArrivalMark quiet during this walk, since the crash and fail callbacks place the
    // mark themselves.
    m_bArrivalMarkPending = false;
    const int side = walk.map ? walk.map->iSideBlockNum : 0;
    // Chooses the side of the bumped block to hit. With 8 blocks a side, indices 0 to 8 and those
    // above 24 count as bottomRow: going forward, block 5 is hit at x + 30 and block 12 at x - 30;
    // going backward the signs swap.
    const bool bottomRow = after <= side || after > 3 * side;
    const bool backward = m_bMoveBackward;
    const bool plus = (!backward && bottomRow) || (backward && !bottomRow);
    gfx::Vec2 q = bumped->getBlockPositionByPlayer();
    q.x += plus ? 30.0f : -30.0f;
    walk.main.push_back(gfx::JumpTo::create(0.16f, q, 46, 1));
    walk.main.push_back(gfx::CallFuncN::create([this](gfx::Node* node) { moveCrashActivity(node); }));
    walk.main.push_back(gfx::JumpTo::create(0.3f, destination->getBlockPositionByPlayer(), 40, 1));
    walk.main.push_back(gfx::CallFuncN::create([this](gfx::Node* node) { moveFailActivity(node); }));
}

// Closes the token's sequence with moveEnd and starts what was built. The trail state is reset
// here as well, because its length comes from the finished sequence.
void CObjectPlayer::startWalk(Walk& walk) {
    CObjectBoard* board = walk.board;
    if (walk.steps > 0 && walk.mine && board && walk.camera.size() > 1) board->runAction(run(walk.camera));
    walk.main.push_back(gfx::CallFuncN::create([this](gfx::Node* node) { moveEnd(node); }));

    // Has to stand before runAction, or it would stop the new walk too. It ends whatever the token
    // was still doing, such as the bobbing in a stun bubble.
    stopAllActions();
    gfx::FiniteTimeAction* sequence = run(walk.main);
    runAction(sequence);
    m_bTrailOn = true;
    m_fTailTime = 0;
    m_fAfterimageTimer[0] = 0.07f;
    m_fAfterimageTimer[1] = 0.04f;
    m_fAfterimageCount = 0;
    // The trail lasts 0.7 s longer than the sequence; moveEnd sets the length back to 1.
    m_fTailLength = sequence->getDuration() + 0.7f;
    tailEffectRefresh();
    if (m_pColorDisc && !walk.disc.empty()) m_pColorDisc->runAction(run(walk.disc));
    if (board) board->BOARD_SKILLEVENT_PROCESS(0, this, 1, m_nPnum, m_nCurrentBlock);
}

void CObjectPlayer::moveStart(gfx::Node*) { UpdateBlockPosition(false); }

// Moves the index on by one block per hop. The landing callbacks read m_nCurrentBlock, so the
// number of these calls must match the number of hops built.
void CObjectPlayer::moveZorder(gfx::Node*) {
    m_nCurrentBlock = stepBlock(m_nCurrentBlock);
    calZorder();
}

void CObjectPlayer::moveSound() {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(m_bFastMove ? 4 : 3, false);
}

// Runs after a landing and handles what the block reached brings: the salary on the start block,
// the stun bubble, the arrival mark and the bounce of the block.
void CObjectPlayer::moving(gfx::Node*) {
    moveSound();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    CObjectBoard* board = g_pObjBoard;
    CObjectBlock* block = blockAt(m_nCurrentBlock);
    // Pays once per prepared record: the flag goes down below, so passing the start again on an
    // extra lap brings no second payment.
    if (map && m_nCurrentBlock == map->iStartBlockNum && m_bSalaryPending) {
        const long long money = m_salaryRecord.tChangedPlayMoney;
        if (block) block->BLOCK_EFFECT_SALARY(effectTimeMs(1001), this, money, m_nPnum);
        if (board) {
            board->BOARD_CHANGE_MONEY_HUD_EFFECT(effectTimeMs(1002), this, true, m_nPnum, money);
            board->BOARD_HUD_1ST_RECAPTURE(500, this);
        }
        m_bSalaryPending = false;
        if (board) board->BOARD_SKILLEVENT_PROCESS(0, this, 5, m_nPnum, m_nCurrentBlock);
    }
    // PLAYER_SET_BUBBLE_BONDAGE resets m_nBubbleBlock to -1, so a bubble catches the token on one
    // landing and not again on a later lap.
    if (m_nBubbleBlock >= 0 && m_nBubbleBlock == m_nCurrentBlock) {
        PLAYER_SET_BUBBLE_BONDAGE(0, this, m_nCurrentBlock);
        if (block) block->BLOCK_EFFECT_STUNBUBBLE_TRAP(0, this, 0);
    }
    checkArrivalMark();
    if (block) block->blockBounce();
    if (board) board->BOARD_SKILLEVENT_PROCESS(0, this, 3, m_nPnum, m_nCurrentBlock);
}

void CObjectPlayer::cancelArrivalMark() {
    // Pending arrival-mark telegrams of this token are dropped, not run.
    cSingleton<CMessenger>::sharedClass()->RemoveMessage(TELEGRAM::BOARD_ARRIVAL_MARK, false, this, nullptr);
}

void CObjectPlayer::checkArrivalMark() {
    // One mark per walk: move raises the flag and the first mark placed here takes it down.
    if (!m_bArrivalMarkPending) return;
    // The mark may appear one block early. With the target at 7 and a forward walk, landing on 6
    // already places it, so it is there before the last hop ends.
    if (m_nCurrentBlock != m_nTargetBlock && stepBlock(m_nCurrentBlock) != m_nTargetBlock) return;
    cancelArrivalMark();
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_nTargetBlock, false, m_nPnum);
    m_bArrivalMarkPending = false;
}

// Runs at the moment of the bump and replaces a mark that is still waiting. Sparks are added when
// the block behind the target is the raised one.
void CObjectPlayer::moveCrashActivity(gfx::Node*) {
    cancelArrivalMark();
    CObjectBoard* board = g_pObjBoard;
    if (board) board->BOARD_ARRIVAL_MARK(0, this, m_nTargetBlock, true, m_nPnum);
    const int after = stepBlock(m_nTargetBlock);
    CObjectBlock* raised = INGAME::BLOCK::GetRaiseObjectBlock();
    if (board && raised && INGAME::DATA::IsValidBlockIndex(after) && raised->getBlockIndex() == after) {
        if (CCQ7SpriteACT* spark = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameRaiseBlock.q7spr", "spark_hit")) {
            spark->setPosition(raised->getBlockPositionByPlayer());
            spark->setVolatilize(true);
            spark->playAnimation();
            board->addChild(spark, 2099);
        }
    }
}

// Runs when the token is back on the target; it plays the fail activity and sets the mark again,
// this time with false where the crash passed true.
void CObjectPlayer::moveFailActivity(gfx::Node*) {
    PLAYER_ACTIVITY_FAIL(0, this);
    cancelArrivalMark();
    if (g_pObjBoard) g_pObjBoard->BOARD_ARRIVAL_MARK(0, this, m_nTargetBlock, false, m_nPnum);
}

// Called before the launch hop, so m_nCurrentBlock is still the block the token takes off from.
// The icon goes after 1 s, during the shaking that lasts from 0.8 s to 1.3 s.
void CObjectPlayer::moveJumpOver(gfx::Node*) {
    PLAYER_KITBROOK_HERMES_ICON(1000, nullptr, true);
    if (CObjectBlock* block = blockAt(m_nCurrentBlock)) block->BLOCK_KITBROOK_HERMES_EFFECT(0, nullptr);
}

// The last step of a walk: shows the notices of the block reached, reports to the controller and
// clears what belonged to this walk.
void CObjectPlayer::moveEnd(gfx::Node*) {
    m_bFastMove = false;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return;
    CObjectBoard* board = g_pObjBoard;
    CObjectBlock* block = blockAt(m_nCurrentBlock);
    const bool mine = isMine();
    const bool firstEscape = board && board->getFirstEscapeIsland();
    const int kind = map->GetPosType(m_nCurrentBlock);
    // The island effect is left out on lap 0 when the first-escape rule holds; the own player
    // still gets a notice, with a number of its own.
    if (kind == kPosTypeIsland) {
        if (block && !(m_nLapCount == 0 && firstEscape)) block->BLOCK_EFFECT_ISLAND(0, this);
        if (mine && board) board->BOARD_POP_NOTICE(0, this, islandNotice(m_nLapCount, firstEscape), 0);
    } else if (kind == kPosTypeTravel) {
        if (block) block->BLOCK_EFFECT_TOUR(0, this, m_nPnum);
        if (mine && board) board->BOARD_POP_NOTICE(0, this, 25, 0);
    }
    if (cMapBase* map2 = controller()) {
        // Kind 3 is what renderGateMove passes for the walk after a gate ride, and it is answered
        // with the gate's own message.
        if (m_nMoveKind == 3)
            map2->NET_DONE_MOVE_PLAYER_GATE(0, this);
        else
            map2->NET_DONE_MOVE_PLAYER(0, this);
    }
    UpdateBlockPosition(true);
    if (mine && board) board->BOARD_DEFAULT_FOCUS(kind == kPosTypeTowerTop ? 2000 : 0, this);

    cCiceroneAi* advisor = cSingleton<cCiceroneAi>::sharedClass();
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    if (advisor->IsCicerone(m_nPnum) && room) {
        if (room->mapKind == MapKind_ThemePark && board) {
            const int cars = STORYMODE::IsSpecialStageMode() ? 3 : 1;
            for (int k = 0; k < cars; ++k) {
                const CParadeCar* car = board->GetParadeCarPtr(k);
                if (car && car->getRgnNum() == m_nCurrentBlock) advisor->computingPlayingTipsWithType(m_nPnum, 15);
            }
        } else if (room->mapKind == MapKind_Adventure && !g_pObjBossMonster && kind == kPosTypeTowerTop) {
            advisor->computingPlayingTipsWithType(m_nPnum, 23);
        }
    }
    checkArrivalMark();
    // Without this the next walk would bump into the block that stopped this one.
    m_nOriginalMovePos = -1;
    m_fTailTime = 0;
    m_bTrailOn = false;
    m_fTailLength = 1.0f;
    advisor->computingPlayingTips(m_nPnum, m_nCurrentBlock);
    if (board) board->BOARD_SKILLEVENT_PROCESS(0, this, 2, m_nPnum, m_nCurrentBlock);
}

// --- forced move ---

void CObjectPlayer::PLAYER_FORCEMOVE(int delayMs, CMessengerObject* sender, int block, int kind) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_FORCEMOVE();
        t->iTargetBlock = block;
        t->iKind = kind;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_FORCEMOVE);
        return;
    }
    // The origin is kept because m_nCurrentBlock is overwritten next, while the start of the
    // animation, the notice and the skill event still need the old block.
    const int origin = m_nCurrentBlock;
    m_nCurrentBlock = block;
    CObjectBlock* from = blockAt(origin);
    CObjectBlock* to = blockAt(block);
    if (!from || !to) return;
    const gfx::Vec2 f = from->getBlockPositionByPlayer();
    const gfx::Vec2 g = to->getBlockPositionByPlayer();
    CScriptMgr* tutorial = CScriptMgr::getInstance();
    cSingleton<cSoundManager>::sharedClass()->PlaySE(tutorial && tutorial->isTutorialRunning() ? 57 : 50, false);

    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    CObjectBoard* board = g_pObjBoard;
    const bool firstEscape = board && board->getFirstEscapeIsland();
    if (map && block == map->iIslandBlockNum) {
        if (!(m_nLapCount == 0 && firstEscape)) to->BLOCK_EFFECT_ISLAND(1000, this);
        if (isMine() && board) {
            // In story mode a forced move onto the block the token already stands on shows its
            // notice at once instead of after 1 s.
            const bool atOnce = STORYMODE::IsStoryMode() && origin == block;
            board->BOARD_POP_NOTICE(atOnce ? 0 : 1000, this, islandNotice(m_nLapCount, firstEscape), 0);
        }
    } else if (map && block == map->iTravelBlockNum) {
        to->BLOCK_EFFECT_TOUR(1000, this, m_nPnum);
    }

    int arrivalDelay = 1000;
    cMapBase* answer = controller();
    // Stands before both branches, so a running walk is cut off before the new sequence starts and
    // before PLAYER_ACTIVITY_SUCCESS adds its scaling.
    stopAllActions();
    if (kind == 1) {
        arrivalDelay = 2000;
        if (answer) answer->NET_DONE_MOVE_PLAYER(2000, this);
        PLAYER_ACTIVITY_SUCCESS(0, this);
        const int side = from->getSide();
        const float skew = side == 0 || side == 1 ? -45.0f : (side == 2 || side == 3 ? 45.0f : 0.0f);
        // Rises, shrinks away at the old block, moves while hidden and drops in at the new one:
        // 0.25 + 0.3 + 0.7 + 0.2 + 0.2 + 0.4 = 2.05 s, close to the 2000 ms after which the
        // controller is answered.
        runAction(gfx::Sequence::create(
            gfx::EaseSineInOut::create(gfx::Spawn::create(gfx::MoveBy::create(0.25f, gfx::Vec2(0, 30)),
                                                          gfx::ScaleTo::create(0.25f, 1.4f), nullptr)),
            gfx::DelayTime::create(0.3f),
            gfx::EaseBackInOut::create(gfx::Spawn::create(gfx::MoveTo::create(0.7f, f),
                                                          gfx::SkewTo::create(0.7f, skew, 0),
                                                          gfx::ScaleTo::create(0.7f, 0), nullptr)),
            gfx::Hide::create(), gfx::DelayTime::create(0.2f), gfx::MoveTo::create(0.2f, g),
            gfx::CallFunc::create([this] {
                // The shrinking left the token skewed and at scale 0. The skew is undone while it
                // is hidden, and it grows from 0 during the jump.
                setSkewX(0);
                setSkewY(0);
                setScale(0);
                calZorder();
            }),
            gfx::Show::create(),
            gfx::Spawn::create(gfx::JumpTo::create(0.4f, g, 250, 1),
                               gfx::Sequence::create(gfx::ScaleTo::create(0.2f, 1.4f), gfx::ScaleTo::create(0.2f, 1.0f),
                                                     nullptr),
                               nullptr),
            nullptr));
        if (m_pColorDisc)
            m_pColorDisc->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.25f), gfx::Hide::create(),
                                                          gfx::MoveTo::create(0.4f, g), gfx::DelayTime::create(1.7f),
                                                          gfx::Show::create(), nullptr));
    } else {
        // Leaves over the top of the design area, crosses at 100 above it and comes down: 0.4 +
        // 0.2 + 0.4 = 1 s, the delay of the controller's answer below.
        runAction(gfx::Sequence::create(
            gfx::EaseIn::create(gfx::MoveTo::create(0.4f, gfx::Vec2(getPosition().x, m_designSize.height + 100)), 5),
            gfx::MoveTo::create(0.2f, gfx::Vec2(g.x, m_designSize.height + 100)),
            gfx::EaseIn::create(gfx::MoveTo::create(0.4f, g), 5), gfx::CallFunc::create([this] { calZorder(); }),
            nullptr));
        if (m_pColorDisc)
            m_pColorDisc->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.4f), gfx::Hide::create(),
                                                          gfx::DelayTime::create(0.2f), gfx::MoveTo::create(0.4f, g),
                                                          gfx::Show::create(), nullptr));
        if (answer) answer->NET_DONE_MOVE_PLAYER(1000, this);
    }
    if (board) {
        board->BOARD_SKILLEVENT_PROCESS(0, this, 1, m_nPnum, origin);
        board->BOARD_SKILLEVENT_PROCESS(arrivalDelay, this, 2, m_nPnum, block);
    }
}

// --- gate ride ---

void CObjectPlayer::PLAYER_GATE_MOVE(int delayMs, CMessengerObject* sender, int unused, int gateEnd, int laps) {
    if (delayMs >= 1) {
        auto* t = new stPLAYER_GATE_MOVE();
        t->iUnused = unused;
        t->iGateEnd = gateEnd;
        t->iLaps = laps;
        postSelf(t, delayMs, sender, TELEGRAM::PLAYER_GATE_MOVE);
        return;
    }
    CObjectBoard* board = g_pObjBoard;
    if (board) {
        // These calls and the scene name need the gate's entrance, so they come before
        // m_nCurrentBlock becomes gateEnd.
        if (board->getPlayerCountOnBlock(m_nCurrentBlock) <= 1) board->DelGateLine(m_nCurrentBlock, gateEnd);
        board->showGateRailEffect(m_nCurrentBlock, gateEnd);
    }
    m_strGateScene = CObjectBoard::GetGateLineMultiSceneName(m_nCurrentBlock, gateEnd, false);
    m_fGateRideTime = 0;
    // The index jumps to the exit at once, although the token is still riding; the walk that
    // follows the ride is counted from here.
    m_nCurrentBlock = gateEnd;
    m_nExtraLaps = laps;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(2.0f), gfx::CallFunc::create([this] { calZorder(); }),
                                    nullptr));
    // The key "gateRide" is what stopGateMove uses to end the timer, so the two must stay the
    // same.
    schedule([this](float dt) { renderGateMove(dt); }, kGateRideInterval, "gateRide");
}

// One step of the ride. The token waits for the rail's start mark, then follows the track until
// the stop mark, where an ordinary walk to the target takes over.
void CObjectPlayer::renderGateMove(float dt) {
    CObjectBoard* board = g_pObjBoard;
    auto* rail = board ? dynamic_cast<CCQ7SpriteACT*>(board->getChildByTag(CObjectBoard::kGateRailEffectTag))
                       : nullptr;
    if (!rail) {
        stopGateMove();
        return;
    }
    // Ride time is kept in ms while the script delays are in seconds, hence the factor 1000 in the
    // comparisons below.
    m_fGateRideTime += dt * 1000.0f;
    const int scene = rail->getMultiSceneNo(m_strGateScene.c_str());
    const XSCRIPT_DATA* start = rail->getScriptInfo(scene, "start_player_move");
    if (!start || rail->getScriptDelay(scene, "start_player_move") * 1000.0f > m_fGateRideTime) return;
    const XSCRIPT_DATA* stop = rail->getScriptInfo(scene, "stop_player_move");
    if (!stop || rail->getScriptDelay(scene, "stop_player_move") * 1000.0f <= m_fGateRideTime) {
        // The timer is stopped before move, or the next step would set the token's position
        // against the walk's own jumps.
        stopGateMove();
        move(m_nTargetBlock, false, m_nExtraLaps, 3);
        return;
    }
    // Falls back to track 3 when the scene has no track named "target".
    const int named = rail->getTrackNo(scene, "target");
    const XTrackData* track = rail->getTrack(scene, named >= 0 ? named : 3);
    if (!track) return;
    const unsigned int now = static_cast<unsigned int>(m_fGateRideTime);
    // Both times are unsigned, so a time before the track's start is held at 0 instead of wrapping
    // to a huge number. At 1200 ms with a start of 300 the track is read at 900.
    const unsigned int local = now > track->start ? now - track->start : 0;
    const XInterpolValue key = track->GetInterpol_Scene(local);
    // The centre of the cell the track draws: its position plus half the drawn scene's size.
    gfx::Vec2 at(key.x, key.y);
    if (const int* drawn = track->GetDataAsScene()) {
        const gfx::Rect cell =
            rail->getBoundingRect(CCQ7Sprite::kDrawingTypeScene, *drawn, static_cast<float>(local) / 1000.0f, true);
        at.x += cell.origin.x + cell.size.width / 2;
        at.y += cell.origin.y + cell.size.height / 2;
    }
    setPosition(at);
    if (m_pColorDisc) m_pColorDisc->setPosition(at);
}

void CObjectPlayer::stopGateMove() { unschedule("gateRide"); }
