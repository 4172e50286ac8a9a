// @file The extended look of a string-table entry: outline, shadow and a 3D rotation.
#include "text/StringTableStyleEx.h"

#include <cmath>

#include "text/StringTableFileRecords.h"
#include "text/cByteReader.h"

namespace {

// Adds rotation to the plain look and moves the whole style between memory, the file record and
// the older convert format. Loading and writing go through a local StringTableStyleExRecord, with
// the colour helpers fixing the byte order r, g, b, a in both directions. Both comparisons start
// from the inherited comparePlain and differ in how they treat rotation.
gfx::Color4B ColorOf(const uint8_t bytes[4]) { return gfx::Color4B(bytes[0], bytes[1], bytes[2], bytes[3]); }

void PutColor(uint8_t bytes[4], const gfx::Color4B& color) {
    bytes[0] = color.r;
    bytes[1] = color.g;
    bytes[2] = color.b;
    bytes[3] = color.a;
}

}  // namespace

bool StringTableStyleEx::compare(const StringTableStyle& other) const {
    // The negated test also lets a NaN field of view through as no rotation, which a test against
    // zero would not.
    return comparePlain(other) && !(std::fabs(fov) > 0.0f) && rotateX == 0 && rotateY == 0 && rotateZ == 0;
}

bool StringTableStyleEx::isUsing(StringTableColorStyle kind) const {
    if (kind == STRING_STYLE_ROTATION) return rotateX != 0 || rotateY != 0 || rotateZ != 0;
    return StringTableStyle::isUsing(kind);
}

bool StringTableStyleEx::compareEx(const StringTableStyleEx& other) const {
    // A NaN field of view makes this false even when a style is compared with itself.
    return comparePlain(other) && rotateX == other.rotateX && rotateY == other.rotateY &&
           rotateZ == other.rotateZ && fov == other.fov;
}

bool StringTableStyleEx::writeTo(FILE* file) const {
    StringTableStyleExRecord record{};
    PutColor(record.outlineColor, outlineColor);
    record.outlineWidth = outlineWidth;
    PutColor(record.shadowColor, shadowColor);
    record.shadowOffsetX = shadowOffsetX;
    record.shadowOffsetY = shadowOffsetY;
    record.fov = fov;
    record.rotateX = rotateX;
    record.rotateY = rotateY;
    record.rotateZ = rotateZ;
    return record.writeTo(file, sizeof(StringTableStyleExRecord));
}

int StringTableStyleEx::StringTableStyleExLoad(cByteReader& reader) {
    StringTableStyleExRecord record;
    const int taken = record.load(reader);
    // Leaving before the first assignment matters: the record has no initial values, so copying it
    // after a failed load could put indeterminate data into the style.
    if (taken == 0) return 0;
    outlineColor = ColorOf(record.outlineColor);
    outlineWidth = record.outlineWidth;
    shadowColor = ColorOf(record.shadowColor);
    shadowOffsetX = record.shadowOffsetX;
    shadowOffsetY = record.shadowOffsetY;
    fov = record.fov;
    rotateX = record.rotateX;
    rotateY = record.rotateY;
    rotateZ = record.rotateZ;
    return taken;
}

void StringTableStyleEx::copyFromConvertStyle(const _convertStringStyle& style) {
    // A cleared flag overrides whatever the source holds: rotateFlag 0 with rotateX 30 stores 0.
    // Every member is assigned either way, so a reused style keeps nothing of its former look.
    const bool outline = style.outlineFlag != 0;
    const bool shadow = style.shadowFlag != 0;
    const bool rotate = style.rotateFlag != 0;
    outlineColor = outline ? style.outlineColor : gfx::Color4B();
    outlineWidth = outline ? style.outlineWidth : 0.0f;
    shadowColor = shadow ? style.shadowColor : gfx::Color4B();
    shadowOffsetX = shadow ? style.shadowOffset[0] : 0.0f;
    shadowOffsetY = shadow ? style.shadowOffset[1] : 0.0f;
    rotateX = rotate ? style.rotateX : 0;
    rotateY = rotate ? style.rotateY : 0;
    rotateZ = rotate ? style.rotateZ : 0;
    fov = rotate ? style.fov : 0.0f;
}
