// @file The slide-in-from-the-left scene transition.
#include "host/engine/TransitionSlideInL.h"

#include <new>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"

namespace gfx {

// Slides the incoming scene in by pairing a start offset with an equal, opposite relative move.
// With a logical width of 960, initScenes places it at x = -960 and action adds 960, ending at 0.
TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
    return gfx::init_autorelease(new (std::nothrow) TransitionSlideInL(), [&](TransitionSlideInL* transition) {
        return transition->initWithDuration(duration, scene);
    });
}

void TransitionSlideInL::initScenes() {
    if (!m_inScene) return;
    m_inScene->setPosition(-Director::getInstance()->getLogicalWindowSize().width, 0.0f);
}

ActionInterval* TransitionSlideInL::action() {
    return MoveBy::create(m_duration, Vec2(Director::getInstance()->getLogicalWindowSize().width, 0.0f));
}

void TransitionSlideInL::onEnter() {
    TransitionScene::onEnter();
    if (!m_inScene) return;
    initScenes();
    if (ActionInterval* move = action()) {
        // The tag is how the base onExit finds and stops this move.
        move->setTag(kInSceneActionTag);
        m_inScene->runAction(move);
    }
    // Timed separately from the move, so finish is still called when action() returns null.
    runAction(Sequence::create(DelayTime::create(m_duration), CallFunc::create([this]() { finish(); }), nullptr));
}

}  // namespace gfx
