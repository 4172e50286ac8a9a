// @file One entry of the string table: its text and the look it is drawn in.
#pragma once

#include <cstdint>

#include "host/engine/Types.h"
#include "text/StringTableStyle.h"

/// One string-table entry. Owned by the table's entry map; `text`, `font` and `style` point into the
/// table's shared lists and live as long as the table holds them (until it is cleared, reloaded or
/// destroyed).
///
/// Points of attention:
/// - `color` applies only when its alpha is non-zero.
/// - `style` may be null (no outline, shadow or rotation).
/// - Never keep the pointers across a reload of the table.
struct _stringTableData {
    const char* text = nullptr;         ///< the UTF-8 text, NUL-terminated
    const char* font = nullptr;         ///< font file path ("font/..."), NUL-terminated
    StringTableStyle* style = nullptr;  ///< outline, shadow and rotation; may be null
    gfx::Color4B color;                 ///< text colour; applied when alpha is non-zero
    uint16_t size = 0;                  ///< font size
    uint8_t halign = 0;                 ///< 0 left, 1 centre, 2 right
    uint8_t valign = 0;                 ///< 4 top, 5 middle, 6 bottom

    /// Every field to zero or null.
    void clear();
    /// Colour (1): colour alpha non-zero; any other kind: the style's answer (false without style).
    bool isUsing(StringTableColorStyle kind) const;
};
