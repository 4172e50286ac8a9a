// @file The controller's delayed operations: the answers to the server and the posting of the game-over presentation.
#include "ingame/controller/cMapBase.h"

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/cMapBaseDeferred.h"
#include "ingame/controller/cMapBaseTelegrams.h"
#include "ingame/controller/cMapBaseView.h"
#include "net/cNet.h"
#include "script/cScriptSystem.h"
#include "story/STORYMODE.h"
#include "story/StoryStagePopups.h"
#include "ui/CCQ7ResizablePopupEx.h"

namespace {

// Serves as z-order and tag alike. The start effect is added to the controller and the wand to the
// game scene, so the two uses have different parents.
constexpr int kStoryStagePopupTag = 0x1000002;  ///< the start effect and the magic wand
// The update of the game guide looks this tag up before creating the popup, so a mission popup
// already in the scene is reused.
constexpr int kMissionPopupTag = 0x1000003;     ///< the mission information
constexpr int kSpecialNoticeTag = 0x1000005;    ///< the special-stage notice
constexpr int kBonusGuideTag = 0x4000;          ///< the special bonus guide
constexpr int kStoryPopupGroup = 0x2000000;     ///< z-order group of popup types 25 and 26
// The two bits combine to 0x4080000. The notice's own tag, 0x1000005, contains neither of them.
constexpr int kSpecialNoticeBits = 0x80000 | 0x4000000;  ///< children the special-stage notice replaces
constexpr int kStoryEndResourceBits = 0x40000;  ///< children dropped when the stage is won

cNet* net() { return cSingleton<cNet>::sharedClass(); }

/// The bonus guide of the game scene; made there when missing and `make` is set.
STORYMODE::CGameGuideSpecialBonus* bonusGuide(CSceneGame* scene, bool make) {
    // The cast gives null both when no child has the tag and when the child is of another type, so
    // the result can be used as a guide without a further check. The scene itself must not be
    // null; both callers test it first.
    auto* guide = dynamic_cast<STORYMODE::CGameGuideSpecialBonus*>(scene->getChildByTag(kBonusGuideTag));
    // Without `make` a missing guide is reported as null, which lets an update skip a guide that
    // was never opened.
    if (guide || !make) return guide;
    guide = STORYMODE::CGameGuideSpecialBonus::createPopup();
    // The guide is added under the same tag the lookup uses; with another tag each call with
    // `make` would add one more guide.
    if (guide) scene->addChild(guide, kBonusGuideTag, kBonusGuideTag);
    return guide;
}

// Must yield a player whenever an answer is sent, since the callers read its fields directly.
cPlayer* myPlayer() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo(); }

}  // namespace

// Without a script system there is no overlay, so nothing is held. A true result also guarantees
// that g_pScriptSystem is set, which NET_CHANGE_STRUCT relies on.
bool cMapBase::isScriptLayer() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

// Looked up when the answer is sent and not when it is posted, so the user number is no part of
// any telegram.
int cMapBase::myUserNum() { return myPlayer()->UI.iUserNum; }

// Identifies the player in the region, shadow, remote take-over and travel answers, where the
// others that name the player use the user number.
int cMapBase::myServerSeat() { return myPlayer()->m_iSvrPNum; }

// The run-time form of the posting step: the id and the overlay rule come as arguments and not
// from the telegram table. The decision is the same as in delayedPost, so with delay 0 and no
// overlay it returns false and the caller acts at once.
bool cMapBase::deferredBare(int delayMs, CMessengerObject* sender, int messageId, bool heldByOverlay) {
    if (delayMs < 1 && !(heldByOverlay && isScriptLayer())) return false;
    // The payload is null, so this suits only messages whose receiver needs nothing beyond the id.
    cSingleton<CMessenger>::sharedClass()->sendMessage1(nullptr, delayMs, sender, this, messageId);
    return true;
}

// --- answers ---

