// @file The effect sprite.
#include "ui/CCQ7SpriteACT.h"

#include <cstdio>
#include <new>

#include "core/cGlobal.h"
#include "core/cPreLoadManager.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7XSprAni.h"
#include "text/DataFileName.h"
#include "text/NodeHelpers.h"

namespace {

/// The player colour table (RGB by colour number).
constexpr unsigned char kPlayerColours[CCQ7SpriteACT::kPlayerColourCount][3] = {
    {230, 66, 49}, {60, 180, 255}, {255, 215, 0}, {118, 219, 49}, {245, 95, 210}, {70, 255, 255},
};

/// The first map kind that has no board-theme variants.
constexpr int kFirstPlainMapKind = 101;

/// The current room's map kind (0 before the global state exists).
int currentMapKind() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    // A global without a current room also counts as kind 0, so GetFileNameByMap then looks in the
    // "m0/" folder.
    return room ? room->mapKind : 0;
}

/// A sprite of the file showing the multi-scene, kept only for a query.
gfx::RefPtr<CCQ7SpriteACT> queried(const char* file, const char* multiScene) {
    // The factory's result is autoreleased; the reference holds it while the calling query reads
    // from it. It is null when the file or the multi-scene is missing, which each query below
    // tests before use.
    return gfx::RefPtr<CCQ7SpriteACT>(CCQ7SpriteACT::spriteMultiSceneWithFile(file, multiScene));
}

}  // namespace

CCQ7SpriteACT::CCQ7SpriteACT() {
    // Routes the base sprite's play end into OnAniEnd, where the end target, the hand-over and the
    // removal request are handled in that order. Outside listeners register through
    // playEndTargetACT.
    setPlayEndCallback([this](CCQ7Sprite*) { OnAniEnd(this); });
}

CCQ7SpriteACT::~CCQ7SpriteACT() = default;

// --- factories and file names ---

CCQ7SpriteACT* CCQ7SpriteACT::spriteWithFile(const char* file) {
    if (!file) return nullptr;
    // The loading runs inside the lambda, so the name goes through initWithFileByMap and its
    // preload and board lookup. A failed load gives null here, before the init steps below.
    CCQ7SpriteACT* sprite = gfx::init_autorelease(new (std::nothrow) CCQ7SpriteACT(),
                                                  [&](CCQ7SpriteACT* made) { return made->initWithFileByMap(file); });
    if (!sprite) return nullptr;
    sprite->initAct();
    sprite->initAni();
    return sprite->addZorderTag(sprite);
}

CCQ7SpriteACT* CCQ7SpriteACT::spriteSceneWithFile(const char* file, int scene) {
    CCQ7SpriteACT* sprite = spriteWithFile(file);
    // The false selects the scene without playing it. When the selection fails the sprite is
    // simply not returned, and the autorelease pool disposes of it; the three factories below work
    // the same way.
    return sprite && sprite->setScene(scene, false) ? sprite : nullptr;
}

CCQ7SpriteACT* CCQ7SpriteACT::spriteSceneWithFile(const char* file, const char* scene) {
    CCQ7SpriteACT* sprite = spriteWithFile(file);
    return sprite && sprite->setSceneWithName(scene, false) ? sprite : nullptr;
}

CCQ7SpriteACT* CCQ7SpriteACT::spriteMultiSceneWithFile(const char* file, int multiScene) {
    CCQ7SpriteACT* sprite = spriteWithFile(file);
    return sprite && sprite->setMultiScene(multiScene, false) ? sprite : nullptr;
}

CCQ7SpriteACT* CCQ7SpriteACT::spriteMultiSceneWithFile(const char* file, const char* multiScene) {
    CCQ7SpriteACT* sprite = spriteWithFile(file);
    return sprite && sprite->setMultiSceneWithName(multiScene, false) ? sprite : nullptr;
}

bool CCQ7SpriteACT::initWithFileByMap(const char* file) {
    // The name is stored before loading, so it is set even when the load fails, and the pointer
    // passed on stays valid during the call.
    m_loadedFileName = GetFileNameByPreLoad(file);
    return initWithFile(m_loadedFileName.c_str());
}

