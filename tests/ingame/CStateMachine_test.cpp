// @file Tests of the in-game object base: state hooks, the execute timer, the sprite maps, effect sprites and the tokenisers.
#include "ingame/controller/CStateMachine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "IngameFixture.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7XSprAni.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

using ingame_test::IngameFixture;

/// A state machine that records its hooks and counts its executions.
class Probe : public CStateMachine {
public:
    static Probe* make() {
        auto* probe = new Probe();
        probe->init();
        probe->autorelease();
        return probe;
    }
    int OnMessage(defaulTel*, int, CMessengerObject*) override { return 0; }
    void Enter() override { hooks.push_back("Enter"); }
    void Exit() override { hooks.push_back("Exit"); }
    void onChangeStateEnter() override { hooks.push_back("changeEnter"); }
    void onChangeStateExit() override { hooks.push_back("changeExit"); }
    void Execute() override { ++executions; }
    void otherExecute() { ++otherExecutions; }

    std::vector<std::string> hooks;
    int executions = 0;
    int otherExecutions = 0;
};

q7spr::Track& scriptTrack(q7spr::MultiScene& m, const std::string& name, const std::string& text, int l = 0,
                          int t = 0, int r = 0, int b = 0) {
    auto& track = m.track(name, 4);
    track.setScript(text, l, t, r, b);
    return track;
}

class CStateMachineTest : public IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        ::mkdir((dir.path() + "/spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        objFile = dir.file("obj.q7spr");
        writeFiles();
    }
    void TearDown() override {
        Q7FileUtils::ClearSearchPath();
        IngameFixture::TearDown();
    }

    void writeFiles() {
        Q7SprWriter obj;
        obj.sheet(32, 16);
        obj.scene("objScene", 300).cell(0, 0, 50, 30, -1, 0).bound(0, {0, 0}, {50, 30});
        obj.scene("keepScene", 300).cell(0, 0, 20, 20, -1, 0);
        auto& act = obj.multiScene("act", 1000);
        scriptTrack(act, "<coll>1", "", 1, 2, 3, 4);
        scriptTrack(act, "<coll>2", "", 5, 6, 7, 8);
        scriptTrack(act, "<linkBound>", "", 10, 60, 110, 20);
        scriptTrack(act, "<activity>",
                    "idle,fx,ms,fxMs\nWin,*,s,objScene\nHide,0\nidle,*,s,keepScene\ntrail,*");
        act.track("", 1);  // no name: skipped
        scriptTrack(act, "<linkBound>", "", 0, 40, 30, 0);
        scriptTrack(act, "<effect>Boom",
                    "EffectStart,*,ms,fxMs0\nEffectEnd,*,ms,fxMs1\nKeepEffect,*,s,keepScene\n");
        scriptTrack(act, "<effect>LandMark", "EffectStart,*,ms,fxMs0");
        scriptTrack(act, "<activityBound>", "").scene = 0;  // zero-sized: the scene's bounds
        obj.multiScene("fxMs0", 100).track("tcv", 1).scene = 1;
        obj.multiScene("fxMs1", 100).track("plain", 1).scene = 1;
        ASSERT_TRUE(obj.write(objFile));

        Q7SprWriter fx;
        fx.sheet(8, 8);
        fx.scene("fxScene", 100).cell(0, 0, 8, 8, -1, 0);
        fx.multiScene("fxMs", 100).track("t", 1).scene = 0;
        ASSERT_TRUE(fx.write(dir.path() + "/spr/fx.q7spr"));

        Q7SprWriter bad;
        bad.sheet(8, 8);
        auto& m = bad.multiScene("act", 100);
        scriptTrack(m, "<activity>", "early,*,s,x");
        scriptTrack(m, "<effect>Broken", "a,b,c,d,e,f,g");
        scriptTrack(m, "<activity>", "late,*,s,x");
        ASSERT_TRUE(bad.write(dir.file("bad.q7spr")));
    }

    gfx::Scene* scene = nullptr;
    testsupport::ScopedTempDir dir{"state_machine"};
    std::string objFile;
};

TEST_F(CStateMachineTest, ChangeStateRunsTheChangeHooksOnlyWhenTheStateChanges) {
    gfx::RefPtr<Probe> probe = Probe::make();
    EXPECT_EQ(-1, probe->getState());
    EXPECT_EQ(0, probe->getStateTick());
    EXPECT_EQ(-1, probe->getColorIndex());
    probe->changeState(3);
    EXPECT_EQ((std::vector<std::string>{"changeExit", "Exit", "Enter", "changeEnter"}), probe->hooks);
    EXPECT_EQ(3, probe->getState());
    EXPECT_EQ(-1, probe->getStateTick());
    probe->hooks.clear();
    probe->setStateTick(12);
    probe->changeState(3);
    EXPECT_EQ((std::vector<std::string>{"Exit", "Enter"}), probe->hooks) << "re-entering skips the change hooks";
    EXPECT_EQ(-1, probe->getStateTick());
}

