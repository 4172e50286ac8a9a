// @file The board's gate lines (theme park rails) and its parade: the car operations, the side effects and texts.
#include <algorithm>
#include <cstdio>

#include "core/cGlobal.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/CParadeCar.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/TelegramIds.h"
#include "rules/RulesTypes.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

constexpr const char* kGateLineFile = "spr/GameForkIcon.q7spr";
constexpr const char* kGateRailFile = "spr/GameEffectFork.q7spr";
constexpr const char* kParadeFile = "spr/GameEffectParade.q7spr";
// The standing lines lie beneath board children with a z of zero or more, while the rail effect at
// 102 is drawn far above them.
constexpr int kGateLineZ = -97;
constexpr int kGateRailZ = 102;
// Higher than the upper parade layer at 2002, so the texts are not covered by the parade itself.
constexpr int kParadeTextZ = 5268;
constexpr int kPosTypeGate = 15;
constexpr int kThemeParkMapKind = 4;

// An index outside the board gives null, the same as an empty slot, so one null check covers both
// for the callers.
CObjectBlock* blockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}
// The ring has 32 blocks, eight to a side, and a corner at each multiple of eight.
bool isCorner(int block) { return block == 0 || block == 8 || block == 16 || block == 24; }
bool isGateBlock(int block) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    return map && map->GetPosType(block) == kPosTypeGate;
}

}  // namespace

// --- gate lines ---

void CObjectBoard::BOARD_GATE_LINE(int delayMs, CMessengerObject* sender, int block, int targetBlock, bool flag) {
    if (delayedPost<TELEGRAM::BOARD_GATE_LINE>(delayMs, sender, block, targetBlock, flag)) return;
    // The block keeps its target even when no line can be drawn; AddGateLine() gives up if either
    // gate index is negative.
    if (CObjectBlock* gate = blockAt(block)) gate->setGateTarget(targetBlock);
    AddGateLine(block, targetBlock);
}

void CObjectBoard::AddGateLine(int blockA, int blockB) {
    AddGateLineWithGateIndex(INGAME::BOARD::GetGateBlockIndex(blockA), INGAME::BOARD::GetGateBlockIndex(blockB));
}

void CObjectBoard::DelGateLine(int blockA, int blockB) {
    // A negative first block stands for the whole board, not for an error.
    if (blockA < 0) {
        ClearGateLine();
        return;
    }
    DelGateLineWithGateIndex(INGAME::BOARD::GetGateBlockIndex(blockA), INGAME::BOARD::GetGateBlockIndex(blockB));
}

// Direction matters for a one-way line: a line from 1 to 2 answers true for (1, 2) and false for
// (2, 1). A two-way line is stored once and answers true for both.
bool CObjectBoard::GetGateLineWithGateIndex(int a, int b) const {
    if (a < 0 || b < 0) return false;
    for (const GateLine& line : m_gateLines) {
        if (line.from == a && line.to == b) return true;
        if (line.both && line.from == b && line.to == a) return true;
    }
    return false;
}

// A two-way name puts the smaller index first, so (3, 1) and (1, 3) share the scene "1-3-F". A
// one-way name keeps its direction: (3, 1) gives "3-1". A negative index yields the fixed name
// "0-1".
Q7String CObjectBoard::GetGateLineMultiSceneNameWithGateIndex(int a, int b, bool both) {
    if (a < 0 || b < 0) return Q7String("0-1");
    char name[32];
    if (both)
        std::snprintf(name, sizeof(name), "%d-%d-F", std::min(a, b), std::max(a, b));
    else
        std::snprintf(name, sizeof(name), "%d-%d", a, b);
    return Q7String(name);
}

Q7String CObjectBoard::GetGateLineMultiSceneName(int blockA, int blockB, bool both) {
    return GetGateLineMultiSceneNameWithGateIndex(INGAME::BOARD::GetGateBlockIndex(blockA),
                                                  INGAME::BOARD::GetGateBlockIndex(blockB), both);
}

