// @file The observe notice of a watching client, the observer list and the observer count.
#include "ingame/scene/CObserveGamePopUp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/ModelWireRecords.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "ingame/board/LoadingUserCard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cMessageBox.h"

namespace {

// Runs the in-game interface around observers: a notice from which a watching client can leave,
// and a list of who is watching. Both popups take their layout from the same sprite file. The list
// reads its rows from cRoom on each refresh and closes itself when the count reaches zero.
// UpdateObserveCount refreshes the button layer and, if open, the list, finding both by tag on the
// game scene.
constexpr int kTagHudBtnLayer = 0x40000;
constexpr int kTagObserverList = 0x800002;
constexpr int kBackKey = 6;

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

// Walks up to the root, because a node can be flagged visible while a hidden parent keeps it off
// the screen.
bool visibleWithAncestors(const gfx::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

// --- the observe notice ---

bool CObserveGameNoticePopUp::initPopup() {
    if (!CreatePopup("spr/GameBtnAuto.q7spr", "ObserveNotice", false)) return false;
    CCQ7PopupX* ui = getPopupUI();
    if (!ui) return false;
    ui->adjustUINodeToPivot(true);
    // Centres the notice horizontally at y 0; a logical width of 1280 gives x 640.
    ui->setPosition(gfx::Director::getInstance()->getLogicalWindowSize().width * 0.5f, 0.0f);
    return true;
}

void CObserveGameNoticePopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // The command arrives as a control name. strcmp returns 0 on a match, so every name but the
    // exit button's is ignored.
    if (!name || std::strcmp(name, "<btn>exit") != 0) return;
    CSceneGame* scene = gameScene();
    if (!scene) return;
    // Pressing exit does not leave directly; the message box is given CommandLeaveGame as its
    // handler on the game scene.
    if (cMessageBox* box = cMessageBox::ShowMessageBox(1, "mg14078", "mg14090", scene, &CSceneGame::CommandLeaveGame))
        box->setBgFadeOpacity(0);
}

// --- the observer list ---

bool CObserverCountPopUp::initPopup() {
    // With nobody watching, initialisation fails before any UI is created.
    if (cSingleton<cRoom>::sharedClass()->GetObservePlayerCount() == 0) return false;
    if (!CreatePopup("spr/GameBtnAuto.q7spr", "ObserverCount", false)) return false;
    CCQ7PopupX* ui = getPopupUI();
    if (!ui) return false;
    ui->adjustUINodeToPivot(true);
    UpdateObserverInfo();
    SetPopupPosition();
    return true;
}

void CObserverCountPopUp::UpdateObserverInfo() {
    CCQ7PopupX* ui = getPopupUI();
    if (!ui) return;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    if (room->GetObservePlayerCount() == 0) {
        // The last observer has left, so the list closes and must not go on to fill its rows.
        PopupClose();
        return;
    }
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Control names count from 1 and room records from 0: row 1 uses "<_text>name01" and record 0.
    // Observers beyond the fourth get no row.
    for (int i = 1; i <= 4; ++i) {
        char layerName[32], iconName[32], nameName[32];
        std::snprintf(layerName, sizeof(layerName), "<_layer>icon%02d", i);
        std::snprintf(iconName, sizeof(iconName), "<_scene>icon%02d", i);
        std::snprintf(nameName, sizeof(nameName), "<_text>name%02d", i);
        gfx::Node* iconLayer = ui->getControl(layerName);
        // Refreshes reuse the same layer, so the previous emblem is removed first; otherwise
        // emblems would pile up or stay beside a different observer.
        if (iconLayer) iconLayer->removeAllChildren();
        auto* icon = dynamic_cast<CCQ7Sprite*>(ui->getControl(iconName));
        CCQ7Font* name = ui->getControlAsCCQ7Font(nameName);
        const JOIN_OBSERVE_GAME_PLAYER_INFO* record = room->GetObservePlayerInfoSequence(i - 1);
        if (!record) {
            // Rows without a record are reset explicitly, which clears whatever an earlier refresh
            // left there.
            if (icon) icon->setSceneWithName("bg_icon_none");
            if (name) name->setText("-");
            continue;
        }
        // A clan emblem takes precedence over the friend mark: a friend with a positive nFamID
        // gets the plain "bg_icon" behind the emblem.
        if (record->nFamID > 0) {
            if (iconLayer)
                cUtil::addClanEmblem(iconLayer, static_cast<int>(record->nFamID), emblemListData(record->EmblemInfo));
            if (icon) icon->setSceneWithName("bg_icon");
        } else if (icon) {
            icon->setSceneWithName(global->GetRelationshipFromFriendsList(record->userUID) != 0 ? "bg_icon_friend"
                                                                                                : "bg_icon_none");
        }
        // The length is bounded by the array size, so a name that fills the whole field without a
        // terminator is not read past its end.
        if (name) name->setText(std::string(record->NickName, strnlen(record->NickName, sizeof(record->NickName))).c_str());
    }
}

void CObserverCountPopUp::SetPopupPosition() {
    CCQ7PopupX* ui = getPopupUI();
    CSceneGame* scene = gameScene();
    auto* buttons = scene ? dynamic_cast<CGameHudBtnLayer*>(scene->getChildByTag(kTagHudBtnLayer)) : nullptr;
    gfx::Node* button = buttons ? buttons->getControl("<btn>Observer") : nullptr;
    // Without the button the popup keeps its current position.
    if (!ui || !button) return;
    const gfx::Vec2 position = button->getPosition();
    const gfx::Size size = button->getContentSize();
    const gfx::Size own = ui->getUIRect().size;
    // Places the list to the left of the button. For a button at (1000, 600) sized 80 by 40 and a
    // list of 200 by 150, x is 1000 - 40 - 200 = 760 and y is 600 + 20 - 150 = 470.
    ui->setPosition(position.x - size.width * 0.5f - own.width, position.y + size.height * 0.5f - own.height);
}

void CObserverCountPopUp::onKeyReleased(int keyCode, gfx::Event* event) {
    // While the list is hidden, Back is left for other listeners.
    if (keyCode != kBackKey || !visibleWithAncestors(this)) return;
    PopupClose();
    // Stops the same key press from also triggering listeners further along.
    if (event) event->stopPropagation();
}

namespace INGAME {
namespace POPUP {

void UpdateObserveCount() {
    CSceneGame* scene = gameScene();
    if (!scene) return;
    if (auto* buttons = dynamic_cast<CGameHudBtnLayer*>(scene->getChildByTag(kTagHudBtnLayer))) buttons->setObserverCount();
    // The list may be absent, in which case the cast yields null and just the button count
    // changes. This call can also close the list.
    if (auto* list = dynamic_cast<CObserverCountPopUp*>(scene->getChildByTag(kTagObserverList))) list->UpdateObserverInfo();
}

}  // namespace POPUP
}  // namespace INGAME
