// @file The ranking scene: life cycle, tabs, the remaining-time text, the graph and each tab's views.
#include "room/cRankScene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <climits>
#include <ctime>

#include "clan/cClanManager.h"
#include "clan/cClanSearchPopup.h"
#include "core/ServerClock.h"
#include "lobby/cGNBManager.h"
#include "text/SaturatingMath.h"
#include "ui/cSimpleBalloon.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cAllRankInfo.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/ClientLobbyRecords.h"
#include "host/engine/Clock.h"
#include "host/engine/UserDefault.h"
#include "net/cNet.h"
#include "platform/cKZConfig.h"
#include "platform/cKZFacebook.h"
#include "platform/cSelectCountryPopup.h"
#include "progress/cRankingGuidePopup.h"
#include "script/CScriptMgr.h"
#include "room/ranking/RankListDisplayObject.h"
#include "room/ranking/RankGraph.h"
#include "room/ranking/RankingRules.h"
#include "room/ranking/cRankPopups.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "data/cTarnelItemManager.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7MutableArray.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "room/cArenaRewardInfoPopup.h"
#include "room/cPlayBar.h"
#include "data/cBookMarkFriendInfo.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"

namespace {

constexpr const char* kRankingFile = "spr/ranking.q7spr";
constexpr int kFuncRankAll = 2;
constexpr int kFuncNationRank = 14;
constexpr int kGroupKindOption = 75;
constexpr int kDisabledFuncCode = 1000;
constexpr int kNationPage = 20;
constexpr int kBackKey = 6;
constexpr int kButtonSound = 7;
constexpr int kTabSound = 10;
constexpr int kClanMenu = 10;
constexpr int kTagClanPanel = 568;
constexpr int kTagClanHelp = 569;
constexpr int kGoldenKeyEventKind = 143;
constexpr int kItemIconTag = 103;
constexpr int kLobby = 4;
constexpr const char* kRemainKey = "rankRemain";
constexpr const char* kGraphKey = "rankGraph";

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cNet* Net() { return cSingleton<cNet>::sharedClass(); }
cNationRankCache* Cache() { return cSingleton<cNationRankCache>::sharedClass(); }
cClanManager* Clan() { return cSingleton<cClanManager>::sharedClass(); }
bool FuncOn(int id) { return cSingleton<CLocalizeManager>::sharedClass()->IsEnableFuncID(id); }
std::string TableText(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }
std::string Code(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

void PlayEffect(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}

int CurrentUtcYear() {
    std::tm fields{};
    if (!gfx::Clock::utcTime(gfx::Clock::wallSeconds(), &fields)) return 0;
    return fields.tm_year + 1900;
}

std::string MyNation() {
    cPlayer* me = Global()->GetMyPlayerInfo();
    return me ? Code(me->UI.szNation, sizeof(me->UI.szNation)) : std::string();
}

}  // namespace

cRankScene::~cRankScene() { delete m_hallOfFameList; }

void cRankScene::setHallOfFameList(std::map<int, _stHallOfFame>* list) {
    if (list != m_hallOfFameList) delete m_hallOfFameList;
    m_hallOfFameList = list;
}

bool cRankScene::init() {
    if (!cSceneBase::init()) return false;
    m_tabState = TAB_ALL;
    m_hallOfFameList = new std::map<int, _stHallOfFame>();
    m_myNationRow.clear();
    return true;
}

bool cRankScene::isCurrent() { return cSingleton<cSceneManager>::sharedClass()->getCurSceneID() == SCENE_RANKBASE; }

int64_t cRankScene::now() { return ServerTimeNow(); }

int cRankScene::defaultGroupKind() {
    return cSingleton<cDataFileManager>::sharedClass()->getClientOption(kGroupKindOption) > 0 ? eRANKING_GROUP_KIND_GLOBAL
                                                                                              : eRANKING_GROUP_KIND_TIER;
}

void cRankScene::computeHasMyAllRank() {
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    m_hasMyAllRank = (g->getMyCurrentAllRank() >= 1 && me && me->UI.weekRankScore > 0) ? 1 : 0;
}

CCQ7UILayer* cRankScene::getUILayer() { return m_uiLayer; }

// --- life cycle ---

void cRankScene::StartScene() {
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, nullptr);
    m_uiLayer = CCQ7UILayerEx::simpleUI("spr/lobby_tabbg.q7spr", "lobbyBg_ranking_2");
    gfx::Node* holder = m_uiLayer;
    if (m_uiLayer) {
        m_uiLayer->setCommandTarget(this, &cRankScene::OnCommand);
        m_myRankingLayer = m_uiLayer->getControl("<layer>myranking");
    } else {
        // Without its layout the scene keeps its state; the tab views hang under a bare node.
        holder = gfx::Node::create();
    }
    if (!holder) return;
    if (!m_myRankingLayer) {
        m_myRankingLayer = gfx::Node::create();
        holder->addChild(m_myRankingLayer);
    }
    addChild(holder, 1, kTagUILayer);

    const std::string option = cSingleton<cNavigationSystem>::sharedClass()->getRegSceneOptionData(SCENE_RANKBASE);
    int tab = -1;
    if (!option.empty()) {
        tab = cUtil::GetCheckedInt(option, 0);
    } else {
        tab = Global()->getGotoState();
        Global()->setGotoState(0);
    }
    if (tab >= TAB_CLAN && tab <= TAB_FRIEND) m_tabState = tab;
    if (!FuncOn(kFuncNationRank) && m_tabState == TAB_NATION) m_tabState = TAB_ALL;
    m_groupKind = defaultGroupKind();
    computeHasMyAllRank();
    cPlayer* me = Global()->GetMyPlayerInfo();
    m_clanViewOfMyClan = (me && me->UI.FamID > 0 && Clan()->isFamilyMember()) ? 1 : 0;
    Global()->setLastRequestAllRankData(0);
    ranking::SetControlVisible(m_uiLayer, "<text>time_1", false);
    ranking::SetControlVisible(m_uiLayer, "<text>time", false);
    InitTab();
    UpdateContent();
}

void cRankScene::EndScene() {
    cSceneBase::EndScene();
    unschedule(kRemainKey);
    unschedule(kGraphKey);
    m_remainScheduled = m_graphScheduled = false;
    std::fill(std::begin(m_tabButtons), std::end(m_tabButtons), nullptr);
    if (m_myRankingLayer) m_myRankingLayer->removeAllChildren();
    m_myRankingLayer = nullptr;
    m_tabState = TAB_ALL;
    m_view = eView::None;
    removeChildByTag(kTagUILayer, true);
    m_uiLayer = nullptr;
}

void cRankScene::ReconnectAfterProcess() {
    if (cUiPopupLayer* popups = getPopupLayer()) popups->removeAllChildren();
    Cache()->setNationRankCacheTime(0);
    Cache()->setHallOfFameCacheTime(0);
    Cache()->setNationLastRankCacheTime(0);
}

void cRankScene::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode != kBackKey || _keyBackClicked()) return;
    if (cPlayBar::isShown())
        cPlayBar::hide();
    else
        Global()->PrevScene(kLobby, 0);
}

// --- tabs ---

void cRankScene::InitTab() {
    if (!m_uiLayer) return;
    static const char* const kButtons[4] = {"<btn>clan", "<btn>myranking", "<btn>total", "<btn>friend"};
    for (int i = 1; i <= 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "<_scene>new%d", i);
        ranking::SetControlVisible(m_uiLayer, name, false);
    }
    static const char* const kTexts[4] = {"<_text>clan", "<_text>myranking", "<_text>total", "<_text>friend"};
    for (int i = 0; i < 4; ++i) {
        if (m_tabButtons[i]) continue;
        m_tabButtons[i] = m_uiLayer->getControl(kButtons[i]);
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(m_tabButtons[i]);
        if (!button) continue;
        const std::string selected = std::string(kTexts[i]) + "_s";
        if (auto* normal = dynamic_cast<CCQ7Font*>(m_uiLayer->getControl(kTexts[i]))) button->setNormalText(normal);
        if (auto* chosen = dynamic_cast<CCQ7Font*>(m_uiLayer->getControl(selected.c_str()))) button->setSelectText(chosen);
    }
    const bool nation = FuncOn(kFuncNationRank);
    if (m_tabButtons[TAB_NATION]) m_tabButtons[TAB_NATION]->setVisible(nation);
    if (m_tabButtons[TAB_FRIEND]) m_tabButtons[TAB_FRIEND]->setVisible(!nation);
}

