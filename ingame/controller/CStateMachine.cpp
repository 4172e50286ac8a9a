// @file The in-game object base: state changes, the execute timer, the sprite maps and the text tokenisers.
#include "ingame/controller/CStateMachine.h"

#include "host/render/Q7XSprAni.h"
#include "text/DataFileName.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"
#include "ui/ScriptTokenizer.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"

namespace {

// Stands in an entry's file field when the entry has no sprite. The sprite getters test for it and
// return null before trying to open a file.
const char* const kNoSprite = "NoSpr";

// Map keys are stored through this and looked up through it, which makes names case-insensitive. A
// key inserted without it could be missed by the lookups.
Q7String lowered(Q7String text) {
    text.MakeLower();
    return text;
}

}  // namespace

CStateMachine::CStateMachine() { startSchedule(); }

CStateMachine::~CStateMachine() = default;

// --- state ---

void CStateMachine::startSchedule() {
    // The timer calls UpdateTimer, which forwards to the stored target. Since the target is set to
    // this object on the next line, calling startSchedule again undoes an earlier setExcuteTarget.
    schedule(schedule_selector(CStateMachine::UpdateTimer), kExecuteInterval);
    setExcuteTarget(this, GFX_CALLFUNC_SELECTOR(CStateMachine::Execute));
}

// Passing null for either argument silences the execute call while the timer itself keeps running.
void CStateMachine::setExcuteTarget(gfx::Ref* target, gfx::SEL_CallFunc selector) {
    m_pExecuteTarget = target;
    m_executeSelector = selector;
}

void CStateMachine::UpdateTimer(float dt) {
    (void)dt;
    if (m_pExecuteTarget && m_executeSelector) (m_pExecuteTarget->*m_executeSelector)();
}

// Going from state 2 to 5 runs onChangeStateExit and Exit with m_nState still 2, then Enter and
// onChangeStateEnter with 5. Going from 2 to 2 runs just Exit and Enter, which restarts the state.
// The tick is reset first, so all four hooks start from -1 unless one of them changes it. A
// changeState made inside Enter completes before the outer call reaches its onChangeStateEnter.
void CStateMachine::changeState(int newState) {
    m_nStateTick = -1;
    const bool changed = newState != m_nState;
    if (changed) onChangeStateExit();
    Exit();
    m_nState = newState;
    Enter();
    if (changed) onChangeStateEnter();
}

// --- sprite maps ---

const _stateSprite* CStateMachine::getActivity(Q7String name) const {
    // The result points into the map, not to a copy; null means the name is unknown. An entry
    // without a sprite is still found, so callers also compare its file with kNoSprite.
    auto it = m_mapActivity.find(lowered(name));
    return it == m_mapActivity.end() ? nullptr : &it->second;
}

const _stateSprite* CStateMachine::getEffect(Q7String group, Q7String kind) const {
    auto groupIt = m_mapEffect.find(lowered(group));
    if (groupIt == m_mapEffect.end()) return nullptr;
    auto it = groupIt->second.find(lowered(kind));
    return it == groupIt->second.end() ? nullptr : &it->second;
}

gfx::Vec2 CStateMachine::getCollisionPoint(int index) const {
    if (index < 0 || index > 3) return gfx::Vec2();
    return gfx::Vec2(m_collX[index], m_collY[index]);
}

// Reads groups of four tokens: name, file, "ms" or something else, scene name. Ten tokens give the
// groups at 0 and 4; the one at 8 would need twelve. The test adds to `first` because size() - 4
// would wrap around for fewer than four tokens.
void CStateMachine::readEntries(const std::deque<Q7String>& tokens, ActivityMap& map, CCQ7Sprite* file) const {
    for (size_t first = 0; first + 4 <= tokens.size(); first += 4) {  // a trailing partial group is dropped
        _stateSprite entry;
        entry.name = tokens[first];
        const Q7String& fileToken = tokens[first + 1];
        if (fileToken.empty()) {
            entry.file = kNoSprite;
        } else if (fileToken == "*") {
            // "*" means the multi-scene file being read, so m_strMultiSceneFile must be set before
            // the entries are parsed.
            entry.file = m_strMultiSceneFile;
        } else {
            // The screen file names it: a name reaching outside the resources names no sprite.
            const std::string named = DataFileName("spr/" + std::string(fileToken.c_str()) + ".q7spr");
            entry.file = named.empty() ? Q7String(kNoSprite) : Q7String(named.c_str());
        }
        entry.bMultiScene = tokens[first + 2] == "ms";
        // Takes the link bound as it is at this moment: a <linkBound> track has to come before the
        // tracks whose entries should use it.
        entry.rect = m_rectLinkBound;
        entry.sceneName = tokens[first + 3];
        entry.sceneNumber = entry.bMultiScene ? file->getMultiSceneNo(entry.sceneName.c_str())
                                              : file->getSceneNo(entry.sceneName.c_str());
        map.emplace(lowered(entry.name), entry);  // the first entry of a name stays
    }
}

