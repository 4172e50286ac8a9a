// @file The user-info popup (user page, statistics, weekly and all-time records with the game history) and the
// seat tooltip of story mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GlobalClientRecords.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class cGameResultHistoryInfo;
class CCQ7UILayer;
class CCQ7UILayerEx;
class CCQ7MenuItemSprite;

/// Whose profile the popup shows.
enum eInfoPopupType { eInfoPopupType_My = 0, eInfoPopupType_Other = 1, eInfoPopupType_Stage = 2 };
/// The popup's tab.
enum eInfoViewType { eInfoViewType_User = 0, eInfoViewType_Stat = 1, eInfoViewType_Weekly = 2, eInfoViewType_Total = 3 };

/// One player's profile ("spr/info_pop.q7spr" "infopop1_N"): the user page, the statistics tab, this week's
/// record and the all-time record with the newest games. Always tag 53; placed by scene (`place`).
///
/// Always holds: the popup keeps its own copy of the record; the history is asked for only when the all-time
/// tab was chosen and the cached history is empty or its oldest entry is 300 s old or more.
///
/// Points of attention:
/// - In the game scene the popup hangs in the game's UI layer (group 0x2000000, index 25), under the result
///   view when one shows (also in the result scene); elsewhere in the current scene's popup layer.
/// - Main thread only.
class cUserInfoPopup : public CCQ7PopupEx {
public:
    using CCQ7PopupEx::onCommand;
    /// A command text given directly goes to this class's handler.
    void onCommand(gfx::Node* node, char* command) { onCommand(node, static_cast<void*>(command)); }
    static constexpr int kTag = 53;
    static constexpr int kPageTag = 1000;
    static constexpr int kFirstHistoryTag = 1001;
    static constexpr int kHistoryRows = 7;
    static constexpr int kConfirmTag = 55;
    static constexpr int kResultViewTag = 0x200007;
    static constexpr int kInGameGroup = 0x2000000;
    static constexpr int kInGameIndex = 25;
    static constexpr int64_t kHistoryRefreshSeconds = 300;
    static constexpr int kMoreActionTag = 11009;
    static constexpr float kMoreLockSeconds = 2.0f;
    static constexpr const char* kFile = "spr/info_pop.q7spr";
    static constexpr int kBalloonGroup = 607;
    static constexpr int kDiceIconTag = 103;
    static constexpr float kBalloonOffset = 25.0f;
    static constexpr float kBalloonSeconds = 5.0f;

    /// The popup kinds and views by their script names (the values of eInfoPopupType and eInfoViewType).
    enum { POPUP_MY_INFO = eInfoPopupType_My, POPUP_USER_INFO = eInfoPopupType_Other, POPUP_AI_INFO = eInfoPopupType_Stage };
    enum {
        VIEW_ABILLITY = eInfoViewType_User,
        VIEW_STAT = eInfoViewType_Stat,
        VIEW_WEEKLY = eInfoViewType_Weekly,
        VIEW_TOTAL = eInfoViewType_Total
    };
    /// The kinds of setBalloon.
    enum eBalloonType {
        eBalloonType_NationRank = 0,
        eBalloonType_NationPlayer,
        eBalloonType_NationName,
        eBalloonType_ClanBenefit,
        eBalloonType_BuffOff
    };

    /// Constructed only; the factories load its page.
    cUserInfoPopup() = default;
    static cUserInfoPopup* node(bool stage);
    ~cUserInfoPopup() override;
    /// Loads "Episode_Info_Pop" / "stage_Info_Pop" (stage) or "infopop1_N"; false when the file is missing.
    virtual bool init(bool stage);
    using CCQ7PopupEx::init;

    /// A new popup with the record, placed by scene; null when it cannot be made.
    static cUserInfoPopup* show(const _USER_POP_INFO* info, eInfoPopupType type, eInfoViewType view);
    /// The own profile or another user's, in the view the one-shot request asks for (1 or 2), else the user view.
    static void showWihtUserInfo(const _USER_POP_INFO& info);
    static void showWihtUserInfo(const _USER_POP_INFO* info) {
        if (info) showWihtUserInfo(*info);
    }
    /// The computer-player variant of a seated user; only in the game and result scenes (else null).
    static cUserInfoPopup* showWihtAiInfo(int64_t uid);
    static cUserInfoPopup* showAI(int64_t uid) { return showWihtAiInfo(uid); }
    /// The open popup where the placement rules put it, or null.
    static cUserInfoPopup* get();
    /// Hangs the popup where its scene wants it (replacing an older one).
    static void place(cUserInfoPopup* popup);
    static void updateGreting();
    static void updateBottomButton(bool invited);
    static void updateHistoryInfo();
    /// Win rate in percent, truncated: 0 without games.
    static int winRate(int wins, int losses);
    /// The cached histories of the user, newest end date first.
    static std::vector<const cGameResultHistoryInfo*> historyOf(int64_t uid);
    /// The history must be asked again: nothing cached, or its oldest entry fetched 300 s or more ago.
    static bool historyNeedsRefresh(int64_t uid, int64_t now);

