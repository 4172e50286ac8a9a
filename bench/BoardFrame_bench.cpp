// @file Benchmark of one frame of the desktop run's game scene: a started quick match on the package's board,
// four HUDs and four tokens, the update of every scheduled object and the visit that queues the draw commands.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Renderer.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Sprite.h"
#include "host/server/cLoginStandIn.h"
#include "host/server/cGameRoomStandIn.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/scene/CSceneGame.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "room/RoomSceneSupport.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/MissingElementLog.h"
#include "ui/cLayout.h"

namespace {

constexpr float kFrameWidth = 1280.0f;  ///< the desktop host's frame and the game's design size
constexpr float kFrameHeight = 720.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;      ///< a timed frame
constexpr float kPlayFrameSeconds = 1.0f / 30.0f;  ///< a frame of the game played before the timed ones

/// The package's folder as an absolute path: ORVITH_PACKAGE_DIR, else host/package of the checkout
/// (scripts/bench runs from it).
std::string PackageDir() {
    const char* package = std::getenv("ORVITH_PACKAGE_DIR");
    std::error_code error;
    return std::filesystem::absolute(package && *package ? package : "host/package", error).string();
}

/// The files the package leaves out on purpose (left_out.txt: one a line, "#" lines are comments).
std::set<std::string> LeftOut(const std::string& package) {
    std::set<std::string> names;
    std::ifstream list(package + "/left_out.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

/// The desktop run's game scene of a quick match, built as the run builds it: the start-up's UI defaults and
/// display on a 1280 x 720 frame, the package as the search path, its texts and tables loaded as the patch
/// scene loads them, the room the game-server stand-in seats (the player and three computer players of the
/// package's tables) taken as the room scene takes it, and the game scene started on it as the scene manager
/// starts it; `play` then plays the stand-in's game in it, the scene's requests going to the stand-in. Everything
/// it set goes back at its end: the engine, the singletons it made, the file layer's search path, the network
/// client's record and the UI defaults. Every log line meanwhile is captured: `missingFiles()` names the files
/// a screen opened that the package neither holds nor leaves out.
class DesktopGameScene {
public:
    DesktopGameScene() : m_package(PackageDir()), m_savedRecordSent(cNet::recordsSent()) {
        MissingElementLog::forget();
        Q7LogCapture::Start();
        gfx::test::resetEngine();
        gfx::test::setFrameSize(kFrameWidth, kFrameHeight);
        gfx::test::setDisplayInputs(gfx::Size(kFrameWidth, kFrameHeight), 4, 2.0f);
        setUiDefaults();
        Q7FileUtils::addSearchPath((m_package + "/").c_str(), 0, 0);

        gGlobal = cSingleton<cGlobal>::sharedClass();
        gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
        gStrTable = cSingleton<cStringTable>::sharedClass();
        if (!gStrTable->load("Data/ADD_ALL_EX")) {
            m_error = "the package's texts were not read";
            return;
        }
        if (cInventory* inventory = gGlobal->getInventory()) inventory->Init();
        gGlobal->LoadRgnInfo();
        if (!gGlobal->getRgnInfo()) {
            m_error = "the package's rules tables were not read";
            return;
        }
        if (!seatRoom()) return;
        // A game connection that hands the sent requests over instead of writing them to a socket.
        cNet::setRecordSent(true);
        cNet* net = cSingleton<cNet>::sharedClass();
        net->setServerConnected(true);
        net->setRecordSentBytes(true);

        cSingleton<CInGameData>::sharedClass();
        gfx::Scene* scene = CSceneGame::scene();
        if (!scene) {
            m_error = "the game scene was not made";
            return;
        }
        gfx::Director::getInstance()->runWithScene(scene);
        m_game = cSingleton<CInGameData>::sharedClass()->getGameScene();
        if (!m_game) {
            m_error = "the game scene is not the game's";
            return;
        }
        // The scene manager's current scene, as its change to the game makes it.
        cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
        scenes->setCurSceneID(SCENE_INGAME);
        scenes->setCurScene(m_game);
        m_game->StartScene();
        gfx::test::stepFrame(kFrameSeconds);
        if (!g_pObjBoard) m_error = "no board";
    }

    /// Starts the stand-in's game and plays `frames` frames of a 30th of a second of it, each frame's game
    /// packets handed to the game scene as the network client hands them (its start block, 18020, went in at
    /// the seating). False when the game did not start.
    bool play(int frames) {
        if (!m_server->start()) return false;
        cNet* net = cSingleton<cNet>::sharedClass();
        for (int frame = 0; frame < frames; ++frame) {
            // The requests the scene sent go to the stand-in as the game socket takes them.
            for (const cNet::SentMessage& sent : net->getSentMessages())
                if (!sent.master && sent.bytes.size() >= static_cast<size_t>(CCommMsg::kHeaderSize))
                    m_server->request(sent.id, sent.bytes.substr(CCommMsg::kHeaderSize));
            net->clearSentMessages();
            m_server->advance(static_cast<uint32_t>(kPlayFrameSeconds * 1000.0f));
            std::vector<std::pair<int, std::string>> packets;
            packets.swap(m_packets);
            for (const auto& packet : packets) deliver(packet.first, packet.second);
            gfx::test::stepFrame(kPlayFrameSeconds);
        }
        return true;
    }

    ~DesktopGameScene() {
        if (m_game) m_game->EndScene();
        m_server.reset();
        gfx::test::resetEngine();
        g_pObjBoard = nullptr;
        g_pAlarmBoard = nullptr;
        g_pObjBlock.clear();
        for (auto& token : g_pObjPlayer) token = nullptr;
        cSingleton<CMessenger>::purgeSharedClass();
        cSingleton<CSkillEventManager>::purgeSharedClass();
        cSingleton<CInGameData>::purgeSharedClass();
        cSingleton<cSceneManager>::purgeSharedClass();
        cSingleton<cRoom>::purgeSharedClass();
        cSingleton<cNet>::purgeSharedClass();
        cNet::setRecordSent(m_savedRecordSent);
        cSingleton<cDataFileManager>::purgeSharedClass();
        gDataFileMan = nullptr;
        cSingleton<cGlobal>::purgeSharedClass();
        gGlobal = nullptr;
        cSingleton<cStringTable>::purgeSharedClass();
        gStrTable = nullptr;
        Q7FileUtils::ClearSearchPath();
        restoreUiDefaults();
        Q7LogCapture::Stop();
        MissingElementLog::forget();
    }

    /// Why the scene could not be built ("" when it was).
    const std::string& error() const { return m_error; }

    /// The files a screen opened so far that the package neither holds nor leaves out.
    std::vector<std::string> missingFiles() const {
        const std::set<std::string> leftOut = LeftOut(m_package);
        const std::string mark = "no file \"";
        std::set<std::string> missing;
        for (const std::string& line : Q7LogCapture::Lines()) {
            const size_t at = line.find(mark);
            if (at == std::string::npos || line.back() != '"') continue;
            const std::string name = line.substr(at + mark.size(), line.size() - at - mark.size() - 1);
            if (!leftOut.count(name)) missing.insert(name);
        }
        return std::vector<std::string>(missing.begin(), missing.end());
    }

private:
    /// The UI defaults and texture modes the start-up sets (the previous ones are kept for the end).
    void setUiDefaults() {
        m_savedFont = CCQ7UILayer::s_defaultFontName;
        m_savedUtf8 = CCQ7Font::getDefaultTextEncoding();
        m_savedDesign = cLayout::getDesignSize();
        m_savedSafe = cLayout::virtualSize;
        m_savedScreen = cLayout::virtualScreenSize;
        m_savedLazy = Q7Sprite::GetLazyCreateTextureMode();
        m_savedRetain = Q7Sprite::GetImageRetainMode();
        CCQ7UILayer::setDefaultFont("font/tovi.ttf", 0);
        CCQ7Font::setDefaultTextEncoding(true);
        cLayout::setDesignSize(kFrameWidth, kFrameHeight);
        cLayout::virtualSize = cLayout::GetSafeArea();
        cLayout::virtualScreenSize = cLayout::GetScreenArea();
        Q7Sprite::SetLazyCreateTextureMode(true);
        Q7Sprite::SetImageRetainMode(1);
    }
    void restoreUiDefaults() {
        CCQ7UILayer::setDefaultFont(m_savedFont.c_str(), 0);
        CCQ7Font::setDefaultTextEncoding(m_savedUtf8);
        cLayout::setDesignSize(m_savedDesign.width, m_savedDesign.height);
        cLayout::virtualSize = m_savedSafe;
        cLayout::virtualScreenSize = m_savedScreen;
        Q7Sprite::SetLazyCreateTextureMode(m_savedLazy);
        Q7Sprite::SetImageRetainMode(m_savedRetain);
    }

    /// The player as the login stand-in gives it, in the room the game-server stand-in seats for its quick
    /// match, taken as the room scene takes the room's block.
    bool seatRoom() {
        standin::Script login;
        standin::RoomRules rules = login.game;
        rules.tablesDir = m_package + "/Data";
        rules.rowsPrefix = rules.tablesDir + "/TurnState";
        m_server.reset(new standin::GameRoomStandIn(rules, [this](int id, const std::string& body) {
            if (id != kStartBlockId) m_packets.emplace_back(id, body);
        }));
        if (!m_server->tablesError().empty()) {
            m_error = "the stand-in's tables: " + m_server->tablesError();
            return false;
        }
        const USERINFO me = standin::LoginStandIn(login).clientUser();
        gGlobal->GetMyPlayerInfo()->UI = me;
        m_server->seat(me, ROOMINFO{});
        const std::string bytes = m_server->startBlock();
        ENTERROOMINFO block;
        if (bytes.size() != sizeof(block)) {
            m_error = "the stand-in's room block has another size";
            return false;
        }
        std::memcpy(static_cast<void*>(&block), bytes.data(), sizeof(block));
        *gGlobal->getRoomInfo() = block.Ri;
        if (stETC_ROOM_INFO* etc = gGlobal->getEtcRoomInfo()) *etc = block.stEtcRoomInfo;
        cRoom* room = cSingleton<cRoom>::sharedClass();
        room->setSelectDefaultRoomInfo();
        roomscene::seatRoomBlock(block, 0);
        return true;
    }

    /// A game packet to the game scene as a plain whole message.
    void deliver(int id, const std::string& body) {
        CCommMsg message;
        message.SetHeader(static_cast<int16_t>(id));
        void* at = nullptr;
        if (!body.empty()) message.PushData(&at, body.data(), static_cast<int>(body.size()));
        m_game->OnReceive(message.GetData(), id, message.GetTotalSize());
    }

    static constexpr int kStartBlockId = 18020;  ///< the room's start block: taken at the seating

    std::string m_package;
    bool m_savedRecordSent;  ///< the network client's record of sent messages before
    std::string m_error;
    std::unique_ptr<standin::GameRoomStandIn> m_server;
    std::vector<std::pair<int, std::string>> m_packets;  ///< the game packets not handed over yet
    CSceneGame* m_game = nullptr;
    std::string m_savedFont;
    bool m_savedUtf8 = false;
    gfx::Size m_savedDesign;
    cLayout::stLayoutArea m_savedSafe;
    cLayout::stLayoutArea m_savedScreen;
    bool m_savedLazy = false;
    int m_savedRetain = 0;
};

constexpr int kPlayedFrames = 1350;  ///< the frames of the game played before the timed ones (45 s)

/// One frame per iteration (a 60th of a second) of the desktop run's game scene 45 s into its quick match, with
/// a long camera move running all along. Fails when the scene cannot be built, when it lacks a
/// HUD or a token, or when a screen opened a file the package does not hold. Counters: draw commands per frame,
/// HUDs and tokens on the board.
void BM_BoardFrame(benchmark::State& state) {
    DesktopGameScene game;
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    if (!game.play(kPlayedFrames)) {
        state.SkipWithError("the stand-in's game did not start");
        return;
    }
    int huds = 0, tokens = 0;
    for (int seat = 0; seat < 4; ++seat) {
        huds += g_pObjBoard->getHud(seat) != nullptr;
        tokens += g_pObjPlayer[seat] != nullptr;
    }
    g_pObjBoard->BOARD_BLOCK_FOCUS(0, nullptr, 5, 100000, 0.3f);
    gfx::test::stepFrame(kFrameSeconds);
    gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer();
    size_t commands = 0;
    for (auto _ : state) {
        gfx::test::stepFrame(kFrameSeconds);
        commands = renderer->getExecutedCommands().size();
    }
    state.counters["draw_commands"] = static_cast<double>(commands);
    state.counters["huds"] = huds;
    state.counters["tokens"] = tokens;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::string missing;
    for (const std::string& name : game.missingFiles()) missing += (missing.empty() ? "" : ", ") + name;
    if (!missing.empty())
        state.SkipWithError(("the package lacks files a screen opened: " + missing).c_str());
    else if (huds != 4 || tokens != 4)
        state.SkipWithError("the board lacks a HUD or a token");
}

}  // namespace

BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);
