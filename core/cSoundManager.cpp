// @file Music and sound effects by id: the id-to-file tables, switches, volumes, fades and delayed music.
#include "core/cSoundManager.h"

#include <cmath>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"
#include "host/engine/Scheduler.h"
#include "ui/CCPlayBGMActions.h"
#include "ui/CCQ7AudioHelper.h"

namespace {

// Passed by every call here that names a music channel, so a new track and an old one compete for
// the same slot.
constexpr int kMusicChannel = 0;
// The setters clamp into 0.1 to 1.0, so stepping the volume down never reaches silence; muting
// goes through the on/off switches instead.
constexpr float kMinVolume = 0.1f;
constexpr float kMaxVolume = 1.0f;
constexpr float kVolumeStep = 0.1f;

struct Row {
    int id;            // table id
    const char* file;  // sound file
};

// Two ids may share a file, as BGM_LOBBY and BGM_STORYMODE_EPISODE do. PlayBGM() compares ids, not
// paths, so going from one to the other starts the file again even with `onlyIfChanged`.
constexpr Row kBGMRows[] = {
    {BGM_PATCH_LOOP, "Music/title_loop.mp3"},
    {BGM_CREATE_CHARACTER, "Music/create_character.mp3"},
    {BGM_INGAME, "Music/FantasyStart.mp3"},
    {BGM_INGAME_TENSION, "Music/FantasyEnd.mp3"},
    {BGM_LOBBY, "Music/VantorLobby.mp3"},
    {BGM_STORYMODE_EPISODE, "Music/VantorLobby.mp3"},
};

// Several ids share a path, for example SE_BTNOVER and SE_BTN_TAB. Each id has its own table
// entry, so changing the file of one leaves the other as it was.
constexpr Row kSERows[] = {
    {SE_PATCH_START, "Music/title_scene.mp3"},
    {SE_GAMESTART, "Sound/GameStart.wav"},
    {SE_PIECE_MOVE_SLOW, "Sound/GameFx/PieceMoveSlow.wav"},
    {SE_PIECE_MOVE_FAST, "Sound/GameFx/PieceMoveFast.wav"},
    {SE_CHANCECARD_GET, "Sound/voice/ChanceCard_A02.mp3"},
    {SE_TAKEOVER_CONFIRM, "Sound/GameFx/takeover_confirm.wav"},
    {SE_BTNCLICK, "Sound/BtnClick.wav"},
    {SE_BTNCLICK_DICEUPGRADE, "Sound/GameFx/cardenchant6.wav"},
    {SE_BTNOVER, "Sound/BtnOver.wav"},
    {SE_BTN_TAB, "Sound/BtnOver.wav"},
    {SE_BTN_EQUIP, "Sound/MSG_System.wav"},
    {SE_MAILBOX_EFFECT_MOVE, "Sound/eft_move.mp3"},
    {SE_MAILBOX_EFFECT1, "Sound/mailbox_effect1.wav"},
    {SE_MAILBOX_EFFECT2, "Sound/mailbox_effect2.wav"},
    {SE_MAILBOX_EFFECT3, "Sound/mailbox_effect3.wav"},
    {SE_BONUSGAME_COIN_THROW, "Sound/GameFx/cointhrow.wav"},
    {SE_BONUSGAME_COIN_BOUNCE, "Sound/GameFx/coinbounce.wav"},
    {SE_BANKUP_A01, "Sound/voice/Bankrup_A01.mp3"},
    {SE_BANKUP_A02, "Sound/voice/Bankrup_A02.mp3"},
    {SE_BANKUP_A03, "Sound/voice/Bankrup_A03.mp3"},
    {SE_CHANCECARD_ATT_A01, "Sound/voice/ChanceCardAtt_A01.mp3"},
    {SE_CHANCECARD_DEF_A03, "Sound/voice/ChanceCardDef_A03.mp3"},
    {SE_CHANCECARD_GET_A01, "Sound/voice/ChanceCardGet_A01.mp3"},
    {SE_CHANCECARD_USEPOPUP_A01, "Sound/voice/ChanceCardUsePop_A01.mp3"},
    {SE_CHANCECARD_WANTCITY_A01, "Sound/voice/ChanceCardWantCity_A01.mp3"},
    {SE_CHANCECARD_ESCAPEISLAND, "Sound/voice/ChanceCardEscapeIsland.mp3"},
    {SE_GAMELOSE_A04, "Sound/voice/GameLose_A04.mp3"},
    {SE_GETTOLL2_A03, "Sound/voice/GetToll2_A03.mp3"},
    {SE_GETTOLL2_A04, "Sound/voice/GetToll2_A04.mp3"},
    {SE_GETTOLL2_A06, "Sound/voice/GetToll2_A06.mp3"},
    {SE_LIMITETIME_A01, "Sound/voice/LimiteTime_A01.mp3"},
    {SE_LIMITETURN_A01, "Sound/voice/LimiteTurn_A01.mp3"},
    {SE_MYTURN_A01, "Sound/voice/MyTurn_A01.mp3"},
    {SE_TAKEOVER1_A01, "Sound/voice/TakeOver1_A01.mp3"},
    {SE_TAKEOVER1_A02, "Sound/voice/TakeOver1_A02.mp3"},
    {SE_TAKEOVER2_A01, "Sound/voice/TakeOver2_A01.mp3"},
    {SE_TOLL2_A03, "Sound/voice/Toll2_A03.mp3"},
    {SE_WORLDTOUR, "Sound/voice/ChanceCardSelectCity_A01.mp3"},
    {SE_OLYMPIC, "Sound/voice/ChanceCardSelectCity_A01.mp3"},
    {SE_POPUPOPEN_BANKUP, "Sound/GameFx/PopupOpenBankrupt.wav"},
    {SE_ARRIVE_OTHER1, "Sound/GameFx/arrive_other1.wav"},
    {SE_USERIN_A01, "Sound/voice/User_In_A01.mp3"},
    {SE_USERIN_A02, "Sound/voice/User_In_A02.mp3"},
    {SE_USERIN_A03, "Sound/voice/User_In_A03.mp3"},
    {SE_USER_SET_A01, "Sound/voice/User_Set_A01.mp3"},
    {SE_USER_SET_A02, "Sound/voice/User_Set_A02.mp3"},
    {SE_USER_SET_A03, "Sound/voice/User_Set_A03.mp3"},
    {SE_USER_SET_A04, "Sound/voice/User_Set_A04.mp3"},
    {SE_PLAYSTART_A03, "Sound/voice/PlayStart_A03.mp3"},
    {SE_PLAYER_FORCE_MOVE, "Sound/GameFx/double_island.mp3"},
    {SE_MSG_DIALOG, "Sound/MSG_Dialog.wav"},
    {SE_MSG_SYSTEM, "Sound/MSG_System.wav"},
    {SE_STORYMODE_SCORE, "Sound/Global/UI/score_beep.wav"},
    {SE_LUCKYMILEAGE_FILLGAUGE, "Sound/Global/UI/LuckyMileage.wav"},
    {SE_CARDPACK_ALLTURN_1, "Sound/Global/UI/Cardbuy_open_btn.wav"},
    {SE_CARDPACK_ALLTURN_2, "Sound/Global/UI/Cardbuy_open_all.wav"},
    {SE_PLAYER_FORCE_MOVE_TUTO, "Sound/Global/Ingame/tuto_move.mp3"},
    {SE_BONUSGAME_SELECT, "Sound/Global/Ingame/btn_bg.wav"},
    {SE_INVITE_FRIEND, "Sound/Global/UI/invitepop.wav"},
    {SE_LUCKYBONUS_GOLD_FIX, "Sound/Global/UI/flipnum.wav"},
    {SE_LOBBY_CUBE_COMPLETE, "Sound/Global/UI/lobby_JewelCase.mp3"},
    {SE_WELCOMETO_LOBBY, "Sound/voice/GameOpen_00.mp3"},
};

gfx::Scheduler* EngineScheduler() { return gfx::Director::getInstance()->getScheduler(); }

}  // namespace