    void setInfo(const _USER_POP_INFO* info, eInfoPopupType type, eInfoViewType view);
    void setTab(eInfoViewType view);
    void setView();
    void setUserInfo();
    void setGreting();
    void setChangeButton();
    void setBottomButton(bool invited);
    void setItmeInfo();
    void setStatInfo();
    void setWeeklyInfo();
    void setTotalInfo();
    void setHistoryInfo();
    void setFamilyInfo();
    void setInfoAI(int64_t uid);
    void setBalloon(int kind);
    void onCommand(gfx::Node* node, void* command);
    void onCommandInviteClub();
    /// The own greeting's input popup, unless chat is locked or the last change is 10 s old or less.
    void onCommandEditGreeting();
    /// The weekly or all-time tab, or the lock balloon while the menu is off.
    void onCommandHistoryTab(bool weekly);
    /// To the ranking from the item scene's entry; false when the scene or the room's ready state refuses.
    bool onCommandGoRank(int scene);
    /// The bookmark: refused for a computer player, at once in a game, else after a confirmation.
    void onCommandAddFriend(int scene);
    /// Automatic play of the own seat switched off (0) or on (2).
    void onCommandAutoPlay(gfx::Node* node);

    // ---- the user page's equipment ----
    static constexpr int kAbilitySlots = 5;
    static constexpr int kAccessorySlots = 4;
    static constexpr int kAccessoryTag = 1000;
    static constexpr int kAccessoryTooltipGroup = 606;
    /// The card's luck and discount, and those the dice and the collection buffs add.
    struct LuckDiscount {
        int cardLuck = 0;
        int cardDiscount = 0;
        int diceLuck = 0;
        int diceDiscount = 0;
    };
    /// One ability slot: its kind, value (the skill id for kinds 13 and 14), index in the card's special list
    /// (-1 for a dice or collection ability) and whether its glow loops.
    struct AbilitySlot {
        int kind = -1;
        int value = 0;
        int listIndex = -1;
        bool highlight = false;
    };
    static LuckDiscount luckAndDiscount(const stCHARINFO& card, const stCOLLECTION_BUFF* buffs);
    /// At most five: the card's unlocked special abilities, then the dice's, then the collections'.
    /// questState as the special-ability list takes it (-1 the own card, 3 another player's).
    static std::vector<AbilitySlot> abilitySlots(const stCHARINFO& card, const stCOLLECTION_BUFF* buffs, int questState);
    void SetAbillity(CCQ7UILayer* page);
    void SetSpecialAbility(CCQ7UILayer* page);
    void setAbilitySlot(CCQ7UILayer* page, int slot, const AbilitySlot& ability);
    void SetMagicItem(CCQ7UILayer* page);
    void SetCharacterName(CCQ7UILayer* page);
    void SetCharacter(CCQ7UILayer* page);
    void SetLevel(CCQ7UILayer* page);
    void SetDice(CCQ7UILayer* page);
    /// The episode-quest stage: title, map name and icon (its episode row), episode and stage numbers,
    /// description and the three missions.
    void setStageInfo(int stage);
    /// A stage description: paragraph breaks kept, single line breaks turned into spaces.
    static std::string joinLines(const std::string& text);
    /// The description balloon of ability slot 1 to 5.
    void onCommandAbilitySlot(gfx::Node* button, int slot);
    /// The accessory tooltip of slot 0 to 3 next to the anchor.
    void showAccessoryTooltip(int slot, gfx::Node* anchor);
    /// The accessory's description with its values at its enchant level ("" for an empty slot).
    std::string accessoryDescription(int slot) const;
    // ---- detail views ----
    static constexpr int kTokenIndex = 40;
    static constexpr int kDiceIndex = 41;
    static constexpr int kBuffMaskTag = 707;
    /// The card's detail view: in the game's UI layer (0x2000000, 40) in the game scene, else the popup layer.
    void setTokenPopup();
    /// The equipped dice's detail (tag 670): in-game at (0x2000000, 41), else the popup layer.
    void setDicePopup();
    /// The collection buff balloon at "<btn>buff_on" over a dark mask (tag 707) on top of the current scene.
    void onCommandBuffInfo();
    /// The diamond ticket's description balloon in "<layer>vip_balloon" (own profile only).
    void showVIPDescriptionBalloon();
    const AbilitySlot& getAbilitySlot(int slot) const { return m_abilitySlots[slot - 1]; }
    const std::string& getLastTooltipText() const { return m_lastTooltipText; }
    void onCommandInviteClubBalloon();
    /// The text key of the clan invitation balloon.
    const char* inviteBalloonKey() const;
    /// The rank box of a page (the user page or the weekly page).
    void setCurrentRankInfo(CCQ7UILayer* page);
    void closeCheckAddFriendPopup();
    void SetVisibleControl(gfx::Node* layer, const char* name, bool visible);
    void setEnabledControl(gfx::Node* layer, const char* name, bool enabled);

