// @file One entry of the string table: its text and the look it is drawn in.
#include "text/StringTableData.h"

void _stringTableData::clear() { *this = _stringTableData(); }

bool _stringTableData::isUsing(StringTableColorStyle kind) const {
    if (kind == STRING_STYLE_COLOR) return color.a != 0;
    return style != nullptr && style->isUsing(kind);
}
