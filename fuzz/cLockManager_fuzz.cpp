// @file Fuzzes the lock files of one user: the card and dice list ".crd" or the skill-item list ".skl" is the input,
// read at login over an inventory of owned cards and dice, then saved again and read back.
#include <set>
#include <string>

#include "core/cGlobal.h"
#include "core/cLockManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItem.h"
#include "fuzz/FuzzSupport.h"
#include "text/CLocalizeManager.h"

namespace {

const int kCard = 2;
const int kDice = 3;

/// The owned items of the inventory: owned uid and item type.
const struct {
    int64_t uid;
    int type;
} kItems[] = {{5, kCard}, {6, kCard}, {1001, kCard}, {900, kDice}, {901, kDice}, {7, 9}, {-1, kCard}};

std::string Root() { return fuzzsupport::TempDir() + "/"; }

/// The set-up of a login: the root, the user and the owned items, all unlocked.
void Login() {
    CLocalizeManager::sharedClass()->SetWritableRootPath(Root());
    cGlobal* global = cGlobal::sharedClass();
    global->setloginUUID("1001");
    for (const auto& item : kItems) {
        if (cTarnelItem* owned = global->getTarnelItem(item.uid)) {
            owned->setIsLock(false);
        } else {
            global->getInventory()->AddHaveItem(new cTarnelItem(item.uid, item.type));
        }
    }
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    Login();
    cLockManager* locks = cLockManager::sharedClass();
    cGlobal* global = cGlobal::sharedClass();
    for (int64_t uid : {5, 900, 1001}) global->getTarnelItem(uid)->setIsLock(true);
    locks->saveLockCardList();
    seeds.push_back(std::string(1, '\0') + fuzzsupport::ReadFile(locks->getLockCardListFile()));
    locks->ClearSkillItemLocks();
    for (int64_t uid : {int64_t(42), int64_t(-7), int64_t(1) << 40}) locks->DotoLockSkillItem(uid);
    seeds.push_back(std::string(1, '\1') + fuzzsupport::ReadFile(locks->GetLockSkilItemLockFileName()));
    locks->ClearSkillItemLocks();
    Login();
}

ORVITH_FUZZ_INIT() { Login(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Login();
    cLockManager* locks = cLockManager::sharedClass();
    const bool skills = (data[0] & 1) != 0;
    const std::string path = skills ? locks->GetLockSkilItemLockFileName() : locks->getLockCardListFile();
    if (!fuzzsupport::WriteFile(path, data + 1, size - 1)) return 0;
    if (skills) {
        locks->ClearSkillItemLocks();  // every login reads the file again
        locks->LoadLockSkillItem();
        locks->IsSkillItemLock(42);
        locks->SaveLockSkillItem();
        const std::string saved = fuzzsupport::ReadFile(path);
        locks->ClearSkillItemLocks();
        locks->LoadLockSkillItem();
        locks->SaveLockSkillItem();
        fuzzsupport::Expect(fuzzsupport::ReadFile(path) == saved, "saved skill locks read back as they were");
    } else {
        locks->loadLockCardList();
        locks->saveLockCardList();
        const std::string saved = fuzzsupport::ReadFile(path);
        std::set<int64_t> locked;
        for (const auto& item : kItems) {
            if (cGlobal::sharedClass()->getTarnelItem(item.uid)->getIsLock()) locked.insert(item.uid);
        }
        Login();
        locks->loadLockCardList();
        for (const auto& item : kItems) {
            const bool lock = cGlobal::sharedClass()->getTarnelItem(item.uid)->getIsLock();
            const bool lockable = item.type == kCard || item.type == kDice;
            fuzzsupport::Expect(lock == (lockable && locked.count(item.uid) != 0),
                                "saved card and dice locks read back as they were");
        }
    }
    return 0;
}
