// @file The animated sprite node of ".q7spr" files: sheets, scenes and multi-scenes with their clock and events.
#include "ui/CCQ7Sprite.h"

#include <cstdio>
#include <new>

#include "host/engine/Actions.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/GLStateCache.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7ResManager.h"
#include "host/render/Q7Sprite.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/MissingElementLog.h"

// Loads a sprite file into a scene node and plays, draws and measures a chosen sheet, scene or
// multi-scene of it. Selecting stores a drawing type and number, which the clock, the drawing and
// the measuring code read together with m_currentTime. While playing, update moves the clock,
// fires the sound and script events of the elapsed span and handles the end; onDraw passes the
// same clock to the renderer in milliseconds. During a draw the renderer calls back into the node
// through bindTexture and the static thunks. A file has to be loaded before anything can be
// selected.
CCQ7SpriteErrorCallBack* CCQ7Sprite::s_pErrorCallBack = nullptr;

namespace {

// The nodes being drawn, reached by the renderer's static callbacks during one draw call.
CCQ7Sprite* s_drawingCellNode = nullptr;
CCQ7Sprite* s_drawingSceneNode = nullptr;

// The renderer is given a plain function that receives no node, so the node is found through the
// static pointer that onDraw sets around the draw call.
bool drawingCellThunk(XDRAWINGCELLDESC* desc) {
    if (s_drawingCellNode) s_drawingCellNode->_callDrawingCellSelector(desc);
    return true;
}

bool drawingSceneThunk(XDRAWINGSCENEDESC* desc) {
    if (s_drawingSceneNode) s_drawingSceneNode->_callDrawingSceneSelector(desc);
    return true;
}

// Seconds to the renderer's milliseconds: × 1000 truncated; negative and NaN give 0.
unsigned int toMs(float seconds) {
    const float ms = seconds * 1000.0f;
    // Written as a negated comparison because NaN fails every comparison and so ends up here too.
    // 1.2345 s becomes 1234 ms.
    if (!(ms > 0.0f)) return 0;
    // Converting a float beyond the range of unsigned int is undefined in C++, so such times are
    // held at the largest value.
    if (ms >= 4294967295.0f) return 4294967295u;
    return static_cast<unsigned int>(ms);
}

std::string numberText(int value) {
    // The longest int, -2147483648, needs 11 characters and the terminator, so 16 bytes are
    // enough.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// Pi / 180, cut to six decimals.
constexpr float kRadianPerDegree = 0.017453f;

}  // namespace

// --- creation ---

CCQ7Sprite* CCQ7Sprite::spriteWithFile(const char* path) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Sprite(),
                                 [&](CCQ7Sprite* sprite) { return sprite->initWithFile(path); });
}

CCQ7Sprite* CCQ7Sprite::spriteSheetWithFile(const char* path, int sheet) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Sprite(),
                                 [&](CCQ7Sprite* sprite) { return sprite->initSheetWithFile(path, sheet); });
}

CCQ7Sprite* CCQ7Sprite::spriteSceneWithFile(const char* path, int index) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Sprite(),
                                 [&](CCQ7Sprite* sprite) { return sprite->initSceneWithFile(path, index); });
}

CCQ7Sprite* CCQ7Sprite::spriteSceneWithFile(const char* path, const char* name) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Sprite(),
                                 [&](CCQ7Sprite* sprite) { return sprite->initSceneWithFile(path, name); });
}

CCQ7Sprite* CCQ7Sprite::spriteMultiSceneWithFile(const char* path, int index) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Sprite(),
                                 [&](CCQ7Sprite* sprite) { return sprite->initMultiSceneWithFile(path, index); });
}

CCQ7Sprite* CCQ7Sprite::spriteMultiSceneWithFile(const char* path, const char* name) {
    return gfx::init_autorelease(new (std::nothrow) CCQ7Sprite(),
                                 [&](CCQ7Sprite* sprite) { return sprite->initMultiSceneWithFile(path, name); });
}

CCQ7Sprite::~CCQ7Sprite() {
    // A drawing callback could destroy the node in the middle of its own draw; clearing the
    // pointers keeps the thunks from calling a deleted object.
    if (s_drawingCellNode == this) s_drawingCellNode = nullptr;
    if (s_drawingSceneNode == this) s_drawingSceneNode = nullptr;
    // The sprite data is reference counted, so the node gives up its reference. The two override
    // tables belong to this node alone and are deleted.
    if (m_sprite) m_sprite->Release();
    delete m_overrideLayers;
    delete m_overrideTracks;
}

bool CCQ7Sprite::init() {
    CCQ7Node::init();
    return true;
}

