// @file The mailbox popup.
#include "social/cGiftScene.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/GlobalOptionConstants.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "data/cSocialPointInfo.h"
#include "host/engine/Menu.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "social/SocialCommand.h"
#include "social/cGiftInfoScene.h"
#include "social/cMailBox.h"
#include "social/cMailBoxReceiver.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows the player's waiting hearts and mails in two tabs and keeps the list in step with the
// mailbox. Opening a tab goes through setGiftState, which stores m_state, confirms the tab's news
// and asks for a refresh; later notices arrive in refresh, which picks how much to rebuild. Rows
// and counts are read anew from the cMailBox singleton, and m_state decides which half of it is
// used. Reaching the end of the list asks the server for further entries. The receive button
// starts the shared receiver for mails, or collects the hearts and may offer to send some back.
const char kGiftFile[] = "spr/gift.q7spr";
const char kTouchKey[] = "cGiftScene::autoScrollTouch";
constexpr int kKeyBack = 6;
constexpr int kSoundTab = 10;
constexpr int kNewCountHeart = 5;
constexpr int kNewCountMail = 6;

cMailBox* Box() { return cSingleton<cMailBox>::sharedClass(); }
cNavigationSystem* Navigation() { return cSingleton<cNavigationSystem>::sharedClass(); }
std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }
cUiPopupLayer* Popups() { return social::currentPopups(); }

}  // namespace

// --- showing ---

void cGiftScene::show() {
    cCallTrace::record("cGiftScene::show");
    cUiPopupLayer* layer = Popups();
    if (!layer) return;
    // The old popup goes before the new one is built, so two never share the tag, and a failed
    // build leaves no mailbox popup at all.
    layer->removeChildByTag(kTag, true);
    auto* popup = gfx::init_autorelease(new (std::nothrow) cGiftScene(), [](cGiftScene* made) { return made->initGift(); });
    if (popup) layer->addChild(popup, 0, kTag);
}

cGiftScene* cGiftScene::getShowPopup() {
    cUiPopupLayer* layer = Popups();
    // The cast gives null when a node of another type holds the tag, so callers need only the one
    // null check.
    return layer ? dynamic_cast<cGiftScene*>(layer->getChildByTag(kTag)) : nullptr;
}

void cGiftScene::closeShowPopup() {
    if (cGiftScene* shown = getShowPopup()) shown->closeGift();
}

bool cGiftScene::initGift() {
    if (!initWithMultiSceneOfFile("spr/lobby_tabbg.q7spr", "lobbyBg_mail", true, 1)) return false;
    // The state must differ from both tabs here, because setGiftState returns early on an
    // unchanged state and the first tab would then never be filled.
    m_state = GiftStateNone;
    setCommandTarget(this, &cGiftScene::OnCommand);
    preventTouchOutside(true);
    // A missing holder or list view does not fail the build: m_view or the list is then null, and
    // the list methods check for that through getList.
    if (gfx::Node* holder = getControl("<layer>dice")) {
        if ((m_view = CCQ7UILayerEx::simpleUI(kGiftFile, "ticket"))) {
            m_view->setCommandTarget(this, &cGiftScene::OnCommand);
            holder->addChild(m_view);
            if (CCQ7ScrollLayer* list = getList()) list->setDelegate(this);
        }
    }
    // This comes last because choosing the tab already refreshes the texts and rows, which needs
    // m_view in place.
    initStateDefault();
    return true;
}

void cGiftScene::onEnter() {
    cQ7PopupLayer::onEnter();
    Navigation()->clearKindofGiftRecivedList();
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
}

void cGiftScene::onExit() {
    // setGiftState confirms a tab only when it is opened, so the open tab is confirmed once more
    // on leaving, for entries that came in while it was showing.
    confirmGift();
    cQ7PopupLayer::onExit();
}

CCQ7ScrollLayer* cGiftScene::getList() const {
    return m_view ? m_view->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
}

