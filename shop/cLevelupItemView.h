// @file The level reward views: a base answering the level check, and one level's reward entry.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/cQ7UiLayer.h"

/// A level reward view; `checkup` answers whether the view takes a value for a level (the base never does).
class cRewardItemView : public cQ7UiLayer {
public:
    /// False here; a view that takes the value for the level writes it into out and answers true.
    virtual bool checkup(int level, int value, int& out);

protected:
    cRewardItemView() = default;
};

/// The currency a level pays besides its items.
struct stLevelupRewardCurrency {
    int currencyKind = -1;  ///< currency of the reward
    int64_t amount = 0;     ///< 0 or less: none
};

/// One level's reward entry ("Level_pop2" of "spr/lobby_bg_infor.q7spr"): the level, whether the player has
/// reached it, and up to three rewards in "<_layer>item%d" / "<_text>item%d".
///
/// Points of attention:
/// - Made by `node` or `create` (autoreleased; null when the scene is missing); owned by its parent.
/// - The first filled slot shows the level's currency when it has an amount, in place of that slot's item.
/// - Main thread only.
class cLevelupItemView : public cRewardItemView {
public:
    static constexpr const char* kFile = "spr/lobby_bg_infor.q7spr";
    static constexpr int kSlots = 3;

    static cLevelupItemView* node();
    /// `node`, then `setData`.
    static cLevelupItemView* create(int level, const stLevelupRewardCurrency& currency, const std::vector<int>& items);
    bool init() override;
    using cQ7UiLayer::init;
    void setData(int level, const stLevelupRewardCurrency& currency, const std::vector<int>& items);
    int getLevel() const { return m_level; }
    /// The player has reached the level.
    bool isComplete() const { return m_complete; }
    /// At the player's own level the value goes into out and the answer is true.
    bool checkup(int level, int value, int& out) override;

protected:
    cLevelupItemView() = default;

private:
    int m_level = -1;         ///< the level shown, -1 until `setData`
    bool m_complete = false;  ///< the player's level is at least the level
    bool m_building = false;  ///< inside the scene load (its init call reaches `init`)
};