TEST_F(CStateMachineTest, TheExecuteTimerRunsEverySixtiethOnTheExecuteTargetWhileRunning) {
    gfx::RefPtr<Probe> probe = Probe::make();
    gfx::test::stepFrames(3, 0.02f);
    EXPECT_EQ(0, probe->executions) << "not in a running scene";
    scene->addChild(probe.get());
    gfx::test::stepFrames(3, 0.02f);
    EXPECT_EQ(3, probe->executions);
    gfx::RefPtr<Probe> other = Probe::make();
    probe->setExcuteTarget(other.get(), GFX_CALLFUNC_SELECTOR(Probe::otherExecute));
    gfx::test::stepFrames(2, 0.02f);
    EXPECT_EQ(3, probe->executions);
    EXPECT_EQ(2, other->otherExecutions) << "the selector runs on the target";
    scene->removeChild(probe.get());
}

TEST_F(CStateMachineTest, TheMultiSceneFillsActivitiesEffectsBoundsAndCollisionPoints) {
    gfx::RefPtr<Probe> probe = Probe::make();
    ASSERT_EQ(1, probe->activityFromMultiScene(objFile.c_str(), "act"));
    EXPECT_EQ(objFile, probe->getMultiSceneFile());

    EXPECT_EQ(gfx::Vec2(3, 4).x, probe->getCollisionPoint(0).x);
    EXPECT_EQ(4.0f, probe->getCollisionPoint(0).y);
    EXPECT_EQ(1.0f, probe->getCollisionPoint(1).x);
    EXPECT_EQ(2.0f, probe->getCollisionPoint(1).y);
    EXPECT_EQ(5.0f, probe->getCollisionPoint(2).x);
    EXPECT_EQ(8.0f, probe->getCollisionPoint(3).y);

    const _stateSprite* idle = probe->getActivity("IDLE");
    ASSERT_NE(nullptr, idle);
    EXPECT_EQ("spr/fx.q7spr", idle->file);
    EXPECT_TRUE(idle->bMultiScene);
    EXPECT_EQ("fxMs", idle->sceneName);
    EXPECT_EQ(-1, idle->sceneNumber) << "numbers are looked up in the loaded file";
    EXPECT_EQ(10.0f, idle->rect.origin.x);
    EXPECT_EQ(20.0f, idle->rect.origin.y);
    EXPECT_EQ(100.0f, idle->rect.size.width) << "the first link bound";
    const _stateSprite* win = probe->getActivity("win");
    ASSERT_NE(nullptr, win);
    EXPECT_EQ("Win", win->name);
    EXPECT_EQ(objFile, win->file) << "\"*\" is the multi-scene file itself";
    EXPECT_FALSE(win->bMultiScene);
    EXPECT_EQ(0, win->sceneNumber);
    const _stateSprite* hide = probe->getActivity("hide");
    ASSERT_NE(nullptr, hide);
    EXPECT_EQ("NoSpr", hide->file) << "a name followed by 0";
    EXPECT_EQ(nullptr, probe->getActivity("trail")) << "a trailing partial group is dropped";
    EXPECT_EQ(3u, probe->getActivityMap().size()) << "the second idle is ignored";

    const _stateSprite* start = probe->getEffect("boom", "effectSTART");
    ASSERT_NE(nullptr, start);
    EXPECT_EQ(1, start->sceneNumber);
    EXPECT_EQ(30.0f, start->rect.size.width) << "effects read after the second link bound take it";
    EXPECT_NE(nullptr, probe->getEffect("BOOM", "keepeffect"));
    EXPECT_NE(nullptr, probe->getEffect("landmark", "EffectStart"));
    EXPECT_EQ(nullptr, probe->getEffect("boom", "ReleaseEffect"));

    EXPECT_EQ(50.0f, probe->getActivityBound().size.width) << "zero-sized: the scene's bounds";
    EXPECT_EQ(30.0f, probe->getActivityBound().size.height);
}

TEST_F(CStateMachineTest, AnEffectTrackWithATokenCountOffFourStopsTheLoad) {
    gfx::RefPtr<Probe> probe = Probe::make();
    EXPECT_EQ(0, probe->activityFromMultiScene(dir.file("bad.q7spr").c_str(), "act"));
    EXPECT_NE(nullptr, probe->getActivity("early")) << "what was read before stays";
    EXPECT_EQ(nullptr, probe->getActivity("late"));
    Q7LogCapture::Start();
    EXPECT_EQ(0, probe->activityFromMultiScene(dir.file("missing.q7spr").c_str(), "act"));
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    // The file reader's line (its missing-file notice is on in tests) and the screens' log of a missing file.
    ASSERT_EQ(2u, lines.size());
    for (const std::string& line : lines)
        EXPECT_NE(std::string::npos, line.find("missing.q7spr")) << "the missing file is reported: " << line;
    EXPECT_EQ(0u, lines[1].find("CCQ7Sprite: no file ")) << lines[1];
    EXPECT_EQ(0, probe->activityFromMultiScene(objFile.c_str(), "noSuchScene"));
}

