// @file The ranking guide popup.
#include "progress/cRankingGuidePopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cTarnelItemManager.h"
#include "story/StoryPopupSupport.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds a two-tab popup and fills the page of the chosen tab from the reward tables and the
// player's own rank and score. `show` puts a fresh popup on the current scene's popup layer, and
// `init` loads the frame, looks up the tab buttons and draws the first page. After that a tab
// command stores the new tab in `m_tab` and runs `updateContent`, which empties the contents
// layer, loads the page again and refreshes the buttons. The ranking page is filled in two steps:
// the nine reward rows first, then the marker and tier that belong to the player.
constexpr int kFuncNationRank = 14;

// A null layout, a missing control or a control that is not a font gives an empty string, so
// callers can go on without a check.
std::string FontText(CCQ7UILayer* ui, const char* name) {
    auto* font = ui ? dynamic_cast<CCQ7Font*>(ui->getControl(name)) : nullptr;
    return font ? std::string(font->getText().c_str()) : std::string();
}

void SetFontText(CCQ7UILayer* ui, const char* name, const std::string& text) {
    if (auto* font = ui ? dynamic_cast<CCQ7Font*>(ui->getControl(name)) : nullptr) font->setText(text.c_str());
}

// Without a loaded string table the key itself is shown.
std::string TableText(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

// `strnlen` stops at the field's size, so a name that fills its array without a terminating zero
// is not read past its end.
std::string Field(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

/// A looping animation of "spr/ranking.q7spr" added to the node; nothing when it does not load.
bool AddLoop(gfx::Node* host, const char* animation) {
    // Callers pass the result of `getControl` straight in, so a null host is an ordinary case
    // here.
    if (!host) return false;
    CCQ7AnimationUILayer* effect = CCQ7AnimationUILayer::simpleUI(cRankingGuidePopup::kRankingFile, animation, true);
    if (!effect) return false;
    effect->stopAnimation();
    effect->aniSetPlayLoop(true);
    effect->playAnimation();
    host->addChild(effect);
    return true;
}

}  // namespace

cRankingGuidePopup* cRankingGuidePopup::show(int tab) {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return nullptr;
    // The old popup goes before the new one is added under the same tag, so a lookup by `kTag`
    // finds a single guide.
    layer->removeChildByTag(kTag, true);
    auto* popup = gfx::init_autorelease(new (std::nothrow) cRankingGuidePopup(),
                                        [&](cRankingGuidePopup* made) { return made->init(tab); });
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool cRankingGuidePopup::init(int tab) {
    // The function switch decides the frame alone; the tab comes from the caller unchanged.
    const bool nation = cSingleton<CLocalizeManager>::sharedClass()->IsEnableFuncID(kFuncNationRank);
    if (!initWithMultiSceneOfFile("spr/lobby_tabbg.q7spr", nation ? "lobbyBg_tab" : "lobbyBg_Popup", true, 1))
        return false;
    preventTouchOutside(true);
    setCommandTarget(this, &cRankingGuidePopup::OnCommand);
    // `updateContent` reads `m_tab` and, through `updateTab`, the buttons that `initTab` stores,
    // so both must be set before it runs.
    m_tab = tab;
    initTab();
    updateContent();
    return true;
}

void cRankingGuidePopup::initTab() {
    static const char* const kButtons[2] = {"<btn>Nation_Ranking_reward", "<btn>My_ranking"};
    static const char* const kTexts[2] = {"<_text>Nation_Ranking_reward", "<_text>My_ranking"};
    for (int i = 0; i < 2; ++i) {
        m_tabButtons[i] = getControl(kButtons[i]);
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(m_tabButtons[i]);
        if (!button) continue;
        // Each tab has two authored labels: the plain name for the normal state and the same name
        // with "_d" for the selected one, for instance "<_text>My_ranking" and
        // "<_text>My_ranking_d".
        const std::string selected = std::string(kTexts[i]) + "_d";
        if (auto* normal = dynamic_cast<CCQ7Font*>(getControl(kTexts[i]))) button->setNormalText(normal);
        if (auto* chosen = dynamic_cast<CCQ7Font*>(getControl(selected.c_str()))) button->setSelectText(chosen);
    }
}

// The open tab's button is disabled and the other enabled, so the open tab cannot be pressed
// again. A frame without one of the buttons is fine, since the cast of a null pointer gives null
// and that entry is skipped.
void cRankingGuidePopup::updateTab() {
    for (int i = 0; i < 2; ++i)
        if (auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(m_tabButtons[i])) button->setEnabled(i != m_tab);
}

// A tab value other than 0 or 1 loads no page and leaves both buttons enabled.
void cRankingGuidePopup::updateContent() {
    if (m_tab == TAB_NATION) updateInternationalInfo();
    if (m_tab == TAB_MY_RANKING) updateGradeInfo();
    updateTab();
}

void cRankingGuidePopup::updateInternationalInfo() {
    gfx::Node* contents = getControl("<layer>contents");
    if (!contents) return;
    contents->removeAllChildren();
    if (CCQ7UILayerEx* page = CCQ7UILayerEx::simpleUI(kRankingFile, "Country_Ranking_Rewards_Info_N")) contents->addChild(page);
}

void cRankingGuidePopup::updateGradeInfo() {
    // Both names describe the page about to be replaced. They are cleared before anything can
    // return early, so a failed load leaves them empty.
    m_markerLayer.clear();
    m_tierLayer.clear();
    gfx::Node* contents = getControl("<layer>contents");
    if (contents) contents->removeAllChildren();
    CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kRankingFile, "Ranking_best_N");
    if (!ui) return;
    char name[32];
    for (int d = 1; d <= 9; ++d) {
        std::snprintf(name, sizeof name, "<scene>emblem%d", d);
        if (CCQ7Sprite* emblem = ui->getControlAsCCQ7Sprite(name)) {
            emblem->stopAnimation();
            emblem->aniSetPlayLoop(true);
            emblem->playAnimation();
        }
    }
    // Without a contents layer the page is still filled below, but it is not shown.
    if (contents) contents->addChild(ui);
    SetBottomRewardInfo(ui);
}

void cRankingGuidePopup::SetBottomRewardInfo(CCQ7UILayer* ui) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    if (!items || !ui) return;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int rank = global->getMyCurrentAllRank();
    cPlayer* me = global->GetMyPlayerInfo();
    const int64_t score = me ? me->UI.weekRankScore : 0;
    // The index is zero-based while the control names count from 1. Index 2 by score gives
    // "<layer>arena3" with "Rank_eft_arena3"; index 0 by rank gives "<layer>Ranking300_1" with the
    // shared "Rank_eft_300".
    int position = -1;
    bool byScore = false;
    cUtil::GetAllRankRewardInfoIndex(rank, score, position, byScore);

    FillGradeRows(ui);
    char name[48];
    char animation[32];
    if (byScore) {
        std::snprintf(name, sizeof name, "<layer>arena%d", position + 1);
        std::snprintf(animation, sizeof animation, "Rank_eft_arena%d", position + 1);
    } else {
        std::snprintf(name, sizeof name, "<layer>Ranking300_%d", position + 1);
        std::snprintf(animation, sizeof animation, "Rank_eft_300");
    }
    if (gfx::Node* host = ui->getControl(name)) {
        AddLoop(host, animation);
        m_markerLayer = name;
    }

    // The tier belongs to the score grades, so a player placed by rank gets the row marker and no
    // tier view.
    if (!byScore) return;
    const _RANK_TIER_INFO* tier = items->GetRankTierInfoByScore(score);
    if (!tier) return;
    std::snprintf(name, sizeof name, "<layer>tier_%d", tier->nRankKind);
    gfx::Node* host = ui->getControl(name);
    // A missing host leaves `view` null too, so the check below also protects `host->addChild` at
    // the end.
    CCQ7UILayerEx* view = host ? CCQ7UILayerEx::simpleUI(kRankingFile, "tier") : nullptr;
    if (!view) return;
    for (int j = 1; j <= 3; ++j) {
        char control[32];
        std::snprintf(control, sizeof control, "<text>tier%d_d", j);
        // For tier 2, "<text>tier2_d" is hidden, "<scene>selected_2" is shown and the loop goes
        // into "<layer>tier2"; tiers 1 and 3 keep their "_d" text and hide their selection.
        if (gfx::Node* node = view->getControl(control)) node->setVisible(j != tier->nTier);
        std::snprintf(control, sizeof control, "<scene>selected_%d", j);
        if (gfx::Node* node = view->getControl(control)) node->setVisible(j == tier->nTier);
        if (j == tier->nTier) {
            std::snprintf(control, sizeof control, "<layer>tier%d", j);
            AddLoop(view->getControl(control), "tier_eft");
        }
    }
    host->addChild(view);
    // `name` was overwritten with the tier layer's name above, after the marker's name had been
    // stored.
    m_tierLayer = name;
}

