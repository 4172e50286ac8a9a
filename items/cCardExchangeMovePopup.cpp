// @file The completion notice of an exchange entry.
#include "items/cCardExchangeMovePopup.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cInventory.h"
#include "items/cCardExchangeItemView.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cExchangeSystem.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows the notice for an exchange entry and reacts to its buttons. show() builds the notice and
// hands it to the popup queue, while init() picks the layout and texts and lets
// cCardExchangeItemView draw the reward. The current scene is asked for twice, once when the
// notice is built and again when yes is pressed, so the two answers can differ if the scene
// changes while the notice waits.
constexpr int kSceneResult = 25;

std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

bool InResultScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurScene() && static_cast<int>(scenes->getCurSceneID()) == kSceneResult;
}

}  // namespace

cCardExchangeMovePopup* cCardExchangeMovePopup::node(int id) {
    return gfx::init_autorelease(new (std::nothrow) cCardExchangeMovePopup(),
                                 [id](cCardExchangeMovePopup* popup) { return popup->init(id); });
}

void cCardExchangeMovePopup::show(int id) {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    // The script check comes first, so nothing is built when it answers true. Without a script
    // manager the notice is queued as usual.
    if (scripts && scripts->checkStartOutGameScript()) return;
    cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance();
    cCardExchangeMovePopup* popup = queue ? node(id) : nullptr;
    if (popup) queue->insertPopup(popup, popup_sequence_exchange_new_reward, -1);
}

bool cCardExchangeMovePopup::init(int id) {
    const bool result = InResultScene();
    if (!initWithMultiSceneOfFile(kFile, result ? "Album_achieve_1" : "Album_achieve", true, 3)) return false;
    m_id = id;
    setCommandTarget(this, &cCardExchangeMovePopup::onPopupCommand);
    resizeWithText(Text(result ? "s6191" : "s6131").c_str(), Text("s6130").c_str());
    cCardExchangeItemView::setRewardUi(this, id, true, nullptr);
    return true;
}

void cCardExchangeMovePopup::onPopupCommand(gfx::Node* sender, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>yesBtn") {
        // In the result scene yes only closes the notice. Elsewhere the jump to the entry runs
        // before closePopup, while m_id is still certain to be readable.
        if (!InResultScene()) cSingleton<cExchangeSystem>::sharedClass()->GotoCollectionItemToUID(m_id);
        closePopup(nullptr);
    } else if (name == "<btn>noBtn" || name == "<btn>close") {
        closePopup(nullptr);
    } else if (name == "<btn>bg") {
        // The reward button's user value is read as a character type, with 0 standing in for a
        // null sender. This branch leaves the notice open.
        const _ITEM_INFO* base = cCardExchangeItemView::baseCardRow(sender ? static_cast<int>(sender->getUserValue()) : 0);
        if (base) cCardExchangeItemView::showCardInfoPopup(base->itemInfoUID);
    }
}
