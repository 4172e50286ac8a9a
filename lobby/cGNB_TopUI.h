// @file The top navigation bar of a scene: currencies, ID card or title with back button, menu buttons and marks.
#pragma once

#include <cstdint>

#include "core/SceneLayerTypes.h"
#include "core/VantorDataType.h"
#include "social/cMailboxReceiveEffect.h"
#include "ui/cQ7UiLayer.h"

class CCQ7Font;
class CCQ7MenuItemSprite;
class CCQ7UILayerEx;
class cLeftBackUiDelegate;
class cMailBoxInfo;
class cReceiveSocialPointInfo;
struct MailboxReceiveInfo;

/// The top navigation bar ("spr/gnb.q7spr", "Lobby_top1", "Lobby_top2" in my items): gold, diamonds and card
/// mileage counted up when they grow (shown at once when they drop), the lobby ID card or a scene title with
/// the back button, the community, mission, mail, settings and guide buttons with their lock and new marks,
/// and the sale marks of the currencies. It sits on a scene as child tag 8.
///
/// Made by `node()` (autoreleased, null when the file does not load) for the navigation-bar manager; owned
/// by the scene. `create()` makes a bar without controls (hosts and tests).
///
/// Points of attention:
/// - Displayed currency values start at the holdings at init; -1 means no value yet.
/// - Commands are ignored while a chest reveal popup is open or a tutorial holds the top bar.
/// - The level-up sequence runs at the end of each entry transition in the lobby, from the experience the bar
///   showed last (`cGlobal::getBeforeExp`) to the player's experience now.
/// - Main thread only.
class cGNB_TopUI : public cQ7UiLayer, public cMailboxReceiveEffectDelegate {
public:
    enum TOP_KIND_CURRENCY { TOP_KIND_DIAMOND = 1, TOP_KIND_GOLD = 2, TOP_KIND_MILEAGE = 3 };
    static constexpr int kMailUpdateActionTag = 106;
    static constexpr float kMailUpdateDelay = 6.0f;
    /// Tags of the info layer: with the back button, and the lobby ID card.
    static constexpr int kBackInfoLayerTag = 0;
    static constexpr int kLobbyCardTag = 22;
    static constexpr int kLevelBalloonGroup = 10;

    static cGNB_TopUI* node();
    static cGNB_TopUI* create();

    /// While set the gold shows the holding minus the gold price of the chosen instant items.
    inline static bool coinDisplayWithIsntanceItem = false;

    bool init() override;
    void refresh(eVantorDataType kind, void* data) override;
    void onExit() override;
    /// The engine's own, then the level-up sequence.
    void onEnterTransitionDidFinish() override;
    void didFinishMailboxReceiveAnimation(eMailboxEffectType) override {}

    void initButton();
    void setInfoLayer(bool back);
    void updateInfoLayer(bool back);
    void setTitle(const char* key, bool styled);
    static const char* getSceneName();
    void setLevel(int level, bool animated);
    void setNickName();
    /// The level balloon of the lobby card (group 10) with the ranking point bonus, and the progress text.
    void setShowLevelBalloon(bool show);
    bool isLevelBalloonShown() const { return m_levelBalloonShown; }
    /// In the lobby, plays the gauge, level pops and balloons from the experience shown last to the current one.
    void checkEXPUpdate();
    /// The card's gauge from `from` to `to` over `duration` seconds after `delay` (at once when equal).
    void updateInfoLayerGauge(float from, float to, float duration, float delay);
    void updateEXPGauge(int, int, float) {}
    void onCallbackBalloon(gfx::Node* balloon);

    /// Fly-ins of goods received from the mailbox (null data does nothing).
    void didEndMailboxReceive(MailboxReceiveInfo* info);
    void didEndMailboxReceive(cReceiveSocialPointInfo* heart);
    void didEndMailboxReceive(cMailBoxInfo* mail);

    void setGold(bool animated);
    void setDiamond(bool animated);
    void setMileage(bool animated);
    bool isMinusUpdateCurrency(int kind) const;
    void setVisibleMileage(bool visible);
    /// Count-up time of a currency difference: 0.2 s up to 100, then 0.04 s per 100 more, at most 0.6 s.
    static float __countCoinTime(long long difference);

    void updateNew();
    void _updateMailNewMark();
    void setMailUpdate();
    void _updateGuideNewMark();
    void setNewCurrency();
    static bool checkBonus(int category);
    void hiddenSaleEffect();

    void setButtonEnable(bool enabled);
    void SetButtonEnableAll(bool enabled);
    void setDelegate(cLeftBackUiDelegate* delegate) { m_delegate = delegate; }
    cLeftBackUiDelegate* getDelegate() const { return m_delegate; }
    CCQ7MenuItemSprite* getControlAsCCQ7MenuItemSprite(const char* name);
    gfx::Node* getControlByNameForJSON(const char* name);
    /// Passes the state to the current scene's room-button hook; nothing without a current scene.
    void setRoomButtonState(emROOMBUTTONSTATE state);
    CCQ7UILayerEx* getInfoLayer() const { return m_infoLayer; }

    void OnCommand(gfx::Node* sender, void* command);
    /// Runs a named command as a press would.
    void OnCommand(gfx::Node* sender, const char* command);
    void OnCommandGold();
    void OnCommandDia();
    void OnCommandSocial();
    void OnCommandMission();
    void OnCommandMail();
    void OnCommandOption();
    void OnCommandGuide();
    void OnCommandDescCurrency(int currencyType);
    void OnCommandBack();

    long long getDisplayedGold() const { return m_gold; }
    long long getDisplayedDiamond() const { return m_diamond; }
    long long getDisplayedMileage() const { return m_mileage; }

    /// A bar without its file (the script binding constructs one; `node()` builds it).
    cGNB_TopUI() = default;

private:
    /// One currency: text and icon controls, the amount now and the displayed value.
    void showCurrency(const char* textName, const char* iconName, int effectType, long long amount,
                      long long& displayed, bool animated);
    long long currentAmount(int kind) const;
    void setMark(const char* name, bool shown);
    /// Lobby card: gauge, level, nickname, level balloon and clan emblem.
    void updateLobbyCard();
    /// Font, size, alignments and edge stroke of the key's string-table entry.
    static void applyTitleStyle(CCQ7Font* font, const char* key);
    /// Locked: the lock balloon on the host; answers whether it was locked.
    bool lockedWithBalloon(int menuId, const char* host, const char* balloonScene);

    cLeftBackUiDelegate* m_delegate = nullptr;  ///< handles Back instead of the bar, not owned
    CCQ7UILayerEx* m_infoLayer = nullptr;       ///< child of "<layer>ID", not retained
    bool m_levelBalloonShown = false;
    long long m_gold = -1;
    long long m_diamond = -1;
    long long m_mileage = -1;
    bool m_mileageShown = false;
    bool m_loading = false;  ///< inside the layer build of init
};
