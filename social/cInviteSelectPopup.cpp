// @file The invitation-mode choice popups and the invitation guides.
#include "social/cInviteSelectPopup.h"

#include "core/cCallTrace.h"
#include "ui/create_func.h"

namespace {
/// An empty popup standing for a guide.
class cGuidePopup : public CCQ7PopupEx {
public:
    cGuidePopup() = default;
    bool init() override { return CCQ7PopupEx::init(); }
};
}  // namespace

CCQ7PopupEx* cEnterRoomUnitForSelectFriend::show(cUserSlotDelegate*) {
    cCallTrace::record("cEnterRoomUnitForSelectFriend::show");
    return create_func<cGuidePopup>::create();
}

CCQ7PopupEx* cInviteSelectEventBalloon::show() {
    cCallTrace::record("cInviteSelectEventBalloon::show");
    return create_func<cGuidePopup>::create();
}
