// @file What the profile picture widget asks of the platform: the nearby player's record and pictures.
#pragma once

#include <cstdint>
#include <string>

#include "core/cServiceLink.h"

class BluetoothItem;
struct BluetoothInviteInfo;

class NeutralProfileSceneServices;

/// The nearby invitations (`BluetoothInterface`) as the profile picture widget (`cProfileScene`) shows a nearby
/// player's or an inviter's picture (platform/ links the implementation; `ProfileSceneServices()`).
///
/// Points of attention:
/// - The operations use the controller only when it exists.
/// - Main thread only.
class IProfileSceneServices {
public:
    using Neutral = NeutralProfileSceneServices;  ///< the link's default

    virtual ~IProfileSceneServices() = default;

    /// The nearby player of the uid, or null.
    virtual const BluetoothItem* nearbyItem(int64_t uid) = 0;
    /// The picture address of an invitation record; of a nearby player; the nearby player's uid text.
    virtual std::string nearbyInvitePicture(const BluetoothInviteInfo* info) = 0;
    virtual std::string nearbyItemPicture(const BluetoothItem* item) = 0;
    virtual std::string nearbyItemUid(const BluetoothItem* item) = 0;
};

/// The answers without platform/ (the link's default): no nearby player, "".
class NeutralProfileSceneServices : public IProfileSceneServices {
public:
    const BluetoothItem* nearbyItem(int64_t /*uid*/) override { return nullptr; }
    std::string nearbyInvitePicture(const BluetoothInviteInfo* /*info*/) override { return std::string(); }
    std::string nearbyItemPicture(const BluetoothItem* /*item*/) override { return std::string(); }
    std::string nearbyItemUid(const BluetoothItem* /*item*/) override { return std::string(); }
};

/// The profile widget's services linked by platform/ (the neutral ones without it).
inline IProfileSceneServices& ProfileSceneServices() { return cServiceLink<IProfileSceneServices>::get(); }
