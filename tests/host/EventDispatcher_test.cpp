// @file Tests of the event dispatcher: order, swallowing, stopped events, cancel, changes during a dispatch, keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/Event.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/Node.h"
#include "host/engine/Touch.h"

using namespace gfx;

namespace {

/// A touch listener that writes "<name>:<phase>" for every callback.
EventListenerTouchOneByOne* recordingListener(std::vector<std::string>* journal, const std::string& name,
                                              bool claim) {
    // The callbacks run long after this function has returned, so they copy the name, the claim
    // and the journal pointer. The journal itself must live as long as the listener can be called.
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [=](Touch*, Event*) {
        journal->push_back(name + ":began");
        // The answer to "began" decides whether this listener claims the touch and so gets its
        // later phases.
        return claim;
    };
    l->onTouchMoved = [=](Touch*, Event*) { journal->push_back(name + ":moved"); };
    l->onTouchEnded = [=](Touch*, Event*) { journal->push_back(name + ":ended"); };
    l->onTouchCancelled = [=](Touch*, Event*) { journal->push_back(name + ":cancelled"); };
    return l;
}

}  // namespace

// Tests drive the dispatcher directly through send, without an application or a view, so the order
// and number of callbacks depend only on the listeners they register.
class EventDispatcherTest : public HostEngineFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    /// Sends one touch event of `code` for touch `id` built by hand (as the library does).
    int send(EventTouch::EventCode code, int id) {
        // The touch and the event are created with one reference held here, and both are given
        // back after the dispatch. The result is the dispatcher's own count of deliveries, 0 when
        // nobody took the touch.
        Touch* touch = new Touch();
        // The position is the same for all touches, because the recording listeners do no hit
        // test; only the id tells touches apart.
        touch->setTouchInfo(id, 10, 10);
        EventTouch* event = new EventTouch(code);
        event->setTouches({touch});
        int delivered = dispatcher()->dispatchEvent(event);
        event->release();
        touch->release();
        return delivered;
    }
};

TEST_F(EventDispatcherTest, OrderIsNegativeFixedThenTopMostNodeDownThenPositiveFixed) {
    std::vector<std::string> journal;
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();  // child of b behind it: drawn before b
    scene->addChild(a, 0);
    scene->addChild(b, 1);
    b->addChild(c, -1);
    // The listeners are added in mixed order, so the sorted result cannot come from the order of
    // registration.
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "+3", false), 3);
    dispatcher()->addEventListenerWithSceneGraphPriority(recordingListener(&journal, "a", false), a);
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "-1", false), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recordingListener(&journal, "c", false), c);
    dispatcher()->addEventListenerWithSceneGraphPriority(recordingListener(&journal, "b", false), b);
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "-5", false), -5);
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "+1", false), 1);
    // Zero lies between the negative and the positive priorities, just where the listeners bound
    // to nodes take their turn.
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "zero", false), 0);  // refused

    send(EventTouch::EventCode::Began, 1);
    // Nodes are asked in reverse drawing order: a, c, b are drawn from back to front, so b hears
    // first and a last.
    EXPECT_EQ((std::vector<std::string>{"-5:began", "-1:began", "b:began", "c:began", "a:began", "+1:began",
                                        "+3:began"}),
              journal);
    // Eight were added, but the one at priority zero was never taken in.
    EXPECT_EQ(7u, test::listenersInDispatchOrder(EventListener::Type::TouchOneByOne).size());

    // Nodes that are paused or not running are skipped.
    journal.clear();
    // Pausing b silences b alone; its child c still gets the touch.
    b->pause();
    // Passing false leaves out the cleanup, so a falls silent merely because it is no longer
    // running.
    a->removeFromParentAndCleanup(false);
    send(EventTouch::EventCode::Began, 2);
    EXPECT_EQ((std::vector<std::string>{"-5:began", "-1:began", "c:began", "+1:began", "+3:began"}), journal);
}

