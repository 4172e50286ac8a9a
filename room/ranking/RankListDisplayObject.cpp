// @file The displays of the ranking rows.
#include "room/ranking/RankListDisplayObject.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cAllRankInfo.h"
#include "data/cPlayer.h"
#include "ui/cProfileScene.h"
#include "room/cRankScene.h"
#include "room/ranking/RankingRules.h"
#include "room/ranking/cRankPopups.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Fills the rows of the ranking lists for all users, nations, friends and clans. Each
// makeDisplayObject runs from the row's first setVisible(true) and writes the row's data into
// named controls of its scene, mostly through the shared helpers. The all-users row keeps just a
// uid and looks its record up at that moment, while the other rows carry a copy of their record.
// Several texts are templates held by the controls themselves, whose tokens are overwritten, which
// suits a display that is built once. The list and info buttons carry the uid or key as user data,
// so a command handler can tell the rows apart.
std::string TableText(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

/// The rank texts and medals shared by the rows: medals for 1 to 3, the number from 4, "not ranked" below 1.
void ShowRank(CCQ7UILayer* row, int rank) {
    // Rank 2 shows only "rank_02" and the medal layer, rank 7 hides both and writes "7", and rank
    // 0 leaves only the not-ranked text.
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

constexpr int kTopEmblemTag = 1;

/// Ranks 1 to 3: the medal "rank_%02d" of "spr/emblem.q7spr" fitted into "<_layer>ranking" and centred.
void AddTopEmblem(CCQ7UILayer* row, int rank) {
    gfx::Node* layer = row->getControl("<_layer>ranking");
    if (!layer || rank < 1 || rank > 3) return;
    char scene[16];
    std::snprintf(scene, sizeof scene, "rank_%02d", rank);
    // Taking the old medal out by its tag first keeps a repeated call from stacking medals in the
    // layer.
    layer->removeChildByTag(kTopEmblemTag, true);
    if (CCQ7Sprite* medal = cUtil::addEmblem(layer, scene, false, true)) medal->setTag(kTopEmblemTag);
}

/// A text control's own text with the token replaced.
void ReplaceInText(CCQ7UILayer* row, const char* name, const char* token, int value) {
    auto* font = dynamic_cast<CCQ7Font*>(row->getControl(name));
    if (!font) return;
    // The control's current text is the template. Writing the result back uses up the token, so a
    // second call would find nothing to replace and leave the first number standing.
    std::string text = font->getText().c_str();
    STRINGUTIL::replace(text, token, std::to_string(value));
    font->setText(text.c_str());
}

/// A text control's own text with the token replaced by a text.
void ReplaceTokenInText(CCQ7UILayer* row, const char* name, const char* token, const std::string& value) {
    auto* font = dynamic_cast<CCQ7Font*>(row->getControl(name));
    if (!font) return;
    std::string text = font->getText().c_str();
    STRINGUTIL::replace(text, token, value);
    font->setText(text.c_str());
}

/// A profile widget in "<_layer>card", built by `fill` and sized to the layer.
template <class Fill>
void AddCard(CCQ7UILayer* row, Fill fill) {
    gfx::Node* layer = row->getControl("<_layer>card");
    cProfileScene* widget = layer ? cProfileScene::node() : nullptr;
    if (!widget) return;
    // The widget gets its content before it is sized and attached. Without the layer no widget is
    // created and the fill never runs.
    fill(widget);
    widget->updateSize(layer->getContentSize(), true);
    layer->addChild(widget);
}

void AddClanEmblem(CCQ7UILayer* row, int64_t clanId, const stEMBLEM_INFO& emblem) {
    gfx::Node* layer = row->getControl("<_layer>clan_emblem");
    if (!layer) return;
    const stFAMILY_EMBLEM_LIST_DATA data{0, emblem.Mark, emblem.BackGround, emblem.Frame, emblem.ColorIndex};
    // The call takes an int, so a 64-bit id is clamped rather than cut: 3000000000 becomes
    // 2147483647 and does not wrap to a negative id.
    cUtil::addClanEmblem(layer, static_cast<int>(std::clamp<int64_t>(clanId, INT_MIN, INT_MAX)), data);
}

/// A row button: select scale 1.01 and the row's value (uid or list key) as its user data.
void SetRowButton(CCQ7UILayer* row, const char* name, int64_t value) {
    gfx::Node* button = row->getControl(name);
    if (!button) return;
    // Only a sprite menu item has a select scale; the value below is stored on a control of any
    // type.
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
    AddTopEmblem(this, info->getRank());
    // The lambda holds the bare record pointer, which is enough because AddCard calls it before
    // returning and does not keep it.
    AddCard(this, [info](cProfileScene* card) {
        card->initWithItemInfo(info->getItemInfoUID(), info->getItemLevel(), nullptr, nullptr);
    });
    auto* scene = dynamic_cast<cRankScene*>(cSingleton<cSceneManager>::sharedClass()->GetSceneBase(SCENE_RANKBASE));
    // The rank goes into the emblem only while the ranking scene shows the global group. For
    // another group, or when the scene is not a cRankScene, -1 is passed instead.
    const bool global = scene && scene->getGroupKind() == eRANKING_GROUP_KIND_GLOBAL;
    if (gfx::Node* emblem = getControl("<_layer>emblem")) cUtil::addRankEmblem(emblem, info->getScore(), global ? info->getRank() : -1);
    AddClanEmblem(this, info->getFamID(), info->getEmblemInfo());
    if (gfx::Node* flag = getControl("<_layer>Flag")) cUtil::SetNationFlag(flag, info->getNationCode().c_str(), info->getNationPlayer(), false);
    ranking::SetControlText(this, "<_text>name", Replaced("mg1189", "##USERNAME##", info->getNickName()));
    ReplaceInText(this, "<_text>win", "##WinCount##", info->getWeekSingleWinNum());
    ReplaceInText(this, "<_text>lose", "##LoseCount##", info->getWeekSingleLoseNum());
    ranking::SetControlText(this, "<_text>score", cUtil::NumToMoney(info->getScore(), -1, ","));
    SetRowButton(this, "<btn>list", m_data);
    // Reached only when the record was found. After the early return setVisible still marks the
    // row as built, so isFilled is what tells an empty row from a filled one.
    m_filled = true;
}

// A smaller rank is better, so the delta is last week's rank minus this one: from 7 to 3 gives 4
// and "4", from 3 to 7 gives -4 and also "4". The sign is left to the caller, which picks the
// colour by it. No rank last week, or the same one, gives "-" and 0.
std::string InternationalRankInfoDisplayLayer::movementText(int rank, int lastWeekRank, int& delta) {
    delta = 0;
    if (lastWeekRank < 1 || lastWeekRank == rank) return "-";
    delta = lastWeekRank - rank;
    return std::to_string(delta > 0 ? delta : -delta);
}

void InternationalRankInfoDisplayLayer::makeDisplayObject() {
    // The code is a fixed-size array that may be full with no terminator, so its length is bounded
    // by the array size.
    const std::string code(m_data.nationCode, strnlen(m_data.nationCode, sizeof(m_data.nationCode)));
    ShowRank(this, m_data.rank);
    AddTopEmblem(this, m_data.rank);
    if (gfx::Node* flag = getControl("<_layer>Flag")) cUtil::SetNationFlag(flag, code.c_str(), false, false);
    int delta = 0;
    const std::string moved = movementText(m_data.rank, m_data.lastWeekRank, delta);
    ranking::SetControlVisible(this, "<_scene>blue", delta > 0);
    ranking::SetControlVisible(this, "<_text>blue", delta > 0);
    ranking::SetControlVisible(this, "<_scene>red", delta < 0);
    // With a delta of 0 both arrow scenes are hidden and the "-" goes into the red text.
    ranking::SetControlText(this, delta > 0 ? "<_text>blue" : "<_text>red", moved);
    // A code without a region leaves the name control as it is.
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
    // The number shown is the place among friends, not the rank in the record. An unranked friend
    // also has a position in the list, so 0 is passed to get the not-ranked text.
    ShowRank(this, isRanked() ? m_data.position : 0);
    if (isRanked()) AddTopEmblem(this, m_data.position);
    AddCard(this, [this](cProfileScene* card) { card->initWithUserUID(m_data.userUID, nullptr, nullptr); });
    // Unlike the medal above, this emblem takes the score and rank from the record itself.
    if (gfx::Node* emblem = getControl("<_layer>emblem")) cUtil::addRankEmblem(emblem, m_data.score, m_data.rank);
    AddClanEmblem(this, m_data.famID, m_data.emblem);
    if (gfx::Node* flag = getControl("<_layer>Flag")) cUtil::SetNationFlag(flag, m_data.nation.c_str(), m_data.nationPlayer, false);
    ranking::SetControlText(this, "<_text>name", m_data.nickName);
    ReplaceInText(this, "<_text>win", "##WinCount##", m_data.singleWin);
    ReplaceInText(this, "<_text>lose", "##LoseCount##", m_data.singleLose);
    ranking::SetControlText(this, "<_text>score", cUtil::NumToMoney(m_data.score, -1, ","));
    SetRowButton(this, "<btn>list", m_data.userUID);
}

// The order of the tests matters: equal ranks are compared first, so 0 and 0 is Same and not New.
// From 5 to 2 the move is -3, which gives Up with 3; from 4 to 9 it gives Down with 5; a last rank
// of 0 with a rank of 7 is New with 0.
ClanRankInfoDisplayLayer::RankChange ClanRankInfoDisplayLayer::rankChange(int rank, int lastRank, int& difference) {
    difference = 0;
    if (rank == lastRank) return RankChange::Same;
    if (lastRank <= 0) return RankChange::New;
    // Ranks are int32: the difference of two of them fits in 64 bits.
    const int64_t moved = static_cast<int64_t>(rank) - lastRank;
    // The distance can still exceed an int when the rank is negative and the last rank is huge, so
    // it is clamped before the cast.
    difference = static_cast<int>(std::clamp<int64_t>(moved < 0 ? -moved : moved, 0, INT_MAX));
    return moved < 0 ? RankChange::Up : RankChange::Down;
}

void ClanRankInfoDisplayLayer::makeDisplayObject() {
    const FAMILY_RANK_INFO info = m_data.info;
    const int64_t famID = info.FamID;
    cClanManager* clans = cSingleton<cClanManager>::getInstance();
    ranking::SetControlVisible(this, "<_scene>bg_my", clans && clans->isMyFamily(famID));
    // The rank: "not ranked" below 1, a medal for 1 to 3, else the authored text with the rank.
    const int rank = info.FamilyRank;
    ranking::SetControlVisible(this, "<_text>notrank", rank <= 0);
    ranking::SetControlVisible(this, "<_layer>ranking", rank >= 1 && rank <= 3);
    ranking::SetControlVisible(this, "<_text>ranking", rank > 3);
    if (rank >= 1 && rank <= 3) AddTopEmblem(this, rank);
    // Here the control's own text is a template, so the number replaces its token and the words
    // around it stay. ShowRank would overwrite the whole text, so the steps are spelled out in
    // this method.
    if (rank > 3) ReplaceInText(this, "<_text>ranking", "##UserAllRank##", rank);
    int difference = 0;
    const RankChange change = rankChange(rank, info.Last_FamilyRank, difference);
    // All six marks are hidden first, so each case below only has to turn on its own.
    for (const char* name : {"<_text>red", "<_text>blue", "<_text>new", "<_scene>red", "<_scene>blue", "<_scene>same"})
        ranking::SetControlVisible(this, name, false);
    switch (change) {
        case RankChange::Same: ranking::SetControlVisible(this, "<_scene>same", true); break;
        case RankChange::New:
            // A new clan borrows the blue scene of a rise but shows the "new" text in place of a
            // number.
            ranking::SetControlVisible(this, "<_scene>blue", true);
            ranking::SetControlVisible(this, "<_text>new", true);
            break;
        case RankChange::Up:
        case RankChange::Down: {
            // One colour word builds both control names, which keeps the scene and its number in
            // step.
            const char* colour = change == RankChange::Up ? "blue" : "red";
            const std::string scene = std::string("<_scene>") + colour, text = std::string("<_text>") + colour;
            ranking::SetControlVisible(this, scene.c_str(), true);
            ranking::SetControlVisible(this, text.c_str(), true);
            ranking::SetControlText(this, text.c_str(), cUtil::NumToMoney(difference, -1, nullptr));
            break;
        }
    }
    // AddClanEmblem looks for "<_layer>clan_emblem"; this scene's control has another name, so the
    // same conversion and clamp are repeated here.
    if (gfx::Node* layer = getControl("<_layer>emblum")) {
        const stEMBLEM_INFO emblem = m_data.EmblemInfo;
        const stFAMILY_EMBLEM_LIST_DATA data{0, emblem.Mark, emblem.BackGround, emblem.Frame, emblem.ColorIndex};
        cUtil::addClanEmblem(layer, static_cast<int>(std::clamp<int64_t>(famID, INT_MIN, INT_MAX)), data);
    }
    // The name may fill its array without a terminator, so the copy stops at the array size.
    const std::string name(m_data.FamName, strnlen(m_data.FamName, sizeof(m_data.FamName)));
    ReplaceTokenInText(this, "<_text>name", "##USERNAME##", name);
    // This template comes from the string table, not from the control, so both tokens are replaced
    // in a local string before the control is written once.
    std::string members = TableText("mgi11078");
    STRINGUTIL::replace(members, "##CLANMEMBER##", cUtil::NumToMoney(info.MemberCount, -1, nullptr));
    STRINGUTIL::replace(members, "##MAXCLANMEMBER##", cUtil::NumToMoney(info.MaxMemberCount, -1, nullptr));
    ranking::SetControlText(this, "<_text>num_member", members);
    ReplaceTokenInText(this, "<_text>score", "##UserCurrentRankPoint##",
                       cUtil::NumToMoney(info.FamilyRankScore, -1, nullptr));
    SetRowButton(this, "<btn>list", famID);
}
