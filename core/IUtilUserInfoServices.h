// @file What the utilities' user information asks of the lobby: the user-info popup and tooltip.
#pragma once

#include <cstdint>

#include "core/cServiceLink.h"

struct _USER_POP_INFO;

class NeutralUtilUserInfoServices;

/// The user-info popup (`cUserInfoPopup`) and tooltip (`cUserInfoToolTip`) as the user-info utilities (`cUtil`
/// user information) open them (lobby/ links the implementation; `UtilUserInfoServices()`). Each operation is the
/// call of the same name.
///
/// Points of attention:
/// - Main thread only.
class IUtilUserInfoServices {
public:
    using Neutral = NeutralUtilUserInfoServices;  ///< the link's default

    virtual ~IUtilUserInfoServices() = default;

    virtual void showWihtUserInfo(const _USER_POP_INFO& info) = 0;
    virtual void showWihtAiInfo(int64_t uid) = 0;
    virtual void DotoShowcUserInfoToolTip(int64_t uid) = 0;
};

/// The answers without lobby/ (the link's default): nothing shown.
class NeutralUtilUserInfoServices : public IUtilUserInfoServices {
public:
    void showWihtUserInfo(const _USER_POP_INFO& /*info*/) override {}
    void showWihtAiInfo(int64_t /*uid*/) override {}
    void DotoShowcUserInfoToolTip(int64_t /*uid*/) override {}
};

/// The user-info services linked by lobby/ (the neutral ones without it).
inline IUtilUserInfoServices& UtilUserInfoServices() { return cServiceLink<IUtilUserInfoServices>::get(); }