// Chooses the first tab by news, with mail ahead of hearts: news in both opens mail, news in
// hearts alone opens hearts, and no news opens mail.
void cGiftScene::initStateDefault() {
    cNavigationSystem* navigation = Navigation();
    if (navigation->hasNewMail(GiftStateMail)) setGiftState(GiftStateMail);
    else if (navigation->hasNewMail(GiftStateHeart)) setGiftState(GiftStateHeart);
    else setGiftState(GiftStateMail);
}

void cGiftScene::confirmGift() {
    // The check keeps GiftStateNone (-1) from reaching the navigation system, for instance when
    // the popup leaves before a tab was chosen.
    if (m_state == GiftStateHeart || m_state == GiftStateMail) Navigation()->confirmNewMail(m_state);
}

void cGiftScene::setGiftState(eGiftState state) {
    // Choosing the open tab again does nothing, so its rows are not rebuilt and the scroll
    // position stays.
    if (state == m_state) return;
    m_state = state;
    // Confirming comes before the refresh because setGiftTab reads the news state again to draw
    // the marks.
    confirmGift();
    refreshAll(VantorDataState, nullptr);
}

// --- refresh ---

void cGiftScene::refresh(eVantorDataType type, void* data) {
    // A changed mailbox rebuilds the rows but keeps the scroll position, a changed tab rebuilds
    // without restoring it, and a single finished mail only loses its row. The meaning of data
    // depends on the type: a mail for VantorDataMailBoxItem, a bare flag for
    // VantorDataMailboxLock, where non-null means locked.
    switch (type) {
    case VantorDataAll:
    case VantorDataMailBox:
        commonUpdate();
        setGiftViewItemsAndRestoreScrollPosition();
        break;
    case VantorDataState:
        commonUpdate();
        setGiftViewItems();
        break;
    case VantorDataMailBoxItem:
        commonUpdate();
        setGiftViewItem(static_cast<const cMailBoxInfo*>(data));
        break;
    case VantorDataNavigation: setGiftTab(); break;
    case VantorDataMailboxLock: setGiftViewScrollbarLock(data != nullptr); break;
    default: break;
    }
}

void cGiftScene::commonUpdate() {
    // The heart list is brought up to date first, since the tab marks and the notice bar drawn
    // next depend on the mailbox's numbers.
    Box()->updateSpointReceiveList();
    setGiftTab();
    setGiftViewNoticeBar();
}

void cGiftScene::setGiftTab() {
    cNavigationSystem* navigation = Navigation();
    social::setVisible(this, "<_scene>new2", navigation->hasNewMail(GiftStateHeart));
    if (gfx::Node* badge = getControl("<_layer>new2_1")) {
        // With a count below 1 the child of tag 5 is removed, so no badge is left showing an old
        // number.
        if (cUtil::getNewItemCount(kNewCountHeart) < 1) badge->removeChildByTag(5, true);
        else cUtil::setNewItemCount(badge, nullptr, kNewCountHeart);
    }
    // Unlike the heart mark, the mail mark needs both the news flag and a count above 0.
    social::setVisible(this, "<_scene>new3", navigation->hasNewMail(GiftStateMail) && cUtil::getNewItemCount(kNewCountMail) > 0);
    if (gfx::Node* badge = getControl("<_layer>new3_1")) {
        if (cUtil::getNewItemCount(kNewCountMail) < 1) badge->removeChildByTag(5, true);
        else cUtil::setNewItemCount(badge, nullptr, kNewCountMail);
    }
    // The open tab's button is disabled and the other enabled. The text pairs below swap the same
    // way: the plain name shows for the open tab, the one ending in _s for the closed tab.
    social::setEnabled(this, "<btn>off0", m_state != GiftStateHeart);
    social::setEnabled(this, "<btn>off1", m_state != GiftStateMail);
    social::setVisible(this, "<_text>Dice_s", m_state != GiftStateHeart);
    social::setVisible(this, "<_text>Dice", m_state == GiftStateHeart);
    social::setVisible(this, "<_text>Vip_dice_s", m_state != GiftStateMail);
    social::setVisible(this, "<_text>Vip_dice", m_state == GiftStateMail);
}

