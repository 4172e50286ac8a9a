// @file Tests of the actions: timing, composites, start values, copies and reverses.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "ActionProbe.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Node.h"

using namespace gfx;
using action_test::ActionFixture;
using action_test::Probe;

namespace {

// The tests set this tag on an action before running it, so they can find or stop it through the
// node without using a pointer that may already be dead.
constexpr int kTag = 77;

// Compares each axis on its own within 1e-3, which leaves room for float rounding over several
// steps. The text in what names the checkpoint when a comparison fails.
void expectAt(const Node* node, float x, float y, const std::string& what) {
    EXPECT_NEAR(x, node->getPositionX(), 1e-3) << what;
    EXPECT_NEAR(y, node->getPositionY(), 1e-3) << what;
}

}  // namespace

// Adds nothing to the shared fixture. The node the actions run on and the journal they write to
// are inherited from it.
class ActionTest : public ActionFixture {};

TEST_F(ActionTest, MoveToIsHalfwayAfterHalfItsDurationAndLandsExactly) {
    // None of these decimals has an exact float form, so a move computed as start plus distance
    // could land a rounding error away from its target.
    node->setPosition(0.1f, -3.7f);
    node->runAction(MoveTo::create(1.0f, Vec2(100.3f, 50.9f)));
    step(0.5f);
    // Halfway is the mean of start and end: (0.1 + 100.3) / 2 = 50.2 in x and (-3.7 + 50.9) / 2 =
    // 23.6 in y.
    EXPECT_NEAR(50.2f, node->getPositionX(), 1e-4);
    EXPECT_NEAR(23.6f, node->getPositionY(), 1e-4);
    step(0.5f);
    EXPECT_EQ(Vec2(100.3f, 50.9f), node->getPosition()) << "exactly on the end point";
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

// Frame deltas whose float sum falls a hair short of the duration (in float or in
// double arithmetic) must still end the action on the frame where the sum reaches it.
TEST_F(ActionTest, FixedDurationsEndOnTheFrameWhereTheSummedDeltaReachesThem) {
    // The frames field is the whole number of dt steps that make up the duration, for example 0.55
    // / 0.05 = 11. A duration of 0 still takes one frame, because an action can only end within a
    // step.
    struct Row {
        float duration;
        float dt;
        int frames;
    };
    const Row rows[] = {
        {0.1f, 0.05f, 2},          {0.3f, 0.1f, 3},    {0.075f, 0.025f, 3}, {0.55f, 0.05f, 11},
        {0.3f, 0.05f, 6},          {0.1f, 0.02f, 5},   {0.25f, 0.01f, 25},  {1.0f, 1.0f / 60.0f, 60},
        {1.5f, 1.0f / 60.0f, 90},  {0.4f, 0.02f, 20},  {1.5f, 0.005f, 300}, {0.2f, 0.2f, 1},
        {0.0f, 0.016f, 1},
    };
    for (const Row& row : rows) {
        const std::string name = std::to_string(row.duration) + " s by " + std::to_string(row.dt);
        // MoveBy is relative, so each row has to start from the origin for the check on x = 10 to
        // hold.
        node->setPosition(0.0f, 0.0f);
        Action* move = MoveBy::create(row.duration, Vec2(10.0f, 0.0f));
        move->setTag(kTag);
        node->runAction(move);
        int frames = 0;
        // The loop asks the node by tag and leaves the pointer alone, since the action may be
        // freed once it ends. The margin of five frames turns an action that doesn't end into a
        // failed count and not an endless loop.
        while (node->getActionByTag(kTag) && frames < row.frames + 5) {
            step(row.dt);
            ++frames;
        }
        EXPECT_EQ(row.frames, frames) << name;
        // The tolerance here is only a few float steps. An action that ended with t just under 1
        // would leave x visibly short of 10.
        EXPECT_FLOAT_EQ(10.0f, node->getPositionX()) << name << ": ends with t exactly 1";
    }
}

TEST_F(ActionTest, SequenceHandsTheOvershootOfAnEndedPartToTheNext) {
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)),
                                     MoveBy::create(0.2f, Vec2(0.0f, 20.0f)), nullptr));
    // The first part uses 0.1 s of this step and leaves 0.05 s for the second. That is a quarter
    // of its 0.2 s, so y reaches 20 / 4 = 5.
    step(0.15f);
    EXPECT_NEAR(10.0f, node->getPositionX(), 1e-4);
    EXPECT_NEAR(5.0f, node->getPositionY(), 1e-4) << "0.05 s of the second part ran in the same frame";
    step(0.15f);
    expectAt(node, 10.0f, 20.0f, "end");
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(ActionTest, SequenceRunsInstantPartsInARowInOneStepEachOnceInOrder) {
    // Instant parts take no time, so the whole lasts 0.2 s. The parts a and b are due at 0 s, c
    // and d at 0.1 s, and e at 0.2 s. The steps of 0.05 s therefore alternate between landing
    // inside a delay and landing on its end.
    node->runAction(Sequence::create(note("a"), note("b"), DelayTime::create(0.1f), note("c"), note("d"),
                                     DelayTime::create(0.1f), note("e"), nullptr));
    step(0.05f);
    EXPECT_EQ("a b", journalText());
    step(0.05f);
    EXPECT_EQ("a b c d", journalText());
    step(0.05f);
    EXPECT_EQ("a b c d", journalText());
    step(0.05f);
    EXPECT_EQ("a b c d e", journalText());
    // These two steps run past the end, to show that a finished sequence neither starts over nor
    // fires its last part again.
    step(0.05f);
    step(0.05f);
    EXPECT_EQ("a b c d e", journalText()) << "nothing runs twice";
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(ActionTest, SequenceStartsEachPartWhenItsTurnComesAndStopsEachOnce) {
    // The probes write their start and stop to the journal, so its text shows the order in which
    // the sequence switches parts. An instant call sits between them to show that it runs after
    // one part has stopped and before the next starts.
    node->runAction(Sequence::create(Probe::create(0.1f, &journal, "p"), note("call"),
                                     Probe::create(0.1f, &journal, "q"), nullptr));
    step(0.05f);
    EXPECT_EQ("p:start", journalText());
    // This takes the elapsed time from 0.05 to 0.15 s. The first probe ends at 0.1 s, the call
    // runs at that same moment, and the second probe is already 0.05 s into its time.
    step(0.1f);
    EXPECT_EQ("p:start p:stop call q:start", journalText());
    step(0.05f);
    EXPECT_EQ("p:start p:stop call q:start q:stop", journalText()) << "the last part stops with the sequence";
}

TEST_F(ActionTest, SequenceAndSpawnFactoriesBuildTheSameActionFromEveryForm) {
    // Builds new parts on every call, so that no action object ends up inside two composites. The
    // durations differ on purpose: a sequence adds them up to 0.1 + 0.3 = 0.4 s, while a spawn
    // takes the longer one, 0.3 s.
    auto parts = [] {
        return std::vector<FiniteTimeAction*>{MoveBy::create(0.1f, Vec2(1.0f, 0.0f)),
                                              MoveBy::create(0.3f, Vec2(0.0f, 1.0f))};
    };
    auto p = parts();
    // The list form takes a variable number of arguments and needs the closing nullptr to know
    // where they stop. The pair and vector forms need no such marker.
    Sequence* fromList = Sequence::create(p[0], p[1], nullptr);
    p = parts();
    Sequence* fromTwo = Sequence::createWithTwoActions(p[0], p[1]);
    Sequence* fromVector = Sequence::create(parts());
    for (Sequence* sequence : {fromList, fromTwo, fromVector}) {
        ASSERT_NE(nullptr, sequence);
        EXPECT_EQ(2u, sequence->getActions().size());
        EXPECT_FLOAT_EQ(0.4f, sequence->getDuration());
    }
    p = parts();
    Spawn* spawnList = Spawn::create(p[0], p[1], nullptr);
    p = parts();
    Spawn* spawnTwo = Spawn::createWithTwoActions(p[0], p[1]);
    Spawn* spawnVector = Spawn::create(parts());
    for (Spawn* spawn : {spawnList, spawnTwo, spawnVector}) {
        ASSERT_NE(nullptr, spawn);
        EXPECT_EQ(2u, spawn->getActions().size());
        EXPECT_FLOAT_EQ(0.3f, spawn->getDuration()) << "the longest part";
    }
    p = parts();
    // The null comes before the second part, so the factory stops reading there and builds a
    // sequence of one part. This differs from the vector form, where a null element makes the
    // whole call fail.
    Sequence* cut = Sequence::create(p[0], nullptr, p[1]);
    ASSERT_NE(nullptr, cut);
    EXPECT_EQ(1u, cut->getActions().size()) << "the list ends at the first null";
}

TEST_F(ActionTest, FactoriesAnswerNullOnBadArguments) {
    // Supplies a valid part, so that the only thing wrong in a row is what its name says.
    auto interval = [] { return DelayTime::create(0.1f); };
    // Each row wraps its factory call in a function, which delays the call until the loop below.
    // The casts on the nulls pick the overload under test. A repeat-forever is refused as a part
    // because it has no end: a sequence would not get past it, and a repeat would not finish its
    // first round. The types allow such calls, so a null result at run time is what tells the
    // caller.
    const std::vector<std::pair<const char*, std::function<Action*()>>> rows = {
        {"sequence of nothing", [] { return Sequence::create(static_cast<FiniteTimeAction*>(nullptr)); }},
        {"sequence vector with null", [&] { return Sequence::create({interval(), nullptr}); }},
        {"empty sequence vector", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); }},
        {"spawn of nothing", [] { return Spawn::create(static_cast<FiniteTimeAction*>(nullptr)); }},
        {"spawn pair with null", [&] { return Spawn::createWithTwoActions(interval(), nullptr); }},
        {"sequence with a repeat-forever",
         [&] { return Sequence::create(interval(), RepeatForever::create(interval()), nullptr); }},
        {"repeat of null", [] { return Repeat::create(nullptr, 2); }},
        {"repeat of a repeat-forever", [&] { return Repeat::create(RepeatForever::create(interval()), 2); }},
        {"repeat-forever of null", [] { return RepeatForever::create(nullptr); }},
        {"repeat-forever of a repeat-forever",
         [&] { return RepeatForever::create(RepeatForever::create(interval())); }},
        {"jump with negative jumps", [] { return JumpBy::create(1.0f, Vec2(1.0f, 1.0f), 5.0f, -1); }},
        {"call of an empty function", [] { return CallFunc::create(std::function<void()>()); }},
        {"call-n of an empty function", [] { return CallFuncN::create(std::function<void(Node*)>()); }},
        {"call of a null object", [] { return CallFunc::create(nullptr, static_cast<SEL_CallFunc>(nullptr)); }},
    };
    for (const auto& row : rows) EXPECT_EQ(nullptr, row.second()) << row.first;
}

