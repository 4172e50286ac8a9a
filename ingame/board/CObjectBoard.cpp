// @file The board: its globals, creation, layout of background, camera, blocks and tokens, and its frame.
#include "ingame/board/CObjectBoard.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <new>

#include "core/DataLoadUtil.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Actions.h"
#include "host/engine/LayerColor.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/board/cDiceObject.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/cChatUiLayer.h"
#include "rules/CRgnInfo.h"
#include "script/cScriptSystem.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"

#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/CObjectPlayer.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/TelegramIds.h"

// Builds the game board and refreshes it frame by frame. createBoard makes the node, then
// initBoard lays it out in a fixed order: background and camera fit, blocks, dice, player tokens,
// number layers, and last the background effect and the schedule. Blocks come before the boss
// towers because that step walks g_pObjBlock, which createBlock fills. Execute later copies money,
// rank and held chance cards from the cRoom player records to the HUDs and tokens. Scale, position
// and actions applied to the board are mirrored to g_pAlarmBoard while that pointer is set.
CObjectBoard* g_pObjBoard = nullptr;
// Raw pointers in creation order; createBlock empties and refills the list for each board, while
// the blocks themselves are children of the board node.
std::vector<CObjectBlock*> g_pObjBlock;
// Indexed by seat, 0 to 3. A seat without a player record gets no token, so readers check for
// null.
CObjectPlayer* g_pObjPlayer[4] = {nullptr, nullptr, nullptr, nullptr};
CBossMonster* g_pObjBossMonster = nullptr;
CAlarmBoard* g_pAlarmBoard = nullptr;

namespace {

constexpr char kBoardBaseFile[] = "spr/GameBoardBlockBase.q7spr";
constexpr int kBackgroundTag = 5041;
constexpr int kChatLayerTag = 0x8000000;
constexpr int kArrivalInfoTag = 5263;
constexpr int kDiceNumTag = 5264;
constexpr char kChanceCardMeFile[] = "spr/GameChanceCardMe.q7spr";
constexpr float kHeldCardRaise = 10.0f;  ///< the held card stands this far above its token

gfx::Size windowSize() { return gfx::Director::getInstance()->getWinSize(); }

/// The chat layer, hidden, on the game scene (null without a game scene).
cChatUiLayer* addChatLayer() {
    // The layer hangs on the game scene and not on the board, so the board's zoom and scroll do
    // not move it.
    gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer();
    if (!scene) return nullptr;
    cChatUiLayer* chat = cChatUiLayer::node();
    if (!chat) return nullptr;
    chat->InitChatUiLayer();
    chat->setVisible(false);
    // An earlier layer with this tag is removed first, so setting up another board does not stack
    // a second chat on the same scene. The tag doubles as the z-order.
    scene->removeChildByTag(kChatLayerTag);
    scene->addChild(chat, kChatLayerTag, kChatLayerTag);
    return chat;
}

/// A script (tutorial) layer runs.
bool scriptLayerShown() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

}  // namespace

CObjectBoard* CObjectBoard::create() {
    return gfx::init_autorelease(new (std::nothrow) CObjectBoard(), [&](CObjectBoard* board) { return board->init(); });
}

// The RefPtr keeps the node alive while initBoard runs. g_pObjBoard is set only after initBoard
// succeeds, so code reached during the layout must not expect the global to point at this board
// yet; a failed layout returns null and leaves the global as it was.
CObjectBoard* CObjectBoard::createBoard(int mapKind) {
    gfx::RefPtr<CObjectBoard> board = node();
    if (!board || !board->initBoard(mapKind)) return nullptr;
    g_pObjBoard = board.get();
    return board.get();
}

