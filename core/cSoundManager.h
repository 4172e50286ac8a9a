// @file Music and sound effects by id: the id-to-file tables, switches, volumes, fades and delayed music.
#pragma once

#include <map>
#include <string>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

namespace gfx {
class Node;
}
class CCQ7AudioHelper;
class cOption;

/// Music ids (rows of the BGM table).
enum BGM {
    BGM_NONE = 0,
    BGM_PATCH_LOOP = 1,
    BGM_CREATE_CHARACTER = 2,
    BGM_INGAME = 3,
    BGM_INGAME_TENSION = 4,
    BGM_LOBBY = 5,
    BGM_STORYMODE_EPISODE = 6,
};

/// Sound effect ids (rows of the SE table); SE_MAX has no row.
enum SE {
    SE_NONE = 0,
    SE_PATCH_START = 1,
    SE_GAMESTART = 2,
    SE_PIECE_MOVE_SLOW = 3,
    SE_PIECE_MOVE_FAST = 4,
    SE_CHANCECARD_GET = 5,
    SE_TAKEOVER_CONFIRM = 6,
    SE_BTNCLICK = 7,
    SE_BTNCLICK_DICEUPGRADE = 8,
    SE_BTNOVER = 9,
    SE_BTN_TAB = 10,
    SE_BTN_EQUIP = 11,
    SE_MAILBOX_EFFECT_MOVE = 12,
    SE_MAILBOX_EFFECT1 = 13,
    SE_MAILBOX_EFFECT2 = 14,
    SE_MAILBOX_EFFECT3 = 15,
    SE_BONUSGAME_COIN_THROW = 16,
    SE_BONUSGAME_COIN_BOUNCE = 17,
    SE_BANKUP_A01 = 18,
    SE_BANKUP_A02 = 19,
    SE_BANKUP_A03 = 20,
    SE_CHANCECARD_ATT_A01 = 21,
    SE_CHANCECARD_DEF_A03 = 22,
    SE_CHANCECARD_GET_A01 = 23,
    SE_CHANCECARD_USEPOPUP_A01 = 24,
    SE_CHANCECARD_WANTCITY_A01 = 25,
    SE_CHANCECARD_ESCAPEISLAND = 26,
    SE_GAMELOSE_A04 = 27,
    SE_GETTOLL2_A03 = 28,
    SE_GETTOLL2_A04 = 29,
    SE_GETTOLL2_A06 = 30,
    SE_LIMITETIME_A01 = 31,
    SE_LIMITETURN_A01 = 32,
    SE_MYTURN_A01 = 33,
    SE_TAKEOVER1_A01 = 34,
    SE_TAKEOVER1_A02 = 35,
    SE_TAKEOVER2_A01 = 36,
    SE_TOLL2_A03 = 37,
    SE_WORLDTOUR = 38,
    SE_OLYMPIC = 39,
    SE_POPUPOPEN_BANKUP = 40,
    SE_ARRIVE_OTHER1 = 41,
    SE_USERIN_A01 = 42,
    SE_USERIN_A02 = 43,
    SE_USERIN_A03 = 44,
    SE_USER_SET_A01 = 45,
    SE_USER_SET_A02 = 46,
    SE_USER_SET_A03 = 47,
    SE_USER_SET_A04 = 48,
    SE_PLAYSTART_A03 = 49,
    SE_PLAYER_FORCE_MOVE = 50,
    SE_MSG_DIALOG = 51,
    SE_MSG_SYSTEM = 52,
    SE_STORYMODE_SCORE = 53,
    SE_LUCKYMILEAGE_FILLGAUGE = 54,
    SE_CARDPACK_ALLTURN_1 = 55,
    SE_CARDPACK_ALLTURN_2 = 56,
    SE_PLAYER_FORCE_MOVE_TUTO = 57,
    SE_BONUSGAME_SELECT = 58,
    SE_INVITE_FRIEND = 59,
    SE_LUCKYBONUS_GOLD_FIX = 60,
    SE_LOBBY_CUBE_COMPLETE = 61,
    SE_WELCOMETO_LOBBY = 62,
    SE_MAX = 63,
};

/// Plays one piece of background music at a time and any number of sound effects, by id
/// (cSingleton<cSoundManager>; created at start-up, alive until the process ends).
///
/// The BGM and SE tables map ids to sound files; `Init` (once, at start-up) fills them and
/// applies the player's switches and volumes from the settings (`gGlobal->getOption()`).
/// All audio goes through the shared `CCQ7AudioHelper`, music on channel 0.
///
/// Always holds: `CurBGM` is the music the player should hear, also while music is switched
/// off (switching on plays it); `NextBGM` is non-zero exactly while a delayed start is
/// scheduled.
///
/// Points of attention:
/// - The tables are empty until `Init` / `Load`: before that no id plays anything.
/// - `PlayBGM` with only-if-changed and the current id does nothing, even when the music is
///   paused or was never heard. Any `PlayBGM` or `StopBGM` cancels a delayed start.
/// - Volumes stay within 0.1 .. 1.0 (silence comes from the switches). Without a settings
///   object the getters answer false / 0 and the setters only reach the audio helper.
/// - Fades run on the node given, with action tag 120: a new fade replaces a running one;
///   removing the node ends the fade (the music volume stays where the fade left it, see
///   `restoreBGMVolume`).
/// - Effect handles are (unsigned)-1 when nothing was played.
/// - `setBGMFileNameChange` / `setEffectFileNameChange` only replace existing rows.
/// - Main thread only.
class cSoundManager : public gfx::Ref, public cSingleton<cSoundManager> {
public:
    using SoundTable = std::map<int, std::string>;  ///< id -> file path