bool CCQ7Sprite::initWithFile(const char* path) {
    // A node takes one file in its life; a second init is refused and the loaded one stays.
    if (m_sprite) return false;
    if (!init()) return false;
    if (!path || !*path) return false;
    m_sprite = Q7Sprite::Sprite(path);
    setGLProgram(gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    if (!m_sprite) {
        // A damaged file names itself when it is read; one that is not there at all is named here.
        if (!Q7FileUtils::IsFileExist(path)) MissingElementLog::file(path);
        return false;
    }
    m_fileName = path;
    return true;
}

// The order matters in all of these inits: the selection looks its number or name up in the file,
// so the file has to be loaded first. A selection that is not found makes the whole init fail.
bool CCQ7Sprite::initSheetWithFile(const char* path, int sheet) { return initWithFile(path) && setSheet(sheet); }

bool CCQ7Sprite::initSceneWithFile(const char* path, int index) {
    return initWithFile(path) && setScene(index, false);
}

bool CCQ7Sprite::initSceneWithFile(const char* path, const char* name) {
    return initWithFile(path) && setSceneWithName(name, false);
}

bool CCQ7Sprite::initMultiSceneWithFile(const char* path, int index) {
    return initWithFile(path) && setMultiScene(index, false);
}

bool CCQ7Sprite::initMultiSceneWithFile(const char* path, const char* name) {
    return initWithFile(path) && setMultiSceneWithName(name, false);
}

// --- selection ---

void CCQ7Sprite::reportError(ErrorKind kind, const std::string& detail) const {
    // Reports carry the file name, which is stored after a successful load. Names that are not
    // found go to the log and the callback, numbers to the callback alone.
    if (!m_sprite) return;
    if (kind == CCQ7SpriteErrorCallBack::kErrorSetSceneName || kind == CCQ7SpriteErrorCallBack::kErrorSetMultiSceneName)
        MissingElementLog::selection(m_fileName.c_str(),
                                     kind == CCQ7SpriteErrorCallBack::kErrorSetSceneName ? "scene" : "multi-scene",
                                     detail.c_str());
    if (!s_pErrorCallBack) return;
    s_pErrorCallBack->SpriteErrorCallBack(m_fileName.c_str(), kind, detail.c_str());
}

bool CCQ7Sprite::setSheet(int sheet) {
    // The lookup comes before any change, so a failed selection leaves the previous drawing type,
    // number and playing state as they were. The scene selections below work the same way.
    if (!getSheet(sheet)) {
        reportError(CCQ7SpriteErrorCallBack::kErrorSetSheet, numberText(sheet));
        return false;
    }
    m_drawingType = kDrawingTypeSheet;
    m_drawingNo = sheet;
    // A sheet is a still picture with no clock, so the per-frame update is switched off.
    stopAnimation();
    return true;
}

bool CCQ7Sprite::setScene(int index, bool play) {
    if (!getScene(index)) {
        reportError(CCQ7SpriteErrorCallBack::kErrorSetSceneNo, numberText(index));
        return false;
    }
    m_drawingType = kDrawingTypeScene;
    m_drawingNo = index;
    // The clock is rewound even without play. A node that is already playing goes on with the new
    // scene from 0, because playAnimation returns early for it.
    m_currentTime = m_previousTime = 0.0f;
    if (play) playAnimation();
    return true;
}

bool CCQ7Sprite::setMultiScene(int index, bool play) {
    if (!getMultiScene(index)) {
        reportError(CCQ7SpriteErrorCallBack::kErrorSetMultiSceneNo, numberText(index));
        return false;
    }
    m_drawingType = kDrawingTypeMultiScene;
    m_drawingNo = index;
    m_currentTime = m_previousTime = 0.0f;
    if (play) playAnimation();
    return true;
}

bool CCQ7Sprite::setSceneWithName(const char* name, bool play) {
    Q7XSprAni* ani = getXSprAni();
    if (!ani) return false;
    // A null name is treated like an unknown one and reported with an empty text. Once the name is
    // resolved, setScene does the rest, including the report if the number has no scene.
    const int index = name ? ani->GetScene(name) : -1;
    if (index < 0) {
        reportError(CCQ7SpriteErrorCallBack::kErrorSetSceneName, name ? name : "");
        return false;
    }
    return setScene(index, play);
}

bool CCQ7Sprite::setMultiSceneWithName(const char* name, bool play) {
    Q7XSprAni* ani = getXSprAni();
    if (!ani) return false;
    const int index = name ? ani->GetMScene(name) : -1;
    if (index < 0) {
        reportError(CCQ7SpriteErrorCallBack::kErrorSetMultiSceneName, name ? name : "");
        return false;
    }
    return setMultiScene(index, play);
}

// --- playing ---

void CCQ7Sprite::playAnimation() {
    // A running animation is not restarted; call stopAnimation first, or select the scene again,
    // to begin from 0.
    if (m_playing || m_drawingType == kDrawingTypeSheet) return;
    if (!m_scheduled) runScheduler();
    m_currentTime = m_previousTime = 0.0f;
    m_playing = true;
}

// The clock is kept, so the node goes on showing the frame at which it stopped.
void CCQ7Sprite::stopAnimation() {
    stopScheduler();
    m_playing = false;
}

void CCQ7Sprite::runScheduler() {
    // m_scheduled mirrors whether the update is registered, so repeated calls neither register nor
    // remove it twice.
    if (m_scheduled) return;
    scheduleUpdate();
    m_scheduled = true;
}

void CCQ7Sprite::stopScheduler() {
    if (!m_scheduled) return;
    unscheduleUpdate();
    m_scheduled = false;
}

void CCQ7Sprite::cleanup() {
    CCQ7Node::cleanup();
    // Clean-up unscheduled every callback, the per-frame update among them.
    m_scheduled = false;
}

float CCQ7Sprite::getAnimationLength(DrawingType type, int index) const {
    const Q7XSprAni* ani = getXSprAni();
    if (!ani) return 0.0f;
    // The length covers all repeats: a scene of 1500 ms with a repeat count of 2 lasts 3 s. The
    // count may be a fraction, so 1.5 gives 2.25 s.
    if (type == kDrawingTypeScene) return ani->GetScenePlayTime(index) / 1000.0f * m_repeatCount;
    if (type == kDrawingTypeMultiScene) return ani->GetMScenePlayTime(index) / 1000.0f * m_repeatCount;
    return 0.0f;
}

float CCQ7Sprite::getSceneLength(const char* name) const {
    return getAnimationLength(kDrawingTypeScene, getSceneNo(name));
}

float CCQ7Sprite::getMultiSceneLength(const char* name) const {
    return getAnimationLength(kDrawingTypeMultiScene, getMultiSceneNo(name));
}

void CCQ7Sprite::aniSetProgressRatio(float ratio) {
    const float length = aniGetLength();
    // A length of 4 s and a ratio of 0.25 set the clock to 1 s. The ratio is not limited here, and
    // since the length includes the repeat count, 0.5 with two repeats is the start of the second
    // pass.
    aniSetCurrentTime(length == 0.0f ? 0.0f : ratio * length);
}

float CCQ7Sprite::aniGetProgressRatio() const {
    const float length = aniGetLength();
    // Without a length, as for a sheet, the ratio is 0 and the division is avoided.
    return length == 0.0f ? 0.0f : m_currentTime / length;
}

bool CCQ7Sprite::inTrackScope(int track) const {
    // Both ends are inclusive and a negative end is open: 2 to 5 accepts tracks 2, 3, 4 and 5,
    // while 2 to -1 accepts 2 and everything above.
    if (m_scopeFirst >= 0 && track < m_scopeFirst) return false;
    if (m_scopeLast >= 0 && track > m_scopeLast) return false;
    return true;
}

bool CCQ7Sprite::wouldPlaySound(const XQUERYMSCENE_SOUND&) { return true; }

void CCQ7Sprite::fireEvents(unsigned int previousMs, unsigned int currentMs) {
    const Q7XSprAni* ani = getXSprAni();
    if (!ani) return;
    // With looping or more than one pass the clock runs beyond a single pass, so the query has to
    // wrap. onDraw uses the same rule, which keeps events and picture in step.
    const bool wrap = m_playLoop || m_repeatCount > 1.0f;
    // Copied because a handler may select something else while the loops run; the time span still
    // belongs to the multi-scene it was measured on.
    const int mscene = m_drawingNo;
    if (m_soundEnabled) {
        XQUERYMSCENE_SOUND record;
        // The same record goes into each query and carries the position reached so far, so it is
        // set to "before the first" here and must not be reset inside the loop.
        record.track = -1;
        record.event = -1;
        record.time = 0;
        record.file.clear();
        record.volume = 100;
        while (ani->QueryMSceneSound(record, mscene, previousMs, currentMs, wrap)) {
            if (!inTrackScope(record.track) || !wouldPlaySound(record)) continue;
            // A sound target replaces the default playback; the audio helper is used when none is
            // set.
            if (m_soundTarget) {
                m_soundTarget(this, record);
            } else {
                CCQ7AudioHelper::sharedHelper()->playEffect(record.file.c_str(), false, 1.0f, 1.0f);
            }
        }
    }
    // Scripts have no default action, so without a target the query is skipped altogether.
    if (m_scriptTarget) {
        XQUERYMSCENE_SCRIPT record;
        record.track = -1;
        record.event = -1;
        record.texts.clear();
        for (unsigned char& byte : record.area) byte = 0;
        while (ani->QueryMSceneScript(record, mscene, previousMs, currentMs, wrap)) {
            if (!inTrackScope(record.track)) continue;
            // Tested again on each pass, since a handler may remove the target while the loop is
            // running.
            if (m_scriptTarget) m_scriptTarget(this, record);
        }
    }
}

void CCQ7Sprite::update(float dt) {
    if (!m_playing) return;
    m_currentTime += dt * m_speed;
    // A negative clock works as a start delay: set to -0.5 at speed 1, it waits half a second with
    // nothing drawn, no events fired and no end reached.
    if (m_currentTime < 0.0f) return;
    if (m_drawingType == kDrawingTypeMultiScene) {
        const unsigned int previousMs = toMs(m_previousTime);
        const unsigned int currentMs = toMs(m_currentTime);
        // A step too short to reach the next millisecond leaves m_previousTime alone, so its time
        // is counted in the next span and no event is lost. 10.2 ms to 10.9 ms is still 10 to 10.
        if (previousMs != currentMs) {
            // Moved on before the events fire, so that a handler which sets the clock or selects
            // another scene does not have its change overwritten afterwards.
            m_previousTime = m_currentTime;
            fireEvents(previousMs, currentMs);
        }
    }
    // A looping animation has no end: the clock keeps growing and the play-end target is not
    // called. Events were fired above, so those in the last span of a non-looping animation still
    // come before its end.
    if (m_playLoop) return;
    const float length = aniGetLength();
    if (m_currentTime < length) return;
    if (m_pauseOnEnd) {
        // Cuts off the overshoot: with a length of 2 s and a clock at 2.013 s both times become 2
        // s.
        m_currentTime = m_previousTime = length;
        pauseAnimation();
    } else {
        stopAnimation();
    }
    // Called last, when the playing state is settled, so a handler can start another animation
    // without it being stopped again here.
    if (m_playEndTarget) m_playEndTarget(this);
}

// --- drawing ---

void CCQ7Sprite::draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) {
    CCQ7Node::draw(renderer, transform, flags);
}

