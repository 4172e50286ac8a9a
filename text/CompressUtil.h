// @file Compression helpers over the compressor pool: hand out, give back, compress and inflate a buffer.
#pragma once

class CCompress;

/// Compression kind of zlib; kinds above 6 are divided by 10 first (40 to 49 count as 4).
const int COMPRESS_KIND_ZLIB = 4;

/// The kind with values above 6 divided by 10.
int NormalizeCompressKind(int kind);

/// A free zlib compressor from the process-wide pool for kind 4 (or 40..49); null for any other kind.
CCompress* GetCompress(int kind);

/// Gives a compressor of GetCompress back to the pool (kind 4 only); returns the normalised kind.
int FreeCompress(int kind, CCompress* compressor);

/// Compresses srcLen bytes of src into dst; dstLen is the capacity in and the output length out.
///
/// Returns the normalised kind (4) on success. Returns 0 when the kind has no compressor (dst and dstLen
/// untouched) and 0 with dstLen set to 0 when zlib fails (for instance a capacity that is too small).
int UtilCompress(int kind, unsigned char* dst, unsigned long& dstLen, const unsigned char* src,
                 unsigned long srcLen);

/// Inflates a zlib stream of srcLen bytes into dst, for every kind; dstLen is the capacity in and the
/// output length out.
///
/// Returns the kind as passed on success. Returns -1 with dstLen set to 0 when zlib fails (bad or
/// truncated stream, capacity too small).
int UtilDecompress(int kind, unsigned char* dst, unsigned long& dstLen, const unsigned char* src,
                   unsigned long srcLen);
