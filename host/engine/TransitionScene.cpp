// @file The base scene transition.
#include "host/engine/TransitionScene.h"

#include <new>
#include <utility>

#include "host/engine/Director.h"

namespace gfx {

// Retains two scenes and drives the incoming one from the transition's own callbacks.
// initWithDuration captures the running scene as the outgoing one, onEnter starts the incoming
// scene, finish hands it to the director, and onExit either completes its entry or makes it leave.
// m_inScene stays null until initialisation gets past its checks, so the callbacks test it before
// use.
TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return gfx::init_autorelease(new (std::nothrow) TransitionScene(), [&](TransitionScene* transition) {
        return transition->initWithDuration(duration, scene);
    });
}

TransitionScene::~TransitionScene() {
    if (m_inScene) m_inScene->release();
    if (m_outScene) m_outScene->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    // The negated comparison also rejects NaN; a duration of 0 passes.
    if (!scene || scene == this || !(duration >= 0.0f)) return false;
    if (m_inScene) return false;  // initialised once
    if (!Scene::init()) return false;
    scene->retain();
    m_inScene = scene;
    Scene* running = Director::getInstance()->getRunningScene();
    // Without a distinct running scene m_outScene stays null, and only the incoming scene is
    // drawn.
    if (running && running != scene && running != this) {
        running->retain();
        m_outScene = running;
    }
    m_duration = duration;
    return true;
}

bool TransitionScene::sceneOrder() { return true; }

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (!m_inScene) return;
    m_inScene->setVisible(true);
    // A scene that already runs must not be entered a second time.
    if (!m_inScene->isRunning()) m_inScene->onEnter();
}

void TransitionScene::hideOutScene() {
    if (m_outScene) m_outScene->setVisible(false);
}

void TransitionScene::finish() {
    if (!m_inScene) return;
    Director::getInstance()->replaceScene(m_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (m_outScene && m_outScene != m_inScene && !m_outScene->isRunning()) {
        m_outScene->setVisible(true);
        m_outScene->setPosition(0.0f, 0.0f);
    }
    if (!m_inScene) return;
    // Stopped before the reset, so the move cannot shift the scene off (0, 0) afterwards.
    m_inScene->stopActionByTag(kInSceneActionTag);
    m_inScene->setPosition(0.0f, 0.0f);
    m_inScene->setVisible(true);
    Director* director = Director::getInstance();
    const bool shown = director->getRunningScene() == m_inScene || director->getNextScene() == m_inScene;
    if (!shown) {
        // Another scene replaced the transition: the incoming scene leaves again.
        if (m_inScene->isRunning()) {
            // The transition entered this scene itself, so it also has to send the exit callbacks.
            m_inScene->onExitTransitionDidStart();
            m_inScene->onExit();
        }
        return;
    }
    m_inScene->onEnterTransitionDidFinish();
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
    Scene* first = m_outScene;
    Scene* second = m_inScene;
    // Whatever is visited first lies underneath, so swapping puts the incoming scene below.
    if (!sceneOrder()) std::swap(first, second);
    if (first && first != second && first->isVisible()) first->visit(renderer, parentTransform, parentFlags);
    if (second && second->isVisible()) second->visit(renderer, parentTransform, parentFlags);
    Scene::visit(renderer, parentTransform, parentFlags);
}

}  // namespace gfx
