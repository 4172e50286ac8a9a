// @file The utility family's access to the client tables: the table holder, its item and skill managers, fixed
// text fields of table rows and the map kind the map rows are read for.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"

namespace utiltables {

/// The table holder when it exists (never created here).
inline cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

inline cTarnelItemManager* Items() {
    cDataFileManager* tables = Tables();
    return tables ? tables->getTarnelItem() : nullptr;
}

inline cSkillManager* Skills() {
    cDataFileManager* tables = Tables();
    return tables ? tables->getSkillItem() : nullptr;
}

/// The map kind of the room record while in a room, else the one chosen.
inline int CurrentMapKind() {
    cRoom* room = cRoom::sharedClass();
    return room->isInRoom() ? room->getRoomInfo()->mapKind : room->getSelectMapKind();
}

/// A fixed text field of a row (it need not end in NUL).
template <size_t N>
std::string Field(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace utiltables