void CCQ7Sprite::_callDrawingCellSelector(XDRAWINGCELLDESC* desc) {
    if (m_drawingCellTarget) m_drawingCellTarget(this, desc);
}

void CCQ7Sprite::_callDrawingSceneSelector(XDRAWINGSCENEDESC* desc) {
    if (m_drawingSceneTarget) m_drawingSceneTarget(this, desc);
}

void CCQ7Sprite::onDraw(const gfx::Mat4& transform, std::uint32_t) {
    if (!m_sprite || m_currentTime < 0.0f) return;
    // Kept for bindTexture, which the renderer calls while drawing and which gets no transform of
    // its own.
    m_drawTransform = transform;
    if (gfx::GLProgram* program = getGLProgram()) {
        program->use();
        program->setUniformsForBuiltins(transform);
    }
    q7::Mat3 matrix;
    if (m_nativeScale.x != 1.0f || m_nativeScale.y != 1.0f) matrix = q7::Mat3::Scaling(m_nativeScale.x, m_nativeScale.y);
    // toNodeSpace maps rectangles with the same scale and offset, so a change to this mapping has
    // to be made there as well.
    matrix = matrix * q7::Mat3::Translation(m_nativeOffset.x, m_nativeOffset.y);

    // The listener is set for the length of the draw and removed at the end, because the sprite
    // data is reference counted and can outlive this node.
    m_sprite->SetQ7TextureListener(this);
    const Q7ColorB color = getQ7Color();
    Q7XSprAni* ani = m_sprite->GetXSprAni();
    if (m_drawingType == kDrawingTypeSheet) {
        if (Q7Sheet* sheet = m_sprite->GetSheetBySprNo(m_drawingNo)) sheet->RenderSheet(matrix, color, m_effect);
    } else if (ani && (m_drawingType == kDrawingTypeScene || m_drawingType == kDrawingTypeMultiScene)) {
        const unsigned int ms = toMs(m_currentTime);
        const bool wrap = m_playLoop || m_repeatCount > 1.0f;
        // The previous node and callback are remembered because a drawing callback may itself draw
        // another sprite node; the inner draw must hand the statics back for the outer one to
        // continue.
        CCQ7Sprite* previousCellNode = s_drawingCellNode;
        XDrawingCellCallBack previousCell = ani->GetDrawingCellCallBack();
        const bool cellHooked = static_cast<bool>(m_drawingCellTarget);
        // Without a target of its own the node leaves the callback it found in place.
        if (cellHooked) {
            s_drawingCellNode = this;
            previousCell = ani->SetDrawingCellCallBack(&drawingCellThunk);
        }
        if (m_drawingType == kDrawingTypeScene) {
            // The override table belongs to the node and the animation to the sprite data, so the
            // table is attached for this one draw and detached right after.
            ani->SetOverrideLayerInfo(m_overrideLayers);
            ani->DrawScene(matrix, m_drawingNo, ms, wrap, color, m_effect);
            ani->SetOverrideLayerInfo(nullptr);
        } else {
            CCQ7Sprite* previousSceneNode = s_drawingSceneNode;
            XDrawingSceneCallBack previousScene = ani->GetDrawingSceneCallBack();
            const bool sceneHooked = static_cast<bool>(m_drawingSceneTarget);
            if (sceneHooked) {
                s_drawingSceneNode = this;
                previousScene = ani->SetDrawingSceneCallBack(&drawingSceneThunk);
            }
            int scopeFirst = -1;
            int scopeLast = -1;
            // The track scope is a setting of the animation, not of the node, so the current one
            // is read here and put back after the draw.
            ani->GetDrawingTrackScope(scopeFirst, scopeLast);
            // With both ends at -1 the node has no scope of its own and draws with the one already
            // in force.
            if (m_scopeFirst != -1 || m_scopeLast != -1) ani->SetDrawingTrackScope(m_scopeFirst, m_scopeLast);
            ani->SetOverrideLayerInfo(m_overrideLayers);
            ani->SetOverrideTrackInfo(m_overrideTracks);
            ani->SetOverlayColor(m_overlayColor);
            ani->DrawMultiScene(matrix, m_drawingNo, ms, wrap, color, m_effect, nullptr);
            // Back to the default colour, or the next node drawing from this animation would
            // inherit the overlay.
            ani->SetOverlayColor(Q7ColorB());
            ani->SetOverrideLayerInfo(nullptr);
            ani->SetOverrideTrackInfo(nullptr);
            ani->SetDrawingTrackScope(scopeFirst, scopeLast);
            // Restored in reverse order of the setup: first the scene hook, then the cell hook.
            // Both the callback and the node pointer have to go back together, or a thunk would
            // reach the wrong node.
            if (sceneHooked) {
                ani->SetDrawingSceneCallBack(previousScene);
                s_drawingSceneNode = previousSceneNode;
            }
        }
        if (cellHooked) {
            ani->SetDrawingCellCallBack(previousCell);
            s_drawingCellNode = previousCellNode;
        }
    }
    m_sprite->SetQ7TextureListener(nullptr);
    if (isDrawBoundEnabled()) drawBound(transform);
}

