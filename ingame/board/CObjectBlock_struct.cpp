// @file The block's structures: build, destroy, recolour and the silent rebuild from the structure state.
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBlockTelegrams.h"
#include "ingame/board/INGAME_DATA.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "core/cGlobal.h"
#include "ingame/board/CObjectPlayer.h"
#include "rules/CRgnInfo.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Offsets from m_nLowerDepth. The sum is used both as the child's tag and, for most structures, as
// its z-order, so these numbers also decide who covers whom: a villa (7) is drawn in front of a
// hotel (5). Changing one changes the drawing order too.
constexpr int kLandTag = 4, kHotelTag = 5, kBuildingTag = 6, kVillaTag = 7, kLandmarkTag = 8, kTowerTag = 9,
              kSpecialTag = 10;

}  // namespace

// Turns a property kind and a colour into a sheet number. Land uses 2 sheets per colour; villa,
// building and hotel use steps of 6 when built and 3 when destroyed. For colour 2 that gives land
// 4, a built hotel 12 and a destroyed hotel 6. A landmark ignores the colour and counts from 0, so
// landmark 5 uses sheet 4.
int CObjectBlock::structSheetIndex(int propertyKind, int colour, bool build, int landmarkNumber) {
    switch (propertyKind) {
        case PROPERTY_KIND_LAND: return colour * 2;
        case PROPERTY_KIND_VILLA:
        case PROPERTY_KIND_BUILDING:
        case PROPERTY_KIND_HOTEL: return colour * (build ? 6 : 3);
        case PROPERTY_KIND_LANDMARK: return landmarkNumber - 1;
        default: return 0;
    }
}

namespace {

constexpr const char* kResortFile = "spr/GameStructResort.q7spr";
constexpr const char* kLandmarkFile = "spr/GameStructLandMark.q7spr";
constexpr const char* kSealTowerFile = "spr/GameStructSealTower.q7spr";
constexpr const char* kUfoFile = "spr/GameEffectBlackOut.q7spr";

// Accepts exactly three names, without regard to case. manageStruct relies on this when it reads
// the digit at position 6 of the name.
bool isResortName(const char* name) {
    const Q7String n(name);
    return n.CompareNoCase("Resort0") == 0 || n.CompareNoCase("Resort1") == 0 || n.CompareNoCase("Resort2") == 0;
}

/// Plays a UI layer once and lets it remove itself; null when it cannot be built.
CCQ7UILayer* playLayerOnce(const char* file, const std::string& name) {
    CCQ7UILayer* layer = CCQ7UILayer::simpleUI(file, name.c_str());
    if (!layer) return nullptr;
    // The layer does not report its end, so its lifetime is a delay as long as the scene's
    // animation, followed by removing itself. The caller must add it to a parent for that to run.
    const float length = CCQ7SpriteACT::getAniLengthQ7UILayer(file, name.c_str());
    layer->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create(), nullptr));
    return layer;
}

/// The sprite and its chained next sprite.
template <class Fn>
void withChain(CCQ7SpriteACT* sprite, Fn fn) {
    // Covers the sprite and one follower, which is all manageStruct ever chains: the start
    // animation and the idle sprite after it.
    if (!sprite) return;
    fn(sprite);
    if (CCQ7SpriteACT* next = sprite->getNextSpr()) fn(next);
}

}  // namespace

// Builds the resort sprite from the one shared file and dyes its "tcv" track. Kind 0, 1 and 2
// select the letters a, b and c for start, idle and end, and other values fall back to idle. On
// side 2 the idle sprite of resort kind 1 is the scene "3_b_1". Returns null when the scene is
// missing or the track cannot be coloured.
CCQ7SpriteACT* CObjectBlock::getResortSprTCV(int kind, int colour, int resortKind, int scene) {
    const int n = scene > 0 ? scene : m_nSide + 1;
    static const char kKinds[3] = {'a', 'b', 'c'};
    const int k = kind >= 0 && kind <= 2 ? kind : 1;
    const std::string name = STRINGUTIL::printed("%d_%c_%d", n, kKinds[k], resortKind);
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kResortFile, name.c_str());
    if (!sprite) return nullptr;
    if (!sprite->setTrackColor("tcv", colour)) return nullptr;  // autoreleased: dropped
    if (k == 1) sprite->aniSetPlayLoop(true);
    return sprite;
}

// Tries the dyed sprite first and otherwise loads the file drawn for that colour, e.g.
// "spr/GameStructResort2.q7spr" for colour 2. The scene name is formed the same way in both, so a
// change to the naming must be made in both places.
CCQ7SpriteACT* CObjectBlock::getResortSpr(int kind, int colour, int resortKind, int scene) {
    if (CCQ7SpriteACT* sprite = getResortSprTCV(kind, colour, resortKind, scene)) return sprite;
    const int n = scene > 0 ? scene : m_nSide + 1;
    static const char kKinds[3] = {'a', 'b', 'c'};
    const int k = kind >= 0 && kind <= 2 ? kind : 1;
    const std::string file = STRINGUTIL::printed("spr/GameStructResort%d.q7spr", colour);
    const std::string name = STRINGUTIL::printed("%d_%c_%d", n, kKinds[k], resortKind);
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), name.c_str());
    // Only the idle sprite loops. A looping start would never hand over to the sprite chained
    // after it.
    if (sprite && k == 1) sprite->aniSetPlayLoop(true);
    return sprite;
}

