// @file The 3D die of a throw: its roll in three jumps, bounce sounds, floor effects, particle tail and shadow.
#include "ingame/board/cDiceObject.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSingleton.h"
#include "core/cSoundManager.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "host/engine/Actions.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "host/engine/Renderer.h"
#include "host/render/Q7Model.h"
#include "rules/TarnelItemRecords.h"
#include "text/DataFileName.h"
#include "text/RandomValue.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/CQ7GLGfxV3.h"

namespace {

// Builds a die for a dice item and animates its throw. `rollDice` fixes the random rotations and
// three landing points up front, then hands the movement to an action sequence whose callbacks
// report each bounce. `update` runs beside it on its own clock, turning the model and emitting
// tail particles. The last landing point also tells a second die where to stay clear and the tails
// when to stop. The hidden tracker follows the same points without jumping, so drawing can derive
// the die's height above its shadow from it.
constexpr const char* kDefaultModel = "model/Dice_Default.ASE";
constexpr float kDegree = 0.017453f;

int Draw(int low, int high) { return static_cast<int>(RANDOM_VALUE::generate(low, high)); }

// A missing option object counts as full effects, so only an explicit downsize setting suppresses
// the sprites.
bool EffectsReduced() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIsEffectDownsize();
}

// Two equal points give the zero vector instead of a division by zero, so landing points computed
// from it stay finite.
gfx::Vec2 UnitTowards(const gfx::Vec2& from, const gfx::Vec2& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    return length > 0 ? gfx::Vec2(dx / length, dy / length) : gfx::Vec2(0, 0);
}

float Distance(const gfx::Vec2& a, const gfx::Vec2& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

/// A text field of a data row (NUL-padded, possibly full).
std::string RowText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

/// Sound of a row: level 5 uses the level-5 set, the maximum level its own set, else the ordinary set.
const char* RollSound(const DiceEffectInfo& row, int level, int maxLevel) {
    // Level 5 is tested first, so a die whose maximum level is 5 still uses the level-5 set.
    // `BounceSound` keeps the same order, so the roll and its bounces match.
    if (level == 5) return row.DiceThrowTaleSound;
    if (level == maxLevel) return row.DiceThrowSound;
    return row.DiceThrowNormalSound;
}
const char* BounceSound(const DiceEffectInfo& row, int level, int maxLevel, int index) {
    if (level == 5) return row.DiceBoundTaleSound[index];
    if (level == maxLevel) return row.DiceBoundSound[index];
    return row.DiceBoundNormalSound[index];
}

// An empty name in the data row means silence, not an error.
void PlayOnce(const char* field) {
    const std::string sound = DataFileName(field, 64);
    if (!sound.empty()) cSingleton<cSoundManager>::sharedClass()->PlaySE(sound.c_str(), false);
}

}  // namespace

cDiceObject::cDiceObject() : CCQ7Model(gfx::Y4SHADER_POSITION_TEXTURE_U_LIGHT) {}

cDiceObject::~cDiceObject() = default;

// Every failed lookup ends at the default model: no item, an item without data, or an item with an
// empty image name. The caller therefore always gets a path to try.
std::string cDiceObject::modelFileOf(int64_t diceItem) {
    if (diceItem == -1) return kDefaultModel;
    const _ITEM_INFO* item = cSingleton<cGlobal>::sharedClass()->GetItemInfo(static_cast<int>(diceItem));
    if (!item) return kDefaultModel;
    const std::string name = DataFileName(item->imageFileName);
    return name.empty() ? kDefaultModel : "model/" + name;
}

// The item and levels are stored only after the model has loaded. They must be in place before
// `rollDice` or `addDiceEffect`, which pick sounds, effects and rates from them.
cDiceObject* cDiceObject::newDice(int64_t diceItem, int level, int maxLevel) {
    cDiceObject* die = gfx::init_autorelease(new (std::nothrow) cDiceObject(), [&](cDiceObject* made) {
        return made->init() && made->initWithFile(modelFileOf(diceItem).c_str());
    });
    if (!die) return nullptr;
    die->m_diceItem = diceItem;
    die->m_level = level;
    die->m_maxLevel = maxLevel;
    return die;
}