TEST_F(CStateMachineTest, ActivitySpritesComeByNameInAnyCaseAndNoSprGivesNone) {
    gfx::RefPtr<Probe> probe = Probe::make();
    ASSERT_EQ(1, probe->activityFromMultiScene(objFile.c_str(), "act"));
    CCQ7SpriteACT* idle = probe->getActivitySpr("Idle");
    ASSERT_NE(nullptr, idle);
    EXPECT_EQ("fxMs", idle->getName());
    EXPECT_EQ("fxMs", idle->getMultiSceneName());
    EXPECT_EQ(100.0f, idle->getContentSize().width);
    EXPECT_EQ(0.0f, idle->getAnchorPoint().x);
    EXPECT_TRUE(idle->aniIsPlaying());
    EXPECT_EQ(nullptr, probe->getActivitySpr("HIDE"));
    EXPECT_EQ(nullptr, probe->getActivitySpr("nothing"));
}

TEST_F(CStateMachineTest, EffectSpritesTakeTheColourVariantUnlessLandMarkOrUncolourable) {
    gfx::RefPtr<Probe> probe = Probe::make();
    ASSERT_EQ(1, probe->activityFromMultiScene(objFile.c_str(), "act"));
    auto tcvColoured = [](CCQ7SpriteACT* sprite) {
        XOverrideInfo* info = sprite->aniGetOverrideTrackInfo(sprite->aniGetTrackNo("tcv"));
        return info && (info->flags & XOVERRIDE_COLOR) != 0;
    };

    CCQ7SpriteACT* plain = probe->getEffectSpr("Boom", "EffectStart", 1, -1);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ("fxMs1", plain->getMultiSceneName()) << "no colour index: the plain entry, scene moved by the offset";
    EXPECT_EQ("fxMs1", plain->getName());
    EXPECT_EQ(0.0f, plain->getPosition().x);
    EXPECT_EQ(30.0f, plain->getContentSize().width);

    probe->setColorIndex(2);
    CCQ7SpriteACT* variant = probe->getEffectSpr("Boom", "EffectStart", 1, -1);
    ASSERT_NE(nullptr, variant);
    EXPECT_EQ("fxMs0", variant->getMultiSceneName()) << "the variant takes no offset";
    ASSERT_TRUE(tcvColoured(variant));
    const XOverrideInfo* info = variant->aniGetOverrideTrackInfo(variant->aniGetTrackNo("tcv"));
    EXPECT_EQ(Q7ColorB(255, 215, 0, 255), info->color) << "the colour index's player colour";
    CCQ7SpriteACT* asked = probe->getEffectSpr("Boom", "EffectStart", 0, 4);
    EXPECT_EQ(Q7ColorB(245, 95, 210, 255), asked->aniGetOverrideTrackInfo(asked->aniGetTrackNo("tcv"))->color);

    CCQ7SpriteACT* fallback = probe->getEffectSpr("Boom", "EffectEnd", 0, -1);
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ("fxMs1", fallback->getMultiSceneName()) << "no \"tcv\" track: the plain sprite";
    CCQ7SpriteACT* landmark = probe->getEffectSpr("LANDMARK", "EffectStart", 0, -1);
    ASSERT_NE(nullptr, landmark);
    EXPECT_FALSE(tcvColoured(landmark)) << "LandMark never goes through the colour variant";
    EXPECT_EQ(nullptr, probe->getEffectReleaseSpr("Boom", 0, -1));
}

