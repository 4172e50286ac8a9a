// @file The renderer library's sprite resource: one ".q7spr" file, its sheets, clippers and texture modes.
#include "host/render/Q7Sprite.h"

#include "host/engine/PictureList.h"
#include "host/render/CQ7GL.h"
#include "host/render/Q7DrawStats.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Json.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7XSprAni.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace {
// Loads sprite files into sheets and an optional animation, and shares one resource per path. A
// sheet's RenderSheet comes back to DrawQuad, which binds the texture, counts the draw, adds it to
// the picture being recorded and logs it. One lock guards the path cache together with the last
// release, another guards the draw log. The texture modes are process-wide settings that this code
// stores and reads back without acting on them.
const int kDefaultRetainMode = 1;
const size_t kMaxDrawLog = 4096;
const unsigned int kVertexAttribPosColorTex = 7;
std::atomic<int> g_imageRetainMode{kDefaultRetainMode};
std::atomic<bool> g_lazyCreateTexture{false};
std::atomic<bool> g_quarterSizedTexture{false};
std::atomic<unsigned int> g_nextTexture{1};

std::mutex& cacheLock() {
    static std::mutex s_lock;
    return s_lock;
}
std::map<std::string, Q7Sprite*>& cache() {
    static std::map<std::string, Q7Sprite*> s_cache;
    return s_cache;
}
std::mutex& logLock() {
    static std::mutex s_lock;
    return s_lock;
}
std::vector<Q7DrawRecord>& drawLog() {
    static std::vector<Q7DrawRecord> s_log;
    return s_log;
}

// Fails only when the key is present with another type. An absent key leaves *out alone, so a
// sheet without "w" gets width 0.
bool readNumber(const cJSON* obj, const char* key, double* out) {
    const cJSON* item = Q7JSON_GetObjectItem(obj, key);
    if (!item) return true;  // absent: keep the default
    if (Q7JSON_GetType(item) != 3) return false;
    *out = Q7JSON_GetDouble(item);
    return true;
}

constexpr size_t kMaxLabel = 16;

/// A sheet's "label": absent, or printable ASCII of at most kMaxLabel characters.
bool readLabel(const cJSON* sheet, std::string* out) {
    const cJSON* item = Q7JSON_GetObjectItem(sheet, "label");
    if (!item) return true;
    const char* text = Q7JSON_GetString(item);
    if (!text) return false;
    const std::string label(text);
    if (label.size() > kMaxLabel) return false;
    for (char c : label) {
        // Bytes above 0x7E are refused whether char is signed or not: a signed one is negative and
        // falls below 0x20.
        if (c < 0x20 || c > 0x7E) return false;
    }
    *out = label;
    return true;
}
}  // namespace

