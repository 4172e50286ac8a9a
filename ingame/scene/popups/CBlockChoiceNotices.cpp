// @file The block choice notices.
#include "ingame/scene/popups/CBlockChoiceNotices.h"

#include <string>

#include "ingame/controller/cMapBase.h"
#include "ingame/scene/popups/ChoiceCommon.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "net/cNet.h"
#include "rules/stSTRUCT_INFO.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7PopupX.h"
#include "ui/Q7String.h"

using namespace popupcommon;
using choicecommon::myServerSeat;
using choicecommon::resetBlocks;

namespace {

// Shows a notice while a block is being chosen and answers for the player when the choice is
// cancelled. Each initPopup loads a numbered notice, some filling in a value or picking a variant.
// The shared OnCommand filters the button, calls the subclass's cancel and then closes the notice.
// Most cancel methods reset the blocks and send a "nothing chosen" answer, either straight through
// the network object or through the map controller.
cNet* net() { return cSingleton<cNet>::getInstance(); }

}  // namespace

// ---- shared ----

void CBlockChoiceNotice::OnCommand(gfx::Node*, void* command) {
    if (!is(static_cast<const char*>(command), cancelButton())) return;
    // A press ignored here leaves the notice open, so the player can cancel once the script layer
    // is gone.
    if (scriptLayerShown() && !answersDuringScript()) return;
    cancel();
    PopupClose();
}

void CBlockChoiceNotice::putValue(int value) {
    // Works on the text currently in the label. The marker is gone after the first replacement, so
    // a second call needs a freshly loaded notice to have any effect.
    Q7String line(getText(m_pPopup, "<text>2").c_str());
    line.Replace("##VALUE##", std::to_string(value).c_str());
    setText(m_pPopup, "<text>2", line.c_str());
}

// ---- the notices ----

bool CCOlympicPopUp::initPopup(int level) {
    // Leaves before putValue, which needs the loaded popup.
    if (!setNoticePopup(14)) return false;
    // Level 3 shows as 5.
    putValue(level + 2);
    return true;
}

void CCOlympicPopUp::cancel() {
    resetBlocks();
    // Without a network object no answer goes out, but the blocks are already reset and the notice
    // still closes.
    if (cNet* n = net()) n->SendCS_CREATE_OLYMPIC(myServerSeat(), 0, false);
}

bool CFreeBuildPopUp::initPopup() { return setNoticePopup(16) != nullptr; }

void CFreeBuildPopUp::cancel() {
    resetBlocks();
    if (cMapBase* map = controller()) map->NET_CHANGE_STRUCT_SHOW(0, nullptr, 0, false);
}

// Only the bit with value 4 counts: flags 6 loads notice 56, flags 3 loads 15.
bool CSpaceTravePopUp::initPopup(int flags) { return setNoticePopup((flags & 4) ? 56 : 15) != nullptr; }

void CSpaceTravePopUp::cancel() {
    if (cMapBase* map = controller()) map->NET_SPACE_TRAVEL(0, nullptr, 0, false);
    resetBlocks();
}

bool CBlackHolePopUp::initPopup() { return setNoticePopup(52) != nullptr; }

void CBlackHolePopUp::cancel() {
    if (cMapBase* map = controller()) map->NET_BLACKHOLE(0, nullptr, 0, false);
    resetBlocks();
}

bool CCArrivalGatePopup::initPopup() { return setNoticePopup(23) != nullptr; }

// Sends no answer, unlike the other notices.
void CCArrivalGatePopup::cancel() { resetBlocks(); }

bool CAdventureTowerPopUp::initPopup() { return setNoticePopup(43) != nullptr; }

void CAdventureTowerPopUp::cancel() {
    if (cMapBase* map = controller()) map->NET_MOVE_SPECIAL_RGN_CHOICE_DONE(0, nullptr, 0, 0);
    resetBlocks();
}

bool CMagicConstructPopUp::initPopup() { return setNoticePopup(45) != nullptr; }

void CMagicConstructPopUp::cancel() {
    resetBlocks();
    // The -1 and the default-constructed cell stand for no selection.
    if (cNet* n = net()) n->SendCS_STORY_MAGICBUILD(myServerSeat(), -1, stSTRUCT_CELL{});
}

bool CThrowFestivalPopUp::initPopup(int value) {
    if (!setNoticePopup(44)) return false;
    // The value is shown as given, without the + 2 of the festival notice.
    putValue(value);
    return true;
}

void CThrowFestivalPopUp::cancel() {
    resetBlocks();
    if (cNet* n = net()) n->SendCS_STORY_THROWFESTIVAL_SELECT(myServerSeat(), -1, false);
}

bool CExchangeBlockPopUp::initPopup(int step) {
    if (!setNoticePopup(47)) return false;
    // Running actions are stopped before scale and opacity are restored, as one still running
    // could change them again.
    m_pPopup->stopAllActions();
    m_pPopup->setScale(1.0f);
    ccq7RecursiveSetOpacity(m_pPopup, 255, false, false);
    // Step 0 is the first step; any other value counts as the second.
    const bool second = step != 0;
    // The two lists are switched in opposition, so controls of just one step are visible.
    for (const char* name : {"<scene>check2", "<text>2", "<scene>step2"}) show(m_pPopup, name, second);
    for (const char* name : {"<scene>check1", "<text>4", "<scene>step2_d"}) show(m_pPopup, name, !second);
    return true;
}

void CExchangeBlockPopUp::cancel() {
    resetBlocks();
    if (cNet* n = net()) n->SendCS_STORY_EXCHANGECITY_SELECT(myServerSeat(), false, -1, -1, -1);
}

bool CPopupSelectPlayer::initPopup() { return setNoticePopup(53) != nullptr; }

void CPopupSelectPlayer::cancel() {
    resetBlocks();
    // Without a controller only the blocks are reset; the same holds for the remaining cancel
    // methods below.
    if (cMapBase* map = controller()) map->NET_SHADOW_WANT_MOVE(0, nullptr, 0, 1);
}

bool CPopupRemoteTakeOver::initPopup() { return setNoticePopup(54) != nullptr; }

void CPopupRemoteTakeOver::cancel() {
    resetBlocks();
    if (cMapBase* map = controller()) map->NET_REMOTE_TAKE_OVER(0, nullptr, 0, 1);
}

bool CPopupTravelMyLandChoice::initPopup() { return setNoticePopup(57) != nullptr; }

void CPopupTravelMyLandChoice::cancel() {
    resetBlocks();
    if (cMapBase* map = controller()) map->NET_TRAVEL_MYLAND_MOVE_CHOICE(0, nullptr, 0, 1);
}

// The flag only selects the notice; cancelling answers the same way for both variants.
bool CPopupTravelMyLandLineChoice::initPopup(bool flag) { return setNoticePopup(flag ? 59 : 58) != nullptr; }

void CPopupTravelMyLandLineChoice::cancel() {
    resetBlocks();
    if (cMapBase* map = controller()) map->NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE(0, nullptr, 0, 1);
}

bool CPopupTravelSpecialRgnMoveChoice::initPopup(bool flag) { return setNoticePopup(flag ? 61 : 60) != nullptr; }

void CPopupTravelSpecialRgnMoveChoice::cancel() {
    resetBlocks();
    if (cMapBase* map = controller()) map->NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE(0, nullptr, 0, 1);
}
