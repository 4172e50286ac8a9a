// @file Tests of the ease actions and their timing curves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ActionProbe.h"
#include "host/engine/ActionEase.h"
#include "host/engine/Actions.h"

using namespace gfx;
using action_test::ActionFixture;
using action_test::Probe;

namespace {

// One curve under test. It holds a factory rather than a finished action, so each test can wrap a
// new inner action of its own choice.
struct EaseRow {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> make;
    float at03;  ///< eased progress at t = 0.3 (standard curve, computed independently)
    float at08;  ///< eased progress at t = 0.8
};

// The expected numbers can be checked by hand. EaseInOut with rate 2 gives 0.5 * 0.6^2 = 0.18 at
// 0.3 and 1 - 0.5 * 0.4^2 = 0.92 at 0.8; EaseExponentialIn gives 2^(10 * (0.3 - 1)) = 2^-7 =
// 0.0078125. The elastic and back curves leave the range 0 to 1, so negative values and values
// above 1 are correct here.
const std::vector<EaseRow>& easeRows() {
    static const std::vector<EaseRow> rows = {
        {"EaseIn 2.1", [](ActionInterval* a) { return EaseIn::create(a, 2.1f); }, 0.079791f, 0.625877f},
        {"EaseOut 2.1", [](ActionInterval* a) { return EaseOut::create(a, 2.1f); }, 0.563651f, 0.899192f},
        {"EaseInOut 2", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.18f, 0.92f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.108993f, 0.690983f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.453990f, 0.951057f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.206107f, 0.904508f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.0078125f, 0.25f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.875f,
         0.996094f},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.03125f,
         0.992188f},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.003906f, -0.125f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.875f, 1.001953f},
        {"EaseElasticOut 0.4", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.4f); }, 1.0f,
         0.996094f},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.069375f, 0.6975f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.680625f, 0.94f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.080200f, 0.294198f},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.907132f, 1.046451f},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.078833f, 1.092556f},
    };
    return rows;
}

}  // namespace

class ActionEaseTest : public ActionFixture {};

TEST_F(ActionEaseTest, EveryCurveStartsAtZeroEndsAtOneAndFollowsItsStandardShape) {
    for (const EaseRow& row : easeRows()) {
        Probe* inner = Probe::create(1.0f, &journal, row.name);
        ActionEase* ease = row.make(inner);
        ASSERT_NE(nullptr, ease) << row.name;
        // Both ends are compared exactly, not nearly. The plain exponential formula gives 2^-10,
        // about 0.001, at t = 0, so such a curve has to treat its ends apart for a move to start
        // and land without a jump.
        EXPECT_EQ(0.0f, ease->ease(0.0f)) << row.name;
        EXPECT_EQ(1.0f, ease->ease(1.0f)) << row.name;
        EXPECT_NEAR(row.at03, ease->ease(0.3f), 2e-5) << row.name;
        EXPECT_NEAR(row.at08, ease->ease(0.8f), 2e-5) << row.name;
        // Drives the ease by hand, without a running node, to see what it hands to the inner
        // action.
        ease->update(0.3f);
        EXPECT_FLOAT_EQ(ease->ease(0.3f), inner->lastT) << row.name << ": the inner action gets the eased value";
    }
}

TEST_F(ActionEaseTest, AnEasedMoveLandsExactlyOnItsEndAndShowsTheCurveOnTheWay) {
    for (const EaseRow& row : easeRows()) {
        Node* target = Node::create();
        scene->addChild(target);
        target->runAction(row.make(MoveTo::create(1.0f, Vec2(100.0f, -50.0f))));
        step(0.3f);
        // The move starts at x = 0 and ends at 100, so x is the curve value times 100. EaseBackIn
        // stands near -8 here: the node first moves backwards.
        EXPECT_NEAR(100.0f * row.at03, target->getPositionX(), 5e-3) << row.name;
        step(0.7f);
        // The second step completes the one-second duration. An exact match is required because
        // the ease must hand on a progress of exactly 1, and the finished action must be gone
        // within the same step.
        EXPECT_EQ(Vec2(100.0f, -50.0f), target->getPosition()) << row.name;
        EXPECT_EQ(0u, target->getNumberOfRunningActions()) << row.name;
    }
}

TEST_F(ActionEaseTest, EasesStartAndStopTheirInnerActionAndTakeItsDuration) {
    Probe* inner = Probe::create(0.4f, &journal, "inner");
    inner->retain();  // read after the finished ease is gone
    ActionEase* ease = EaseSineOut::create(inner);
    EXPECT_FLOAT_EQ(0.4f, ease->getDuration());
    EXPECT_EQ(inner, ease->getInnerAction());
    node->runAction(ease);
    // Two steps of 0.2 make up the inner duration of 0.4. The journal then shows one start and one
    // stop, so the ease passes both on and does not restart the inner action.
    step(0.2f);
    step(0.2f);
    EXPECT_EQ("inner:start inner:stop", journalText());
    EXPECT_EQ(1.0f, inner->lastT);
    inner->release();
}