void CCQ7Sprite::bindTexture(bool separateAlpha, unsigned int texture, unsigned int alphaTexture) {
    // 0 is no texture name in OpenGL, so there is nothing to bind.
    if (texture == 0) return;
    namespace gl = gfx::gl;
    // Colour and alpha come as two textures here: colour goes to unit 0 and alpha to unit 1, with
    // the shader made for that pair.
    if (separateAlpha && alphaTexture != 0) {
        gfx::GLProgram* etc =
            gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_ETC1_POSITION_TEXTURE_COLOR);
        if (!etc) return;
        etc->use();
        etc->setUniformsForBuiltins(m_drawTransform);
        gl::glActiveTexture(gl::GL_TEXTURE0);
        gl::glBindTexture(gl::GL_TEXTURE_2D, texture);
        gl::glActiveTexture(gl::GL_TEXTURE1);
        gl::glBindTexture(gl::GL_TEXTURE_2D, alphaTexture);
        // Later code may bind without choosing a unit, so unit 0 is made active again.
        gl::glActiveTexture(gl::GL_TEXTURE0);
        // The raw GL calls bypass the engine's record of bound textures. Without forgetting it, a
        // later bind of a texture that was bound before could be skipped as already done.
        gfx::GLStateCache::forgetBoundTextures();
        return;
    }
    gfx::GLProgram* program = getGLProgram();
    if (!program) return;
    // The program is set for each texture, because an earlier one in the same draw may have
    // switched to the two-texture shader.
    program->use();
    program->setUniformsForBuiltins(m_drawTransform);
    gl::glActiveTexture(gl::GL_TEXTURE0);
    gl::glBindTexture(gl::GL_TEXTURE_2D, texture);
    // This path touched unit 0 alone, so the record of the other units is still right.
    gfx::GLStateCache::forgetBoundTexture(0);
}

