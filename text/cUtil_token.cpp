// @file cUtil: who a player is: character card and token sprites by level, the pedestal, the all-rank emblem
// with its tier mark, the clan emblem, the nation flag and the chance-card pictures.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "host/render/Q7FileUtils.h"
#include "text/DataFileName.h"
#include "text/LocalizeUtils.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using namespace utiltables;

const char* const kEmblemFile = "spr/emblem.q7spr";
const char* const kClanEmblemFile = "spr/clan_emblem.q7spr";
const char* const kFlagFile = "spr/img_country.q7spr";
// Tag under which SetNationFlag adds the "National" sprite, so that a later call can find and
// remove it.
const int kNationalTag = 323;

/// The file of a table's sprite name put into the format's one "%s" ("%%" is a percent sign, every other byte is
/// kept; the format is never a printf format): "" when that is not a relative name. At most 255 bytes are kept.
std::string Formatted(const char* format, const std::string& name) {
    std::string path;
    bool substituted = false;
    for (const char* at = format; *at; ++at) {
        // The doubled percent sign must be tested before "%s": "%%s" yields the plain text "%s"
        // and uses up no substitution. A second "%s" is copied unchanged.
        if (at[0] == '%' && at[1] == '%') {
            path += '%';
            ++at;
        } else if (at[0] == '%' && at[1] == 's' && !substituted) {
            path += name;
            substituted = true;
            ++at;
        } else {
            path += *at;
        }
    }
    // The cut comes before DataFileName, so the name that is checked is the one that gets opened.
    if (path.size() > 255) path.resize(255);
    return DataFileName(path);
}

gfx::Size BoundsOf(CCQ7Sprite* sprite) {
    gfx::Rect rect;
    // When no bounds can be read the size is zero, so code that divides by the result has to allow
    // for that.
    if (!sprite->aniGetBoundingRect(rect, true)) return gfx::Size();
    return rect.size;
}

/// The level sprite of the first row of the type whose minimum level is at most `level` (card or token file),
/// else the default name; the file `format` of that name opened as the multi-scene. An empty name names no file:
/// nothing is opened for it (a character without a row has none).
CCQ7SpriteACT* SpriteForLevel(int characterType, int level, const char* format, const char* scene,
                              const char* defaultName, bool card) {
    if (!format || !scene) return nullptr;
    cDataFileManager* tables = Tables();
    if (tables) {
        for (const TokenLevelSpriteInfo& row : tables->getTokenLevelSprInfo()) {
            // The first fitting row wins, so the table's order matters: with rows for level 10 and
            // level 1 in that order, level 12 takes the first and level 5 the second. In the
            // reverse order both levels would take the level 1 row.
            if (row.tokenIndex != characterType || row.minLevel > level) continue;
            const std::string name = card ? Field(row.tokenCardSprName) : Field(row.tokenSprName);
            // An empty name ends the search, and so does a sprite that fails to open below. Later
            // rows are not tried; control goes on to the default name.
            if (name.empty()) break;
            if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile(Formatted(format, name).c_str(), scene))
                return sprite;
            break;
        }
    }
    if (!defaultName || !*defaultName) return nullptr;
    return CCQ7SpriteACT::spriteMultiSceneWithFile(Formatted(format, defaultName).c_str(), scene);
}

/// Switches the renderer's missing-file popup off while it lives.
class QuietMissingFiles {
public:
    // The former setting is remembered and put back by the destructor, so each return path
    // restores it and nested guards work.
    QuietMissingFiles() : m_was(Q7FileUtils::GetIsPopupNotify()) { Q7FileUtils::SetIsPopupNotify(false); }
    ~QuietMissingFiles() { Q7FileUtils::SetIsPopupNotify(m_was); }

private:
    bool m_was;
};

}  // namespace

// --- tokens and cards ---

CCQ7SpriteACT* cUtil::getCharacterCardSprForLevel(int characterType, int level, const char* format, const char* scene,
                                                  const char* defaultName) {
    // Type 0 gives null straight away, without trying the default name. The token variant below
    // has no such test.
    if (characterType == 0) return nullptr;
    return SpriteForLevel(characterType, level, format, scene, defaultName, true);
}