// The die gets level 0 and maximum level 0, as it only serves to load the files. The effect sprite
// hangs under the hidden die, so it is neither drawn nor in need of separate ownership.
cDiceObject* cDiceObject::PreLoad(int64_t diceItem) {
    cDiceObject* die = newDice(diceItem, 0, 0);
    if (!die) return nullptr;
    die->setVisible(false);
    if (!EffectsReduced()) {
        if (const DiceEffectInfo* row = die->effectRow()) {
            const std::string file = DataFileName(row->DiceEffectSpr);
            if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteWithFile(file.c_str())) die->addChild(effect);
        }
    }
    return die;
}

// The row is looked up anew on each call and may be null, so callers test it before use.
const DiceEffectInfo* cDiceObject::effectRow() const {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->findDiceEffectInfo(static_cast<int>(m_diceItem)) : nullptr;
}

void cDiceObject::onEnter() {
    CCQ7Model::onEnter();
    // The node can enter a scene more than once; the flag keeps the update from being scheduled
    // again each time.
    if (!m_updateScheduled) {
        scheduleUpdate();
        m_updateScheduled = true;
    }
}

void cDiceObject::update(float dt) {
    CCQ7Model::update(dt);
    if (dt > 0) m_elapsed += dt;
    // The clock includes the start delay, so the die already turns while it waits to jump. With a
    // delay of 0.1 s the roll lasts 1.0 s, and at 0.55 s the rotation is 55 percent of the way.
    // Clamping at 1 holds the end rotation exactly once the roll is over.
    const float t = m_rollDuration > 0 ? std::min(1.0f, m_elapsed / m_rollDuration) : 1.0f;
    m_currentRotation = q7::Vec3(m_startRotation.x + (m_endRotation.x - m_startRotation.x) * t,
                                 m_startRotation.y + (m_endRotation.y - m_startRotation.y) * t,
                                 m_startRotation.z + (m_endRotation.z - m_startRotation.z) * t);
    float lift = 0;
    if (Q7Model* model = getModel()) {
        // Only the first mesh that has a box sets the lift. A box reaching from y -10 to 10 gives
        // 10, which raises a model centred on its origin until it rests on the ground.
        for (int i = 0; i < model->GetMeshCount(); ++i) {
            const Q7ModelMesh* mesh = model->GetMesh(i);
            if (!mesh || !mesh->hasBox) continue;
            const q7::Vec3 low = mesh->transform.Apply(mesh->boxMin);
            const q7::Vec3 high = mesh->transform.Apply(mesh->boxMax);
            lift = std::fabs(high.y - low.y) * 0.5f;
            break;
        }
    }
    // The rotation comes first and the translation after it, so the die turns about its own centre
    // and the lift stays vertical whatever the rotation.
    setTransform(q7::Mat4::RotationXYZ(m_currentRotation.x, m_currentRotation.y, m_currentRotation.z) *
                 q7::Mat4::Translation(0, lift, 0));
    generateTailEffect();
}

// The entries are quarter and half turns in radians. Face 4 needs no turn, face 3 a half turn
// about x, and faces 1 and 6 opposite quarter turns about x. The outputs stay untouched when the
// value is refused.
bool cDiceObject::faceRotation(int value, float& x, float& z) {
    static const float kTable[6][2] = {{-1.57077f, 0},        {0, -1.57077f}, {3.14154f, 0},
                                       {0, 0},                {0, 1.57077f},  {1.57077f, -3.14154f}};
    if (value < 1 || value > 6) return false;
    x = kTable[value - 1][0];
    z = kTable[value - 1][1];
    return true;
}

