// @file The board's chat side: chat lines into the chat window, chat and emoticon balloons at the HUDs, block
// recommendations, the chat window, its tips and the emoticon popup.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CStateMachine.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIHud.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/cChatUiLayer.h"
#include "ingame/scene/hud/CEmoticonPopUp.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

constexpr int kEmoticonPopupTag = 0x80000;
constexpr int kObserverCountPopupTag = 0x800002;
constexpr int kHudButtonLayerTag = 0x40000;
constexpr int kEmoticonKindGroup = 0x2000000;
// The two tip tags are used on children of the chat layer, not of the scene, so they need not
// differ from the scene's tags above.
constexpr int kMyTurnTipTag = 1003;
constexpr int kAttackTipTag = 1004;
const char* const kHudFile = "spr/hud.q7spr";
const char* const kEmoticonFile = "spr/pop_emoticon_base.q7spr";
const char* const kChatFile = "spr/ChatUI.q7spr";

// Returns null without the global object, which chatOff and emoticonsOff both read as "not
// switched off".
cOption* option() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getOption() : nullptr;
}

bool chatOff() {
    cOption* o = option();
    return o && o->isIgnoreChat();
}

bool emoticonsOff() {
    cOption* o = option();
    return o && o->getIsIgnoreEmoticon();
}

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

// Closes the popup through its own PopupClose instead of removing the node. A null parent, a
// missing child or a child of another class is passed over, so callers need no checks.
void closePopupOf(gfx::Node* parent, int tag) {
    if (auto* popup = dynamic_cast<CUIPopUp*>(parent ? parent->getChildByTag(tag) : nullptr)) popup->PopupClose();
}

/// The balloon layer of a seat's HUD, or null.
gfx::Node* balloonLayerOf(CObjectBoard* board, int seat) {
    CUIHud* hud = board->getHud(seat);
    CCQ7PopupX* ui = hud ? hud->getUILayer() : nullptr;
    return ui ? ui->getControl("<layer>emotiLayer") : nullptr;
}

/// The centre of the balloon layer shifted by half the arrow by the screen position.
void placeBalloon(gfx::Node* balloon, CCQ7UILayer* ui, gfx::Node* layer, int position) {
    const gfx::Size area = layer->getContentSize();
    gfx::Vec2 at(area.width * 0.5f, area.height * 0.5f);
    if (gfx::Node* arrow = ui ? ui->getControl("<scene>arr") : nullptr) {
        const float dx = arrow->getContentSize().width * 0.5f;
        const float dy = arrow->getContentSize().height * 0.5f;
        // Each screen position pushes the balloon toward a different corner. With a layer of 200
        // by 100 and an arrow of 20 by 10, position 1 gives (110, 45) and position 3 gives (90,
        // 55).
        switch (position) {
            case 0: at.x -= dx; at.y -= dy; break;
            case 1: at.x += dx; at.y -= dy; break;
            case 2: at.x += dx; at.y += dy; break;
            case 3: at.x -= dx; at.y += dy; break;
            default: break;
        }
    }
    balloon->setPosition(at);
}

/// Pop in, stay 5 s, fade out, hide.
void runBalloonActions(gfx::Node* inner) {
    if (!inner) return;
    // Starts almost at nothing so that the elastic scale to 0.9 is seen as a pop.
    inner->setScale(0.01f);
    // The sequence ends by hiding the node, not removing it. The balloon stays a child of its
    // layer until the next alarm for that seat clears the layer.
    inner->runAction(gfx::Sequence::create(gfx::EaseElasticOut::create(gfx::ScaleTo::create(0.4f, 0.9f), 0.4f),
                                           gfx::DelayTime::create(5.0f), CCQ7RecurseFadeTo::create(0.5f, 0, false),
                                           gfx::Hide::create(), nullptr));
}

/// One integer in int range at `p` (an optional minus sign and digits); advances `p`. A reading inside a longer
/// text, so not cUtil's whole-text one.
bool readInt(const char*& p, int& out) {
    const char* start = p;
    if (*p == '-') ++p;
    // The digit is checked by hand because strtol would also accept leading blanks or a plus sign.
    // On failure p may already stand behind the minus sign, so the caller must give up.
    if (*p < '0' || *p > '9') return false;
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    // The int limits matter where long is wider than int, since strtol then reports no error for a
    // value such as 3000000000.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    p = end;
    return true;
}

/// A text of another player: "(a,b)" with two integers and nothing else.
bool parseEmoticon(const std::string& text, int& a, int& b) {
    const char* p = text.c_str();
    // The tests run left to right and stop at the first mismatch, so p never passes the closing
    // zero. "(3,12)" gives 3 and 12, while "(3, 12)" fails at the blank. The first number may
    // already be stored when a later test fails.
    if (*p++ != '(' || !readInt(p, a) || *p++ != ',' || !readInt(p, b) || *p++ != ')') return false;
    // Comparing with the full size rejects trailing text and also an embedded zero byte, where the
    // C string looks finished too early.
    return static_cast<size_t>(p - text.c_str()) == text.size();
}