CCQ7SpriteACT* cUtil::getCharacterTokenSprForLevel(int characterType, int level, const char* format, const char* scene,
                                                   const char* defaultName) {
    return SpriteForLevel(characterType, level, format, scene, defaultName, false);
}

CCQ7SpriteACT* cUtil::getCharacterTokenSprite(int tokenType, int characterType, int level, const char* scene) {
    // A missing file is an expected outcome here, as an unknown-character picture stands ready.
    // The guard lasts until the function returns and so covers that last attempt as well.
    QuietMissingFiles quiet;
    cDataFileManager* tables = Tables();
    // Zeroed at the start so that the name fields read below are defined even when the tables are
    // not available.
    _CharacterData row{};
    if (tables) row = tables->GetCharacterData(characterType);
    CCQ7SpriteACT* sprite =
        tokenType != 0 ? getCharacterTokenSprForLevel(characterType, level, "charspr/%s", scene, Field(row.tokenSprName).c_str())
                       : getCharacterCardSprForLevel(characterType, level, "charspr/%s", scene, Field(row.LobbySprName).c_str());
    if (sprite) return sprite;
    return CCQ7SpriteACT::spriteMultiSceneWithFile(
        tokenType != 0 ? "charspr/unknown_char.q7spr" : "charspr/unknown_card.q7spr", scene);
}

std::string cUtil::getCharacterBoardMultiSceneName(int rank, int64_t score, int level) {
    (void)score;
    // The result when nothing matches. The search goes by absolute rank, then by rank as a
    // percentage, then by level; a rank of 0 or less goes straight to the level.
    std::string result = "Board_100";
    cDataFileManager* tables = Tables();
    if (!tables) return result;
    if (rank > 0) {
        for (const auto& entry : tables->GetCharacterRankBoardResource()) {
            const _CharacterRankBoardResource& row = entry.second;
            // startRank works as the upper end of a band: with rows 10, 50 and 100 in that order,
            // rank 30 takes the row with 50. Rows of 0 or less are passed over, as they do not
            // take part in this search.
            if (row.startRank > 0 && row.startRank >= rank) {
                result = Field(row.sceneName);
                // A row with index -1 does not settle the matter. Its scene is kept as the result,
                // but the following searches still run and replace it if they find a match.
                if (row.index != -1) return result;
                break;
            }
        }
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const int total = global ? global->getMyCurrentAllRankTotalUser() : 0;
        // Rank 50 of 2000 users is 2.5 percent and fits a row whose startRankPro is 3. A total of
        // 0 would divide by zero, so the percentage is then 0, which meets the first row with a
        // positive startRankPro.
        const float percent = total > 0 ? static_cast<float>(rank) / static_cast<float>(total) * 100.0f : 0.0f;
        for (const auto& entry : tables->GetCharacterRankBoardResource()) {
            const _CharacterRankBoardResource& row = entry.second;
            if (row.startRankPro > 0 && static_cast<float>(row.startRankPro) >= percent) {
                result = Field(row.sceneName);
                if (row.index != -1) return result;
                break;
            }
        }
    }
    for (const auto& entry : tables->GetCharacterBoardResource()) {
        const _CharacterBoardResource& row = entry.second;
        // Both ends of the level range are included, and the first row that contains the level
        // wins.
        if (row.minLv <= level && level <= row.maxLv) return Field(row.boardSceneName);
    }
    return result;
}

// --- emblems ---

CCQ7Sprite* cUtil::addEmblem(gfx::Node* layer, const char* name, bool small, bool fit) {
    if (!layer) return nullptr;
    // A null or empty name falls back to "emblem1". The small form is a scene of its own with "_s"
    // added, for example "emblem1_s".
    std::string scene = name && *name ? name : "emblem1";
    if (small) scene += "_s";
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kEmblemFile, scene.c_str());
    if (!sprite) return nullptr;
    const gfx::Size& size = layer->getContentSize();
    sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
    if (fit) fitIntoTarget(sprite, layer, BoundsOf(sprite));
    playSpriteAnimationToLoop(layer, sprite);
    return sprite;
}