// The first point lies 70 units short of the target, the second about 15 past it with scatter, the
// third a small step further on. From (0,0) to (100,0) with scale 1 and the middle draws 80, 30,
// 5, 5, the points are (30,0), (115,0) and (118,0). Only the scatter grows with the scale; the
// fixed distances do not.
void cDiceObject::jumpPositions(const gfx::Vec2& from, const gfx::Vec2& target, float s, int r, int q, int u, int v,
                                gfx::Vec2& p1, gfx::Vec2& p2, gfx::Vec2& p3) {
    const gfx::Vec2 d1 = UnitTowards(from, target);
    p1 = gfx::Vec2(target.x - 70 * d1.x, target.y - 70 * d1.y);
    p2 = gfx::Vec2(target.x + s * static_cast<float>(r - 80) + 15 * d1.x,
                   target.y + s * static_cast<float>(q - 30) + 15 * d1.y);
    const gfx::Vec2 d2 = UnitTowards(p1, p2);
    p3 = gfx::Vec2(p2.x + s * static_cast<float>(u - 5) + 3 * d2.x, p2.y + s * static_cast<float>(v - 5) + 3 * d2.y);
}

void cDiceObject::generateJumpPosition(const gfx::Vec2& target, gfx::Vec2& p1, gfx::Vec2& p2, gfx::Vec2& p3) {
    // The draws go into named variables because C++ leaves the evaluation order of call arguments
    // open; this way the random sequence is consumed in a fixed order.
    const int r = Draw(0, 160);
    const int q = Draw(0, 60);
    const int u = Draw(0, 10);
    const int v = Draw(0, 10);
    jumpPositions(getPosition(), target, getScale(), r, q, u, v, p1, p2, p3);
}

void cDiceObject::rollDice(const gfx::Vec2& target, float delay, int value, cDiceObject* partner, bool first) {
    float endX = 0, endZ = 0;
    // A bad face value returns before any member changes, so a roll in progress carries on
    // undisturbed.
    if (!faceRotation(value, endX, endZ)) return;
    m_face = value;
    m_target = target;
    // Only the y rotation of the end is random, 15 to 75 degrees, since turning about the vertical
    // axis varies the resting angle without changing the face on top.
    m_endRotation = q7::Vec3(endX, static_cast<float>(15 + Draw(0, 60)) * kDegree, endZ);
    auto signed_ = [](int magnitude) { return static_cast<float>(Draw(0, 1) == 0 ? -magnitude : magnitude); };
    // The start lies 180 to 450 degrees away from zero about x and z, and 90 to 360 about y, in
    // either direction.
    const float sx = signed_(180 + Draw(0, 270));
    const float sy = signed_(90 + Draw(0, 180));
    const float sz = signed_(180 + Draw(0, 270));
    m_startRotation = q7::Vec3(sx * kDegree, sy * kDegree, sz * kDegree);
    m_currentRotation = m_startRotation;
    m_startDelay = delay;

    // The points start from the die's current position, so it must be placed before the roll. The
    // partner must already have been rolled, because its landing point is read here.
    generateJumpPosition(target, m_points[0], m_points[1], m_points[2]);
    m_jumpDraws = 1;
    // Keeps the dice apart; after the cap the last points are taken so a roll always ends.
    while (partner && m_jumpDraws <= kMaxPartnerRedraws &&
           Distance(m_points[2], partner->getLandingPoint()) < 80.0f * getScale()) {
        generateJumpPosition(target, m_points[0], m_points[1], m_points[2]);
        ++m_jumpDraws;
    }
    // The tails compare the die's position with this point, so it has to be the very point the
    // last jump ends on.
    m_finalPoint = m_points[2];
    m_jumpDurations[0] = kJump1;
    m_jumpDurations[1] = kJump2;
    m_jumpDurations[2] = kJump3;

    if (first) {
        if (const DiceEffectInfo* row = effectRow()) PlayOnce(RollSound(*row, m_level, m_maxLevel));
    }

    m_bounceCount = 0;
    m_elapsed = 0;
    auto bounce = [this](gfx::Node* node) { diceBoundce(node); };
    // An earlier roll still running would move the die along its old points and count its bounces
    // into this roll.
    stopAllActions();
    runAction(gfx::Sequence::create(
        gfx::DelayTime::create(delay),
        gfx::JumpTo::create(kJump1, m_points[0], static_cast<float>(110 + Draw(0, 40)), 1), gfx::CallFuncN::create(bounce),
        gfx::JumpTo::create(kJump2, m_points[1], static_cast<float>(35 + Draw(0, 15)), 1), gfx::CallFuncN::create(bounce),
        gfx::JumpTo::create(kJump3, m_points[2], static_cast<float>(5 + Draw(0, 5)), 1), gfx::CallFuncN::create(bounce),
        nullptr));
    // This must equal the length of the action sequence, or the rotation would finish before or
    // after the last landing.
    m_rollDuration = delay + kJump1 + kJump2 + kJump3;

    if (m_shadowTracker) m_shadowTracker->removeFromParent();
    m_shadowTracker = gfx::Node::create();
    if (m_shadowTracker) {
        // The tracker is a child of the die but holds coordinates of the die's parent. It is never
        // shown, and only its y value is compared with the die's.
        m_shadowTracker->setPosition(getPosition());
        m_shadowTracker->setVisible(false);
        addChild(m_shadowTracker);
        // The same delay and durations as the jumps, but in straight lines. When the die is at y
        // 310 and the tracker at 200, the die is 110 above the ground.
        m_shadowTracker->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(delay), gfx::MoveTo::create(kJump1, m_points[0]),
            gfx::MoveTo::create(kJump2, m_points[1]), gfx::MoveTo::create(kJump3, m_points[2]), nullptr));
    }
}