TEST_F(ActionTest, SpawnRunsPartsTogetherAndLastsAsLongAsTheLongest) {
    node->setOpacity(255);
    node->runAction(Spawn::create(MoveBy::create(0.2f, Vec2(20.0f, 0.0f)), FadeTo::create(0.4f, 0),
                                  Probe::create(0.1f, &journal, "short"), nullptr));
    // At 0.2 s the move is complete, the fade is at half its time and the probe has been over
    // since 0.1 s. One step thus covers an ended part, an ending part and a running one.
    step(0.2f);
    EXPECT_FLOAT_EQ(20.0f, node->getPositionX());
    EXPECT_EQ(127, node->getOpacity()) << "halfway from 255 to 0, truncated";
    EXPECT_EQ("short:start short:stop", journalText()) << "a shorter part stops when its time is up";
    // The node counts the spawn as one action, whatever its number of parts. It stays registered
    // until the longest part is done.
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    step(0.2f);
    EXPECT_EQ(0, node->getOpacity());
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(ActionTest, RepeatRunsItsActionNTimesAddingUpRelativeMoves) {
    int calls = 0;
    // The call at the end of a round takes no time, so a round lasts 0.1 s and three last 0.3 s.
    // MoveBy starts each round from where the node then stands, which makes the distances add up
    // to 30.
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), CallFunc::create([&] { ++calls; }), nullptr),
        3));
    // 0.25 s is two full rounds and half of the third: x is 10 + 10 + 5 = 25. The third call is
    // not due yet, because it comes after the move of its round.
    step(0.25f);
    EXPECT_NEAR(25.0f, node->getPositionX(), 1e-3) << "two rounds and half a round in one frame";
    EXPECT_EQ(2, calls);
    step(0.05f);
    EXPECT_FLOAT_EQ(30.0f, node->getPositionX());
    EXPECT_EQ(3, calls);
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    // One more step after the end has to leave the counter alone, since a finished repeat must not
    // begin a fourth round.
    step(0.1f);
    EXPECT_EQ(3, calls);
}

