// @file zlib compressor, the process-wide compressor pool and the static zlib helpers.
#include "net/CCompress.h"

#include <zlib.h>

// Forwards CZIP's calls to the static CUtilZip helpers, which run zlib's one-shot functions and
// turn any zlib error into 0.
CComPressPool<CZIP> g_CZIPPool;

unsigned long CZIP::Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                             unsigned long capacity) {
    return CUtilZip::Compress(src, srcLen, dst, capacity);
}

unsigned long CZIP::Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                               unsigned long capacity) {
    return CUtilZip::Decompress(src, srcLen, dst, capacity);
}

unsigned long CUtilZip::Compress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                                 unsigned long capacity) {
    if (!dst || (!src && srcLen > 0)) return 0;
    // Stands in for a null src of length 0, so empty input still yields a valid zlib stream and a
    // nonzero result.
    static const unsigned char kEmpty = 0;
    uLongf outLen = capacity;
    const int rc = compress(dst, &outLen, src ? src : &kEmpty, srcLen);
    return rc == Z_OK ? outLen : 0;
}

unsigned long CUtilZip::Decompress(unsigned char* src, unsigned long srcLen, unsigned char*& dst,
                                   unsigned long capacity) {
    if (!dst || !src || srcLen == 0) return 0;
    // Goes in as the room in dst and comes back as the bytes written; too little room fails the
    // call, giving 0.
    uLongf outLen = capacity;
    const int rc = uncompress(dst, &outLen, src, srcLen);
    return rc == Z_OK ? outLen : 0;
}