TEST_F(CStateMachineTest, AnEffectChainPlaysStartEndKeepAtTheObjectsPosition) {
    gfx::RefPtr<Probe> probe = Probe::make();
    ASSERT_EQ(1, probe->activityFromMultiScene(objFile.c_str(), "act"));
    probe->setPosition(gfx::Vec2(100, 50));
    CCQ7SpriteACT* start = probe->setEffectPlayer("BOOM", 0, true);
    ASSERT_NE(nullptr, start);
    EXPECT_EQ(100.0f, start->getPosition().x);
    EXPECT_EQ(50.0f, start->getPosition().y);
    EXPECT_TRUE(start->getVolatilize());
    CCQ7SpriteACT* end = start->getNextSpr();
    ASSERT_NE(nullptr, end);
    EXPECT_FALSE(end->isVisible());
    CCQ7SpriteACT* keep = end->getNextSpr();
    ASSERT_NE(nullptr, keep);
    EXPECT_FALSE(keep->getVolatilize());

    gfx::RefPtr<gfx::Node> layer = gfx::Node::create();
    scene->addChild(layer.get());
    layer->addChild(start, 5, 77);
    gfx::test::stepFrames(8, 0.02f);
    ASSERT_EQ(1u, layer->getChildrenCount()) << "the start sprite gave its place to the end sprite";
    EXPECT_EQ(end, layer->getChildren()[0]);
    EXPECT_TRUE(end->isVisible());
    EXPECT_EQ(77, end->getTag());
    gfx::test::stepFrames(8, 0.02f);
    ASSERT_EQ(1u, layer->getChildrenCount());
    EXPECT_EQ(keep, layer->getChildren()[0]) << "the keep sprite stays";
    gfx::test::stepFrames(30, 0.02f);
    EXPECT_EQ(1u, layer->getChildrenCount());
    scene->removeChild(layer.get());

    EXPECT_EQ(nullptr, probe->setEffectPlayer("nothing", 0, false));
}

TEST_F(CStateMachineTest, WorldPositionAddsTheObjectsPosition) {
    gfx::RefPtr<Probe> probe = Probe::make();
    probe->setPosition(gfx::Vec2(10, 20));
    gfx::RefPtr<gfx::Node> node = gfx::Node::create();
    node->setPosition(gfx::Vec2(1, 2));
    EXPECT_EQ(node.get(), probe->setWorldPositionWithNode(node.get()));
    EXPECT_EQ(11.0f, node->getPosition().x);
    EXPECT_EQ(22.0f, node->getPosition().y);
    EXPECT_EQ(nullptr, probe->setWorldPosition(nullptr));
}

// --- tokenisers ---

std::vector<std::string> tokens(const std::deque<Q7String>& deque) { return {deque.begin(), deque.end()}; }

TEST(CStateMachineText, ScriptParserSplitsTrimsAndKeepsATextValueToTheEndOfItsLine) {
    EXPECT_EQ((std::vector<std::string>{"name", "file", "kind", "scene"}),
              tokens(CStateMachine::scriptParser(" name ,\tfile\v(kind)=<scene>", false)));
    EXPECT_EQ((std::vector<std::string>{"a\r", "b"}), tokens(CStateMachine::scriptParser("a\r,b", false)))
        << "a carriage return is no trim character";
    EXPECT_EQ((std::vector<std::string>{"Text", " Hello, (World) <x> ", "next"}),
              tokens(CStateMachine::scriptParser("Text\n Hello, (World) <x> \n next ", false)));
    EXPECT_EQ((std::vector<std::string>{"x", "0", "y"}), tokens(CStateMachine::scriptParser("x,0,y", false)));
    EXPECT_EQ((std::vector<std::string>{"x", "", "", "", "", "", "", "", "y"}),
              tokens(CStateMachine::scriptParser("x,0,0,y", true)))
        << "a 0 pads to the next multiple of four, four more when already at one";
    EXPECT_TRUE(CStateMachine::scriptParser(",,\n", false).empty());

    std::queue<Q7String> queue;
    CStateMachine::scriptParser(queue, "a,b", false);
    ASSERT_EQ(2u, queue.size());
    EXPECT_EQ("a", queue.front());
}

TEST(CStateMachineText, SeparatorParserKeepsEmptyTokensAndStepsOverTheCharacterAfterANewline) {
    EXPECT_EQ((std::vector<std::string>{"a", "b", "", "c"}),
              tokens(CStateMachine::scriptParserBySEPARATOR("a, b ,,c", ",")));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), tokens(CStateMachine::scriptParserBySEPARATOR("a\n\rb", "\n")));
    EXPECT_EQ((std::vector<std::string>{"a", ""}), tokens(CStateMachine::scriptParserBySEPARATOR("a;", ";")));
    EXPECT_EQ((std::vector<std::string>{"text", " keep; this "}),
              tokens(CStateMachine::scriptParserBySEPARATOR("text| keep; this ", "|")));
}

TEST(CStateMachineText, TrackNameTokens) {
    EXPECT_EQ("<activity>", CStateMachine::typeTokenFromString("x<activity>idle"));
    EXPECT_EQ("", CStateMachine::typeTokenFromString("<open"));
    EXPECT_EQ("idle", CStateMachine::nameTokenFromString("<activity>idle"));
    EXPECT_EQ("plain", CStateMachine::nameTokenFromString("plain"));
    std::string s = "\t  x y \n";
    CStateMachine::trim(s, " \t\n");
    EXPECT_EQ("x y", s);
}

}  // namespace
