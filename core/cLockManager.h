// @file Device-local memory of the items the player locked against selling.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/cSingleton.h"

/// Saves and restores item locks in two files under the localisation manager's writable root.
///
/// Skill-item locks are kept here (a set of owned uids); card and dice locks are the lock flags of the
/// owned items themselves, which this class only saves and restores.
///
/// File names: root + ScrambleUid(user id) + ".crd" (cards and dice) or ".skl" (skill items), the number
/// written with "%lld"; the user id is the global state's loginUUID text read with "%lld" (0 if unreadable).
/// - ".crd": text, the ScrambleUid of every locked card and dice uid with "%lld", joined by "," (no
///   spaces, no terminating zero).
/// - ".skl": little-endian bytes: int32 count n, then n int64 uids ascending, not scrambled.
///
/// --- Points of attention ---
/// - LoadLockSkillItem reads the file only while the set is empty; the intro scene empties the set
///   (ClearSkillItemLocks) so that each login reads it again.
/// - Missing or unreadable files leave everything unlocked; a file that cannot be written loses the
///   change silently.
/// - Main thread only.
class cLockManager : public cSingleton<cLockManager> {
public:
    /// Fixed XOR constant of the low 32 bits in ScrambleUid (file names and stored uids alike).
    static const uint32_t kUidXorConstant = 0x6C3A95E7u;

    /// The low 32 bits XORed with kUidXorConstant, the high 32 bits inverted. Its own inverse.
    static int64_t ScrambleUid(int64_t value);

    bool IsSkillItemLock(int64_t uid) const;
    /// Inserts the uid (no change when present), then saves.
    void DotoLockSkillItem(int64_t uid);
    /// When held, removes the uid and saves; otherwise nothing.
    void DotoUnLockSkillItem(int64_t uid);
    /// Reads the ".skl" file when the set is empty; stops at the first incomplete uid.
    void LoadLockSkillItem();
    /// Writes the ".skl" file with the count and the uids ascending.
    void SaveLockSkillItem();
    /// Empties the skill-item lock set (the intro scene, at every start).
    void ClearSkillItemLocks();
    /// The same (the scripts' name).
    void clear() { ClearSkillItemLocks(); }
    /// The owned uids of the locked skill items, ascending.
    const std::set<int64_t>& getLockList() const { return m_skillItemLocks; }
    std::string GetLockSkilItemLockFileName();

    std::string getLockCardListFile();
    /// The ".crd" text of the locked character cards and dice of the global state's inventory.
    std::string getLockCardListString();
    /// Sets the lock flag of every owned item named in the ".crd" text; unknown or unreadable entries
    /// are skipped, and no flag is cleared.
    void setLockCardListString(const std::string& text);
    void loadLockCardList();
    void saveLockCardList();

private:
    std::string MakeFileName(const char* extension);

    std::set<int64_t> m_skillItemLocks; ///< owned uids of the locked skill items
};
