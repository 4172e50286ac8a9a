// @file The auto-play badge and warning.
#include "ingame/scene/popups/CAutoPlayPopUps.h"

#include "core/cGlobal.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7PopupX.h"

using popupcommon::is;

namespace {

// Places two auto-play popups at the right edge of the window and handles their shared button
// name. The badge loads at its final place and turns accepted presses into a network request
// through the map controller. The warning loads below the edge, and UpdatePopup must run to bring
// it into view.
const char* const kAutoFile = "spr/GameBtnAuto.q7spr";
constexpr int64_t kPressInterval = 2;    // seconds between two accepted presses (more than)
constexpr float kWarningDrop = 150.0f;   // the warning starts this far below the corner
constexpr float kWarningSlide = 0.3f;

float windowWidth() { return gfx::Director::getInstance()->getLogicalWindowSize().width; }

}  // namespace

bool CAutoPlayPopUp::initPopup() {
    if (!CreatePopup(kAutoFile, "Auto_me", false)) return false;
    m_pPopup->adjustUINodeToPivot(true);
    m_pPopup->setPosition(windowWidth(), 0.0f);
    return true;
}

void CAutoPlayPopUp::OnCommand(gfx::Node*, void* command) {
    if (!is(static_cast<const char*>(command), "<btn>autoPlay")) return;
    const int64_t now = cSingleton<cGlobal>::sharedClass()->getServerTime();
    // The limit is strict: after a press at second 100, one at 102 is ignored and one at 103 is
    // accepted. Ignored presses do not restart the wait.
    if (SecondsSince(m_llLastPress, now) <= kPressInterval) return;
    m_llLastPress = now;
    if (cMapBase* map = popupcommon::controller()) map->NET_AUTOPLAY(0, nullptr, 0);
}

bool CPreliminaryAutoPlayPopUp::initPopup() {
    if (!CreatePopup(kAutoFile, "Auto", false)) return false;
    m_pPopup->adjustUINodeToPivot(true);
    m_pPopup->setPosition(windowWidth(), -kWarningDrop);
    return true;
}

bool CPreliminaryAutoPlayPopUp::UpdatePopup() {
    if (!m_pPopup) return false;
    // The move is relative, from y -150 to 0, so each further call would lift the warning another
    // 150 points.
    m_pPopup->runAction(gfx::MoveBy::create(kWarningSlide, gfx::Vec2(0.0f, kWarningDrop)));
    return true;
}

void CPreliminaryAutoPlayPopUp::OnCommand(gfx::Node*, void* command) {
    if (is(static_cast<const char*>(command), "<btn>autoPlay")) PopupClose();
}