// Gives the caller one reference, to be returned with Release, or null for an empty path or a file
// that does not load.
Q7Sprite* Q7Sprite::Sprite(const char* path)
{
    if (!path || !*path) return nullptr;
    {
        // Release drops references under this same lock, so a resource found here cannot be
        // destroyed before Share has run.
        std::lock_guard<std::mutex> guard(cacheLock());
        auto it = cache().find(path);
        if (it != cache().end()) {
            it->second->Share();
            return it->second;
        }
    }
    // Loaded without the lock so that reading a file does not hold up other threads; hence the
    // second lookup below.
    Q7Sprite* sprite = new Q7Sprite();
    if (!sprite->Load(path)) {
        delete sprite;
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(cacheLock());
    auto it = cache().find(path);
    if (it != cache().end()) {  // another thread loaded it meanwhile
        // Deleted directly, since Release would take the cache lock already held here. No one else
        // has seen this copy.
        delete sprite;
        it->second->Share();
        return it->second;
    }
    cache()[path] = sprite;
    return sprite;
}

void Q7Sprite::Release()
{
    std::lock_guard<std::mutex> guard(cacheLock());
    if (DropReference() != 0) return;
    auto it = cache().find(m_fileName);
    // After DropFromCache the path may already belong to a newer resource, whose entry must stay.
    if (it != cache().end() && it->second == this) cache().erase(it);
    delete this;
}

Q7Sprite::~Q7Sprite()
{
    for (Q7Sheet* sheet : m_sheets) delete sheet;
    delete m_ani;
}

// On failure the sheets made so far stay in m_sheets; Sprite then deletes the object, and the
// destructor frees them.
bool Q7Sprite::Load(const char* path)
{
    m_fileName = path;
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(path, "rb", &size);
    if (!data) return false;
    std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.erase(0, 3);
    // The parser gets a C string, so a zero byte inside the file would silently cut the document
    // short.
    if (text.find('\0') != std::string::npos) {
        Q7Log("Q7Sprite: %s is not a text document", path);
        return false;
    }
    cJSON* root = Q7JSON_Parse(text.c_str());
    if (!root || Q7JSON_GetType(root) != 6) {
        Q7Log("Q7Sprite: %s is not a valid document", path);
        Q7JSON_Delete(root);
        return false;
    }
    bool ok = true;
    const cJSON* sheets = Q7JSON_GetObjectItem(root, "sheets");
    // A document without "sheets" is accepted and simply has none; one of the wrong type is
    // malformed.
    if (sheets && Q7JSON_GetType(sheets) != 5) ok = false;
    for (int i = 0; ok && sheets && i < Q7JSON_GetArraySize(sheets); ++i) {
        const cJSON* s = Q7JSON_GetArrayItem(sheets, i);
        double w = 0, h = 0, ox = 0, oy = 0;
        // Sizes are limited before the cast to int below, which drops fractions: 12.7 becomes 12.
        if (Q7JSON_GetType(s) != 6 || !readNumber(s, "w", &w) || !readNumber(s, "h", &h) ||
            !readNumber(s, "ox", &ox) || !readNumber(s, "oy", &oy) || w < 0 || h < 0 || w > 1e6 || h > 1e6) {
            ok = false;
            break;
        }
        std::string label;
        if (!readLabel(s, &label)) {
            ok = false;
            break;
        }
        // The sheet number equals its index in m_sheets, which GetSheetBySprNo and AddToPicture
        // rely on.
        m_sheets.push_back(new Q7Sheet(this, i, static_cast<int>(w), static_cast<int>(h), static_cast<float>(ox),
                                       static_cast<float>(oy), g_nextTexture.fetch_add(1)));
        m_sheets.back()->SetLabel(label);
    }
    if (ok && (Q7JSON_GetObjectItem(root, "scenes") || Q7JSON_GetObjectItem(root, "multiScenes"))) {
        m_ani = Q7XSprAni::CreateFromJson(root, this);
        if (!m_ani) ok = false;
        // A document with empty scene lists ends up with a null m_ani, just like one without them.
        if (m_ani && m_ani->GetSceneCount() == 0 && m_ani->GetMSceneCount() == 0) {
            delete m_ani;  // nothing to animate
            m_ani = nullptr;
        }
    }
    Q7JSON_Delete(root);
    if (!ok) Q7Log("Q7Sprite: %s is malformed", path);
    return ok;
}

Q7Sheet* Q7Sprite::GetSheetBySprNo(int number)
{
    if (number < 0 || number >= static_cast<int>(m_sheets.size())) return nullptr;
    return m_sheets[number];
}

void Q7Sprite::PushClipper(const q7::Vec2 quad[4])
{
    if (!quad) return;
    // Quads lie flat in m_clippers, four points each, so pushes and pops must keep the size a
    // multiple of 4.
    for (int i = 0; i < 4; ++i) m_clippers.push_back(quad[i]);
}

void Q7Sprite::PopClipper()
{
    if (m_clippers.size() < 4) return;
    m_clippers.resize(m_clippers.size() - 4);
}

void Q7Sprite::DrawQuad(const Q7DrawRecord& record, unsigned int texture, const Q7SheetEffect& effect)
{
    // A listener takes over the binding altogether; the texture manager is then not called.
    if (m_listener) {
        m_listener->bindTexture(false, texture, 0);
    } else {
        CQ7GLTextureManager::getInstance()->BindTexture2D(texture);
    }
    CQ7GL* gl = CQ7GL::getInstance();
    gl->EnableVertexAttribs(kVertexAttribPosColorTex);
    // A pair of (0, 0) leaves the current blend function untouched, while one non-zero factor is
    // enough to set both.
    if (effect.blendSrc != 0 || effect.blendDst != 0) gl->BlendFunc(effect.blendSrc, effect.blendDst);
    q7drawStatsAdd(1, 4);
    if (gfx::PictureList* picture = gfx::PictureList::target()) AddToPicture(*picture, record);

    std::lock_guard<std::mutex> guard(logLock());
    // Once 4096 draws are logged, later ones are still drawn and counted but not logged until
    // ClearDrawLogForTest.
    if (drawLog().size() >= kMaxDrawLog) return;
    drawLog().push_back(record);
    // The file and clipper depth are known here and not to the sheet that filled in the record.
    drawLog().back().file = m_fileName;
    drawLog().back().clipperDepth = GetClipperDepth();
}

void Q7Sprite::AddToPicture(gfx::PictureList& picture, const Q7DrawRecord& record) const
{
    // Sheets have no pixels here: each quad is a flat colour named after its file, scene and sheet.
    std::string name = m_fileName;
    // A negative scene number means the name carries no scene part.
    const XSceneData* scene = m_ani && record.scene >= 0 ? m_ani->GetScenePt(record.scene) : nullptr;
    if (scene) name += "#" + scene->name;
    // Sheet 3 of "a.q7spr" is named "a.q7spr:3", or "a.q7spr#walk:3" when drawn by a scene called
    // "walk".
    name += ":" + std::to_string(record.sheet);
    const float* m = record.matrix.m;
    gfx::PictureAffine local;
    // The matrix is stored in threes: m[0], m[1] and m[3], m[4] are the two axes and m[6], m[7]
    // the shift. The third entry of each group is not passed on.
    local.a = m[0];
    local.b = m[1];
    local.c = m[3];
    local.d = m[4];
    local.tx = m[6];
    local.ty = m[7];
    const Q7ColorB& c = record.color;
    const gfx::Color4B color(c.r, c.g, c.b, c.a);
    picture.addNamedQuad(local, record.lower.x, record.lower.y, record.upper.x, record.upper.y, name, color);
    // A record whose sheet number is out of range still got its quad above; it just has no label.
    const Q7Sheet* sheet = record.sheet >= 0 && record.sheet < static_cast<int>(m_sheets.size()) ? m_sheets[record.sheet]
                                                                                                 : nullptr;
    if (sheet && !sheet->GetLabel().empty()) {
        picture.addLabel(local, record.lower.x, record.lower.y, record.upper.x, record.upper.y, sheet->GetLabel(),
                         name, color);
    }
}

const q7::Vec2* Q7Sprite::GetClipperQuad(int i) const
{
    if (i < 0 || i >= GetClipperDepth()) return nullptr;
    // Quad 2 starts at point 8. The pointer goes into the vector, so it must not be kept across a
    // PushClipper or PopClipper.
    return &m_clippers[static_cast<size_t>(i) * 4];
}

void Q7Sprite::SetImageRetainMode(int mode)
{
    // A refused mode leaves the previous one in force.
    if (mode < 0 || mode > 2) {
        Q7Log("Q7Sprite: image retain mode %d refused (0, 1 or 2)", mode);
        return;
    }
    g_imageRetainMode.store(mode);
}

int Q7Sprite::GetImageRetainMode()
{
    return g_imageRetainMode.load();
}

void Q7Sprite::SetLazyCreateTextureMode(bool lazy)
{
    g_lazyCreateTexture.store(lazy);
}

bool Q7Sprite::GetLazyCreateTextureMode()
{
    return g_lazyCreateTexture.load();
}

void Q7Sprite::SetQuarterSizedTextureMode(bool quarter)
{
    g_quarterSizedTexture.store(quarter);
}

bool Q7Sprite::GetQuarterSizedTextureMode()
{
    return g_quarterSizedTexture.load();
}

void Q7Sprite::ResetTextureModesForTest()
{
    g_imageRetainMode.store(kDefaultRetainMode);
    g_lazyCreateTexture.store(false);
    g_quarterSizedTexture.store(false);
}

int Q7Sprite::GetCachedCountForTest()
{
    std::lock_guard<std::mutex> guard(cacheLock());
    return static_cast<int>(cache().size());
}

std::vector<Q7DrawRecord> Q7Sprite::GetDrawLogForTest()
{
    std::lock_guard<std::mutex> guard(logLock());
    return drawLog();
}

void Q7Sprite::ClearDrawLogForTest()
{
    std::lock_guard<std::mutex> guard(logLock());
    drawLog().clear();
}

// Forgets the entries whose path matches, ignoring ASCII case, and tells whether there were any.
// Current holders keep their resource and still have to release it; the next Sprite call for the
// path reads the file again.
bool Q7Sprite::DropFromCache(const char* name)
{
    if (!name || !*name) return false;
    auto lower = [](std::string t) {
        for (char& c : t) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return t;
    };
    const std::string wanted = lower(name);
    std::lock_guard<std::mutex> guard(cacheLock());
    bool dropped = false;
    // The walk goes on after a match because cache keys are case-sensitive: "UI/a.q7spr" and
    // "ui/a.q7spr" can both be present.
    for (auto it = cache().begin(); it != cache().end();) {
        if (lower(it->first) == wanted) {
            it = cache().erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    return dropped;
}