// --- queries ---

std::string CCQ7Sprite::getSpriteFileName() const { return m_sprite ? m_sprite->GetFileName() : std::string(); }

// The common entry to the animation data: null without a loaded file, which the queries below turn
// into null, -1 or an empty value.
Q7XSprAni* CCQ7Sprite::getXSprAni() const { return m_sprite ? m_sprite->GetXSprAni() : nullptr; }

Q7Sheet* CCQ7Sprite::getSheet(int sheet) const { return m_sprite ? m_sprite->GetSheetBySprNo(sheet) : nullptr; }

const XSceneData* CCQ7Sprite::getScene(int index) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani ? ani->GetScenePt(index) : nullptr;
}

int CCQ7Sprite::getSceneNo(const char* name) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani && name ? ani->GetScene(name) : -1;
}

std::string CCQ7Sprite::getSceneName(int index) const {
    const XSceneData* scene = getScene(index);
    return scene ? scene->name : std::string();
}

const XMSceneData* CCQ7Sprite::getMultiScene(int index) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani ? ani->GetMScenePt(index) : nullptr;
}

int CCQ7Sprite::getMultiSceneNo(const char* name) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani && name ? ani->GetMScene(name) : -1;
}

std::string CCQ7Sprite::getMultiSceneName(int index) const {
    const XMSceneData* mscene = getMultiScene(index);
    return mscene ? mscene->name : std::string();
}

std::string CCQ7Sprite::getMultiSceneName() const {
    return m_drawingType == kDrawingTypeMultiScene ? getMultiSceneName(m_drawingNo) : std::string();
}

const XLayerData* CCQ7Sprite::getLayer(int scene, int layer) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani ? ani->GetLayerPt(scene, layer) : nullptr;
}

const XLayerData* CCQ7Sprite::getLayer(const char* scene, const char* layer) const {
    // Names are resolved in two steps, because a layer number has a meaning just within its scene.
    // An unknown scene gives -1, and the layer search then works from that number.
    const int index = getSceneNo(scene);
    return getLayer(index, getLayerNo(index, layer));
}

int CCQ7Sprite::getLayerNo(int scene, const char* name) const {
    const XSceneData* data = getScene(scene);
    return data && name ? data->FindLayerIndexByName(name) : -1;
}

std::string CCQ7Sprite::getLayerName(int scene, int layer) const {
    const XLayerData* data = getLayer(scene, layer);
    return data ? data->name : std::string();
}

const XTrackData* CCQ7Sprite::getTrack(int mscene, int track) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani ? ani->GetTrackPt(mscene, track) : nullptr;
}

const XTrackData* CCQ7Sprite::getTrack(const char* mscene, const char* track) const {
    const int index = getMultiSceneNo(mscene);
    return getTrack(index, getTrackNo(index, track));
}

int CCQ7Sprite::getTrackNo(int mscene, const char* name) const {
    const XMSceneData* data = getMultiScene(mscene);
    return data && name ? data->FindTrackIndexByName(name) : -1;
}

std::string CCQ7Sprite::getTrackName(int mscene, int track) const {
    const XTrackData* data = getTrack(mscene, track);
    return data ? data->name : std::string();
}

XOverrideInfo* CCQ7Sprite::getOverrideLayerInfo(int scene, int layer) {
    const Q7XSprAni* ani = getXSprAni();
    if (!ani) return nullptr;
    // The table is made on the first request and kept until the node is destroyed. The returned
    // entry lives inside it, so callers change it in place and must not delete it; onDraw picks
    // the change up on the next draw.
    if (!m_overrideLayers) m_overrideLayers = ani->AllocOverrideLayerInfo();
    return m_overrideLayers ? m_overrideLayers->Get(scene, layer) : nullptr;
}

XOverrideInfo* CCQ7Sprite::getOverrideTrackInfo(int mscene, int track) {
    const Q7XSprAni* ani = getXSprAni();
    if (!ani) return nullptr;
    // Made on demand like the layer table; it is used when drawing multi-scenes.
    if (!m_overrideTracks) m_overrideTracks = ani->AllocOverrideTrackInfo();
    return m_overrideTracks ? m_overrideTracks->Get(mscene, track) : nullptr;
}

// The ani functions work on the current selection: layers exist for a scene, tracks for a
// multi-scene, and with another drawing type they answer null or -1.
const XLayerData* CCQ7Sprite::aniGetLayer(int layer) const {
    return m_drawingType == kDrawingTypeScene ? getLayer(m_drawingNo, layer) : nullptr;
}

int CCQ7Sprite::aniGetLayerNo(const char* name) const {
    return m_drawingType == kDrawingTypeScene ? getLayerNo(m_drawingNo, name) : -1;
}