TEST_F(ActionTest, RepeatOfInstantActionsRunsEveryRoundInOneStep) {
    // Four rounds of zero length last 0 s together, so a single step has to run them all. One
    // round per step would leave three still to come.
    node->runAction(Repeat::create(note("x"), 4));
    step(0.01f);
    EXPECT_EQ("x x x x", journalText());
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(ActionTest, RepeatForeverNeverEndsUntilStoppedAndStoppingItStopsTheInnerAction) {
    int calls = 0;
    Action* forever = RepeatForever::create(
        Sequence::create(MoveBy::create(0.1f, Vec2(10.0f, 0.0f)), CallFunc::create([&] { ++calls; }), nullptr));
    forever->setTag(kTag);
    node->runAction(forever);
    // Ten steps of 0.05 s make 0.5 s, which is five rounds of 0.1 s: five calls and 50 units in x.
    for (int i = 0; i < 10; ++i) step(0.05f);
    EXPECT_EQ(5, calls);
    EXPECT_NEAR(50.0f, node->getPositionX(), 1e-3);
    EXPECT_EQ(forever, node->getActionByTag(kTag));
    // The total is now 0.85 s, so eight rounds are complete and the ninth is half done. The count
    // would fall behind if the time left over at the end of a round were dropped.
    step(0.35f);
    EXPECT_EQ(8, calls) << "overshoot carried into the next rounds";
    node->stopActionByTag(kTag);
    // The action is stopped in the middle of a round, so the position reached is kept for
    // comparison. A stopped move must neither finish its round nor jump back.
    const float x = node->getPositionX();
    step(1.0f);
    EXPECT_EQ(8, calls);
    EXPECT_FLOAT_EQ(x, node->getPositionX());

    // This part drives the action by hand with start, step and stop, without giving it to the
    // node. That way the journal shows just what the repeat does to its inner action.
    RepeatForever* direct = RepeatForever::create(Probe::create(0.1f, &journal, "inner"));
    direct->startWithTarget(node);
    // 0.25 s covers two rounds of 0.1 s and half of a third. The third stop in the journal
    // therefore comes from stop(), which has to pass on to the inner action that is still running.
    direct->step(0.25f);
    direct->stop();
    EXPECT_EQ("inner:start inner:stop inner:start inner:stop inner:start inner:stop", journalText());
    EXPECT_EQ(nullptr, direct->getInnerAction()->getTarget());
}

TEST_F(ActionTest, RepeatForeverOfAZeroLengthActionRunsOncePerFrame) {
    // The sequence holds one instant part and so lasts 0 s. Time left over cannot be used up by
    // rounds of no length, so carrying it on would loop without end. One round per frame is the
    // rule, even for the step of 100 s.
    node->runAction(RepeatForever::create(Sequence::create(note("tick"), nullptr)));
    step(0.01f);
    step(100.0f);
    step(0.01f);
    EXPECT_EQ("tick tick tick", journalText());
}

TEST_F(ActionTest, AHugeStepSkipsToTheEndFiringInstantPartsAndLandingOnFinalValues) {
    node->setOpacity(200);
    Action* sequence = Sequence::create(MoveTo::create(1.0f, Vec2(100.0f, 40.0f)), note("one"),
                                        ScaleTo::create(0.5f, 2.0f, 3.0f), FadeOut::create(0.3f), note("two"),
                                        TintTo::create(0.2f, 10, 20, 30), Hide::create(), nullptr);
    sequence->setTag(kTag);
    node->runAction(sequence);
    // The first step gets the sequence going, so the jump that follows meets a move in progress
    // and parts that have not started.
    step(0.1f);
    // The parts last 1 + 0.5 + 0.3 + 0.2 = 2 s, so this step goes far beyond the end. Each part
    // not yet run must still start and reach its final value in order, or its effect on the node
    // would be missing.
    node->getActionByTag(kTag)->step(100.0f);  // the library skips a running action to its end
    expectAt(node, 100.0f, 40.0f, "position");
    EXPECT_FLOAT_EQ(2.0f, node->getScaleX());
    EXPECT_FLOAT_EQ(3.0f, node->getScaleY());
    EXPECT_EQ(0, node->getOpacity());
    EXPECT_EQ(Color3B(10, 20, 30), node->getColor());
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ("one two", journalText());
    step(0.1f);
    EXPECT_EQ(nullptr, node->getActionByTag(kTag)) << "removed at the next tick";
    EXPECT_EQ("one two", journalText()) << "no part runs again";
}

TEST_F(ActionTest, IntervalActionsReachTheirHalfwayAndEndValues) {
    // One row describes a whole run: setup puts the target in its starting state, make builds an
    // action of 1 s, and the two checks look at it after 0.5 s and after 1 s.
    struct Row {
        const char* name;
        std::function<void(Node*)> setup;
        std::function<Action*()> make;
        std::function<void(const Node*, const std::string&)> half;
        std::function<void(const Node*, const std::string&)> end;
    };
    // Returns a check that holds its own copies of the expected numbers, so it stays valid after
    // this helper has returned. The helpers below work the same way.
    auto pos = [](float x, float y) {
        return [x, y](const Node* n, const std::string& w) {
            EXPECT_NEAR(x, n->getPositionX(), 1e-3) << w;
            EXPECT_NEAR(y, n->getPositionY(), 1e-3) << w;
        };
    };
    auto scale = [](float x, float y) {
        return [x, y](const Node* n, const std::string& w) {
            EXPECT_NEAR(x, n->getScaleX(), 1e-5) << w;
            EXPECT_NEAR(y, n->getScaleY(), 1e-5) << w;
        };
    };
    // Angles are compared as they stand, without folding them into 0 to 360. Turning from 350 to
    // 10 the short way adds 20 degrees and ends at 370, and turning from 0 to 270 goes down to
    // -90.
    auto rotation = [](float r) {
        return [r](const Node* n, const std::string& w) { EXPECT_NEAR(r, n->getRotation(), 1e-3) << w; };
    };
    // Each axis picks its own shortest way. Going from 0 to -270 on z is a turn of +90, so that
    // axis passes 45 and ends at 90, while y goes from 350 through 360 to 370.
    auto rotation3D = [](Vec3 r) {
        return [r](const Node* n, const std::string& w) {
            EXPECT_NEAR(r.x, n->getRotation3D().x, 1e-3) << w;
            EXPECT_NEAR(r.y, n->getRotation3D().y, 1e-3) << w;
            EXPECT_NEAR(r.z, n->getRotation3D().z, 1e-3) << w;
        };
    };
    auto skew = [](float x, float y) {
        return [x, y](const Node* n, const std::string& w) {
            EXPECT_NEAR(x, n->getSkewX(), 1e-3) << w;
            EXPECT_NEAR(y, n->getSkewY(), 1e-3) << w;
        };
    };
    // Opacity is a whole number and fractions are cut off: halfway from 255 to 0 is 127.5, and 127
    // is expected.
    auto opacity = [](int o) {
        return [o](const Node* n, const std::string& w) { EXPECT_EQ(o, n->getOpacity()) << w; };
    };
    // Each channel is cut off separately. Blue goes from 100 to 101, so its halfway value of 100.5
    // must still read 100.
    auto color = [](Color3B c) {
        return [c](const Node* n, const std::string& w) { EXPECT_EQ(c, n->getColor()) << w; };
    };
    auto at = [](float x, float y) { return [x, y](Node* n) { n->setPosition(x, y); }; };
    // Both Bezier rows start at (10, 0) and share this curve, but read it differently. BezierBy
    // adds the points to the start: at half time the offset is ((3 * 40 + 40) / 8, (3 * 40 + 3 *
    // 40) / 8) = (20, 30), giving (30, 30). BezierTo takes them as positions, so the start counts
    // in the sum: x = (10 + 3 * 40 + 40) / 8 = 21.25.
    BezierConfig curve;
    curve.controlPoint_1 = Vec2(0.0f, 40.0f);
    curve.controlPoint_2 = Vec2(40.0f, 40.0f);
    curve.endPosition = Vec2(40.0f, 0.0f);
    // A jump adds its arc to a straight line. With two hops over 1 s the node is on the ground at
    // half time, so only x has changed. With one hop it is at the top then: 21 plus half of the
    // rise of 10 gives y = 26. ScaleBy multiplies the scale it finds: 2 becomes 4 in x and 1 in y,
    // with 3 and 1.5 at half time.
    const std::vector<Row> rows = {
        {"MoveBy", at(5, 5), [] { return MoveBy::create(1.0f, Vec2(10.0f, -20.0f)); }, pos(10, -5), pos(15, -15)},
        {"JumpBy", at(0, 0), [] { return JumpBy::create(1.0f, Vec2(40.0f, 0.0f), 21.0f, 2); }, pos(20, 0),
         pos(40, 0)},
        {"JumpBy one hop", at(0, 0), [] { return JumpBy::create(1.0f, Vec2(40.0f, 10.0f), 21.0f, 1); },
         pos(20, 26), pos(40, 10)},
        {"JumpTo", at(10, 10), [] { return JumpTo::create(1.0f, Vec2(30.0f, 10.0f), 8.0f, 1); }, pos(20, 18),
         pos(30, 10)},
        {"BezierBy", at(10, 0), [=] { return BezierBy::create(1.0f, curve); }, pos(30, 30), pos(50, 0)},
        {"BezierTo", at(10, 0), [=] { return BezierTo::create(1.0f, curve); }, pos(21.25f, 30), pos(40, 0)},
        {"ScaleTo uniform", [](Node* n) { n->setScale(1.0f); }, [] { return ScaleTo::create(1.0f, 3.0f); },
         scale(2, 2), scale(3, 3)},
        {"ScaleTo x y", [](Node* n) { n->setScale(1.0f); }, [] { return ScaleTo::create(1.0f, 2.0f, 0.0f); },
         scale(1.5f, 0.5f), scale(2, 0)},
        {"ScaleBy", [](Node* n) { n->setScale(2.0f); }, [] { return ScaleBy::create(1.0f, 2.0f, 0.5f); },
         scale(3, 1.5f), scale(4, 1)},
        {"RotateTo shortest way up", [](Node* n) { n->setRotation(350.0f); },
         [] { return RotateTo::create(1.0f, 10.0f); }, rotation(360), rotation(370)},
        {"RotateTo shortest way down", [](Node* n) { n->setRotation(0.0f); },
         [] { return RotateTo::create(1.0f, 270.0f); }, rotation(-45), rotation(-90)},
        {"RotateBy", [](Node* n) { n->setRotation(30.0f); }, [] { return RotateBy::create(1.0f, 720.0f); },
         rotation(390), rotation(750)},
        {"RotateTo 3D each axis the shortest way", [](Node* n) { n->setRotation3D(Vec3(0.0f, 350.0f, 0.0f)); },
         [] { return RotateTo::create(1.0f, Vec3(90.0f, 10.0f, -270.0f)); }, rotation3D(Vec3(45, 360, 45)),
         rotation3D(Vec3(90, 370, 90))},
        {"RotateBy 3D", [](Node* n) { n->setRotation3D(Vec3(10.0f, 20.0f, 30.0f)); },
         [] { return RotateBy::create(1.0f, Vec3(90.0f, -90.0f, 180.0f)); }, rotation3D(Vec3(55, -25, 120)),
         rotation3D(Vec3(100, -70, 210))},
        {"SkewTo", [](Node* n) { n->setSkewX(10.0f); }, [] { return SkewTo::create(1.0f, 30.0f, -20.0f); },
         skew(20, -10), skew(30, -20)},
        {"FadeTo", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1.0f, 0); }, opacity(127),
         opacity(0)},
        {"FadeIn", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(1.0f); }, opacity(155),
         opacity(255)},
        {"FadeOut", [](Node* n) { n->setOpacity(100); }, [] { return FadeOut::create(1.0f); }, opacity(50),
         opacity(0)},
        {"TintTo", [](Node* n) { n->setColor(Color3B(255, 0, 100)); },
         [] { return TintTo::create(1.0f, Color3B(0, 255, 101)); }, color(Color3B(127, 127, 100)),
         color(Color3B(0, 255, 101))},
        {"DelayTime", at(3, 4), [] { return DelayTime::create(1.0f); }, pos(3, 4), pos(3, 4)},
    };
    for (const Row& row : rows) {
        // Every row gets its own node, so values left by an earlier action cannot leak into a
        // later check.
        Node* target = Node::create();
        scene->addChild(target);
        // The start state has to be in place before the action runs, because the action reads its
        // start values from the node.
        row.setup(target);
        Action* action = row.make();
        ASSERT_NE(nullptr, action) << row.name;
        target->runAction(action);
        // Two steps of 0.5 s add up to exactly 1 in float, so the second one ends the action and
        // the running count must be 0 afterwards.
        step(0.5f);
        row.half(target, std::string(row.name) + " halfway");
        step(0.5f);
        row.end(target, std::string(row.name) + " at the end");
        EXPECT_EQ(0u, target->getNumberOfRunningActions()) << row.name;
    }
}