// Sorts the tracks of one multi-scene by the type token in their name and fills the maps, bounds
// and collision points. The result is 0 when the sprite or its multi-scene is missing or an effect
// script is malformed, else 1. What was read before a failure stays in place.
int CStateMachine::activityFromMultiScene(const char* file, const char* multiScene) {
    // The RefPtr keeps the sprite alive for the whole loop, which goes on asking it for scene
    // numbers and bounds.
    gfx::RefPtr<CCQ7Sprite> sprite = CCQ7Sprite::spriteMultiSceneWithFile(file, multiScene);
    if (!sprite) return 0;
    m_strMultiSceneFile = file;
    const int msceneNo = sprite->aniGetDrawingNo();
    const XMSceneData* mscene = sprite->getMultiScene(msceneNo);
    if (!mscene) return 0;
    for (const XTrackData& track : mscene->tracks) {
        if (track.name.empty()) continue;
        const Q7String type = typeTokenFromString(track.name.c_str());
        const Q7String name = nameTokenFromString(track.name.c_str());
        const Q7String script = track.hasScript ? Q7String(track.script.text) : Q7String();
        // The trigger rectangle of a script track; a zero-sized one falls back to the scene's bounds.
        auto boundOf = [&]() {
            gfx::Rect rect = track.hasScript ? ccq7ConvertRECTtoCCRect(track.script.left, track.script.top,
                                                                       track.script.right, track.script.bottom)
                                             : gfx::Rect();
            // A track without a script starts with an empty rectangle and so takes this path too.
            // If it has no scene either, the result stays empty.
            if ((rect.size.width == 0.0f || rect.size.height == 0.0f) && track.scene >= 0) {
                rect = sprite->getBoundingRect(CCQ7Sprite::kDrawingTypeScene, track.scene, 0.0f, false);
            }
            return rect;
        };
        if (type.CompareNoCase("<coll>") == 0) {
            // The script rectangle's two corners are the two points: (left, top) then (right, bottom).
            const gfx::Vec2 firstPoint(static_cast<float>(track.script.left), static_cast<float>(track.script.top));
            const gfx::Vec2 secondPoint(static_cast<float>(track.script.right),
                                        static_cast<float>(track.script.bottom));
            // Track "1" fills points 1 and 0, track "2" points 2 and 3. A script rectangle of left
            // 10, top 20, right 30, bottom 40 gives point 1 = (10,20) and point 0 = (30,40) under
            // "1", but point 2 = (10,20) and point 3 = (30,40) under "2". Other names are ignored.
            if (name == "1") {
                m_collX[1] = firstPoint.x;
                m_collY[1] = firstPoint.y;
                m_collX[0] = secondPoint.x;
                m_collY[0] = secondPoint.y;
            } else if (name == "2") {
                m_collX[2] = firstPoint.x;
                m_collY[2] = firstPoint.y;
                m_collX[3] = secondPoint.x;
                m_collY[3] = secondPoint.y;
            }
        } else if (type.CompareNoCase("<linkBound>") == 0) {
            m_rectLinkBound = boundOf();
        } else if (type.CompareNoCase("<activity>") == 0) {
            readEntries(scriptParser(script, true), m_mapActivity, sprite.get());
        } else if (type.CompareNoCase("<effect>") == 0) {
            const std::deque<Q7String> tokens = scriptParser(script, true);
            // Stricter than <activity>, where a partial group is just dropped: six tokens here end
            // the whole read with 0, and later tracks are not looked at.
            if (tokens.size() % 4 != 0) return 0;
            ActivityMap kinds;
            readEntries(tokens, kinds, sprite.get());
            // emplace keeps the first group of a name; a second <effect> track with the same name
            // is not merged into it.
            m_mapEffect.emplace(lowered(name), kinds);
        } else if (type.CompareNoCase("<activityBound>") == 0) {
            m_rectActivityBound = boundOf();
        }
    }
    return 1;
}

