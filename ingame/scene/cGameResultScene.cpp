// @file The game result scene: one result view over a dim layer, the result-time messages and the coin sound.
#include "ingame/scene/cGameResultScene.h"

#include <cstring>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7Log.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/scene/cResult.h"
#include "ingame/scene/result/cResultObserve.h"
#include "net/cNet.h"
#include "story/CNetworkManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "story/StoryResultPopups.h"
#include "social/cMailboxReceiveEffect.h"
#include "text/cUtil.h"
#include "ui/cLayout.h"
#include "text/cByteReader.h"
#include "ui/cNavigationSystem.h"

namespace {

// Runs the screen after a game: StartScene picks one view from the scene option, puts it over a
// dim layer and, for the room master, brings the room's map back to the saved choice. OnReceive
// writes the server's result messages into the global result data and the local player, which the
// views draw from. The coin sound is a repeating action of the scene plus the handle of the last
// effect played. EndScene applies the result data, then takes down sound, layers and preloaded
// files.
constexpr int kKeyBack = 6;
constexpr int kSoundCoin = 53;
constexpr float kCoinLoopSeconds = 2.98f;
// Bytes in front of each message body; a 40-byte packet leaves 24 bytes to read.
constexpr size_t kHeader = 16;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

// Gives 0 when the bytes run out, which looks like a real value, so callers check `failed()`
// before using it.
int64_t readI64(cByteReader& body) {
    int64_t value = 0;
    body.readBytes(&value, sizeof(value));
    return value;
}

// A null or too short packet yields an empty reader that has already been asked to skip a byte, so
// the handlers' `failed()` check rejects it like a truncated body. Exactly 16 bytes is a valid,
// empty body.
cByteReader bodyOf(const char* data, int length) {
    if (!data || length < static_cast<int>(kHeader)) {
        cByteReader none(nullptr, 0);
        none.skip(1);
        return none;
    }
    return cByteReader(reinterpret_cast<const unsigned char*>(data) + kHeader, static_cast<size_t>(length) - kHeader);
}

}  // namespace

void cGameResultScene::StartScene() {
    buildBaseUI(nullptr, nullptr, true, true, false, nullptr);
    setNavigationBarsVisible(false);
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    queue->clear();
    queue->init();
    setEnableBaseUI(false);

    cNavigationSystem* navigation = cSingleton<cNavigationSystem>::sharedClass();
    const int kind = navigation->getRegSceneOptionDataInt(SCENE_GAMERESULT);
    // A kind outside 0 to 2 falls back to the player result, so one of the three branches below is
    // always taken.
    m_viewKind = kind >= 0 && kind <= 2 ? kind : 0;
    const int stored = navigation->getRegSceneOptionDataInt(1003);
    if (stored > 0) global()->GetMyPlayerInfo()->UI.totUserRankThisWeek = stored;  // the rank received in the game

    // Starts fully transparent and fades to alpha 200 in 0.1 s. Its z-order 101 keeps it below the
    // views at 102 and 103.
    gfx::LayerColor* dim = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0));
    if (dim) {
        addChild(dim, 101, kTagDim);
        dim->runAction(gfx::FadeTo::create(0.1f, 200));
    }
    if (m_viewKind == 0) {
        if (cResult* view = cResult::create()) {
            addChild(view, 102, kTagView);
            view->SetResultInfo(&global()->m_stGameSceneResultData.m_GOR);
        }
    } else if (m_viewKind == 1) {
        if (CCQ7PopupX* popup = storyResultPopup()) {
            // A touch must not close the story result by itself, since the scene would then be
            // left with the dim layer alone.
            popup->enableAutoCloseByTouch(false, false);
            addChild(popup, 103, kTagView);
        }
    } else if (m_viewKind == 2) {
        if (cResultObserve* view = cResultObserve::create()) {
            addChild(view, 102, kTagView);
            view->SetResultInfo(&global()->m_stGameSceneResultData.m_GOR);
        }
    }

    cRoom* room = cSingleton<cRoom>::sharedClass();
    // Just the master of a room may choose its map, and an observer has no say, so the other
    // clients skip this step.
    if (room->isInRoom() && global()->isMaster() && !room->getGameObserver()) {
        cOption* option = global()->getOption();
        const int mapType = option ? option->getRoomMapType() : -1;
        if (mapType != room->getRoomInfo()->mapKind) {
            // The local room record is changed together with the request, and a request goes out
            // only when the saved map differs from the room's.
            room->setSelectMapKind(mapType, !STORYMODE::IsStoryMode());
            cSingleton<cNet>::sharedClass()->SendCS_CHANGE_MAP(mapType, 1);
        }
    }
    m_coinSound = 0;
}