void cMapBase::NET_SELECET_CARD(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_SELECET_CARD>(delayMs, sender)) return;
    // Sends the same server message as NET_DECIDED_PLAY_TURN, with the value fixed at 0.
    net()->SendCS_DECIDED_PLAY_TURN(myUserNum(), 0);
}

void cMapBase::NET_DONE_THROW(int delayMs, CMessengerObject* sender, int gauge, int value) {
    // The telegram carries the gauge as the raw integer. It is converted only at the moment of
    // sending, so a delayed throw is not scaled twice.
    if (delayedPost<TELEGRAM::NET_DONE_THROW>(delayMs, sender, gauge, value)) return;
    // The scaled gauge never reaches either end: 50 is sent as 0.5, 0 as 0.001 and 100 as 0.999.
    net()->SendCS_DONE_THROW_DICE(myUserNum(), mapbase::ThrowGauge(gauge), value);
}

void cMapBase::NET_DONE_THROW_BOMB(int delayMs, CMessengerObject* sender, int gauge, int value) {
    // Shares the record stNET_DONE_THROW with the dice throw; only the telegram id tells the two
    // apart, so the id here must stay the bomb's.
    if (delayedPost<TELEGRAM::NET_DONE_THROW_BOMB>(delayMs, sender, gauge, value)) return;
    net()->SendCS_STORY_THROW_BOMB(myUserNum(), mapbase::ThrowGauge(gauge), value);
}

void cMapBase::NET_ASK_OUTROOM(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_ASK_OUTROOM>(delayMs, sender)) return;
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // Without room info the request still goes out, with room number 0. Room and player are read
    // now, so a delayed request reflects the state at the time it is sent.
    net()->SendCS_ASK_OUTROOM(room ? room->RoomNum : 0, myUserNum(), myPlayer()->UI.userUID, 0);
}

void cMapBase::NET_DONE_MOVE_PLAYER(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_DONE_MOVE_PLAYER>(delayMs, sender)) return;
    net()->SendCS_DONE_MOVE_PLAYER(myUserNum());
}

void cMapBase::NET_DONE_THROW_DICE_EFFECT(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_DONE_THROW_DICE_EFFECT>(delayMs, sender)) return;
    net()->SendCS_DONE_THROW_DICE_EFFECT(myUserNum());
}

void cMapBase::NET_CHANGE_STRUCT(int delayMs, CMessengerObject* sender, int block, bool flag, stSTRUCT_CELL cell) {
    // Has to come before the posting step. NET_CHANGE_STRUCT is a held row, so while the script
    // layer is up delayedPost returns true for any delay, and a line placed after it would not be
    // reached in that state. The script system thus learns the chosen cell even though the answer
    // itself is put off.
    if (isScriptLayer()) g_pScriptSystem->setChangeStructCell(cell);
    if (delayedPost<TELEGRAM::NET_CHANGE_STRUCT>(delayMs, sender, block, flag, cell)) return;
    net()->SendCS_CHANGE_STRUCT(myUserNum(), block, flag, cell);
}

void cMapBase::NET_ISLAND_CHARGE_PAY(int delayMs, CMessengerObject* sender, int choice) {
    if (delayedPost<TELEGRAM::NET_ISLAND_CHARGE_PAY>(delayMs, sender, choice)) return;
    net()->SendCS_ISLAND_CHARGE_PAY(myUserNum(), choice);
}

void cMapBase::NET_CHANCE_CARD_CHECK(int delayMs, CMessengerObject* sender, bool flag1, bool flag2) {
    if (delayedPost<TELEGRAM::NET_CHANCE_CARD_CHECK>(delayMs, sender, flag1, flag2)) return;
    net()->SendCS_CHANCE_CARD_CHECK(myUserNum(), flag1, flag2);
}

void cMapBase::NET_CREATE_OLYMPIC(int delayMs, CMessengerObject* sender, int block, bool flag) {
    // The block number travels in the record's iValue member; the same holds for the space travel
    // and black hole answers below.
    if (delayedPost<TELEGRAM::NET_CREATE_OLYMPIC>(delayMs, sender, block, flag)) return;
    net()->SendCS_CREATE_OLYMPIC(myUserNum(), block, flag);
}