Q7String CCQ7SpriteACT::GetFileNameByPreLoad(const char* file) {
    if (!file) return Q7String();
    std::string mapped;
    cPreLoadManager* cache = cSingleton<cPreLoadManager>::getInstance();  // none made yet: nothing preloaded
    // A preload entry wins over the board variant: even one with an empty name returns the file as
    // given, without trying the "m<kind>/" folder.
    if (cache && cache->GetPreLoad(file, &mapped)) {
        return Q7String(mapped.empty() ? file : mapped.c_str());
    }
    return GetFileNameByMap(file);
}

Q7String CCQ7SpriteACT::GetFileNameByMap(const char* file) {
    if (!file) return Q7String();
    const int kind = currentMapKind();
    if (kind >= kFirstPlainMapKind) return Q7String(file);
    const int variant = kind == 3 ? 0 : kind;
    // Splits at the last slash. For "fx/hit.spr" on map kind 5, folder is "fx/", name is "hit.spr"
    // and the candidate becomes "fx/m5/hit.spr". Without a slash the folder is empty, giving
    // "m5/hit.spr".
    const std::string path = file;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Large enough for any 32-bit int: "m", up to 11 characters of number, "/" and the terminator
    // take 14 bytes.
    char part[24];
    std::snprintf(part, sizeof(part), "m%d/", variant);
    const std::string candidate = folder + part + name;
    // A result that differs from the argument is taken as found through the search paths. An
    // unchanged result leads to the direct existence test below, which variant 0 (kinds 0 and 3)
    // skips, falling back to the plain file.
    if (Q7FileUtils::FindFileBySearchPath(candidate.c_str(), false) != candidate) return Q7String(candidate);
    if (variant != 0 && Q7FileUtils::IsFileExist(candidate.c_str())) return Q7String(candidate);
    return Q7String(file);
}

bool CCQ7SpriteACT::GetFileData(const char* path) {
    if (!path) return false;
    // Found through the search paths (the file gate opens it), else an entry of the package archive.
    if (Q7FileUtils::IsFileExist(path)) return true;
    if (!IsSafeRelativeName(path)) return false;
    unsigned long size = 0;
    // The entry is read whole just to learn whether it exists: the returned buffer belongs to this
    // function, which frees it, and the size is not used afterwards.
    unsigned char* bytes = Q7FileUtils::GetFileDataFromZip(Q7FileUtils::GetResourcePath().c_str(),
                                                           ("assets/" + Q7FileUtils::OpenedName(path)).c_str(), &size);
    const bool found = bytes != nullptr;
    delete[] bytes;
    return found;
}

// --- update, colour and opacity ---

void CCQ7SpriteACT::update(float dt) {
    // The base update goes first, so the cut time is compared with the time it has reached, and a
    // play end raised inside it can set m_bRemoveNow in time for the check at the end of this same
    // update.
    CCQ7Sprite::update(dt);
    // A frame usually overshoots the cut: with a cut at 1.5 and the time at 1.52, the time is set
    // back to 1.5 before stopping, so the sprite rests on the exact cut frame. This branch calls
    // the end target directly, not OnAniEnd, so it does not itself start the hand-over.
    if (m_cutTime > 0.0f && m_cutTime <= aniGetCurrentTime()) {
        aniSetCurrentTime(m_cutTime);
        stopAnimation();
        callEndTarget();
    }
    if (m_bRemoveNow) {
        // Cleared before the removal, because removing may release the last reference to this
        // sprite; no member may be touched after that call.
        m_bRemoveNow = false;
        removeFromParentAndCleanup(true);
    }
}

void CCQ7SpriteACT::setColor(const gfx::Color3B& color) {
    CCQ7Sprite::setColor(color);
    for (gfx::Node* child : getChildren()) child->setColor(color);
}

void CCQ7SpriteACT::setOpacity(gfx::GLubyte opacity) {
    CCQ7Sprite::setOpacity(opacity);
    for (gfx::Node* child : getChildren()) child->setOpacity(opacity);
}

// --- actions ---

void CCQ7SpriteACT::initAct() { m_bActionEnd = false; }

void CCQ7SpriteACT::initAni() {}

CCQ7SpriteACT* CCQ7SpriteACT::addZorderTag(CCQ7SpriteACT* sprite) { return sprite; }

void CCQ7SpriteACT::setAction(gfx::FiniteTimeAction* action) {
    if (!action) return;
    // The null ends the variadic action list. The ended flag is not reset here: once an action has
    // finished, getActionEnd stays true until initAct is called, so call that before waiting on
    // another action.
    runAction(gfx::Sequence::create(action, gfx::CallFuncN::create(this, GFX_CALLFUNCN_SELECTOR(CCQ7SpriteACT::OnActionEnd)),
                                    nullptr));
}

