// @file The cache of pictures loaded from web addresses (so far only its instance and its clearing).
#pragma once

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
