// @file The channel reward information popup (six arena tiers, their chests) and its chest rows.
#pragma once

#include "data/ClientGuideRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

/// One chest of a tier: "Chest_List" of "spr/guide.q7spr" with its event mark, name, animation, opening time
/// and up to three content rows; "<btn>rewardInfo" opens the chest detail popup.
class cChannelRewardItem : public CCQ7UILayerEx {
public:
    static cChannelRewardItem* create(const _GuideChestInfo& chest);
    using CCQ7UILayerEx::init;
    bool init(const _GuideChestInfo& chest);
    void buildChannelRewardItem();
    /// Entry 0: the card count of the card list; 1: the magic-item count of the item list; 2: the largest
    /// currency amount of the chest's cube timing record (0 without it).
    int GetItemCount(int entry) const;
    void OnCommand(gfx::Node* node, void* command);
    const _GuideChestInfo& getChest() const { return m_chest; }

protected:
    cChannelRewardItem() = default;

private:
    _GuideChestInfo m_chest{};  ///< copy of the chest record
};

/// "Chest_guide" of "spr/guide.q7spr": the chests of one arena tier per page (pages 1 to 6, wrapping), the
/// tier's emblem and title, and a dot per page.
///
/// Points of attention:
/// - Commands take the shared command delay (0.3 s, key 10009).
/// - A seed card passes its seed type as the page.
class cChannelRewardInfoPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/guide.q7spr";

    /// Built for the page (clamped into 1..6); null without the authored scene.
    static cChannelRewardInfoPopup* create(int page);
    /// Creates it and adds it to the current popup layer; null without one.
    static cChannelRewardInfoPopup* show(int page);

    using CCQ7PopupEx::init;
    bool init(int page);
    void buildChannelRewardInfo();
    void updateChannelRewardInfo(int page);
    void OnCommand(gfx::Node* node, void* command);

    int getPage() const { return m_page; }
    /// Chests of the shown page in list order.
    const std::vector<_GuideChestInfo>& getShownChests() const { return m_shown; }

protected:
    cChannelRewardInfoPopup() = default;

private:
    int m_page = 1;       ///< the shown page
    int m_firstPage = 1;  ///< first page
    int m_lastPage = 6;   ///< last page
    std::vector<_GuideChestInfo> m_shown;  ///< chests of the page, sorted
};