void CObjectBoard::AddGateLineWithGateIndex(int a, int b) {
    if (a < 0 || b < 0) return;
    // Asking again for a stored direction changes nothing, so its sprite keeps playing instead of
    // starting over.
    for (const GateLine& line : m_gateLines)
        if (line.from == a && line.to == b) return;
    DelGateLineWithGateIndex(a, -1);  // a gate has at most one outgoing line
    GateLine entry;
    entry.from = a;
    entry.to = b;
    for (const GateLine& line : m_gateLines) {
        if (line.from == b && line.to == a) {
            entry.both = true;
            break;
        }
    }
    // The line that ran the other way has to go, sprite and entry, because the two-way entry now
    // stands for it as well.
    if (entry.both) DelGateLineWithGateIndex(b, a);
    const Q7String name = GetGateLineMultiSceneNameWithGateIndex(a, b, entry.both);
    if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kGateLineFile, name.c_str())) {
        // The tag is kept in the entry because it is the one way back to the sprite when the line
        // is deleted.
        entry.tag = kGateLineTagBase + sprite->aniGetDrawingNo();
        sprite->playAnimation();
        addChild(sprite, kGateLineZ, entry.tag);
    }
    // Stored even when the sprite could not be loaded, so GetGateLineWithGateIndex() still knows
    // the link.
    m_gateLines.push_back(entry);
}

void CObjectBoard::DelGateLineWithGateIndex(int a, int b) {
    if (a < 0) return;
    for (auto it = m_gateLines.begin(); it != m_gateLines.end(); ++it) {
        // The entry is copied because erase() invalidates the iterator, and its tag and ends are
        // still needed afterwards. For the same reason each branch returns straight after its
        // erase instead of going on with the loop.
        const GateLine line = *it;
        if (!line.both && line.from == a) {
            if (line.tag >= 0) removeChildByTag(line.tag);
            m_gateLines.erase(it);
            return;
        }
        // Removing one direction of a two-way line drops the shared sprite and adds the other
        // direction anew. With from 1 and to 0 stored, deleting (1, 0) leaves a one-way line from
        // 0 to 1.
        if (line.both && (line.from == a || line.from == b)) {
            if (line.tag >= 0) removeChildByTag(line.tag);
            m_gateLines.erase(it);
            // The other way stays drawn.
            if (line.from == a)
                AddGateLineWithGateIndex(line.to, a);
            else
                AddGateLineWithGateIndex(b, line.to);
            return;
        }
    }
}

void CObjectBoard::ClearGateLine() {
    // The sprites must go before the list is cleared, since the entries hold their tags.
    for (const GateLine& line : m_gateLines)
        if (line.tag >= 0) removeChildByTag(line.tag);
    m_gateLines.clear();
}

void CObjectBoard::showGateRailEffect(int fromBlock, int toBlock) {
    // Passing false asks for the directed name, so the effect for 2 to 0 uses the scene "2-0" even
    // if the standing line is two-way.
    const Q7String name = GetGateLineMultiSceneName(fromBlock, toBlock, false);
    CCQ7SpriteACT* rail = CCQ7SpriteACT::spriteMultiSceneWithFile(kGateRailFile, name.c_str());
    if (!rail) return;
    // The former effect is removed once the new one has loaded, so a failed load leaves it in
    // place. Both use one tag, so at most one rail effect is kept.
    removeChildByTag(kGateRailEffectTag);
    rail->playAnimation();
    addChild(rail, kGateRailZ, kGateRailEffectTag);
}

// --- the parade car ---

CParadeCar* CObjectBoard::GetParadeCarPtr(int n) const {
    // Cars are found by tag, the base plus their number. A missing child gives null, as does a
    // child of another class.
    return dynamic_cast<CParadeCar*>(getChildByTag(kParadeCarTagBase + n));
}

void CObjectBoard::BOARD_PARADE_CAR_COME_OUT(int delayMs, CMessengerObject* sender, int block, bool specialStage) {
    // The story special stage's car comes out under an id of its own.
    if (specialStage ? delayedPost<BOARD_TELEGRAM::kParadeCarComeOutSpecial>(delayMs, sender, block)
                     : delayedPost<TELEGRAM::BOARD_PARADE_CAR_COME_OUT>(delayMs, sender, block))
        return;
    createParadeCar(block, specialStage);
}

