// @file The Facebook account check over the login: take the Facebook account's game account or keep this one.
#pragma once

#include "platform/cAccountChoicePopup.h"

/// Opened by the Facebook channel while the login scene is shown ("account1_3", tag 510) with the connect
/// option to answer; shows the device's account.
///
/// Points of attention:
/// - When the device's player has no game account yet (`UNum` 0 or below) no popup is made and Facebook's
///   new-account box (option 2) is shown instead.
/// - Both answers go to the Facebook channel; with an option above 1 the popup stays open after "<btn>Import".
/// - Main thread only.
class cAccountFacebookPopup : public cAccountChoicePopup {
public:
    static cAccountFacebookPopup* show(int option);

    int getOption() const { return m_option; }

protected:
    cAccountFacebookPopup() = default;
    using cAccountChoicePopup::init;
    bool init(int option);
    void onChoice(const std::string& command) override;

private:
    int m_option = 0;
};
