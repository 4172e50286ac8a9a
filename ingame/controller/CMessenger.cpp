// @file The delayed-telegram queue: posting, the tick, removal, pause and resume.
#include "ingame/controller/CMessenger.h"

#include "core/cCallTrace.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"

namespace {

gfx::Scheduler* scheduler() { return gfx::Director::getInstance()->getScheduler(); }

/// The game scene's invisible-process flag; not set without a game scene.
bool invisibleProcess() {
    // Without the shared data or a game scene the answer is false, so sendMessage1 lets messages
    // through.
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* scene = data ? data->getGameScene() : nullptr;
    return scene && scene->getInVisibleProcess();
}

}  // namespace

// --- receivers and records ---

CMessengerObject::~CMessengerObject() {
    // Withdraws all records that name this object as sender or receiver, so the queue does not
    // call or pass on a dead pointer later.
    if (CMessenger* queue = cSingleton<CMessenger>::getInstance()) queue->RemoveMessagesOfObject(this);
}

// Takes ownership of the telegram, which the destructor deletes. Sender and receiver are only
// referenced.
CDeliveryMessage::CDeliveryMessage(defaulTel* telegram, CMessengerObject* sender, CMessengerObject* receiver,
                                   int messageId, int64_t dueTime)
    : m_pTelegram(telegram), m_pSender(sender), m_pReceiver(receiver), m_nMessageId(messageId), m_nDueTime(dueTime) {}

CDeliveryMessage::~CDeliveryMessage() { delete m_pTelegram; }

// A null sender or receiver acts as a wildcard. Records already delivered or withdrawn do not
// match, even while they still sit in a list.
bool CDeliveryMessage::matches(int messageId, const CMessengerObject* sender, const CMessengerObject* receiver) const {
    return isValid() && m_nMessageId == messageId && (!sender || sender == m_pSender) &&
           (!receiver || receiver == m_pReceiver);
}

// --- the queue ---

CMessenger::CMessenger() { init(); }

CMessenger::~CMessenger() {
    cCallTrace::record("~CMessenger");
    // The tick must stop before the records go, or the scheduler would call into a destroyed
    // queue.
    scheduler()->unschedule(schedule_selector(CMessenger::dispatchDelayedMessage), this);
    for (CDeliveryMessage* record : m_activeList) delete record;
    for (CDeliveryMessage* record : m_incomingList) delete record;
    m_activeList.clear();
    m_incomingList.clear();
}

// Whole milliseconds: 2,500,000,000 ns gives 2500. Due times and the pause time use this same
// clock, so they can be compared and subtracted.
int64_t CMessenger::currentTime() { return static_cast<int64_t>(gfx::Clock::tickNanoseconds() / 1000000u); }

// The filtered way to post: while the scene's invisible-process flag is set, only ids in the
// always-pass range get through. The queue owns the telegram from this call on and deletes it when
// the message is dropped, so the caller must not use it afterwards.
void CMessenger::sendMessage1(defaulTel* telegram, int delayMs, CMessengerObject* sender, CMessengerObject* receiver,
                              int messageId) {
    const bool alwaysPasses = messageId >= TELEGRAM::kAlwaysPassFirst && messageId <= TELEGRAM::kAlwaysPassLast;
    if (!alwaysPasses && invisibleProcess()) {
        delete telegram;
        return;
    }
    sendMessage2(telegram, delayMs, sender, receiver, messageId);
}

// Posts without the filter. A message without a receiver is dropped here, because deliver calls
// the receiver unchecked.
void CMessenger::sendMessage2(defaulTel* telegram, int delayMs, CMessengerObject* sender, CMessengerObject* receiver,
                              int messageId) {
    if (!receiver) {
        delete telegram;
        return;
    }
    const int64_t due = currentTime() + static_cast<int64_t>(delayMs);
    // Goes to the incoming list, so a message posted by a receiver during a tick waits for the
    // next tick even with delay 0, and the running walk is not extended.
    m_incomingList.push_back(new CDeliveryMessage(telegram, sender, receiver, messageId, due));
}

void CMessenger::deliver(CDeliveryMessage* record) {
    record->m_bDone = true;  // before the call: a receiver that removes its own id gets it once
    // While the depth is above 0 no record may be freed: a walk further up the stack and the
    // running receiver still use them. It is a counter, not a flag, because a receiver can trigger
    // another delivery through RemoveMessage.
    ++m_nDeliveryDepth;
    record->m_pReceiver->OnMessage(record->m_pTelegram, record->m_nMessageId, record->m_pSender);
    --m_nDeliveryDepth;
}

// One tick: take over the new posts, deliver what is due, then free finished records. Delivery
// follows posting order, not due time: if A is posted with 50 ms and B after it with 10 ms, and
// both are due in the same tick, A goes first.
void CMessenger::dispatchDelayedMessage(float dt) {
    (void)dt;
    // The splice moves the nodes without copying and leaves the incoming list empty.
    m_activeList.splice(m_activeList.end(), m_incomingList);
    // Read once, so a slow receiver does not make later records due within the same tick.
    const int64_t now = currentTime();
    // The list only grows at the splice above; later posts go to the incoming list.
    for (CDeliveryMessage* record : m_activeList) {
        // The comparison is strict: a record due at 1000 is not delivered at 1000 but from 1001
        // on. Validity is tested at each step because an earlier receiver may have withdrawn this
        // record.
        if (record->isValid() && record->m_nDueTime < now) deliver(record);
    }
    if (m_nDeliveryDepth == 0) purgeInvalid();
}