// Resets the per-game state before any layout. It fails only when the base state machine fails to
// initialise; a missing chat layer is accepted and leaves m_pChatLayer null.
bool CObjectBoard::init() {
    if (!CStateMachine::init()) return false;
    // Each slot holds a reference taken in setHud, so it is released before being cleared.
    for (CUIHud*& hud : m_pHud) {
        if (hud) hud->release();
        hud = nullptr;
    }
    // Tutorial scripts and story stages run without chat.
    if (scriptLayerShown() || STORYMODE::IsStoryMode()) {
        m_pChatLayer = nullptr;
        m_tappedBlocks.clear();
    } else {
        m_pChatLayer = addChatLayer();
    }
    m_bTouchActive = m_bDragging = m_bZoomCapped = false;
    m_bGameEnd = m_bGameStart = false;
    m_nTurnStateSequence = 0;
    m_nNowTurnPNum = 0;
    m_nCurDiceType = m_nReserveDiceType = m_nGatherCount = 0;
    m_nKeypadSelectObjectIndex = -1;
    m_bKeypadSelectMode = false;
    m_nLast1stPlayer = -1;
    setIsTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

// Returns false only when the channel guide data fails to load, and that is tested before any
// child is added. A missing map record or background does not stop the layout: the map id and
// block count then become 0.
bool CObjectBoard::initBoard(int mapKind) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!initChannelGuideInfo()) {
        showLoadError("Load Error : ChannelGuideInfo");
        return false;
    }
    // The map id is the record's first field, the blocks per side.
    const int mapId = map ? map->iSideBlockNum : 0;
    char sceneName[32];
    // Map id 8 uses the plain scene name; others get a two-digit prefix, so 6 gives "06_game_bg"
    // and a missing map gives "00_game_bg".
    if (mapId == 8)
        std::snprintf(sceneName, sizeof(sceneName), "%s", "game_bg");
    else
        std::snprintf(sceneName, sizeof(sceneName), "%02d_%s", mapId, "game_bg");
    CCQ7SpriteACT* background = CCQ7SpriteACT::spriteMultiSceneWithFile(kBoardBaseFile, sceneName);
    if (background) {
        // Only a scene lasting at least 1.0 is played; a shorter one stays as a still picture.
        if (background->aniGetLength() >= 1.0f) background->playAnimation();
        background->setPosition(gfx::Vec2(0, 0));
        background->setAnchorPoint(gfx::Vec2(0, 0));
        addChild(background, -100, kBackgroundTag);

        const gfx::Rect bound = background->getScriptRect(sceneName, "<layer>cameraBound");
        // An empty rectangle leaves the camera bound as it was. The order stored is left, top,
        // right, bottom, with y growing upwards.
        if (bound.size.width != 0.0f && bound.size.height != 0.0f) {
            m_cameraBound[0] = bound.getMinX();
            m_cameraBound[1] = bound.getMaxY();
            m_cameraBound[2] = bound.getMaxX();
            m_cameraBound[3] = bound.getMinY();
        }
        m_defaultBoardRect = background->getScriptRect(sceneName, "<layer>DefaultBoardRect");
        UpdateBoardDefaultView(m_defaultBoardRect);
        setContentSize(m_defaultBoardRect.size);
        m_designSize = gfx::Size(1280.0f, 825.0f);

        gfx::Rect& rect = m_defaultBoardRect;
        const gfx::Size window = windowSize();
        // Guards the divisions below; with an empty rectangle m_fFitScale keeps its previous value
        // and the position is not touched.
        if (rect.size.width > 0.0f && rect.size.height > 0.0f) {
            const float widthRatio = window.width / rect.size.width;
            const float heightRatio = window.height / rect.size.height;
            // The smaller ratio shows the whole board. A 1280 x 720 window and a 1280 x 825
            // rectangle give ratios 1.0 and about 0.873, so the scale is 0.873 and height is the
            // limiting side.
            m_fFitScale = std::min(widthRatio, heightRatio);
            const bool widthFits = heightRatio < widthRatio;
            setScale(m_fFitScale);
            // Both differences must be taken before rect.origin changes below, since they describe
            // how far scaling shifts the original rectangle. In the example above dh is 720 - 825
            // = -105.
            const float dh = rect.size.height * m_fFitScale - rect.size.height;
            const gfx::Vec2 v(rect.origin.x * m_fFitScale - rect.origin.x, rect.origin.y * m_fFitScale - rect.origin.y);
            rect.origin.x -= v.x;
            rect.origin.y -= 0.5f * dh - v.y;
            m_defaultPosition = gfx::Vec2(-v.x, widthFits ? -rect.origin.y : rect.origin.y);
            setPosition(m_defaultPosition);
        }
    }
    // Worked out per board: a later board of another size gets its own limit.
    m_fZoomLimit = m_fFitScale + 0.5f;

    createGameInfoPanel();
    createBlock(mapKind);
    createDiceBtn();

    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        const cPlayer* player = room->GetPlayerInfo(seat);
        if (!player) continue;
        const stCHARINFO& dice = player->UI.stCharInfo;
        // An owned-item id of -1 means no dice is equipped, and -1 is passed on in place of the
        // item id.
        m_pDice[seat] = cDiceObject::PreLoad(dice.EquipDiceOwnedItemUID == -1 ? -1 : dice.EquipDiceItemInfoUID);
        if (m_pDice[seat]) addChild(m_pDice[seat], 1);
    }
    m_nCurDiceType = 0;
    DelGateLine(-1, -1);

    const int count = map ? static_cast<int>(map->iBlockNum) : 0;
    createPlayers(count);

    // The boss setup also needs the map record, because the tower blocks are found by position
    // type 16. Without the record, kind 5 takes the other branch.
    if (mapKind == 5 && map) {
        createBossDiceBtn();
        // The boss board's towers stand from the start.
        for (CObjectBlock* block : g_pObjBlock)
            if (block && map->GetPosType(block->getBlockIndex()) == 16) block->BLOCK_BUILD_TOWER(0, this, 0, 0);
    } else {
        createDicebySpecialModetype();
    }

    char arrivalName[32];
    std::snprintf(arrivalName, sizeof(arrivalName), "num_info_%d", count);
    // UI layers: the throw distances place the scenes of "dice_num" at the number layer's controls.
    if (CCQ7AnimationUILayerEx* info = CCQ7AnimationUILayerEx::simpleUI("spr/DiceInfo.q7spr", arrivalName)) {
        info->setVisible(false);
        addChild(info, 2013, kArrivalInfoTag);
    }
    if (CCQ7AnimationUILayerEx* diceNum = CCQ7AnimationUILayerEx::simpleUI("spr/DiceInfo.q7spr", "dice_num")) {
        // Hides the controls "<scene>1" to "<scene>12" one by one; the layer itself stays visible,
        // so showing one control is enough to display it.
        for (int i = 1; i <= 12; ++i) {
            const std::string control = "<scene>" + std::to_string(i);
            if (gfx::Node* distance = diceNum->getControl(control)) distance->setVisible(false);
        }
        addChild(diceNum, 2013, kDiceNumTag);
    }
    createGameBgEffect();
    startSchedule();
    return true;
}