TEST_F(ActionTest, InstantActionsWorkInTheirFirstStep) {
    Node* other = Node::create();
    scene->addChild(other);
    Node* seen = nullptr;
    // Hidden first, so that Show has something to change. A node that was visible anyway would
    // pass without the action doing anything.
    other->setVisible(false);
    other->runAction(Show::create());
    node->runAction(Hide::create());
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    // A delta of 0 is enough, because instant actions do their work and finish in the first step
    // whatever time has passed.
    step(0.0f);
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node, seen);
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

namespace {

/// A call-back target for the member forms of CallFunc and CallFuncN.
class Listener : public Ref {
public:
    void onCall() { ++calls; }
    // Only notes the pointer, without retaining the node. The test compares it with the node that
    // ran the action.
    void onCallN(Node* n) { node = n; }
    int calls = 0;
    Node* node = nullptr;
};

}  // namespace

// A composite stepped by hand (outside the manager's update, which holds what it steps) whose part
// stops it drops the manager's last reference inside its own update; it must live until the step returns.
TEST_F(ActionTest, ACompositeStoppedByItsOwnPartWhileSteppedByHandLivesUntilTheStepReturns) {
    // Makes a new call action for each use. When it runs, it writes to the journal and then stops
    // the composite that contains it, found by its tag.
    const auto stopper = [this] {
        return CallFunc::create([this] {
            journal.push_back("stop");
            node->stopActionByTag(kTag);
        });
    };
    // Stopping takes the composite off the node but does not cut short the step in progress. The
    // journal shows this: "after" still follows in the sequence, and the repeat still runs its
    // second round. The endless repeat gets a step of 1 s, which together with the 0.01 s before
    // it passes the end of just one round. A step of 100 s would span many rounds.
    const struct {
        const char* name;
        std::function<Action*()> make;
        float dt;
        const char* journal;
    } rows[] = {
        {"sequence", [&] { return Sequence::create(DelayTime::create(1.0f), stopper(), note("after"), nullptr); },
         100.0f, "stop after"},
        {"spawn",
         [&] { return Spawn::create(Sequence::create(DelayTime::create(1.0f), stopper(), nullptr), DelayTime::create(1.0f),
                                    nullptr); },
         100.0f, "stop"},
        {"repeat", [&] { return Repeat::create(Sequence::create(DelayTime::create(1.0f), stopper(), nullptr), 2); },
         100.0f, "stop stop"},
        {"repeat forever",
         [&] { return RepeatForever::create(Sequence::create(DelayTime::create(1.0f), stopper(), nullptr)); }, 1.0f,
         "stop"},
    };
    for (const auto& row : rows) {
        journal.clear();
        Action* action = row.make();
        ASSERT_NE(action, nullptr) << row.name;
        action->setTag(kTag);
        node->runAction(action);
        step(0.01f);  // the creation's autorelease reference goes: the manager holds the only one
        // This is the condition the test depends on. With a second reference somewhere, the
        // composite would outlive the stop anyway and the step below would prove nothing.
        ASSERT_EQ(1u, action->getReferenceCount()) << row.name;
        // The pointer must not be used after this call, since the last reference may be gone. The
        // checks that follow read only the journal and the node.
        action->step(row.dt);
        EXPECT_EQ(row.journal, journalText()) << row.name;
        EXPECT_EQ(0u, node->getNumberOfRunningActions()) << row.name;
    }
}