void cRankScene::UpdateTabState() {
    for (int i = 0; i < 4; ++i) {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(m_tabButtons[i]);
        if (button) button->setEnabled(i != m_tabState);
    }
}

void cRankScene::UpdateContent() {
    if (!m_myRankingLayer) return;
    m_myRankingLayer->removeAllChildren();
    m_view = eView::None;
    m_myRegion = ranking::RegionOf(MyNation());
    UpdateTabState();
    unschedule(kRemainKey);
    unschedule(kGraphKey);
    m_remainScheduled = m_graphScheduled = false;
    m_nationRowsShown = 0;
    cGlobal* g = Global();
    const int64_t t = now();
    switch (m_tabState) {
        case TAB_CLAN:
            SetClanRankInfo();
            if (ranking::IsStale(t, Clan()->getLastRequestFamilyRankData())) {
                if (m_clanViewOfMyClan == 1)
                    SetClanRankMyList();
                else
                    Net()->SendCS_ASK_FAMILY_RANK_RANGE(0, 49);
            } else {
                UpdateClanRankList();
            }
            break;
        case TAB_ALL: {
            const int64_t start = g->getWeekData().m_WeekStartTime;
            if (ranking::IsAllRankCalculating(start, t) || !cUtil::getIsMyWeekPlayData()) {
                SetReadyToAllRank();
                break;
            }
            SetAllRankInfo();
            if (ranking::IsStale(t, g->getLastRequestAllRankData())) {
                if (m_hasMyAllRank == 1)
                    SetMyAllRankInfo();
                else
                    askAllRankTop();
            } else {
                UpdateAllRankInfo();
            }
            break;
        }
        case TAB_NATION:
            m_prevRankTarget = 0;
            if (ranking::IsStale(t, Cache()->getNationRankCacheTime()))
                Net()->SendCS_ASK_NATIONLASTRANK(MyNation().c_str());
            else
                checkUIState();
            break;
        case TAB_FRIEND:
            SetFriendRankInfo();
            break;
        default:
            break;
    }
}

void cRankScene::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    ranking::Hook(name);
    runCommand(name);
}

void cRankScene::runCommand(const std::string& name) {
    if (name == "<btn>myranking" || name == "<btn>total" || name == "<btn>friend" || name == "<btn>clan")
        PlayEffect(kTabSound);
    else if (name == "<btn>mylist")
        PlayEffect(kButtonSound);
    if (name == "<btn>myranking") {
        if (!FuncOn(kFuncRankAll)) {
            cMessageBox::ShowMessageBoxError(kDisabledFuncCode);
            return;
        }
        Global()->setLastRequestAllRankData(0);
        m_tabState = TAB_ALL;
        computeHasMyAllRank();
        m_groupKind = defaultGroupKind();
        UpdateContent();
    } else if (name == "<btn>total") {
        if (!FuncOn(kFuncNationRank)) {
            cMessageBox::ShowMessageBoxError(kDisabledFuncCode);
            return;
        }
        m_tabState = TAB_NATION;
        UpdateContent();
    } else if (name == "<btn>friend") {
        m_tabState = TAB_FRIEND;
        UpdateContent();
    } else if (name == "<btn>clan") {
        Clan()->setLastRequestFamilyRankData(0);
        m_tabState = TAB_CLAN;
        UpdateContent();
    } else if (name == "<btn>mylist") {
        if (cPlayer* me = Global()->GetMyPlayerInfo()) cUtil::checkAskFriendInfo(me->getUserUid(), -1);
    }
}

CCQ7UILayerEx* cRankScene::makeListLayer(const char* multiScene, eView view) {
    m_view = view;
    if (!m_myRankingLayer) return nullptr;
    m_myRankingLayer->removeChildByTag(kTagListLayer, true);
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(kRankingFile, multiScene);
    if (!layer) return nullptr;
    m_myRankingLayer->addChild(layer, 0, kTagListLayer);
    return layer;
}

CCQ7ScrollLayer* cRankScene::listScroll() {
    if (!m_myRankingLayer) return nullptr;
    auto* layer = dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer));
    CCQ7ScrollLayer* scroll = layer ? layer->getControlAsCCQ7ScrollLayer("<scroll>list") : nullptr;
    if (scroll) scroll->setDelegate(this);
    return scroll;
}

void cRankScene::startRemainSchedule() {
    rankingRemainSchedule(0.0f);
    if (m_remainScheduled) return;
    m_remainScheduled = true;
    schedule([this](float dt) { rankingRemainSchedule(dt); }, 1.0f, kRemainKey);
}

void cRankScene::startGraph(CCQ7UILayer* layer) {
    m_graph = ranking::BuildGraphBars(layer, m_prevRanks, kTagGraphBar, false);
    m_graphTargets = m_graph.targets;
    if (m_graphScheduled) return;
    m_graphScheduled = true;
    schedule([this](float dt) { ScheduleGaugeAnimation(dt); }, 0.0f, kGraphKey);
}

void cRankScene::ScheduleGaugeAnimation(float dt) {
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    if (!ranking::StepGraphBars(layer, m_graph, kTagGraphBar, dt)) return;
    unschedule(kGraphKey);
    m_graphScheduled = false;
}

void cRankScene::rankingRemainSchedule(float) {
    if (!m_myRankingLayer || m_view == eView::None) return;
    cGlobal* g = Global();
    const int64_t t = now();
    const _WEEK_DATA week = g->getWeekData();
    const bool calculating = ranking::IsAllRankCalculating(week.m_WeekStartTime, t);
    Q7String display;
    if (m_tabState == TAB_NATION) {
        const _NATION_WEEK_DATA cycle = g->getNationWeekData();
        if (cycle.m_HourEndTime > t && !g->getIsCalcNationData()) {
            cUtil::GetTimeStr_DISPLAYTIME(SecondsUntil(cycle.m_HourEndTime, t), &display);
            m_remainText = TableText("mg3095") + display.c_str();
        } else {
            m_remainText = TableText("mg3103");
        }
        ranking::SetControlText(m_uiLayer, "<text>time_1", m_remainText);
        ranking::SetControlVisible(m_uiLayer, "<text>time_1", true);
        ranking::SetControlVisible(m_uiLayer, "<text>time", false);
        return;
    }
    if (calculating) {
        char minutes[24];
        std::snprintf(minutes, sizeof minutes, "%02lld",
                      static_cast<long long>(((week.m_WeekStartTime - t + 1800) % 3600) / 60));
        m_remainText = TableText("mg2553");
        STRINGUTIL::replace(m_remainText, "##rankmin##", minutes);
        if (m_tabState == TAB_ALL && !g->getCalcAllRank()) {
            g->setCalcAllRank(true);
            UpdateContent();
            return;
        }
    } else {
        if (week.m_WeekEndTime < t) {
            m_remainText = TableText("mg1242");
        } else {
            cUtil::GetTimeStr_DISPLAYTIME(SecondsUntil(week.m_WeekEndTime, t), &display);
            m_remainText = TableText("mg3093") + display.c_str();
        }
        if (m_tabState == TAB_ALL && g->getCalcAllRank()) {
            g->setCalcAllRank(false);
            UpdateContent();
            return;
        }
    }
    ranking::SetControlText(m_uiLayer, "<text>time", m_remainText);
    ranking::SetControlVisible(m_uiLayer, "<text>time", true);
    ranking::SetControlVisible(m_uiLayer, "<text>time_1", false);
    if (m_tabState == TAB_CLAN) UpdateClanNotification();
}

void cRankScene::scrollLayerScrolling(bool top, bool bottom) {
    if (top) {
        if (m_tabState == TAB_ALL) AddAllRankList(false);
        if (m_tabState == TAB_CLAN) AddClanRankList(false);
    }
    if (bottom) {
        if (m_tabState == TAB_ALL) AddAllRankList(true);
        if (m_tabState == TAB_NATION) AddNationRankList();
        if (m_tabState == TAB_CLAN) AddClanRankList(true);
    }
}

