// @file The arena reward popup: the carousel of the six tier emblems, the centred tier's rewards, and the
// best-player popup.
#pragma once

#include <functional>
#include <vector>

#include "room/RoomCodes.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"

struct _CharacterData;
struct stLUCKY_ITEM_CLIENT_INFO;

/// One tier emblem of the carousel ("emblem_layer" of "spr/pop_arena_reward.q7spr").
class cRotationEmblemItem : public CCQ7AnimationUILayerEx {
public:
    static cRotationEmblemItem* create(int index, const _ALLRANK_REWARD_INFO* record);
    using CCQ7AnimationUILayerEx::init;
    bool init(int index, const _ALLRANK_REWARD_INFO* record);
    /// The tier's emblem effects (children 704, 706, 705) on, or removed.
    void setEffectVisible(bool visible);
    bool isEffectVisible() const { return m_effects; }
    /// Opacity and the matching grey of every child.
    void setChildAlpha(int alpha);
    /// Scale of the emblem, front and back layers.
    void setChildScale(float scale);
    const _ALLRANK_REWARD_INFO* getRecord() const { return m_hasRecord ? &m_record : nullptr; }
    int getIndex() const { return m_index; }
    int getAlpha() const { return m_alpha; }
    float getScaleValue() const { return m_scale; }

protected:
    cRotationEmblemItem() = default;

private:
    _ALLRANK_REWARD_INFO m_record{};  ///< the tier
    bool m_hasRecord = false;
    int m_index = 0;       ///< item index (0 the lowest tier)
    int m_alpha = 255;
    float m_scale = 1.0f;
    bool m_effects = false;
};

/// The rotating carousel of the six tiers: five slots visible, the third one centred; the sine table of the
/// view width gives each slot its alpha, drop, depth and scale. Scrolls move by whole items with an
/// ease-back-out curve and snap to the item grid.
///
/// Points of attention:
/// - Scroll animations are exclusive (action tag 702): a scroll asked while one runs does nothing.
/// - `updateScrollView` runs every 0.02 s while the view exists.
class cArenaScrollView : public CCQ7UILayerEx {
public:
    static constexpr int kScrollActionTag = 702;
    static constexpr int kItemCount = 6;
    using SelectCallback = std::function<void(const _ALLRANK_REWARD_INFO*)>;

    /// A view of the parent's content size; null on failure.
    static cArenaScrollView* create(gfx::Node* parent);
    using CCQ7UILayerEx::init;
    bool init(gfx::Node* parent);
    void setSelectCallback(SelectCallback callback) { m_select = std::move(callback); }

    void autoCalcRect(const gfx::Size& size);
    void updateScrollView(float dt);
    void updateScrollViewImmeidately() { updateScrollView(0); }
    void onScrolling(int delta, float duration, std::function<void()> then);
    void onScrollingImmediately(int delta, std::function<void()> then);
    void moveNext(int count);
    void movePrev(int count);
    void moveNextImmediately(int count);
    void movePrevImmediately(int count);
    /// The snap of a scroll target onto the item grid (see the class comment).
    int correctPosition(bool backward, int target) const;
    void stopAutoScroll();
    void onSelectArena(int start);
    void updateArena() { onSelectArena(0); }
    void OnCommandEmblem(gfx::Node* node, void* command);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    int getOffset() const { return m_offset; }
    int getSpacing() const { return m_spacing; }
    bool isAutoScroll() const { return m_autoScroll; }
    const std::vector<cRotationEmblemItem*>& getItems() const { return m_items; }
    const std::vector<cRotationEmblemItem*>& getVisibleItems() const { return m_visible; }
    /// The item in the centre slot, null when fewer than three are visible.
    cRotationEmblemItem* centreItem() const { return m_visible.size() > 2 ? m_visible[2] : nullptr; }
    float sineAt(int i) const { return i >= 0 && i < static_cast<int>(m_sine.size()) ? m_sine[i] : 0.0f; }

protected:
    cArenaScrollView() = default;

private:
    SelectCallback m_select;                   ///< told the centred tier
    gfx::Node* m_parent = nullptr;             ///< parent layer (not owned)
    gfx::Node* m_inner = nullptr;              ///< layer holding the items (child)
    std::vector<cRotationEmblemItem*> m_items; ///< in build order (children of the inner layer)
    std::vector<cRotationEmblemItem*> m_visible;  ///< visible in the last update, slot order
    gfx::Rect m_rect;                          ///< view rectangle
    std::vector<float> m_sine;                 ///< one value per unit of view width
    bool m_autoScroll = false;
    int m_spacing = 0;
    gfx::Vec2 m_slots[7];
    float m_totalLength = 0;
    int m_offset = 0;
    float m_lastMove = 0;
    float m_touchX = 0;
    float m_touchTime = 0;
};