void CObjectBoard::createPlayers(int count) {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    cTarnelItemManager* items = cSingleton<cDataFileManager>::getInstance()
                                    ? cSingleton<cDataFileManager>::getInstance()->getTarnelItem()
                                    : nullptr;
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        if (!player) continue;
        // Without the item table the token is still created, with a null character record.
        const _ITEM_INFO* character = items ? items->GetItemInfo(player->UI.stCharInfo.itemInfoUID) : nullptr;
        CObjectPlayer* token = CObjectPlayer::createPlayer(character, player->GetPlayerColor(), seat);
        if (!token) continue;
        // A negative block, or one at or beyond count, falls back to block 0 for the depth;
        // without any blocks the base is 0.
        const int block = std::max(0, token->getCurrentBlock());
        const int base = count > 0 ? blockDepthBase(block < count ? block : 0, count) : 0;
        addChild(token, base + 7);
        // The disc is a child of the board, not of the token, so it can be sorted separately: base
        // + 2 puts it beneath the token at base + 7. The token keeps a pointer to it through
        // setColorDisc.
        if (CCQ7SpriteACT* disc = CCQ7SpriteACT::spriteSceneWithFile("spr/GameCharPanColor.q7spr", 0)) {
            disc->setPosition(token->getPosition());
            addChild(disc, base + 2);
            token->setColorDisc(disc);
        }
        token->calZorder();
        g_pObjPlayer[seat] = token;
    }
}