CCQ7PopupX* cGameResultScene::storyResultPopup() {
    constexpr const char* file = "spr/pop_result.q7spr";
    const stSTORYMODE_GAMEENDINFO& info = global()->m_stStoryModeGameEndInfo;
    const char* scene = nullptr;
    CCQ7PopupX* popup = nullptr;
    // The lost stage is tested first, so a defeat shows the fail popup in quest and special stages
    // too. Each branch also sets `scene`, two of the `simplePopup` calls and the fail one inside
    // their argument, so the log line below has a name even when the popup is null.
    if (!STORYMODE::IsWinCondition()) {
        popup = CGameResultFailPopup::simplePopup(file, scene = "Fail_N", info.nStage, false, 0);
    } else if (STORYMODE::IsEpisodeQuestMode()) {
        popup = CEpisodeQuestResult::simplePopup(file, scene = "Quest_result", false, 0);
    } else if (STORYMODE::IsSpecialStageMode()) {
        popup = CGameSpecialModeRewardPopup::node();
        scene = "Reward_one_N";
    } else {
        popup = CGameResultPopup::simplePopup(file, scene = "storyMpde_Reward_N", info, false, 0);
    }
    Q7Log("[STORY] Result popup : %s, Stage = %d, %s", scene, info.nStage, popup ? "shown" : "none");
    return popup;
}

void cGameResultScene::SetMailboxEffect() {
    gfx::Node* gift = getTopBarControl("<btn>gift");
    if (!gift) return;
    cMailboxReceiveEffect::show(0, MailboxEffectReceiveExchange, cLayout::getScreenCenter(),
                                cUtil::getNodeCenterWorldPosition(gift), nullptr, 1);
}

bool cGameResultScene::init() {
    return m_once.run([this] { return cSceneBase::init(); }, [this] { return cSceneBase::init(); });
}

void cGameResultScene::ClearScene() {
    // The coin loop is an action of the scene and not of the view, so removing the view would
    // leave it playing.
    stopCoinCountSound();
    for (int tag : {535, kTagDim, kTagView, 0x200006}) removeChildByTag(tag, true);
    removeChildByFrontBitTag(0x400000);
}

void cGameResultScene::EndScene() {
    if (CMessenger* queue = cSingleton<CMessenger>::getInstance()) queue->clear();
    // The collected result data is applied before the views are removed and before the base scene
    // ends.
    global()->applyResultData();
    ClearScene();
    if (cPreLoadManager* preload = cSingleton<cPreLoadManager>::getInstance()) {
        for (const char* file : {"spr/pop_result.q7spr", "spr/GameEffectEnd.q7spr"}) {
            preload->DelIgnoreList(file);
            preload->RemovePreLoad(file);
        }
    }
    cSceneBase::EndScene();
    m_coinSound = 0;
}

