// @file The renderer library's sprite resource: one ".q7spr" file, its sheets, clippers and texture modes.
#pragma once

#include "host/render/Q7Math.h"
#include "host/render/Q7Object.h"
#include "host/render/Q7Sheet.h"
#include "host/render/Q7TextureListener.h"

#include <string>
#include <vector>

class Q7XSprAni;
namespace gfx {
class PictureList;
}

/// One drawn sheet or scene cell (test hook record).
struct Q7DrawRecord {
    std::string file;         ///< sprite file path as asked
    int sheet = -1;           ///< sheet number drawn, −1 when the cell names none
    int scene = -1;           ///< scene index of a cell, −1 for a plain sheet
    int cell = -1;            ///< cell index in its scene, −1 for a plain sheet
    int track = -1;           ///< track of the multi-scene that drew the scene, −1 otherwise
    q7::Mat3 matrix;          ///< drawing matrix
    Q7ColorB color;           ///< colour after overrides and overlay
    int clipperDepth = 0;     ///< clippers pushed at the time of the draw
    q7::Vec2 lower;           ///< quad corner in the matrix's space (sheet offset, or the cell's origin)
    q7::Vec2 upper;           ///< opposite corner (offset + size, or the cell's extents)
};

/// The renderer's sprite resource: one ".q7spr" file with its sheets and (when the file has
/// scenes or multi-scenes) its animation object.
///
/// Owned through references: `Sprite(path)` answers the one object of that path with one
/// more reference; the caller releases it. The animation object belongs to the resource
/// and is shared by every node of the file.
///
/// Points of attention:
/// - `Sprite` answers null when the file is missing, unreadable or not a valid document.
///   It may be called from worker threads: the cache is guarded by a lock.
/// - The texture listener and the clippers are per resource, set by a node only for the
///   duration of its draw.
/// - Image retain mode: 0 keeps no decoded image, 1 keeps them, 2 keeps them until the
///   resource manager releases them at a scene change. Another value is refused (logged,
///   mode unchanged). Starts at 1. Lazy texture creation (off at start) and
///   quarter-sized textures (off at start). The switches change no result and may be
///   read and written from any thread.
class Q7Sprite : public Q7Object {
public:
    /// The shared resource of a file (one more reference), or null.
    static Q7Sprite* Sprite(const char* path);
    void Release() override;

    const char* GetFileName() const { return m_fileName.c_str(); }
    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    /// Sheet `number`, or null when the file has none of that number.
    Q7Sheet* GetSheetBySprNo(int number);
    /// The animation object, or null when the file has no scene and no multi-scene.
    Q7XSprAni* GetXSprAni() { return m_ani; }

    void SetQ7TextureListener(Q7TextureListener* listener) { m_listener = listener; }
    Q7TextureListener* GetQ7TextureListener() const { return m_listener; }
    /// Pushes a clip quad (four corners) applied to every draw until popped.
    void PushClipper(const q7::Vec2 quad[4]);
    /// Pops the last clip quad; nothing on an empty stack.
    void PopClipper();
    int GetClipperDepth() const { return static_cast<int>(m_clippers.size() / 4); }
    /// Corners of clip quad `i` (four points), or null.
    const q7::Vec2* GetClipperQuad(int i) const;

    static void SetImageRetainMode(int mode);
    static int GetImageRetainMode();
    static void SetLazyCreateTextureMode(bool lazy);
    static bool GetLazyCreateTextureMode();
    static void SetQuarterSizedTextureMode(bool quarter);
    static bool GetQuarterSizedTextureMode();

    /// Drops the cached resource whose path equals `name` ignoring ASCII case, so the next
    /// `Sprite` of it reads the file again; holders keep the old object until they release it.
    /// False when nothing was cached under that name.
    static bool DropFromCache(const char* name);

    /// Test hook: every switch back to its start value.
    static void ResetTextureModesForTest();
    /// Test hook: resources alive in the cache.
    static int GetCachedCountForTest();
    /// Test hook: every sheet and cell drawn since the last clear (at most 4096 kept).
    static std::vector<Q7DrawRecord> GetDrawLogForTest();
    static void ClearDrawLogForTest();

    /// Drawing code: tells the listener, counts one draw of 4 vertices and records it.
    void DrawQuad(const Q7DrawRecord& record, unsigned int texture, const Q7SheetEffect& effect);

private:
    Q7Sprite() = default;
    ~Q7Sprite() override;
    bool Load(const char* path);
    /// Adds the quad of a draw to the picture being recorded.
    void AddToPicture(gfx::PictureList& picture, const Q7DrawRecord& record) const;

    std::string m_fileName;                   ///< path as asked
    std::vector<Q7Sheet*> m_sheets;           ///< owned sheets, by number
    Q7XSprAni* m_ani = nullptr;               ///< owned animation object, or null
    Q7TextureListener* m_listener = nullptr;  ///< texture listener of the current draw
    std::vector<q7::Vec2> m_clippers;         ///< clip quads, four corners each
};