cSoundManager::cSoundManager()
    : m_SharedAudioHelper(CCQ7AudioHelper::sharedHelper())
{
    m_WillBGM = m_SharedAudioHelper->willPlayBackgroundMusic();
}

cSoundManager::~cSoundManager()
{
    cCallTrace::record("~cSoundManager");
    // The waiting timer has this object as its target, so it has to be removed before the object
    // goes away.
    if (m_NextBGM != BGM_NONE) stopNextBgm();
    m_BGMTable.clear();
    m_SETable.clear();
    m_SharedAudioHelper->end();
}

// Null while no global state exists. The getters then answer off and 0, and the setters skip
// saving but still pass the value to the audio helper.
cOption* cSoundManager::Option()
{
    cGlobal* global = cSingleton<cGlobal>::getInstance();  // never creates the global state
    return global ? global->getOption() : nullptr;
}

float cSoundManager::ClampVolume(float volume)
{
    // The test is negated because every comparison with NaN is false: `volume < kMinVolume` would
    // let NaN through, while this form turns it into 0.1.
    if (!(volume >= kMinVolume)) return kMinVolume;  // also NaN
    if (volume > kMaxVolume) return kMaxVolume;
    return volume;
}

// Copies the saved settings into the audio helper, then fills the tables. The options should exist
// by now: without them the helper is given volume 0 and both switches off. Before the tables are
// filled, playing by id finds no file.
void cSoundManager::Init()
{
    cCallTrace::record("cSoundManager::Init");
    m_SharedAudioHelper->setBackgroundMusicVolume(GetBGMVolum(), kMusicChannel);
    m_SharedAudioHelper->setEffectsVolume(GetSEVolum());
    m_SharedAudioHelper->setBGMOn(GetBGMOn());
    m_SharedAudioHelper->setSEOn(GetSEOn());
    Load();
}