// Colours a landmark in one of two ways. If the sprite has a "tcv" track that takes the colour,
// that is enough; otherwise the frames of its "base" layers are replaced by those of the wanted
// colour, which works only for multi-scene sprites.
void CObjectBlock::setLandMarkColor(CCQ7SpriteACT* sprite, int colour) {
    if (!sprite) return;
    if (sprite->setTrackColor("tcv", colour)) return;
    if (sprite->aniGetDrawingType() != CCQ7Sprite::kDrawingTypeMultiScene) return;
    const XMSceneData* mscene = sprite->getMultiScene(sprite->aniGetDrawingNo());
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int blocks = map ? static_cast<int>(map->iBlockNum) : 0;
    if (!mscene) return;
    // Compares only the text before the first space, so "base 2" counts as "base". Without a
    // space, find gives npos and the whole name is used.
    auto firstWord = [](const std::string& text) { return text.substr(0, text.find(' ')); };
    for (const XTrackData& track : mscene->tracks) {
        // Only tracks of kind 1 with a valid scene number are followed, since the number is used
        // to fetch the scene.
        if (track.kind != 1 || track.scene < 0 || firstWord(track.name) != "base") continue;
        const XSceneData* scene = sprite->getScene(track.scene);
        if (!scene) continue;
        for (size_t l = 0; l < scene->layers.size(); ++l) {
            const XLayerData& layer = scene->layers[l];
            if (firstWord(layer.name) != "base" || layer.keys.empty()) continue;
            XOverrideInfo* info = sprite->getOverrideLayerInfo(track.scene, static_cast<int>(l));
            if (!info) continue;
            info->flags |= XOVERRIDE_FRAME;
            // The sheet holds one run of frames per colour, each as long as the map has blocks.
            // With 32 blocks, colour 3 and a first key on frame 5, the layer shows frame 5 + 3 *
            // 32 = 101. The sum starts from the key's own frame and not from the previous
            // override, so colouring twice does not add up.
            info->frame = layer.keys.front().frame + colour * blocks;
        }
    }
}

// Common path for building and destroying one structure. The tag says which structure it is, and
// index is the sheet number, or the colour for resorts. Kind 4 is the silent form: no start, end
// or text animation, which lets refresh redraw the block unnoticed.
void CObjectBlock::manageStruct(const char* name, int tag, int index, bool create, int kind, int colour) {
    gfx::Node* board = getParent();
    if (!board || !name) return;
    const bool resort = isResortName(name);
    // The seventh character is the digit, so "Resort1" gives resort kind 2. The names count from 0
    // and the kinds from 1.
    const int resortKind = resort ? (name[6] - '0') + 1 : 0;
    const bool landmark = Q7String(name).CompareNoCase("LandMark") == 0;
    if (create) {
        // Clears whatever holds the tag, which may be an older structure or an end animation still
        // running, so two pictures never share one slot.
        board->removeChildByTag(tag);
        CCQ7SpriteACT* shown = nullptr;
        if (resort) {
            // For resorts index carries the colour, as BLOCK_BUILD_LAND passes it, and
            // getResortSpr takes it in that place.
            CCQ7SpriteACT* keep = getResortSpr(1, index, resortKind, -1);
            shown = keep;
            if (kind != 4) {
                if (CCQ7SpriteACT* start = getResortSpr(0, index, resortKind, -1)) {
                    // The start animation leads into the idle sprite. When one of the two cannot
                    // be loaded, the other is shown alone.
                    if (keep) start->addNextSpr(keep, nullptr);
                    shown = start;
                }
            }
        } else {
            // The night look needs a landmark, map kind 4 and the open-night flag together.
            // changeNightOpenLandMark depends on this choice when it rebuilds the landmark.
            const bool night = landmark && m_nMapKind == 4 && m_stStructInfo.bOpenNight;
            // On map kind 8 the special structure has a single sheet, so whatever index was passed
            // is replaced by 0.
            const int sheet = tag == m_nLowerDepth + kSpecialTag && m_nMapKind == 8 ? 0 : index;
            CCQ7SpriteACT* keep = night ? getEffectSpr(name, "NightEffect", sheet, colour)
                                        : getEffectKeepSpr(name, sheet, colour);
            if (keep && tag == m_nLowerDepth + kSpecialTag) keep->aniSetPlayLoop(true);
            shown = keep;
            if (kind != 4) {
                if (CCQ7SpriteACT* start = getEffectStartSpr(name, sheet, colour)) {
                    if (keep) start->addNextSpr(keep, nullptr);
                    shown = start;
                }
            }
        }
        if (!shown) return;
        shown->playAnimation();
        setWorldPosition(shown);
        board->addChild(shown, tag, tag);
        // A festival belongs to the block, not to one structure, so it is opened again when its
        // node is missing. The check for the tag avoids a second copy when several structures are
        // built in a row.
        if (m_stStructInfo.bFestivalFlag && !board->getChildByTag(m_nUpperDepth + 4)) BLOCK_OPEN_FESTIVAL(0, this);
        if (landmark) {
            // Both the start and the idle sprite are coloured, or the landmark would change colour
            // when one passes into the other. The colour is m_nOwnerColor, so that must be set
            // before this method is called.
            withChain(shown, [&](CCQ7SpriteACT* s) { setLandMarkColor(s, m_nOwnerColor); });
            if (kind != 4) {
                if (CCQ7UILayer* text = playLayerOnce(kLandmarkFile, STRINGUTIL::printed("%02d_Start_Text", m_nSide + 1))) {
                    setWorldPositionWithNode(text);
                    board->addChild(text, tag);
                }
            }
        }
        return;
    }
    // The end animation plays only if the structure was really on the board, so destroying
    // something that is not there shows nothing.
    if (gfx::Node* old = board->getChildByTag(tag)) {
        board->removeChild(old, true);
        if (kind != 4) {
            CCQ7SpriteACT* end = nullptr;
            if (resort)
                end = getResortSpr(2, index, resortKind, -1);
            else
                end = kind == 1 ? getEffectEndSpr(name, index, colour) : getEffectReleaseSpr(name, index, colour);
            if (end) {
                if (kind == 3) end->aniSetSpeed(0.3f);
                if (landmark) {
                    // A colour of -1 means the caller did not give one, and the owner's colour is
                    // looked up instead. This needs the owner's number to be still in
                    // m_stStructInfo.
                    const int c = colour == -1
                                      ? cSingleton<cRoom>::sharedClass()->GetColorBySvrPNum(m_stStructInfo.OwnerServPNum)
                                      : colour;
                    setLandMarkColor(end, c);
                }
                end->setVolatilize(true);
                end->playAnimation();
                setWorldPosition(end);
                // The end animation takes over the tag of the structure it replaces, so a new
                // building started meanwhile removes it through that tag.
                board->addChild(end, tag, tag);
            }
        }
    }
    // Once the block has no owner, its festival node goes too, even when there was no structure to
    // remove.
    if (!m_stStructInfo.bOwnerFlag) board->removeChildByTag(m_nUpperDepth + 4);
}