void CCQ7SpriteACT::OnActionEnd(gfx::Node*) { m_bActionEnd = true; }

// --- chaining and ending ---

void CCQ7SpriteACT::addNextSpr(CCQ7SpriteACT* next, CCQ7SpriteACT** slot) {
    if (!next) return;
    m_pNextSpr = next;
    m_ppNextSlot = slot;
    next->setVisible(false);
    next->stopAnimation();
    // This position is in the coordinates of this sprite's parent, the space the next sprite moves
    // into at the hand-over; until then it is hidden.
    next->setPosition(getPosition());
    addChild(next);
}

void CCQ7SpriteACT::playEndTargetACT(gfx::Ref* target, gfx::SEL_CallFuncN selector) {
    m_endTarget = target;
    m_endSelector = target ? selector : nullptr;
}

void CCQ7SpriteACT::callEndTarget() {
    if (m_endTarget && m_endSelector) (m_endTarget->*m_endSelector)(this);
}

void CCQ7SpriteACT::OnAniEnd(gfx::Node*) {
    gfx::RefPtr<CCQ7SpriteACT> keep(this);  // the end target may remove this sprite
    callEndTarget();
    // A sprite that is not volatile keeps its end target and its next sprite, so a later play end
    // calls the target again.
    if (!m_bVolatilize) return;
    if (CCQ7SpriteACT* next = m_pNextSpr) {
        // Cleared first so that the same next sprite cannot be handed over twice.
        m_pNextSpr = nullptr;
        if (next->getParent() != this) return;  // taken elsewhere: this sprite stays
        // Removing the child drops the parent's reference; this one keeps the next sprite alive
        // until it is added again. The false leaves its actions and schedules in place.
        gfx::RefPtr<CCQ7SpriteACT> keepNext(next);
        removeChild(next, false);
        if (gfx::Node* parent = getParent()) parent->addChild(next, getLocalZOrder(), getTag());
        next->setVisible(true);
        next->playAnimation();
        // Takes over any movement made since addNextSpr. With a check tag set and that action
        // still running here, the next sprite keeps the position it was given when chained; a tag
        // of -1 always copies.
        if (m_checkActionTag == -1 || !getActionByTag(m_checkActionTag)) next->setPosition(getPosition());
        // The slot is written long after addNextSpr received it, so the caller's variable must
        // still exist at the hand-over. A null slot is allowed.
        if (m_ppNextSlot) *m_ppNextSlot = next;
    }
    // The removal is left to update, since this may be running inside the base update. Clearing
    // the target and the cut time keeps the cut check that follows there from reporting the end a
    // second time.
    m_bRemoveNow = true;
    m_endTarget = nullptr;
    m_endSelector = nullptr;
    m_cutTime = 0.0f;
    runScheduler();  // a sprite that stopped at its end still gets the update that removes it
}

void CCQ7SpriteACT::timeToSayGoodbye(float seconds) {
    scheduleOnce(GFX_SCHEDULE_SELECTOR(CCQ7SpriteACT::callbackSayGoodbye), seconds);
}

void CCQ7SpriteACT::callbackSayGoodbye(float) { removeFromParentAndCleanup(true); }

void CCQ7SpriteACT::playAnimationVisible() {
    setVisible(true);
    playAnimation();
}

// --- multi-scene questions ---

bool CCQ7SpriteACT::hasEffectMark(const char* mark) const {
    // The type is tested first because the drawing number is used as a multi-scene number; while a
    // single scene is shown the answer is false.
    return aniGetDrawingType() == kDrawingTypeMultiScene && getScriptInfo(aniGetDrawingNo(), mark) != nullptr;
}

bool CCQ7SpriteACT::isFrontEffect() const { return hasEffectMark("FRONT_EFFECT"); }

bool CCQ7SpriteACT::isBackEffect() const { return hasEffectMark("BACK_EFFECT"); }

bool CCQ7SpriteACT::isBlockEffect() const { return hasEffectMark("BLOCK_EFFECT"); }

// --- scene substitution ---

void CCQ7SpriteACT::SetTrackSceneChangeScene(int scene, int replacement) {
    for (stTargetTrackInfo& change : m_sceneChanges) {
        // Updating in place keeps one pair per scene, and the hook is already installed because
        // the list is not empty.
        if (change.scene == scene) {
            change.replacement = replacement;
            return;
        }
    }
    m_sceneChanges.push_back(stTargetTrackInfo{scene, replacement});
    updateSceneHook();
}