TEST_F(ActionTest, MemberCallsReachTheirObjectWhichIsRetainedMeanwhile) {
    // Created with new, so the test owns one reference. The two call actions add one each, which
    // makes the three checked below.
    auto* listener = new Listener();
    node->runAction(Sequence::create(CallFunc::create(listener, GFX_CALLFUNC_SELECTOR(Listener::onCall)),
                                     CallFuncN::create(listener, GFX_CALLFUNCN_SELECTOR(Listener::onCallN)),
                                     nullptr));
    EXPECT_EQ(3u, listener->getReferenceCount()) << "one reference per call action";
    step(0.0f);
    EXPECT_EQ(1, listener->calls);
    EXPECT_EQ(node, listener->node);
    EXPECT_EQ(1u, listener->getReferenceCount()) << "the finished actions let go";
    // Gives back the test's own reference, the last one left, which ends the listener's life.
    listener->release();
}

TEST_F(ActionTest, StartValuesAreReadWhenAPartStarts) {
    node->setOpacity(200);
    node->setColor(Color3B(200, 200, 200));
    node->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 0),
                                     TintTo::create(0.1f, 0, 0, 0), MoveTo::create(0.1f, Vec2(100.0f, 0.0f)),
                                     nullptr));
    // These changes come after runAction but before the delay is over. A fade that had read its
    // start when it was created or run would begin from 200 and be at 100 halfway, not at 50.
    node->setOpacity(100);
    node->setColor(Color3B(50, 50, 50));
    // This step uses up the delay exactly, so the next one of 0.05 s is the first half of the
    // fade: from 100 down to 50.
    step(0.1f);
    step(0.05f);
    EXPECT_EQ(50, node->getOpacity()) << "from 100, the value when the fade began";
    // 0.1 s finishes the fade and then runs half of the tint. From 50 towards 0, that gives 25 in
    // each channel.
    step(0.1f);
    EXPECT_EQ(Color3B(25, 25, 25), node->getColor());
    // The tint is still running here, so the node is moved before MoveTo begins. The next step
    // ends the tint, and the one after it is half of the move: (60 + 100) / 2 = 80. A start read
    // earlier would have been 0, giving 50.
    node->setPosition(60.0f, 0.0f);
    step(0.05f);
    step(0.05f);
    EXPECT_NEAR(80.0f, node->getPositionX(), 1e-3) << "the move began from 60";
}

