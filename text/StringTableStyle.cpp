// @file The plain look of a string-table entry: outline and shadow, and the kinds of look an entry can use.
#include "text/StringTableStyle.h"

#include "text/StringTableFileRecords.h"

// Compares the plain look of an entry, tells whether its outline or shadow is in use, and writes
// it to a file. The public comparison rests on comparePlain, which is not virtual, so a derived
// style can reuse the member-by-member test without dispatching back to its own override.
bool StringTableStyle::comparePlain(const StringTableStyle& other) const {
    return outlineWidth == other.outlineWidth && shadowOffsetX == other.shadowOffsetX &&
           shadowOffsetY == other.shadowOffsetY && outlineColor == other.outlineColor &&
           shadowColor == other.shadowColor;
}

bool StringTableStyle::compare(const StringTableStyle& other) const { return comparePlain(other); }

bool StringTableStyle::isUsing(StringTableColorStyle kind) const {
    switch (kind) {
        case STRING_STYLE_OUTLINE: return outlineColor.a != 0;
        case STRING_STYLE_SHADOW: return shadowColor.a != 0;
        default: return false;
    }
}

bool StringTableStyle::writeTo(FILE* file) const {
    // Zeroing the whole record gives the rotation tail a defined value; the size passed at the end
    // stops the write after the plain part, 4 + 4 + 4 + 4 + 4 = 20 bytes.
    StringTableStyleExRecord record{};
    record.outlineColor[0] = outlineColor.r;
    record.outlineColor[1] = outlineColor.g;
    record.outlineColor[2] = outlineColor.b;
    record.outlineColor[3] = outlineColor.a;
    record.outlineWidth = outlineWidth;
    record.shadowColor[0] = shadowColor.r;
    record.shadowColor[1] = shadowColor.g;
    record.shadowColor[2] = shadowColor.b;
    record.shadowColor[3] = shadowColor.a;
    record.shadowOffsetX = shadowOffsetX;
    record.shadowOffsetY = shadowOffsetY;
    return record.writeTo(file, StringTableStyleExRecord::kPlainSize);
}