bool cGiftScene::listed(const cMailBoxInfo* mail) {
    cNavigationSystem* navigation = Navigation();
    // One hit, for 95 or for 143, is enough to hide the mail. The notice bar's count and the row
    // builder both use this test, so the number shown matches the rows made.
    return !navigation->CheckHasDirectRewardVector(mail->getUid(), 95) &&
           !navigation->CheckHasDirectRewardVector(mail->getUid(), 143);
}

void cGiftScene::setGiftViewNoticeBar() {
    const bool hearts = m_state == GiftStateHeart;
    social::setVisible(m_view, "<_scene>icon", hearts);
    social::setVisible(m_view, "<_scene>gift", !hearts);
    social::setVisible(m_view, "<text>notice_heart", hearts);
    social::setVisible(m_view, "<text>notice_gift", !hearts);
    cMailBox* box = Box();
    // The text stays empty when there is nothing to count, and setting it below then clears the
    // number of the previous state.
    std::string count;
    if (hearts) {
        if (box->GetTotalReceiveSPCount() > 0) {
            count = Text("mg1311");
            STRINGUTIL::replace(count, "##HEARTCOUNT##", box->GetTotalReceiveSPCount());
        }
    } else {
        std::vector<cMailBoxInfo*> mails;
        box->getMailboxesByLimitDate(mails);
        const long long shown = std::count_if(mails.begin(), mails.end(), [](const cMailBoxInfo* mail) { return listed(mail); });
        if (shown > 0) {
            count = Text("mg2845");
            // Mails use the same ##HEARTCOUNT## token as hearts; a text without that token would
            // show no number.
            STRINGUTIL::replace(count, "##HEARTCOUNT##", shown);
        }
    }
    social::setText(m_view, "<text>count", count);
    cMailBoxReceiver* receiver = cSingleton<cMailBoxReceiver>::getInstance();
    // Leaving here freezes only the two receive controls while the receiver works; the icons and
    // the count above have already been updated.
    if (receiver && receiver->isWorking()) return;
    // On the mail tab it is a currency item that turns the button on, so a list of other mails
    // alone shows the off picture.
    const bool any = hearts ? box->hasHeart() : box->hasCurrencyItem();
    social::setVisible(m_view, "<btn>Receive", any);
    social::setVisible(m_view, "<scene>Receive_off", !any);
}

void cGiftScene::setGiftViewItems() {
    CCQ7ScrollLayer* list = getList();
    if (list) {
        list->removeAllItems();
        // The lock spans all additions. Entries that cannot be shown are skipped with continue,
        // never with a return, so the unlock after the loops is always reached.
        list->lockUpdateItem();
        cMailBox* box = Box();
        if (m_state == GiftStateHeart) {
            if (cMailBox::ReceiveSPMap* hearts = box->GetReceiveSPList()) {
                for (const auto& entry : *hearts) {
                    cGiftInfoScene* row = entry.second ? cGiftInfoScene::node() : nullptr;
                    if (!row) continue;
                    // The row is filled before it joins the list. A heart row gets no popup
                    // pointer, while a mail row is handed this popup.
                    row->InitGiftInfo(entry.second.get());
                    list->addItem(row);
                }
            }
        } else {
            std::vector<cMailBoxInfo*> mails;
            box->getMailboxesByLimitDate(mails);
            for (cMailBoxInfo* mail : mails) {
                if (!listed(mail)) continue;
                cGiftInfoScene* row = cGiftInfoScene::node();
                if (!row) continue;
                row->InitGiftInfo(mail, this);
                list->addItem(row);
            }
        }
        list->unlockUpdateItem();
    }
    setGiftViewItemsBlankBg();
}

void cGiftScene::setGiftViewItemsAndRestoreScrollPosition() {
    CCQ7ScrollLayer* list = getList();
    // The index has to be read before the rebuild, which empties the list.
    const int first = list ? list->getIndexOfFirstVisibleItem() : 0;
    setGiftViewItems();
    // An old index beyond the new end is dropped. With row 12 first in view, a rebuilt list of 20
    // scrolls back to row 12, while one of 10 is left where the rebuild put it.
    if (list && first > 0 && first < list->getItemCount()) list->scrollToItemByIndex(first, 0.0f, 0.0f);
}