// Lets a structure be lifted away: it waits one second, then rises by 50 and shrinks to nothing in
// the next. A node of another type cannot take this animation and is simply removed.
void CObjectBlock::ufoDestroy(int tag) {
    gfx::Node* board = getParent();
    if (!board) return;
    gfx::Node* found = board->getChildByTag(tag);
    if (auto* structure = dynamic_cast<CCQ7SpriteACT*>(found)) {
        if (CCQ7SpriteACT* ufo = CCQ7SpriteACT::spriteMultiSceneWithFile(kUfoFile, "UFO_1")) {
            ufo->setVolatilize(true);
            ufo->setPosition(structure->getPosition());
            ufo->playAnimation();
            board->addChild(ufo, m_nLowerDepth + kVillaTag);
        }
        // Scaling should shrink the sprite towards its middle. Centring the content shifts the
        // picture by half its size, so the position is moved by the same amount and the structure
        // does not jump.
        structure->aniMakeContentToCenter();
        const gfx::Rect box = structure->getBoundingBox();
        structure->setPosition(structure->getPosition() + gfx::Vec2(box.size.width / 2.0f, box.size.height / 2.0f));
        // Older actions, such as a fade still running, are stopped before the new ones start. This
        // must come before runAction, or it would stop the departure itself.
        structure->stopAllActions();
        structure->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(1.0f),
            gfx::EaseBackInOut::create(gfx::Spawn::create(gfx::MoveBy::create(1.0f, gfx::Vec2(0, 50)),
                                                          gfx::ScaleTo::create(1.0f, 0.0f), nullptr)),
            nullptr));
        // The removal is a separate sequence of 2 seconds, which matches the 1 second of waiting
        // plus the 1 second of movement. If those times change, this one has to follow.
        structure->runAction(gfx::Sequence::create(gfx::DelayTime::create(2.0f), gfx::RemoveSelf::create(), nullptr));
        structure->setTag(-1);  // a new structure of the tag no longer finds it
    } else if (found) {
        found->removeFromParent();
    }
    if (!m_stStructInfo.bOwnerFlag) board->removeChildByTag(m_nUpperDepth + 4);
}

// Position types 1 and 2 are resort blocks and draw a resort in the land slot; other blocks draw
// plain land there. The colour is stored first because later building and colouring steps read it.
void CObjectBlock::BLOCK_BUILD_LAND(int delayMs, CMessengerObject* sender, int colour, int kind, int resortKind) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_BUILD_LAND>(delayMs, sender, colour, kind, resortKind)) return;
    m_nOwnerColor = colour;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(m_nBlockIndex) : 0;
    if (posType == 1 || posType == 2) {
        // Remembered for calls that do not know the kind: BLOCK_DESTROY_LAND with 0 and
        // changeStructColor both read it. It is stored even when it is 0, in which case nothing is
        // drawn.
        m_nResortKind = resortKind;
        if (resortKind <= 0) return;
        // Kinds 1 and 2 have names of their own and everything from 3 up shares "Resort2", so a
        // toll count of 5 passed in by refresh shows the third resort.
        const char* name = resortKind == 1 ? "Resort0" : resortKind == 2 ? "Resort1" : "Resort2";
        manageStruct(name, m_nLowerDepth + kLandTag, colour, true, kind, colour);
        return;
    }
    manageStruct("Land", m_nLowerDepth + kLandTag, structSheetIndex(PROPERTY_KIND_LAND, colour, true, 0), true, kind,
                 colour);
}