gfx::Rect CCQ7Sprite::aniGetLayerBound(int layer, int key, bool nodeSpace) const {
    const XLayerData* data = aniGetLayer(layer);
    if (!data) return gfx::Rect();
    const XRECT* bound = data->GetBoundingRect(key);
    if (!bound) return gfx::Rect();
    // The file stores four edges with y pointing up, so the origin is left and bottom: left 10,
    // bottom -20, right 50, top 30 give (10, -20, 40, 50).
    gfx::Rect rect(static_cast<float>(bound->left), static_cast<float>(bound->bottom),
                   static_cast<float>(bound->right - bound->left), static_cast<float>(bound->top - bound->bottom));
    if (nodeSpace) toNodeSpace(rect);
    return rect;
}

XOverrideInfo* CCQ7Sprite::aniGetOverrideLayerInfo(int layer) {
    return m_drawingType == kDrawingTypeScene ? getOverrideLayerInfo(m_drawingNo, layer) : nullptr;
}

const XTrackData* CCQ7Sprite::aniGetTrack(int track) const {
    return m_drawingType == kDrawingTypeMultiScene ? getTrack(m_drawingNo, track) : nullptr;
}

int CCQ7Sprite::aniGetTrackNo(const char* name) const {
    return m_drawingType == kDrawingTypeMultiScene ? getTrackNo(m_drawingNo, name) : -1;
}

XOverrideInfo* CCQ7Sprite::aniGetOverrideTrackInfo(int track) {
    return m_drawingType == kDrawingTypeMultiScene ? getOverrideTrackInfo(m_drawingNo, track) : nullptr;
}

const XSCRIPT_DATA* CCQ7Sprite::getScriptInfo(int mscene, const char* track) const {
    const Q7XSprAni* ani = getXSprAni();
    return ani && track ? ani->GetScriptInfo(mscene, track) : nullptr;
}

float CCQ7Sprite::getScriptDelay(int mscene, const char* track) const {
    const XSCRIPT_DATA* script = getScriptInfo(mscene, track);
    // Milliseconds to seconds, so 250 gives 0.25. A result of 0 can also mean that the track has
    // no script; getScriptInfo tells the two apart.
    return script ? script->delay / 1000.0f : 0.0f;
}

gfx::Rect CCQ7Sprite::getScriptRect(int mscene, const char* track) const {
    const XSCRIPT_DATA* script = getScriptInfo(mscene, track);
    if (!script) return gfx::Rect();
    // Built from edges like a layer's bound, but in the file's coordinates: the node's scale and
    // offset are not applied.
    return gfx::Rect(static_cast<float>(script->left), static_cast<float>(script->bottom),
                     static_cast<float>(script->right - script->left), static_cast<float>(script->top - script->bottom));
}

std::vector<std::string> CCQ7Sprite::getAllSoundFileList() const {
    std::vector<std::string> files;
    const Q7XSprAni* ani = getXSprAni();
    if (!ani) return files;
    XQUERYMSCENE_SOUND record;
    // The record keeps the position between calls, so one record serves the whole loop. Records
    // without a file name are left out, and a file reported twice is listed twice.
    while (ani->QueryAllSound(record)) {
        if (!record.file.empty()) files.push_back(record.file);
    }
    return files;
}

// --- bounds and content ---

bool CCQ7Sprite::measureBounds(gfx::Rect& rect) const {
    // Emptied first, so a caller that ignores the result gets an empty rectangle on failure;
    // getBoundingRect and makeContentTo count on this.
    rect = gfx::Rect();
    if (!m_sprite || m_currentTime < 0.0f) return false;
    q7::Vec2 min;
    q7::Vec2 max;
    const unsigned int ms = toMs(m_currentTime);
    const Q7XSprAni* ani = m_sprite->GetXSprAni();
    switch (m_drawingType) {
        case kDrawingTypeScene:
            if (!ani || !ani->GetSceneBoundingArea(min, max, m_drawingNo, ms, m_playLoop)) return false;
            break;
        case kDrawingTypeMultiScene:
            if (!ani || !ani->GetMSceneBoundingArea(min, max, m_drawingNo, ms, m_playLoop)) return false;
            break;
        case kDrawingTypeSheet: {
            const Q7Sheet* sheet = m_sprite->GetSheetBySprNo(m_drawingNo);
            if (!sheet) return false;
            // A sheet needs no clock: its area is its offset plus its size. Offset (-10, 5) and
            // size 40 x 20 give corners (-10, 5) and (30, 25).
            min = q7::Vec2(sheet->GetOffsetX(), sheet->GetOffsetY());
            max = q7::Vec2(sheet->GetOffsetX() + sheet->GetWidth(), sheet->GetOffsetY() + sheet->GetHeight());
            break;
        }
        default:
            return false;
    }
    rect = gfx::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
    return true;
}

void CCQ7Sprite::toNodeSpace(gfx::Rect& rect) const {
    // The scale comes before the offset, so the offset itself is not scaled: x 5 with scale 2 and
    // offset 10 becomes 20.
    if (m_nativeScale.x != 1.0f || m_nativeScale.y != 1.0f) {
        rect = gfx::Rect(rect.origin.x * m_nativeScale.x, rect.origin.y * m_nativeScale.y,
                         rect.size.width * m_nativeScale.x, rect.size.height * m_nativeScale.y);
    }
    rect.origin += m_nativeOffset;
}

bool CCQ7Sprite::aniGetBoundingRect(gfx::Rect& rect, bool nodeSpace) {
    if (!measureBounds(rect)) return false;
    if (nodeSpace) toNodeSpace(rect);
    return true;
}

