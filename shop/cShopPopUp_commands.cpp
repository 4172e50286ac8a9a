// @file The purchase popup's command handlers.
#include "shop/cShopPopUp.h"

#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Ref.h"
#include "net/cNet.h"
#include "platform/cKZFacebook.h"
#include "script/CScriptMgr.h"
#include "shop/cCurrencyShopPopup.h"
#include "shop/ShopUi.h"
#include "data/cPlayer.h"
#include "core/cOption.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"

namespace {

// Handles the button commands of the purchase popup, with one handler for each group of popup
// types. A handler copies the control's name, lets TakeCommand drop or report it, and holds a
// reference to the popup before it compares the name and buys, changes scene or closes. The
// content builders choose the handler when they fill the page, so the names compared here have to
// match the controls of that page's layout.
constexpr int kSoundConfirm = 52;
constexpr int kTicketItem = 70006;
constexpr int kTicketKind = 2;

// A null command becomes an empty string, which equals none of the literal button names in the
// handlers.
std::string Name(void* command) { return command ? static_cast<const char*>(command) : ""; }

void Sound(int se) { cSingleton<cSoundManager>::sharedClass()->PlaySE(se, false); }

/// False while the shop's command delay runs; else the tutorial manager hears the command.
bool TakeCommand(const std::string& name) {
    // The delay is tested first, so a press dropped by it is not reported to the script manager
    // either.
    if (shopui::CommandDelayed()) return false;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    return true;
}

// Without a script manager the answer is false, and the purchase goes ahead as usual.
bool OutGameScriptInControl() {
    CScriptMgr* scripts = CScriptMgr::getInstance();
    return scripts && scripts->GetUseOutGameScript();
}

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* Scenes() { return cSingleton<cSceneManager>::sharedClass(); }

}  // namespace

void cShopPopUp::OnCommandBuyItem(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    // closePopup can drop the owner's reference, so this one keeps the object alive until the
    // handler returns.
    gfx::RefPtr<cShopPopUp> keep(this);
    // Compares with the member rather than a literal, because buildSinglePrice styles the button
    // of the same name. A name that is neither this nor a close button only plays the click.
    if (name == m_buttonName) {
        Sound(kSoundConfirm);
        buyShopItem();
        closePopup(nullptr);
    } else if (name == "<btn>close" || name == "<btn>closeBtn") {
        closePopup(nullptr);
        Sound(SE_BTNCLICK);
    } else {
        Sound(SE_BTNCLICK);
    }
}

void cShopPopUp::OnCommandBuyMagicItem(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    if (name == "<btn>buy") {
        Sound(kSoundConfirm);
        // While the script has control no request is sent, but the popup still closes as after a
        // purchase.
        if (!OutGameScriptInControl()) {
            cPlayer* player = Global()->GetMyPlayerInfo();
            cSingleton<cNet>::sharedClass()->SendCS_BUY_TARNEL_ITEM(player ? player->UI.UNum : 0,
                                                                   m_item.getItemInfoUid(), 1, false, false, false);
        }
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        Sound(SE_BTNCLICK);
        closePopup(nullptr);
    }
}

void cShopPopUp::OnCommandBuyDice(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    if (name == "<btn>buy1" || name == "<btn>buy2") {
        Sound(kSoundConfirm);
        // The button numbers follow buildDicePrices: buy1 carries the basic price, buy2 the direct
        // one.
        if (name == "<btn>buy1") buyNormalItemUseGold();
        else buyNormalItemUseCoin();
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        Sound(SE_BTNCLICK);
        closePopup(nullptr);
    }
}

void cShopPopUp::OnCommandBuyCurrency(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    if (name == "<btn>buy") {
        Sound(kSoundConfirm);
        cCurrencyShopPopup::showWithState(getShopStateByCurrencyType(m_currencyType));
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        Sound(SE_BTNCLICK);
        closePopup(nullptr);
    }
}

// Neither link button closes the page here; the popup stays up while the account is being linked.
// The close button reopens type 11 as 12 and type 5 as 7. Those types are remapped to 10 and 4,
// whereas asking for 10 directly could be remapped to 11 and show the link page again.
void cShopPopUp::OnCommandBuyItemConnectAccount(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    Sound(SE_BTNCLICK);
    if (name == "<btn>FB") {
        cOption* option = Global()->getOption();
        if (option && option->isChildChatLock()) cUtil::ShowNoticeMessage("mg11216");
        else cKZFacebook::connect(0);
    } else if (name == "<btn>Google" || name == "<btn>apple") {
        connectAccount();
    } else if (name == "<btn>closeBtn") {
        // Closing the link page goes on to the purchase page.
        reopenAs(m_type == 11 ? 12 : 7);
    }
}

void cShopPopUp::OnCommandBuySuccess(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    Sound(SE_BTNCLICK);
    if (name == "<btn>ok") {
        // Only the ticket item, confirmed in the match mode scene with the ticket check passed,
        // leads straight into the room. In the other cases OK just closes.
        if (m_item.getItemInfoUid() == kTicketItem && Scenes()->getCurSceneID() == SCENE_MATCHMODE &&
            Global()->CheckTicket(kTicketKind)) {
            // The qualified call runs the base node's version, bypassing any override in the popup
            // classes.
            gfx::Node::setVisible(false);
            Global()->EnterChannelRoom(kTicketKind, 0, false, 0.001f);
        }
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        closePopup(nullptr);
    }
}

void cShopPopUp::OnCommandBuySuccessDice(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    Sound(SE_BTNCLICK);
    if (name == "<btn>go") {
        // The option is stored before the scene change so that it is already there when the item
        // scene starts.
        cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_MYITEMMAIN, "Dice");
        if (Scenes()->getPrevSceneID() == SCENE_MYITEMMAIN) Global()->PrevScene(SCENE_MYITEMMAIN, 0);
        else Scenes()->ChangeScene(SCENE_MYITEMMAIN, false);
    } else if (name == "<btn>ok" || name == "<btn>close") {
        closePopup(nullptr);
    }
}

void cShopPopUp::OnCommandErrorCurrencyMax(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    Sound(SE_BTNCLICK);
    if (name == "<btn>yesBtn" || name == "<btn>closeBtn") closePopup(nullptr);
}

void cShopPopUp::OnCommandError(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    Sound(SE_BTNCLICK);
    if (name == "<btn>closeBtn" || name == "<btn>okBtn") closePopup(nullptr);
}

void cShopPopUp::OnCommandErrorInventoryMax(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (!TakeCommand(name)) return;
    gfx::RefPtr<cShopPopUp> keep(this);
    Sound(SE_BTNCLICK);
    if (name == "<btn>noBtn") {
        // When the player is already in the target scene there is nowhere to go, so the popup only
        // closes and the scene history stays as it is.
        if (Scenes()->getCurSceneID() == m_moveSceneId) {
            closePopup(nullptr);
            return;
        }
        Global()->AddPrevScene();
        if (m_moveSceneId == SCENE_MYITEMMAIN) {
            cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_MYITEMMAIN, "Acc");
        } else {
            Global()->setGotoState(0);
        }
        Scenes()->ChangeScene(static_cast<SCENE>(m_moveSceneId), false);
    } else if (name == "<btn>yesBtn" || name == "<btn>closeBtn") {
        closePopup(nullptr);
    }
}