// Opens the entry's scene and moves it on by `sceneOffset`: number 4 with offset 2 shows 6.
// Callers must have ruled out kNoSprite. Null when the file or scene cannot be opened.
CCQ7SpriteACT* CStateMachine::createEntrySprite(const _stateSprite& entry, int sceneOffset) {
    CCQ7SpriteACT* sprite = nullptr;
    if (entry.bMultiScene) {
        sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(entry.file.c_str(), entry.sceneName.c_str());
        if (!sprite) return nullptr;
        sprite->setName(entry.sceneName);
        // With offset 0 the multi-scene opened by name is already the right one. After a move the
        // name is set again, so that it fits the multi-scene shown.
        if (sceneOffset != 0 && sprite->aniGetDrawingNo() >= 0) {
            const int number = entry.sceneNumber + sceneOffset;
            sprite->setMultiScene(number, false);
            sprite->setName(sprite->getMultiSceneName(number));
        }
    } else {
        sprite = CCQ7SpriteACT::spriteSceneWithFile(entry.file.c_str(), entry.sceneName.c_str());
        if (!sprite) return nullptr;
        sprite->setName(entry.sceneName);
        if (sprite->aniGetDrawingNo() >= 0) sprite->setScene(entry.sceneNumber + sceneOffset, false);
    }
    return sprite;
}

// With the anchor at (0,0), the position is the corner of the sprite's own rectangle, so it lands
// on the entry's rectangle. Activity sprites are instead put at (0,0) by getActivitySpr.
void CStateMachine::placeEffect(CCQ7SpriteACT* sprite, const _stateSprite& entry) {
    sprite->setContentSize(entry.rect.size);
    sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    sprite->setPosition(entry.rect.origin);
    sprite->playAnimation();
}

CCQ7SpriteACT* CStateMachine::getActivitySpr(Q7String name) {
    const _stateSprite* entry = getActivity(name);
    if (!entry || entry->file == kNoSprite) return nullptr;
    CCQ7SpriteACT* sprite =
        entry->bMultiScene ? CCQ7SpriteACT::spriteMultiSceneWithFile(entry->file.c_str(), entry->sceneName.c_str())
                           : CCQ7SpriteACT::spriteSceneWithFile(entry->file.c_str(), entry->sceneName.c_str());
    if (!sprite) return nullptr;
    sprite->setName(entry->sceneName);
    sprite->setContentSize(entry->rect.size);
    sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    sprite->setPosition(gfx::Vec2(0.0f, 0.0f));
    sprite->playAnimation();
    return sprite;
}

// Tries the coloured variant first and falls back to the plain sprite when there is none; the
// "LandMark" group goes straight to the plain one. `sceneOffset` affects the plain sprite alone,
// as the variant is built with offset 0.
CCQ7SpriteACT* CStateMachine::getEffectSpr(Q7String group, Q7String kind, int sceneOffset, int colour) {
    if (group.CompareNoCase("LandMark") != 0) {
        if (CCQ7SpriteACT* variant = getEffectSprTCV(group, kind, colour)) return variant;
    }
    const _stateSprite* entry = getEffect(group, kind);
    if (!entry || entry->file == kNoSprite) return nullptr;
    CCQ7SpriteACT* sprite = createEntrySprite(*entry, sceneOffset);
    if (!sprite) return nullptr;
    placeEffect(sprite, *entry);
    return sprite;
}

CCQ7SpriteACT* CStateMachine::getEffectSprTCV(Q7String group, Q7String kind, int colour) {
    // An own index of -1 switches variants off even if the caller passes a colour. Otherwise a
    // negative `colour` means the own index: with index 3, -1 becomes 3 and 5 stays 5.
    if (m_nColorIndex == -1) return nullptr;
    if (colour < 0) colour = m_nColorIndex;
    const _stateSprite* entry = getEffect(group, kind);
    if (!entry || entry->file == kNoSprite) return nullptr;
    CCQ7SpriteACT* sprite = createEntrySprite(*entry, 0);
    if (!sprite || !sprite->setTrackColor("tcv", colour)) return nullptr;  // an autoreleased sprite just drops
    placeEffect(sprite, *entry);
    return sprite;
}

