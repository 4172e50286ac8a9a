// @file Fuzzes the readers of what the program saved on the device: the first input byte chooses the damaged file
// (the settings store, the saved language choice), the rest is its bytes; a new store reads the settings as at the
// next start, then every reader of saved values runs once: the options, the clan's invitation time, the tutorial
// report list, the open-time check, the reveal's interruption mark, the balloon, new-mark and view counters, the
// nation balloon, the tracking counters, the purchase guidance's days, the last zone, the picked card and the
// lucky bonus's next free time, and the language choice.
//
// Seeds are files the program's own writers wrote.
#include <cstdio>
#include <string>

#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cZoneManager.h"
#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/engine/UserDefault.h"
#include "items/V49ChestOpenPopup.h"
#include "lobby/cLobbyScene.h"
#include "platform/MatManager.h"
#include "script/CScriptMgr.h"
#include "shop/smartPurchasingGuidance.h"
#include "text/CLocalizeManager.h"
#include "text/LANGUAGEFILEDATA.h"
#include "text/cUtil.h"

namespace {

constexpr int64_t kMe = 5005;
constexpr int64_t kNow = 1800000000;

std::string Root() { return fuzzsupport::TempDir() + "/saved/"; }
std::string SettingsPath() { return Root() + "UserDefault.txt"; }
std::string LanguagePath() { return Root() + LANGUAGEFILEDATA::kFileName; }

/// A new store reading the settings file, as at the next start.
gfx::UserDefault* Reopen() {
    gfx::UserDefault::destroyInstance();
    gfx::UserDefault::setFileLocation(SettingsPath());
    return gfx::UserDefault::getInstance();
}

struct State {
    gfx::RefPtr<gfx::Scene> scene;
    gfx::RefPtr<cLobbyScene> lobby;
    CScriptMgr* scripts = nullptr;
};

State& TheState() {
    static State* state = [] {
        auto* made = new State();  // kept for the process, as the program's state is
        gfx::test::resetEngine();
        made->scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(made->scene.get());
        CLocalizeManager::sharedClass()->SetWritableRootPath(Root());
        cGlobal* global = cSingleton<cGlobal>::sharedClass();
        global->GetMyPlayerInfo()->UI.userUID = kMe;
        global->setServerTime(kNow);
        global->setIsLogin(true);
        made->lobby = cLobbyScene::node();
        made->scripts = new CScriptMgr();
        return made;
    }();
    return *state;
}

/// Every reader of saved values, once, over the store as it was read.
void ReadEverything() {
    State& state = TheState();
    cOption* options = cSingleton<cGlobal>::sharedClass()->getOption();
    options->LoadOptionData();
    options->loadClubChatViewTime();
    options->LoadPesterFriend();
    cSingleton<cClanManager>::sharedClass()->getRecordInviteTime();
    state.scripts->loadRegSendTutorialList();
    cSingleton<cGlobal>::sharedClass()->CheckOpenTime("LuckySpinOpenTime");
    V49ChestOpenPopup::checkSullage();
    for (int type = -1; type <= 5; ++type) {
        cUtil::GetIsShowBalloonForType(type);
        cUtil::SetViewCollectionCountForType(type);
    }
    for (int type = 0; type < 16; ++type) cUtil::GetNewIconByType(type);
    for (int tab = 9; tab <= 14; ++tab) cUtil::CheckNationRankingBalloon(tab);
    cUtil::isNewShopEvent();
    MatManager::getInstance()->checkPreExistingUser();
    MatManager::getInstance()->onPlayMapCount();
    smartPurchasingGuidance::sharedClass()->loadSmartPurchasingGuidanceData();
    smartPurchasingGuidance::sharedClass()->loadpurchaseData();
    cSingleton<cZoneManager>::sharedClass()->checkOldConnectZone();
    state.lobby->changeCard();
    state.lobby->CheckToVisibleLuckyBonus(false);
    LANGUAGEFILEDATA::read();
    gfx::test::stepFrames(2, 0.1f);
}

}  // namespace

ORVITH_FUZZ_INIT() { TheState(); }

ORVITH_FUZZ_SEEDS(seeds) {
    State& state = TheState();
    fuzzsupport::WriteFile(SettingsPath(), std::string());
    gfx::UserDefault* store = Reopen();
    // The values as the program writes them.
    cOption* options = cSingleton<cGlobal>::sharedClass()->getOption();
    options->LoadOptionData();
    options->saveClubChatViewTime(kNow - 60);
    options->SavePesterFriend();
    cSingleton<cClanManager>::sharedClass()->setRecordInviteTime(kNow - 100);
    state.scripts->RegSendTotorial(12, true);
    state.scripts->RegSendTotorial(301, false);
    state.scripts->saveRegSendTutorialList();
    cSingleton<cGlobal>::sharedClass()->SaveCheckTime("LuckySpinOpenTime");
    V49ChestOpenPopup::saveLocalDisk_WarringInfo(true);
    for (int type = 0; type < 5; ++type) cUtil::SetViewCollectionCountForType(type);
    cUtil::SetNewIconByType(3, true);
    cUtil::CheckNationRankingBalloon(11);
    MatManager::getInstance()->checkPreExistingUser();
    MatManager::getInstance()->onPlayMapCount();
    cSingleton<cZoneManager>::sharedClass()->checkOldConnectZone();
    state.lobby->changeCard();
    store->setStringForKey("FirstLuckyBonusGame", std::to_string(kNow + 3600));
    store->flush();
    seeds.push_back(std::string(1, '\0') + fuzzsupport::ReadFile(SettingsPath()));
    // What the fuzzer found: counters at the largest int, a user number of no int64.
    seeds.push_back(std::string(1, '\0') + "LobbyHelpViewCount=i:2147483647\ncollectCubeViewCount=i:2147483647\n"
                    "MAT_FIRST_PLAY_MAP_COUNT=i:2147483647\nPickedCardUID=i:5\nUserUID=d:inf\n");
    LANGUAGEFILEDATA::write("kr");
    seeds.push_back(std::string(1, '\1') + fuzzsupport::ReadFile(LanguagePath()));
    gfx::UserDefault::destroyInstance();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    TheState();
    const bool language = (data[0] & 1) != 0;
    if (!fuzzsupport::WriteFile(language ? LanguagePath() : SettingsPath(), data + 1, size - 1)) return 0;
    if (language) fuzzsupport::WriteFile(SettingsPath(), std::string());
    else std::remove(LanguagePath().c_str());
    Reopen();
    ReadEverything();
    gfx::UserDefault::destroyInstance();
    return 0;
}