// Expects a freshly loaded layout: the authored texts hold the ## placeholders, which are gone
// once replaced, and each call adds another reward layout to the row's layer.
void cRankingGuidePopup::FillGradeRows(CCQ7UILayer* ui) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    if (!items || !ui) return;
    char name[48];
    char marker[32];
    // Last rank of the row before, from which rows 2 and 3 derive their first rank. If row 1 ends
    // at 100, row 2 starts at 101.
    int previousLast = 1;
    for (int i = 1; i <= 9; ++i) {
        const _ALLRANK_REWARD_INFO* record =
            i <= 3 ? items->GetAllRankRewardInfoToGrade(i - 1) : items->GetAllRankRewardInfoProToGrade(i - 4);
        if (!record) continue;
        std::snprintf(name, sizeof name, "<layer>item%02d", i);
        if (gfx::Node* host = ui->getControl(name)) {
            if (CCQ7UILayer* reward = GetRewardUILayer(record)) host->addChild(reward);
        }
        std::snprintf(name, sizeof name, "<text>percent%d", i);
        std::string text = FontText(ui, name);
        if (i >= 4) {
            char grade[32];
            std::snprintf(grade, sizeof grade, "<text>Grade%d", i);
            SetFontText(ui, grade, TableText(Field(record->szGradeName, sizeof(record->szGradeName)).c_str()));
            // The grade placeholders count from 1 again, so row 4 fills "##Grade1_MinRank##", here
            // with a minimum score.
            std::snprintf(marker, sizeof marker, "##Grade%d_MinRank##", i - 3);
            STRINGUTIL::replace(text, marker, cUtil::NumToMoney(record->nMinScore, -1, ","));
        } else if (i == 1) {
            STRINGUTIL::replace(text, "##FirstMaxRank##", std::to_string(record->nMaxRank));
        } else if (i == 2) {
            // "Max" means the best rank, hence the smaller number, and "Min" the last rank of the
            // bracket, which the record calls `nMaxRank`.
            STRINGUTIL::replace(text, "##SecondMaxRank##", std::to_string(previousLast + 1));
            STRINGUTIL::replace(text, "##SecondMinRank##", std::to_string(record->nMaxRank));
        } else {
            STRINGUTIL::replace(text, "##ThirdMaxRank##", std::to_string(previousLast + 1));
            STRINGUTIL::replace(text, "##ThirdMinRank##", std::to_string(record->nMaxRank));
        }
        SetFontText(ui, name, text);
        previousLast = record->nMaxRank;
    }
}

