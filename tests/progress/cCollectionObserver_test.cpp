// @file Tests of the collection observer: the pass over a list that changes under it, the sender rule, ids and the
// two array values.
#include "progress/cCollectionObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/HostEngineFixture.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"

namespace {

/// A node that records the events it hears into a shared log and may run a hook when it hears one.
class ObserverProbe : public gfx::Node, public cObserverInterface {
public:
    // The log is borrowed, not owned, so it must outlive the probe.
    ObserverProbe(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void onNotify(int event, gfx::Node*) override {
        // Recorded before the hook runs, so the log keeps the order of the calls whatever the hook
        // does to the list. Event 6 heard by "a" becomes "a:6".
        m_log->push_back(m_name + ":" + std::to_string(event));
        if (hook) hook();
    }
    std::function<void()> hook;  ///< runs after recording

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class CollectionObserverTest : public HostEngineFixture {
protected:
    // Returns a borrowed pointer. Setting the matching handle in m_probes to null destroys the
    // probe, which is how a test makes an observer vanish in the middle of a pass.
    ObserverProbe* probe(const std::string& name) {
        m_probes.push_back(gfx::RefPtr<ObserverProbe>(new ObserverProbe(name, &log)));
        m_probes.back()->release();  // the handle keeps the only reference
        return m_probes.back().get();
    }
    // Members are destroyed in reverse order: the probes go first, while the subject and the log
    // they point to still exist.
    std::vector<std::string> log;
    cSubjectInterface subject;
    std::vector<gfx::RefPtr<ObserverProbe>> m_probes;
};

TEST_F(CollectionObserverTest, APassReachesAdditionsSkipsRemovalsAndNeverCallsADestroyedElement) {
    ObserverProbe* a = probe("a");
    // No local pointer is kept, because this probe is destroyed during the pass; it is reached as
    // m_probes[1].
    probe("b");
    ObserverProbe* c = probe("c");
    ObserverProbe* late = probe("late");
    subject.addObserver(a);
    subject.addObserver(m_probes[1].get());
    subject.addObserver(c);
    // During the first pass a adds an element, removes c and destroys b (its last reference goes).
    bool first = true;
    a->hook = [&] {
        // Limits the changes to the first pass, so the second notify() shows the list as the first
        // one left it.
        if (!first) return;
        first = false;
        subject.addObserver(late);
        subject.removeObserver(c);
        m_probes[1] = nullptr;
    };
    subject.notify(COLLECTION_EVENT_REGISTER, nullptr);
    // The list starts as a, b, c. The hook appends late, marks c and destroys b, so after a the
    // same pass goes straight on to late.
    EXPECT_EQ(log, (std::vector<std::string>{"a:6", "late:6"}));
    EXPECT_EQ(subject.getObservers(), (std::vector<cObserverInterface*>{a, late}))
        << "the marked entries were dropped once the pass ended";
    // A removed observer loses its subject, even though its entry was only marked while the pass
    // was running.
    EXPECT_EQ(c->getSubject(), nullptr);

    log.clear();
    subject.notify(COLLECTION_EVENT_FOCUS, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3", "late:3"}));
}

TEST_F(CollectionObserverTest, AClearDuringAPassKeepsWhatIsRegisteredAfterIt) {
    ObserverProbe* a = probe("a");
    ObserverProbe* b = probe("b");
    ObserverProbe* again = probe("again");
    subject.addObserver(a);
    subject.addObserver(b);
    bool first = true;
    a->hook = [&] {
        // Without this guard the test would not end: a registers itself again, is reached again in
        // the same pass, and would clear and register once more each time.
        if (!first) return;
        first = false;
        subject.clearObserver();
        subject.addObserver(again);
        subject.addObserver(a);
    };
    subject.notify(COLLECTION_EVENT_FOCUS_CLEAR, nullptr);
    // Trace: a hears the event and clears the list, then again and a are added behind the running
    // pass, which goes on to reach them in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"a:4", "again:4", "a:4"}))
        << "b was cleared before its turn; a registered again is reached again";
    EXPECT_EQ(subject.getObservers(), (std::vector<cObserverInterface*>{again, a}));
}

TEST_F(CollectionObserverTest, TheSenderDoesNotHearItsOwnEventAndAnIdNamesAnObserver) {
    ObserverProbe* a = probe("a");
    ObserverProbe* b = probe("b");
    subject.addObserver(a);
    subject.addObserver(b, 701);
    subject.addObserver(a);  // already in: not twice
    EXPECT_EQ(b->m_iObserverID, 701);
    EXPECT_EQ(a->m_iObserverID, 0);
    EXPECT_TRUE(a->isCheckSender(a));
    EXPECT_FALSE(a->isCheckSender(b));
    // A null sender matches no observer, so an event sent without a sender reaches everyone.
    EXPECT_FALSE(a->isCheckSender(nullptr));

    subject.notify(COLLECTION_EVENT_FOCUS, a);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3"}));

    // 702 was given to no observer, so this removes nothing; 701 then takes out b alone.
    subject.removeObserver(702);
    subject.removeObserver(701);
    EXPECT_EQ(subject.getObservers(), (std::vector<cObserverInterface*>{a}));
    subject.addObserver(nullptr);
    EXPECT_EQ(subject.getObservers().size(), 1u);
}

TEST_F(CollectionObserverTest, ASubjectThatGoesFirstIsForgottenByItsObservers) {
    ObserverProbe* a = probe("a");
    {
        cSubjectInterface shortLived;
        shortLived.addObserver(a);
        EXPECT_EQ(a->getSubject(), &shortLived);
        // An observer belongs to one subject at a time, so adding it here takes it out of
        // shortLived. It is added back below so that shortLived still holds it when the block
        // ends.
        subject.addObserver(a);  // moves
        EXPECT_FALSE(shortLived.hasObserver(a));
        shortLived.addObserver(a);
    }
    EXPECT_EQ(a->getSubject(), nullptr);
    EXPECT_FALSE(subject.hasObserver(a));
    a->removeFromSubject();  // nothing to leave
}

TEST_F(CollectionObserverTest, ArrayValuesTakeIndexZeroAndOneOnly) {
    // Indexes 2 and -1 lie outside the two values: the write is ignored and the read gives 0, not
    // the 9 passed in.
    const struct {
        int index;
        int value;
        int read;
    } rows[] = {{0, 42, 42}, {1, -1, -1}, {2, 9, 0}, {-1, 9, 0}};
    for (const auto& row : rows) {
        subject.setArrData(row.index, row.value);
        EXPECT_EQ(subject.getArrData(row.index), row.read) << "index " << row.index;
    }
    // Read again after the loop to show that the two refused writes did not spill into the valid
    // values.
    EXPECT_EQ(subject.getArrData(0), 42);
    EXPECT_EQ(subject.getArrData(1), -1);
}

}  // namespace
