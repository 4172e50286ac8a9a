// @file The account check over the master server (so far only the start-up's call).
#pragma once

#include <string>

/// The account check of a player against the master server: static operations only.
///
/// Points of attention:
/// - Main thread only.
class cKZJPAcount {
public:
    cKZJPAcount() = delete;

    // Not wired yet: will run the account check of the player (player id, region, OS social id, device key,
    // check kind) over its own master-server connection and, for the start-up's check, end it by calling
    // the patch scene's callbackJPAcount; records "cKZJPAcount::startAcountInfo(region,kind)" for now.
    static void startAcountInfo(const std::string& playerId, const std::string& region,
                                const std::string& osSocialId, const std::string& deviceKey, int kind);
};