void cRankScene::scrollOnChangeVisible(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// --- all users ---

void cRankScene::sendAllRankWindow(int start, int end) {
    Net()->SendCS_ASK_RANK_INFO(start, end, static_cast<eRANKING_GROUP_KIND>(m_groupKind));
}

void cRankScene::askAllRankTop() {
    const ranking::Window window = ranking::AllRankTop(Global()->getMyCurrentAllRankTotalUser());
    sendAllRankWindow(window.start, window.end);
}

void cRankScene::SetAllRankInfo() {
    CCQ7UILayerEx* layer = makeListLayer("total_ranking_N", eView::AllRank);
    if (layer) {
        layer->setCommandTarget(this, [this](gfx::Node* node, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandAllRankList(name, ranking::NodeValue(node));
        });
        SetInitAllRankInfo(layer);
        ranking::SetControlVisible(layer, "<btn>reward", false);
        ranking::SetControlVisible(layer, "<btn>best", true);
        ranking::SetControlVisible(layer, "<layer>blank", true);
        ranking::SetControlVisible(layer, "<text>01", false);
        SetMyRank(layer);
    }
    SetMyInfoForAllRank();
    SetAllRankButtonText();
    showAllRankDropBox(false);
    updateAllRAnkDropBox();
    if (layer && cSingleton<cDataFileManager>::sharedClass()->getClientOption(kGroupKindOption) >= 1) {
        // A single group: no sort button; the reward and best buttons take its place.
        if (gfx::Node* sort = layer->getControl("<btn>sort")) {
            sort->setVisible(false);
            for (const char* name : {"<btn>reward", "<btn>best"})
                if (gfx::Node* button = layer->getControl(name)) button->setPosition(sort->getPosition());
        }
        ranking::SetControlVisible(layer, "<scene>sort_off", false);
    }
}

void cRankScene::SetInitAllRankInfo(CCQ7UILayer* layer) {
    gfx::Node* holder = layer ? layer->getControl("<layer>NotMyRank") : nullptr;
    if (!holder) return;
    holder->setVisible(false);
    if (CCQ7UILayerEx* table = CCQ7UILayerEx::simpleUI(kRankingFile, "total_0_N")) {
        cRankingGuidePopup::FillGradeRows(table);
        holder->addChild(table, 10);
    }
}

void cRankScene::SetMyRank(CCQ7UILayer* layer) {
    gfx::Node* holder = layer ? layer->getControl("<layer>myrank") : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    CCQ7UILayerEx* panel = CCQ7UILayerEx::simpleUI(kRankingFile, "myrank_N");
    if (!panel) return;
    panel->setCommandTarget(this, [](gfx::Node*, void* command) {
        const char* name = static_cast<const char*>(command);
        if (!name) return;
        ranking::Hook(name);
        if (std::strcmp(name, "<btn>info") != 0) return;
        PlayEffect(7);
        cRankingGuidePopup::show(cRankingGuidePopup::TAB_MY_RANKING);
    });
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    const int rank = g->getMyCurrentAllRank();
    const int64_t score = me ? me->UI.weekRankScore : 0;
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    cTarnelItemManager* items = tables ? tables->getTarnelItem() : nullptr;
    const _ALLRANK_REWARD_INFO* grade = items ? items->GetAllRankRewardInfo(rank) : nullptr;
    const bool byRank = grade != nullptr;
    int index = -1;
    if (!grade && items && items->GetGrade_AllRankRewardInfoPro(score, index)) grade = items->GetAllRankRewardInfoProToGrade(index);
    m_myGradeText.clear();
    if (grade) {
        if (gfx::Node* emblem = panel->getControl("<layer>grade")) cUtil::addRankEmblem(emblem, score, rank);
        if (byRank) {
            std::string text = TableText("mg5670");
            STRINGUTIL::replace(text, "##UPRANK##", std::to_string(rank));
            m_myGradeText = text;
        } else {
            m_myGradeText = TableText(Code(grade->szGradeName, sizeof(grade->szGradeName)).c_str());
        }
        ranking::SetControlText(panel, "<text>rank", m_myGradeText);
    }
    const bool hasScore = cUtil::getIsMyWeekPlayData() || score > 0;
    ranking::SetControlText(panel, "<text>score", cUtil::NumToMoney(score, -1, ","));
    ranking::SetControlVisible(panel, "<text>score", hasScore);
    ranking::SetControlVisible(panel, "<text>NoData", !hasScore);
    holder->addChild(panel);
}

void cRankScene::SetMyInfoForAllRank() {
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    const int rank = g->getMyCurrentAllRank() < 1 ? -1 : g->getMyCurrentAllRank();
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    SetMyRankReward(layer, rank, me ? me->UI.weekRankScore : 0);
}

void cRankScene::SetMyRankReward(CCQ7UILayer* layer, int rank, int64_t score) {
    cGlobal* g = Global();
    const bool weekPlay = cUtil::getIsMyWeekPlayData();
    const _ALLRANK_REWARD_INFO* reward =
        cUtil::GetAllRankRewardInfo(rank, score, g->getMyCurrentAllRankTotalUser(), weekPlay);
    m_myRewardText.clear();
    if (reward) {
        if (CCQ7Sprite* item = layer ? layer->getControlAsCCQ7Sprite("<_scene>item") : nullptr) {
            if (reward->nReward[0] == 2) item->setMultiSceneWithName("Ruby");
            if (reward->nReward[0] == 5) item->setMultiSceneWithName("Gold");
        }
        m_myRewardText = "x" + cUtil::NumToMoney(reward->nReward[1], -1, ",");
        ranking::SetControlText(layer, "<_text>item_num", m_myRewardText);
        ranking::SetControlVisible(layer, "<layer>blank", weekPlay);
        ranking::SetControlVisible(layer, "<text>01", false);
    } else {
        ranking::SetControlVisible(layer, "<layer>blank", false);
        ranking::SetControlVisible(layer, "<text>01", weekPlay);
    }
    startRemainSchedule();
}

void cRankScene::SetAllRankButtonText() {
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    ranking::SetControlText(layer, "<_text>best", TableText(m_hasMyAllRank == 1 ? "mg3079" : "mg3080"));
}

void cRankScene::SetAllRankMyInfo(bool show) {
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    if (!layer || m_view != eView::AllRank) {
        SetAllRankInfo();
        layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    }
    if (!layer) return;
    ranking::SetControlVisible(layer, "<layer>NotMyRank", !show);
    if (!show) {
        for (const char* name : {"<btn>reward", "<btn>best", "<layer>blank", "<text>01"})
            ranking::SetControlVisible(layer, name, false);
    }
    ranking::SetControlVisible(layer, "<scroll>list", show);
    ranking::SetControlVisible(layer, "<layer>blank", show);
    ranking::SetControlVisible(layer, "<text>01", !show);
}

void cRankScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->checkStartOutGameScript();
}

bool cRankScene::onTouchBegan(gfx::Touch*, gfx::Event*) {
    if (m_tabState == TAB_ALL && m_dropBoxShown) showAllRankDropBox(false);
    return false;
}

void cRankScene::showAllRankDropBox(bool show) {
    m_dropBoxShown = show;
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    ranking::SetControlVisible(layer, "<scene>list_bg", show);
    if (!show) return;
    static const int kKinds[3] = {eRANKING_GROUP_KIND_TIER, eRANKING_GROUP_KIND_GLOBAL, eRANKING_GROUP_KIND_COUNTRY};
    char name[32];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "<_scene>select%02d", i + 1);
        ranking::SetControlVisible(layer, name, kKinds[i] == m_groupKind);
    }
}

void cRankScene::updateAllRAnkDropBox() {
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    const char* key = m_groupKind == eRANKING_GROUP_KIND_TIER     ? "mg17016"
                      : m_groupKind == eRANKING_GROUP_KIND_GLOBAL ? "mg17017"
                                                                  : "mg17018";
    ranking::SetControlText(layer, "<_text>sort", TableText(key));
}

