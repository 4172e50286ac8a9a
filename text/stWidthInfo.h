// @file The horizontal metrics of one glyph as scripts read them.
#pragma once

/// A glyph's extent left and right of its pen position and its advance, in points.
struct stWidthInfo {
    float left = 0.0f;
    float right = 0.0f;
    float advance = 0.0f;
};
