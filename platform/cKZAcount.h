// @file The account check of a channel or transfer code: does the other SDK player have a game account?
#pragma once

#include <string>

#include "platform/cAcountCheck.h"

/// When a social channel or a transfer code points at another SDK player, asks that player's master server
/// (4002 / 16001 on a connection of its own) whether the player id has a game account, and hands the answer
/// to the account popups. At most one runs (`pInstance`).
///
/// Points of attention:
/// - The start-up's check (type 2) never shows the waiting indicator.
/// - A player id longer than 64 characters is refused (error state), never sent.
/// - Main thread only.
class cKZAcount : public cAcountCheck {
public:
    /// The running check, or null.
    static cKZAcount* pInstance;

    /// Ends a running check and starts a new one with copies of the texts.
    static void startAcountInfo(int type, const std::string& playerId, const std::string& region,
                                const std::string& extra);
    /// Ends the running check (nothing when none).
    static void endAcountInfo();

    void start(int type, const std::string& playerId, const std::string& region, const std::string& extra);
    int getType() const { return m_type; }
    const std::string& getExtra() const { return m_extra; }
    /// The answer 16001 (a whole plain message).
    void onCheckSNSUID(char* data, int length);

protected:
    cKZAcount() = default;
    bool showsIndicator() const override { return m_type != 2; }
    void onAsk() override;
    void onError() override;
    void onMessage(int id, char* data, int length) override;

private:
    void finish();

    int m_type = 0;
    std::string m_extra;  ///< type 4: the transfer code
};
