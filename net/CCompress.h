// @file Body compressors: the CCompress interface, the zlib compressor CZIP, its pool and the CUtilZip helpers.
#pragma once

#include <mutex>
#include <vector>

/// Abstract compressor: one-call compression and decompression of a whole buffer.
///
/// Failure contract (all implementations and CUtilZip): the result is the number of bytes written to the
/// destination, and 0 when the operation fails (bad stream, destination too small, null pointers). A
/// caller must test for 0 before using the output; in particular a send path must never treat a 0
/// result as a short compressed body. Decompressing an empty stream also gives 0, so a caller that
/// needs to tell that apart checks the uncompressed length it expects.
class CCompress {
public:
    virtual ~CCompress() {}
    /// Compresses srcLen bytes of src into dst (capacity bytes). Returns bytes written, 0 on failure.
    virtual unsigned long Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                                   unsigned long capacity) = 0;
    /// Inflates srcLen bytes of src into dst (capacity bytes). Returns bytes written, 0 on failure.
    virtual unsigned long Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                                     unsigned long capacity) = 0;
};

/// zlib compressor (zlib format, default level). Holds no state, so one object may be reused freely.
class CZIP : public CCompress {
public:
    unsigned long Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                           unsigned long capacity) override;
    unsigned long Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                             unsigned long capacity) override;
};

/// Pool of compressor objects handed out one at a time.
///
/// The pool owns every object it creates; they live until the pool is destroyed. It starts with 2
/// objects; when none is free, NewInstance doubles the capacity and the new objects join the free stack.
///
/// --- Points of attention ---
/// - Objects never move: a pointer handed out stays valid while the pool lives, even across growth.
/// - Only the new objects of a growth become free; objects held by callers stay held.
/// - Give an object back with Free exactly once. Free refuses an object of another pool or one that is
///   already free, so the free stack can never hold more entries than the capacity.
/// - Used from the main thread and from transfer threads, so every operation takes the pool's lock.
template <class T>
class CComPressPool {
public:
    CComPressPool() { Grow(kInitialCapacity); }
    ~CComPressPool() {
        for (T* object : m_objects) delete object;
    }
    CComPressPool(const CComPressPool&) = delete;
    CComPressPool& operator=(const CComPressPool&) = delete;

    /// A free object; the pool doubles when none is free.
    T* NewInstance() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_free.empty()) Grow(int(m_objects.size()));
        T* object = m_free.back();
        m_free.pop_back();
        return object;
    }

    /// Pushes an object back onto the free stack. False (and nothing changes) for null, a foreign
    /// object or one that is already free.
    bool Free(T* object) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!object) return false;
        bool ours = false;
        for (T* held : m_objects) ours = ours || held == object;
        if (!ours) return false;
        for (T* free : m_free)
            if (free == object) return false;
        m_free.push_back(object);
        return true;
    }

    /// Number of objects the pool owns.
    int GetCapacity() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_objects.size());
    }
    /// Number of objects on the free stack.
    int GetFreeCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_free.size());
    }

private:
    static const int kInitialCapacity = 2;

    // Adds count new objects and puts them on the free stack. Caller holds the lock (or constructs).
    void Grow(int count) {
        m_objects.reserve(m_objects.size() + count);
        m_free.reserve(m_objects.size() + count);
        for (int i = 0; i < count; ++i) {
            T* object = new T;
            m_objects.push_back(object);
            m_free.push_back(object);
        }
    }

    std::mutex m_mutex;         ///< guards both arrays
    std::vector<T*> m_objects;  ///< every object of the pool, owned; its size is the capacity
    std::vector<T*> m_free;     ///< stack of the free objects, top at the back
};

/// The process-wide pool of zlib compressors.
extern CComPressPool<CZIP> g_CZIPPool;

/// zlib one-call helpers with the CZIP arguments and the same failure contract (0 on failure).
class CUtilZip {
public:
    static unsigned long Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                                  unsigned long capacity);
    static unsigned long Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                                    unsigned long capacity);
};
