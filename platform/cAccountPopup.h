// @file The previous-account choice of a channel or transfer code: take the account found or keep this one.
#pragma once

#include <string>

#include "platform/cAccountChoicePopup.h"

/// Opened by the master-server account check when the channel or code already has an account (tag 510).
/// Types 1 to 3 show "account1" ("account1_2" when the device's player has an equipped card), type 4
/// "account2"; the choice goes back to the SDK.
///
/// Points of attention:
/// - A Facebook choice (type 3) is answered on the Facebook channel.
/// - Keeping the device's account for a transfer code (type 4) makes no SDK call.
/// - Main thread only.
class cAccountPopup : public cAccountChoicePopup {
public:
    /// Null for a type other than 1 to 4, when the scene cannot be loaded or no scene is shown.
    static cAccountPopup* show(int type, const USERINFO* user, const std::string& code);

    int getAcountType() const { return m_type; }

protected:
    cAccountPopup() = default;
    using cAccountChoicePopup::init;
    bool init(int type, const USERINFO* user, const std::string& code);
    void onChoice(const std::string& command) override;

private:
    int m_type = 0;
    std::string m_code;  ///< type 4: the transfer code
};
