// @file cUtil: the device services of the Java side, the picture store, the synthetic touch, the client
// version and the scene checks of the rolling notices and content packs.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/IItemServices.h"
#include "core/IRoomServices.h"
#include "core/IScriptServices.h"
#include "core/JniBridge.h"
#include "core/SceneTypes.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/FileGate.h"
#include "host/engine/GLView.h"
#include "host/engine/LayerColor.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"
#include "ui/cUiPopupLayer.h"

namespace {

cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

SCENE CurrentSceneId() { return Scenes() ? Scenes()->getCurSceneID() : SCENE_NONE; }

}  // namespace

// --- the Java side ---

void cUtil::playVibrate() { JPlayVibrate(); }

void cUtil::SetCurrentClipboardData(const char* text) { JSetClipboardData_AOS(text); }

void cUtil::setFullscreen(bool on) { JSetFullScreen(on); }

bool cUtil::DetectAppFalsification() {
    std::vector<unsigned char> bytes;
    if (!gfx::FileGate::ReadAbsolute("/proc/self/status", bytes)) return false;
    return IsTracedStatus(std::string(bytes.begin(), bytes.end()));
}

bool cUtil::IsTracedStatus(const std::string& status) {
    static const char kKey[] = "TracerPid:";
    for (size_t line = 0; line < status.size();) {
        const size_t end = std::min(status.find('\n', line), status.size());
        if (status.compare(line, sizeof(kKey) - 1, kKey) == 0) {
            size_t at = line + sizeof(kKey) - 1;
            while (at < end && (status[at] == ' ' || status[at] == '\t')) ++at;
            bool digits = false, nonZero = false;
            for (; at < end && status[at] >= '0' && status[at] <= '9'; ++at) {
                digits = true;
                nonZero = nonZero || status[at] != '0';
            }
            return digits && nonZero;
        }
        line = end + 1;
    }
    return false;
}

std::string cUtil::getAppVersion() { return JGetVersionName(); }

void cUtil::SaveLangueageInfo(const char* language) { JSaveLanguageInfoInstallPath(language ? language : ""); }

void cUtil::SetFilePath(const char* path) { JSetFilePath(path); }

int cUtil::GetMoveType() { return JGetFileMoveType(); }

void cUtil::MoveResourceFile(int kind) { JMoveFile(kind); }

long long cUtil::GetCopyFileSize(int kind) { return JGetCopyFileSize(kind); }

std::string cUtil::GetWritablePath() { return JGetWritablePath(); }

long long cUtil::GetAvailableExternalSize() { return JGetAvailableExternalSize(); }

long long cUtil::GetAvailableInternalSize() { return JGetAvailableInternalSize(); }

void cUtil::myDb_UpdateDb_Excute(const char* key, const unsigned char* bytes, int size, int type, int time) {
    JmyDb_UpdateDb_Excute(key, bytes, size, type, time);
}

void cUtil::myDb_DeleteDb_Excute(const char* key) { JmyDb_DeleteDb_Excute(key); }

bool cUtil::myDb_SelectDb_Excute(const char* key, int& size, unsigned char*& bytes, int& type) {
    size = 0;
    bytes = nullptr;
    type = 0;
    if (!key) return false;
    const long long stored = JgetTimetoDB(key);
    if (stored == 0 || SecondsSince(stored, gfx::Clock::wallSeconds()) > kPictureStoreSeconds) return false;
    int length = 0;
    unsigned char* data = JgetImagetoDB(key, length);
    if (!data) return false;
    type = JgetImgtypetoDB(key);
    bytes = data;
    size = length;
    return true;
}

// --- the synthetic touch ---

void cUtil::MakeFakeTouchMessage(float x, float y, int action) {
    cSceneManager* scenes = Scenes();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) {
        gfx::LayerColor* marker = gfx::LayerColor::create(gfx::Color4B(255, 255, 255, 128), 6.0f, 6.0f);
        if (marker) {
            marker->setPosition(gfx::Vec2(x, y));
            layer->addChild(marker, 100);
            marker->runAction(gfx::Sequence::create(gfx::DelayTime::create(2.0f), gfx::RemoveSelf::create(true), nullptr));
        }
    }
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Vec2 scale = director->getScreenToWorldScale();
    gfx::GLView* view = director->getOpenGLView();
    const float viewHeight = view ? view->getFrameSize().height : 0.0f;
    JMakeFakeTouchMessage(scale.x != 0 ? x / scale.x : x, viewHeight - (scale.y != 0 ? y / scale.y : y), action);
}

// --- scene checks ---

bool cUtil::GameReadyStateMessageProcess() {
    if (CurrentSceneId() != SCENE_ROOM) return false;
    return !RoomServices().GameNotReadyStateMessageProcess();
}

std::string cUtil::getClientVersion() {
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    Q7String text = "##VERSION##.##NUMBER####OS##";
    if (zones->checkTestZone()) text.Append("##ZONE##");
    char number[16];
    std::snprintf(number, sizeof(number), "%03d", cSingleton<cGlobal>::sharedClass()->getBuildVersion() % 1000);
    text.Replace("##VERSION##", std::to_string(kClientVersion).c_str());
    text.Replace("##NUMBER##", number);
    text.Replace("##OS##", "A");
    const std::string zone = zones->getZoneString();
    text.Replace("##ZONE##", zone.empty() ? "?" : zone.substr(0, 1).c_str());
    return text;
}

bool cUtil::isDownloadedMap(int mapKind) {
    if (mapKind == 0) return true;
    cSceneManager* scenes = Scenes();
    if (!scenes) return false;
    // A pack the download list does not name (-1) came with the application.
    auto installed = [scenes](int kind) {
        char name[32];
        std::snprintf(name, sizeof(name), "map_%d", kind);
        return scenes->isInstalledContents(name) != 0;
    };
    if (mapKind != 3) return installed(mapKind);
    for (int kind = 0; kind <= 8; ++kind)
        if (kind != 3 && !installed(kind)) return false;
    return true;
}

bool cUtil::CheckShowRollScene() {
    switch (CurrentSceneId()) {
        case SCENE_INTRO:
        case SCENE_PATCH:
        case SCENE_LOGIN:
        case SCENE_CHARCREATE:
        case SCENE_INGAMELOADING:
            return false;
        default:
            break;
    }
    return !ScriptServices().isTutorialRunning();
}

bool cUtil::CheckShowRollAlarmButton(int kind) {
    const SCENE scene = CurrentSceneId();
    if (scene == SCENE_INGAME || scene == SCENE_GAMERESULT) return false;
    if (kind == 4) return true;
    if (ItemServices().isChestRevealShown()) return false;
    if (ItemServices().isMagicBeanRevealing()) return false;
    return true;
}