gfx::Rect CCQ7Sprite::getBoundingRect(DrawingType type, int index, float time, bool nodeSpace) {
    // The measuring code reads the node's selection and clock, so these are swapped for the
    // requested ones and put back before returning. The setters are avoided on purpose: they would
    // rewind the clock, and a sheet would stop the animation.
    const DrawingType savedType = m_drawingType;
    const int savedNo = m_drawingNo;
    const float savedTime = m_currentTime;
    m_drawingType = type;
    m_drawingNo = index;
    m_currentTime = time;
    gfx::Rect rect;
    aniGetBoundingRect(rect, nodeSpace);
    m_drawingType = savedType;
    m_drawingNo = savedNo;
    m_currentTime = savedTime;
    return rect;
}

void CCQ7Sprite::adjustContentWithBound(const gfx::Rect& rect, const gfx::Vec2& anchor) {
    // Moves the lower left corner of the bound to the node's (0, 0): a bound of (-20, -10, 40, 30)
    // gives the offset (20, 10) and a content size of 40 x 30.
    m_nativeOffset = gfx::Vec2(-rect.origin.x, -rect.origin.y);
    setContentSize(rect.size);
    setAnchorPoint(anchor);
}

void CCQ7Sprite::makeContentTo(bool pivot, float time) {
    const float savedTime = m_currentTime;
    m_currentTime = time;
    // The old offset has to go before measuring, or a second call would measure the already
    // shifted picture and get a different result. The native scale stays and counts in the size.
    m_nativeOffset = gfx::Vec2();
    gfx::Rect rect;
    aniGetBoundingRect(rect, true);
    m_currentTime = savedTime;
    gfx::Vec2 anchor(0.5f, 0.5f);
    if (pivot) {
        const float w = rect.size.width;
        const float h = rect.size.height;
        // An empty bound, also the result of a failed measurement, has no size to divide by, so a
        // fixed anchor is used.
        if (w == 0.0f || h == 0.0f) {
            anchor = gfx::Vec2(0.0f, 1.0f);
        } else {
            const float x = rect.origin.x;
            const float y = rect.origin.y;
            // Puts the anchor on the file's origin, so the node's position is where that origin
            // appears. With x -20 and width 40 the anchor is 0.5; with y -10 and height 30 it is
            // one third.
            anchor.x = -x / w;
            // A sheet's anchor is one full height further up than a scene's: y 0 and height 30
            // give 1 here, where a scene would give 0.
            anchor.y = m_drawingType == kDrawingTypeSheet ? (h - y) / h : -y / h;
        }
    }
    adjustContentWithBound(rect, anchor);
}

// The ani versions measure at the current clock, the others at a given time. A negative time
// cannot be measured and leaves the content empty.
void CCQ7Sprite::aniMakeContentToPivot() { makeContentTo(true, m_currentTime); }

void CCQ7Sprite::aniMakeContentToCenter() { makeContentTo(false, m_currentTime); }

void CCQ7Sprite::makeContentToPivot(float time) { makeContentTo(true, time); }

void CCQ7Sprite::makeContentToCenter(float time) { makeContentTo(false, time); }

// --- actions from tracks ---

namespace {

// Moves a key's position so that rotating and scaling about the node's centre matches
// rotating and scaling about the file's origin.
gfx::Vec2 correctedPosition(const gfx::Rect& bound, float x, float y, float rotation, float sx, float sy) {
    const q7::Mat3 m = q7::Mat3::MakeTransform(q7::Vec2(0.0f, 0.0f), rotation * kRadianPerDegree, q7::Vec2(sx, sy));
    const float w = bound.size.width;
    const float h = bound.size.height;
    // p1 is the bound's lower left corner turned and scaled about the file's origin, p2 the same
    // corner turned and scaled about the bound's centre. Their difference is the shift needed. For
    // a bound of (0, 0, 100, 50) at scale 2 without rotation, p1 is (0, 0) and p2 is (-50, -25),
    // so the position moves by (50, 25); at scale 1 it stays.
    const q7::Vec2 p1 = m.Apply(q7::Vec2(bound.origin.x, bound.origin.y));
    const q7::Vec2 half = m.Apply(q7::Vec2(-w / 2.0f, -h / 2.0f));
    const q7::Vec2 p2(half.x + bound.origin.x + w / 2.0f, half.y + bound.origin.y + h / 2.0f);
    return gfx::Vec2(x + p1.x - p2.x, y + p1.y - p2.y);
}

}  // namespace