    /// The user page (child 1000 of "<layer>info"), the weekly / statistics page and the bottom buttons.
    CCQ7UILayerEx* getItemInfoLayer() const;
    CCQ7UILayerEx* getRecordLayer() const;
    CCQ7UILayerEx* getBottomLayer() const;
    /// The rows of the all-time list (tags 1000 to 1007).
    gfx::Node* getListHost() const;

    const _USER_POP_INFO& getInfo() const { return m_info; }
    eInfoPopupType getType() const { return m_type; }
    eInfoViewType getView() const { return m_view; }
    bool isHistoryRequested() const { return m_historyRequested; }
    bool isStage() const { return m_stage; }
    bool isComputerPlayer() const;
    /// The text key of the message row of the history list ("" when rows of games show).
    const std::string& getHistoryMessage() const { return m_historyMessage; }
    /// The text of the last nation balloon shown.
    const std::string& getLastBalloonText() const { return m_lastBalloonText; }

    template <class U>
    friend struct create_func;

private:
    bool isOwn() const { return m_type == eInfoPopupType_My; }
    CCQ7UILayerEx* replacePage(gfx::Node* host, const char* scene);
    void setText(gfx::Node* layer, const char* name, const std::string& text);
    void setWinLoseTexts(CCQ7UILayerEx* page, int wins, int losses, int teamWins, int teamLosses);
    void makeEmptyHistoryInfo(const char* key);
    bool addFittedIcon(gfx::Node* layer, const char* scene, const char* file = "spr/img_country.q7spr");
    void sendBookmark();
    int questState() const { return isOwn() ? -1 : 3; }
    void onAccessoryTouched(gfx::Ref* sender);
    int userLevel() const;

    _USER_POP_INFO m_info;                           ///< the shown record
    eInfoPopupType m_type = eInfoPopupType_Other;    ///< whose profile
    eInfoViewType m_view = eInfoViewType_User;       ///< the tab
    bool m_historyRequested = false;                 ///< the all-time tab was chosen
    bool m_stage = false;                            ///< the stage variant
    std::string m_historyMessage;                    ///< message row key of the history list
    std::string m_lastBalloonText;                   ///< text of the last nation balloon
    AbilitySlot m_abilitySlots[kAbilitySlots];       ///< what each ability slot shows
    std::string m_lastTooltipText;                   ///< text of the last accessory tooltip

public:
    // ---- pages: layout choice, trophy, clan emblem, the clan button lock, item-view accessors ----
    static constexpr int kLiveLayoutFunc = 25;
    /// The user page uses "infoPop_user_N(_live)": regional function 25 on and the player's level reaching its level.
    static bool useLiveLayout();
    /// Moves "<_scene>trophy" right by half the width of the centred "<_text>score_number" (once per built page).
    static void placeTrophy(CCQ7UILayer* page);
    /// Enables or disables that button.
    void onEnableMoreBTN(CCQ7MenuItemSprite* button, bool enabled);
    /// The clan box's "<btn>more" (null without the box).
    CCQ7MenuItemSprite* getMoreButton() const;
    /// The layer holding the item views: the user page, or the popup itself in the stage variant.
    CCQ7UILayer* getInfoLayerWithItemInfo() const;
    /// "<layer>tooltip" of that layer.
    gfx::Node* getToolTipLayerWithItemInfo() const;
    /// Refills the luck, discount and ability slots of that layer.
    void setAbillityInfo();

private:
    void setIconButtonsSelectScale();
    void setClanEmblem(CCQ7UILayer* box);
    /// Disables "<btn>more" for 2 s (action 11009 on the popup); false while that action runs.
    bool lockMoreButton();
};

/// The short tooltip over a seat's HUD in story mode: card and dice luck and discount; closes after 10 s.
class cUserInfoToolTip : public CCQ7PopupEx, public create_func<cUserInfoToolTip> {
public:
    static constexpr float kShowSeconds = 10.0f;

    /// Opens the tooltip of the seated user on that seat's HUD ("<layer>info"); nothing when the user is not
    /// seated or the HUD is missing.
    static cUserInfoToolTip* DotoShowcUserInfoToolTip(int64_t uid);
    ~cUserInfoToolTip() override;
    /// Loads "practice_info%02d_N" by the HUD's style and fills it from the seat's record; false when the user
    /// is not seated or the file is missing.
    virtual bool init(int64_t uid, int style);
    using CCQ7PopupEx::init;
    void DotoClose();

    template <class U>
    friend struct create_func;

protected:
    cUserInfoToolTip() = default;
};
