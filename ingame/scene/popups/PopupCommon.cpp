// @file Small helpers the decision popups share.
#include "ingame/scene/popups/PopupCommon.h"

#include <strings.h>

#include <cstring>

#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "ingame/board/BoardReceipt.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_shop.h"
#include "script/cScriptSystem.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"

namespace popupcommon {

// Gives the popups short, null-tolerant access to controls, texts, the running game and the local
// player. Everything is looked up again on each call through the singletons and board globals, and
// nothing is cached here. A missing link in such a chain ends in null, 0, false or an empty
// string, or the call does nothing, so popup code can chain these helpers without testing each
// step.
std::string money(long long value) { return cUtil::NumToMoney(value, -1, "_"); }

std::string text(const char* key) {
    if (!key) return std::string();
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

void setText(CCQ7PopupX* popup, const char* control, const std::string& value) {
    // The cast also filters by type: a control that exists but is not a font is left alone, just
    // like a missing one.
    if (auto* font = popup ? dynamic_cast<CCQ7Font*>(popup->getControl(control)) : nullptr) font->setText(value.c_str());
}

std::string getText(CCQ7PopupX* popup, const char* control) {
    auto* font = popup ? dynamic_cast<CCQ7Font*>(popup->getControl(control)) : nullptr;
    return font ? std::string(font->getText().c_str()) : std::string();
}

void show(CCQ7PopupX* popup, const char* control, bool visible) {
    if (gfx::Node* node = popup ? popup->getControl(control) : nullptr) node->setVisible(visible);
}

void setEnabled(CCQ7PopupX* popup, const char* control, bool enabled) {
    if (auto* button = popup ? dynamic_cast<CCQ7MenuItemSprite*>(popup->getControl(control)) : nullptr)
        button->setIsEnabled(enabled);
}

cMapBase* controller() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    // The game data, its scene and the map process can each be absent, so every step is tested
    // before the next.
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene ? scene->getMapProcess() : nullptr;
}

bool scriptLayerShown() { return g_pScriptSystem && g_pScriptSystem->IsScriptLayer(); }

void scriptButtonClick() {
    if (g_pScriptSystem) g_pScriptSystem->setButtonClick(100);
}

cPlayer* me() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->GetMyPlayerInfo() : nullptr;
}

int64_t myMoney() {
    const cPlayer* player = me();
    // 0 stands both for an empty purse and for no local player; callers who must tell them apart
    // need me().
    return player ? player->Ps.tPlayMoney : 0;
}

CRgnInfo* rules() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getRgnInfoWithMode() : nullptr;
}

int mapKind() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const ROOMINFO* info = global ? global->getRoomInfo() : nullptr;
    // 0 is also the answer without room information, so it does not prove that a room exists.
    return info ? info->mapKind : 0;
}

int seed() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const ROOMINFO* info = global ? global->getRoomInfo() : nullptr;
    return info ? info->seedType : 0;
}

CObjectBlock* block(int index) {
    // The range test comes first, so -1, the unset block number of the takeover popup, gives null
    // instead of an index outside the list.
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}

int ability(int kind, int seat) { return g_pObjBoard ? g_pObjBoard->GetApplyAbility(kind, seat) : 0; }

bool easyBuild() { return g_pObjBoard && g_pObjBoard->getEasyBuildPopup(); }

void putKeptSprite(CCQ7PopupX* popup, const char* layer, CObjectBlock* block, const char* group, int sceneOffset,
                   int colour) {
    gfx::Node* holder = popup ? popup->getControl(layer) : nullptr;
    if (!holder || !block) return;
    // The sprite is fetched without a colour (-1); the colour is applied only when it is put into
    // the holder.
    if (CCQ7SpriteACT* sprite = block->getEffectKeepSpr(Q7String(group), sceneOffset, -1))
        SetTakeOverSprite(holder, sprite, colour);
}

// The null tests must come first, since strcasecmp may not be given a null pointer.
bool is(const char* command, const char* name) { return command && name && strcasecmp(command, name) == 0; }

int subscriptionLoanValue() {
    const cPlayer* player = me();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const TarnelItemManager* items = global ? global->GetTarnelItemManager() : nullptr;
    // The ticket is read only once the player is known to hold one; its item uid then selects the
    // growth row.
    if (!player || !items || !player->hasDiaTicket()) return 0;
    const _TICKET_GROW_DATA* row = items->get_ticket_grow(player->getDiaTicketItemUid(), 0);
    return row ? row->nLoanDiscount : 0;
}

}  // namespace popupcommon