void cGiftScene::setGiftViewItem(const cMailBoxInfo* mail) {
    CCQ7ScrollLayer* list = getList();
    if (list && mail) {
        for (int i = 0; i < list->getItemCount(); ++i) {
            auto* row = dynamic_cast<cGiftInfoScene*>(list->getItemByIndex(i));
            if (row && row->isSameItem(mail)) {
                // Removing a row shifts the indexes behind it, so the loop stops at once; only the
                // first matching row goes.
                list->removeItem(row);
                break;
            }
        }
    }
    // The blank text can only become due when no row is left, so it is not looked at while rows
    // remain.
    if (!list || list->getItemCount() == 0) setGiftViewItemsBlankBg();
}

void cGiftScene::setGiftViewItemsBlankBg() {
    cMailBox* box = Box();
    const bool hearts = m_state == GiftStateHeart;
    // The mailbox's own total for the open tab decides about the blank text, not the number of
    // rows in the list.
    const int total = hearts ? box->GetTotalReceiveSPCount() : box->GetTotalMailBoxCount();
    social::setVisible(m_view, "<text>blank", total < 1);
    if (total < 1) social::setText(m_view, "<text>blank", Text(hearts ? "mg2874" : "mg3894"));
}

// --- paging and touches ---

void cGiftScene::scrollLayerScrolling(bool, bool bottom) {
    // Only the end of the list matters; scrolling at the top or in the middle asks for nothing.
    if (!bottom) return;
    cMailBox* box = Box();
    cNet* net = cSingleton<cNet>::getInstance();
    if (!net) return;
    if (m_state == GiftStateMail) {
        // The uid of the last mail by limit date goes with the request, to mark where the held
        // list ends.
        if (box->canReceiveMailboxFromServer()) net->SendCS_MAIL_BOX_LIMIT_DATE_LIST(box->getLastLimitDateMailUid());
    } else if (box->getMailboxHeartCount() < box->getTotalReceiveSPCount()) {
        // Hearts are asked for only while fewer are held than the total: 30 of 50 sends a request,
        // 50 of 50 does not.
        net->SendCS_SPOINT_RECEIVE_LIST();
    }
}

void cGiftScene::autoScrollTouchDisable(float seconds) {
    CCQ7ScrollLayer* list = getList();
    if (!list) return;
    list->setTouchEnable(false);
    // Dropping the pending timer makes a new call restart the wait. Two calls of 2 seconds, one
    // second apart, enable touches 3 seconds after the first; otherwise the first timer would end
    // the second wait early.
    unschedule(kTouchKey);
    scheduleOnce([this](float) {
        // The list is looked up again when the timer fires instead of being held by the timer.
        if (CCQ7ScrollLayer* shown = getList()) shown->setTouchEnable(true);
    }, seconds, kTouchKey);
}

bool cGiftScene::getScrollTouchEnable() const {
    CCQ7ScrollLayer* list = getList();
    // Without a list the answer is true, so a caller is not told that touches are blocked.
    return !list || list->getTouchEnable();
}

void cGiftScene::setGiftViewScrollbarLock(bool locked) {
    if (CCQ7ScrollLayer* list = getList()) list->setIsScrollLock(locked);
}

bool cGiftScene::checkIsSameMailBox(const cMailBoxInfo* mail) const {
    CCQ7ScrollLayer* list = getList();
    // Compares the mail with the rows on screen, not with the mailbox; without a list the loop
    // does not run and the answer is false.
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (auto* row = dynamic_cast<cGiftInfoScene*>(list->getItemByIndex(i)); row && row->isSameItem(mail)) return true;
    return false;
}

bool cGiftScene::checkIsSameSPoint(const cReceiveSocialPointInfo* heart) const {
    CCQ7ScrollLayer* list = getList();
    for (int i = 0; list && i < list->getItemCount(); ++i)
        if (auto* row = dynamic_cast<cGiftInfoScene*>(list->getItemByIndex(i)); row && row->isSameItem(heart)) return true;
    return false;
}

int cGiftScene::onscriptCommandMessage(const char* command, int a, int) {
    // Only the command "tab" is handled. With it, a = 1 opens mail and any other value opens
    // hearts; the answer is 100 when that tab has news and 1 otherwise.
    if (!command || std::strcmp(command, "tab") != 0) return 1;
    const eGiftState tab = a == 1 ? GiftStateMail : GiftStateHeart;
    setGiftState(tab);
    return Navigation()->hasNewMail(tab) ? 100 : 1;
}