// The one place that erases single records; call it only at delivery depth 0. Deleting a record
// also deletes its telegram.
void CMessenger::purgeInvalid() {
    for (std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        for (auto it = list->begin(); it != list->end();) {
            if ((*it)->isValid()) {
                ++it;
            } else {
                delete *it;
                it = list->erase(it);
            }
        }
    }
    m_bPurgePending = false;
}

// Withdraws all matching messages in both lists, or with dispatchFirst delivers them at once
// whatever their due time. Returns whether at least one matched. Records are only marked here; the
// next tick normally frees them.
bool CMessenger::RemoveMessage(int messageId, bool dispatchFirst, const CMessengerObject* sender,
                               const CMessengerObject* receiver) {
    bool matched = false;
    for (std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        // A delivery may post (appending to the incoming list) but never erases: the walk stays valid.
        for (CDeliveryMessage* record : *list) {
            if (!record->matches(messageId, sender, receiver)) continue;
            matched = true;
            if (dispatchFirst) {
                deliver(record);
            } else {
                record->m_bDone = true;
            }
        }
    }
    // Covers a receiver that called clear() during a delivery made above: the tick is then
    // unscheduled and would not free the records.
    if (m_nDeliveryDepth == 0 && m_bPurgePending) purgeInvalid();
    return matched;
}

bool CMessenger::IsValidMessage(int messageId, const CMessengerObject* sender, const CMessengerObject* receiver) const {
    for (const std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        for (const CDeliveryMessage* record : *list) {
            if (record->matches(messageId, sender, receiver)) return true;
        }
    }
    return false;
}

// Gives the time of the first match in list order, which need not be the one due soonest. Overdue
// and not found both give 0; IsValidMessage tells them apart.
int64_t CMessenger::GetMessageRemainTime(int messageId, const CMessengerObject* sender,
                                         const CMessengerObject* receiver) const {
    for (const std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        for (const CDeliveryMessage* record : *list) {
            if (!record->matches(messageId, sender, receiver)) continue;
            const int64_t remain = record->m_nDueTime - currentTime();
            return remain < 0 ? 0 : remain;
        }
    }
    return 0;
}

// Marks instead of erasing, so an object may be destroyed inside a delivery without breaking the
// walk in progress.
void CMessenger::RemoveMessagesOfObject(const CMessengerObject* object) {
    if (!object) return;
    for (std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        for (CDeliveryMessage* record : *list) {
            if (record->m_pSender == object || record->m_pReceiver == object) record->m_bDone = true;
        }
    }
}

void CMessenger::pause() {
    m_nPauseTime = currentTime();
    m_bPaused = true;
}

// Shifts due times by the time away: paused at 5000 and resumed at 8000, a message due at 6000
// moves to 9000 and still has 1000 ms left. Without a preceding pause it does nothing, as the
// stored pause time would be stale.
void CMessenger::resume() {
    if (!m_bPaused) return;
    m_bPaused = false;
    const int64_t away = currentTime() - m_nPauseTime;
    for (std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        for (CDeliveryMessage* record : *list) {
            if (record->isValid()) record->m_nDueTime += away;
        }
    }
}

// Empties the queue and stops the tick. Later posts are still accepted but wait until init()
// schedules the tick again.
void CMessenger::clear() {
    scheduler()->unschedule(schedule_selector(CMessenger::dispatchDelayedMessage), this);
    if (m_nDeliveryDepth > 0) {
        // A receiver is running: its telegram must outlive the call; delete once the delivery returned.
        for (std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
            for (CDeliveryMessage* record : *list) record->m_bDone = true;
        }
        // Tells RemoveMessage to free the marked records once its outermost delivery has returned;
        // a running tick purges at its end anyway.
        m_bPurgePending = true;
        return;
    }
    for (CDeliveryMessage* record : m_activeList) delete record;
    for (CDeliveryMessage* record : m_incomingList) delete record;
    m_activeList.clear();
    m_incomingList.clear();
}

bool CMessenger::init() {
    scheduler()->schedule(schedule_selector(CMessenger::dispatchDelayedMessage), this, kTickInterval, false);
    return true;
}

bool CMessenger::isTicking() const {
    return scheduler()->isScheduled(schedule_selector(CMessenger::dispatchDelayedMessage), this);
}

// Counts both lists but skips records that are done and only wait to be freed, so the number can
// be below the list sizes.
int CMessenger::getPendingCount() const {
    int count = 0;
    for (const std::list<CDeliveryMessage*>* list : {&m_activeList, &m_incomingList}) {
        for (const CDeliveryMessage* record : *list) count += record->isValid() ? 1 : 0;
    }
    return count;
}