void cRankScene::SetReadyToAllRank() {
    CCQ7UILayerEx* layer = makeListLayer("total_0_N", eView::AllRankCalc);
    if (layer) {
        layer->setCommandTarget(this, [this](gfx::Node* node, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandAllRankList(name, ranking::NodeValue(node));
        });
        char name[32];
        for (int d = 1; d <= 9; ++d) {
            std::snprintf(name, sizeof name, "<scene>emblem%d", d);
            if (CCQ7Sprite* emblem = layer->getControlAsCCQ7Sprite(name)) {
                emblem->stopAnimation();
                emblem->aniSetPlayLoop(true);
                emblem->playAnimation();
            }
        }
        cRankingGuidePopup::FillGradeRows(layer);
    }
    startRemainSchedule();
}

void cRankScene::SetMyAllRankInfo() {
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!ranking::IsStale(now(), g->getLastRequestAllRankData()) && me && g->GetAllRankInfo(me->getUserUid())) {
        m_hasMyAllRank = 1;
        UpdateAllRankInfo();
        SetAllRankButtonText();
        SetAllRankMyInfo(true);
        return;
    }
    SetAllRankButtonText();
    SetAllRankMyInfo(true);
    sendAllRankWindow(ranking::AllRankAroundMe().start, ranking::AllRankAroundMe().end);
}

void cRankScene::UpdateAllRankInfo() {
    m_allRankRows.clear();
    std::vector<std::pair<int, int64_t>> order;
    if (cGlobal::AllRankMap* map = Global()->getAllRankData())
        for (const auto& entry : *map) order.emplace_back(entry.second->getRank(), entry.first);
    std::sort(order.begin(), order.end());
    CCQ7ScrollLayer* scroll = listScroll();
    if (scroll) {
        scroll->removeAllItems();
        scroll->lockUpdateItem();
    }
    for (const auto& row : order) {
        m_allRankRows.push_back(row.first);
        m_lastShownRank = row.first;
        if (!scroll) continue;
        AllRankInfoDisplayLayer* item = AllRankInfoDisplayLayer::create(row.second, "list_N", this, [this](gfx::Node* node, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandAllRankList(name, ranking::NodeValue(node));
        });
        if (item) scroll->addItemWithTag(item, row.first);
    }
    if (scroll) {
        scroll->unlockUpdateItem();
        gfx::Node* anchor = m_paging ? scroll->getItemByTag(m_anchorRank) : nullptr;
        if (anchor) {
            scroll->scrollToItem(anchor, 0.5f, 0.0f);
            m_scrolledTag = m_anchorRank;
        } else if (m_hasMyAllRank == 1) {
            scrollAroundMe(scroll);
        }
    }
    m_paging = false;
}

int cRankScene::visibleRows(CCQ7ScrollLayer* scroll) {
    gfx::Node* first = scroll ? scroll->getItemByIndex(0) : nullptr;
    const float row = first ? scroll->itemContentSize(first).height : 0.0f;
    const int fit = row > 0 ? static_cast<int>(scroll->getContentSize().height / row) : 1;
    return std::max(1, fit);
}

void cRankScene::scrollAroundMe(CCQ7ScrollLayer* scroll) {
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    cAllRankInfo* mine = me ? g->GetAllRankInfo(me->getUserUid()) : nullptr;
    const int count = scroll ? scroll->getItemCount() : 0;
    if (!mine || count == 0) return;
    const int last = scroll->getItemByIndex(count - 1)->getTag();
    const int tag = ranking::AroundMeTag(mine->getRank(), visibleRows(scroll), last);
    if (gfx::Node* item = scroll->getItemByTag(tag)) {
        scroll->scrollToItem(item, 0.0f, 0.0f);
        m_scrolledTag = tag;
    }
}

void cRankScene::AddAllRankList(bool down) {
    if (m_paging) return;
    const ranking::Window window =
        down ? ranking::AllRankPageBelow(m_lastShownRank, Global()->getMyCurrentAllRankTotalUser())
             : ranking::AllRankPageAbove(m_allRankRows.empty() ? 0 : m_allRankRows.front());
    if (!window.send) return;
    m_anchorRank = window.anchor;
    m_paging = true;
    m_pagingDown = window.down;
    sendAllRankWindow(window.start, window.end);
}

void cRankScene::SetAllrankKind(int kind) {
    if (!FuncOn(kFuncRankAll)) {
        cMessageBox::ShowMessageBoxError(kDisabledFuncCode);
        return;
    }
    if (kind != m_groupKind) {
        Global()->setLastRequestAllRankData(0);
        m_groupKind = kind;
        if (m_hasMyAllRank == 1)
            SetMyAllRankInfo();
        else
            askAllRankTop();
    }
    showAllRankDropBox(false);
    updateAllRAnkDropBox();
}

void cRankScene::OnCommandAllRankList(const std::string& name, int64_t uid) {
    PlayEffect(7);
    ranking::Hook(name);
    cGlobal* g = Global();
    if (name == "<btn>list") {
        cUtil::checkAskFriendInfo(uid, -1);
        showAllRankDropBox(false);
    } else if (name == "<btn>sort") {
        showAllRankDropBox(!m_dropBoxShown);
    } else if (name == "<btn>best") {
        if (m_hasMyAllRank == 1) {
            m_hasMyAllRank = 0;
            const bool bestCachedIsTop = !m_allRankRows.empty() && m_allRankRows.front() == 1;
            if (ranking::IsStale(now(), g->getLastRequestAllRankData()) || g->getMyCurrentAllRank() > 0 || !bestCachedIsTop)
                askAllRankTop();
            SetAllRankButtonText();
            SetAllRankMyInfo(true);
        } else if (g->getMyCurrentAllRank() < 1) {
            cMessageBox::ShowMessageBox(0, "mg5809", "mg3385");
        } else {
            m_hasMyAllRank = 1;
            SetMyAllRankInfo();
        }
        SetAllRankButtonText();
        showAllRankDropBox(false);
    } else if (name == "<btn>info" || name == "<btn>reward") {
        cRankingGuidePopup::show(cRankingGuidePopup::TAB_MY_RANKING);
        showAllRankDropBox(false);
    } else if (name == "<_btn>list01") {
        SetAllrankKind(eRANKING_GROUP_KIND_TIER);
    } else if (name == "<_btn>list02") {
        SetAllrankKind(eRANKING_GROUP_KIND_GLOBAL);
    } else if (name == "<_btn>list03") {
        SetAllrankKind(eRANKING_GROUP_KIND_COUNTRY);
    }
}

// --- nation ---

void cRankScene::checkUIState() {
    cGlobal* g = Global();
    const _WEEK_DATA week = g->getWeekData();
    const int64_t t = now();
    if (ranking::IsNationPreparation(week.m_WeekStartTime, week.m_WeekEndTime, t)) {
        SetReadyToRank();
    } else if (g->getIsCalcNationData()) {
        SetCalculateNationRank();
    } else if (!ranking::IsStale(t, Cache()->getNationRankCacheTime())) {
        SetInternationalRank();
    } else {
        Net()->SendCS_ASK_NATION_RANK_WEEK(g->getNationWeekData().m_Week);
    }
}

void cRankScene::recievedPrevRankToList() {
    m_prevRanks = {};
    m_myNationRow.clear();
    if (!m_myRegion) m_myRegion = ranking::RegionOf(MyNation());
    if (!m_myRegion) return;
    cNationRankCache* cache = Cache();
    const strNationRankInfo* rows = cache->getPrevNationBlock();
    const int count = std::min(cache->getReceivePrevCount(), int{cNationRankCache::kNationBlockEntries});
    for (int b = 0; b < count; ++b) {
        if (b == 0) {
            m_myNationRow.rank = rows[0].rank;
            std::memcpy(m_myNationRow.nationCode, m_myRegion->countryCode, 4);
            m_myNationRow.score = rows[0].score;
            m_myNationRow.winCount = rows[0].winCount;
            m_myNationWinCount = rows[0].winCount;
            if (rows[0].score > 0) {
                gfx::UserDefault* settings = gfx::UserDefault::getInstance();
                settings->setIntegerForKey("nationRankCache", rows[0].rank);
                settings->setDoubleForKey("nationScoreCache", static_cast<double>(rows[0].score) / 10000.0);
                settings->setStringForKey("nationCache", MyNation());
                settings->flush();
            }
        } else if (b <= 5) {
            m_prevRanks[static_cast<size_t>(b - 1)] = rows[b].rank;
        }
    }
    checkUIState();
}

