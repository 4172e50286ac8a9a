// @file The displays of the ranking rows.
#include "room/ranking/RankListDisplayObject.h"

#include <cstring>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cAllRankInfo.h"
#include "data/cPlayer.h"
#include "room/cRankScene.h"
#include "room/ranking/RankingRules.h"
#include "room/ranking/cRankPopups.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSpriteEx.h"

namespace {

std::string TableText(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

/// The rank texts and medals shared by the rows: medals for 1 to 3, the number from 4, "not ranked" below 1.
void ShowRank(CCQ7UILayer* row, int rank) {
    const bool top = rank >= 1 && rank <= 3;
    for (int i = 1; i <= 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<_scene>rank_%02d", i);
        ranking::SetControlVisible(row, name, top && i == rank);
    }
    ranking::SetControlVisible(row, "<_layer>ranking", top);
    ranking::SetControlVisible(row, "<_text>ranking", rank >= 4);
    if (rank >= 4) ranking::SetControlText(row, "<_text>ranking", std::to_string(rank));
    ranking::SetControlVisible(row, "<_text>notrank", rank < 1);
}

/// A row button: select scale 1.01 and the row's value (uid or list key) as its user data.
void SetRowButton(CCQ7UILayer* row, const char* name, int64_t value) {
    gfx::Node* button = row->getControl(name);
    if (!button) return;
    if (auto* sprite = dynamic_cast<CCQ7MenuItemSpriteEx*>(button)) sprite->setSelectScale(1.01f);
    ranking::SetNodeValue(button, value);
}

std::string Replaced(const char* key, const char* token, const std::string& value) {
    std::string text = TableText(key);
    STRINGUTIL::replace(text, token, value);
    return text;
}

}  // namespace

void AllRankInfoDisplayLayer::makeDisplayObject() {
    cGlobal* g = cSingleton<cGlobal>::sharedClass();
    cAllRankInfo* info = g->GetAllRankInfo(m_data);
    if (!info) return;  // pruned before it became visible
    const bool mine = g->IsMyPlayerWithUserUID(m_data);
    ranking::SetControlVisible(this, "<_scene>bg_my", mine);
    ranking::SetControlVisible(this, "<_scene>bg_blue", !mine);
    ShowRank(this, info->getRank());
    auto* scene = dynamic_cast<cRankScene*>(cSingleton<cSceneManager>::sharedClass()->GetSceneBase(SCENE_RANKBASE));
    const bool global = scene && scene->getGroupKind() == eRANKING_GROUP_KIND_GLOBAL;
    if (gfx::Node* emblem = getControl("<_layer>emblem")) cUtil::addRankEmblem(emblem, info->getScore(), global ? info->getRank() : -1);
    if (gfx::Node* flag = getControl("<_layer>Flag")) cUtil::SetNationFlag(flag, info->getNationCode().c_str(), info->getNationPlayer(), false);
    ranking::SetControlText(this, "<_text>name", Replaced("mg1189", "##USERNAME##", info->getNickName()));
    ranking::SetControlText(this, "<_text>win", std::to_string(info->getWeekSingleWinNum()));
    ranking::SetControlText(this, "<_text>lose", std::to_string(info->getWeekSingleLoseNum()));
    ranking::SetControlText(this, "<_text>score", cUtil::NumToMoney(info->getScore(), -1, ","));
    SetRowButton(this, "<btn>list", m_data);
    m_filled = true;
}

std::string InternationalRankInfoDisplayLayer::movementText(int rank, int lastWeekRank, int& delta) {
    delta = 0;
    if (lastWeekRank < 1 || lastWeekRank == rank) return "-";
    delta = lastWeekRank - rank;
    return std::to_string(delta > 0 ? delta : -delta);
}

void InternationalRankInfoDisplayLayer::makeDisplayObject() {
    const std::string code(m_data.nationCode, strnlen(m_data.nationCode, sizeof(m_data.nationCode)));
    ShowRank(this, m_data.rank);
    if (gfx::Node* flag = getControl("<_layer>Flag")) cUtil::SetNationFlag(flag, code.c_str(), false, false);
    int delta = 0;
    const std::string moved = movementText(m_data.rank, m_data.lastWeekRank, delta);
    ranking::SetControlVisible(this, "<_scene>blue", delta > 0);
    ranking::SetControlVisible(this, "<_text>blue", delta > 0);
    ranking::SetControlVisible(this, "<_scene>red", delta < 0);
    ranking::SetControlText(this, delta > 0 ? "<_text>blue" : "<_text>red", moved);
    if (const _RegionInfo* region = ranking::RegionOf(code))
        ranking::SetControlText(this, "<_text>name", TableText(region->stringIndex));
    ranking::SetControlText(this, "<_text>score", cUtil::NumToMoney(m_data.score, -1, ","));
    SetRowButton(this, "<btn>list", m_data.key);
    SetRowButton(this, "<_btn>info", m_data.key);
}

void FriendRankInfoDisplayLayer::makeDisplayObject() {
    const bool mine = cSingleton<cGlobal>::sharedClass()->IsMyPlayerWithUserUID(m_data.userUID);
    ranking::SetControlVisible(this, "<_scene>bg_my", mine);
    ranking::SetControlVisible(this, "<_scene>bg_blue", !mine);
    ShowRank(this, isRanked() ? m_data.position : 0);
    if (gfx::Node* emblem = getControl("<_layer>emblem")) cUtil::addRankEmblem(emblem, m_data.score, m_data.rank);
    if (gfx::Node* flag = getControl("<_layer>Flag")) cUtil::SetNationFlag(flag, m_data.nation.c_str(), m_data.nationPlayer, false);
    ranking::SetControlText(this, "<_text>name", m_data.nickName);
    ranking::SetControlText(this, "<_text>win", std::to_string(m_data.singleWin));
    ranking::SetControlText(this, "<_text>lose", std::to_string(m_data.singleLose));
    ranking::SetControlText(this, "<_text>score", cUtil::NumToMoney(m_data.score, -1, ","));
}

void ClanRankInfoDisplayLayer::makeDisplayObject() {
    ShowRank(this, m_data.info.FamilyRank);
    ranking::SetControlText(this, "<_text>name", std::string(m_data.FamName, strnlen(m_data.FamName, sizeof(m_data.FamName))));
    ranking::SetControlText(this, "<_text>score", cUtil::NumToMoney(m_data.info.FamilyRankScore, -1, ","));
}