// Ranks blocks by distance from the middle index, giving each its own value. With 32 blocks, index
// 16 has rank 0, 15 has 1, 17 has 2, and 0 has 31. Doubling the rank leaves a free z-order between
// neighbouring blocks. createBlock repeats this formula, so the two must change together.
int CObjectBoard::blockZOrder(int index, int count) {
    const int half = count / 2;
    const int rank = 2 * std::abs(index - half) - (index < half ? 1 : 0);
    return 2 * rank;
}

// Uses the same rank as blockZOrder but in steps of 51, leaving room for several layers per block.
// With 32 blocks, index 16 gives 218 and index 0 gives 51 * 31 + 218 = 1799. The result equals the
// last depth createBlock hands to setDepths.
int CObjectBoard::blockDepthBase(int index, int count) {
    const int half = count / 2;
    const int rank = 2 * std::abs(index - half) - (index < half ? 1 : 0);
    return 51 * rank + 218;
}

// Creates the blocks from index 0 upwards and gives each its drawing depths. Without a map record
// the count is 0, and the list ends up empty.
void CObjectBoard::createBlock(int mapKind) {
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int count = map ? static_cast<int>(map->iBlockNum) : 0;
    const int half = count / 2;
    const int quarter = count / 4;
    g_pObjBlock.clear();  // never keeps blocks of an earlier board
    for (int i = 0; i < count; ++i) {
        CObjectBlock* block = CObjectBlock::createBlock(mapKind, i);
        if (!block) continue;
        const int rank = 2 * std::abs(i - half) - (i < half ? 1 : 0);
        const int d = 51 * rank;
        int lower = d + 200;
        int upper = d + 200;
        // Decides which of the two depths is raised by 30. With 32 blocks, indices 0 to 7 and 25
        // to 31 raise upper, and 8 to 24 raise lower. Index 16 has d = 0, so it gets lower 230 and
        // upper 200.
        if (i < quarter || i > half + quarter)
            upper = d + 230;
        else
            lower = d + 230;
        block->setDepths(lower, upper, d + 200, d + 218);
        // Depths are set and the block is listed before BLOCK_INIT, so the initialisation can
        // already rely on both.
        g_pObjBlock.push_back(block);
        block->BLOCK_INIT(0, this);
        addChild(block, 2 * rank);
    }
}

// Chooses the HUD class by map kind: 5 gets the boss map's own HUD. The result is null when there
// is no room info.
CUIHud* CObjectBoard::createUIHudByMap() {
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    if (!room) return nullptr;
    if (room->mapKind == 5) return CUIHUdTervania::create();
    return CUIHud::create();
}

// Does nothing outside map kind 5 or while a boss is registered. This method does not set
// g_pObjBossMonster itself. The last two arguments are handed on in reverse order: createBoss(3,
// 1, 2) passes 2, then 1.
void CObjectBoard::createBoss(int blockIndex, int a, int b) {
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    if (!room || room->mapKind != 5 || g_pObjBossMonster) return;
    const bool valid = blockIndex >= 0 && blockIndex < static_cast<int>(g_pObjBlock.size()) &&
                       INGAME::DATA::IsValidBlockIndex(blockIndex) && g_pObjBlock[static_cast<size_t>(blockIndex)];
    // An unusable block index only makes the side fall back to 0; the boss is still created with
    // the index as given.
    const int side = valid ? g_pObjBlock[static_cast<size_t>(blockIndex)]->getSide() : 0;
    CBossMonster* boss = CBossMonster::createBossMonster(blockIndex, side, b, a);
    if (!boss) return;
    addChild(boss, 2003);
}