CCQ7UILayerEx* cRankScene::makeNationView(eView view) {
    CCQ7UILayerEx* layer = makeListLayer("nationrank_N", view);
    if (!layer) return nullptr;
    layer->setCommandTarget(this, [this](gfx::Node* node, void* command) {
        if (const char* name = static_cast<const char*>(command)) OnCommandNationRankList(name, static_cast<int>(ranking::NodeValue(node)));
    });
    SetMyRank(layer);
    return layer;
}

void cRankScene::fillNationPanel(CCQ7UILayer* layer, int rank) {
    if (!layer) return;
    for (const char* name : {"<scene>bg10", "<scene>line"})
        if (CCQ7Sprite* sprite = layer->getControlAsCCQ7Sprite(name)) cUtil::playSpriteAnimationToLoop(nullptr, sprite);
    if (gfx::Node* flag = layer->getControl("<layer>nation")) cUtil::SetNationFlag(flag, MyNation().c_str(), false, false);
    std::string text = "-";
    if (rank >= 1) {
        auto* font = dynamic_cast<CCQ7Font*>(layer->getControl("<_text>rank"));
        text = font ? font->getText().c_str() : "##RANKING##";
        STRINGUTIL::replace(text, "##RANKING##", std::to_string(rank));
    }
    ranking::SetControlText(layer, "<_text>rank", text);
    if (m_myRegion) ranking::SetControlText(layer, "<text>nation", TableText(m_myRegion->stringIndex));
}

void cRankScene::SetInternationalRank() {
    if (!m_myRankingLayer || !m_myRegion) return;
    const std::string mine = MyNation();
    cNationRankCache::NationListMap* list = Cache()->getmapNationList();
    if (list) {
        for (const auto& entry : *list) {
            if (Code(entry.second.nationCode, 5) == mine) {
                m_myNationRow.rank = entry.second.rank;
                m_myNationRow.score = entry.second.score;
                m_myNationRow.winCount = entry.second.winCount;
            }
        }
    }
    CCQ7UILayerEx* layer = makeNationView(eView::NationNormal);
    fillNationPanel(layer, m_myNationRow.rank);
    ranking::SetControlText(layer, "<text>myNationScore", cUtil::NumToMoney(m_myNationRow.score, -1, ","));
    ranking::SetControlVisible(layer, "<text>lastweek", false);
    if (CCQ7ScrollLayer* scroll = listScroll()) scroll->removeAllItems();
    m_nationRowsShown = 0;
    AddNationRankList();
    startRemainSchedule();
    startGraph(layer);
}

void cRankScene::AddNationRankList() {
    cNationRankCache::NationListMap* list = Cache()->getmapNationList();
    if (!list) return;
    CCQ7ScrollLayer* scroll = listScroll();
    if (scroll) scroll->lockUpdateItem();
    const int first = m_nationRowsShown;
    int added = 0;
    for (auto it = list->find(first); it != list->end() && added < kNationPage; ++it, ++added) {
        if (!scroll) continue;
        auto* row = InternationalRankInfoDisplayLayer::create(it->second, "list_0_N", this, [this](gfx::Node* node, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandNationRankList(name, static_cast<int>(ranking::NodeValue(node)));
        });
        if (row) scroll->addItemWithTag(row, it->second.key);
    }
    m_nationRowsShown += added;
    if (scroll) {
        scroll->unlockUpdateItem();
        if (gfx::Node* item = scroll->getItemByTag(first)) scroll->scrollToItem(item, 0.5f, 0.0f);
    }
}

void cRankScene::SetPrevWeekRank(CCQ7UILayer* layer) {
    int shown = 0;
    for (int rank : m_prevRanks) {
        if (rank > 0) {
            shown = rank;
            break;
        }
    }
    if (shown == 0) shown = gfx::UserDefault::getInstance()->getIntegerForKey("nationRankCache", -1);
    fillNationPanel(layer, shown);
    ranking::SetControlVisible(layer, "<text>time02", false);
    ranking::SetControlVisible(layer, "<text>time02_stay", true);
    ranking::SetControlText(layer, "<text>myNationScore", shown == -1 ? "-" : cUtil::NumToMoney(m_myNationRow.score, -1, ","));
    ranking::SetControlVisible(layer, "<text>thisweek", false);
}

void cRankScene::SetCalculateNationRank() {
    CCQ7UILayerEx* layer = makeNationView(eView::NationCalc);
    SetPrevWeekRank(layer);
    m_calcTimeTexts.clear();
    gfx::Node* holder = layer ? layer->getControl("<layer>list") : nullptr;
    CCQ7UILayerEx* times = holder ? CCQ7UILayerEx::simpleUI(kRankingFile, "nationrank02_0_N") : nullptr;
    char name[32];
    int i = 1;
    for (const auto& window : ranking::NationCalcTimes(cKZConfig::getTimeZoneNum())) {
        m_calcTimeTexts.push_back(window.first + " - " + window.second);
        std::snprintf(name, sizeof name, "<text>04_%d", i++);
        auto* font = times ? dynamic_cast<CCQ7Font*>(times->getControl(name)) : nullptr;
        if (!font) continue;
        std::string text = font->getText().c_str();
        STRINGUTIL::replace(text, "##UtcStart##", window.first);
        STRINGUTIL::replace(text, "##UtcEnd##", window.second);
        font->setText(text.c_str());
    }
    if (times) holder->addChild(times);
    startRemainSchedule();
    startGraph(layer);
}

void cRankScene::SetReadyToRank() {
    CCQ7UILayerEx* layer = makeNationView(eView::NationPrep);
    SetPrevWeekRank(layer);
    m_prepNations.clear();
    gfx::Node* holder = layer ? layer->getControl("<layer>list") : nullptr;
    if (holder) holder->removeAllChildren();
    cGlobal::NationRankMap* lastWeek = Global()->getLastWeekNationInfo();
    if (lastWeek && !lastWeek->empty()) {
        CCQ7UILayerEx* top = holder ? CCQ7UILayerEx::simpleUI(kRankingFile, "nationrank01_0_N") : nullptr;
        char name[32];
        int n = 0;
        for (const auto& entry : *lastWeek) {
            const std::string code = Code(entry.second.nation, sizeof(entry.second.nation));
            const _RegionInfo* region = ranking::RegionOf(code);
            if (!region) continue;
            ++n;
            m_prepNations.push_back(code);
            if (!top) continue;
            std::snprintf(name, sizeof name, "<layer>nation_%02d", n);
            if (gfx::Node* flag = top->getControl(name)) cUtil::SetNationFlag(flag, code.c_str(), false, false);
            std::snprintf(name, sizeof name, "<text>nation_%02d", n);
            ranking::SetControlText(top, name, TableText(region->stringIndex));
            std::snprintf(name, sizeof name, "<text>score_%02d", n);
            ranking::SetControlText(top, name, cUtil::NumToMoney(entry.second.score, -1, ","));
            for (const char* prefix : {"<scene>bg", "<scene>line"}) {
                std::snprintf(name, sizeof name, "%s%02d", prefix, n);
                if (CCQ7Sprite* sprite = top->getControlAsCCQ7Sprite(name)) cUtil::playSpriteAnimationToLoop(nullptr, sprite);
            }
        }
        if (top) holder->addChild(top);
    } else if (CCQ7UILayerEx* start = holder ? CCQ7UILayerEx::simpleUI(kRankingFile, "start_rank_N") : nullptr) {
        holder->addChild(start);
    }
    startRemainSchedule();
    startGraph(layer);
}