// The length must not be negative, as the cast would turn it into a huge size; the callers test it
// first. The data needs no closing zero.
std::string textOf(const char* data, int length) { return std::string(data, static_cast<size_t>(length)); }

}  // namespace

bool CObjectBoard::parseEmoticonText(const char* text, int length, int& first, int& second) {
    if (!text || length <= 0) return false;
    return parseEmoticon(textOf(text, length), first, second);
}

// Adds a line to the chat window after checking that its sender may appear there for this kind of
// chat, and marks the chat button if the window is hidden.
void CObjectBoard::BOARD_ADD_CHAT(int delayMs, CMessengerObject* sender, long long userId, char* text, int length,
                                  int kind, int x, int y) {
    // Tested before the post, so a line arriving with chat switched off is not queued either.
    if (chatOff() || length <= 0 || !text) return;
    if (delayedPost<TELEGRAM::BOARD_ADD_CHAT>(delayMs, sender, userId, text, length, kind, x, y)) return;
    cChatUiLayer* chat = m_pChatLayer;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!chat || !global || !room) return;
    cPlayer* me = global->GetMyPlayerInfo();
    const bool mine = me && me->getUserUid() == userId;
    const std::string line = textOf(text, length);
    const int seat = room->GetPlayerPNum(userId);
    // Only a seated sender has a player record; for others player stays null, and the kind of chat
    // decides what happens.
    cPlayer* player = seat >= 0 ? room->GetPlayerInfo(seat) : nullptr;
    std::string name;
    // Room chat is accepted from seated players alone, so a line from an observer is dropped.
    if (kind == cChatUiLayer::kChatKindRoom) {
        if (!player) return;
        name = player->UI.nickName();
    } else if (kind == cChatUiLayer::kChatKindFriend || kind == cChatUiLayer::kChatKindClan) {
        // Friend and clan lines must come from the player himself or from someone on the matching
        // list.
        const bool related = kind == cChatUiLayer::kChatKindFriend ? global->GetRelationshipFromFriendsList(userId) != 0
                                                                   : global->GetRelationshipFromClanMemerList(userId) != 0;
        if (!mine && !related) return;
        if (player) {
            // The name comes from the seat if there is one, otherwise from the observer record. If
            // neither exists the line is still added, with an empty name.
            name = player->UI.nickName();
        } else if (JOIN_OBSERVE_GAME_PLAYER_INFO* observer = room->GetObservePlayerInfo(userId)) {
            // Reads at most one byte less than the field size, so a name that fills the field
            // without a closing zero does not run past it.
            name = std::string(observer->NickName, strnlen(observer->NickName, sizeof(observer->NickName) - 1));
        }
    } else {
        return;
    }
    chat->AddChat(mine, name.c_str(), line.c_str(), userId, kind, false);
    // One's own lines and lines arriving while the window is open do not need the "new" mark.
    if (mine || chat->isVisible()) return;
    CSceneGame* scene = gameScene();
    if (auto* buttons = dynamic_cast<CGameHudBtnLayer*>(scene ? scene->getChildByTag(kHudButtonLayerTag) : nullptr))
        buttons->setChatBtnNew(kind);
}

// Shows a chat text as a balloon at a seat's HUD. The seat selects the HUD, while its position on
// screen selects the balloon scene and the side of the arrow.
void CObjectBoard::BOARD_ALARM_CHAT(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x) {
    if (chatOff() || length <= 0 || !text) return;
    if (delayedPost<TELEGRAM::BOARD_ALARM_CHAT>(delayMs, sender, seat, text, length, x)) return;
    gfx::Node* layer = balloonLayerOf(this, seat);
    if (!layer) return;
    // A seat shows one balloon at a time; a new text replaces the old one even if its 5 s are not
    // over.
    layer->removeAllChildren();
    const int position = GetGamePositionByPNum(seat);
    char scene[32];
    // Scene names count from 1, so position 2 uses "chat_3".
    std::snprintf(scene, sizeof scene, "chat_%d", position + 1);
    const Q7String file = CCQ7SpriteACT::GetFileNameByMap(kHudFile);
    CCQ7ResizablePopupEx* balloon = CCQ7ResizablePopupEx::simplePopup(file.c_str(), scene, false, 0);
    if (!balloon) return;
    placeBalloon(balloon, balloon, layer, position);
    runBalloonActions(balloon->getUINode());
    // The size cap is set before resizeWithText so that it already applies when the text is laid
    // out.
    balloon->setMaxPopupSize(gfx::Size(332, gfx::Director::getInstance()->getLogicalWindowSize().height));
    layer->addChild(balloon);
    balloon->adjustUINodeToPivot(true);
    gfx::Node* resize = balloon->getControl("<scene>resize");
    // The height is measured before and after the text goes in. For positions 2 and 3 the arrow
    // moves by the growth: from 60 to 95 it goes up by 35. Without a resize node both values are 0
    // and the arrow stays.
    const float before = resize ? resize->getContentSize().height : 0;
    balloon->resizeWithText(textOf(text, length).c_str(), nullptr);
    const float after = resize ? resize->getContentSize().height : 0;
    if (position == 2 || position == 3)
        if (gfx::Node* arrow = balloon->getControl("<scene>arr")) arrow->setPositionY(arrow->getPositionY() + (after - before));
}

