// @file A fade scene transition that also frees the renderer's retained sprite textures when the scenes swap.
#include "ui/CCQ7TransitionFadeEx.h"
#include "ui/create_func.h"

#include <new>

#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7ResManager.h"

namespace {
// Plays a fade as a scene of its own: onEnter starts one action sequence on a colour layer, and
// its callbacks drive the swap in hideOutShowIn and the hand-over in finish. The two scenes are
// held by reference and are not children, so visit draws them by hand. Until the swap the incoming
// scene is running but hidden. onExit then settles whether that scene stays or has to leave.
constexpr int kFadeLayerZOrder = 2;
}  // namespace

CCQ7TransitionFadeEx* CCQ7TransitionFadeEx::transitionWithDuration(float duration, gfx::Scene* scene,
                                                                   const gfx::Color3B& color)
{
    return init_autorelease(new (std::nothrow) CCQ7TransitionFadeEx(), [&](CCQ7TransitionFadeEx* transition) {
        return transition->initWithDuration(duration, scene, color);
    });
}

CCQ7TransitionFadeEx::~CCQ7TransitionFadeEx()
{
    // Pairs with the retains in initWithDuration; both pointers are null when it failed before
    // taking them.
    if (m_inScene) m_inScene->release();
    if (m_outScene) m_outScene->release();
}

bool CCQ7TransitionFadeEx::initWithDuration(float duration, gfx::Scene* scene, const gfx::Color3B& color)
{
    // Written as a negated >= so that a NaN duration is refused as well as a negative one.
    if (!scene || scene == this || !(duration >= 0.0f)) return false;
    if (!gfx::Scene::init()) return false;
    scene->retain();
    m_inScene = scene;
    gfx::Scene* running = gfx::Director::getInstance()->getRunningScene();
    // When the target is already running, m_outScene stays null, so the swap does not clean up and
    // hide the scene it is about to show.
    if (running && running != scene) {
        running->retain();
        m_outScene = running;
    }
    m_duration = duration;
    setColor(color);
    setOpacity(255);
    return true;
}

void CCQ7TransitionFadeEx::onEnter()
{
    gfx::Scene::onEnter();
    if (!m_inScene) return;
    // A scene that is already running must not be entered a second time.
    if (!m_inScene->isRunning()) m_inScene->onEnter();
    m_inScene->setVisible(false);
    gfx::LayerColor* layer = gfx::LayerColor::create(gfx::Color4B(getColor(), getOpacity()));
    if (!layer) return;
    addChild(layer, kFadeLayerZOrder, kFadeLayerTag);
    // A duration of 1.0 swaps after 0.5 seconds and finishes after 1.0.
    const float half = m_duration * 0.5f;
    layer->runAction(gfx::Sequence::create(gfx::FadeIn::create(half),
                                           gfx::CallFunc::create([this]() { hideOutShowIn(); }),
                                           gfx::FadeOut::create(half), gfx::CallFunc::create([this]() { finish(); }),
                                           nullptr));
}

void CCQ7TransitionFadeEx::hideOutShowIn()
{
    if (m_outScene) {
        m_outScene->cleanup();
        m_outScene->setVisible(false);
        m_outScene->removeChildByTag(kSlideCoverTag, false);
    }
    if (m_inScene) m_inScene->setVisible(true);
    Q7ResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode();
}

void CCQ7TransitionFadeEx::finish()
{
    if (!m_inScene) return;
    gfx::Director::getInstance()->replaceScene(m_inScene);
}

void CCQ7TransitionFadeEx::onExit()
{
    gfx::Scene::onExit();
    if (!m_inScene) return;
    gfx::Director* director = gfx::Director::getInstance();
    // The incoming scene may still be waiting as the next scene or already be the running one;
    // both count as shown.
    const bool shown = director->getRunningScene() == m_inScene || director->getNextScene() == m_inScene;
    if (!shown) {
        // Another scene replaced the transition: the incoming scene leaves again.
        if (m_inScene->isRunning()) {
            m_inScene->onExitTransitionDidStart();
            m_inScene->onExit();
        }
        return;
    }
    // Needed when the exit comes before the swap, while onEnter's hiding still holds.
    m_inScene->setVisible(true);
    m_inScene->onEnterTransitionDidFinish();
}

void CCQ7TransitionFadeEx::visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags)
{
    if (m_outScene && m_outScene->isVisible()) m_outScene->visit(renderer, parentTransform, parentFlags);
    if (m_inScene && m_inScene->isVisible()) m_inScene->visit(renderer, parentTransform, parentFlags);
    // Drawn last so that the colour layer, a child of this scene, covers both scenes.
    gfx::Scene::visit(renderer, parentTransform, parentFlags);
}