void cMapBase::NET_SPACE_TRAVEL(int delayMs, CMessengerObject* sender, int block, bool flag) {
    if (delayedPost<TELEGRAM::NET_SPACE_TRAVEL>(delayMs, sender, block, flag)) return;
    net()->SendCS_SPACE_TRAVEL(myUserNum(), block, flag);
}

void cMapBase::NET_BLACKHOLE(int delayMs, CMessengerObject* sender, int block, bool flag) {
    if (delayedPost<TELEGRAM::NET_BLACKHOLE>(delayMs, sender, block, flag)) return;
    net()->SendCS_BLACKHOLE_CHOOSE(myUserNum(), block, flag);
}

void cMapBase::NET_BLOCK_ALARM(int delayMs, CMessengerObject* sender, int alarmId, int displayMs) {
    // This row is not held, so an alarm without delay appears even while the tutorial overlay is
    // up.
    if (delayedPost<TELEGRAM::NET_BLOCK_ALARM>(delayMs, sender, alarmId, displayMs)) return;
    // The popup is built only when the alarm is due, from the id the telegram carried. An id that
    // gives no popup shows nothing, and neither does a missing alarm board.
    CCQ7ResizablePopupEx* popup = alarmMessage(alarmId);
    if (popup && g_pAlarmBoard) {
        g_pAlarmBoard->ALARM_CREATE(popup, kAlarmKind, kAlarmNumber, static_cast<float>(displayMs));
    }
}

void cMapBase::NET_CHANGE_STRUCT_SHOW(int delayMs, CMessengerObject* sender, int value, bool flag) {
    if (delayedPost<TELEGRAM::NET_CHANGE_STRUCT_SHOW>(delayMs, sender, value, flag)) return;
    net()->SendCS_CHANGE_STRUCT_SHOW(myUserNum(), value, flag);
}

void cMapBase::NET_CS_ATTACK(int, CMessengerObject*) {}

void cMapBase::NET_TAX_CHECK(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_TAX_CHECK>(delayMs, sender)) return;
    net()->SendCS_TAX_CHECKED(myUserNum());
}

void cMapBase::NET_TAKE_OVER(int delayMs, CMessengerObject* sender, bool accept) {
    if (delayedPost<TELEGRAM::NET_TAKE_OVER>(delayMs, sender, accept)) return;
    // The block is where the token of client seat 0 stands when the answer is sent, not when it
    // was posted, so a delayed answer follows a token that has moved meanwhile. Without a token
    // the block is -1.
    const int block = g_pObjPlayer[0] ? g_pObjPlayer[0]->getCurrentBlock() : -1;
    net()->SendCS_TAKE_OVER(myUserNum(), block, accept);
}

void cMapBase::NET_FORCE_TAKE_OVER(int delayMs, CMessengerObject* sender, bool accept, int block) {
    if (delayedPost<TELEGRAM::NET_FORCE_TAKE_OVER>(delayMs, sender, accept, block)) return;
    // The same server message as NET_TAKE_OVER, but for the block the caller named, which the
    // telegram preserves over the delay. Note that accept comes before block in the call and in
    // the row, while the server message takes them the other way round.
    net()->SendCS_TAKE_OVER(myUserNum(), block, accept);
}

void cMapBase::NET_ADD_LOAN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_ADD_LOAN>(delayMs, sender)) return;
    net()->SendCS_ADD_LOAN(myUserNum());
}

void cMapBase::NET_BANKRUPTCY(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_BANKRUPTCY>(delayMs, sender)) return;
    net()->SendCS_BANKRUPTCY(myUserNum(), true);
}

void cMapBase::NET_DECIDED_PLAY_TURN(int delayMs, CMessengerObject* sender, int value) {
    if (delayedPost<TELEGRAM::NET_DECIDED_PLAY_TURN>(delayMs, sender, value)) return;
    net()->SendCS_DECIDED_PLAY_TURN(myUserNum(), value);
}

