// @file The extended look of a string-table entry: outline, shadow and a 3D rotation.
#pragma once

#include <cstdint>

#include "text/StringTableStyle.h"

class cByteReader;
struct StringTableStyleExRecord;
struct _convertStringStyle;

/// A `StringTableStyle` with a 3D rotation (field of view and three whole-degree angles). Every
/// style that a string-table file brings is one of these.
///
/// Points of attention:
/// - `compare` is true only when the plain parts are equal AND this style has no rotation (its field of
///   view and angles are zero); the other's rotation is not looked at, so it is not symmetric. Use
///   `compareEx` for full equality.
/// - `isUsing(STRING_STYLE_ROTATION)` looks at the angles only, not at the field of view.
class StringTableStyleEx : public StringTableStyle {
public:
    StringTableStyleEx() = default;

    bool compare(const StringTableStyle& other) const override;
    /// Rotation (4): at least one angle non-zero; anything else as the plain style.
    bool isUsing(StringTableColorStyle kind) const override;
    /// Writes the 30-byte style record; false on a null file or short write.
    bool writeTo(FILE* file) const override;
    /// Plain parts equal, the three angles pairwise equal and the fields of view equal.
    virtual bool compareEx(const StringTableStyleEx& other) const;

    /// Reads one 30-byte style record; answers 30, or 0 (style unchanged, reader failed) when the
    /// bytes do not remain.
    int StringTableStyleExLoad(cByteReader& reader);
    /// Takes an older-format style: each part only when its flag is set, else zero.
    void copyFromConvertStyle(const _convertStringStyle& style);

    float fov = 0.0f;      ///< field of view of the rotation
    int16_t rotateX = 0;   ///< rotation about x, whole degrees
    int16_t rotateY = 0;   ///< rotation about y, whole degrees
    int16_t rotateZ = 0;   ///< rotation about z, whole degrees
};
