// @file The popups of a diamond ticket's life shown from the lobby.
#include "shop/cDiaTicketResultPopup.h"

#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "rules/TarnelItemRecords.h"
#include "shop/ShopUi.h"
#include "shop/cCurrencyShopPopup.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

using namespace shopui;

namespace {

// Shows what happens to a diamond ticket: its expiry, its daily reward and the reward effect. A
// message is dispatched by kind to an expiry popup or a reward message box, and these either wait
// in the popup queue for the lobby or go straight onto the current popup layer. The reward effect
// is a separate popup that reads the player's ticket while it initialises and fails when there is
// nothing valid to show.
constexpr int kTicket14 = 100003;
constexpr int kTicket29 = 100004;

// Both the expiry notice and the queued reward box enter under the same sequence value.
void QueueForLobby(gfx::Node* popup) {
    cPopUpManager::sharedClass()->insertPopup(popup, cDiaTicketResultPopup::kSequence, SCENE_LOBBY, true, 0);
}

/// The authored text of a font control with the marks replaced.
void FillAuthored(CCQ7UILayer* layer, const char* control, std::initializer_list<std::pair<const char*, std::string>> marks) {
    CCQ7Font* font = layer->getControlAsCCQ7Font(control);
    if (!font) return;
    // Works on the text the control holds now, so a mark is used up by its first replacement. A
    // second call would find no marks and change nothing.
    Q7String text(font->getText().c_str());
    for (const auto& [mark, value] : marks) text.Replace(mark, value.c_str());
    font->setText(text.c_str());
}

}  // namespace

void cDiaTicketResultPopup::show(const CSC_PRESENTATION& message) {
    if (message.kind == 2 || message.kind == 3) showExpirePopup(message.firstValue);
    else if (message.kind == 4) showRewardPopup(message.firstValue, message.secondValue);
}

void cDiaTicketResultPopup::showExpirePopup(int itemId) {
    if (auto* popup = create_func<cDiaTicketResultPopup>::create()) {
        // A popup whose layout fails to load is dropped instead of being queued.
        if (popup->initExpirePopup(itemId)) QueueForLobby(popup);
    }
}

bool cDiaTicketResultPopup::initExpirePopup(int itemId) {
    if (!initWithMultiSceneOfFile("spr/pop_store.q7spr", "diaTicket_expire", false, 1)) return false;
    const _ITEM_INFO* row = cSingleton<cGlobal>::sharedClass()->GetItemInfo(itemId);
    // The picture is optional: without the icon control or the item row the notice still opens,
    // just with no image.
    if (gfx::Node* icon = getControl("<layer>icon"); icon && row) {
        cItemInfo item;
        item.setItemInfo(row, 0, 0);
        AddFittedAnimation(icon, "spr/" + item.getImageFileName(), item.getImageMultisceneName());
    }
    setCommandTarget(this, &cDiaTicketResultPopup::OnCommand);
    return true;
}

void cDiaTicketResultPopup::showRewardPopup(int first, int second) {
    Q7String text = Text("s4465");
    text.Replace("##NUM1##", std::to_string(first).c_str());
    text.Replace("##NUM2##", std::to_string(second).c_str());
    cMessageBox* box = cMessageBox::CreateMessageBox(0, text.c_str(), "mg3845");
    if (!box) return;
    box->SetBtnText("s1619", "");
    // With a second value of 1 the box joins the current popup layer now; with 2 it waits in the
    // queue. On the direct route, a scene without a popup layer shows no box.
    if (second < 2) {
        if (cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer()) layer->addChild(box);
    } else {
        QueueForLobby(box);
    }
}

void cDiaTicketResultPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>ok") {
        // The shop is opened on the diamond tab before this notice closes.
        cCurrencyShopPopup::showWithState(8);
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        closePopup(nullptr);
    }
}

// --- reward effect ---

bool cDiaTicketRewardPopup::init(int first, int second) {
    if (!initWithMultiSceneOfFile("spr/lobby.q7spr", "vip_reward_ef", false, 1)) return false;
    preventTouchOutside(true);
    enableAutoCloseByTouch(true, true);
    // Both numbers must be stored before `SetContent`, which writes them into the guide text.
    m_first = first;
    m_second = second;
    // Starts empty, so a callback has to be set after creation; one set earlier would be lost
    // here.
    m_closeCallback = nullptr;
    return SetContent();
}

// A false result makes `init` fail as well. That happens with no player, no ticket, a ticket id
// outside the two constants, or no table row.
bool cDiaTicketRewardPopup::SetContent() {
    cPlayer* player = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    if (!player || !player->hasDiaTicket()) return false;
    const int ticket = player->getDiaTicketItemUid();
    const _TICKET_GROW_DATA* row = ticket == kTicket14 || ticket == kTicket29 ? TicketRow(ticket) : nullptr;
    if (!row) return false;
    // One figure feeds both the icon and the count text, so the two agree.
    const int daily = TicketDailyDiamonds(row);
    if (gfx::Node* reward = getControl("<layer>reward")) cUtil::AddIconImage(reward, 0, 0, 0, 2, daily, false);
    FillAuthored(this, "<text>reward_count", {{"##DIATICKETNUM##", std::to_string(daily)}});
    FillAuthored(this, "<text>guide", {{"##NUM1##", std::to_string(m_first)}, {"##NUM2##", std::to_string(m_second)}});
    return true;
}

void cDiaTicketRewardPopup::onExit() {
    // Tested first because calling an empty `std::function` throws.
    if (m_closeCallback) m_closeCallback();
    CCQ7PopupEx::onExit();
}