CCQ7Sprite* cUtil::addEmblem(gfx::Node* layer, int rank, int totalUsers, bool small, bool fit) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global) return nullptr;
    const USERINFO& me = global->GetMyPlayerInfo()->UI;
    // -1 asks for the player's own value from last week. The score has no such argument and comes
    // from the player's own data even when rank and total are passed in.
    if (rank == -1) rank = me.lastWeek_AllRank;
    if (totalUsers == -1) totalUsers = me.lastWeek_TotalUser;
    // The three values pass through single precision, as the ranking screen hands them on.
    const float fRank = static_cast<float>(rank);
    const float fScore = static_cast<float>(me.lastWeek_RankScore);
    const float fTotal = static_cast<float>(totalUsers);
    const _ALLRANK_REWARD_INFO* row =
        GetAllRankRewardInfo(static_cast<int>(fRank), static_cast<int64_t>(fScore), static_cast<int>(fTotal), false);
    const std::string name = row ? Field(row->szEmblem) : std::string("emblem1");
    return addEmblem(layer, name.c_str(), small, fit);
}

CCQ7UILayer* cUtil::addRankEmblem(gfx::Node* layer, int64_t score, int rank) {
    if (!layer) return nullptr;
    // The old emblem goes before anything is looked up, so a null result leaves the layer empty.
    layer->removeAllChildren();
    cTarnelItemManager* items = Items();
    if (!items) return nullptr;
    // Ranks 1 to 300 have rows of their own. For other ranks the score gives a grade and the grade
    // a row, with the grade 5 row as the last resort.
    const _ALLRANK_REWARD_INFO* row = rank >= 1 && rank <= 300 ? items->GetAllRankRewardInfo(rank) : nullptr;
    // Must be noted before the fallback fills row, since afterwards a rank row and a score row
    // look alike. Only emblems not found by rank get a tier mark.
    const bool tierMark = row == nullptr;
    if (!row) {
        int grade = -1;
        if (items->GetGrade_AllRankRewardInfoPro(score, grade)) row = items->GetAllRankRewardInfoPro(grade, 0);
        if (!row) row = items->GetAllRankRewardInfoProToGrade(5);
    }
    if (!row) return nullptr;
    CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kEmblemFile, "ranking_tier");
    if (!ui) return nullptr;
    if (gfx::Node* emblem = ui->getControl("<layer>emblem")) addEmblem(emblem, Field(row->szEmblem).c_str(), false, true);
    gfx::Node* tierControl = ui->getControl("<layer>tier");
    const _RANK_TIER_INFO* tier = tierMark && tierControl ? items->GetRankTierInfoByScore(score) : nullptr;
    if (tier) {
        char scene[32];
        std::snprintf(scene, sizeof scene, "tier_%d", tier->nTier);
        if (CCQ7Sprite* mark = CCQ7Sprite::spriteMultiSceneWithFile(kEmblemFile, scene)) {
            fitIntoTarget(mark, tierControl, BoundsOf(mark));
            tierControl->addChild(mark);
        }
    }
    if (gfx::Node* root = ui->getUINode()) {
        const gfx::Rect box = root->getBoundingBox();
        const gfx::Size& size = layer->getContentSize();
        float scale = 1.0f;
        // The smaller ratio keeps the proportions and fits both sides: a 200 by 100 box in a 100
        // by 100 layer is scaled by 0.5. An empty box keeps scale 1, which avoids a division by
        // zero.
        if (box.size.width != 0.0f && box.size.height != 0.0f)
            scale = std::min(size.width / box.size.width, size.height / box.size.height);
        ui->setScale(scale);
        // Puts the scaled centre of the box on the centre of the layer; the origin counts because
        // the box need not start at 0. With origin 10, width 200, scale 0.5 and layer width 100, x
        // is 50 - 110 * 0.5 = -5.
        ui->setPosition(size.width / 2.0f - (box.origin.x + box.size.width / 2.0f) * scale,
                        size.height / 2.0f - (box.origin.y + box.size.height / 2.0f) * scale);
    }
    layer->addChild(ui);
    return ui;
}

