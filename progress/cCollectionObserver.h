// @file The collection observer: the subject that tells the collection views of collection events, and the
// interface every view element mixes in to hear them.
#pragma once

#include <cstddef>
#include <vector>

namespace gfx {
class Node;
}  // namespace gfx

/// The collection events (the `event` argument of `notify`); values 0 and 1 of the subject's array carry
/// what the event is about.
enum eCollectionEvent {
    COLLECTION_EVENT_COMPLETE = 0,       ///< a card set completed its character collection
    COLLECTION_EVENT_BUFF_LEVELUP = 1,   ///< a character collection's buff level rose
    COLLECTION_EVENT_BUFF_CHANGE = 2,    ///< a buff was switched: value 0 on/off, value 1 group index
    COLLECTION_EVENT_FOCUS = 3,          ///< value 0 the focused landmark or card id, -1 for none
    COLLECTION_EVENT_FOCUS_CLEAR = 4,    ///< every element drops its focus
    COLLECTION_EVENT_POPUP_CLOSE = 5,    ///< the card level popup closed (value 0 = -1)
    COLLECTION_EVENT_REGISTER = 6,       ///< value 0 the landmark registered or the card id set
    COLLECTION_EVENT_CARD_LEVELUP = 7,   ///< value 0 the card id whose level changed
    COLLECTION_EVENT_BOX_COMPLETE = 8,   ///< a landmark achievement's reward was received
    COLLECTION_EVENT_CARD_REFRESH = 9,   ///< the player's cards changed
};

class cSubjectInterface;

/// What every collection view element mixes in to hear collection events.
///
/// Points of attention:
/// - The subject does not own its observers. An observer leaves its subject when it is destroyed, and the view
///   elements leave it in `onExit` too, so the subject never calls one that is gone.
/// - An observer is registered with at most one subject at a time.
class cObserverInterface {
public:
    virtual ~cObserverInterface();
    virtual void onNotify(int event, gfx::Node* sender) = 0;

    /// True when the sender is this very object (the events an element sent itself are not for it).
    bool isCheckSender(gfx::Node* sender) const;
    /// Leaves the subject it is registered with; nothing when none.
    void removeFromSubject();
    cSubjectInterface* getSubject() const { return m_pSubject; }
    int getObserverTag() const { return m_iObserverID; }
    void setObserverTag(int tag) { m_iObserverID = tag; }

    int m_iObserverID = 0;  ///< 0 unless an id was given at registration

private:
    friend class cSubjectInterface;
    cSubjectInterface* m_pSubject = nullptr;  ///< the subject holding it, null when none
};

/// An ordered list of observers (not owned) and the two values that carry an event's subject.
///
/// What always holds: `notify` walks the live list by index, so an observer added during a pass is reached in the
/// same pass; a removal (or a clear) during a pass only marks the entries, which are dropped when the outermost
/// pass ends, so a removed observer is never called again.
///
/// Points of attention:
/// - `notify` skips the sender itself.
/// - `setArrData` / `getArrData` accept index 0 or 1 only; other indexes are ignored and read 0.
/// - Main thread only.
class cSubjectInterface {
public:
    enum { ARRAY_DATA_SIZE = 2 };
    virtual ~cSubjectInterface();

    /// Appends the observer (null ignored); an id above 0 is stored in it. One already in the list is not
    /// appended again; one registered with another subject leaves that one first.
    void addObserver(cObserverInterface* observer, int id = 0);
    /// Removes the first observer whose id is `id`.
    void removeObserver(int id);
    /// Removes that observer; nothing when it is not in the list.
    void removeObserver(cObserverInterface* observer);
    /// `onNotify(event, sender)` of every observer in list order, except the sender.
    void notify(int event, gfx::Node* sender);
    void clearObserver();

    void setArrData(int index, int value);
    int getArrData(int index) const;

    /// The observers in list order (removed ones left out).
    std::vector<cObserverInterface*> getObservers() const;
    bool hasObserver(const cObserverInterface* observer) const;

private:
    void drop(size_t index);
    void compact();

    std::vector<cObserverInterface*> m_observers;  ///< in order; null marks one removed during a pass
    int m_passDepth = 0;                           ///< notify passes running (nested ones count)
    int m_arrData[ARRAY_DATA_SIZE] = {0, 0};                     ///< value 0 the event's subject, value 1 a group index
};
