// @file The delayed-telegram queue of a running game: telegrams, their receivers and the queue itself.
#pragma once

#include <cstdint>
#include <list>

#include "core/cSingleton.h"
#include "host/engine/Node.h"

/// Base of every telegram argument pack. A pack type is named `st` + the operation it carries and adds that
/// operation's arguments (after delay and sender) as plain fields, in order.
struct defaulTel {
    virtual ~defaulTel() = default;
    int32_t iReserved = 0;  ///< set to 0 by every posting site
};

/// Pack of the operations whose one argument is an int.
struct stPNumTel : defaulTel {
    int32_t iValue = 0;  ///< the argument
};

/// A telegram receiver. The telegram stays owned by the queue: a receiver reads it and never deletes it.
///
/// Points of attention:
/// - Destroying a receiver drops every queued telegram it sent or should receive, undelivered.
class CMessengerObject {
public:
    /// 1 when this receiver handled `messageId`, 0 otherwise.
    virtual int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) = 0;

protected:
    CMessengerObject() = default;
    CMessengerObject(const CMessengerObject&) = default;
    CMessengerObject& operator=(const CMessengerObject&) = default;
    virtual ~CMessengerObject();
};

/// One queued telegram. Owns its pack.
class CDeliveryMessage {
public:
    CDeliveryMessage(defaulTel* telegram, CMessengerObject* sender, CMessengerObject* receiver, int messageId,
                     int64_t dueTime);
    virtual ~CDeliveryMessage();
    CDeliveryMessage(const CDeliveryMessage&) = delete;
    CDeliveryMessage& operator=(const CDeliveryMessage&) = delete;

    /// Present, not done and with a receiver.
    bool isValid() const { return !m_bDone && m_pReceiver != nullptr; }
    /// Valid with this id; a null sender or receiver in the query matches any.
    bool matches(int messageId, const CMessengerObject* sender, const CMessengerObject* receiver) const;

    defaulTel* m_pTelegram;          ///< owned; null for operations without arguments
    CMessengerObject* m_pSender;     ///< passed to the receiver; may be null
    CMessengerObject* m_pReceiver;   ///< never null while queued
    int m_nMessageId;                ///< telegram id (TelegramIds.h)
    int64_t m_nDueTime;              ///< queue clock (ms) after which it is delivered
    bool m_bDone = false;            ///< delivered or removed; deleted at the next tick
};

/// The delayed-telegram queue (cSingleton<CMessenger>): delayed presentation calls and deferred answers wait
/// here until their due time and are delivered by a tick registered directly with the engine's scheduler
/// (every 0.01667 s), so it runs without being in a scene.
///
/// What always holds: delivery within one tick follows posting order, not due time; a telegram posted during a
/// delivery waits for the next tick, even with delay 0; every record owns its pack and deletes it.
///
/// The clock is the engine's monotonic tick in milliseconds (`gfx::Clock::tickNanoseconds`), so tests step it
/// and a change of the wall clock moves no due time.
///
/// Points of attention:
/// - Main thread only; no locks.
/// - A telegram is marked done before its receiver is called: the receiver may remove, post or clear freely
///   and is never handed the same telegram twice.
/// - `clear` inside a delivery only marks the records done; they are deleted once the delivery returned.
class CMessenger : public gfx::Node, public cSingleton<CMessenger> {
public:
    static constexpr float kTickInterval = 0.01667f;  ///< seconds between ticks (not exactly 1/60)

    CMessenger();
    ~CMessenger() override;

    /// The queue clock: milliseconds of the engine's monotonic tick.
    static int64_t currentTime();

    /// The posting call of every delayed operation: outside 295..336 a telegram is dropped (and deleted) while
    /// the game scene reports its invisible-process flag; otherwise `sendMessage2`.
    void sendMessage1(defaulTel* telegram, int delayMs, CMessengerObject* sender, CMessengerObject* receiver,
                      int messageId);
    /// Queues the telegram due at now + delayMs; without a receiver the telegram is deleted.
    void sendMessage2(defaulTel* telegram, int delayMs, CMessengerObject* sender, CMessengerObject* receiver,
                      int messageId);
    /// The tick: takes in the telegrams posted since the last tick, delivers every one due before now in list
    /// order and deletes the done ones.
    void dispatchDelayedMessage(float dt);

    /// Every matching telegram (active list, then incoming) is delivered at once when `dispatchFirst`, then
    /// dropped. True when at least one matched.
    bool RemoveMessage(int messageId, bool dispatchFirst, const CMessengerObject* sender,
                       const CMessengerObject* receiver);
    bool IsValidMessage(int messageId, const CMessengerObject* sender, const CMessengerObject* receiver) const;
    /// Milliseconds until the first matching telegram is due; 0 when overdue or none matches.
    int64_t GetMessageRemainTime(int messageId, const CMessengerObject* sender,
                                 const CMessengerObject* receiver) const;
    /// Drops every telegram the object sent or should receive, undelivered (called by its destructor).
    void RemoveMessagesOfObject(const CMessengerObject* object);

    /// Remembers now; `resume` then shifts every waiting telegram by the time away. Replaces the node's pause:
    /// the tick keeps running.
    void pause() override;
    /// Adds the time since `pause` to every waiting due time; nothing without a pending pause.
    void resume() override;
    /// Stops the tick and deletes every telegram.
    void clear();
    /// Registers the tick (0.01667 s, not paused). Called by the constructor and at every game start.
    bool init() override;

    // --- inspection ---
    bool isTicking() const;
    /// Telegrams still to deliver (valid ones of both lists).
    int getPendingCount() const;

private:
    /// Deletes the records that are no longer valid from both lists.
    void purgeInvalid();
    void deliver(CDeliveryMessage* record);

    std::list<CDeliveryMessage*> m_activeList;    ///< watched for their due time, posting order
    std::list<CDeliveryMessage*> m_incomingList;  ///< posted since the last tick began, posting order
    int64_t m_nPauseTime = 0;                     ///< clock value taken by `pause`
    bool m_bPaused = false;                       ///< a pause waits for its resume
    int m_nDeliveryDepth = 0;                     ///< deliveries in progress (nested through RemoveMessage)
    bool m_bPurgePending = false;                 ///< a clear during a delivery left records to delete
};
