// @file The special-bonus queries of story mode: bits, stars, texts and the dice-control target.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientGuideRecords.h"
#include "rules/CRgnInfo.h"
#include "story/CStoryModeEventManager.h"
#include "story/STORYMODE.h"
#include "text/STRINGUTIL.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"

namespace STORYMODE {

namespace {

// Turns a stage row's three special bonuses into bit masks, star counts and display texts, and
// finds the target value for the dice preview. A mask holds one bit per bonus kind 0 to 2;
// GetBitFlag_CurrentSpecialBonus builds it from the event manager, and the star count and
// all-clear queries work on such masks. The text functions append to the caller's string, taking
// the goal numbers from the stage row and the progress counts from the event manager.
constexpr size_t kBlockNameKeyAt = 4;  ///< the name key in a block record
constexpr size_t kBlockNameKeySize = 16;

std::string textOf(const std::string& key) {
    return gStrTable ? std::string(gStrTable->getText(key.c_str()).c_str()) : key;
}

const CStoryModeEventManager* events() { return cSingleton<CStoryModeEventManager>::getInstance(); }

}  // namespace

// The range test stands before the shift, so a negative or large kind gives 0 without an undefined
// shift. Bits 5 gives 1 for kinds 0 and 2 and 0 for kind 1, which GetAchieve_StarCount adds up to
// 2 stars.
int GetAchieve_SpecialBonusBitFlag(int kind, int bits) {
    return kind >= 0 && kind < 3 && (bits & (1 << kind)) != 0 ? 1 : 0;
}

int GetAchieve_StarCount(int bits) {
    int stars = 0;
    for (int kind = 0; kind < 3; ++kind) stars += GetAchieve_SpecialBonusBitFlag(kind, bits);
    return stars;
}

int GetBitFlag_CurrentSpecialBonus() {
    const CStoryModeEventManager* manager = events();
    int bits = 0;
    for (int kind = 0; manager && kind < 3; ++kind)
        if (manager->IsEventAchieve_SpecialBonus(kind)) bits |= 1 << kind;
    return bits;
}

bool IsEventAchieve_AllClear() { return GetBitFlag_CurrentSpecialBonus() == eSTORYMODE_SPECIALBONUS_ALLCLEAR; }

bool GetSpecialBonusText(std::string& text, int kind, const _STORYMODE_SUBINFO* row) {
    if (!row || kind < 0 || kind > 2) return false;
    const STORYMODE_SPECIAL_BONUS& bonus = row->SpecialBonus[kind];
    std::string part = textOf(utiltables::Field(bonus.text));
    STRINGUTIL::replace(part, "##SUBMISSIONCOUNT##", std::to_string(bonus.value));
    STRINGUTIL::replace(part, "##VALUE1##", std::to_string(bonus.subType));
    STRINGUTIL::replace(part, "##VALUE2##", std::to_string(bonus.value));
    // A bonus type without a rival seat gives -1 here, GetStoryModeTargetName then returns an
    // empty name, and the nickname mark stays in the text as it is.
    const std::string name = GetStoryModeTargetName(GetStoryModeSpecialBonusTargetPNum(kind, row), row);
    if (!name.empty()) STRINGUTIL::replace(part, "##MISSION_NICKNAME##", name);
    if (part.find("##BLOCKNAME##") != std::string::npos) {
        // Block `value` of seed 1's board of the stage's map kind; a value off the board names block 0.
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        CRgnInfo* rules = global ? global->getRgnInfoWithMode() : nullptr;
        const stMapRgnInfo* board = rules ? rules->GetMapRgnInfo(1, row->MapKind) : nullptr;
        if (board) {
            // The board's block count is capped at MAX_BOARD_BLOCK_NUM before it bounds the index
            // into stRgn.
            const int64_t blocks = std::min<int64_t>(board->iBlockNum, MAX_BOARD_BLOCK_NUM);
            const int block = bonus.value >= 0 && bonus.value < blocks ? bonus.value : 0;
            const char* key = reinterpret_cast<const char*>(board->stRgn[block].reserved0 + kBlockNameKeyAt);
            // The key may fill its 16 bytes without a closing NUL, so strnlen bounds the read.
            STRINGUTIL::replace(part, "##BLOCKNAME##", textOf(std::string(key, strnlen(key, kBlockNameKeySize))));
        }
    }
    text += part;
    return true;
}

bool GetSpecialBonusTextAddCount(std::string& text, int kind, const _STORYMODE_SUBINFO* row, bool withCount) {
    if (!GetSpecialBonusText(text, kind, row)) return false;
    const CStoryModeEventManager* manager = events();
    int current = 0, maximum = 0;
    if (withCount && manager) {
        manager->GetSpecialBonusValue_UI(kind, current, maximum);
        // A goal of 1 gets no counter, and the answer is still true because the bonus text itself
        // was appended.
        if (maximum > 1) {
            std::string count = textOf("st1269");
            STRINGUTIL::replace(count, "##Count##", std::to_string(current));
            STRINGUTIL::replace(count, "##MaxCount##", std::to_string(maximum));
            text += count;
        }
    }
    return true;
}

int GetEventDiceControl() {
    const CStoryModeEventManager* manager = events();
    if (!IsStoryMode() || !IsVisibleDiceGuage() || !manager) return -1;
    // The dice-control preview wins over the random one; -1 tells the caller that neither has a
    // positive target.
    const int control = manager->GetRealTimeEventTargetValue(eSTORYMODE_CONDITIONTYPE_DICE_CONTORL_PREVIEW);
    if (control > 0) return control;
    const int random = manager->GetRealTimeEventTargetValue(eSTORYMODE_CONDITIONTYPE_DICE_RANDOM_PREVIEW);
    return random > 0 ? random : -1;
}

}  // namespace STORYMODE
