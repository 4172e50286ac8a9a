// @file The slide transition: cover, in-scene movement and the follow-up change.
#include "core/cVantorSlideTransition.h"

#include <new>

#include "core/cSceneManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Image.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"
#include "host/render/Q7ResManager.h"

// Brings a new scene in under a fading cover and can start one more scene change when it ends.
// Creation runs init, which settles the movement type and adds the cover as a tagged child. On
// entering, the cover is found again by that tag and gets its own movement and fade before the
// engine's enter runs. The start position in initScenes and the distance in action form a pair and
// must change together. On exit a stored follow-up is handed to the in-scene, which runs the
// delayed change.
cVantorSlideTransition* cVantorSlideTransition::create(float duration, gfx::Scene* scene, int type,
                                                       gfx::Image* image) {
    return gfx::init_autorelease(new (std::nothrow) cVantorSlideTransition(), [&](cVantorSlideTransition* transition) {
        if (!transition->init(duration, scene, type, image)) return false;
        // The scene is read only after init has succeeded, because init refuses a null one.
        transition->setName("TRANSITION to " + scene->getName());  // the desktop host prints running scenes
        return true;
    });
}

bool cVantorSlideTransition::init(float duration, gfx::Scene* scene, int type, gfx::Image* image) {
    // The transition takes the image's reference: it is released on every way out.
    gfx::RefPtr<gfx::Image> held(image);
    // The holder has already added its own reference, so a count of 1 goes to 2 and back to 1
    // here; the early returns below then need no release of their own.
    if (image) image->release();
    if (!initWithDuration(duration, scene)) return false;
    transitionType_ = type;
    gfx::Director* director = gfx::Director::getInstance();
    m_size = director->isUseAdjustedLogicalViewport() ? director->getLogicalWindowSize() : gfx::Size();
    if (!image) {
        gfx::LayerColor* cover = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, kVeilAlpha));
        if (cover) addChild(cover, 1, kCoverTag);
        transitionType_ = FADEIN;
        return true;
    }
    gfx::RefPtr<gfx::Texture2D> texture(new (std::nothrow) gfx::Texture2D());
    if (texture) texture->release();  // the RefPtr holds the one reference
    // If the texture or sprite can't be made, init still succeeds without a cover; onEnter then
    // finds no child with the tag and skips the cover's actions.
    if (texture && texture->initWithImage(image)) {
        if (gfx::Sprite* cover = gfx::Sprite::createWithTexture(texture.get())) {
            cover->setPosition(m_size.width / 2.0f, m_size.height / 2.0f);
            addChild(cover, 1, kCoverTag);
        }
    }
    return true;
}

bool cVantorSlideTransition::sceneOrder() { return transitionType_ != FADEIN; }

void cVantorSlideTransition::initScenes() {
    if (!m_inScene) return;
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    switch (transitionType_) {
        // In a window 1280 wide the scene starts at x = -1279.5 and action moves it by +1279.5, so
        // it ends at 0.
        case SLIDE_LEFT: m_inScene->setPosition(-(window.width - 0.5f), 0.0f); break;
        case SLIDE_RIGHT: m_inScene->setPosition(window.width - 0.5f, 0.0f); break;
        case SLIDE_DOWN: m_inScene->setPosition(0.0f, window.height - 0.5f); break;
        default: break;
    }
}

gfx::ActionInterval* cVantorSlideTransition::action() {
    const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
    switch (transitionType_) {
        case SLIDE_LEFT: return gfx::MoveBy::create(m_duration, gfx::Vec2(window.width - 0.5f, 0.0f));
        case SLIDE_RIGHT: return gfx::MoveBy::create(m_duration, gfx::Vec2(-(window.width - 0.5f), 0.0f));
        case SLIDE_DOWN: return gfx::MoveBy::create(m_duration, gfx::Vec2(0.0f, -(window.height - 0.5f)));
        default: return gfx::DelayTime::create(m_duration);
    }
}

void cVantorSlideTransition::onEnter() {
    if (gfx::Node* cover = getChildByTag(kCoverTag)) {
        gfx::ActionInterval* move = action();
        gfx::FadeTo* fade = gfx::FadeTo::create(m_duration, 0);
        if (move && fade) cover->runAction(gfx::Spawn::create(move, fade, nullptr));
    }
    hideOutScene();
    gfx::TransitionSlideInL::onEnter();
}

void cVantorSlideTransition::onExit() {
    Q7ResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode();
    gfx::Director* director = gfx::Director::getInstance();
    const bool shown = m_inScene && (director->getRunningScene() == m_inScene || director->getNextScene() == m_inScene);
    // Both -1 and 0 count as no follow-up here.
    if (shown && m_regChangeScene > 0) {
        // The id is copied because the callback runs after the delay, when this transition may
        // already be gone; it must not capture the object.
        const SCENE followUp = m_regChangeScene;
        m_inScene->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(kFollowUpDelay),
            gfx::CallFunc::create([followUp]() { cSceneManager::sharedClass()->ChangeScene(followUp, false); }),
            nullptr));
    }
    gfx::TransitionSlideInL::onExit();
}
