// @file The preload worker of the loading scene: the board's animation files into the preload cache.
#include "core/cInGameLoadData.h"

#include "core/IScriptServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cPreLoadManager.h"
#include "data/cRoom.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Thread.h"
#include "net/HttpTransfer.h"
#include "net/cNet.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

/// The files every board needs.
const char* const kCommonFiles[] = {
    "spr/alarm.q7spr", "spr/Bg_Timer.q7spr", "spr/Block_Select.q7spr", "spr/GameBlockOlympic.q7spr",
    "spr/GameBoardBlockBase.q7spr", "spr/GameBoardBlockColor_8_8.q7spr", "spr/GameBtnAuto.q7spr",
    "spr/GameBtnDice.q7spr", "spr/GameBtnDiceBase.q7spr", "spr/GameBtnDiceText.q7spr", "spr/GameChanceCard.q7spr",
    "spr/GameChanceCardBase.q7spr", "spr/GameChanceCardIcon.q7spr", "spr/GameChanceCardMe.q7spr",
    "spr/GameCharPanColor.q7spr", "spr/GameDiceGage.q7spr", "spr/GameEffectArrivalMark.q7spr",
    "spr/GameEffectbigwin.q7spr", "spr/GameEffectBlackOut.q7spr", "spr/GameEffectBoardLuckyitem.q7spr",
    "spr/GameEffectDebuff.q7spr", "spr/GameEffectDiceNum.q7spr", "spr/GameEffectFinishWarning.q7spr",
    "spr/GameEffectFlyMoneyAni.q7spr", "spr/GameEffectFlyMoneyUI.q7spr", "spr/GameEffectGetSalary.q7spr",
    "spr/GameEffectIsland.q7spr", "spr/GameEffectLuckyitem.q7spr", "spr/GameEffectMonopoly.q7spr",
    "spr/GameEffectMyturn.q7spr", "spr/GameEffectOlympic.q7spr", "spr/GameEffectPassMoney.q7spr",
    "spr/GameEffectTextBase.q7spr", "spr/GameEffectWorldTour.q7spr", "spr/GameSelectUser.q7spr",
    "spr/GameStructInfo.q7spr", "spr/GameStructLand.q7spr", "spr/GameStructLandMark.q7spr",
    "spr/GameStructLandMarkDisBuild.q7spr", "spr/GameEffectReceipt.q7spr", "spr/GameStructResort.q7spr",
    "spr/GameWinBonusgame.q7spr", "spr/GameWinBonusgameBase.q7spr", "spr/GameWinBonusgameNum.q7spr",
    "spr/GameWinMustSellEffect.q7spr", "spr/hud.q7spr", "spr/hud_Number.q7spr", "spr/img_font_ingame.q7spr",
    "spr/pop_buy_infor.q7spr", "spr/pop_buy_infor_base.q7spr", "spr/pop_emoticon_base.q7spr",
    "spr/pop_notice_base.q7spr", "spr/Timer.q7spr"};
// Adding or removing a common file stops the build until this count is changed too.
static_assert(sizeof(kCommonFiles) / sizeof(kCommonFiles[0]) == 53, "53 common files");

/// The files of one map kind.
std::vector<const char*> mapKindFiles(int mapKind) {
    switch (mapKind) {
        case 2:
            return {"spr/GameBokbulbok.q7spr"};
        case 4:
            return {"spr/GameForkIcon.q7spr", "spr/GameEffectFork.q7spr", "spr/GameEffectParade.q7spr",
                    "spr/GameEffectParadecar.q7spr", "spr/GameEffectWarning.q7spr"};
        case 5:
            return {"spr/AdventureBossNum.q7spr", "spr/AdventureHud.q7spr", "spr/BossHpGauge.q7spr",
                    "spr/GameBtnDiceAttack.q7spr", "spr/GameStructSealTower.q7spr", "spr/GradeUp.q7spr",
                    "spr/Lirratraining.q7spr", "spr/SituationGuidance.q7spr"};
        case 8:
            return {"spr/GameRaiseBlock.q7spr", "spr/GameRemoteCons.q7spr", "spr/GameEffectSpecial.q7spr",
                    "spr/GameEffectGkEffect.q7spr", "spr/GameEffectGkStateEx.q7spr", "spr/pop_notice.q7spr"};
        default:
            return {};
    }
}

constexpr int kMapEventKind = 147;  ///< the event whose board files are preloaded

}  // namespace

cInGameLoadData::cInGameLoadData() = default;

// The worker uses this object's members, so it has to end before they are destroyed. The stop flag
// and state 0 are set first, then the join waits; a file already being loaded is still finished.
cInGameLoadData::~cInGameLoadData() {
    m_stop.store(true);
    setState(0);
    if (m_thread) {
        joinThread();
        // The cache may already be gone, so it is fetched without being taken for granted. The
        // flag is lowered only if a worker object existed.
        if (cPreLoadManager* cache = cSingleton<cPreLoadManager>::getInstance()) cache->setIsLoading(false);
    }
    m_fileList.clear();
}

// Waits for the worker to end by itself and does not ask it to stop. The destructor sets the stop
// flag beforehand; StartLoad does not, so there a running load is waited out.
void cInGameLoadData::joinThread() {
    if (!m_thread) return;
    m_thread->Join();
    m_thread.reset();
}

// Gathers the game state that decides the list in one place. Without the global state or a room
// the map kind is 0 and the list gets no map-specific files.
PreloadListFacts cInGameLoadData::currentFacts() {
    PreloadListFacts facts;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    facts.mapKind = room ? room->mapKind : 0;
    facts.storyMode = StoryModeServices().IsStoryMode();
    facts.specialStage = StoryModeServices().IsSpecialStageMode();
    facts.mapEvent = global && global->checkValidEvent(kMapEventKind);
    return facts;
}

