// @file The utility class's attribution event.
#include "text/cUtil.h"

#include "core/JniBridge.h"

void cUtil::SetKochavaEvent(const char* name, const char* key, const char* value) {
    if (!name || !key || !value) return;
    JSetKochvaEvent(name, key, value);
}