void CObjectBlock::BLOCK_DESTROY_LAND(int delayMs, CMessengerObject* sender, int colour, int kind, int resortKind) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_DESTROY_LAND>(delayMs, sender, colour, kind, resortKind)) return;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(m_nBlockIndex) : 0;
    if (posType == 1 || posType == 2) {
        // A kind of 0 means "whatever is shown", as refresh passes it, and is answered from
        // m_nResortKind.
        const int shown = resortKind > 0 ? resortKind : m_nResortKind;
        if (shown <= 0) {
            // With no kind known there is no end scene to choose, so the slot is just emptied.
            if (gfx::Node* board = getParent()) board->removeChildByTag(m_nLowerDepth + kLandTag);
            return;
        }
        const char* name = shown == 1 ? "Resort0" : shown == 2 ? "Resort1" : "Resort2";
        manageStruct(name, m_nLowerDepth + kLandTag, colour, false, kind, colour);
        return;
    }
    manageStruct("Land", m_nLowerDepth + kLandTag, structSheetIndex(PROPERTY_KIND_LAND, colour, false, 0), false,
                 kind, colour);
}

// Writes the body of one telegram handler. Building stores the owner's colour before drawing;
// destroying leaves it alone. Destroy kind 2 sends the structure off through ufoDestroy, except
// for landmarks, which go through manageStruct like the other kinds. BUILD must be a literal true
// or false, since it is pasted in without brackets, as in !BUILD.
#define BLOCK_STRUCT_OP(OP, ID, NAME, TAG, PROPERTY, BUILD)                                                  \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender, int colour, int kind) {                      \
        if (delayedPost<BLOCK_TELEGRAM::ID>(delayMs, sender, colour, kind)) return;                            \
        if (BUILD) m_nOwnerColor = colour;                                                                     \
        if (!BUILD && kind == 2 && PROPERTY != PROPERTY_KIND_LANDMARK) {                                       \
            ufoDestroy(m_nLowerDepth + TAG);                                                                   \
            return;                                                                                            \
        }                                                                                                      \
        manageStruct(NAME, m_nLowerDepth + TAG, structSheetIndex(PROPERTY, colour, BUILD, m_nLandmarkNumber),  \
                     BUILD, kind, colour);                                                                     \
    }

BLOCK_STRUCT_OP(BLOCK_BUILD_VILLA, BLOCK_BUILD_VILLA, "Villa", kVillaTag, PROPERTY_KIND_VILLA, true)
BLOCK_STRUCT_OP(BLOCK_BUILD_BUILDING, BLOCK_BUILD_BUILDING, "Building", kBuildingTag, PROPERTY_KIND_BUILDING, true)
BLOCK_STRUCT_OP(BLOCK_BUILD_HOTEL, BLOCK_BUILD_HOTEL, "Hotel", kHotelTag, PROPERTY_KIND_HOTEL, true)
BLOCK_STRUCT_OP(BLOCK_BUILD_LANDMARK, BLOCK_BUILD_LANDMARK, "LandMark", kLandmarkTag, PROPERTY_KIND_LANDMARK, true)
BLOCK_STRUCT_OP(BLOCK_DESTROY_VILLA, BLOCK_DESTROY_VILLA, "Villa", kVillaTag, PROPERTY_KIND_VILLA, false)
BLOCK_STRUCT_OP(BLOCK_DESTROY_BUILDING, BLOCK_DESTROY_BUILDING, "Building", kBuildingTag, PROPERTY_KIND_BUILDING,
                false)
BLOCK_STRUCT_OP(BLOCK_DESTROY_HOTEL, BLOCK_DESTROY_HOTEL, "Hotel", kHotelTag, PROPERTY_KIND_HOTEL, false)
BLOCK_STRUCT_OP(BLOCK_DESTROY_LANDMARK, BLOCK_DESTROY_LANDMARK, "LandMark", kLandmarkTag, PROPERTY_KIND_LANDMARK,
                false)
#undef BLOCK_STRUCT_OP

void CObjectBlock::BlockBuildActionClear() {
    // Drops build telegrams that are still waiting for this block. The loop runs over the ids from
    // BLOCK_BUILD_LAND to BLOCK_BUILD_LANDMARK, so the order of that enum matters: an id placed
    // between the two is dropped as well. Structures already on the board are not touched.
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    for (int id = BLOCK_TELEGRAM::BLOCK_BUILD_LAND; id <= BLOCK_TELEGRAM::BLOCK_BUILD_LANDMARK; ++id)
        queue->RemoveMessage(id, false, nullptr, this);
}

void CObjectBlock::ClearBuildAnimations() { BlockBuildActionClear(); }

