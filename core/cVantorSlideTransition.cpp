// @file The slide transition: cover, in-scene movement, finish and the follow-up change.
#include "core/cVantorSlideTransition.h"

#include <new>

#include "core/cSceneManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7ResManager.h"

cVantorSlideTransition* cVantorSlideTransition::create(float duration, gfx::Scene* scene, int type,
                                                       gfx::Image* image) {
    cVantorSlideTransition* transition = new (std::nothrow) cVantorSlideTransition();
    if (transition && transition->init(duration, scene, type, image)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

cVantorSlideTransition::~cVantorSlideTransition() {
    if (m_inScene) m_inScene->release();
}

bool cVantorSlideTransition::init(float duration, gfx::Scene* scene, int type, gfx::Image* image) {
    if (!scene || scene == this || duration < 0.0f) return false;
    if (!gfx::Scene::init()) return false;
    scene->retain();
    m_inScene = scene;
    m_duration = duration;
    transitionType_ = type;
    gfx::Director* director = gfx::Director::getInstance();
    m_size = director->isUseAdjustedLogicalViewport() ? director->getLogicalWindowSize() : gfx::Size();
    // An image cover needs textures, which the engine does not offer yet: the black veil stands in.
    (void)image;
    gfx::LayerColor* cover = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 96));
    if (cover) addChild(cover, 1, kCoverTag);
    transitionType_ = FADEIN;
    return true;
}

bool cVantorSlideTransition::sceneOrder() {
    return transitionType_ != FADEIN;
}

void cVantorSlideTransition::initScenes() {
    if (!m_inScene) return;
    gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    switch (transitionType_) {
        case SLIDE_LEFT: m_inScene->setPosition(-(window.width - 0.5f), 0.0f); break;
        case SLIDE_RIGHT: m_inScene->setPosition(window.width - 0.5f, 0.0f); break;
        case SLIDE_DOWN: m_inScene->setPosition(0.0f, window.height - 0.5f); break;
        default: break;
    }
}

gfx::ActionInterval* cVantorSlideTransition::action() {
    gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    switch (transitionType_) {
        case SLIDE_LEFT: return gfx::MoveBy::create(m_duration, gfx::Vec2(window.width - 0.5f, 0.0f));
        case SLIDE_RIGHT: return gfx::MoveBy::create(m_duration, gfx::Vec2(-(window.width - 0.5f), 0.0f));
        case SLIDE_DOWN: return gfx::MoveBy::create(m_duration, gfx::Vec2(0.0f, -(window.height - 0.5f)));
        default: return gfx::DelayTime::create(m_duration);
    }
}

void cVantorSlideTransition::onEnter() {
    gfx::Scene::onEnter();
    if (!m_inScene) return;
    initScenes();
    if (gfx::Node* cover = getChildByTag(kCoverTag)) {
        gfx::ActionInterval* move = action();
        gfx::FadeTo* fade = gfx::FadeTo::create(m_duration, 0);
        if (move && fade) cover->runAction(gfx::Spawn::create(move, fade, nullptr));
    }
    if (!m_inScene->isRunning()) m_inScene->onEnter();
    runAction(gfx::Sequence::create(gfx::DelayTime::create(m_duration),
                                    gfx::CallFunc::create([this]() { finish(); }), nullptr));
}

void cVantorSlideTransition::finish() {
    if (!m_inScene) return;
    m_inScene->setPosition(0.0f, 0.0f);
    gfx::Director::getInstance()->replaceScene(m_inScene);
}

void cVantorSlideTransition::onExit() {
    gfx::Scene::onExit();
    Q7ResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode();
    if (!m_inScene) return;
    gfx::Director* director = gfx::Director::getInstance();
    bool shown = director->getRunningScene() == m_inScene || director->getNextScene() == m_inScene;
    if (!shown) {
        // Another scene replaced the transition: the in-scene is not shown, so it leaves again.
        if (m_inScene->isRunning()) {
            m_inScene->onExitTransitionDidStart();
            m_inScene->onExit();
        }
        return;
    }
    if (m_regChangeScene > 0) {
        SCENE followUp = m_regChangeScene;
        m_inScene->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(kFollowUpDelay),
            gfx::CallFunc::create([followUp]() { cSceneManager::sharedClass()->ChangeScene(followUp, false); }),
            nullptr));
    }
    m_inScene->onEnterTransitionDidFinish();
}

void cVantorSlideTransition::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform,
                                   std::uint32_t parentFlags) {
    if (!m_inScene) {
        gfx::Scene::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (sceneOrder()) {
        gfx::Scene::visit(renderer, parentTransform, parentFlags);
        m_inScene->visit(renderer, parentTransform, parentFlags);
    } else {
        m_inScene->visit(renderer, parentTransform, parentFlags);
        gfx::Scene::visit(renderer, parentTransform, parentFlags);
    }
}
