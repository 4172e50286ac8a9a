// @file The hot-time panel of the result popup (so far the members the player result calls).
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/create_func.h"

struct GAMEOVERUSERINFO;

/// The badge on the result popup's "<layer>hot_time" (tag 102) when a hot time, a special time or both applied
/// to the game. Flags: value 1 hot time, value 2 special time.
///
/// Points of attention:
/// - Made by `create_func<cHotTimeUi>::create(hot, special)`; null when the show scene of the flags is missing.
/// - Main thread only.
class cHotTimeUi : public CCQ7AnimationUILayerEx {
public:
    static constexpr int kFlagHot = 1;
    static constexpr int kFlagSpecial = 2;

    /// The flags, then the show scene of "spr/pop_result.q7spr" of the flags.
    virtual bool init(bool hot, bool special);
    using CCQ7AnimationUILayerEx::init;
    // Not wired yet: will also build the idle view that follows the show animation (time text, special-time
    // reward, the idle effect in the layer, the bonus balloon); writes the time text into "<_text>time" for now.
    void setInfo(const char* timeText, gfx::Node* layer, const GAMEOVERUSERINFO* record);

    int32_t getFlags() const { return m_flags; }
    /// The show scene of flags 1 (and 0), 2 and 3.
    static const char* showSceneOf(int32_t flags);

    template <class U>
    friend struct create_func;

protected:
    cHotTimeUi() = default;

private:
    int32_t m_flags = 0;  ///< 1 hot time, 2 special time
};