TEST_F(EventDispatcherTest, SwallowTypesDecideWhetherLaterListenersSeeAClaimedTouch) {
    struct Row {
        const char* name;
        int swallowType;
        bool swallowFlag;
        // Whether the second listener gets the touch although the first has claimed it.
        bool laterSeesIt;
    } rows[] = {
        {"type 0 follows a clear flag", 0, false, true},
        {"type 0 follows a set flag", 0, true, false},
        {"type 1 swallows whatever the flag", 1, false, false},
        {"type 2 passes on whatever the flag", 2, true, true},
    };
    for (const auto& row : rows) {
        std::vector<std::string> journal;
        auto* first = recordingListener(&journal, "first", true);
        first->setSwallowType(row.swallowType);
        first->setSwallowTouches(row.swallowFlag);
        dispatcher()->addEventListenerWithFixedPriority(first, -2);
        // The later listener would claim too, so if it is silent the touch never got to it.
        dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "later", true), -1);

        send(EventTouch::EventCode::Began, 5);
        send(EventTouch::EventCode::Moved, 5);
        send(EventTouch::EventCode::Ended, 5);
        // One event passes through all listeners before the next is sent, so the expected entries
        // alternate by phase and not by listener.
        std::vector<std::string> expected = {"first:began"};
        if (row.laterSeesIt) expected.push_back("later:began");
        expected.push_back("first:moved");
        // A listener that never saw "began" could not claim the touch, so swallowing that one
        // phase hides the others as well.
        if (row.laterSeesIt) expected.push_back("later:moved");
        expected.push_back("first:ended");
        if (row.laterSeesIt) expected.push_back("later:ended");
        EXPECT_EQ(expected, journal) << row.name;
        // These listeners hold a pointer to this round's journal, which dies with the loop body,
        // and they would also mix into the next row.
        dispatcher()->removeAllEventListeners();
    }
}

TEST_F(EventDispatcherTest, OnlyClaimedTouchesGetMovedAndEnded) {
    std::vector<std::string> journal;
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "no", false), -1);
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "yes", true), 1);
    send(EventTouch::EventCode::Began, 1);
    send(EventTouch::EventCode::Moved, 1);
    // No listener holds a claim on touch 2, so the move is dropped, even though "yes" is tracking
    // touch 1 at that moment.
    send(EventTouch::EventCode::Moved, 2);  // never began
    send(EventTouch::EventCode::Ended, 1);
    // The first end released the claim, so the second finds nobody.
    send(EventTouch::EventCode::Ended, 1);  // already ended
    EXPECT_EQ((std::vector<std::string>{"no:began", "yes:began", "yes:moved", "yes:ended"}), journal);
}

TEST_F(EventDispatcherTest, StoppedEventsReachNoLaterListener) {
    std::vector<std::string> journal;
    auto* stopper = EventListenerTouchOneByOne::create();
    stopper->onTouchBegan = [&](Touch*, Event* e) {
        journal.push_back("stopper");
        e->stopPropagation();
        // Nothing is claimed and so nothing is swallowed: only the stopped event can explain why
        // "later" stays silent.
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(stopper, -1);
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "later", true), 1);
    send(EventTouch::EventCode::Began, 1);
    EXPECT_EQ((std::vector<std::string>{"stopper"}), journal);

    journal.clear();
    auto* back = EventListenerKeyboard::create();
    back->onKeyReleased = [&](int code, Event* e) {
        journal.push_back("first " + std::to_string(code));
        e->stopPropagation();
    };
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [&](int, Event*) { journal.push_back("second"); };
    dispatcher()->addEventListenerWithFixedPriority(back, -1);
    dispatcher()->addEventListenerWithFixedPriority(second, 1);
    // The key counts as handled although the event was stopped at the first listener.
    EXPECT_TRUE(entry::keyUp(KeyCode::Back));
    EXPECT_EQ((std::vector<std::string>{"first 6"}), journal);
}