int cDiceObject::bounceSoundSpan(int level, int maxLevel) {
    // Without a positive maximum level 10 is assumed, which avoids dividing by zero. Level 4 of 10
    // gives 5 / 3.33, cut to 1, so sounds 0 and 1 can be drawn.
    const float m = maxLevel > 0 ? static_cast<float>(maxLevel) : 10.0f;
    return static_cast<int>(static_cast<float>(level + 1) / (m / 3.0f));
}

void cDiceObject::diceBoundce(gfx::Node*) {
    // Counted before the row is looked up, so the count is right even for an item without effect
    // data.
    ++m_bounceCount;
    const DiceEffectInfo* row = effectRow();
    if (!row) return;
    if (m_level >= m_maxLevel) {
        const std::string file = DataFileName(row->DiceEffectSpr);
        createLandEffect(file.c_str(), m_bounceCount);
    }
    const int k = std::max(0, bounceSoundSpan(m_level, m_maxLevel));
    // Level 14 of 10 gives a span of 4; a draw of 4 is then lowered to 3, the last index used.
    const int index = std::min(3, Draw(0, k));
    PlayOnce(BounceSound(*row, m_level, m_maxLevel, index));
}

void cDiceObject::createLandEffect(const char* file, int bounce) {
    // The third, smallest bounce leaves no floor effect.
    if (EffectsReduced() || !getParent() || (bounce != 1 && bounce != 2)) return;
    const DiceEffectInfo* row = effectRow();
    if (!row) return;
    // The fields may fill their arrays with no terminating NUL, so they are copied by size before
    // being passed on as C strings.
    const std::string first = RowText(row->FloorEffect1, sizeof(row->FloorEffect1));
    const std::string second = RowText(row->FloorEffect2, sizeof(row->FloorEffect2));
    drawFloorEffect(file, first.c_str(), bounce, row->FloorEffect1Depth);
    drawFloorEffect(file, second.c_str(), bounce, row->FloorEffect2Depth);
}

