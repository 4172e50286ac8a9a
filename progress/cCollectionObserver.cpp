// @file The collection observer.
#include "progress/cCollectionObserver.h"

#include <algorithm>

#include "host/engine/Node.h"

// Links a subject and its observers in both directions, so either side may be destroyed first: an
// observer's destructor takes it out of the list, and a subject's destructor nulls the back
// pointers still aimed at it. While m_passDepth is above zero, drop nulls an entry instead of
// erasing it. The outermost notify then calls compact to close the gaps.
cObserverInterface::~cObserverInterface() { removeFromSubject(); }

bool cObserverInterface::isCheckSender(gfx::Node* sender) const {
    // Node and cObserverInterface are separate bases of one object and may have different
    // addresses, so the sender is cross-cast before comparing. A sender that is no observer casts
    // to null and never matches.
    return sender && dynamic_cast<const cObserverInterface*>(sender) == this;
}

void cObserverInterface::removeFromSubject() {
    if (m_pSubject) m_pSubject->removeObserver(this);
}

cSubjectInterface::~cSubjectInterface() {
    for (cObserverInterface* observer : m_observers) {
        if (observer) observer->m_pSubject = nullptr;
    }
}

void cSubjectInterface::addObserver(cObserverInterface* observer, int id) {
    if (!observer) return;
    // Stored before the duplicate check, so adding a listed observer again with a new id changes
    // the id but keeps its place.
    if (id > 0) observer->m_iObserverID = id;
    if (observer->m_pSubject == this && hasObserver(observer)) return;
    if (observer->m_pSubject) observer->m_pSubject->removeObserver(observer);
    observer->m_pSubject = this;
    m_observers.push_back(observer);
}

void cSubjectInterface::removeObserver(int id) {
    for (size_t i = 0; i < m_observers.size(); ++i) {
        if (m_observers[i] && m_observers[i]->m_iObserverID == id) {
            drop(i);
            return;
        }
    }
}

void cSubjectInterface::removeObserver(cObserverInterface* observer) {
    if (!observer) return;
    for (size_t i = 0; i < m_observers.size(); ++i) {
        if (m_observers[i] == observer) {
            drop(i);
            return;
        }
    }
}

void cSubjectInterface::drop(size_t index) {
    // Must come before the entry is nulled or erased, and needs a non-null entry; the callers
    // check that.
    m_observers[index]->m_pSubject = nullptr;
    if (m_passDepth > 0) {
        // Erasing here would shift later entries under a running notify: with index 0 erased while
        // i is 0, the next observer moves to 0 and the loop goes on at 1, skipping it.
        m_observers[index] = nullptr;
    } else {
        m_observers.erase(m_observers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void cSubjectInterface::compact() {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr), m_observers.end());
}

void cSubjectInterface::notify(int event, gfx::Node* sender) {
    ++m_passDepth;
    // By index over the live list: entries appended meanwhile are reached, removed ones are null.
    for (size_t i = 0; i < m_observers.size(); ++i) {
        cObserverInterface* observer = m_observers[i];
        if (!observer || observer->isCheckSender(sender)) continue;
        observer->onNotify(event, sender);
    }
    if (--m_passDepth == 0) compact();
}

void cSubjectInterface::clearObserver() {
    // Runs backwards because drop may erase, which would shift the entries a forward loop has yet
    // to visit.
    for (size_t i = m_observers.size(); i-- > 0;) {
        if (m_observers[i]) drop(i);
    }
}

void cSubjectInterface::setArrData(int index, int value) {
    if (index >= 0 && index < ARRAY_DATA_SIZE) m_arrData[index] = value;
}

int cSubjectInterface::getArrData(int index) const {
    return index >= 0 && index < ARRAY_DATA_SIZE ? m_arrData[index] : 0;
}

std::vector<cObserverInterface*> cSubjectInterface::getObservers() const {
    std::vector<cObserverInterface*> live;
    for (cObserverInterface* observer : m_observers) {
        if (observer) live.push_back(observer);
    }
    return live;
}

bool cSubjectInterface::hasObserver(const cObserverInterface* observer) const {
    return observer && std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}