void cRankScene::OnCommandNationRankList(const std::string& name, int key) {
    PlayEffect(kButtonSound);
    ranking::Hook(name);
    cGlobal* g = Global();
    cNationRankCache* cache = Cache();
    if (name == "<btn>list" || name == "<_btn>info") {
        cNationRankCache::NationListMap* list = cache->getmapNationList();
        auto row = list ? list->find(key) : cNationRankCache::NationListMap::iterator();
        if (!list || row == list->end()) return;
        std::memcpy(m_selectedNation, row->second.nationCode, 5);
        m_selectedNation[4] = '\0';
        m_prevRankTarget = 1;
        Net()->SendCS_ASK_NATIONLASTRANK(m_selectedNation);
    } else if (name == "<btn>mynational") {
        const _WEEK_DATA week = g->getWeekData();
        if (ranking::IsNationPreparation(week.m_WeekStartTime, week.m_WeekEndTime, now()) || g->getIsCalcNationData()) return;
        std::memset(m_selectedNation, 0, sizeof(m_selectedNation));
        std::memcpy(m_selectedNation, MyNation().c_str(), std::min<size_t>(MyNation().size(), 4));
        m_prevRankTarget = 1;
        Net()->SendCS_ASK_NATIONLASTRANK(m_selectedNation);
    } else if (name == "<btn>country") {
        if (cUiPopupLayer* popups = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer()) {
            popups->removeChildByTag(kTagCountryPopup, true);
            if (cSelectCountryPopup* country = cSelectCountryPopup::node()) popups->addChild(country, 0, kTagCountryPopup);
        }
    } else if (name == "<btn>info_02") {
        cRankingGuidePopup::show(cRankingGuidePopup::TAB_NATION);
    } else if (name == "<btn>info") {
        const int year = CurrentUtcYear();
        if (m_hallOfFameList) m_hallOfFameList->clear();
        cNationRankCache::HallOfFameMap* fame = cache->getHallOfFameCache();
        if (fame && fame->count(year) &&
            !ranking::IsStale(now(), cache->getHallOfFameCacheTime(), ranking::kHallOfFameFreshSeconds))
            popToHallOfFame(year);
        else
            Net()->SendCS_ASK_HALL_OF_FAME(year);
    }
}

void cRankScene::popToHallOfFame(int year) {
    cUiPopupLayer* popups = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!popups) return;
    auto* popup = dynamic_cast<cHallOfFame*>(popups->getChildByTag(kTagHallOfFame));
    const bool created = popup == nullptr;
    if (created) popup = cHallOfFame::node();
    if (!popup) return;
    popup->setCurrentYear(year);
    std::map<int, _stHallOfFame>& list = popup->getHallOfFameList();
    list.clear();
    cNationRankCache::HallOfFameMap* fame = Cache()->getHallOfFameCache();
    if (fame) {
        auto cached = fame->find(year);
        if (cached != fame->end()) {
            int key = 0;
            for (const auto& week : cached->second) list[key++] = week.second;
        }
    }
    popup->SetHallOfFame();
    if (created) popups->addChild(popup, 0, kTagHallOfFame);
}

// --- clans ---

void cRankScene::SetClanRankInfo() {
    CCQ7UILayerEx* layer = makeListLayer("Clan_ranking_N", eView::Clan);
    if (layer) {
        layer->setCommandTarget(this, [this](gfx::Node*, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandClanInfo(name);
        });
    }
    SetMyClanInfo();
    UpdateClanBtn();
    UpdateClanNotification();
    startRemainSchedule();
}

bool cRankScene::isClanMember() {
    cPlayer* me = Global()->GetMyPlayerInfo();
    return me && me->UI.FamID > 0 && Clan()->isFamilyMember();
}

int cRankScene::clanMenuLevel() {
    const DropDownMenu* menu = cSingleton<cDataFileManager>::sharedClass()->GetMenuListData(kClanMenu);
    return menu ? menu->openLevel : 0;
}

void cRankScene::SetMyClanInfo() {
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    gfx::Node* holder = layer ? layer->getControl("<layer>myrank") : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    const bool member = isClanMember();
    CCQ7UILayerEx* panel = CCQ7UILayerEx::simpleUI(kRankingFile, member ? "Clan_my_rank" : "Clan_no");
    if (!panel) return;
    const stFAMILY_INFO& clan = Clan()->getFamilyInfo();
    if (member) {
        ranking::SetControlText(panel, "<text>clanName", Code(clan.FamName, sizeof(clan.FamName)));
        ranking::SetControlText(panel, "<text>score", cUtil::NumToMoney(clan.Family_RP, -1, ","));
        ranking::SetControlVisible(panel, "<text>score", true);
        const stFAMILY_EMBLEM_LIST_DATA emblem{0, clan.EmblemInfo.Mark, clan.EmblemInfo.BackGround, clan.EmblemInfo.Frame,
                                               clan.EmblemInfo.ColorIndex};
        if (gfx::Node* grade = panel->getControl("<layer>grade"))
            cUtil::addClanEmblem(grade, static_cast<int>(std::min<int64_t>(Global()->GetMyPlayerInfo()->UI.FamID, INT32_MAX)), emblem);
    } else {
        ranking::SetControlText(panel, "<text>clanName", TableText("mg11208"));
        ranking::SetControlText(panel, "<text>score", TableText("mg11209"));
    }
    ranking::SetControlVisible(panel, "<text>NoData", false);
    panel->setCommandTarget(this, [this](gfx::Node*, void* command) {
        if (const char* name = static_cast<const char*>(command)) OnCommandClanInfo(name);
    });
    holder->addChild(panel, 0, kTagClanPanel);
}

void cRankScene::UpdateClanBtn() {
    auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
    if (!layer) return;
    const bool member = isClanMember();
    const bool levelOk = Global()->GetMyLevel() >= clanMenuLevel();
    ranking::SetControlVisible(layer, "<btn>invite", !member && levelOk);
    ranking::SetControlVisible(layer, "<btn>search", levelOk);
    ranking::SetControlVisible(layer, "<btn>rank", member);
    if (member) {
        ranking::SetControlVisible(layer, "<_text>top", m_clanViewOfMyClan == 1);
        ranking::SetControlVisible(layer, "<_text>myrank", m_clanViewOfMyClan != 1);
    }
}

void cRankScene::UpdateClanNotification() {
    auto* layer = m_view == eView::Clan && m_myRankingLayer
                      ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer))
                      : nullptr;
    if (!layer) return;
    cClanManager* clan = Clan();
    const bool member = isClanMember();
    const bool event = member && clan->isGoldenKeyEvent();
    ranking::SetControlVisible(layer, "<text>no_clan", !member);
    ranking::SetControlVisible(layer, "<text>clan", member && !event);
    ranking::SetControlVisible(layer, "<scene>time", event);
    if (!event) return;
    cInventory* inventory = Global()->getInventory();
    const cEventInfo* info = inventory ? inventory->GetEventInfoByKind(kGoldenKeyEventKind) : nullptr;
    if (!info) return;
    const _EVENT_INFO_CL& record = info->getEventInfo();
    const int32_t group = record.nValue1;  // the golden-key event's chest group
    // Keys gathered in an earlier event do not count; the chest tables count keys in 32 bits.
    const stFAMILY_INFO& family = clan->getFamilyInfo();
    const int64_t keys = family.GoldenKey_EventSeq == info->getEventSeq() ? family.GoldenKey : 0;
    const int count = static_cast<int>(std::clamp<int64_t>(keys, 0, INT32_MAX));
    cDataFileManager* tables = cSingleton<cDataFileManager>::sharedClass();
    const stFAMILYCHESTINFO* chest = tables->GetFamilyChestInfoByCount(group, count);
    const int cube = chest ? chest->nCube_Reward_ID : -1;
    if (gfx::Node* holder = layer->getControl("<_layer>clan_chest")) {
        if (cube != m_clanChestCube || !holder->getChildByTag(kItemIconTag)) {
            holder->removeAllChildren();
            if (cube >= 0) cUtil::AddIconImage(holder, -1, cube, -1, -1, 0, false);
        }
    }
    m_clanChestCube = cube;
    std::string level = TableText("mgi11033");
    STRINGUTIL::replace(level, "##CURRENTBOXLV##", std::to_string(chest ? chest->nChan_Chst_Level : 0));
    STRINGUTIL::replace(level, "##MAXBOXLV##", std::to_string(tables->GetFamilyChestMaxLevel(group)));
    ranking::SetControlText(layer, "<_text>chest_level", level);
    const int64_t left = SecondsUntil(info->getEndTime(), now());
    if (left > 0) {
        Q7String display;
        cUtil::GetTimeStr_DISPLAYTIME(left, &display);
        ranking::SetControlText(layer, "<_text>time02", TableText("mgi11081") + display.c_str());
    }
    ranking::SetControlVisible(layer, "<_text>time02", left > 0);
}

