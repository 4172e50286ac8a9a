// @file The take-over choice of an earlier-edition account.
#pragma once

#include <cstdint>

#include "host/engine/Ref.h"
#include "platform/cAccountChoicePopup.h"

class cKZJPAcount;

/// Opened by `cKZJPAcount` with the earlier account's record (tag 510); the choice goes back to the check
/// (`SendUsingJPInfo`: the account's user id, or -1 to keep none).
///
/// Points of attention:
/// - The owning check is set right after `show` and kept alive while the popup lives.
/// - Main thread only.
class cAccountJPPopup : public cAccountChoicePopup {
public:
    static cAccountJPPopup* show(const USERINFO* user);

    void setOwner(cKZJPAcount* owner);
    cKZJPAcount* getOwner() const { return m_owner.get(); }
    int64_t getUserUID() const { return m_userUID; }

protected:
    cAccountJPPopup() = default;
    using cAccountChoicePopup::init;
    bool init(const USERINFO* user);
    void onChoice(const std::string& command) override;

private:
    gfx::RefPtr<cKZJPAcount> m_owner;
    int64_t m_userUID = 0;
};