CCQ7SpriteACT* CStateMachine::getEffectStartSpr(Q7String group, int sceneOffset, int colour) {
    return getEffectSpr(group, "EffectStart", sceneOffset, colour);
}

CCQ7SpriteACT* CStateMachine::getEffectKeepSpr(Q7String group, int sceneOffset, int colour) {
    return getEffectSpr(group, "KeepEffect", sceneOffset, colour);
}

CCQ7SpriteACT* CStateMachine::getEffectEndSpr(Q7String group, int sceneOffset, int colour) {
    return getEffectSpr(group, "EffectEnd", sceneOffset, colour);
}

CCQ7SpriteACT* CStateMachine::getEffectReleaseSpr(Q7String group, int sceneOffset, int colour) {
    return getEffectSpr(group, "ReleaseEffect", sceneOffset, colour);
}

// Chains start, end and keep, in that order; without an end sprite, keep follows start directly.
// The start sprite is required: without it the result is null even if the others exist. Start and
// end are set volatile, keep is not, and `atOwnPosition` moves the start sprite alone.
CCQ7SpriteACT* CStateMachine::setEffectPlayer(Q7String group, int sceneOffset, bool atOwnPosition) {
    group.MakeLower();
    CCQ7SpriteACT* start = getEffectStartSpr(group, sceneOffset, -1);
    if (!start) return nullptr;
    start->setVolatilize(true);
    if (atOwnPosition) start->setPosition(posAddPos(start->getPosition(), getPosition()));
    CCQ7SpriteACT* last = start;
    if (CCQ7SpriteACT* end = getEffectEndSpr(group, sceneOffset, -1)) {
        end->setVolatilize(true);
        start->addNextSpr(end, nullptr);
        last = end;
    }
    if (CCQ7SpriteACT* keep = getEffectKeepSpr(group, sceneOffset, -1)) last->addNextSpr(keep, nullptr);
    return start;
}

// Combines the sprite's present position with this object's, so call it once per placement: a
// second call would start from the already moved position. A linked node is put at the same place.
CCQ7SpriteACT* CStateMachine::setWorldPosition(CCQ7SpriteACT* sprite) {
    if (!sprite) return nullptr;
    sprite->setPosition(posAddPos(sprite->getPosition(), getPosition()));
    if (gfx::Node* linked = sprite->getLinkedNode()) linked->setPosition(sprite->getPosition());
    return sprite;
}

gfx::Node* CStateMachine::setWorldPositionWithNode(gfx::Node* node) {
    if (!node) return nullptr;
    node->setPosition(posAddPos(node->getPosition(), getPosition()));
    // The node may be a plain one; the cast finds the sprites, whose linked node has to move
    // along.
    if (CCQ7SpriteACT* sprite = dynamic_cast<CCQ7SpriteACT*>(node)) {
        if (gfx::Node* linked = sprite->getLinkedNode()) linked->setPosition(node->getPosition());
    }
    return node;
}

// --- text helpers ---

void CStateMachine::trim(std::string& s, const std::string& chars) { STRINGUTIL::trim(s, chars.c_str()); }

// Shares the UI layer's splitting, so track names follow the same rules in both. The type token
// keeps its angle brackets, as the comparisons with "<coll>" and the like expect.
Q7String CStateMachine::typeTokenFromString(const char* text) { return CCQ7UILayer::typeTokenFromString(text); }

Q7String CStateMachine::nameTokenFromString(const char* text) { return CCQ7UILayer::nameTokenFromString(text); }

// Appends to `out` without emptying it first, so tokens left from an earlier call stay in front.
void CStateMachine::scriptParser(std::queue<Q7String>& out, Q7String text, bool padZero) {
    for (const Q7String& token : scriptParser(text, padZero)) out.push(token);
}

std::deque<Q7String> CStateMachine::scriptParser(Q7String text, bool padZero) {
    return scripttokens::split(std::move(text), padZero);
}

std::deque<Q7String> CStateMachine::scriptParserBySEPARATOR(Q7String text, Q7String separator) {
    return scripttokens::splitBy(std::move(text), std::move(separator));
}