TEST_F(EventDispatcherTest, SyntheticCancelReachesEveryListenerTrackingTheTouch) {
    std::vector<std::string> journal;
    auto* first = recordingListener(&journal, "first", true);
    // The first listener passes the touch on and the second swallows it, so two listeners track
    // the touch and the third never learns of it.
    first->setSwallowType(2);
    dispatcher()->addEventListenerWithFixedPriority(first, -1);
    auto* second = recordingListener(&journal, "second", true);
    second->setSwallowType(1);
    dispatcher()->addEventListenerWithFixedPriority(second, 1);
    dispatcher()->addEventListenerWithFixedPriority(recordingListener(&journal, "other", true), 2);
    send(EventTouch::EventCode::Began, 7);
    // Drops the two "began" entries, leaving only what the cancel causes.
    journal.clear();
    send(EventTouch::EventCode::Cancelled, 7);
    EXPECT_EQ((std::vector<std::string>{"first:cancelled", "second:cancelled"}), journal)
        << "the swallowed touch never reached \"other\"";
    journal.clear();
    // A cancel ends the claims just as a normal end does, so nothing is delivered any more.
    EXPECT_EQ(0, send(EventTouch::EventCode::Ended, 7)) << "cancel released the touch";
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchTakeEffectAfterIt) {
    std::vector<std::string> journal;
    auto* removed = recordingListener(&journal, "removed", false);
    auto* added = recordingListener(&journal, "added", false);
    // It is not registered until the callback runs, so nobody else holds it yet. The extra
    // reference keeps it alive until then and is given back at the end.
    added->retain();
    auto* changer = EventListenerTouchOneByOne::create();
    changer->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("changer");
        // This listener comes first, at -1, and removes one whose turn at 1 is still to come in
        // the same dispatch.
        dispatcher()->removeEventListener(removed);
        // The callback runs for both touches; the check keeps the second one from registering the
        // listener twice.
        if (!added->isRegistered()) dispatcher()->addEventListenerWithFixedPriority(added, -5);
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(changer, -1);
    dispatcher()->addEventListenerWithFixedPriority(removed, 1);
    send(EventTouch::EventCode::Began, 1);
    EXPECT_EQ((std::vector<std::string>{"changer"}), journal) << "removed gets nothing, added waits";
    journal.clear();
    send(EventTouch::EventCode::Began, 2);
    // At -5 the added listener comes before the changer, but only from the second touch on.
    EXPECT_EQ((std::vector<std::string>{"added:began", "changer"}), journal);
    added->release();
}

TEST_F(EventDispatcherTest, NodeDestroyedInsideItsOwnTouchCallback) {
    Scene* scene = runScene();
    Node* button = Node::create();
    scene->addChild(button);
    // The frame releases what create left in the autorelease pool, so removing the node from the
    // scene really drops the last ordinary reference.
    test::stepFrame(0.0f);  // the scene holds the only reference
    bool afterRemoval = false;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&, button](Touch*, Event* e) {
        button->removeFromParentAndCleanup(true);
        // A count of 1 after the removal is the dispatcher's own hold. It keeps both the node and
        // the event's current target valid until the callback has returned.
        afterRemoval = button->getReferenceCount() == 1 && e->getCurrentTarget() == button;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    send(EventTouch::EventCode::Began, 1);
    EXPECT_TRUE(afterRemoval) << "the dispatcher held the node through its callback";
    EXPECT_EQ(0u, dispatcher()->getListenerCount()) << "the destroyed node took its listener along";
    // The callback did claim the touch, but the claim went away with the listener, so the end of
    // the touch has no receiver.
    EXPECT_EQ(0, send(EventTouch::EventCode::Ended, 1));
}

TEST_F(EventDispatcherTest, KeysAndControllerCodesGoToTheirOwnListeners) {
    std::vector<std::string> journal;
    Scene* scene = runScene();
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](int code, Event*) { journal.push_back("key down " + std::to_string(code)); };
    keyboard->onKeyReleased = [&](int code, Event*) { journal.push_back("key up " + std::to_string(code)); };
    auto* pad = EventListenerController::create();
    pad->onKeyDown = [&](int code, Event*) { journal.push_back("pad down " + std::to_string(code)); };
    pad->onKeyUp = [&](int code, Event*) { journal.push_back("pad up " + std::to_string(code)); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);
    dispatcher()->addEventListenerWithFixedPriority(pad, 1);

    // Both kinds of listener are registered throughout, so each row shows that a code reaches one
    // of them and not the other. 1019 is one above ControllerR2 and already counts as an ordinary
    // key.
    struct Row {
        int code;
        std::vector<std::string> expected;
    } rows[] = {
        {KeyCode::Back, {"key down 6", "key up 6"}},
        {KeyCode::ControllerA, {"pad down 1004", "pad up 1004"}},
        {KeyCode::ControllerR2, {"pad down 1018", "pad up 1018"}},
        {1019, {"key down 1019", "key up 1019"}},
    };
    for (const auto& row : rows) {
        journal.clear();
        // One call sends both the press and the release, hence two entries per row.
        EXPECT_TRUE(test::pressKey(row.code)) << row.code;
        EXPECT_EQ(row.expected, journal) << row.code;
    }
    dispatcher()->removeEventListener(pad);
    // The keyboard listener is still registered, so the false answer also shows that a controller
    // code does not fall back to it.
    EXPECT_FALSE(entry::keyDown(KeyCode::ControllerB)) << "nobody listens to the controller any more";
}

