// @file The hot-time panel of the result popup: its show animation, the idle badge, the special reward and the
// balloon of the hot-time bonuses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

struct GAMEOVERUSERINFO;

/// The badge on the result popup's "<layer>hot_time" (tag 102) when a hot time, a special time or both applied
/// to the game. Flags: value 1 hot time, value 2 special time.
///
/// Points of attention:
/// - Made by `create_func<cHotTimeUi>::create(hot, special)`; null when the show scene of the flags is missing.
/// - The special-time fields of the game-over record sit in its kept bytes (746 .. 777), read by offset.
/// - Main thread only.
class cHotTimeUi : public CCQ7AnimationUILayerEx {
public:
    static constexpr int kFlagHot = 1;
    static constexpr int kFlagSpecial = 2;
    static constexpr int kTagBalloon = 606;
    static constexpr int kTagResult = 2097159;

    /// The special reward shown: its icon name (empty: the icon is left alone) and its text.
    struct SpecialReward {
        std::string icon;   ///< currency icon scene, "" for the several-rewards text
        std::string text;   ///< the value, or the several-rewards text
    };
    /// The reward the record's special-time fields give (empty text: nothing is shown).
    static SpecialReward specialRewardOf(const GAMEOVERUSERINFO& record);
    /// The icon of a special reward kind.
    static const char* specialIconOf(int kind);

    /// One event bonus entry of the player's row.
    struct Bonus {
        int32_t kind;  ///< event kind
        int32_t rate;  ///< percent
    };
    /// The balloon text of the entries (kinds 21, 3, 22 in that order, joined with ","), then "mg14031" with the
    /// last listed rate; `listed(kind)` says whether the player's event of the kind exists with event data.
    static std::string balloonText(const std::vector<Bonus>& entries, const std::function<bool(int)>& listed);

    /// The flags, then the show scene of "spr/pop_result.q7spr" of the flags.
    virtual bool init(bool hot, bool special);
    using CCQ7AnimationUILayerEx::init;
    /// The time text, the idle view after the show animation, the special reward, the idle effect in the layer.
    void setInfo(const char* timeText, gfx::Node* layer, const GAMEOVERUSERINFO* record);
    /// A view of the idle scene with the same flags (autoreleased), or null.
    cHotTimeUi* createIdleHotTimeUI(const char* scene);
    void setSpecialTimeInfo(CCQ7UILayer* idle, const GAMEOVERUSERINFO* record);
    void viewBalloonInfo();
    void OnCommand(gfx::Node* node, void* command);

    int32_t getFlags() const { return m_flags; }
    cHotTimeUi* getIdle() const { return m_idle; }
    /// The show, idle and idle effect scenes of flags 1 (and 0), 2 and 3.
    static const char* showSceneOf(int32_t flags);
    static const char* idleSceneOf(int32_t flags);
    static const char* idleEffectSceneOf(int32_t flags);

    template <class U>
    friend struct create_func;

protected:
    cHotTimeUi() = default;

private:
    bool initScene(int32_t flags, const char* scene);

    int32_t m_flags = 0;           ///< 1 hot time, 2 special time
    cHotTimeUi* m_idle = nullptr;  ///< the idle view, a child until the hand-over
    const GAMEOVERUSERINFO* m_record = nullptr;  ///< the record given to setInfo, owned by the result view
};