void CObjectBlock::BLOCK_UPDATE_STRUCT_COLOR(int delayMs, CMessengerObject* sender, int colour) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_UPDATE_STRUCT_COLOR>(delayMs, sender, colour)) return;
    changeStructColor(colour);
}

// Repaints what stands on the block in a new colour without building anything. Each slot is looked
// up first, so an empty one stays empty, and idle sprites are used so that no start animation
// plays.
void CObjectBlock::changeStructColor(int colour) {
    m_nOwnerColor = colour;
    gfx::Node* board = getParent();
    if (!board) return;
    const int L = m_nLowerDepth;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(m_nBlockIndex) : 0;
    auto replace = [&](int tag, CCQ7SpriteACT* sprite) {
        gfx::Node* old = board->getChildByTag(tag);
        // The old sprite stays when its replacement could not be loaded; a structure in the old
        // colour is better than a missing one.
        if (!old || !sprite) return;
        // The position is read before the removal, because removing the child may free it.
        const gfx::Vec2 at = old->getPosition();
        board->removeChild(old, true);
        sprite->setPosition(at);
        sprite->playAnimation();
        board->addChild(sprite, tag, tag);
    };
    if (board->getChildByTag(L + kLandTag)) {
        if (posType == 1 || posType == 2) {
            // A toll count above 2 is shown as the third resort whatever kind was remembered; with
            // lower counts the remembered kind is kept.
            const int resortKind = m_stStructInfo.iPayTollCnt > 2 ? 3 : m_nResortKind;
            replace(L + kLandTag, getResortSpr(1, colour, resortKind, -1));
        } else {
            // These sheet numbers repeat the build rules of structSheetIndex, 2 per colour for
            // land and 6 for the houses. Both places must agree, or a repaint would show a
            // different picture from a fresh build.
            replace(L + kLandTag, getEffectKeepSpr("Land", colour * 2, colour));
        }
    }
    if (board->getChildByTag(L + kVillaTag)) replace(L + kVillaTag, getEffectKeepSpr("Villa", colour * 6, colour));
    if (board->getChildByTag(L + kBuildingTag))
        replace(L + kBuildingTag, getEffectKeepSpr("Building", colour * 6, colour));
    if (board->getChildByTag(L + kHotelTag)) replace(L + kHotelTag, getEffectKeepSpr("Hotel", colour * 6, colour));
    if (board->getChildByTag(L + kLandmarkTag)) {
        CCQ7SpriteACT* landmark = getEffectKeepSpr("LandMark", 1, colour);
        setLandMarkColor(landmark, colour);
        replace(L + kLandmarkTag, landmark);
    }
    if (board->getChildByTag(L + kSpecialTag)) replace(L + kSpecialTag, getEffectKeepSpr("Special", 0, colour));
}

void CObjectBlock::BLOCK_REFRESH(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_REFRESH>(delayMs, sender)) return;
    refresh();
}

void CObjectBlock::RefreshBlock() { refresh(); }