    /// Action tag of the music fades.
    static constexpr int kFadeActionTag = 120;
    /// Handle answered when no effect was played.
    static constexpr unsigned int kNoEffect = static_cast<unsigned int>(-1);

    /// Empty tables, the shared audio helper, WillBGM from it, no current and no next music.
    cSoundManager();
    /// Cancels a delayed start and ends the engine's audio through the audio helper.
    ~cSoundManager() override;

    // --- accessors, in field order ---
    virtual const SoundTable& getBGMTable() const { return m_BGMTable; }
    virtual void setBGMTable(const SoundTable& table) { m_BGMTable = table; }
    virtual const SoundTable& getSETable() const { return m_SETable; }
    virtual void setSETable(const SoundTable& table) { m_SETable = table; }
    virtual bool getWillBGM() const { return m_WillBGM; }
    virtual CCQ7AudioHelper* getSharedAudioHelper() const { return m_SharedAudioHelper; }
    virtual int getCurBGM() const { return m_CurBGM; }
    virtual void setCurBGM(int bgm) { m_CurBGM = bgm; }
    virtual int getNextBGM() const { return m_NextBGM; }
    virtual void setNextBGM(int bgm) { m_NextBGM = bgm; }

    /// Volumes and switches of the settings to the audio helper, then Load.
    void Init();
    /// Clears both tables and fills them with the plain board's files.
    void Load();

    // --- music ---
    /// Cancels a delayed start; stops when only-if-changed and `bgm` is current; makes it
    /// current; plays it (loop, channel 0) when music is on and the id has a row, setting the
    /// settings volume first when applyVolume.
    void PlayBGM(int bgm, bool loop, bool onlyIfChanged, bool applyVolume);
    /// No current music, the music stops, a delayed start is cancelled.
    void StopBGM();
    void PauseBGM();
    /// Resumes playing music; otherwise starts the current music again.
    void ResumeBGM();
    void RewindBGM();
    bool IsPlayBGM();
    /// Fade-in (tag 120) on `node`, then PlayBGM without applying the volume. Null node: nothing.
    void PlayBGMWidthFadeIn(float duration, gfx::Node* node, int bgm, bool loop, bool onlyIfChanged);
    /// While music plays: fade-out then StopBGM (tag 120) on `node`. Null node: nothing.
    void StopBGMWidthFadeOut(float duration, gfx::Node* node);
    /// Starts `bgm` after `delay` seconds (zero id: nothing); replaces a pending delayed start.
    void playBgmWithDuration(int bgm, float delay);
    /// Scheduler target of the delayed start: PlayBGM(next, true, true, true).
    void playNextBgm(float dt);
    /// Cancels a delayed start.
    void stopNextBgm();

    // --- effects ---
    /// kNoEffect when effects are off in the settings or the id has no row.
    unsigned int PlaySE(int se, bool loop);
    /// kNoEffect for a null file; else the audio helper's handle (volume and pitch 1.0).
    unsigned int PlaySE(const char* file, bool loop);
    /// Stops every effect.
    void StopSE();
    void StopSE(unsigned int handle);
    /// Unloads every file of the SE table from the audio helper.
    void clearAllSE();

    // --- switches and volumes ---
    void SetBGMOn(bool on);
    void SetSEOn(bool on);
    /// Clamped to 0.1 .. 1.0 (NaN counts as 0.1), stored and saved, given to the audio helper.
    void SetBGMVolum(float volume);
    void SetSEVolum(float volume);
    void SetBGMVolumUp();
    void SetBGMVolumDown();
    void SetSEVolumUp();
    void SetSEVolumDown();
    /// The settings music volume to the audio helper again (after a fade).
    void restoreBGMVolume();
    bool GetBGMOn();
    bool GetSEOn();
    float GetBGMVolum();
    float GetSEVolum();

    /// Replaces the file of an existing row (no row: ignored, none added; null file: ignored).
    void setBGMFileNameChange(int bgm, const char* file);
    void setEffectFileNameChange(int se, const char* file);

private:
    static cOption* Option();
    static float ClampVolume(float volume);

    SoundTable m_BGMTable;                        ///< music id -> file
    SoundTable m_SETable;                         ///< effect id -> file
    bool m_WillBGM = false;                       ///< audio helper's will-play-music answer
    CCQ7AudioHelper* m_SharedAudioHelper = nullptr;  ///< the shared audio helper (not owned)
    int m_CurBGM = BGM_NONE;                      ///< current music, also while music is off
    int m_NextBGM = BGM_NONE;                     ///< music waiting for a delayed start, 0 none
};
