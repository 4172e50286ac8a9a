// @file The rule-change board's decision popups and the forced-takeover picker.
#include "ingame/controller/CKitbrookPopups.h"

#include <string>

#include "core/cGlobal.h"
#include "ingame/controller/cKitbrookMap.h"
#include "ingame/controller/cMapBaseView.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"

namespace {

/// The rule-change controller of the running game, or null.
cKitbrookMap* ruleChangeController() {
    // The cast gives null when the running game has another kind of controller, so callers must
    // test the result.
    CSceneGame* scene = mapbase::gameScene();
    return scene ? dynamic_cast<cKitbrookMap*>(scene->getMapProcess()) : nullptr;
}

/// The controller of the running game, or null.
cMapBase* controller() {
    CSceneGame* scene = mapbase::gameScene();
    return scene ? scene->getMapProcess() : nullptr;
}

bool tutorialRunning() {
    CScriptMgr* tutorial = CScriptMgr::getInstance();
    return tutorial && tutorial->isTutorialRunning();
}

/// The rule-change controller's first kept value is half the board's block count.
bool keptValueIsHalfTheBoard() {
    // The division drops the remainder: with 41 blocks the kept value must be 20. Under another
    // controller the answer is false, and the popups keep their default text.
    const cKitbrookMap* board = ruleChangeController();
    return board && board->getKeepValue(0) == static_cast<int>(g_pObjBlock.size()) / 2;
}

/// A text control of the popup UI shows the string-table text of the key.
void showText(CCQ7PopupX* popup, const char* control, const char* key) {
    // A missing popup, a control of another type or a missing string table leaves the text as it
    // was.
    auto* font = popup ? dynamic_cast<CCQ7Font*>(popup->getControl(control)) : nullptr;
    if (font && gStrTable) font->setText(gStrTable->getText(key).c_str());
}

int ownServerSeat() { return cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->m_iSvrPNum; }

/// A cancelled land-up or build-up pick: 15125 (own server seat, 0, 0) through the rule-change controller.
void cancelRuleChangePick() {
    if (cKitbrookMap* board = ruleChangeController()) board->NET_KITBROOK_SELECT_BLOCK(0, nullptr, ownServerSeat(), 0, 0);
}

}  // namespace

// ---- the land-up or build-up choice ----

bool CKitbrookChoiceSpecialType::initPopup(bool secondLayout, bool buildUpAllowed, bool showDouble) {
    // Only a failed creation makes this fail. The adjustments below are optional, and a control
    // that is not found is skipped.
    if (!CreatePopup("spr/pop_notice.q7spr", secondLayout ? "choice_popup_2" : "choice_popup_1", false)) return false;
    // The button stays visible but disabled, and the info text changes with it.
    if (!buildUpAllowed) {
        if (auto* buildUp = dynamic_cast<CCQ7MenuItemSprite*>(m_pPopup->getControl("<btn>buildup")))
            buildUp->setIsEnabled(false);
        showText(m_pPopup, "<_text>info2", "mg12060");
    }
    // The first layout never gets this text, whatever the kept value is.
    if (secondLayout && keptValueIsHalfTheBoard()) showText(m_pPopup, "<_text>info1", "mg12053");
    if (!showDouble)
        if (gfx::Node* twice = m_pPopup->getControl("<scene>double")) twice->setVisible(false);
    return true;
}

// Turns the pressed control's name into an answer of 1, 2 or 0, sends it, then closes. A command
// that gives no answer leaves the popup open.
void CKitbrookChoiceSpecialType::OnCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text) return;
    const std::string name = text;
    // The tutorial script hears each named command first, even one this popup then ignores or
    // refuses.
    if (CScriptMgr* tutorial = CScriptMgr::getInstance()) tutorial->onCommand(text);
    // Read after the script has handled the command, so a tutorial that ends in that call no
    // longer blocks the cancel below.
    const bool tutorial = tutorialRunning();
    int choice = 0;
    if (name == "<btn>blockup" || name == "<btn>buildup") {
        choice = name == "<btn>blockup" ? 1 : 2;
        if (tutorial && g_pScriptSystem) g_pScriptSystem->setButtonClick(100);
    } else if (name != "<btn>cancel" || tutorial) {
        // Reached by unknown controls and by a cancel during the tutorial: nothing is sent and the
        // popup stays open. A cancel outside the tutorial falls through with choice still 0.
        return;
    }
    // Without a rule-change controller no answer goes out, yet the popup still closes.
    if (cKitbrookMap* board = ruleChangeController())
        board->NET_KITBROOK_CHOICE_SPECIAL_TYPE(0, nullptr, ownServerSeat(), choice);
    PopupClose();
}

// ---- the block pickers ----

bool CKitbrookBlockPicker::initPopup() { return setNoticePopup(noticeLayout()) != nullptr; }

// Handles the cancel only; other commands return without touching the blocks or the popup. The
// derived picker supplies the answer through answerCancel, so the shared steps keep one order:
// blocks idle, answer, close.
void CKitbrookBlockPicker::OnCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || std::string(text) != "<btn>cancel" || tutorialRunning()) return;
    // Runs over the whole board, not just the blocks offered for the pick, and skips empty
    // entries.
    for (CObjectBlock* block : g_pObjBlock)
        if (block) block->BLOCK_IDLE(0, nullptr);
    answerCancel();
    PopupClose();
}

// The base must have built the notice first, since the text control is looked up in it.
bool CKitbrookSelectBlockUp::initPopup() {
    if (!CKitbrookBlockPicker::initPopup()) return false;
    if (keptValueIsHalfTheBoard()) showText(m_pPopup, "<text>2", "mg12054");
    return true;
}

void CKitbrookSelectBlockUp::answerCancel() { cancelRuleChangePick(); }

void CKitbrookSelectBuildUp::answerCancel() { cancelRuleChangePick(); }

// Works through the base controller type, so unlike the land-up and build-up cancels it does not
// need the rule-change board.
void CKitbrookSelectSpecialBlock::answerCancel() {
    if (cMapBase* map = controller()) map->NET_MOVE_SPECIAL_RGN_CHOICE_DONE(0, nullptr, 0, 0);
}

// Goes straight to the network object, so it is sent even when no map controller exists. The -1
// stands where a selection would be.
void CForcedTakeOver::answerCancel() {
    cSingleton<cNet>::sharedClass()->SendCS_STORY_FORCETAKEOVER_SELECT(
        cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.iUserNum, -1);
}