void cGameResultScene::OnReceive(char* data, int id, int length) {
    cGlobal* state = global();
    SGameSceneResultData& result = state->m_stGameSceneResultData;
    cPlayer* me = state->GetMyPlayerInfo();
    // Messages that touch the view need this scene to be current; the result data of 20008, 18028
    // and 25018 is taken even when another scene is showing.
    const bool shown = cSingleton<cSceneManager>::sharedClass()->getCurSceneID() == SCENE_GAMERESULT;
    cByteReader body = bodyOf(data, length);
    switch (id) {
        case 20008: {
            // The reads follow the field order of the message, so none may be moved or dropped.
            // Together they take 68 bytes, which with the header makes 84 the shortest packet
            // accepted.
            const int64_t after = readI64(body);
            const int32_t expBefore = body.readI32();
            const int32_t expAfter = body.readI32();
            const int32_t expBonus = body.readI32();
            const int64_t goldLeft = readI64(body);
            // Read and discarded to reach the next field.
            body.readI32();
            const int32_t levelUp = body.readI32();
            const int64_t scoreLeft = readI64(body);
            const int64_t shield = readI64(body);
            const int32_t loses = body.readI32();
            const int32_t goldCancelled = body.readI32();
            const int32_t abuseA = body.readI32();
            const int32_t abuseB = body.readI32();
            // The values sit in locals until here, so a truncated message changes neither the
            // player nor the result data.
            if (body.failed()) return;
            result.m_bRcvSC_PLAYER_EXP_RANKSCORE = true;
            me->SetExp(expAfter);
            result.m_totalRankScore = after;
            result.m_nowExp = expBefore;
            result.m_nextExp = expAfter;
            result.m_addExp_Booster = expBonus;
            result.m_rewardGold = goldLeft;
            result.m_levelUP = levelUp != 0;
            result.m_weekRankScore = scoreLeft;
            result.m_rankingShieldScore = shield;
            result.m_loseStack = loses;
            // These three fields arrive as numbers and count as set when above zero; zero and
            // negative values mean no.
            result.m_bDayForPlayMoneyGameCountOver = goldCancelled > 0;
            result.m_bFriendAbuse = abuseA > 0;
            result.m_bRoomAbuse = abuseB > 0;
            return;
        }
        case 18028: {
            // The wait for an answer ends before the body is checked, so a broken or unrelated
            // reply does not leave the timeout running.
            if (cNet* net = cSingleton<cNet>::getInstance()) net->stopTimeOutProcess();
            const int32_t kind = body.readI32();
            const int64_t value = readI64(body);
            // Other kinds share this message id and are ignored here.
            if (body.failed() || kind != 31) return;
            me->UI.weekRankScore = value;
            result.m_weekRankScore = value;
            return;
        }
        case 25018: {
            const int32_t item = body.readI32();
            const int32_t shownFlag = body.readI32();
            const int32_t extra = body.readI32();
            body.readI32();
            if (body.failed()) return;
            // Clears the last game's reward before the new values go in; afterwards it would act
            // on the new ones.
            me->ClearReward();
            me->m_nGamePlayReward = item;
            me->m_nGamePlayBonusReward = extra;
            me->m_nRewardCubeCheck = shownFlag;
            stRewardThreeTimeGame played;
            // The play record at the end is optional. Without it the reward above still counts,
            // while the player's old record and scene option 1007 stay untouched.
            if (body.readBytes(&played, sizeof(played))) {
                me->m_stRewardThreeTimeGame = played;
                cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(1007, 1);
            }
            return;
        }
        case 25133: {
            stRewardThreeTimeGame played;
            if (!shown || !body.readBytes(&played, sizeof(played))) return;
            me->m_stRewardThreeTimeGame = played;
            state->m_PlayBonusRewardInfo = me->m_stRewardThreeTimeGame.rewardInfo;
            state->setHasDirectPlayBonus(true);
            // The three view kinds share one tag, so the cast lets the wait reach a `cResult` and
            // skips other views.
            if (auto* view = dynamic_cast<cResult*>(getChildByTag(kTagView))) view->setPlayBonusTimeRewardWait(true);
            return;
        }
        case 17006: {
            if (!shown || !STORYMODE::IsSpecialStageMode() || !state->getisChangeToCardUID()) return;
            // Cleared before the cleanup, so a repeated message finds the flag down and does not
            // end the story connection twice.
            state->setisChangeToCardUID(false);
            cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->ClearInfo();
            cSingleton<STORYMODE::CNetworkManager>::sharedClass()->EndStoryMode_CheckNetworkSocket(false);
            return;
        }
        default: return;
    }
}

// Stops the music of the scene before and starts none of its own.
void cGameResultScene::ChangeBGM() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->StopBGM();
}

void cGameResultScene::onKeyReleased(int key, gfx::Event* event) {
    (void)event;
    // The base class gets the first chance at the Back key; a key press it has used goes no
    // further.
    if (key != kKeyBack || _keyBackClicked()) return;
    didClickBack();
}

void cGameResultScene::onEnterTransitionDidFinish() { cSceneBase::onEnterTransitionDidFinish(); }

void cGameResultScene::_playCoinCountSound() {
    cSoundManager* sound = cSingleton<cSoundManager>::getInstance();
    if (!sound) return;
    // The effect still sounding is stopped first, because the new handle overwrites the old one,
    // which could then no longer be stopped.
    if (m_coinSound) sound->StopSE(m_coinSound);
    m_coinSound = sound->PlaySE(kSoundCoin, false);
}

// A call while the loop is running restarts it, since the stop below also removes the tagged
// action. The first beat comes at once, the next after 2.98 s.
void cGameResultScene::playCoinCountSound() {
    stopCoinCountSound();
    if (getActionByTag(kTagCoinSound)) return;
    gfx::Action* loop = gfx::RepeatForever::create(gfx::Sequence::create(
        gfx::CallFunc::create([this] { _playCoinCountSound(); }), gfx::DelayTime::create(kCoinLoopSeconds)));
    loop->setTag(kTagCoinSound);
    runAction(loop);
}

// Both parts have to go: stopping just the effect would let the loop play a new one within 2.98 s,
// and stopping just the loop would let the current effect ring out.
void cGameResultScene::stopCoinCountSound() {
    if (m_coinSound)
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->StopSE(m_coinSound);
    m_coinSound = 0;
    stopActionByTag(kTagCoinSound);
}