// Redraws the block from m_stStructInfo without animations: it empties all slots, builds what the
// state lists, and then restores the effects. All calls use delay 0 and kind 4, so they follow
// each other in the written order. It ends in the idle state, which also cancels a choice the
// block was offering.
void CObjectBlock::refresh() {
    if (cSingleton<cGlobal>::sharedClass()->m_bGameEnded) return;
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const stSTRUCT_INFO& info = m_stStructInfo;
    int colour = 0;
    if (info.bOwnerFlag) {
        // An owner who has no record in the room stops the refresh before anything is removed, so
        // the block keeps its present look. A block without an owner goes on with colour 0.
        if (!room->GetPlayerInfo(room->GetPNum_ByServPN(info.OwnerServPNum))) return;
        colour = room->GetColorBySvrPNum(info.OwnerServPNum);
    }
    // Clearing comes before building, because a slot whose structure has vanished from the state
    // would otherwise keep its old sprite. Resort kind 0 lets the handler use the one it
    // remembers.
    BLOCK_DESTROY_LAND(0, this, colour, 4, 0);
    BLOCK_DESTROY_HOTEL(0, this, colour, 4);
    BLOCK_DESTROY_BUILDING(0, this, colour, 4);
    BLOCK_DESTROY_VILLA(0, this, colour, 4);
    BLOCK_DESTROY_LANDMARK(0, this, colour, 4);
    manageStruct("Special", m_nLowerDepth + kSpecialTag, 0, false, 4, colour);
    // A landmark replaces everything else on the block, so the smaller structures are drawn only
    // without one.
    if (IsStructBuild(&info, PROPERTY_KIND_LANDMARK)) {
        BLOCK_BUILD_LANDMARK(0, this, colour, 4);
    } else {
        const bool hotel = IsStructBuild(&info, PROPERTY_KIND_HOTEL);
        const bool building = IsStructBuild(&info, PROPERTY_KIND_BUILDING);
        const bool villa = IsStructBuild(&info, PROPERTY_KIND_VILLA);
        if (hotel) BLOCK_BUILD_HOTEL(0, this, colour, 4);
        if (building) BLOCK_BUILD_BUILDING(0, this, colour, 4);
        if (villa) BLOCK_BUILD_VILLA(0, this, colour, 4);
        // Bare land is shown only while no house stands on it. On resort blocks the toll count
        // serves as the resort kind, and a count of 0 draws nothing.
        if (!hotel && !building && !villa && IsStructBuild(&info, PROPERTY_KIND_LAND))
            BLOCK_BUILD_LAND(0, this, colour, 4, info.iPayTollCnt);
    }
    // The multiple is stored as a double and the effect takes an int, so it is truncated and then
    // limited to the int range; 4.9 becomes 4.
    BLOCK_MULTIPLE_EFFECT(0, this, m_nPendingMultipleEffect, ClampToInt32(TruncateToInt64(m_dLastMultiple)));
    // The festival nodes are cleared before one of the three is opened, so a block that lost its
    // festival does not keep the old effect. Both marks together give the big festival, not two
    // separate ones.
    BLOCK_DELETE_ALL_FESTIVAL(0, this);
    if (info.bOwnerFlag) {
        if (info.bFestivalFlag && info.cOlympicCnt) BLOCK_OPEN_BIGFESTIVAL(0, this);
        else if (info.bFestivalFlag) BLOCK_OPEN_FESTIVAL(0, this);
        else if (info.cOlympicCnt) BLOCK_OPEN_OLYMPIC(0, this);
    }
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // Only blocks of position type 16 on map kind 5 have this object. It shows the tower once the
    // tower phase is over and there is a count or a top owner; until then it shows the carrot.
    if (m_nMapKind == 5 && map && map->GetPosType(m_nBlockIndex) == 16) {
        if (isTowerPhaseOver() && (m_stStructInfo.topCount > 0 || m_stStructInfo.bTopOwnerFlag)) {
            BLOCK_BUILD_TOWER(0, this, 4, -1);
        } else {
            // This refresh also changes state: outside the tower phase the count is set back to 0.
            // An owned carrot is then drawn in its owner's colour, and kind -1 gives the plain
            // idle one.
            m_stStructInfo.topCount = 0;
            if (m_stStructInfo.bTopOwnerFlag)
                BLOCK_BUILD_CARROT(0, this, 4, room->GetColorBySvrPNum(m_stStructInfo.iTopOwnerServPNum), -1);
            else
                BLOCK_BUILD_CARROT(0, this, -1, -1, -1);
        }
    }
    m_bRaised = info.bIsLandUp != 0;
    if (m_bRaised) BLOCK_RAISE_EFFECT(0, this);
    // 1 shows the black hole and 2 the white hole. With other values both are switched off,
    // because the state no longer tells which one was showing.
    if (info.cBlackHole == 1) {
        BLOCK_ACTIVE_BLACK_HOLE(0, this);
    } else if (info.cBlackHole == 2) {
        BLOCK_ACTIVE_WHITE_HOLE(0, this);
    } else {
        BLOCK_DEACTIVE_BLACK_HOLE(0, this);
        BLOCK_DEACTIVE_WHITE_HOLE(0, this);
    }
    changeState(1);
}

void CObjectBlock::BLOCK_BUILD_SPECIAL(int delayMs, CMessengerObject* sender, int index, int kind) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_BUILD_SPECIAL>(delayMs, sender, index, kind)) return;
    manageStruct("Special", m_nLowerDepth + kSpecialTag, m_nMapKind == 8 ? 0 : index, true, kind, m_nOwnerColor);
}

void CObjectBlock::BLOCK_DESTROY_SPECIAL(int delayMs, CMessengerObject* sender, int index, int kind) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_DESTROY_SPECIAL>(delayMs, sender, index, kind)) return;
    manageStruct("Special", m_nLowerDepth + kSpecialTag, index, false, kind, m_nOwnerColor);
}

// The highest stamp number for this block. Without a table or a row it is 0, and the stamp loops
// counting down from it do not run.
int CObjectBlock::getTowerStampMax() const {
    CRgnInfo* tables = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
    const BOSS_ATT* att = tables ? tables->GetBossAtt(m_nBlockIndex) : nullptr;
    return att ? att->iTopCount : 0;
}

// Only the z-order depends on where the block lies; the tag is always m_nLowerDepth + kTowerTag.
// The tower must therefore be looked up by tag and never by its z-order.
int CObjectBlock::towerZOrder() const {
    const int tag = m_nLowerDepth + kTowerTag;
    if (isTopBlock()) return m_nUpperDepth + kTowerTag;
    if (isBottomBlock()) return tag;
    return 0;
}