/// A character card reward ("card_item_Small").
class cArenaCharacterRewardItem : public CCQ7UILayerEx {
public:
    static cArenaCharacterRewardItem* create(int characterType);
    using CCQ7UILayerEx::init;
    bool init(int characterType);
    void OnCommand(gfx::Node* node, void* command);
    int getCharacterType() const { return m_characterType; }

protected:
    cArenaCharacterRewardItem() = default;

private:
    int m_characterType = 0;
    int m_itemInfoUID = 0;  ///< the card's shop item
};

/// A magic item reward ("item_item_Small").
class cArenaMagicItemRewardItem : public CCQ7UILayerEx {
public:
    static cArenaMagicItemRewardItem* create(int itemUID);
    using CCQ7UILayerEx::init;
    bool init(int itemUID);
    void OnCommand(gfx::Node* node, void* command);
    int getItemUID() const { return m_itemUID; }

protected:
    cArenaMagicItemRewardItem() = default;

private:
    int m_itemUID = 0;
};

/// "reward_main" of "spr/pop_arena_reward.q7spr" (tag 98): the carousel (tag 703 in "<layer>scroll") and the
/// centred tier's name, score and rewards.
class cArenaRewardInfoPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagArenaRewardPopup;
    static constexpr int kScrollTag = 703;
    static constexpr const char* kFile = "spr/pop_arena_reward.q7spr";

    /// Built for the grade (1 the highest tier to 6); null without the authored scene.
    static cArenaRewardInfoPopup* create(int grade);
    /// Creates it for the grade and adds it to the current popup layer with tag 98 unless one is open there.
    static cArenaRewardInfoPopup* show(int grade);

    using CCQ7PopupEx::init;
    bool init(int grade);
    void updateReward(int grade);
    void onSelectedArena(const _ALLRANK_REWARD_INFO* record);
    void nextArenaInfo();
    void prevArenaInfo();
    /// Puts one reward item per entry into "<layer>%d" from `first`; answers the next free slot number.
    int addCard(int type, CCQ7UILayer* layer, int first, const std::vector<_CharacterData>& characters,
                const std::vector<stLUCKY_ITEM_CLIENT_INFO>& items);
    void OnCommand(gfx::Node* node, void* command);

    /// The tier's rewards: characters by grade then display order, magic items by skill grade then display
    /// index, all descending.
    static std::vector<_CharacterData> tierCharacters(int grade);
    static std::vector<stLUCKY_ITEM_CLIENT_INFO> tierItems(int grade);

    int getShownGrade() const { return m_grade; }
    cArenaScrollView* getScrollView() const { return m_scroll; }
    /// The scene of the reward layout built last ("card_%d").
    const std::string& getCardScene() const { return m_cardScene; }

protected:
    cArenaRewardInfoPopup() = default;

private:
    int m_grade = 0;             ///< shown grade, 0 before the first
    float m_trophyX = 0;         ///< "<scene>trophy"'s authored x
    cArenaScrollView* m_scroll = nullptr;  ///< the carousel (child of "<layer>scroll")
    std::string m_cardScene;
};

/// "BestPlayer" of "spr/ranking.q7spr": the rewards of the first three positions.
class cBestRewardPopup : public CCQ7PopupEx {
public:
    static cBestRewardPopup* node();
    /// Rows 1 to 3 from the position list's records of positions 1, 2 and 3.
    void SetBestReward();
    void OnCommand(gfx::Node* node, void* command);
    /// The row labels set last ("" for an empty row).
    const std::string& getLabel(int row) const { return m_labels[row < 0 || row > 2 ? 0 : row]; }

protected:
    cBestRewardPopup() = default;

private:
    std::string m_labels[3];
};