void cDiceObject::drawFloorEffect(const char* file, const char* scene, int bounce, int zOffset) {
    // An empty scene name or "-1" in the row means that this effect is not used.
    if (!file || !*file || !scene || !*scene || std::string(scene) == "-1" || !getParent()) return;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(file, scene);
    if (!sprite) return;
    sprite->aniMakeContentToPivot();
    sprite->setVisible(false);
    const DiceEffectInfo* row = effectRow();
    gfx::Vec2 position = m_points[0];
    if (bounce == 1) {
        sprite->setScale(getScale() * 1.1f);
        if (row) sprite->setOpacity(static_cast<gfx::GLubyte>(row->effectValues[0] & 0xFF));
    } else {
        sprite->setScale(getScale() * 1.4f);
        if (row) sprite->setOpacity(static_cast<gfx::GLubyte>(row->effectValues[1] & 0xFF));
        // Bounce 2 happened at the second landing point, index 1. The clamp keeps other counts
        // inside the array.
        position = m_points[std::min(2, std::max(0, bounce - 1))];
    }
    // The sprite stays hidden until it has been moved into place, then plays and removes itself,
    // so nobody has to keep a pointer to it.
    sprite->runAction(gfx::Sequence::create(gfx::MoveTo::create(0, position), gfx::Show::create(),
                                            CCQ7ActPlay::actionWithSprite(sprite, true), gfx::RemoveSelf::create(),
                                            nullptr));
    getParent()->addChild(sprite, getLocalZOrder() + zOffset);
}

void cDiceObject::addDiceEffect() {
    // Set before the checks, so `getEffectOn` reports true even when no tail is added.
    m_effectAsked = true;
    if (EffectsReduced()) return;
    const DiceEffectInfo* row = effectRow();
    if (!row) return;
    const float rate = static_cast<float>(m_level < m_maxLevel ? row->effectValues[3] : row->effectValues[4]);
    if (m_level <= 3) return;
    const std::string file = DataFileName(row->DiceEffectSpr);
    addTailEffect(file.c_str(), "air01", rate);
    addTailEffect(file.c_str(), "air02", rate);
}

void cDiceObject::addTailEffect(const char* file, const char* scene, float rate) {
    std::unique_ptr<TailEffect> tail(new TailEffect());
    // A null pointer becomes an empty string, because building a std::string from null is
    // undefined.
    tail->file = file ? file : "";
    tail->scene = scene ? scene : "";
    tail->rate = rate;
    tail->lastEmission = 0;
    m_tails.push_back(std::move(tail));
}

// The rate falls linearly to zero at the end of the roll. Halfway through, a tail rated 40 emits
// 20 per second, one every 0.05 s.
void cDiceObject::generateTailEffect() {
    if (EffectsReduced() || !getParent()) return;
    const gfx::Vec2 position = getPosition();
    if (position.x == m_finalPoint.x && position.y == m_finalPoint.y) return;
    for (const std::unique_ptr<TailEffect>& tail : m_tails) {
        const float f = m_elapsed - tail->lastEmission;
        if (f <= 0) continue;
        const float a = m_rollDuration > 0 ? m_elapsed / m_rollDuration : 1.0f;
        const float h = a < 1 ? 1 - a : 0;
        const float rate = h * tail->rate;
        if (rate <= 0) continue;
        const float interval = 1.0f / rate;
        if (f < interval) continue;
        const int n = static_cast<int>(f / interval);
        // The clock advances by whole intervals only, so the remainder counts towards the next
        // frame. With 0.12 s waiting and an interval of 0.05, two particles appear and 0.02 s is
        // carried over.
        tail->lastEmission += static_cast<float>(n) * interval;
        for (int i = 0; i < n; ++i) {
            CCQ7SpriteACT* particle = CCQ7SpriteACT::spriteMultiSceneWithFile(tail->file.c_str(), tail->scene.c_str());
            if (!particle) continue;
            particle->aniMakeContentToPivot();
            particle->setVisible(false);
            // The scale varies by up to 0.2 either way, and the position below by up to 40 units
            // on each axis.
            particle->setScale(getScale() + static_cast<float>(Draw(0, 40) - 20) / 100.0f);
            const gfx::Vec2 at(position.x + static_cast<float>(Draw(0, 80) - 40),
                               position.y + static_cast<float>(Draw(0, 80) - 40));
            particle->runAction(gfx::Sequence::create(gfx::DelayTime::create(0), gfx::MoveTo::create(0, at),
                                                      gfx::Show::create(),
                                                      CCQ7ActPlay::actionWithSprite(particle, true),
                                                      gfx::RemoveSelf::create(), nullptr));
            // Added to the parent, not the die, so a particle stays where it appeared while the
            // die moves on.
            getParent()->addChild(particle, getLocalZOrder());
        }
    }
}

