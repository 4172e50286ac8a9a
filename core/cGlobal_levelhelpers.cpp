// @file Helpers of the global state's level and phase rules: new-icon flags and skill-store names.
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "rules/SkillRecords.h"
#include "text/cStringTable.h"

namespace {

/// The icon kind of skill-store entries.
constexpr int kSkillStoreIconKind = 1;

std::string KeyText(const char* key, size_t size) {
    // The length is bounded by the field size, so a key that fills its array without a terminator
    // is not read past its end.
    const std::string name(key, strnlen(key, size));
    return cSingleton<cStringTable>::sharedClass()->getText(name.c_str()).c_str();
}

}  // namespace

void cGlobal::SetIsNewToType(int type, bool isNew) {
    // Looks the type up instead of indexing, so an unknown type is ignored and no entry is created
    // for it.
    auto found = m_NewIconTypeMap.find(type);
    if (found != m_NewIconTypeMap.end()) found->second.isNew = isNew;
}

std::string cGlobal::GetSkillNameFromSkillStoreList(int storeIndex) {
    const cSkillManager* skills = m_Inventory ? m_Inventory->getSkillManager() : nullptr;
    const SKILL_STORE_INFO* entry = skills ? skills->GetSkillStoreInfo(storeIndex) : nullptr;
    // Reads the instance pointer directly and accepts that it may be null; the check below then
    // gives an empty name.
    const cDataFileManager* tables = cSingleton<cDataFileManager>::m_pInstance;
    if (!entry || !tables) return std::string();
    stLUCKY_ITEM_CLIENT_INFO info{};
    // The lucky-item name has priority. A row with an empty name falls through to the icon table,
    // and if that has no row either the result is empty.
    if (tables->GetLuckyItemClientInfo(entry->skillUID, &info) && info.name[0] != '\0')
        return KeyText(info.name, sizeof(info.name));
    if (const _IconInfo* icon = tables->GetIconInfo(kSkillStoreIconKind, entry->probabilityIndex))
        return KeyText(icon->stringIndex, sizeof(icon->stringIndex));
    return std::string();
}
