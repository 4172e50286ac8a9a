// @file The turn-order popup.
#include "ingame/scene/popups/CDecisionTurnPopUp.h"

#include <algorithm>
#include <cstdio>

#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "story/STORYMODE.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

using popupcommon::is;

namespace {

// Lets each player take a face-down card that decides the turn order, then shows who starts.
// Picking only sends a request to the controller; a card changes its look when setDecidedCard is
// called for it, and the board object holds who owns which card. Opening replays the cards already
// taken through that same method. Once the starting seat's card is known to the board,
// moveDecidedCard fades the others and flies that card to the seat's face.
const char* const kTurnFile = "spr/GameWinDecisionPlayTurn.q7spr";

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

bool roomPlaying() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room && room->IsPlayingGames();
}

int roomPlayerCount() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    // Capped at 4 because the popup has card buttons 0 to 3 only.
    return room ? std::min<int>(room->getRoomInfo()->NowUserNum, 4) : 0;
}

// The code below reads -1 as a free card, and a missing board gives the same answer.
int ownerOf(int card) { return g_pObjBoard ? g_pObjBoard->getTurnCardOwner(card) : -1; }

/// A sprite of the named multi-scene of the turn file (or of its scene), anchored at (0, 0).
CCQ7SpriteACT* cardImage(const char* name) {
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kTurnFile, name);
    if (!sprite) sprite = CCQ7SpriteACT::spriteSceneWithFile(kTurnFile, name);
    if (sprite) sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    return sprite;
}

}  // namespace

bool CDecisionTurnPopUp::initPopup(int cardCount, int startingSeat) {
    CSceneGame* scene = gameScene();
    if (!scene) return false;
    m_nCardCount = cardCount;
    m_nStartingSeat = startingSeat;
    if (cardCount < 1 || cardCount > 4) return false;
    char name[24];
    // The count is part of the scene name, for example "chooseCard3", which is why values outside
    // 1 to 4 are refused first.
    std::snprintf(name, sizeof(name), "chooseCard%d", cardCount);
    if (!CreatePopup(kTurnFile, name, false)) return false;
    if (CCQ7Sprite* clock = timer()) {
        clock->setVisible(false);
        if (!STORYMODE::IsStoryMode()) {
            // The clock starts two of its own lengths before the turn time ends: a turn of 20 s
            // and a 3 s clip wait 14 s. When the turn is shorter than two clips, the wait is held
            // at 0 and the clock starts at once.
            const float wait = std::max(0.0f, static_cast<float>(scene->getTurnTime()) - 2.0f * clock->aniGetLength());
            // Only with the script layer shown does the end of the clock pick a card by itself.
            if (popupcommon::scriptLayerShown())
                clock->setPlayEndCallback([this](CCQ7Sprite*) { ScriptTimeOverSelect(nullptr); });
            auto start = [clock]() {
                clock->setVisible(true);
                clock->aniSetPlayLoop(false);
                if (!clock->setSceneWithName("timer", true)) clock->playAnimation();
            };
            // The delayed start runs as an action of the clock itself, so the captured pointer is
            // used only while that node is running its actions.
            clock->runAction(
                gfx::Sequence::create(gfx::DelayTime::create(wait), gfx::CallFunc::create(start), nullptr));
        }
    }
    if (gfx::Node* title = m_pPopup->getControl("<layer>title"))
        if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kTurnFile, "selectStart_eft"))
            title->addChild(effect);
    m_pPopup->setTouchEnabled(false);
    // Cards taken before the popup opened are marked now. This replay can also trigger the
    // automatic pick in setDecidedCard.
    for (int card = 0; card < roomPlayerCount(); ++card)
        if (ownerOf(card) != -1) setDecidedCard(ownerOf(card), card);
    return true;
}

CCQ7Sprite* CDecisionTurnPopUp::timer() const {
    return m_pPopup ? dynamic_cast<CCQ7Sprite*>(m_pPopup->getControl("<scene>timer")) : nullptr;
}

CCQ7MenuItemSprite* CDecisionTurnPopUp::getCard(int index) const {
    if (!m_pPopup || index < 0 || index > 3) return nullptr;
    char name[24];
    std::snprintf(name, sizeof(name), "<btn>card%d", index);
    return dynamic_cast<CCQ7MenuItemSprite*>(m_pPopup->getControl(name));
}