TEST_F(ActionTest, ConcurrentMovesAddUp) {
    node->setPosition(10.0f, 10.0f);
    // All three actions change the position in the same frames. Each must add its own share to
    // what the node holds at the time. If one wrote a position computed from its start alone, it
    // would wipe out what the others had done.
    node->runAction(MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    node->runAction(MoveBy::create(1.0f, Vec2(0.0f, 50.0f)));
    node->runAction(JumpBy::create(1.0f, Vec2(0.0f, 0.0f), 30.0f, 2));
    step(0.5f);
    expectAt(node, 60.0f, 35.0f, "halfway: the jumps are back on the ground");
    // At 0.75 s the second hop of 0.5 s is at its top. In y this gives 10 + 37.5 + 30 = 77.5, and
    // in x it gives 10 + 75 = 85.
    step(0.25f);
    expectAt(node, 85.0f, 77.5f, "top of the second hop");
    step(0.25f);
    expectAt(node, 110.0f, 60.0f, "end");
}

TEST_F(ActionTest, CloneCopiesDeeplyWithTheTag) {
    Sequence* original = Sequence::create(MoveBy::create(0.2f, Vec2(10.0f, 0.0f)), RotateBy::create(0.2f, 90.0f),
                                          note("done"), nullptr);
    original->setTag(kTag);
    // Copied before either one has run, so both start with nothing elapsed.
    Sequence* copy = original->clone();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(kTag, copy->getTag());
    ASSERT_EQ(3u, copy->getActions().size());
    // Shared parts would be driven by two sequences at once, so every part of the copy has to be
    // an object of its own.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(original->getActions()[i], copy->getActions()[i]) << i;
    Node* twin = Node::create();
    scene->addChild(twin);
    node->runAction(original);
    twin->runAction(copy);
    // Both sequences last 0.2 + 0.2 s and get the same deltas, which is why the two positions can
    // be compared for equality. The note is copied too and writes to the same journal, hence two
    // entries.
    step(0.4f);
    EXPECT_EQ(node->getPosition(), twin->getPosition());
    EXPECT_FLOAT_EQ(90.0f, twin->getRotation());
    EXPECT_EQ("done done", journalText());

    // Checks that copying reaches through a repeat, a spawn and an ease. Only the copy is run. A
    // round lasts 0.1 s, the longer part of the spawn, and moves x by 1.
    Action* nested = Repeat::create(
        Spawn::create(EaseIn::create(MoveBy::create(0.1f, Vec2(1.0f, 0.0f)), 2.0f), DelayTime::create(0.05f), nullptr),
        2);
    ASSERT_NE(nullptr, nested);
    Action* nestedCopy = nested->clone();
    ASSERT_NE(nullptr, nestedCopy);
    twin->runAction(nestedCopy);
    step(0.2f);
    // The twin stood at 10 after the first sequence, and two rounds add 1 each.
    EXPECT_FLOAT_EQ(12.0f, twin->getPositionX());
}

TEST_F(ActionTest, ReverseUndoesRelativeActions) {
    // The rows return FiniteTimeAction, not Action, because both the forward action and its
    // reverse are put into a sequence below.
    const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> rows = {
        {"MoveBy", [] { return MoveBy::create(0.2f, Vec2(15.0f, -5.0f)); }},
        {"JumpBy", [] { return JumpBy::create(0.2f, Vec2(15.0f, 5.0f), 10.0f, 3); }},
        {"BezierBy",
         [] {
             BezierConfig c;
             c.controlPoint_1 = Vec2(5.0f, 30.0f);
             c.controlPoint_2 = Vec2(20.0f, -10.0f);
             c.endPosition = Vec2(25.0f, 5.0f);
             return BezierBy::create(0.2f, c);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 2.0f, 4.0f); }},
        {"RotateBy", [] { return RotateBy::create(0.2f, -135.0f); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }},
        {"FadeIn", [] { return FadeIn::create(0.2f); }},
        {"Sequence", [] {
             return Sequence::create(MoveBy::create(0.1f, Vec2(5.0f, 0.0f)), DelayTime::create(0.1f),
                                     RotateBy::create(0.1f, 45.0f), nullptr);
         }},
        {"Spawn", [] {
             return Spawn::create(MoveBy::create(0.1f, Vec2(5.0f, 0.0f)), ScaleBy::create(0.2f, 3.0f), nullptr);
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(0.0f, 7.0f)), 3); }},
    };
    for (const auto& row : rows) {
        Node* target = Node::create();
        scene->addChild(target);
        // The start values differ from a new node's defaults. A reverse that merely went back to
        // the default scale, angle or full opacity would be caught.
        target->setPosition(3.0f, 4.0f);
        target->setScale(1.5f);
        target->setRotation(20.0f);
        target->setOpacity(90);
        FiniteTimeAction* forward = row.second();
        // The reverse is made before the forward action has run. A fade's reverse therefore cannot
        // know its target opacity yet and must find it out during the run: 90 here, both after
        // fading out to 0 and after fading in to 255.
        FiniteTimeAction* backward = forward->reverse();
        ASSERT_NE(nullptr, backward) << row.first;
        target->runAction(Sequence::create(forward, backward, nullptr));
        // Twenty steps of 0.05 s make 1 s. The longest rows take 0.3 s each way, 0.6 s in total,
        // so every row is finished before the checks.
        for (int i = 0; i < 20; ++i) step(0.05f);
        EXPECT_NEAR(3.0f, target->getPositionX(), 1e-3) << row.first;
        EXPECT_NEAR(4.0f, target->getPositionY(), 1e-3) << row.first;
        EXPECT_NEAR(1.5f, target->getScaleX(), 1e-5) << row.first;
        EXPECT_NEAR(1.5f, target->getScaleY(), 1e-5) << row.first;
        EXPECT_NEAR(20.0f, target->getRotation(), 1e-3) << row.first;
        EXPECT_EQ(90, target->getOpacity()) << row.first << ": a fade's reverse returns to where it began";
    }
}