void cRankScene::OnCommandClanInfo(const std::string& name) {
    PlayEffect(7);
    ranking::Hook(name);
    if (name == "<btn>invite") {
        if (cUtil::GameReadyStateMessageProcess()) return;
        cSingleton<cGNBManager>::sharedClass()->setForceNew(kClanMenu, false);
        if (Global()->GetMyLevel() >= clanMenuLevel()) {
            Global()->AddPrevScene();
            cSingleton<cSceneManager>::sharedClass()->ChangeScene(isClanMember() ? SCENE_CLANHOME : SCENE_CLANMAIN);
        }
    } else if (name == "<btn>rank") {
        Clan()->setLastRequestFamilyRankData(0);
        m_clanViewOfMyClan = m_clanViewOfMyClan == 1 ? 0 : 1;
        UpdateContent();
    } else if (name == "<btn>info") {
        if (isClanMember()) {
            Net()->SendCS_FAM_INFO(Global()->GetMyPlayerInfo()->UI.FamID, 1);
            return;
        }
        auto* layer = m_myRankingLayer ? dynamic_cast<CCQ7UILayer*>(m_myRankingLayer->getChildByTag(kTagListLayer)) : nullptr;
        gfx::Node* holder = layer ? layer->getControl("<layer>myrank") : nullptr;
        auto* panel = holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kTagClanPanel)) : nullptr;
        gfx::Node* anchor = panel ? panel->getControl("<layer>help_balloon2") : nullptr;
        if (!anchor) return;
        cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(anchor, TableText("mg11215").c_str(), kTagClanHelp,
                                                                    kRankingFile, "help_balloon2", 8, 2, nullptr);
        if (gfx::Node* tail = balloon ? balloon->getControl("<_scene>01") : nullptr)
            tail->setPositionY(tail->getPositionY() + balloon->getContentSize().height / 2);
    } else if (name == "<btn>search") {
        cClanSearchPopup::show();
    }
}

void cRankScene::SetClanRankMyList() {
    const int myRank = Clan()->getFamilyInfo().FamilyRank;
    CCQ7ScrollLayer* scroll = listScroll();
    const int count = scroll ? scroll->getItemCount() : 0;
    if (myRank > 0 && count > 0 && scroll->getItemByTag(myRank)) {
        const int tag = ranking::ClanMyRowTag(myRank, scroll->getItemByIndex(count - 1)->getTag());
        if (gfx::Node* item = scroll->getItemByTag(tag)) {
            scroll->scrollToItem(item, 0.5f, 0.0f);
            m_scrolledTag = tag;
        }
        return;
    }
    Net()->SendCS_ASK_FAMILY_RANK_RANGE(-1, 50);
}

void cRankScene::UpdateClanRankList() {
    CCQ7ScrollLayer* scroll = listScroll();
    if (scroll) {
        scroll->removeAllItems();
        scroll->lockUpdateItem();
    }
    for (const auto& entry : Clan()->getRankList()) {
        const stSC_FAMILY_RANK_INFO& row = entry.second;
        m_lastShownRank = row.info.FamilyRank;
        if (!scroll) continue;
        const int64_t clanId = row.info.FamID;
        auto* item = ClanRankInfoDisplayLayer::create(row, "clan_list_N", this, [clanId](gfx::Node*, void* command) {
            const char* name = static_cast<const char*>(command);
            if (name && std::strcmp(name, "<btn>list") == 0) Net()->SendCS_FAM_INFO(clanId, 1);
        });
        if (item) scroll->addItemWithTag(item, row.info.FamilyRank);
    }
    if (scroll) {
        scroll->unlockUpdateItem();
        const int count = scroll->getItemCount();
        if (m_paging && m_pagingDown) {
            if (gfx::Node* anchor = scroll->getItemByTag(m_anchorRank)) {
                scroll->scrollToItem(anchor, 0.0f, 0.075f);
                m_scrolledTag = m_anchorRank;
            }
        } else if (m_clanViewOfMyClan == 1 && count > 0) {
            const int tag = ranking::ClanCentreTag(Clan()->getFamilyInfo().FamilyRank, visibleRows(scroll),
                                                   scroll->getItemByIndex(0)->getTag(),
                                                   scroll->getItemByIndex(count - 1)->getTag());
            if (gfx::Node* item = scroll->getItemByTag(tag)) {
                scroll->scrollToItem(item, 0.0f, 0.075f);
                m_scrolledTag = tag;
            }
        }
    }
    if (m_paging && m_pagingDown) m_pagingDown = false;
    m_paging = false;
}

void cRankScene::AddClanRankList(bool down) {
    if (m_paging) return;
    const cClanManager::RankMap& list = Clan()->getRankList();
    const ranking::Window window = down ? ranking::ClanPageBelow(m_lastShownRank, m_clanHasMore)
                                        : ranking::ClanPageAbove(list.empty() ? 0 : list.begin()->second.info.FamilyRank);
    if (!window.send) return;
    m_anchorRank = window.anchor;
    m_paging = true;
    m_pagingDown = window.down;
    Net()->SendCS_ASK_FAMILY_RANK_RANGE(window.start, window.end);
}

// --- friends ---

void cRankScene::SetFriendRankInfo() {
    if (!m_myRankingLayer) return;
    CCQ7UILayerEx* layer = makeListLayer("friend_ranking_N", eView::Friend);
    if (layer) {
        layer->setCommandTarget(this, [this](gfx::Node*, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandFriendInfo(name);
        });
        SetMyRank(layer);
        if (auto* mine = dynamic_cast<CCQ7MenuItemSpriteEx*>(layer->getControl("<btn>mylist"))) mine->setSelectScale(1.01f);
    }
    m_friendRowTags.clear();
    m_friendRowUids.clear();
    CCQ7MutableArray<cFriendInfo> friends;
    cUtil::SortRankList(&friends, false);
    std::vector<ranking::FriendEntry> entries;
    for (size_t i = 0; i < friends.count(); ++i) {
        cFriendInfo* info = friends.objectAtIndex(i);
        entries.push_back({info ? info->getRank() : 0, info ? info->getScore() : 0});
    }
    cGlobal* g = Global();
    cPlayer* me = g->GetMyPlayerInfo();
    const int64_t myScore = me ? me->UI.weekRankScore : 0;
    const ranking::FriendOrder order = ranking::OrderFriends(entries, myScore, cUtil::getIsMyWeekPlayData());
    const int64_t myUid = me ? me->getUserUid() : 0;
    CCQ7ScrollLayer* scroll = entries.empty() ? nullptr : listScroll();
    if (scroll) {
        scroll->removeAllItems();
        scroll->lockUpdateItem();
    }
    auto addRow = [&](cFriendInfo* info, int tag) {
        m_friendRowTags.push_back(tag);
        m_friendRowUids.push_back(info ? info->getUserUID() : myUid);
        if (!scroll) return;
        _FriendRankDisplayInfo row;
        row.position = tag;
        if (info) {
            row.rank = info->getRank();
            row.nickName = info->getNickName();
            row.score = info->getScore();
            row.userUID = info->getUserUID();
            row.pictureURL = info->getPictureSmall();
            row.nation = info->getNationCode();
            row.nationPlayer = info->getNationPlayer();
            row.singleWin = info->getWeekSingleWinNum();
            row.singleLose = info->getWeekSingleLoseNum();
            row.famID = info->getFamID();
            row.emblem = info->getEmblemInfo();
        } else if (me) {
            row.rank = g->getMyCurrentAllRank();
            row.nickName = me->UI.nickName();
            row.pictureURL = g->getPictureSmall();
            row.score = me->UI.weekRankScore;
            row.userUID = myUid;
            row.singleWin = g->getMySingleWinNum();
            row.singleLose = g->getMySingleLoseNum();
            row.nation = Code(me->UI.szNation, sizeof(me->UI.szNation));
            row.nationPlayer = me->UI.bNationPlayer != 0;
            row.famID = me->UI.FamID;
            row.emblem = Clan()->getFamilyInfo().EmblemInfo;
        }
        const int64_t uid = row.userUID;
        auto* item = FriendRankInfoDisplayLayer::create(row, "list_N", this, [this, uid](gfx::Node*, void* command) {
            if (const char* name = static_cast<const char*>(command)) OnCommandRankList(name, uid);
        });
        if (item) scroll->addItemWithTag(item, tag);
    };
    if (!entries.empty()) {
        for (size_t r = 0; r < order.rows.size(); ++r) {
            if (r == order.myRowBefore) addRow(nullptr, order.myTag);
            addRow(friends.objectAtIndex(order.rows[r].first), order.rows[r].second);
        }
        if (order.myRowBefore >= order.rows.size()) addRow(nullptr, order.myTag);
    }
    if (scroll) {
        scroll->unlockUpdateItem();
        const int count = static_cast<int>(m_friendRowTags.size());
        if (gfx::Node* item = scroll->getItemByTag(std::max(1, std::min(order.myPosition, count - 2))))
            scroll->scrollToItem(item, 0.0f, 0.075f);
    }
    const bool connected = isSocialConnected();
    ranking::SetControlVisible(layer, "<btn>mylist", !entries.empty());
    if (!entries.empty()) {
        if (entries.size() > 1) ranking::SetControlVisible(layer, "<scene>blank_bg", false);
        ranking::SetControlVisible(layer, "<scene>nofriend", false);
        ranking::SetControlVisible(layer, "<text>nofriend", false);
    } else {
        ranking::SetControlVisible(layer, "<scene>nofriend", connected);
        ranking::SetControlVisible(layer, "<text>nofriend", connected);
        gfx::Node* holder = layer && !connected ? layer->getControl("<layer>NotMyRank") : nullptr;
        if (CCQ7UILayerEx* prompt = holder ? CCQ7UILayerEx::simpleUI(kRankingFile, "nofacebook_N") : nullptr)
            holder->addChild(prompt);
    }
    ranking::SetControlVisible(layer, "<text>friend", !connected);
    ranking::SetControlVisible(layer, "<_text>connect", !connected);
    ranking::SetControlVisible(layer, "<scene>facebook_img", connected);
    ranking::SetControlVisible(layer, "<_text>invitefriend", connected);
    startRemainSchedule();
}