void cDiceObject::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    if (!renderer) return;
    // The renderer receives the address of this command and runs it later, so it is a member and
    // not a local variable.
    m_drawCommand.init(getGlobalZOrder(), transform, flags);
    m_drawCommand.setNode(this);
    // The lambda runs after this call has returned, when the referenced transform may be gone, so
    // it captures a copy.
    const gfx::Mat4 copy = transform;
    m_drawCommand.func = [this, renderer, copy, flags] { onDraw(renderer, copy, flags); };
    renderer->addCommand(&m_drawCommand);
}

void cDiceObject::onDraw(gfx::Renderer*, const gfx::Mat4& transform, std::uint32_t flags) {
    namespace gl = gfx::gl;
    CQ7GLGfxV3 bridge;
    bridge.Init(getGLProgram());
    CQ7GL* stack = CQ7GL::getInstance();
    // This function makes three pushes and three pops; an early return between them would leave
    // the shared stack unbalanced for later drawing.
    stack->PushMatrix();
    stack->MultMatrixf(transform.m);
    // Tilts the scene by 45 degrees about x, for the shadow and the lit model alike.
    const q7::Mat4 tilt = q7::Mat4::RotationXYZ(0.785385f, 0, 0);
    stack->MultMatrixf(tilt.m);

    const float height = m_shadowTracker ? getPositionY() - m_shadowTracker->getPositionY() : 0.0f;
    const float direction[3] = {450, 450, 450};
    const float ambient[3] = {0.37f, 0.37f, 0.37f};
    const float diffuse[3] = {1, 1, 1};
    const float specular[3] = {0.1f, 0.1f, 0.1f};
    bridge.setUniformLocationWith3fv("u_light_direction", direction, 1);
    bridge.setUniformLocationWith3fv("u_light_ambientColor", ambient, 1);
    bridge.setUniformLocationWith3fv("u_light_diffuseColor", diffuse, 1);
    bridge.setUniformLocationWith3fv("u_light_specularColor", specular, 1);

    setDepthWrite(true);
    stack->PushMatrix();
    stack->PushMatrix();

    // The shadow: the model flattened onto the ground plane, black at 80/255 of the die's opacity.
    gfx::GLProgram* flat = gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    const bool pushed = bridge.pushGLProgram(flat);
    // With the depth test off OpenGL writes no depth either, so the flattened shape cannot hide
    // parts of the lit model drawn after it.
    gl::glDisable(gl::GL_DEPTH_TEST);
    setDepthTest(false);
    q7::Mat4 shadow;
    // The plane y = -height, which is the ground as seen from the die: the higher the jump, the
    // further the shadow lies from the model.
    const float plane[4] = {0, 1, 0, height};
    const float light[3] = {150, 500, -100};
    q7GenPlaneShadowMatrix(shadow, plane, light, false);
    stack->MultMatrixf(shadow.m);
    const gfx::Color3B colour = m_color;
    const gfx::GLubyte opacity = m_opacity;
    // Both passes draw from the same colour and opacity members, so they are changed for the
    // shadow and must be put back before the lit pass. An opacity of 200 becomes 62.
    m_color = gfx::Color3B(0, 0, 0);
    m_opacity = static_cast<gfx::GLubyte>(static_cast<int>(opacity * 0.3137255f));
    drawModel(transform, flags);
    if (pushed) bridge.popGLProgram();
    m_color = colour;
    m_opacity = opacity;
    // Drops the flattening matrix, so the lit model is drawn with the transform and tilt alone.
    stack->PopMatrix();

    // The lit model.
    gl::glEnable(gl::GL_DEPTH_TEST);
    setDepthTest(true);
    gfx::GLStateCache::blendFunc(gl::GL_SRC_ALPHA, gl::GL_ONE_MINUS_SRC_ALPHA);
    setBlendFunc(gfx::BlendFunc{gl::GL_SRC_ALPHA, gl::GL_ONE_MINUS_SRC_ALPHA});
    drawModel(transform, flags);

    stack->PopMatrix();
    stack->PopMatrix();
    setDepthWrite(false);
}
