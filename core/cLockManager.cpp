// @file Lock files of cards, dice and skill items.
#include "core/cLockManager.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "host/engine/FileGate.h"
#include "text/CLocalizeManager.h"

namespace {

// Keeps item locks across runs in two files per login id. Skill-item locks live in a set that is
// written out whole after each change, while card and dice locks are flags on the items, gathered
// into text on saving and put back on loading. Both file names come from MakeFileName, so the
// login id must be known before a load or save. ScrambleUid hides the id in the names and the uids
// in the card text, and the same call reverses it.
const int kItemTypeCharacterCard = 2;  // item-list kind and item type of character cards
const int kItemTypeDice = 3;           // item type of dice
const int kHaveItemListOrder = 3;      // order argument the card list is asked with

// Builds the number byte by byte, so the file reads the same whatever the machine's byte order. A
// short read returns false and leaves value untouched.
bool ReadInt32(FILE* file, int32_t& value) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, file) != 4) return false;
    value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool ReadInt64(FILE* file, int64_t& value) {
    unsigned char b[8];
    if (std::fread(b, 1, 8, file) != 8) return false;
    uint64_t v = 0;
    // Starts at the last byte because the file holds the lowest byte first.
    for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
    value = int64_t(v);
    return true;
}

// Reads a signed decimal 64-bit number the way "%lld" does (leading blanks, optional sign); false when
// there is no digit or the value is out of range. Not cUtil::ParseCheckedInt64: the lock files are named by this
// prefix reading of the login id, and a whole-text reading would lose the files of an id with text after its digits.
bool ParseInt64(const std::string& text, long long& value) {
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE) return false;
    value = parsed;
    return true;
}

void AppendLittleEndian(std::vector<unsigned char>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back((unsigned char)(value >> (8 * i)));
}

}  // namespace

// Works on unsigned values so that the bit operations are well defined for negative ids. For 0 the
// low half becomes 0x6C3A95E7 and the high half all ones, which reads as -2479188505.
int64_t cLockManager::ScrambleUid(int64_t value) {
    const uint64_t v = uint64_t(value);
    const uint64_t low = (v & 0xFFFFFFFFull) ^ kUidXorConstant;
    const uint64_t high = ~v & 0xFFFFFFFF00000000ull;
    return int64_t(high | low);
}

std::string cLockManager::MakeFileName(const char* extension) {
    long long userId = 0;
    const std::string userText = cGlobal::sharedClass()->getloginUUID();
    // Without a readable login id the files of id 0 are used, so all such sessions share them.
    if (!ParseInt64(userText, userId)) userId = 0;
    const std::string root = CLocalizeManager::sharedClass()->GetWritableRootPath();
    char number[32];
    std::snprintf(number, sizeof(number), "%lld", (long long)ScrambleUid(userId));
    return root + number + extension;
}

bool cLockManager::IsSkillItemLock(int64_t uid) const { return m_skillItemLocks.count(uid) != 0; }

void cLockManager::DotoLockSkillItem(int64_t uid) {
    m_skillItemLocks.insert(uid);
    SaveLockSkillItem();
}

void cLockManager::DotoUnLockSkillItem(int64_t uid) {
    // An uid that was not locked changes nothing, so the file is not rewritten.
    if (m_skillItemLocks.erase(uid) == 0) return;
    SaveLockSkillItem();
}

void cLockManager::LoadLockSkillItem() {
    // A set that already has entries wins over the file.
    if (!m_skillItemLocks.empty()) return;
    FILE* file = gfx::FileGate::FopenAbsolute(GetLockSkilItemLockFileName(), "rb");
    if (!file) return;
    int32_t count = 0;
    if (ReadInt32(file, count)) {
        int64_t uid = 0;
        // A negative count reads nothing, and a count larger than the file stops at the first
        // short read, keeping the uids read so far.
        for (int32_t i = 0; i < count && ReadInt64(file, uid); ++i) m_skillItemLocks.insert(uid);
    }
    std::fclose(file);
}

// Writes the whole set, not just the change, so the stored locks should be loaded before the first
// lock or unlock of a session.
void cLockManager::SaveLockSkillItem() {
    std::vector<unsigned char> bytes;
    AppendLittleEndian(bytes, uint64_t(uint32_t(m_skillItemLocks.size())), 4);
    for (int64_t uid : m_skillItemLocks) AppendLittleEndian(bytes, uint64_t(uid), 8);
    FILE* file = gfx::FileGate::FopenAbsolute(GetLockSkilItemLockFileName(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Empties memory only; the file stays for the next LoadLockSkillItem.
void cLockManager::ClearSkillItemLocks() { m_skillItemLocks.clear(); }

std::string cLockManager::GetLockSkilItemLockFileName() { return MakeFileName(".skl"); }

std::string cLockManager::getLockCardListFile() { return MakeFileName(".crd"); }

std::string cLockManager::getLockCardListString() {
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    if (!inventory) return std::string();
    std::vector<cTarnelItem*> items;
    inventory->GetHaveItemList(kItemTypeCharacterCard, &items, kHaveItemListOrder);
    // Both queries are given the same vector, so the loop below handles cards and dice alike.
    inventory->getItemsByItemType(items, kItemTypeDice);
    std::string text;
    for (cTarnelItem* item : items) {
        if (!item || !item->getIsLock()) continue;
        char number[32];
        std::snprintf(number, sizeof(number), "%lld", (long long)ScrambleUid(item->getOwnedItemUid()));
        // The comma goes before each number but the first, so the text has none at its end.
        if (!text.empty()) text += ',';
        text += number;
    }
    return text;
}

void cLockManager::setLockCardListString(const std::string& text) {
    if (text.empty()) return;
    size_t start = 0;
    // For "12,34" start goes 0, 3, 6; the last step passes the size of 5 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        long long value = 0;
        if (ParseInt64(entry, value)) {
            // The items must already be loaded, because the lock is set on the item found now and
            // is not remembered for later.
            cTarnelItem* item = cGlobal::sharedClass()->getTarnelItem(ScrambleUid(value));
            if (item) item->setIsLock(true);
        }
        start = end + 1;
    }
}

void cLockManager::loadLockCardList() {
    FILE* file = gfx::FileGate::FopenAbsolute(getLockCardListFile(), "rb");
    if (!file) return;
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) text.append(chunk, got);
    // The file is closed before the text is applied.
    std::fclose(file);
    if (!text.empty()) setLockCardListString(text);
}

void cLockManager::saveLockCardList() {
    // The text is gathered before the file is opened, since opening with "wb" empties it. With
    // nothing locked the file is left empty, which loads as no locks.
    const std::string text = getLockCardListString();
    FILE* file = gfx::FileGate::FopenAbsolute(getLockCardListFile(), "wb");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}