void CObjectBlock::BLOCK_BUILD_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_BUILD_TOWER>(delayMs, sender, kind, colour)) return;
    gfx::Node* board = getParent();
    if (!board) return;
    const int tag = m_nLowerDepth + kTowerTag;
    // The lowest stamp that should be showing. Stamps fill from the highest number down as
    // topCount falls: with a maximum of 3, a count of 2 shows stamp 3, a count of 1 shows 3 and 2,
    // and a count of 0 shows all three.
    const int filled = m_stStructInfo.topCount + 1;
    const int maximum = getTowerStampMax();
    auto* document = dynamic_cast<CCQ7UILayer*>(board->getChildByTag(tag));
    auto stamp = [&](int p) { return document ? document->getControl("<scene>stamp" + std::to_string(p)) : nullptr; };
    if (!document) {
        // The silent kind only updates a document that is already there and does not create one.
        if (kind == 4) return;
        document = CCQ7UILayer::simpleUI(kSealTowerFile, STRINGUTIL::printed("document_%d", m_nSide + 1).c_str());
        if (!document) return;
        if (CCQ7Sprite* main = document->GetMainSpr()) main->stopAnimation();
        // A new document starts with the stamps up to this number hidden. The call returns after
        // adding it, so the stamp animation belongs to a later call.
        for (int p = 1; p <= filled; ++p)
            if (gfx::Node* s = stamp(p)) s->setVisible(false);
        if (CCQ7Sprite* doc = document->getControlAsCCQ7Sprite("<scene>document")) {
            doc->aniSetPlayLoop(true);
            doc->playAnimation();
        }
        setWorldPositionWithNode(document);
        board->addChild(document, towerZOrder(), tag);
        return;
    }
    // Silent update: the stamps due are shown at once, without the effect and without the delay.
    if (kind == 4) {
        for (int p = maximum; p >= filled; --p)
            if (gfx::Node* s = stamp(p)) s->setVisible(true);
        return;
    }
    if (isTowerFadeAllowed()) {
        cRoom* room = cSingleton<cRoom>::sharedClass();
        for (int seat = 0; seat < 4; ++seat) {
            CObjectPlayer* token = g_pObjPlayer[seat];
            // Only tokens standing on this block blink, so that the stamps behind them can be
            // seen. They fade out and back in over 1.5 seconds; empty seats are passed over.
            if (!token || !room->GetPlayerInfo(seat) || token->getCurrentBlock() != m_nBlockIndex) continue;
            token->runAction(gfx::Sequence::create(gfx::FadeTo::create(0.75f, 0), gfx::FadeTo::create(0.75f, 255),
                                                   nullptr));
        }
    }
    for (int p = maximum; p >= filled; --p) {
        gfx::Node* s = stamp(p);
        // A visible stamp was given earlier and is not stamped again, so only the new ones
        // animate.
        if (!s || s->isVisible()) continue;
        if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kSealTowerFile, "stamp_eft")) {
            if (gfx::Node* place = document->getControl("<layer>stamp_eft" + std::to_string(p))) {
                effect->setVolatilize(true);
                effect->playAnimation();
                place->addChild(effect);
            }
        }
        // The stamp appears 0.8 seconds after its effect starts, which also works when the effect
        // could not be loaded.
        s->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.8f), gfx::Show::create(), nullptr));
    }
}

void CObjectBlock::BLOCK_DESTROY_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_DESTROY_TOWER>(delayMs, sender, kind, colour)) return;
    manageStruct("Tower", m_nLowerDepth + kTowerTag, 0, false, kind, colour);
}

// Forms the scene name from the side and the kind: on side 0, kind 0 with colour 2 is "1_a_2",
// kind 1 is "1_b" and looped, and others are "1_c". A colour of -1 leaves the sprite as drawn.
CCQ7SpriteACT* CObjectBlock::getCarrotSpr(int kind, int colour, int scene) {
    const int n = scene > 0 ? scene : m_nSide + 1;
    std::string name;
    if (kind == 0) name = STRINGUTIL::printed("%d_a_%d", n, colour);
    else if (kind == 1) name = STRINGUTIL::printed("%d_b", n);
    else name = STRINGUTIL::printed("%d_c", n);
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(kSealTowerFile, name.c_str());
    if (!sprite) return nullptr;
    if (kind == 1) sprite->aniSetPlayLoop(true);
    if (colour != -1) sprite->setTrackColor("tcv", colour);
    sprite->playAnimation();
    return sprite;
}

void CObjectBlock::BLOCK_BUILD_CARROT(int delayMs, CMessengerObject* sender, int kind, int colour, int oldColour) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_BUILD_CARROT>(delayMs, sender, kind, colour, oldColour)) return;
    gfx::Node* board = getParent();
    if (!board) return;
    const int tag = m_nLowerDepth + kTowerTag;
    // The carrot and the tower document share one tag, so building a carrot takes down either of
    // them first.
    board->removeChildByTag(tag);
    std::vector<CCQ7SpriteACT*> chain;
    auto add = [&](CCQ7SpriteACT* s) {
        if (s) chain.push_back(s);
    };
    if (kind == 4) {
        add(getCarrotSpr(1, colour, -1));
    } else if (kind == 5) {
        // A change of owner plays up to three parts: the old colour leaves, the new colour
        // arrives, then its idle sprite stays. An oldColour of -1 means there was no owner before,
        // and the first part is left out.
        if (oldColour != -1) add(getCarrotSpr(2, oldColour, -1));
        add(getCarrotSpr(0, colour, -1));
        add(getCarrotSpr(1, colour, -1));
    } else if (kind == 0) {
        add(CCQ7SpriteACT::spriteMultiSceneWithFile(kSealTowerFile, STRINGUTIL::printed("chan_t_carrot%d", m_nSide + 1).c_str()));
        add(CCQ7SpriteACT::spriteMultiSceneWithFile(kSealTowerFile, STRINGUTIL::printed("carrot_idle%d", m_nSide + 1).c_str()));
    } else {
        add(CCQ7SpriteACT::spriteMultiSceneWithFile(kSealTowerFile, STRINGUTIL::printed("carrot_idle%d", m_nSide + 1).c_str()));
    }
    // Sprites that failed to load were not added, so the chain may be empty. This check has to
    // come before size() - 1, which would wrap round to a huge number.
    if (chain.empty()) return;
    chain.back()->aniSetPlayLoop(true);
    // Links each sprite to the one after it, so only the first needs to be added to the board. The
    // last one loops, which keeps the carrot on show after the others have played.
    for (size_t i = chain.size() - 1; i > 0; --i) chain[i - 1]->addNextSpr(chain[i], nullptr);
    CCQ7SpriteACT* first = chain.front();
    first->playAnimation();
    setWorldPosition(first);
    board->addChild(first, towerZOrder(), tag);
}