void cMapBase::NET_KEEP_CHANCE_CARD_USE(int delayMs, CMessengerObject* sender, int value, bool flag) {
    if (delayedPost<TELEGRAM::NET_KEEP_CHANCE_CARD_USE>(delayMs, sender, value, flag)) return;
    net()->SendCS_KEEP_CHANCE_CARD_USE(myUserNum(), value, flag);
}

void cMapBase::NET_AUTOPLAY(int delayMs, CMessengerObject* sender, char level) {
    if (delayedPost<TELEGRAM::NET_AUTOPLAY>(delayMs, sender, level)) return;
    // Skips the message when the level is already in force. The test stands after the posting
    // step, so it compares with the state at sending time. The cast matters where char is signed:
    // a level of -1 becomes 255 and can match the unsigned field, while a plain comparison never
    // would.
    if (myPlayer()->Ps.cAutoPlay == static_cast<uint8_t>(level)) return;
    net()->SendCS_AUTOPLAY(myUserNum(), level);
}

void cMapBase::NET_BOKBULBOK_CARD_OK(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_BOKBULBOK_CARD_OK>(delayMs, sender)) return;
    net()->SendCS_BOKBULBOK_CARD_OK(myUserNum());
}

void cMapBase::NET_BOKBULBOK_TARGET_MAKE_OK(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_BOKBULBOK_TARGET_MAKE_OK>(delayMs, sender)) return;
    net()->SendCS_BOKBULBOK_TARGET_MAKE_OK(myUserNum());
}

void cMapBase::NET_DONE_MOVE_PLAYER_GATE(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::NET_DONE_MOVE_PLAYER_GATE>(delayMs, sender)) return;
    net()->SendCS_DONE_MOVE_PLAYER_GATE(myUserNum());
}

void cMapBase::NET_STORY_EFFECT_SKIP(int delayMs, CMessengerObject* sender, int value, bool flag1, bool flag2) {
    if (delayedPost<TELEGRAM::NET_STORY_EFFECT_SKIP>(delayMs, sender, value, flag1, flag2)) return;
    // Carries no user number: the value and the two flags are all that is sent.
    net()->SendCS_STORY_RESULT_EFFECT_SKIP(value, flag1, flag2);
}

void cMapBase::NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int block) {
    if (delayedPost<TELEGRAM::NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT>(delayMs, sender, block)) return;
    net()->SendCS_STORY_FORCETAKEOVER_SELECT(myUserNum(), block);
}

void cMapBase::NET_SPECIAL_STAGE_EFFECT_DONE(int delayMs, CMessengerObject* sender, int value) {
    if (delayedPost<TELEGRAM::NET_SPECIAL_STAGE_EFFECT_DONE>(delayMs, sender, value)) return;
    net()->SendCS_STORY_SPECIAL_STAGE_EFFECT_DONE(value);
}

void cMapBase::NET_SPECIAL_STAGE_APPLY_MODE(int delayMs, CMessengerObject* sender, bool apply) {
    if (delayedPost<TELEGRAM::NET_SPECIAL_STAGE_APPLY_MODE>(delayMs, sender, apply)) return;
    net()->SendCS_STORY_APPLY_MODE(apply);
    // Reports the effect as skipped straight after the mode is applied, so the server gets the two
    // messages in that order. Reaching this line means the post was refused, that is, no delay and
    // no overlay; with delay 0 the second answer is then sent at once too, as long as the overlay
    // stays down.
    NET_STORY_EFFECT_SKIP(0, this, 64, false, false);
}

void cMapBase::NET_MOVE_SPECIAL_RGN_CHOICE_DONE(int delayMs, CMessengerObject* sender, int first, int second) {
    if (delayedPost<TELEGRAM::NET_MOVE_SPECIAL_RGN_CHOICE_DONE>(delayMs, sender, first, second)) return;
    // Names the player by server seat, not user number, as do the five answers that follow.
    // Swapping one for the other would still compile, as both are plain integers.
    net()->SendCS_MOVE_SPECIAL_RGN_CHOICE_DONE(myServerSeat(), first, second);
}