void CCQ7SpriteACT::deleteTrackChangeScene(int scene) {
    for (auto it = m_sceneChanges.begin(); it != m_sceneChanges.end(); ++it) {
        if (it->scene == scene) {
            m_sceneChanges.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    }
    updateSceneHook();
}

void CCQ7SpriteACT::updateSceneHook() {
    if (m_sceneChanges.empty()) {
        setDrawingSceneCallback(nullptr);
    } else {
        setDrawingSceneCallback(
            [this](CCQ7Sprite* sprite, XDRAWINGSCENEDESC* desc) { drawingSceneTrackCallback(sprite, desc); });
    }
}

void CCQ7SpriteACT::drawingSceneTrackCallback(gfx::Node*, void* desc) {
    auto* scene = static_cast<XDRAWINGSCENEDESC*>(desc);
    if (!scene) return;
    for (const stTargetTrackInfo& change : m_sceneChanges) {
        if (change.scene == scene->scene) {
            // Only the first match applies and the result is not looked up again: with pairs 3 to
            // 7 and 7 to 9, a call for scene 3 yields 7, not 9.
            scene->scene = change.replacement;
            return;
        }
    }
}

void CCQ7SpriteACT::drawingSceneCallback(gfx::Node*, void*) {}

// --- looks and position ---

bool CCQ7SpriteACT::setTrackColor(const char* track, int colour) {
    // The range check guards the table index, so valid colours are 0 to 5; colour 2, for example,
    // gives 255, 215, 0.
    if (colour < 0 || colour >= kPlayerColourCount || !track) return false;
    XOverrideInfo* info = aniGetOverrideTrackInfo(aniGetTrackNo(track));
    if (!info) return false;
    // Adds the colour flag with OR, so other overrides already set on the track remain.
    info->flags |= XOVERRIDE_COLOR;
    info->color = Q7ColorB(kPlayerColours[colour][0], kPlayerColours[colour][1], kPlayerColours[colour][2], 255);
    return true;
}

void CCQ7SpriteACT::addPositionX(float dx) { setPositionX(getPositionX() + dx); }

void CCQ7SpriteACT::addPositionY(float dy) { setPositionY(getPositionY() + dy); }

void CCQ7SpriteACT::addPositionX(const gfx::Vec2& delta) { setPosition(getPosition() + delta); }

// --- queries on a file ---

gfx::Rect CCQ7SpriteACT::getTrigerRectFromScriptTrack(const char* file, const char* multiScene, const char* track) {
    gfx::RefPtr<CCQ7SpriteACT> sprite = queried(file, multiScene);
    const XTrackData* data = sprite && track ? sprite->aniGetTrack(track) : nullptr;
    const XSCRIPT_DATA* script = data ? data->GetDataAsScript() : nullptr;
    if (!script) return gfx::Rect();
    // The script record is reached through the sprite, so the rectangle is built as a value before
    // the local reference lets the sprite go.
    return ccq7ConvertRECTtoCCRect(script->left, script->top, script->right, script->bottom);
}

gfx::Rect CCQ7SpriteACT::getTrigerRectFromScriptTrack(const char* file, const char* multiScene, int track) {
    gfx::RefPtr<CCQ7SpriteACT> sprite = queried(file, multiScene);
    const XTrackData* data = sprite ? sprite->aniGetTrack(track) : nullptr;
    const XSCRIPT_DATA* script = data ? data->GetDataAsScript() : nullptr;
    if (!script) return gfx::Rect();
    return ccq7ConvertRECTtoCCRect(script->left, script->top, script->right, script->bottom);
}

float CCQ7SpriteACT::getScriptDelayFromTrack(const char* file, const char* event, const char* track) {
    gfx::RefPtr<CCQ7SpriteACT> sprite = queried(file, event);
    // The event name serves twice: it selects the multi-scene when the sprite is made, then names
    // it again for the delay lookup.
    return sprite ? sprite->getScriptDelay(event, track) : 0.0f;
}

float CCQ7SpriteACT::getAniLengthQ7UILayer(const char* file, const char* multiScene) {
    gfx::RefPtr<CCQ7SpriteACT> sprite = queried(file, multiScene);
    return sprite ? sprite->aniGetLength() : 0.0f;
}
