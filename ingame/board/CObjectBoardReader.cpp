// @file The board view as the rules engine's board reader.
#include "ingame/board/CObjectBoardReader.h"

#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/cEasyModeInfoPopup.h"

namespace {

// Answers the rules engine's questions by reading the board globals afresh on each call, and
// passes the advisor's tips and marks back to the board. Block queries go through blockView and
// token queries through token, which turn a bad index or seat into null; each caller then turns
// null into a neutral answer such as false, 0 or a null pointer. Board queries and commands test
// g_pObjBoard in the same way, so they can be called with no board present. The rest forward
// directly to INGAME::DATA, INGAME::BLOCK or the guide popup.
CObjectBlock* blockView(int block) {
    return block >= 0 && block < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(block)]
                                                                        : nullptr;
}
// Seats run 0 to 3, so -1 and 4 both give null. A seat in range can still give null when its slot
// is empty, which is why callers test the pointer and not the seat.
const CObjectPlayer* token(int seat) { return seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr; }

}  // namespace

CObjectBoardReader& CObjectBoardReader::shared() {
    static CObjectBoardReader reader;
    return reader;
}

const stMapRgnInfo* CObjectBoardReader::GetMapRgnInfo() const { return INGAME::DATA::GetMapRgnInfo(); }

// Counts slots, not live blocks: an index below this count can still lead to a null entry, and the
// queries then give their neutral answer.
int CObjectBoardReader::GetBlockViewCount() const { return static_cast<int>(g_pObjBlock.size()); }

// The address is taken from the block's own reference, with no copy made here, so treat the result
// as borrowed and test it for null.
const stSTRUCT_INFO* CObjectBoardReader::GetStructInfo(int block) const {
    const CObjectBlock* view = blockView(block);
    return view ? &view->getStructInfo() : nullptr;
}

// A missing block answers false here and in the team and enemy queries alike, so a false from one
// of them does not imply a true from another.
bool CObjectBoardReader::IsOwnedBy(int block, int serverSeat) const {
    const CObjectBlock* view = blockView(block);
    return view && view->isSrvPNumProperty(serverSeat);
}

bool CObjectBoardReader::IsOwnedByTeam(int block, int serverSeat) const {
    const CObjectBlock* view = blockView(block);
    return view && view->isPumProperty_IncludeTeam(serverSeat);
}

bool CObjectBoardReader::IsOwnedByEnemy(int block, int serverSeat) const {
    const CObjectBlock* view = blockView(block);
    return view && view->isPNumProperty_Enemy(serverSeat);
}

// A missing block gives 0, which a caller cannot tell from a price of 0.
int64_t CObjectBoardReader::GetDefaultStructPrice(int block, int kind) const {
    const CObjectBlock* view = blockView(block);
    return view ? view->getDefaultStructPrice(kind) : 0;
}

bool CObjectBoardReader::IsAdditionalConstruction(const stSTRUCT_INFO& record, int seat) const {
    return INGAME::BLOCK::IsAdditionalConstruction(&record, seat);
}

bool CObjectBoardReader::IsApplyMonopoly(int seed, EFinishType type) const {
    return INGAME::DATA::IsApplyMonopoly(seed, type);
}

// The fallback 0 is also an index blockView accepts, so the result alone does not show whether the
// seat has a token.
int CObjectBoardReader::GetTokenBlock(int seat) const {
    const CObjectPlayer* view = token(seat);
    return view ? view->getCurrentBlock() : 0;
}

int CObjectBoardReader::GetTokenLapCount(int seat) const {
    const CObjectPlayer* view = token(seat);
    return view ? view->getLapCount() : 0;
}

bool CObjectBoardReader::HasBoard() const { return g_pObjBoard != nullptr; }

int CObjectBoardReader::GetApplyAbility(int kind, int seat) const {
    return g_pObjBoard ? g_pObjBoard->GetApplyAbility(kind, seat) : 0;
}

int CObjectBoardReader::GetTurnState() const { return g_pObjBoard ? g_pObjBoard->getTurnState() : -1; }

bool CObjectBoardReader::GetTipShown() const { return g_pObjBoard && g_pObjBoard->getTipShown(); }

// The fallback is -1 because 0 is a real seat; handed on to GetTokenBlock, -1 fails the range test
// in token.
int CObjectBoardReader::GetNowTurnPNum() const { return g_pObjBoard ? g_pObjBoard->getNowTurnPNum() : -1; }

// Walks from game data to scene to map process, stopping at the first null. The cast also yields
// null when the running map process is of another type, so other maps answer 0.
int CObjectBoardReader::GetPendingRuleChoice() const {
    const CInGameData* data = cSingleton<CInGameData>::getInstance();
    const CSceneGame* scene = data ? data->getGameScene() : nullptr;
    const auto* controller = scene ? dynamic_cast<const cKitbrookMap*>(scene->getMapProcess()) : nullptr;
    return controller ? controller->getPendingChoice() : 0;
}

void CObjectBoardReader::RemoveEasyRecom() {
    if (g_pObjBoard) g_pObjBoard->removeEasyRecom();
}

void CObjectBoardReader::MarkEasyRecom(int block) {
    if (CObjectBlock* view = blockView(block)) view->BLOCK_EASY_RECOM(0, nullptr);
}

void CObjectBoardReader::ClearTurnStateTipData() {
    if (g_pObjBoard) g_pObjBoard->ClearTurnStateTipData();
}

// Sends with a null sender. In the board's telegram table the value travels as iSequence, after
// the seat and the turn state.
void CObjectBoardReader::ShowTipThinkBox(int delayMs, int seat, int state, int value) {
    if (g_pObjBoard) g_pObjBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_THINKBOX(delayMs, nullptr, seat, state, value);
}

void CObjectBoardReader::ShowTipAdvice(int delayMs, int seat, int state, int value) {
    if (g_pObjBoard) g_pObjBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_ADVICE_OF_REVOZ(delayMs, nullptr, seat, state, value);
}

void CObjectBoardReader::ShowTipCenterBox(int delayMs, int seat, int state, int value, bool flag) {
    if (g_pObjBoard)
        g_pObjBoard->BOARD_TURNSTATE_TIPDATA_OUTPUT_CENTERBOX(delayMs, nullptr, seat, state, value, flag);
}

// Needs no board: the popup is opened through a static call, so there is no g_pObjBoard test here.
void CObjectBoardReader::ShowGuidePopup(int type, bool first, float value, const std::string& text) {
    cEasyModeInfoPopup::ShowEasyModeInfoPopup(type, first, value, text);
}