void cMapBase::NET_SHADOW_WANT_MOVE(int delayMs, CMessengerObject* sender, int first, int second) {
    if (delayedPost<TELEGRAM::NET_SHADOW_WANT_MOVE>(delayMs, sender, first, second)) return;
    net()->SendCS_SHADOW_WANT_MOVE(myServerSeat(), first, second);
}

void cMapBase::NET_REMOTE_TAKE_OVER(int delayMs, CMessengerObject* sender, int first, int second) {
    if (delayedPost<TELEGRAM::NET_REMOTE_TAKE_OVER>(delayMs, sender, first, second)) return;
    net()->SendCS_REMOTE_TAKE_OVER(myServerSeat(), first, second);
}

void cMapBase::NET_TRAVEL_MYLAND_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int first, int second) {
    if (delayedPost<TELEGRAM::NET_TRAVEL_MYLAND_MOVE_CHOICE>(delayMs, sender, first, second)) return;
    net()->SendCS_TRAVEL_MYLAND_MOVE_CHOICE(myServerSeat(), first, second);
}

void cMapBase::NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int first, int second) {
    // The three travel answers share one record type and the same two arguments, so the telegram
    // id alone decides which server message a delayed choice becomes.
    if (delayedPost<TELEGRAM::NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE>(delayMs, sender, first, second)) return;
    net()->SendCS_TRAVEL_MYLAND_LINE_MOVE_CHOICE(myServerSeat(), first, second);
}

void cMapBase::NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(int delayMs, CMessengerObject* sender, int first, int second) {
    if (delayedPost<TELEGRAM::NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE>(delayMs, sender, first, second)) return;
    net()->SendCS_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(myServerSeat(), first, second);
}

// --- game-over and story presentation: the posting ---

void cMapBase::INGAME_PLAY_SOUND(int delayMs, CMessengerObject* sender, int effectId) {
    if (delayedPost<TELEGRAM::INGAME_PLAY_SOUND>(delayMs, sender, effectId)) return;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(effectId, false);
}

void cMapBase::INGAME_GAMEOVER(int delayMs, CMessengerObject* sender) {
    // The reverse form of the early return used above: GameOverNow runs only when nothing was
    // posted, so one call either posts or presents, never both.
    if (!delayedPost<TELEGRAM::INGAME_GAMEOVER>(delayMs, sender)) GameOverNow();
}

void cMapBase::INGAME_GAMEOVER_EFFECT(int delayMs, CMessengerObject* sender) {
    if (!delayedPost<TELEGRAM::INGAME_GAMEOVER_EFFECT>(delayMs, sender)) GameOverEffectNow();
}

void cMapBase::INGAME_STORYMODE_GAMEOVER(int delayMs, CMessengerObject* sender, bool won, int finishType,
                                         int value) {
    // The row is not held, so with delay 0 the story game over runs at once even under the
    // tutorial overlay, unlike INGAME_GAMEOVER.
    if (!delayedPost<TELEGRAM::INGAME_STORYMODE_GAMEOVER>(delayMs, sender, won, finishType, value))
        StoryGameOverNow(won, finishType, value);
}

void cMapBase::INGAME_STORYMODE_GAMEOVER_EFFECT(int delayMs, CMessengerObject* sender, bool won, int finishType,
                                                int value) {
    // Uses the same record type as the story game over itself, with the arguments in the same
    // order; the ids keep the two steps separate.
    if (!delayedPost<TELEGRAM::INGAME_STORYMODE_GAMEOVER_EFFECT>(delayMs, sender, won, finishType, value))
        StoryGameOverEffectNow(won, finishType, value);
}

void cMapBase::INGAME_STORYMODE_GAMERESULT_UI(int delayMs, CMessengerObject* sender,
                                              stSTORYMODE_GAMEENDINFO endInfo) {
    if (!delayedPost<TELEGRAM::INGAME_STORYMODE_GAMERESULT_UI>(delayMs, sender, endInfo))
        StoryGameResultNow(endInfo);
}