// Rebuilds both tables from the constants, so file changes made through setBGMFileNameChange() and
// setEffectFileNameChange() are lost on a second call.
void cSoundManager::Load()
{
    m_BGMTable.clear();
    m_SETable.clear();
    for (const Row& row : kBGMRows) m_BGMTable[row.id] = row.file;
    for (const Row& row : kSERows) m_SETable[row.id] = row.file;
}

// --- music ---

void cSoundManager::PlayBGM(int bgm, bool loop, bool onlyIfChanged, bool applyVolume)
{
    // Any direct request cancels a delayed start, even when the next line returns early; otherwise
    // the older request would later replace this track.
    stopNextBgm();
    if (onlyIfChanged && bgm == m_CurBGM) return;
    // The id is stored before the switch and the table are checked, so a track requested while
    // music is off is the one SetBGMOn(true) starts.
    m_CurBGM = bgm;
    if (!GetBGMOn()) return;
    const auto row = m_BGMTable.find(bgm);
    if (row == m_BGMTable.end()) return;
    // The fade-in passes false here, so that the full saved volume is not set over its fade.
    if (applyVolume) m_SharedAudioHelper->setBackgroundMusicVolume(GetBGMVolum(), kMusicChannel);
    m_SharedAudioHelper->playBackgroundMusic(row->second.c_str(), loop, kMusicChannel, 1.0f, 1.0f);
}

void cSoundManager::StopBGM()
{
    // Forgetting the id keeps ResumeBGM() from bringing the track back and lets a later
    // `onlyIfChanged` request for the same id play. PauseBGM() keeps the id.
    m_CurBGM = BGM_NONE;
    m_SharedAudioHelper->stopBackgroundMusic(false, kMusicChannel);
    stopNextBgm();
}

void cSoundManager::PauseBGM()
{
    cCallTrace::record("cSoundManager::PauseBGM");
    m_SharedAudioHelper->pauseBackgroundMusic(kMusicChannel);
}

void cSoundManager::ResumeBGM()
{
    cCallTrace::record("cSoundManager::ResumeBGM");
    m_WillBGM = m_SharedAudioHelper->willPlayBackgroundMusic();
    if (IsPlayBGM()) {
        m_SharedAudioHelper->resumeBackgroundMusic(kMusicChannel);
        return;
    }
    // `onlyIfChanged` must be false, since the id equals m_CurBGM and PlayBGM() would return at
    // once. Only the id is remembered, so the track loops here even if it was first started
    // without looping.
    if (m_CurBGM != BGM_NONE) PlayBGM(m_CurBGM, true, false, true);
}

void cSoundManager::RewindBGM() { m_SharedAudioHelper->rewindBackgroundMusic(kMusicChannel); }

bool cSoundManager::IsPlayBGM() { return m_SharedAudioHelper->isBackgroundMusicPlaying(kMusicChannel); }

