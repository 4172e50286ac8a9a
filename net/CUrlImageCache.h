// @file The cache of pictures loaded from web addresses (so far only its instance and its clearing).
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {
class Sprite;
}

/// One picture URL's cache entry, which the picture transfer's header and write callbacks fill
/// (write_URLImagedata2_, write_URLImagedata).
///
/// What always holds: `received` <= `data.size()`; `data` is empty until a valid length is known, then
/// holds `length` + 10 bytes.
struct URL_IMAGE_INFO {
    int32_t state = 0;           ///< 0 queued, 1 downloading, 2 finished, 3 read from the picture store
    gfx::Sprite* sprite = nullptr;  ///< picture sprite, not owned
    int32_t length = 0;          ///< the announced "Content-Length", 0 while unknown
    int32_t received = 0;        ///< bytes written into `data`
    std::vector<unsigned char> data;  ///< receive buffer: length + 10 bytes, owned
    int32_t status = 0;          ///< HTTP status code
    int32_t headerState = 0;     ///< 0 waiting for the status line, 1 status 200-299, 2 status 400 or more
    int32_t format = 0;          ///< 1 JPEG, 2 PNG, 3 GIF, 0 unknown
};

/// Process-wide cache of pictures from URLs (`sharedManager`, created on first use and kept until
/// the process ends). Only the instance and the clearing exist yet.
///
/// Points of attention:
/// - Main thread only.
class CUrlImageCache {
public:
    static CUrlImageCache* sharedManager();

    // Not wired yet: will drop every cached picture and pending download.
    void clear();

    CUrlImageCache(const CUrlImageCache&) = delete;
    CUrlImageCache& operator=(const CUrlImageCache&) = delete;

private:
    CUrlImageCache() = default;
};