CCQ7UILayer* cRankingGuidePopup::GetRewardUILayer(const _ALLRANK_REWARD_INFO* record) {
    if (!record) return nullptr;
    // `nReward` holds the currency kind, its amount, then two item entries. The smaller layout is
    // taken when both item entries are -1.
    const bool currencyOnly = record->nReward[2] == -1 && record->nReward[3] == -1;
    CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kRankingFile, currencyOnly ? "reward_currency_item" : "reward_currency_item2");
    if (!ui) return nullptr;
    if (CCQ7Sprite* currency = ui->getControlAsCCQ7Sprite("<scene>cry_03")) {
        // Kinds other than 2 and 5 keep the currency picture authored in the layout.
        if (record->nReward[0] == 2) currency->setMultiSceneWithName("Ruby");
        if (record->nReward[0] == 5) currency->setMultiSceneWithName("Gold");
    }
    const char* amount = currencyOnly ? "<text>elevation2_01" : "<text>elevation2_03";
    SetFontText(ui, amount, cUtil::NumToMoney(record->nReward[1], -1, ","));
    if (gfx::Node* node = ui->getControl(amount)) node->setVisible(true);
    if (!currencyOnly)
        if (gfx::Node* icon = ui->getControl("<layer>item_1_03")) cUtil::AddIconImage(icon, -1, record->nReward[2], -1, -1, -1, false);
    return ui;
}

void cRankingGuidePopup::OnCommand(gfx::Node*, void* command) {
    // A command that `takeCommand` turns down changes nothing; an accepted one with an unknown
    // name falls through the comparisons below.
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), 7)) return;
    const std::string name = static_cast<const char*>(command);
    if (name == "<btn>close") {
        closePopup();
    } else if (name == "<btn>Nation_Ranking_reward") {
        m_tab = TAB_NATION;
        updateContent();
    } else if (name == "<btn>My_ranking") {
        m_tab = TAB_MY_RANKING;
        updateContent();
    }
}
