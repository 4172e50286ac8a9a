// @file The start-up's take-over check of an account of the earlier edition for the "japan" world.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cAcountCheck.h"

struct USERINFO;

/// Asks whether an account of the earlier edition should be taken over: on a master connection of its own
/// (4003 / 16002, the choice 4004 / 16003) before login, or through the game server (10050 / 18065,
/// 10051 / 18066) while logged in, when the lobby forwards the answers to `pInstance` (`isLoggedIn()`). At most
/// one runs (`pInstance`).
///
/// Points of attention:
/// - States 1 to 3 show no waiting indicator.
/// - While the take-over popup is open its 0.1 s update is stopped; the popup answers through
///   `SendUsingJPInfo` (-1: none).
/// - Texts longer than 64 characters are refused (error state), never sent.
/// - Every failure ends in the disconnect box of kind 1, code 0.
/// - Main thread only.
class cKZJPAcount : public cAcountCheck {
public:
    static cKZJPAcount* pInstance;

    /// Ends a running check and starts a new one (the start-up passes request flag 1).
    static void startAcountInfo(const std::string& playerId, const std::string& region,
                                const std::string& serviceId, const std::string& deviceKey, int requestFlag);
    static void endAcountInfo();

    void start(const std::string& playerId, const std::string& region, const std::string& serviceId,
               const std::string& deviceKey, int requestFlag);
    /// Asks for the earlier account with the flag (10050 while logged in, else 4003).
    void SendGetJPUserInfo(int requestFlag);
    /// The player's choice: a user id to take over, or -1 for none.
    void SendUsingJPInfo(int64_t userId);
    /// The master server's answers (whole plain messages).
    void onMC_CheckJPUID(char* data, int length);
    void onMC_CheckJPUSING(char* data, int length);
    /// The game server's answers 18065 and 18066, forwarded by the lobby while logged in.
    void onSC_CheckJPUID(char* data, int length);
    void onSC_CheckJPUSING(char* data, int length);

    bool isLoggedIn() const { return m_loggedIn; }
    int getRequestFlag() const { return m_requestFlag; }

protected:
    cKZJPAcount() = default;
    bool showsIndicator() const override { return false; }
    void onAsk() override;
    void onError() override;
    void onMessage(int id, char* data, int length) override;

private:
    void finish();
    /// Ends the check and tells the patch scene to go on (when it is shown).
    void goOn();
    /// Shows the take-over popup holding this check; false when it cannot be shown.
    bool showChoice(const USERINFO& user);

    std::string m_serviceId;
    std::string m_deviceKey;
    int m_requestFlag = 0;
    bool m_loggedIn = false;
};
