// @file Compression helpers: the kind rule, the pool hand-out and the one-buffer compress and inflate.
#include "text/CompressUtil.h"

#include "net/CCompress.h"

#include <zlib.h>

int NormalizeCompressKind(int kind) { return kind > 6 ? kind / 10 : kind; }

CCompress* GetCompress(int kind) {
    if (NormalizeCompressKind(kind) != COMPRESS_KIND_ZLIB) return nullptr;
    return g_CZIPPool.NewInstance();
}

int FreeCompress(int kind, CCompress* compressor) {
    const int normalized = NormalizeCompressKind(kind);
    if (normalized == COMPRESS_KIND_ZLIB && compressor) g_CZIPPool.Free(static_cast<CZIP*>(compressor));
    return normalized;
}

int UtilCompress(int kind, unsigned char* dst, unsigned long& dstLen, const unsigned char* src,
                 unsigned long srcLen) {
    CCompress* compressor = GetCompress(kind);
    if (!compressor) return 0;
    unsigned char* out = dst;
    const unsigned long written = compressor->Compress(const_cast<unsigned char*>(src), srcLen, out, dstLen);
    FreeCompress(kind, compressor);
    dstLen = written;
    if (written == 0) return 0;
    return NormalizeCompressKind(kind);
}

int UtilDecompress(int kind, unsigned char* dst, unsigned long& dstLen, const unsigned char* src,
                   unsigned long srcLen) {
    // zlib directly (not CUtilZip) so that an empty stream, 0 bytes out, is told apart from a failure.
    uLongf outLen = dstLen;
    const int rc = (dst && src && srcLen > 0) ? uncompress(dst, &outLen, src, srcLen) : Z_STREAM_ERROR;
    if (rc != Z_OK) {
        dstLen = 0;
        return -1;
    }
    dstLen = outLen;
    return kind;
}