// Shows an emoticon sent as "(a,b)" in a balloon, or as a chat balloon when the emoticon scene
// contains a text.
void CObjectBoard::BOARD_ALARM_EMOTICON(int delayMs, CMessengerObject* sender, int seat, char* text, int length, int x) {
    if (emoticonsOff() || length <= 0 || !text) return;
    if (delayedPost<TELEGRAM::BOARD_ALARM_EMOTICON>(delayMs, sender, seat, text, length, x)) return;
    int first = 0, second = 0;
    // Only two plain integers get past this test, so nothing else from the sent text can reach the
    // scene name built below.
    if (!parseEmoticonText(text, length, first, second)) return;
    gfx::Node* layer = balloonLayerOf(this, seat);
    if (!layer) return;
    layer->removeAllChildren();
    layer->stopAllActions();
    char name[40];
    // The longest result, with two 11-character integers, takes 32 characters plus the closing
    // zero and fits the buffer.
    std::snprintf(name, sizeof name, "emoticon_%d_%d", first, second);
    CCQ7UILayerEx* emoticon = CCQ7UILayerEx::simpleUI(kEmoticonFile, name);
    if (!emoticon) return;
    // A text emoticon is handed to BOARD_ALARM_CHAT, which applies its own option: with chat
    // switched off it does not appear, even if emoticons are on. An empty text is dropped there by
    // the length test.
    if (auto* label = dynamic_cast<CCQ7Font*>(emoticon->getControl("<_text>text"))) {
        // The label's text is used as a string table key when the table exists, and as it stands
        // otherwise. The string is local, so the pointer passed on is valid only until this method
        // returns.
        std::string line = gStrTable ? gStrTable->getText(label->getText().c_str()).c_str() : label->getText().c_str();
        BOARD_ALARM_CHAT(0, nullptr, seat, &line[0], static_cast<int>(line.size()), 1);
        return;
    }
    const int position = GetGamePositionByPNum(seat);
    char scene[32];
    std::snprintf(scene, sizeof scene, "chat_emoticon_%d", position + 1);
    CCQ7UILayerEx* balloon = CCQ7UILayerEx::simpleUI(kHudFile, scene);
    if (!balloon) return;
    placeBalloon(balloon, balloon, layer, position);
    runBalloonActions(balloon->getUINode());
    if (gfx::Node* holder = balloon->getControl("<layer>emoticon")) holder->addChild(emoticon);
    layer->addChild(balloon);
    balloon->adjustUINodeToPivot(true);
}

// Passes a block recommendation to the block it names. The text must start with '<' and yield at
// least two non-empty tokens: the block index and a number for BLOCK_RECOM. Tokens "12" and "3"
// call block 12 with 3.
void CObjectBoard::BOARD_ALARM_BLOCK_RECOME(int delayMs, CMessengerObject* sender, int seat, char* text, int length,
                                            int x) {
    if (length <= 0 || !text) return;
    if (delayedPost<TELEGRAM::BOARD_ALARM_BLOCK_RECOME>(delayMs, sender, seat, text, length, x)) return;
    if (!balloonLayerOf(this, seat) || text[0] != '<') return;
    std::deque<Q7String> tokens = CStateMachine::scriptParser(Q7String(textOf(text, length).c_str()), false);
    std::vector<std::string> values;
    // Empty tokens are dropped so that they do not shift the positions of the two values.
    for (const Q7String& token : tokens)
        if (!token.empty()) values.emplace_back(token.c_str());
    if (values.size() < 2) return;
    // An unreadable index becomes -1 and fails the range test below, whereas an unreadable second
    // value becomes 0 and is still passed on.
    const int block = cUtil::GetCheckedInt(values[0], -1);
    if (block < 0 || block >= static_cast<int>(g_pObjBlock.size()) || !g_pObjBlock[static_cast<size_t>(block)]) return;
    g_pObjBlock[static_cast<size_t>(block)]->BLOCK_RECOM(0, nullptr, cUtil::GetCheckedInt(values[1], 0), false);
}

