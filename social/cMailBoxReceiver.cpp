// @file Receive-all: collects the currency mails of the mailbox one receive request at a time.
#include "social/cMailBoxReceiver.h"

#include <vector>

#include "core/cCallTrace.h"
#include "data/cMailBoxInfo.h"
#include "net/cNet.h"
#include "social/cMailBox.h"
#include "social/cMailboxReceiveResultPopup.h"

namespace {

// Collects currency mails through a state machine that advances on the server's answers. A run
// copies the mails that fit into a work list and sends one request; an answer arriving in
// onReceive is added up and triggers the next. When the list runs out, the run either ends or asks
// for another mail page, and didUpdateMailbox resumes it. setState acts as well as stores, so one
// call can pass through several states before it returns.
cMailBox* Box() { return cSingleton<cMailBox>::sharedClass(); }

bool InRange(int type) { return type >= 0 && type < cMailBoxReceiver::kCurrencyTypeCount; }

}  // namespace

cMailBoxReceiver::cMailBoxReceiver() = default;
// Defined here because the work list owns cMailBoxInfo objects, which the header only
// forward-declares; unique_ptr needs the complete type to delete them.
cMailBoxReceiver::~cMailBoxReceiver() = default;

void cMailBoxReceiver::initialize() {
    m_work.clear();
    for (int type = 0; type < kCurrencyTypeCount; ++type) m_willReceive[type] = 0;
    initCurrency();
    m_skipped = false;
    m_state = kIdle;
}

void cMailBoxReceiver::initCurrency() {
    for (int type = 0; type < kCurrencyTypeCount; ++type) {
        m_received[type] = 0;
        m_receivedCount[type] = 0;
    }
    m_snapshot = 0;
}

void cMailBoxReceiver::copyWillReceiveCounts() {
    const cMailBox* box = Box();
    for (int type = 1; type < kCurrencyTypeCount; ++type) m_willReceive[type] = box->getTotalCountItemCurrency(type);
}

void cMailBoxReceiver::startReceive() {
    initialize();
    copyWillReceiveCounts();
    cMailboxReceiveResultPopup::show(this);
    continueReceive();
}

void cMailBoxReceiver::continueReceive() {
    std::vector<cMailBoxInfo*> mails;
    Box()->getMailboxesForCurrency(mails);
    // The mailbox keeps ownership of these mails and can drop them while requests are pending, so
    // the work list holds copies.
    for (const cMailBoxInfo* mail : mails) m_work.emplace_back(cMailBoxInfo::create(mail));
    copyWillReceiveCounts();
    setState(kReceiving);
}

void cMailBoxReceiver::setState(int state) {
    m_state = state;
    if (state == kReceiving) {
        sendReceiveMailboxToServer();
    } else if (state == kAskingMore) {
        cMailBox* box = Box();
        box->receiveMailboxLimitDateList();
        // Without a request on its way (not logged in, not connected) no page will come to go on with.
        if (!box->isUpdateMailbox()) m_state = kDoneWithMailsLeft;
    }
    cMailboxReceiveResultPopup::refreshShown();
}

void cMailBoxReceiver::sendReceiveMailboxToServer() {
    if (m_state != kReceiving) return;
    cMailBox* box = Box();
    while (!m_work.empty()) {
        std::unique_ptr<cMailBoxInfo> mail = std::move(m_work.front());
        m_work.pop_front();
        // Checked again at sending time, since the player's amounts may have changed after the
        // list was built.
        if (!box->playerCanReceiveMailboxItem(mail.get())) {
            m_skipped = true;
            continue;
        }
        cNet* net = cSingleton<cNet>::getInstance();
        // A request that cannot go out would never be answered: stop rather than wait for it.
        if (!net || !net->SendCS_RECEIVED_MAILBOX(mail.get(), false, nullptr)) setState(kStopped);
        return;
    }
    if (shouldReceiveMailboxFromServer()) {
        // Taken before the state change, because that sends the request at once.
        m_snapshot = box->getMailboxItemCount();
        setState(kAskingMore);
    } else {
        setState(m_skipped ? kDoneWithMailsLeft : kDone);
    }
}

void cMailBoxReceiver::onReceive(const cMailBoxInfo* mail) {
    cCallTrace::recordCall("cMailBoxReceiver::onReceive", mail ? "info" : "null");
    if (!mail) {
        setState(kStopped);
        return;
    }
    // A mail of category 1 with quantity 500 adds 500 to m_received[5] and 1 to
    // m_receivedCount[5]. Type 0 is not counted, but the next request still goes out.
    const int type = cMailBox::currencyTypeOfCategory(mail->getCategory());
    if (type != 0) {
        m_received[type] += mail->getQuantity();
        ++m_receivedCount[type];
    }
    sendReceiveMailboxToServer();
    cMailboxReceiveResultPopup::refreshShown();
}

void cMailBoxReceiver::didUpdateMailbox() {
    cCallTrace::record("cMailBoxReceiver::didUpdateMailbox");
    if (m_state != kAskingMore) return;
    // An unchanged count ends the run, so mails that do not fit cannot keep it asking: 20 held
    // before and 20 after gives state 5.
    if (Box()->getMailboxItemCount() == m_snapshot) {
        setState(kDoneWithMailsLeft);
    } else {
        continueReceive();
    }
}

int32_t cMailBoxReceiver::getWillReceiveCurrencyCount(int type) const { return InRange(type) ? m_willReceive[type] : 0; }

int64_t cMailBoxReceiver::getReceiveCurrency(int type) const { return InRange(type) ? m_received[type] : 0; }

int32_t cMailBoxReceiver::getReceiveCurrencyCount(int type) const {
    return InRange(type) ? m_receivedCount[type] : 0;
}

bool cMailBoxReceiver::shouldReceiveMailboxFromServer() const { return Box()->hasCurrencyItem(); }