TEST_F(EventDispatcherTest, AProbeTellsWhatATouchWouldMeetWithoutDeliveringIt) {
    // Each listener: its fixed priority (lower first), what its probe answers ('-' none set), whether it swallows.
    struct Listener {
        int priority;
        char probe;  // n none, b background, u button, ? unknown, - no probe
        bool swallows;
    };
    // The probe asks the listeners in priority order. One that answers None is passed over even if
    // it swallows. A background that does not swallow is remembered while the search goes on:
    // followed by a button the result is Button, followed by None it is Background. An unknown
    // answer or a missing probe, met first, makes the result Unknown.
    struct Row {
        const char* name;
        std::vector<Listener> listeners;
        TouchClaim expected;
    } rows[] = {
        {"nothing there", {}, TouchClaim::None},
        {"listeners that let it pass", {{-2, 'n', true}, {-1, 'n', true}}, TouchClaim::None},
        {"a background that keeps it", {{-2, 'n', true}, {-1, 'b', true}, {1, 'u', true}}, TouchClaim::Background},
        {"a button over a background", {{-2, 'u', true}, {-1, 'b', true}}, TouchClaim::Button},
        {"a background that lets it on to a button", {{-2, 'b', false}, {-1, 'u', true}}, TouchClaim::Button},
        {"a background that lets it on to nothing", {{-2, 'b', false}, {-1, 'n', true}}, TouchClaim::Background},
        {"a handler of its own first", {{-2, '?', true}, {-1, 'u', true}}, TouchClaim::Unknown},
        {"a listener without a probe", {{-2, '-', true}, {-1, 'b', true}}, TouchClaim::Unknown},
    };
    for (const Row& row : rows) {
        std::vector<std::string> journal;
        for (const Listener& entry : row.listeners) {
            // The listener would claim and record any real touch, so an empty journal afterwards
            // proves that probing calls none of the touch callbacks.
            auto* l = recordingListener(&journal, std::to_string(entry.priority), true);
            // Types 1 and 2 settle the matter by themselves, so the swallow flag need not be set.
            l->setSwallowType(entry.swallows ? 1 : 2);
            // Copied out so that the callback keeps the character itself and no reference into the
            // table.
            const char probe = entry.probe;
            if (probe != '-') {
                l->onTouchProbe = [probe](Touch*) {
                    return probe == 'b' ? TouchClaim::Background
                           : probe == 'u' ? TouchClaim::Button
                           : probe == '?' ? TouchClaim::Unknown
                                          : TouchClaim::None;
                };
            }
            dispatcher()->addEventListenerWithFixedPriority(l, entry.priority);
        }
        Touch* touch = new Touch();
        touch->setTouchInfo(3, 10, 10);
        EXPECT_EQ(row.expected, dispatcher()->probeTouch(touch)) << row.name;
        touch->release();
        EXPECT_TRUE(journal.empty()) << row.name;  // nothing delivered
        // The listeners point to this row's journal and would also answer the probe of the next
        // row, so they go before the loop body ends.
        dispatcher()->removeAllEventListeners();
    }
    // A disabled dispatcher delivers nothing: nothing would take the touch.
    auto* l = recordingListener(nullptr, "x", true);
    l->onTouchProbe = [](Touch*) { return TouchClaim::Button; };
    dispatcher()->addEventListenerWithFixedPriority(l, -1);
    dispatcher()->setEnabled(false);
    Touch* touch = new Touch();
    // While enabled, the probe set above would have made this Button.
    EXPECT_EQ(TouchClaim::None, dispatcher()->probeTouch(touch));
    touch->release();
    // The dispatcher is reached through the shared director, so it is switched on again rather
    // than left disabled for whatever runs next.
    dispatcher()->setEnabled(true);
}