void CObjectBlock::BLOCK_LANDMARK_NIGHTOPEN(int delayMs, CMessengerObject* sender) {
    if (delayedPost<BLOCK_TELEGRAM::BLOCK_LANDMARK_NIGHTOPEN>(delayMs, sender)) return;
    changeNightOpenLandMark();
}

// Plays the opening effect around the landmark and swaps in the night picture when the front layer
// ends. Without a landmark on the board nothing happens.
void CObjectBlock::changeNightOpenLandMark() {
    gfx::Node* board = getParent();
    gfx::Node* landmark = board ? board->getChildByTag(m_nLowerDepth + kLandmarkTag) : nullptr;
    if (!landmark) return;
    if (CCQ7UILayer* back = playLayerOnce(kLandmarkFile, STRINGUTIL::printed("Block_%d_B", m_nSide + 1)))
        addChild(back, m_nStructDepth + 3);
    const std::string top = STRINGUTIL::printed("Block_%d_T", m_nSide + 1);
    CCQ7UILayer* front = CCQ7UILayer::simpleUI(kLandmarkFile, top.c_str());
    auto rebuild = [this]() {
        // The landmark may have been lost while the effect was playing, so the structure state is
        // asked again before rebuilding. Kind 4 avoids a second start animation.
        if (IsStructBuild(&m_stStructInfo, PROPERTY_KIND_LANDMARK))
            BLOCK_BUILD_LANDMARK(0, this, m_nOwnerColor, 4);
    };
    // With no front layer there is no end to wait for, so the landmark is changed right away.
    if (!front) {
        rebuild();
        return;
    }
    front->setPosition(landmark->getPosition());
    const float length = CCQ7SpriteACT::getAniLengthQ7UILayer(kLandmarkFile, top.c_str());
    // The delayed call uses this block, so a counted reference keeps it alive until the action is
    // done. The parent check inside then skips the rebuild for a block that has meanwhile left the
    // board.
    gfx::RefPtr<CObjectBlock> self(this);
    front->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::CallFunc::create([self, rebuild]() {
                                               if (self->getParent()) rebuild();
                                           }),
                                           gfx::RemoveSelf::create(), nullptr));
    board->addChild(front, m_nStructDepth + 48);
}

void CObjectBlock::changeStructOpacity(int mask, float duration, int opacity) {
    // Mask and value are stored even when the block has no board, so the last request is
    // remembered although nothing could fade.
    m_nLastOpacityMask = mask;
    m_nLastOpacity = opacity;
    gfx::Node* board = getParent();
    if (!board) return;
    // Limits the value to 0 to 255 before the cast; 300 becomes 255, where a plain cast to a byte
    // would give 44.
    const auto value = static_cast<gfx::GLubyte>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
    std::vector<int> tags;
    const int L = m_nLowerDepth;
    // Each bit selects one structure, so a mask of 0x12 fades the villa (0x2) and the landmark
    // (0x10). Bit 0x40 is the festival node, and 0x400 stands for a whole group that includes the
    // tower and the special structure.
    if (mask & 0x1) tags.push_back(L + kLandTag);
    if (mask & 0x2) tags.push_back(L + kVillaTag);
    if (mask & 0x4) tags.push_back(L + kBuildingTag);
    if (mask & 0x8) tags.push_back(L + kHotelTag);
    if (mask & 0x10) tags.push_back(L + kLandmarkTag);
    if (mask & 0x40) tags.push_back(m_nUpperDepth + 4);
    if (mask & 0x400) {
        for (int tag : {m_nStructDepth + 3, m_nStructDepth + 48, m_nBlockIndex + 5351, m_nBlockIndex + 5392,
                        L + kTowerTag, L + kSpecialTag})
            tags.push_back(tag);
    }
    for (int tag : tags) {
        gfx::Node* part = board->getChildByTag(tag);
        if (!part) continue;
        // Stops the fade started by an earlier call before adding the new one; two fades on the
        // same node would fight over its opacity. Searching by action tag leaves the node's other
        // actions running.
        part->stopActionByTag(10004);
        gfx::Action* fade = gfx::FadeTo::create(duration, value);
        fade->setTag(10004);
        part->runAction(fade);
    }
}