bool cRankScene::isSocialConnected() { return Global()->getFacebookID().size() >= 2; }

void cRankScene::OnCommandFriendInfo(const std::string& name) {
    PlayEffect(7);
    ranking::Hook(name);
    cGlobal* g = Global();
    if (name == "<btn>best") {
        cUiPopupLayer* popups = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
        cBestRewardPopup* popup = popups ? cBestRewardPopup::node() : nullptr;
        if (!popup) return;
        popup->SetBestReward();
        popups->addChild(popup);
    } else if (name == "<btn>info") {
        cRankingGuidePopup::show(cRankingGuidePopup::TAB_NATION);
    } else if (name == "<btn>facebook") {
        cOption* option = g->getOption();
        if (option && option->isChildChatLock()) {
            cUtil::ShowNoticeMessage("mg11216");
        } else if (!isSocialConnected()) {
            cKZFacebook::connect(0);
        } else {
            Net()->SendCS_KEEPTIME_EXPAND();
            cKZFacebook::inviteFriends();
        }
    } else if (name == "<btn>mylist") {
        cPlayer* me = g->GetMyPlayerInfo();
        if (me) cUtil::checkAskFriendInfo(me->getUserUid(), -1);
    }
}

int64_t cRankScene::clanOfUser(int64_t uid) {
    cGlobal* g = Global();
    if (g->IsMyPlayerWithUserUID(uid)) {
        cPlayer* me = g->GetMyPlayerInfo();
        return me && me->UI.FamID > 0 && Clan()->isFamilyMember() ? me->UI.FamID : 0;
    }
    if (cFriendInfo* info = g->GetFriendInfo(uid)) return info->getFamID();
    if (cBookMarkFriendInfo* info = g->getBookMarkFriendInfo(uid)) return info->getFamID();
    return 0;
}

void cRankScene::OnCommandRankList(const std::string& name, int64_t uid) {
    PlayEffect(7);
    ranking::Hook(name);
    cGlobal* g = Global();
    auto closeBalloon = []() {
        if (cUiPopupLayer* popups = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer())
            popups->removeChildByTag(kTagActionBalloon, true);
    };
    if (name == "<btn>list") {
        if (Clan()->checkPermit(1) || clanOfUser(uid) > 0)
            ShowBalloon(uid);
        else
            cUtil::checkAskFriendInfo(uid, -1);
    } else if (name == "<btn>01") {
        cUtil::checkAskFriendInfo(uid, -1);
        closeBalloon();
    } else if (name == "<btn>02") {
        const int64_t clan = clanOfUser(uid);
        if (clan > 0) Net()->SendCS_FAM_INFO(clan, 1);
        closeBalloon();
    } else if (name == "<btn>03") {
        int shard = 0;
        if (cFriendInfo* info = g->GetFriendInfo(uid))
            shard = info->getDBConnectID();
        else if (cBookMarkFriendInfo* mark = g->getBookMarkFriendInfo(uid))
            shard = mark->getInfo()->connectNO;
        Net()->SendCS_FAMILY_INVITE_OFFER(shard, uid);
        closeBalloon();
    } else if (name == "<btn>info") {
        cRankingGuidePopup::show(cRankingGuidePopup::TAB_MY_RANKING);
    }
}

void cRankScene::ShowBalloon(int64_t uid) {
    CCQ7ScrollLayer* scroll = listScroll();
    if (!scroll) return;
    for (int i = 0; i < scroll->getItemCount(); ++i) {
        auto* row = dynamic_cast<FriendRankInfoDisplayLayer*>(scroll->getItemByIndex(i));
        if (row && row->getData().userUID == uid) {
            ShowBalloonImp(row, uid);
            return;
        }
    }
}

void cRankScene::ShowBalloonImp(gfx::Node* row, int64_t uid) {
    cUiPopupLayer* popups = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!popups || !row) return;
    popups->removeChildByTag(kTagActionBalloon, true);
    CCQ7UILayerEx* balloon = CCQ7UILayerEx::simpleUI("spr/friend.q7spr", "btn_balloon");
    if (!balloon) return;
    m_balloonUid = uid;
    auto* layer = dynamic_cast<CCQ7UILayer*>(row);
    gfx::Node* anchor = layer ? layer->getControl("<layer>btn_balloon") : nullptr;
    if (!anchor) anchor = row;
    gfx::Vec2 world = anchor->convertToWorldSpace(gfx::Vec2(0, 0));
    // Keep the balloon inside the list's view: scroll by the overflow and move the balloon with it. Above the
    // anchor it takes half its height, below it the height of its frame.
    if (CCQ7ScrollLayer* scroll = listScroll()) {
        const gfx::Vec2 bottomLeft = scroll->convertToWorldSpace(gfx::Vec2(0, 0));
        const float top = bottomLeft.y + scroll->getContentSize().height;
        const float half = balloon->getContentSize().height / 2;
        gfx::Node* frame = balloon->getControl("<scene>resize");
        const float below = frame ? frame->getBoundingBox().size.height : half;
        float overflow = 0;
        if (world.y + half > top) overflow = world.y + half - top;
        if (world.y - below < bottomLeft.y) overflow = world.y - below - bottomLeft.y;
        gfx::Node* content = scroll->getContainer();
        if (overflow != 0 && content) {
            content->setPositionY(content->getPositionY() - overflow);
            scroll->updateItemVisible();
            world.y -= overflow;
        }
    }
    balloon->setPosition(popups->convertToNodeSpace(world));
    balloon->setCommandTarget(this, [this](gfx::Node*, void* command) {
        if (const char* name = static_cast<const char*>(command)) OnCommandRankList(name, m_balloonUid);
    });
    const bool member = clanOfUser(uid) > 0;
    ranking::SetControlVisible(balloon, "<btn>02", member);
    ranking::SetControlVisible(balloon, "<btn>03", !member);
    if (auto* invite = dynamic_cast<CCQ7MenuItemSpriteEx*>(balloon->getControl("<btn>03")))
        invite->setEnabled(!Clan()->CheckFamilySendInviteUser(uid));
    popups->addChild(balloon, 0, kTagActionBalloon);
}