void cMapBase::INGAME_STORYMODE_GAMESTART_EFFECT(int delayMs, CMessengerObject* sender) {
    if (delayedPost<TELEGRAM::INGAME_STORYMODE_GAMESTART_EFFECT>(delayMs, sender)) return;
    // The effect is created only when it is due, so a delayed start holds no popup in the
    // meantime. If creation gives null, nothing is added.
    if (gfx::Node* effect = STORYMODE::CGameStartEffectPopup::createPopup())
        addChild(effect, kStoryStagePopupTag, kStoryStagePopupTag);
}

void cMapBase::INGAME_STORYMODE_VISIBLE_GAMEGUIDE(int delayMs, CMessengerObject* sender, int kind, bool flag) {
    if (delayedPost<TELEGRAM::INGAME_STORYMODE_VISIBLE_GAMEGUIDE>(delayMs, sender, kind, flag)) return;
    CSceneGame* scene = mapbase::gameScene();
    // The bonus guide belongs to ordinary story stages: in special-stage and episode-quest mode
    // the call ends before one could be created.
    if (!scene || STORYMODE::IsSpecialStageMode() || STORYMODE::IsEpisodeQuestMode()) return;
    STORYMODE::CGameGuideSpecialBonus* guide = bonusGuide(scene, true);
    if (!guide) return;
    // Kind 0 hides the guide, and any other kind shows it. Kind 1 also plays the opening and kind
    // 2 starts the automatic closing; 3, say, would merely make it visible. Since the guide is
    // made when missing, kind 0 can leave a new but hidden guide in the scene.
    guide->setVisible(kind != 0);
    if (kind == 1) guide->SetEffectStartOpen();
    if (kind == 2) guide->SetViewAutoClose();
}

void cMapBase::INGAME_STORYMODE_UPDATE_GAMEGUIDE(int delayMs, CMessengerObject* sender, bool flag, int value,
                                                 int bonusKind) {
    if (delayedPost<TELEGRAM::INGAME_STORYMODE_UPDATE_GAMEGUIDE>(delayMs, sender, flag, value, bonusKind)) return;
    CSceneGame* scene = mapbase::gameScene();
    if (!scene) return;
    if (!STORYMODE::IsSpecialStageMode() && !STORYMODE::IsEpisodeQuestMode()) {
        // Only an existing guide is updated. Passing false keeps an update from bringing up a
        // guide that INGAME_STORYMODE_VISIBLE_GAMEGUIDE has not created.
        if (STORYMODE::CGameGuideSpecialBonus* guide = bonusGuide(scene, false))
            guide->UpdateUIAndEffect(flag, value, bonusKind);
        if (flag) {
            // Reuses the mission popup found under its tag and creates one only when there is
            // none, so repeated updates change the bonus kind of a single popup.
            auto* mission = dynamic_cast<STORYMODE::CMissionInformationPopup*>(scene->getChildByTag(kMissionPopupTag));
            if (!mission) {
                mission = STORYMODE::CMissionInformationPopup::createPopup_MissionInformation();
                if (mission) scene->addChild(mission, kMissionPopupTag, kMissionPopupTag);
            }
            if (mission) mission->SetSpecialBonusKind(bonusKind);
            if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_DELETE(0, this, -1, 1);
        }
    }
    // Stands outside the mode test above, so special stages and episode quests reach the winning
    // clean-up as well, whatever `flag` says. While the win condition is not met the update ends
    // here.
    if (!STORYMODE::IsWinCondition()) return;
    scene->removeResource_End();
    scene->removeChildByFrontBitTag(kStoryEndResourceBits);
    cSingleton<cSoundManager>::sharedClass()->StopBGM();
    // Stops the board's timer and hides the dice button and gauge, all with delay 0, so that the
    // won stage takes no more throws through them.
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_STOP_TIMER(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_BTN(0, this);
        g_pObjBoard->BOARD_INVISIBLE_DICE_GAUGE(0, this);
    }
}