CCQ7UILayer* cUtil::addClanEmblem(gfx::Node* layer, int clanId, const stFAMILY_EMBLEM_LIST_DATA& emblem) {
    if (!layer) return nullptr;
    CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kClanEmblemFile, clanId > 0 ? "emblem" : "no_club");
    if (!ui) return nullptr;
    // Without a clan the "no_club" scene stands as it is, and no parts are placed in it.
    if (clanId > 0) {
        cDataFileManager* tables = Tables();
        const struct {
            const char* control;
            int kind;
            int id;
            const char* fallback;
        } parts[] = {{"<layer>bg", 2, emblem.BG, "bg1_1"}, {"<layer>icon", 1, emblem.icon, ""},
                     {"<layer>frame", 3, emblem.frame, "frame1"}};
        for (const auto& part : parts) {
            gfx::Node* control = ui->getControl(part.control);
            if (!control) continue;
            std::string scene = tables ? tables->GetFamilyEmblemMultiSceneName(part.kind, part.id) : std::string();
            // The background and the frame have a default scene for a missing table entry. The
            // icon has an empty one, so it is left out instead.
            if (scene.empty()) scene = part.fallback;
            if (scene.empty()) continue;
            CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kClanEmblemFile, scene.c_str());
            if (!sprite) continue;
            const gfx::Size& size = control->getContentSize();
            sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
            playSpriteAnimationToLoop(control, sprite);
        }
    }
    ui->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    // A UI without a root node is fitted with a zero size.
    gfx::Size content = ui->getUINode() ? ui->getUINode()->getContentSize() : gfx::Size();
    fitIntoTarget(ui, layer, content);
    layer->addChild(ui);
    return ui;
}

void cUtil::SetNationFlag(gfx::Node* node, const char* code, bool showNational, bool ignored) {
    (void)ignored;
    if (!node) return;
    std::string key;
    // The lookup key is in lower case without blanks, so " KR" becomes "kr", and a null code gives
    // an empty key. The cast to unsigned char is needed because tolower is undefined for negative
    // values other than EOF.
    for (const char* c = code ? code : ""; *c; ++c)
        if (*c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    cDataFileManager* tables = Tables();
    const _RegionInfo* region = tables ? tables->getRegionInfo(key) : nullptr;
    const std::string scene = region ? Field(region->sceneName) : std::string("Global");
    CCQ7Sprite* flag = CCQ7Sprite::spriteMultiSceneWithFile(kFlagFile, scene.c_str());
    // Second attempt for a region whose scene does not open. If this fails too there is no flag,
    // and the National part below still runs.
    if (!flag) flag = CCQ7Sprite::spriteMultiSceneWithFile(kFlagFile, "Global");
    if (flag) {
        fitIntoTarget(flag, node, BoundsOf(flag));
        node->addChild(flag, 1);
    }
    // With function 14 off, the National sprite is neither added nor removed.
    if (!LocalizeUtils::IsEnableFuncID(14)) return;
    if (!showNational) {
        node->removeChildByTag(kNationalTag, true);
        return;
    }
    CCQ7Sprite* national = CCQ7Sprite::spriteMultiSceneWithFile(kFlagFile, "National");
    if (!national) return;
    // Taking over the flag's fitted position and scale keeps the two sprites aligned, which is why
    // the flag has to be placed first. Without a flag the sprite keeps its own defaults.
    if (flag) {
        national->setPosition(flag->getPosition());
        national->setScale(flag->getScaleX(), flag->getScaleY());
    }
    node->addChild(national, 0, kNationalTag);
}

// --- chance cards ---

std::string cUtil::getChanceCardMutilSceneName(int type) {
    // Type 7 is the one case whose scene depends on the current map; the others are fixed. An
    // empty string means there is no picture, for an unlisted type or when the global object is
    // not available, and callers have to expect it.
    switch (type) {
    case 7: {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        return global ? global->getEscapeIslandCardScanaName(CurrentMapKind()) : std::string();
    }
    case 16: return "ChanceCard_2";
    case 17: return "ChanceCard_3";
    case 20: return "ChanceCard_4";
    default: return std::string();
    }
}