// Switches the night look on or off. Both night nodes are looked up by tag, so repeating a night
// call adds no second copy. The warning text and landmark effects have no such check and run on
// every night call with warn set and quiet clear.
void CObjectBoard::changeBoardBg(bool night, bool quiet, bool warn) {
    constexpr int kNightBackgroundTag = 2050;
    constexpr int kNightDimTag = 5042;
    gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer();
    if (!night) {
        if (scene) scene->removeChildByTag(kNightBackgroundTag);
        removeChildByTag(kNightDimTag);
        return;
    }
    if (scene && !scene->getChildByTag(kNightBackgroundTag)) {
        if (CCQ7SpriteACT* back = CCQ7SpriteACT::spriteMultiSceneWithFile(kBoardBaseFile, "game_bg_night")) {
            // Starts hidden, waits 0.3 s, then fades in over 0.3 s, so the night picture is
            // complete after about 0.6 s.
            back->setVisible(false);
            back->playAnimation();
            back->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.3f), gfx::Show::create(),
                                                  gfx::FadeIn::create(0.3f)));
            scene->addChild(back, kNightBackgroundTag, kNightBackgroundTag);
        }
    }
    if (!getChildByTag(kNightDimTag)) {
        if (gfx::LayerColor* dim = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0))) {
            dim->setScale(1.5f);
            dim->runAction(gfx::FadeTo::create(0.1f, 50));
            // Depth -98 lies above the background at -100 and its effect at -99, yet below the
            // blocks, whose z-order starts at 0. The board is dimmed behind the blocks only.
            addChild(dim, -98, kNightDimTag);
        }
    }
    if (quiet || !warn) return;
    if (scene) {
        if (CCQ7SpriteACT* text = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameEffectWarning.q7spr", "Text_Night")) {
            text->playAnimation();
            text->timeToSayGoodbye(text->aniGetLength());
            scene->addChild(text, 0x200001, 0x200001);
        }
    }
    for (CObjectBlock* block : g_pObjBlock) {
        if (block && IsStructBuild(&block->getStructInfo(), PROPERTY_KIND_LANDMARK))
            block->BLOCK_LANDMARK_NIGHTOPEN(block->getBlockIndex() * 100, this);
    }
}

void CObjectBoard::createGameBgEffect() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    // Skipped when the player has reduced effects; without an option object the effect is still
    // shown.
    if (option && option->getIsEffectDownsize()) return;
    CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kBoardBaseFile, "game_bg_effect");
    if (!effect) return;
    effect->setPosition(gfx::Vec2(0, 0));
    effect->setAnchorPoint(gfx::Vec2(0, 0));
    effect->playAnimation();
    addChild(effect, -99);
}

// Does one frame of work. The counter advances in every state, but the rest runs only in state 1;
// a state of 0 or less is moved to 1 and the work begins on a later call.
void CObjectBoard::Execute() {
    // After 10000 the counter returns to 0, which is a multiple of 30 and 60, so both periodic
    // jobs run on that frame.
    if (++m_nFrameCounter > 10000) m_nFrameCounter = 0;
    if (getState() != 1) {
        if (getState() <= 0) changeState(1);
        return;
    }
    if (m_nFrameCounter % 60 == 0) {
        gfx::Node* scene = cSingleton<CInGameData>::sharedClass()->getGameSceneLayer();
        for (gfx::Node* parent : {scene, static_cast<gfx::Node*>(this)}) {
            if (!parent) continue;
            // Emptied pop-ups are gathered first and removed afterwards, because removing a child
            // while walking getChildren() would disturb the loop.
            std::vector<gfx::Node*> empty;
            for (gfx::Node* child : parent->getChildren())
                if (dynamic_cast<CUIPopUp*>(child) && child->getChildrenCount() == 0) empty.push_back(child);
            for (gfx::Node* child : empty) parent->removeChild(child, true);
        }
    }
    // Money and ranks refresh every 30 frames and stop at game end, so the final figures stay on
    // screen. The chance card update below continues every frame.
    const bool moneyFrame = m_nFrameCounter % 30 == 0 && !m_bGameEnd;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        cPlayer* player = room->GetPlayerInfo(seat);
        // A seat without its record (the reconnect steps clear the room while the lost game is still on
        // screen) keeps what its HUD and token show until the scene changes: no money of 0, no rank from it.
        if (!player || player->getUserUid() == 0) continue;
        if (moneyFrame) {
            BOARD_CHANGE_HUD_MONEY(0, this, seat);
            if (CUIHud* hud = getHud(seat)) hud->setRanking();
            setNowMoneySpr(seat);
        }
        updateHeldChanceCard(seat, *player);
    }
    DiceGaugeInOutAction();
}