void CObjectBoard::createParadeCar(int block, bool specialStage) {
    CObjectBlock* at = blockAt(block);
    const ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // The car belongs to one map kind. On other maps, or without room information, the call does
    // nothing.
    if (!at || !info || info->mapKind != kThemeParkMapKind) return;
    int k = 0;
    if (specialStage && STORYMODE::IsSpecialStageMode()) {
        // The sleighs come out one after another: the next free of three.
        while (k < 2 && GetParadeCarPtr(k)) ++k;
    }
    // Outside the special stage k stays 0, so a new car replaces the one that is out. In the
    // special stage, cars 0 and 1 being out gives 2; with all three out k also stops at 2, and
    // that car is replaced.
    if (GetParadeCarPtr(k)) removeChildByTag(kParadeCarTagBase + k);
    CParadeCar* car = CParadeCar::createParadeCar(block);
    if (car) {
        addChild(car, at->getDepthBase() + 4, kParadeCarTagBase + k);
        car->calcZOrder();
    }
    // Masking out the bits 8 and 16 leaves zero for 0, 8, 16 and 24, so the corners take variant
    // 5. Block 10 leaves 2 and takes its side plus one, a number from 1 to 4.
    const int n = (block & ~(8 | 16)) == 0 ? 5 : at->getSide() + 1;
    char scene[32];
    const gfx::Vec2 origin = at->getBlockCenterByBoard(false);
    std::snprintf(scene, sizeof(scene), isGateBlock(block) ? "ParadecarGate_%d" : "ParadecarBlock_%d", n);
    if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kParadeFile, scene)) {
        effect->setPosition(origin);
        effect->setVolatilize(true);
        effect->playAnimation();
        addChild(effect, at->getDepthBase() + 9);
    }
    std::snprintf(scene, sizeof(scene), "TextCar_%d", n);
    if (CCQ7AnimationUILayerEx* text = CCQ7AnimationUILayerEx::simpleUI(kParadeFile, scene)) {
        // The box is measured before the text is placed, because UpdateParadeText() needs the top
        // edge relative to the text's own origin.
        const gfx::Rect box = text->getBoundingBox();
        text->setPosition(gfx::Vec2(origin.x, UpdateParadeText(origin.y, box, 20)));
        text->setVolatilize(true);
        addChild(text, kParadeTextZ);
    }
    at->UpdateBombOpacity(true);
}

void CObjectBoard::BOARD_PARADE_CAR_MOVE(int delayMs, CMessengerObject* sender, int block, int car) {
    if (delayedPost<TELEGRAM::BOARD_PARADE_CAR_MOVE>(delayMs, sender, block, car)) return;
    moveParadeCar(block, car);
}

void CObjectBoard::moveParadeCar(int block, int n) {
    // A move for a car that is not on the board is ignored.
    if (CParadeCar* car = GetParadeCarPtr(n)) car->move(block);
}

void CObjectBoard::BOARD_PARADE_CAR_ARRIVAL(int delayMs, CMessengerObject* sender, unsigned char count,
                                            int* serverSeats, int car) {
    if (delayedPost<TELEGRAM::BOARD_PARADE_CAR_ARRIVAL>(delayMs, sender, count, serverSeats, car)) return;
    openParade(serverSeats, car);
}

// Lowers a text that would run past the top of the view, leaving the margin free. With a view
// height of 700, a margin of 20 and a top of 50, y = 600 reaches 650 and stays; y = 660 would
// reach 710, so it becomes 700 - 20 - 50 = 630.
float CObjectBoard::UpdateParadeText(float y, const gfx::Rect& rect, float margin) {
    const float h = BOARD_DEFAULT_VIEW_HEIGHT;
    const float top = rect.origin.y + rect.size.height;
    return y + top <= h - margin ? y : h - margin - top;
}