void cInGameLoadData::PreLoadFileAllPush() { PreLoadFileAllPush(currentFacts()); }

void cInGameLoadData::PreLoadFileAllPush(const PreloadListFacts& facts) {
    // Starting from an empty list keeps a repeated call from adding the files twice. Call this
    // only while no worker is running, since the worker takes this list over.
    m_fileList.clear();
    std::vector<const char*> names(std::begin(kCommonFiles), std::end(kCommonFiles));
    for (const char* name : mapKindFiles(facts.mapKind)) names.push_back(name);
    if (facts.storyMode) {
        names.push_back("spr/StoryMode.q7spr");
        names.push_back("spr/storymode_ingame.q7spr");
    }
    if (facts.specialStage) {
        names.push_back("spr/specialstage.q7spr");
        names.push_back("spr/specialstage_bomb.q7spr");
    }
    if (facts.mapEvent) names.push_back("spr/map_event.q7spr");
    // The mapped names are fixed here: the mapping reads the room, which only the main thread may.
    for (const char* name : names) m_fileList.emplace_back(name, CCQ7SpriteACT::GetFileNameByMap(name).c_str());
    const int count = static_cast<int>(m_fileList.size());
    // The current count is the number of files left, so it starts equal to the maximum. Map kind 4
    // in story mode gives 53 + 5 + 2 = 60 for both when nothing else applies.
    setMaxCount(count);
    setCurCount(count);
}

void cInGameLoadData::PreLoadProcess() {
    // The previous preload is removed before the new list is built.
    cSingleton<cPreLoadManager>::sharedClass()->RemoveAllPreLoad(true);
    PreLoadFileAllPush();
}

std::vector<std::string> cInGameLoadData::getFileList() const {
    std::vector<std::string> names;
    if (m_thread && m_thread->IsThreadRunning()) return names;  // the worker owns the list now
    // The worker swaps the list out when it starts, so this is empty again after a load; the names
    // are available between building the list and starting the worker.
    for (const auto& file : m_fileList) names.push_back(file.first);
    return names;
}

// Both values are atomics: this side stores them and the worker reads them before each file.
void cInGameLoadData::publishFacts(bool connected, bool inGameTutorial) {
    m_connected.store(connected);
    m_inGameTutorial.store(inGameTutorial);
}

// Reads the socket and script state here so that the worker need not touch those objects.
// StartLoad does not call this, and a worker that finds both facts false ends at once, so publish
// the facts before starting.
void cInGameLoadData::refreshFacts() {
    cNet* net = cSingleton<cNet>::getInstance();
    publishFacts(net && net->checkServerScoket(), ScriptServices().GetUseInGameScript());
}

void cInGameLoadData::StartLoad() {
    // An earlier worker must have ended before the list, the counts and the thread object are
    // replaced.
    joinThread();
    PreLoadProcess();
    cPreLoadManager* cache = cSingleton<cPreLoadManager>::sharedClass();
    m_cache = cache;
    // Raised here, before the worker exists, so that a cache destroyed meanwhile waits for the worker.
    cache->setIsLoading(true);
    // Must be set before the thread is created: the worker loops only while the state is 1 and
    // would otherwise leave without loading anything.
    setState(1);
    m_thread.reset(new Q7Thread());
    // A --fast run's frames wait for the worker as for a transfer's, so the loading costs no frame budget.
    httptransfer::workerStarting();
    if (!m_thread->CreateThread(&cInGameLoadData::PreLoadThread, this)) {
        // No worker will run to do its closing steps, so they are undone here: the transfer count,
        // the state and the cache's loading flag.
        httptransfer::workerEnded();
        setState(0);
        cache->setIsLoading(false);
    }
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const ROOMINFO* room = global ? global->getRoomInfo() : nullptr;
    // The map kind is stored whether or not the thread started; 0 stands for no room.
    if (gfx::UserDefault* settings = gfx::UserDefault::getInstance()) {
        settings->setIntegerForKey("LastPlayMapKind", room ? room->mapKind : 0);
        settings->flush();
    }
}

unsigned int cInGameLoadData::PreLoadThread(void* arg) {
    auto* self = static_cast<cInGameLoadData*>(arg);
    cPreLoadManager* cache = self->m_cache;  // taken by StartLoad on the main thread
    std::vector<std::pair<std::string, std::string>> files;
    // Swapping gives the worker its own list, so the loop needs no lock for it and m_fileList is
    // left empty.
    files.swap(self->m_fileList);
    std::size_t next = 0;
    // Checked between files, so a stop takes effect after the file in progress.
    while (!self->m_stop.load() && self->getState() == 1) {
        // A lost connection ends the load early, except in the in-game tutorial, which goes on
        // without one.
        if (!self->m_inGameTutorial.load() && !self->m_connected.load()) {
            self->EndLoad();
            break;
        }
        // Reaching the end of the list, having no cache and a cache that is shutting down all end
        // the load the same way.
        if (next >= files.size() || !cache || cache->isStopping()) {
            self->EndLoad();
            break;
        }
        const auto& file = files[next];
        // An empty name is skipped but still counted below, so the remaining count can reach 0.
        if (!file.first.empty()) cache->AddPreLoadFromWorker(file.first, file.second);
        ++next;
        // Counts down: of 60 files, 59 are left after the first.
        self->setCurCount(static_cast<int>(files.size() - next));
    }
    // Runs on every way out of the loop and must stay the last use of the cache, because a cache
    // waiting for the worker may be destroyed once the flag is lowered.
    if (cache) cache->setIsLoading(false);
    // Pairs with workerStarting in StartLoad; each start needs exactly one end.
    httptransfer::workerEnded();
    return 0;
}