gfx::Action* CCQ7Sprite::getTrackAction(const XTrackData* track, bool relative) {
    if (!track) return nullptr;
    const int* sceneIndex = track->GetDataAsScene();
    const Q7XSprAni* ani = getXSprAni();
    // A track can become an action only when its data is a scene; other tracks give null.
    if (!sceneIndex || !ani) return nullptr;

    const float sceneLength = ani->GetScenePlayTime(*sceneIndex) / 1000.0f;
    // A play time of 0 stands for one pass of the scene.
    const float playLength = track->playTime != 0 ? track->playTime / 1000.0f : sceneLength;
    // Measured with the node's present scale and offset, so the content has to be adjusted before
    // the action is made; later changes do not reach it.
    const gfx::Rect bound = getBoundingRect(kDrawingTypeScene, *sceneIndex, 0.0f, true);

    std::vector<gfx::FiniteTimeAction*> steps;
    if (track->start > 0) {
        // The node stays hidden until the track starts: a start of 500 waits half a second. Key
        // times count from the end of this wait.
        steps.push_back(gfx::Hide::create());
        steps.push_back(gfx::DelayTime::create(track->start / 1000.0f));
        steps.push_back(gfx::Show::create());
    }
    if (playLength != sceneLength && sceneLength > 0.0f) {
        // A play time of 3 s over a scene of 2 s gives 1.5 passes; a repeat limit of 1 cuts that
        // to 1.
        float repeat = playLength / sceneLength;
        // A limit of 0 means none: capping at 0 would end the animation at once.
        const float limit = static_cast<float>(track->repeatLimit);
        if (track->repeatLimit > 0 && repeat > limit) repeat = limit;
        steps.push_back(CCQ7InstSetRepeatCount::actionWithRepeat(repeat));
    }
    // Comes after the repeat count, so playing starts with the right length. No step carries the
    // scene number, so the node that runs the action must have the scene selected already.
    steps.push_back(CCQ7InstPlay::create());

    const XTrackHeader& header = track->header;
    const gfx::Vec2 headerPosition = correctedPosition(bound, header.x, header.y, header.rot, header.sx, header.sy);
    const auto opacityOf = [](float alpha) {
        float value = alpha * 255.0f;
        // Limited before the conversion, since a value outside 0 to 255 does not fit an unsigned
        // char; NaN becomes 0. An alpha of 0.5 gives 127.
        if (!(value > 0.0f)) value = 0.0f;
        if (value > 255.0f) value = 255.0f;
        return static_cast<unsigned char>(value);
    };
    // The zero-length actions set the starting pose. A relative action leaves the node's position
    // alone and starts from scale 1, because its keys are expressed as changes from the header.
    if (relative) {
        steps.push_back(gfx::Spawn::create({gfx::ScaleTo::create(0.0f, 1.0f, 1.0f),
                                            CCQ7RecurseFadeTo::create(0.0f, opacityOf(header.alpha), false),
                                            gfx::RotateTo::create(0.0f, -header.rot)}));
    } else {
        steps.push_back(gfx::Spawn::create({gfx::MoveTo::create(0.0f, headerPosition),
                                            gfx::ScaleTo::create(0.0f, header.sx, header.sy),
                                            CCQ7RecurseFadeTo::create(0.0f, opacityOf(header.alpha), false),
                                            gfx::RotateTo::create(0.0f, -header.rot)}));
    }

    gfx::Vec2 previousPosition = headerPosition;
    unsigned int previousTime = 0;
    for (const XKeyFrame& key : track->keys) {
        const gfx::Vec2 position = correctedPosition(bound, key.x, key.y, key.rot, key.sx, key.sy);
        // Both times are converted before subtracting, because an unsigned difference would wrap
        // to a huge value for keys out of order. Keys at 500 and 800 give 0.3 s.
        const float d = (static_cast<float>(key.t) - static_cast<float>(previousTime)) / 1000.0f;
        // A key that is not later than the one before it adds no step.
        if (d > 0.0f) {
            gfx::FiniteTimeAction* move = nullptr;
            gfx::FiniteTimeAction* scale = nullptr;
            if (relative) {
                move = gfx::MoveBy::create(d, position - previousPosition);
                // Key scales are divided by the header's, matching the start at scale 1: header 2
                // and key 3 give 1.5. A header scale of 0 counts as 1 to avoid dividing by zero.
                const float hx = header.sx != 0.0f ? header.sx : 1.0f;
                const float hy = header.sy != 0.0f ? header.sy : 1.0f;
                scale = gfx::ScaleTo::create(d, key.sx / hx, key.sy / hy);
            } else {
                move = gfx::MoveTo::create(d, position);
                scale = gfx::ScaleTo::create(d, key.sx, key.sy);
            }
            gfx::ActionInterval* step = gfx::Repeat::create(
                gfx::Spawn::create({move, scale, CCQ7RecurseFadeTo::create(d, opacityOf(key.alpha), false),
                                    gfx::RotateTo::create(d, -key.rot)}),
                1);
            // Strong positive values slow down towards the key and strong negative ones start
            // slowly; from -59 to 59 the step runs evenly.
            if (key.ease > 59) {
                step = gfx::EaseSineOut::create(step);
            } else if (key.ease <= -60) {
                step = gfx::EaseSineIn::create(step);
            }
            steps.push_back(step);
        }
        previousPosition = position;
        // Set for skipped keys as well, so the next duration counts from this key.
        previousTime = key.t;
    }
    return gfx::Sequence::create(steps);
}

float CCQ7Sprite::s_fStrongOfLightenEffect = 1.0f;

// This and the texture modes below are settings of the sprite class, shared by the whole program
// and not tied to one node.
void CCQ7Sprite::setImageRetainMode(int mode) { Q7Sprite::SetImageRetainMode(mode); }

int CCQ7Sprite::getImageRetainMode() { return Q7Sprite::GetImageRetainMode(); }

void CCQ7Sprite::setLazyCreateTextureMode(bool lazy) { Q7Sprite::SetLazyCreateTextureMode(lazy); }

bool CCQ7Sprite::getLazyCreateTextureMode() { return Q7Sprite::GetLazyCreateTextureMode(); }

void CCQ7Sprite::setQuarterSizedTextureMode(bool quarter) { Q7Sprite::SetQuarterSizedTextureMode(quarter); }

bool CCQ7Sprite::getQuarterSizedTextureMode() { return Q7Sprite::GetQuarterSizedTextureMode(); }

void CCQ7Sprite::releaseAllTextureInImageRetainMode() {
    // Goes to the shared resource manager, so it reaches textures used by other nodes too.
    Q7ResManager::Singleton()->ReleaseSpriteTextureInImageRetainMode();
}