void CDecisionTurnPopUp::pick(int index) {
    // Nothing on screen changes here; the button stays as it is until the choice comes back
    // through setDecidedCard.
    if (cMapBase* map = popupcommon::controller()) map->NET_DECIDED_PLAY_TURN(0, nullptr, index);
}

void CDecisionTurnPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!roomPlaying() || !name) return;
    for (int index = 0; index < 4; ++index) {
        char button[24];
        std::snprintf(button, sizeof(button), "<btn>card%d", index);
        if (is(name, button)) return pick(index);
    }
}

void CDecisionTurnPopUp::setDecidedCard(int seat, int index) {
    bool mine = false;
    int free = 0;
    int lastFree = -1;
    // Ownership is counted afresh from the board on each call, so the board must already know the
    // new owner when this method runs.
    for (int card = 0; card < roomPlayerCount(); ++card) {
        const int owner = ownerOf(card);
        if (owner == 0) mine = true;
        if (owner == -1) {
            ++free;
            lastFree = card;
        }
    }
    // The last free card is picked for a viewer who has none: with four players and owners 1, 2, 3
    // and -1, card 3 is sent. The flag is set before the call so that a nested call cannot pick
    // again.
    if (free == 1 && !mine && roomPlaying() && !m_bAutoPicked) {
        m_bAutoPicked = true;  // the opening replay of taken cards must not send it twice
        pick(lastFree);
    }
    if (CCQ7MenuItemSprite* card = getCard(index)) {
        // Seat 0 is the viewer, whose card gets its own back picture and whose clock fades and
        // stops because the choice is made.
        if (seat == 0) {
            if (CCQ7SpriteACT* back = cardImage("card_back_d1")) card->setDisabledSprite(back);
            if (CCQ7Sprite* clock = timer()) {
                clock->runAction(gfx::FadeTo::create(0.4f, 0));
                clock->pauseAnimation();
            }
        }
        // A taken card is locked whoever owns it, which also makes the disabled sprite the one on
        // display.
        card->setIsEnabled(false);
    }
    m_bNoCardOfMine = !mine;
}

bool CDecisionTurnPopUp::onPadKeyState(int key, bool pressed, float dt) {
    if (!roomPlaying() || m_bNoCardOfMine) return false;
    return CUIPopUp::onPadKeyState(key, pressed, dt);
}

void CDecisionTurnPopUp::moveDecidedCard() {
    int first = -1;
    // The search wants both the owner and an existing button. If no card matches, first stays -1
    // and all buttons fade out.
    for (int card = 0; card < 4 && first < 0; ++card)
        if (ownerOf(card) == m_nStartingSeat && getCard(card)) first = card;
    for (int card = 0; card < 4; ++card) {
        CCQ7MenuItemSprite* button = getCard(card);
        if (!button) continue;
        if (card != first) {
            button->runAction(gfx::FadeTo::create(1.0f, 0));
            continue;
        }
        if (CCQ7SpriteACT* face = cardImage(m_nStartingSeat == 0 ? "card_first" : "card_first_other")) {
            face->playAnimation();
            button->setDisabledSprite(face);
        }
        button->setIsEnabled(false);
        gfx::Vec2 target = button->getPosition();
        if (g_pObjBoard) {
            const gfx::Vec2 world = g_pObjBoard->getHudFaceCenterPosition(m_nStartingSeat);
            gfx::Node* parent = button->getParent();
            // MoveTo works in the parent's coordinates, so the face position is converted from
            // world space. Without a board the target stays the card's own position and it shrinks
            // in place.
            target = parent ? parent->convertToNodeSpace(world) : world;
        }
        // The other cards are gone after 1.0 s and this one waits until 1.4 s, then moves and
        // shrinks to a fifth of its size by 1.9 s. Its fade ends at 1.8 s, just before it arrives.
        button->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(1.4f),
            gfx::Spawn::create(gfx::MoveTo::create(0.5f, target), gfx::ScaleTo::create(0.5f, 0.2f),
                               gfx::FadeTo::create(0.4f, 0), nullptr),
            nullptr));
    }
}

// Card 0 is sent as the choice when the clock set up in initPopup runs out.
void CDecisionTurnPopUp::ScriptTimeOverSelect(gfx::Node*) { pick(0); }
