// @file Tests of the GL view: creation, title, touch conversion, scissor, IME state, context attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLView.h"
#include "host/engine/Touch.h"

using namespace gfx;

class GLViewTest : public HostEngineFixture {};

TEST_F(GLViewTest, CreationCanFailAndTheTitleIsCut) {
    test::setGLViewCreateFails(true);
    EXPECT_EQ(nullptr, GLView::create("x"));
    test::setGLViewCreateFails(false);
    std::string longTitle(300, 'T');
    GLView* view = GLView::create(longTitle);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(std::string(260, 'T'), view->getViewName());
    EXPECT_EQ(Size(1280, 720), view->getFrameSize());

    GLView::setGLContextAttrs(8, 8, 8, 8, 24, 8);
    GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(24, attrs.depthBits);
    EXPECT_EQ(8, attrs.stencilBits);
    view->setIMEKeyboardState(true);
    EXPECT_TRUE(view->getIMEKeyboardState());
}

TEST_F(GLViewTest, TouchesArriveInWorldPointsThroughTheLogicalViewport) {
    // 1800 x 720 in mode 2 with a 2:1 cap: a 1440-wide window centred, 180 px bars.
    test::setFrameSize(1800, 720);
    test::setDisplayInputs(Size(1280, 720), 2, 2.0f);
    Scene* scene = runScene();
    std::vector<Touch> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(*t);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(*t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);

    test::touchBegin(3, 180, 720);  // bottom-left corner of the viewport, top-left pixel origin
    test::touchMove(3, 200, 700);
    test::touchMove(9, 1, 1);  // unknown id: ignored
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(3, seen[0].getID());
    EXPECT_EQ(Vec2(0, 0), seen[0].getLocation());
    EXPECT_EQ(Vec2(20, 20), seen[1].getLocation());
    EXPECT_EQ(Vec2(0, 0), seen[1].getPreviousLocation());
    EXPECT_EQ(Vec2(0, 0), seen[1].getStartLocation());
    EXPECT_EQ(Vec2(200, 700), seen[1].getLocationInView());
    EXPECT_EQ(Vec2(200, 700), test::worldToFramePixel(Vec2(20, 20)));

    // Scale 2 in mode 4: pixels halve.
    test::setFrameSize(2560, 1440);
    test::setDisplayInputs(Size(1280, 720), 4, 2.0f);
    seen.clear();
    test::touchBegin(4, 200, 1440);
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(Vec2(100, 0), seen[0].getLocation());
}

TEST_F(GLViewTest, ScissorGoesToTheGLContextInFramePixels) {
    test::setFrameSize(2760, 1440);  // mode 4, scale 2: 100 px bars left and right
    test::setDisplayInputs(Size(1280, 720), 4, 2.0f);
    GLView* view = Director::getInstance()->getOpenGLView();
    view->setScissorEnabled(true);
    EXPECT_TRUE(view->isScissorEnabled());
    EXPECT_TRUE(gl::glIsEnabled(gl::GL_SCISSOR_TEST));
    view->setScissorInPoints(10, 20, 30, 40);
    GLint box[4] = {};
    gl::glGetIntegerv(gl::GL_SCISSOR_BOX, box);
    EXPECT_EQ(120, box[0]) << "(10 + 50) * 2";
    EXPECT_EQ(40, box[1]);
    EXPECT_EQ(60, box[2]);
    EXPECT_EQ(80, box[3]);
    EXPECT_EQ(Rect(10, 20, 30, 40), view->getScissorRect()) << "read back in points";
    view->setScissorEnabled(false);
    EXPECT_FALSE(view->isScissorEnabled());

    EXPECT_EQ(2.0f, view->getScaleX());
    EXPECT_TRUE(view->isRectInFrame(Rect(2700, 1400, 100, 100)));
    EXPECT_FALSE(view->isRectInFrame(Rect(2760, 0, 10, 10)));
    Director::getInstance()->setProjection(Director::Projection::_2D);
    GLint viewport[4] = {};
    gl::glGetIntegerv(gl::GL_VIEWPORT, viewport);
    EXPECT_EQ(100, viewport[0]);
    EXPECT_EQ(2560, viewport[2]);
}