TEST_F(ActionEaseTest, CloneKeepsKindAndParametersAndReverseSwapsInAndOut) {
    // The reference to type_info is valid for the whole run, as typeid objects live until the
    // program ends. The ease pointers are not retained; they stay usable because no frame is
    // stepped in this test, and it is the step that drains the pool.
    struct Row {
        const char* name;
        ActionEase* ease;
        const std::type_info& reverseType;
    };
    // Makes a new inner action on each call, so that no two eases in the table share one.
    auto move = [] { return MoveBy::create(1.0f, Vec2(10.0f, 0.0f)); };
    const Row rows[] = {
        {"EaseIn", EaseIn::create(move(), 7.0f), typeid(EaseOut)},
        {"EaseOut", EaseOut::create(move(), 1.2f), typeid(EaseIn)},
        {"EaseInOut", EaseInOut::create(move(), 2.0f), typeid(EaseInOut)},
        {"EaseSineIn", EaseSineIn::create(move()), typeid(EaseSineOut)},
        {"EaseSineInOut", EaseSineInOut::create(move()), typeid(EaseSineInOut)},
        {"EaseExponentialOut", EaseExponentialOut::create(move()), typeid(EaseExponentialIn)},
        {"EaseElasticOut", EaseElasticOut::create(move(), 0.4f), typeid(EaseElasticIn)},
        {"EaseBounceOut", EaseBounceOut::create(move()), typeid(EaseBounceIn)},
        {"EaseBackIn", EaseBackIn::create(move()), typeid(EaseBackOut)},
        {"EaseBackInOut", EaseBackInOut::create(move()), typeid(EaseBackInOut)},
    };
    for (const Row& row : rows) {
        ASSERT_NE(nullptr, row.ease) << row.name;
        row.ease->setTag(71);
        ActionEase* copy = row.ease->clone();
        ASSERT_NE(nullptr, copy) << row.name;
        // typeid on the dereferenced pointers gives the real class. The static type is ActionEase
        // for both, so a clone that fell back to another ease would otherwise go unnoticed.
        EXPECT_EQ(typeid(*row.ease), typeid(*copy)) << row.name;
        EXPECT_EQ(71, copy->getTag()) << row.name;
        EXPECT_NE(row.ease->getInnerAction(), copy->getInnerAction()) << row.name << ": deep copy";
        // Comparing one curve value also covers the parameters: an EaseIn copied with a rate other
        // than 7 would give another result at 0.37.
        EXPECT_FLOAT_EQ(row.ease->ease(0.37f), copy->ease(0.37f)) << row.name << ": same parameters";
        ActionEase* reversed = row.ease->reverse();
        ASSERT_NE(nullptr, reversed) << row.name;
        EXPECT_EQ(row.reverseType, typeid(*reversed)) << row.name;
        EXPECT_NE(nullptr, dynamic_cast<MoveBy*>(reversed->getInnerAction())) << row.name;
    }
    // Swapping in and out must carry the parameter over unchanged: the period stays 0.4, and the
    // rate below stays 7 and is not turned into 1/7.
    auto* elastic = dynamic_cast<EaseElastic*>(EaseElasticOut::create(move(), 0.4f)->reverse());
    ASSERT_NE(nullptr, elastic);
    EXPECT_FLOAT_EQ(0.4f, elastic->getPeriod());
    auto* rate = dynamic_cast<EaseRateAction*>(EaseIn::create(move(), 7.0f)->reverse());
    ASSERT_NE(nullptr, rate);
    EXPECT_FLOAT_EQ(7.0f, rate->getRate());
}

TEST_F(ActionEaseTest, BadInnerActionsAndParametersGiveNull) {
    EXPECT_EQ(nullptr, EaseIn::create(nullptr, 2.0f));
    EXPECT_EQ(nullptr, EaseSineOut::create(nullptr));
    // An action repeated for ever has no end, so there is no finite duration on which a curve
    // could be laid.
    EXPECT_EQ(nullptr, EaseBackOut::create(RepeatForever::create(DelayTime::create(1.0f))));
    // A rate of zero and a negative period are refused at creation. Callers thus get null instead
    // of an ease, and have to expect it when a parameter is computed.
    EXPECT_EQ(nullptr, EaseOut::create(DelayTime::create(1.0f), 0.0f));
    EXPECT_EQ(nullptr, EaseElasticOut::create(DelayTime::create(1.0f), -0.3f));
}

TEST_F(ActionEaseTest, AnEasedSequenceFiresItsCallsOnceEvenWhenTheCurveOvershoots) {
    // The back curve runs past 1 and then returns to it, so the sequence receives progress values
    // that go down again near the end. Its call in the middle must not fire a second time, and the
    // two moves must still add up to 20.
    node->runAction(EaseBackOut::create(Sequence::create(MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), note("mid"),
                                                         MoveBy::create(0.5f, Vec2(10.0f, 0.0f)), nullptr)));
    // Twenty steps of 0.05 cover the full second in small pieces, so several frames fall into the
    // overshoot.
    for (int i = 0; i < 20; ++i) step(0.05f);
    EXPECT_EQ("mid", journalText());
    EXPECT_FLOAT_EQ(20.0f, node->getPositionX());
}