void cMapBase::INGAME_STORYMODE_EFFECT_GAMEGUIDE(int delayMs, CMessengerObject* sender) {
    delayedPost<TELEGRAM::INGAME_STORYMODE_EFFECT_GAMEGUIDE>(delayMs, sender);
}

void cMapBase::INGAME_STORYMODE_DIALOGBOX(int delayMs, CMessengerObject* sender, int dialogId) {
    if (!delayedPost<TELEGRAM::INGAME_STORYMODE_DIALOGBOX>(delayMs, sender, dialogId))
        STORYMODE::CDialogBox::createDialogBox(dialogId);
}

// Has no row in the telegram table and ignores delay and sender: the wand appears at once, even
// while the overlay is up.
void cMapBase::INGAME_STORYMODE_MAGICWAND(int, CMessengerObject*, int value) {
    CSceneGame* scene = mapbase::gameScene();
    if (!scene) return;
    STORYMODE::cSpecialStageModeMagicWand* wand = create_func<STORYMODE::cSpecialStageModeMagicWand>::create(value);
    // The focus is reset before the wand is added, and also when the wand could not be created.
    if (g_pObjBoard) g_pObjBoard->BOARD_DEFAULT_FOCUS(0, this);
    if (wand) scene->addChild(wand, kStoryStagePopupTag, kStoryStagePopupTag);
}

void cMapBase::INGAME_STORYMODE_MAGICSTRUCT_SELECT(int delayMs, CMessengerObject* sender, int serverSeat,
                                                   int value) {
    if (!delayedPost<TELEGRAM::INGAME_STORYMODE_MAGICSTRUCT_SELECT>(delayMs, sender, serverSeat, value))
        StoryMagicStructSelectNow(serverSeat);
}

void cMapBase::INGAME_STORYMODE_FORCETAKEOVER_SELECT(int delayMs, CMessengerObject* sender, int serverSeat) {
    if (!delayedPost<TELEGRAM::INGAME_STORYMODE_FORCETAKEOVER_SELECT>(delayMs, sender, serverSeat))
        StoryForceTakeOverSelectNow(serverSeat);
}

void cMapBase::INGAME_STORYMODE_SPECIALMODENOTICE(int delayMs, CMessengerObject* sender, int serverSeat,
                                                  bool flag) {
    if (delayedPost<TELEGRAM::INGAME_STORYMODE_SPECIALMODENOTICE>(delayMs, sender, serverSeat, flag)) return;
    CSceneGame* scene = mapbase::gameScene();
    if (!scene) return;
    // The old popups and notices go before the seat is checked, so a call for an empty seat still
    // clears them and merely shows nothing new.
    scene->removeChildWithZorderTag(kStoryPopupGroup, 25);
    scene->removeChildWithZorderTag(kStoryPopupGroup, 26);
    scene->removeChildByFrontBitTag(kSpecialNoticeBits);
    const int seat = mapbase::seatOf(serverSeat);
    // The negative test comes first so that seated() is not asked about seat -1, the result for a
    // server seat nobody occupies.
    if (seat < 0 || !mapbase::seated(seat)) return;
    STORYMODE::cSpecialStageModeNotice* notice = STORYMODE::cSpecialStageModeNotice::node();
    if (!notice) return;
    scene->addChild(notice, kSpecialNoticeTag, kSpecialNoticeTag);
    // The mode is applied once the notice has played: its length in seconds becomes the delay in
    // milliseconds, so 2.5 s posts with 2500. The cast drops fractions, and a length under 1 ms
    // gives 0, which sends the answer immediately unless the overlay holds it. When no notice is
    // shown, because the seat is empty or creation failed, this line is not reached and no answer
    // is sent from here.
    NET_SPECIAL_STAGE_APPLY_MODE(static_cast<int>(notice->getAnitime() * 1000.0f), this, flag);
}
