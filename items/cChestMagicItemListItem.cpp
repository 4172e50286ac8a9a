// @file One accessory row of the chest and lucky-pack content lists.
#include "items/cChestMagicItemListItem.h"

#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "script/CScriptMgr.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

// Shows one accessory in a row and opens its detail popup on a tap. Init places the accessory
// picture as a button in the row's card layer. A press on the picture and a press on the row's
// blank area both end in OnCommand, which opens the detail for the stored skill uid. The two
// static helpers use no row state, so other code can call them without a row.
void cChestMagicItemListItem::showAccessoryDetail(int skillUID) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
    cMyItemAccDetailPopup* popup =
        layer ? create_func<cMyItemAccDetailPopup>::create(0LL, skillUID, false, false) : nullptr;
    if (popup) layer->addChild(popup);
}

void cChestMagicItemListItem::addAccessoryButton(gfx::Node* host, int skillUID, gfx::Ref* target,
                                                 gfx::SEL_MenuHandler selector) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    stLUCKY_ITEM_CLIENT_INFO row{};
    // The row's content is not used; the lookup only proves that the accessory has client data.
    // Without it the host stays empty, and init still succeeds.
    if (!host || !tables || !tables->GetLuckyItemClientInfo(skillUID, &row)) return;
    cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
    if (!view || !view->InitLuckyItemInfo(skillUID, target, selector, -1, false)) return;
    view->UpdateSize(host->getContentSize(), false);
    host->addChild(view);
}

bool cChestMagicItemListItem::init(int skillUID) {
    if (!initWithMultiSceneOfFile(kFile, "in_item")) return false;
    m_skillUID = skillUID;
    setCommandTarget(this, &cChestMagicItemListItem::OnCommand);
    addAccessoryButton(getControl("<layer>card"), skillUID, this,
                       GFX_MENU_SELECTOR(cChestMagicItemListItem::onPicturePressed));
    return true;
}

void cChestMagicItemListItem::onPicturePressed(gfx::Ref* sender) {
    // Forwards the picture's menu callback as a named command, so it shares the delay, sound and
    // script steps. The cast is needed for the void* parameter; OnCommand only copies the text.
    OnCommand(dynamic_cast<gfx::Node*>(sender), const_cast<char*>("<btn>slot"));
}

void cChestMagicItemListItem::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // The check comes first, so a dropped tap makes no sound and does not reach the script
    // manager.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, 10009)) return;
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>blank" || name == "<btn>slot") showAccessoryDetail(m_skillUID);
}