TEST_F(ActionTest, ReverseIsNullWhereUndefined) {
    // The actions that go to a fixed value know only where they end, so there is nothing to return
    // to. Scaling by 0 has no inverse factor. A composite, a repeat or an ease has no reverse when
    // an action inside it has none, even if its other parts do.
    const std::vector<std::pair<const char*, std::function<Action*()>>> rows = {
        {"MoveTo", [] { return MoveTo::create(1.0f, Vec2(1.0f, 1.0f)); }},
        {"JumpTo", [] { return JumpTo::create(1.0f, Vec2(1.0f, 1.0f), 2.0f, 1); }},
        {"BezierTo", [] { return BezierTo::create(1.0f, BezierConfig()); }},
        {"ScaleTo", [] { return ScaleTo::create(1.0f, 2.0f); }},
        {"ScaleBy 0", [] { return ScaleBy::create(1.0f, 0.0f); }},
        {"RotateTo", [] { return RotateTo::create(1.0f, 10.0f); }},
        {"SkewTo", [] { return SkewTo::create(1.0f, 10.0f, 0.0f); }},
        {"FadeTo", [] { return FadeTo::create(1.0f, 10); }},
        {"TintTo", [] { return TintTo::create(1.0f, 1, 2, 3); }},
        {"Sequence with a MoveTo",
         [] { return Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, Vec2()), nullptr); }},
        {"Spawn with a FadeTo",
         [] { return Spawn::create(DelayTime::create(1.0f), FadeTo::create(1.0f, 0), nullptr); }},
        {"Repeat of a TintTo", [] { return Repeat::create(TintTo::create(1.0f, 1, 2, 3), 2); }},
        {"RepeatForever of a RotateTo", [] { return RepeatForever::create(RotateTo::create(1.0f, 2.0f)); }},
        {"EaseIn of a ScaleTo", [] { return EaseIn::create(ScaleTo::create(1.0f, 2.0f), 2.0f); }},
    };
    for (const auto& row : rows) {
        Action* action = row.second();
        // Checked before reversing, so that a factory that failed is not mistaken for an action
        // without a reverse.
        ASSERT_NE(nullptr, action) << row.first;
        EXPECT_EQ(nullptr, action->reverse()) << row.first;
    }
}