// Compares the card number in the player record with the one last shown and reacts only to a
// difference. 0 means no card, and a shown value of -1 means nothing has been recorded yet. Going
// from 7 to 0 plays the use effect in the HUD; from 7 to 9 replaces the card without that effect;
// from -1 to 0 just records the 0.
void CObjectBoard::updateHeldChanceCard(int seat, const cPlayer& player) {
    CObjectPlayer* token = seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr;
    if (!token) return;
    const int held = player.Ps.cChanceCardNo;
    const int shown = token->getShownChanceCard();
    if (held != shown) {
        token->removeCardSprite();
        const int position = seat == 0 ? 0 : GetGamePositionByPNum(seat);
        if (held == 0 && shown != -1) {
            // The flag selects scene kind 2 over 1 and is cleared at once, so it affects a single
            // card.
            const bool lucky = token->getCardUsed();
            token->setCardUsed(false);
            // Uses shown, not held: held is already 0 here, and the effect must depict the card
            // that has just gone.
            const std::string scene = getChanceCardSceneName(lucky ? 2 : 1, shown, position);
            CUIHud* hud = getHud(seat);
            gfx::Node* layer = hud && hud->getUILayer() ? hud->getUILayer()->getControl("<layer>chancecard") : nullptr;
            CCQ7SpriteACT* effect =
                scene.size() > 1 && layer ? CCQ7SpriteACT::spriteSceneWithFile(kChanceCardMeFile, scene.c_str()) : nullptr;
            if (effect) {
                effect->setVolatilize(true);
                effect->playAnimation();
                layer->addChild(effect);
            }
        } else if (held != 0) {
            const std::string scene = getChanceCardSceneName(0, held, position);
            CCQ7SpriteACT* card =
                scene.size() > 1 ? CCQ7SpriteACT::spriteSceneWithFile(kChanceCardMeFile, "a_Discount") : nullptr;
            if (card) {
                card->setSceneWithName(scene.c_str(), true);
                card->setPosition(token->getPosition() + gfx::Vec2(0, kHeldCardRaise));
                // Positions 2 and 3 place the card low, at 1, while positions 0 and 1 place it at
                // 2000, in front of the tokens' surroundings.
                addChild(card, GetGamePositionByPNum(seat) > 1 ? 1 : 2000);
                token->setCardSprite(card);
            }
            const ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
            // The pick-up sound is held back at the opening of a game: it needs either a used-up
            // turn or a token on turn that has left block 0. A first sync, with shown at -1, is
            // silent as well.
            const bool turnsPlayed = info && info->shLeftGameTurnCount != info->shMAXGameTurnCount;
            const int turnSeat = getNowTurnPNum();
            CObjectPlayer* onTurn = turnSeat >= 0 && turnSeat < 4 ? g_pObjPlayer[turnSeat] : nullptr;
            const bool moved = onTurn && onTurn->getCurrentBlock() != 0;
            if ((turnsPlayed || moved) && shown != -1) cSingleton<cSoundManager>::sharedClass()->PlaySE(23, false);
        }
        // Recorded even if no sprite could be made, so a missing scene is not tried again on every
        // frame.
        token->setShownChanceCard(held);
    }
    // Outside the comparison on purpose: a player can go bankrupt while the card number stays the
    // same.
    if (token->getBankrupt() && token->getCardSprite()) token->getCardSprite()->setVisible(false);
}

