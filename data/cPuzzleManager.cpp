// @file The puzzle pieces the player holds per puzzle category and grade.
#include "data/cPuzzleManager.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "text/SaturatingMath.h"
#include "text/STRINGUTIL.h"

namespace {
constexpr int kGradeCount = 6;
/// Pieces of every category and grade when the singleton is made (nothing else hands pieces out yet).
constexpr int kStartingCount = 100;
}  // namespace

// Category numbers 1 to 3 are the map keys, while grades sit one below their number: grade 1 at
// index 0, grade 6 at index 5. Slot relies on this layout.
cPuzzleManager::cPuzzleManager() {
    for (int category = 1; category <= 3; ++category) {
        std::unique_ptr<stPuzzlePCS> pieces(new stPuzzlePCS());
        for (int i = 0; i < kGradeCount; ++i) {
            pieces->category[i] = category;
            pieces->grade[i] = i + 1;
            pieces->count[i] = kStartingCount;
        }
        m_pieces[category] = std::move(pieces);
    }
}

cPuzzleManager::~cPuzzleManager() = default;

// Forwards to the const overload so the range checks exist once; the const cast is legal because
// this overload runs on a non-const object.
int* cPuzzleManager::Slot(int category, int grade) {
    return const_cast<int*>(static_cast<const cPuzzleManager*>(this)->Slot(category, grade));
}

const int* cPuzzleManager::Slot(int category, int grade) const {
    auto found = m_pieces.find(category);
    // The grade is checked before indexing, so 0 or 7 never reaches the six-entry array.
    if (found == m_pieces.end() || grade < 1 || grade > kGradeCount) return nullptr;
    return &found->second->count[grade - 1];
}

int cPuzzleManager::GetPCS(int category, int grade) const {
    const int* count = Slot(category, grade);
    return count ? *count : 0;
}

void cPuzzleManager::addPCS(int category, int grade, int amount) {
    int* count = Slot(category, grade);
    // The sum is formed in 64 bits first; in 32 bits, 2147483647 plus 1 would overflow before the
    // clamp saw it.
    if (count) *count = ClampToInt32(static_cast<int64_t>(*count) + amount);
}

bool cPuzzleManager::usePCS(int category, int grade, int amount) {
    int* count = Slot(category, grade);
    // A negative amount is refused because subtracting it would raise the count. An amount equal
    // to the count passes and leaves 0.
    if (!count || amount < 0 || *count < amount) return false;
    *count -= amount;
    return true;
}

bool cPuzzleManager::getNew(int mapIndex) const {
    if (mapIndex == -1) return false;
    cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    const PUZZLE_MAP_INFO* map = tables ? tables->getPuzzleMapDataByIndex(mapIndex) : nullptr;
    if (!map) return false;
    char key[32];
    // The index is padded to two digits, so map 7 reads PUZZLE_MAP_STATE_07.
    std::snprintf(key, sizeof(key), "PUZZLE_MAP_STATE_%02d", mapIndex);
    const std::string placed = gfx::UserDefault::getInstance()->getStringForKey(key);
    const int placedCount = placed.empty() ? 0 : static_cast<int>(STRINGUTIL::Split(placed, ',').size());
    if (placedCount >= map->pcsCount) return false;
    // The highest grade itself is not looked up: with pieces up to grade 4, grades 1 to 3 are
    // checked. With no pieces listed it stays 0 and the result is false.
    int highestGrade = 0;
    for (const PUZZLE_PCS_INFO& piece : tables->getPuzzlePCSData(mapIndex))
        highestGrade = std::max(highestGrade, static_cast<int>(piece.grade));
    // Grades above 6 hold nothing.
    for (int grade = 1; grade < std::min(highestGrade, kGradeCount + 1); ++grade)
        if (GetPCS(map->category, grade) > 0) return true;
    return false;
}