// Library actions set the elapsed time themselves (to 0, or to a tiny value to end
// at once); stepping must continue from what they wrote.
TEST_F(ActionTest, ElapsedTimeWrittenByASubclassIsWhereTheNextStepContinues) {
    class HalfDone : public ActionInterval {
    public:
        void startWithTarget(Node* target) override {
            // The base call comes first, so that the elapsed time written after it is the value
            // that stands.
            ActionInterval::startWithTarget(target);
            elapsed_ = getDuration() / 2.0f;
        }
        void update(float t) override { lastT = t; }
        // Starts outside the range 0 to 1, so an update that was not called cannot look like a
        // real value.
        float lastT = -1.0f;
    };
    // This local class has no factory, so the test creates it with new, sets the duration itself
    // and releases it at the end.
    auto* action = new HalfDone();
    action->initWithDuration(1.0f);
    Probe* probe = Probe::create(1.0f, &journal, "p");
    action->startWithTarget(node);
    // The action starts at 0.5 s of 1 s, so this step must report t = 0.75. Counting from 0 would
    // give 0.25.
    action->step(0.25f);
    EXPECT_FLOAT_EQ(0.75f, action->lastT);
    EXPECT_FALSE(action->isDone());
    // 0.5 + 0.25 + 0.25 reaches the full second, so the action is done after only two steps.
    action->step(0.25f);
    EXPECT_TRUE(action->isDone());
    probe->startWithTarget(node);
    probe->step(0.5f);
    probe->startWithTarget(node);  // a restart begins again from 0
    // After the restart t has to be 0.25. If the 0.5 s of the first run were still counted, it
    // would be 0.75.
    probe->step(0.25f);
    EXPECT_FLOAT_EQ(0.25f, probe->lastT);
    action->release();
}