void cSoundManager::PlayBGMWidthFadeIn(float duration, gfx::Node* node, int bgm, bool loop, bool onlyIfChanged)
{
    if (node == nullptr) return;
    // Fade-in and fade-out share one tag. A fade-out left running on this node would end in
    // StopBGM() and cut off the new track.
    node->stopActionByTag(kFadeActionTag);
    if (gfx::Action* fade = CCPlayBGMFadeIn::create(duration)) {
        fade->setTag(kFadeActionTag);
        node->runAction(fade);
    }
    // Runs even when no fade action could be created; the music then starts at whatever volume the
    // helper has.
    PlayBGM(bgm, loop, onlyIfChanged, false);
}

void cSoundManager::StopBGMWidthFadeOut(float duration, gfx::Node* node)
{
    // When nothing is playing, the remembered id and any delayed start stay untouched.
    if (node == nullptr || !IsPlayBGM()) return;
    node->stopActionByTag(kFadeActionTag);
    gfx::FiniteTimeAction* fade = CCPlayBGMFadeOut::create(duration);
    // The node may outlive the manager: reach it through the singleton when the call runs.
    gfx::FiniteTimeAction* stop = gfx::CallFunc::create([]() {
        if (cSoundManager* manager = cSingleton<cSoundManager>::getInstance()) manager->StopBGM();
    });
    // If the fade cannot be created, the stop runs alone, so the music still ends.
    gfx::Action* sequence = fade ? static_cast<gfx::Action*>(gfx::Sequence::create(fade, stop, nullptr))
                                 : static_cast<gfx::Action*>(stop);
    // The tag sits on the whole sequence, so a later fade on the same node removes the pending
    // stop together with the fade.
    sequence->setTag(kFadeActionTag);
    node->runAction(sequence);
}

void cSoundManager::playBgmWithDuration(int bgm, float delay)
{
    if (bgm == BGM_NONE) return;
    // Only one delayed start can wait at a time. This call resets m_NextBGM, so the new id must be
    // stored after it.
    stopNextBgm();
    m_NextBGM = bgm;
    EngineScheduler()->schedule(schedule_selector(cSoundManager::playNextBgm), this, delay, false);
}

void cSoundManager::playNextBgm(float /*dt*/)
{
    // PlayBGM() begins with stopNextBgm(), which removes the timer and resets m_NextBGM; that is
    // what makes the delayed start happen once. If the track is already the current one,
    // `onlyIfChanged` leaves it playing undisturbed.
    const int next = m_NextBGM;
    PlayBGM(next, true, true, true);
}

// m_NextBGM doubles as the mark that a timer exists, so it must be set and cleared together with
// the schedule.
void cSoundManager::stopNextBgm()
{
    if (m_NextBGM == BGM_NONE) return;  // nothing scheduled
    EngineScheduler()->unschedule(schedule_selector(cSoundManager::playNextBgm), this);
    m_NextBGM = BGM_NONE;
}

// --- effects ---

unsigned int cSoundManager::PlaySE(int se, bool loop)
{
    // An effect that is switched off and an id without a table row give the same answer,
    // kNoEffect.
    if (!GetSEOn()) return kNoEffect;
    const auto row = m_SETable.find(se);
    if (row == m_SETable.end()) return kNoEffect;
    return PlaySE(row->second.c_str(), loop);
}

// Plays a path directly, without the table. The saved switch is not read here; the helper has its
// own setting from setSEOn().
unsigned int cSoundManager::PlaySE(const char* file, bool loop)
{
    if (file == nullptr) return kNoEffect;
    return m_SharedAudioHelper->playEffect(file, loop, 1.0f, 1.0f);
}

void cSoundManager::StopSE()
{
    cCallTrace::record("cSoundManager::StopSE");
    m_SharedAudioHelper->stopAllEffects();
}

void cSoundManager::StopSE(unsigned int handle) { m_SharedAudioHelper->stopEffect(handle); }

void cSoundManager::clearAllSE()
{
    // The table itself stays filled, so effects can still be played by id afterwards. A path
    // shared by two ids is passed twice.
    for (const auto& row : m_SETable) m_SharedAudioHelper->unloadEffect(row.second.c_str());
}

// --- switches and volumes ---