void CObjectBoard::drawParadeLineEffect(int side) {
    const CParadeCar* car = GetParadeCarPtr(0);
    const int carBlock = car ? car->getRgnNum() : 0;
    CObjectBlock* at = blockAt(carBlock);
    char scene[32];
    // A corner has no side of its own, so it takes the fifth variant, as does a call without a
    // car. On a plain block, side 2 gives "ParadeBlock_3".
    if (car && !isCorner(carBlock))
        std::snprintf(scene, sizeof(scene), isGateBlock(carBlock) ? "ParadeGate_%d" : "ParadeBlock_%d", side + 1);
    else
        std::snprintf(scene, sizeof(scene), "ParadeBlock_5");
    if (at) {
        if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kParadeFile, scene)) {
            effect->setPosition(at->getBlockCenterByBoard(false));
            effect->setVolatilize(true);
            effect->playAnimation();
            addChild(effect, at->getLocalZOrder());
        }
    }
    // The side's picture comes in two parts, so that children with a z between 101 and 2002 are
    // drawn between them. Side 0 loads "Parade_01_B" and "Parade_01_T".
    const struct {
        char part;
        int z;
    } layers[] = {{'B', 101}, {'T', 2002}};
    for (const auto& layer : layers) {
        std::snprintf(scene, sizeof(scene), "Parade_%02d_%c", side + 1, layer.part);
        if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kParadeFile, scene)) {
            sprite->setVolatilize(true);
            sprite->playAnimation();
            addChild(sprite, layer.z);
        }
    }
}

// serverSeats must hold four entries, with a negative value for an unused one. Nothing is drawn
// unless the seat whose turn it is has a token.
void CObjectBoard::openParade(const int* serverSeats, int carIndex) {
    if (!serverSeats) return;
    const int turn = getNowTurnPNum();
    if (turn < 0 || turn > 3 || !g_pObjPlayer[turn]) return;
    const CParadeCar* car = GetParadeCarPtr(carIndex);
    // Without a car the parade is taken to stand on block 0, a corner.
    const int carBlock = car ? car->getRgnNum() : 0;
    const CObjectBlock* b = blockAt(carBlock);
    if (!b) return;
    const int s1 = b->getSide();
    drawParadeLineEffect(s1);
    int s2 = -1;
    if (isCorner(carBlock)) {
        // A corner touches two sides, so the side before it is drawn as well, wrapping from 0 to
        // 3. Off the corners s2 stays -1 and matches no side below.
        s2 = s1 == 0 ? 3 : s1 - 1;
        drawParadeLineEffect(s2);
    }
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        CObjectPlayer* token = g_pObjPlayer[seat];
        if (!token || !room->GetPlayerInfo(seat)) continue;
        const int at = token->getCurrentBlock();
        const CObjectBlock* t = blockAt(at);
        if (!t) continue;
        // With a car, a token already on the car's block is skipped, and so is one whose seat is
        // not in the list. Without a car the list is not consulted, and position alone decides.
        if (car) {
            if (at == carBlock) continue;
            bool carried = false;
            // The list holds server seats while the loop counts client seats, so each entry is
            // converted before the comparison.
            for (int k = 0; k < 4; ++k)
                if (serverSeats[k] >= 0 && room->GetPNum_ByServPN(serverSeats[k]) == seat) carried = true;
            if (!carried) continue;
        }
        if (isGateBlock(at)) DelGateLine(at, -1);  // the parade takes the token's rail
        char scene[32];
        const int side = t->getSide();
        if (side == s1 || side == s2) {
            std::snprintf(scene, sizeof(scene), "TextUser_%d", s1 + 1);
        } else {
            // The range includes the corner that closes the side: side 1 covers 8 to 16, and side
            // 3 covers 24 to 31 plus block 0, where the ring wraps. A token outside it gets no
            // text, but its rail has already been removed above.
            const int low = 8 * s1;
            const bool inRange = s1 == 3 ? (at >= 24 && at <= 31) || at == 0 : at >= low && at <= low + 8;
            if (!inRange) continue;
            std::snprintf(scene, sizeof(scene), "TextUser_5");
        }
        if (CCQ7AnimationUILayerEx* text = CCQ7AnimationUILayerEx::simpleUI(kParadeFile, scene)) {
            const gfx::Vec2 origin = t->getBlockCenterByBoard(false);
            text->setPosition(gfx::Vec2(origin.x, UpdateParadeText(origin.y, text->getBoundingBox(), 20)));
            text->setVolatilize(true);
            addChild(text, kParadeTextZ);
        }
    }
}