void CObjectBoard::BOARD_POP_CHATTING(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHATTING>(delayMs, sender)) return;
    CSceneGame* scene = gameScene();
    // The observer and emoticon popups close even when there is no chat layer to open; a null
    // scene is accepted here.
    closePopupOf(scene, kObserverCountPopupTag);
    closePopupOf(scene, kEmoticonPopupTag);
    if (!m_pChatLayer) return;
    m_pChatLayer->ShowChat(true);
    // Tips left over from an earlier opening are taken away when the window is shown again.
    m_pChatLayer->removeChildByTag(kMyTurnTipTag);
    m_pChatLayer->removeChildByTag(kAttackTipTag);
}

namespace {

void showChatTip(cChatUiLayer* chat, const char* scene, int tag) {
    // A tip belongs to the open chat window; while the window is hidden the warning is dropped,
    // not kept for later.
    if (!chat || !chat->isVisible()) return;
    // Repeating a warning replaces its tip, and the 8 s start again.
    chat->removeChildByTag(tag);
    CCQ7PopupEx* tip = CCQ7PopupEx::simplePopup(kChatFile, scene, false, 1);
    if (!tip) return;
    tip->setTag(tag);
    tip->enableAutoCloseByTouch(true, false);
    // The tip closes after 8 s unless a touch closes it earlier. The delay runs on the tip itself,
    // the same node the callback uses.
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(8.0f),
                                         gfx::CallFunc::create([tip]() { tip->closePopup(); }), nullptr));
    tip->adjustUINodeToPivot(true);
    chat->addChild(tip, 0, tag);
}

}  // namespace

void CObjectBoard::BOARD_POP_CHATTING_WARNING_MYTURN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHATTING_WARNING_MYTURN>(delayMs, sender)) return;
    // Each warning has its own tag, so this tip and the attack tip do not replace each other.
    showChatTip(m_pChatLayer, "Qchat_tip2", kMyTurnTipTag);
}

void CObjectBoard::BOARD_POP_CHATTING_WARNING_ATTACK(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHATTING_WARNING_ATTACK>(delayMs, sender)) return;
    showChatTip(m_pChatLayer, "Qchat_tip3", kAttackTipTag);
}

void CObjectBoard::BOARD_POP_CHATTING_BALLOON(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_CHATTING_BALLOON>(delayMs, sender)) return;
    if (CUIHud* hud = getHud(0)) hud->CreateChattingBalloon();
}

void CObjectBoard::BOARD_DELETE_CHATTING_BALLOON(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_DELETE_CHATTING_BALLOON>(delayMs, sender)) return;
    if (CUIHud* hud = getHud(0)) hud->DeleteChattingBalloon();
}

// Works as a toggle: if the emoticon popup is present this call closes it, otherwise it opens a
// new one. The HUD's emoticon balloon goes away in both cases.
void CObjectBoard::BOARD_POP_EMOTICON(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_EMOTICON>(delayMs, sender)) return;
    CSceneGame* scene = gameScene();
    if (!scene) return;
    BOARD_DELETE_EMOTICON_BALLOON(0, nullptr);
    if (scene->getChildByTag(kEmoticonPopupTag)) {
        closePopupOf(scene, kEmoticonPopupTag);
        return;
    }
    // Makes room before opening: the observer popup is closed and nodes with the emoticon kind or
    // popup tag are removed, so the new popup is the one found by tag next time.
    closePopupOf(scene, kObserverCountPopupTag);
    scene->removeChildByTag(kEmoticonKindGroup);
    scene->removeChildByTag(kEmoticonPopupTag);
    INGAME::POPUP::nodeFromUIPopup<CEmoticonPopUp>(-1);
}

void CObjectBoard::BOARD_POP_EMOTICON_BALLOON(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_POP_EMOTICON_BALLOON>(delayMs, sender)) return;
    CScriptMgr* script = CScriptMgr::getInstance();
    // No emoticon balloon appears during the tutorial; a missing script manager counts as no
    // tutorial.
    if (script && script->isTutorialRunning()) return;
    CSceneGame* scene = gameScene();
    // With the popup already open there is nothing for the balloon to point to, so it is not
    // created.
    if (scene && scene->getChildByTag(kEmoticonPopupTag)) return;
    if (CUIHud* hud = getHud(0)) hud->CreateEmoticonBalloon();
}

void CObjectBoard::BOARD_DELETE_EMOTICON_BALLOON(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::BOARD_DELETE_EMOTICON_BALLOON>(delayMs, sender)) return;
    if (CUIHud* hud = getHud(0)) hud->DeleteEmoticonBalloon();
}