void CObjectBoard::setScale(float scale) {
    CStateMachine::setScale(scale);
    // The identity check prevents endless recursion should the alarm board pointer refer to this
    // very node.
    if (g_pAlarmBoard && g_pAlarmBoard != static_cast<gfx::Node*>(this)) g_pAlarmBoard->setScale(scale);
}

void CObjectBoard::setPosition(const gfx::Vec2& position) {
    CStateMachine::setPosition(position);
    if (g_pAlarmBoard) g_pAlarmBoard->setPosition(position);
}

// The alarm board runs its own clone so that both nodes move alike; the caller gets back the
// board's action, not the copy. A null action is ignored.
gfx::Action* CObjectBoard::runAction(gfx::Action* action) {
    if (!action) return nullptr;
    if (g_pAlarmBoard) {
        if (gfx::Action* copy = action->clone()) g_pAlarmBoard->runAction(copy);
    }
    return CStateMachine::runAction(action);
}

void CObjectBoard::stopAllActions() {
    if (g_pAlarmBoard) g_pAlarmBoard->stopAllActions();
    CStateMachine::stopAllActions();
}

// An exact comparison: only the very value stored by the fit counts as unzoomed, and a scale that
// is merely close to it reads as zoomed.
bool CObjectBoard::isCameraZoomed() const { return getScale() != m_fFitScale; }

gfx::Vec2 CObjectBoard::getHudFaceCenterPosition(int seat) const {
    CUIHud* hud = getHud(seat);
    return hud ? hud->getHudFaceCenterPosition() : gfx::Vec2(0, 0);
}

// Moves around a ring of count blocks. With 32 blocks, 5 steps forward from 30 give 35 % 32 = 3,
// and 5 back from 2 give -3 + 32 = 29. The 64-bit sum keeps large inputs from overflowing.
int CObjectBoard::getBlockIndex(int index, int steps, bool backwards, int count) {
    if (count <= 0) return 0;
    int64_t result;
    if (backwards) {
        result = static_cast<int64_t>(index) - steps;
        // Going back wraps once only: 40 steps back from 2 give -38 + 32 = -6, which is out of
        // range and returns 0.
        if (result < 0) result += count;
    } else {
        result = (static_cast<int64_t>(index) + steps) % count;
    }
    return result >= 0 && result < count ? static_cast<int>(result) : 0;
}


void CObjectBoard::BOARD_SKILLEVENT_PROCESS(int delayMs, CMessengerObject* sender, int pointOfTime, int seat,
                                            int block) {
    // When delayedPost returns false, nothing was queued for later and the event is handled
    // immediately.
    if (!delayedPost<TELEGRAM::BOARD_SKILLEVENT_PROCESS>(delayMs, sender, pointOfTime, seat, block))
        skillEventProcessNow(pointOfTime, seat, block);
}





CObjectBoard::~CObjectBoard() {
    for (CUIHud*& hud : m_pHud) {
        if (hud) hud->release();
        hud = nullptr;
    }
}

// Stores the seat's HUD with a reference of its own, which init, the destructor or the next setHud
// gives back. Passing null empties the slot; a seat outside 0 to 3 is ignored.
void CObjectBoard::setHud(int seat, CUIHud* hud) {
    if (seat < 0 || seat > 3 || m_pHud[seat] == hud) return;
    if (hud) hud->retain();
    if (m_pHud[seat]) m_pHud[seat]->release();
    m_pHud[seat] = hud;
}

// Counts tokens purely by their current block; bankruptcy is not considered.
int CObjectBoard::getPlayerCountOnBlock(int block) const {
    int count = 0;
    for (CObjectPlayer* token : g_pObjPlayer)
        if (token && token->getCurrentBlock() == block) ++count;
    return count;
}

// --- the theme boards and the story stages ---





