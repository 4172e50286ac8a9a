// @file The clan chat as the clan home shows it: the sliding viewer and its rows (lines, emoticons, notices and
// item-support request cards).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clan/FamilyChatData.h"
#include "host/engine/Ref.h"
#include "net/MsgWireRecords.h"
#include "social/cMailboxReceiveEffect.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"

class cCardTarnelItem;
class cSkillItem;

/// One row of the clan chat: a copy of its entry drawn by its display type. Made by `createWithData`
/// (autoreleased, null when the entry cannot be drawn: an unknown type, a card the catalogue lacks).
class cClanChatItem : public CCQ7UILayerEx, public cMailboxReceiveEffectDelegate {
public:
    static constexpr float kTimingValue = 0.23f;

    static cClanChatItem* createWithData(const stFAMILY_CHAT_LIST_DATA& entry);
    bool initWithData(const stFAMILY_CHAT_LIST_DATA& entry);
    /// The scene a display type draws with ("" for an unknown one).
    static const char* sceneFor(const stFAMILY_CHAT_LIST_DATA& entry);
    const stFAMILY_CHAT_LIST_DATA& getEntry() const { return m_entry; }
    const std::string& getSceneName() const { return m_scene; }
    /// Redraws the card from the entry (false when the catalogue lacks the item).
    bool updateSupportCard();
    void updateSupportCard(const stFAMILY_CHAT_LIST_DATA& entry);
    void updateTime();
    void showSupportReward(const FAMILY_ITEM_SUPPORT_INFO& info);
    void removeDonatePointBalloon();
    void onCommandSupportCard(gfx::Node* node, void* command);
    void didFinishMailboxReceiveAnimation(eMailboxEffectType) override {}
    void onKeyReleased(int, gfx::Event*) override {}
    bool getAnimateGauge() const { return m_animateGauge; }
    void setAnimateGauge(bool on) { m_animateGauge = on; }

protected:
    cClanChatItem() = default;

private:
    /// The sender's picture of another member's line ("chat_other_layer", "<layer>thumbnail").
    void addSenderPicture();
    /// The requested item's picture in "<layer>thumb", with the owned card or accessory when there is one.
    void updateThumbnail(cCardTarnelItem* card, cSkillItem* accessory);

    bool m_building = false;
    std::string m_scene;
    std::string m_text;  ///< the authored request line, before its placeholders are filled
    stFAMILY_CHAT_LIST_DATA m_entry;
    bool m_animateGauge = false;
    int m_shownReceiveCount = 0;
};

/// The clan chat viewer ("chat_log1" of "spr/clan_room.q7spr", tag 655 in the clan home) with its open
/// button ("chat_open_btn"). Made by `create(openNow)` (autoreleased, null when the scene does not load).
///
/// Points of attention:
/// - The rows follow the clan state's chat list (filter of `checkFamilyChatShowSetting`, time order).
/// - The welcome lines are added once per device, at the first opening.
/// - A dashboard message older than the one that last updated a card is ignored.
class cClanChatViewer : public CCQ7UILayerEx, public CCQ7ScrollLayerDelegate {
public:
    enum eFilterMode { kFilterAll = 0, kFilterPlayer = 1, kFilterNotice = 2 };
    static constexpr float kSlide = 0.3f;
    static constexpr float kTimeRefresh = 10.0f;

    static cClanChatViewer* create(bool openNow);
    ~cClanChatViewer() override;
    bool init(bool openNow);
    bool init() override;

    void open(bool animated);
    void openWithAnimation() { open(true); }
    void close(bool animated);
    void closeWithAnimation() { close(true); }
    void onAnimationFinished();
    bool isOpen() const { return m_isOpen; }
    bool isAnimating() const { return m_isAnimating; }

    void updateChat();
    void resetChatList();
    void clearAllMessage();
    void changeFilterState(int mode);
    void changeNextFilterState();
    void updateUnreadMessage();
    void updateTriggerBadgeState();
    void updateTriggerBadgeState(bool show);
    void updateTriggerState(bool open);
    void updateViewerChatState();
    void openEmoji();
    cClanChatItem* getChatItemBySupportID(int64_t id) const;
    void showSupportReward(const FAMILY_ITEM_SUPPORT_INFO& info);
    void updateDashboardMessage(int itemIndex);
    void updateDashboardMessage(int pushType, int64_t time, const FAMILY_ITEM_SUPPORT_INFO& info);
    /// Index of the first row whose entry is later than the entry (the row count when none).
    int checkFamilyChatInsertIndex(const stFAMILY_CHAT_LIST_DATA& entry) const;
    void updateChatTime(float dt);
    void onCommandChat(gfx::Node* node, void* command);
    void scrollLayerScrolling(bool top, bool bottom) override;

    const std::vector<gfx::RefPtr<cClanChatItem>>& getRows() const { return m_rows; }

protected:
    cClanChatViewer() = default;

private:
    void insertRow(int index, cClanChatItem* row);
    void removeRow(size_t index);
    void addWelcomeLine(const std::string& text);
    void slide(bool in, bool animated);

    bool m_building = false;
    bool m_isAnimating = false;
    bool m_isOpen = false;
    int m_filterMode = kFilterAll;
    CCQ7UILayerEx* m_openButton = nullptr;              ///< child in "<layer>openbtn"
    std::vector<gfx::RefPtr<cClanChatItem>> m_rows;     ///< rows in time order
};