// --- commands ---

void cGiftScene::didClickReceiveAll() { cSingleton<cMailBoxReceiver>::sharedClass()->startReceive(); }

void cGiftScene::showAskSendHeartAllPopup() {
    cMailBox* box = Box();
    // The hearts are collected before anything is asked, so the returns below skip only the offer
    // to send back, never the collecting.
    box->receiveHeartAll();
    const std::vector<cReceiveSocialPointInfo*> senders = box->getHeartsForSending();
    const int n = static_cast<int>(senders.size());
    if (n == 0) return;
    const cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    // A limit of -1 means no limit. With a limit of 100 and 95 points held, 5 senders still get
    // the offer (100), but 6 do not (101).
    if (me && LIMIT_RECV_SPOINT_COUNT != -1 && me->GetHaveSPoint() + n > LIMIT_RECV_SPOINT_COUNT) return;
    if (me && n > me->UI.nDailyReceiveSpointCount) return;
    std::string text;
    if (n == 1) {
        text = Text("s5425");
        STRINGUTIL::replace(text, "##USERNAME##", senders.front()->getSenderName());
    } else {
        text = Text("s5426");
        STRINGUTIL::replace(text, "##USERCOUNT##", n);
    }
    // The uids are copied because the answer comes later, when the heart objects may be gone;
    // clearing first keeps senders of an earlier offer out.
    m_sendBack.clear();
    for (const cReceiveSocialPointInfo* heart : senders) m_sendBack.push_back(heart->getSenderUid());
    cMessageBox::ShowMessageBox(1, text.c_str(), "mg3825", this, &cGiftScene::OnCommandAskSendHeartAll);
}

void cGiftScene::OnCommandAskSendHeartAll(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    // Only the yes button sends; the box is then removed whichever button was pressed.
    if (strcasecmp(name, "<btn>yesBtn") == 0) Box()->sendHearts(m_sendBack);
    if (cUiPopupLayer* layer = Popups()) layer->removeChildByTag(kMessageBoxTag, true);
}

void cGiftScene::closeGift() {
    if (m_closing) return;
    // Set before the scene is told and the popup closed, so a second close or a command arriving
    // meanwhile is ignored. It is never reset, as a popup closes once.
    m_closing = true;
    // Closing may drop the last other reference, so this one keeps the object alive until the
    // method returns.
    gfx::RefPtr<cGiftScene> keep(this);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr) scene->refreshAll(VantorCheckUpdateItem, nullptr);
    closePopup();
}

void cGiftScene::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || m_closing) return;
    const bool tab = strcasecmp(name, "<btn>off0") == 0 || strcasecmp(name, "<btn>off1") == 0;
    if (!social::commandPrologue(name, tab ? kSoundTab : -1)) return;
    gfx::RefPtr<cGiftScene> keep(this);
    if (strcasecmp(name, "<btn>off0") == 0) {
        setGiftState(GiftStateHeart);
    } else if (strcasecmp(name, "<btn>off1") == 0) {
        setGiftState(GiftStateMail);
    } else if (strcasecmp(name, "<btn>Receive") == 0) {
        if (m_state == GiftStateMail) {
            // The list goes back to its start before receive-all begins.
            if (CCQ7ScrollLayer* list = getList()) list->scrollTo(0.0f, 0.0f);
            cSingleton<cMailBoxReceiver>::sharedClass()->startReceive();
        } else {
            showAskSendHeartAllPopup();
        }
        social::playSound(7);
    } else if (strcasecmp(name, "<btn>close") == 0) {
        social::playSound(7);
        closeGift();
    }
}

void cGiftScene::onKeyReleased(int keyCode, gfx::Event* event) {
    cQ7PopupLayer::onKeyReleased(keyCode, event);
    // The base class handles the key first; should that already have closed the popup through
    // closeGift, m_closing turns this call into nothing.
    if (keyCode == kKeyBack) closeGift();
}