void cSoundManager::SetBGMOn(bool on)
{
    cOption* option = Option();
    // The option must change before the music starts, because PlayBGM() reads the switch back
    // through GetBGMOn() and would return while it still says off.
    if (option) option->setBGMOn(on);
    m_SharedAudioHelper->setBGMOn(on);
    if (option) option->SaveData();
    if (!on) {
        // StopBGM() also clears the current id, so switching off during play and on again lets the
        // scene choose. If nothing was playing, the id is kept and PlayBGM() below starts it.
        if (IsPlayBGM()) StopBGM();
        return;
    }
    if (m_CurBGM == BGM_NONE) {
        cSceneManager* manager = cSingleton<cSceneManager>::getInstance();
        if (cSceneBase* scene = manager ? manager->getCurScene() : nullptr) {
            scene->ChangeBGM();  // the scene chooses its music
            return;
        }
        // Without a current scene there is nobody to choose, so the lobby music is used.
        m_CurBGM = BGM_LOBBY;
    }
    PlayBGM(m_CurBGM, true, false, true);
}

void cSoundManager::SetSEOn(bool on)
{
    // The switch is tested only when an effect starts, so effects already sounding, loops
    // included, are stopped here.
    if (!on) StopSE();
    cOption* option = Option();
    if (option) option->setSEOn(on);
    m_SharedAudioHelper->setSEOn(on);
    if (option) option->SaveData();
}

void cSoundManager::SetBGMVolum(float volume)
{
    // The clamped value is both saved and applied, so the options and the helper agree: 1.3
    // becomes 1.0 in both.
    const float clamped = ClampVolume(volume);
    if (cOption* option = Option()) {
        option->setBGMVolum(clamped);
        option->SaveData();
    }
    m_SharedAudioHelper->setBackgroundMusicVolume(clamped, kMusicChannel);
}

void cSoundManager::SetSEVolum(float volume)
{
    const float clamped = ClampVolume(volume);
    if (cOption* option = Option()) {
        option->setSEVolum(clamped);
        option->SaveData();
    }
    m_SharedAudioHelper->setEffectsVolume(clamped);
}

// The steps rely on the clamp in the setters: 0.95 up gives 1.05 and ends at 1.0, 0.15 down gives
// 0.05 and ends at 0.1. Each step also saves the options.
void cSoundManager::SetBGMVolumUp() { SetBGMVolum(GetBGMVolum() + kVolumeStep); }
void cSoundManager::SetBGMVolumDown() { SetBGMVolum(GetBGMVolum() - kVolumeStep); }
void cSoundManager::SetSEVolumUp() { SetSEVolum(GetSEVolum() + kVolumeStep); }
void cSoundManager::SetSEVolumDown() { SetSEVolum(GetSEVolum() - kVolumeStep); }

// Puts the helper back to the saved volume without writing the options, for use after its volume
// was changed directly.
void cSoundManager::restoreBGMVolume()
{
    m_SharedAudioHelper->setBackgroundMusicVolume(GetBGMVolum(), kMusicChannel);
}

bool cSoundManager::GetBGMOn()
{
    cOption* option = Option();
    return option ? option->getBGMOn() : false;
}

bool cSoundManager::GetSEOn()
{
    cOption* option = Option();
    return option ? option->getSEOn() : false;
}

float cSoundManager::GetBGMVolum()
{
    cOption* option = Option();
    // The fallback 0 lies below the 0.1 minimum, so it never equals a volume that SetBGMVolum()
    // saves.
    return option ? option->getBGMVolum() : 0.0f;
}

float cSoundManager::GetSEVolum()
{
    cOption* option = Option();
    return option ? option->getSEVolum() : 0.0f;
}

void cSoundManager::setBGMFileNameChange(int bgm, const char* file)
{
    if (file == nullptr) return;
    const auto row = m_BGMTable.find(bgm);
    // Only an existing row is changed; an unknown id is ignored, not added. A track already
    // playing goes on, and the new file is used the next time PlayBGM() gets as far as starting
    // this id.
    if (row != m_BGMTable.end()) row->second = file;
}

void cSoundManager::setEffectFileNameChange(int se, const char* file)
{
    if (file == nullptr) return;
    const auto row = m_SETable.find(se);
    // Same rule as for music: the id must already be in the table, so a call made before Load()
    // has no effect.
    if (row != m_SETable.end()) row->second = file;
}
