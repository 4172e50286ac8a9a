// @file The log of authored elements a screen looks up and its file lacks, and of missing files, once each.
#include "ui/MissingElementLog.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "host/render/Q7Log.h"

namespace {

/// What was logged, by file, scene and name (looked up without copying the names: screens ask again every
/// frame); never destroyed, so a lookup while the program exits still finds it.
struct Seen {
    using Names = std::set<std::string, std::less<>>;
    using Scenes = std::map<std::string, Names, std::less<>>;
    std::mutex lock;
    std::map<std::string, Scenes, std::less<>> files;
};

Seen& seen() {
    static Seen* const all = new Seen();
    return *all;
}

/// True the first time the triple is seen.
bool firstTime(const char* file, const char* scene, const char* name) {
    const std::string_view fileKey(file ? file : ""), sceneKey(scene ? scene : ""), nameKey(name);
    Seen& all = seen();
    std::lock_guard<std::mutex> hold(all.lock);
    auto inFile = all.files.find(fileKey);
    if (inFile == all.files.end()) inFile = all.files.emplace(std::string(fileKey), Seen::Scenes()).first;
    auto inScene = inFile->second.find(sceneKey);
    if (inScene == inFile->second.end())
        inScene = inFile->second.emplace(std::string(sceneKey), Seen::Names()).first;
    if (inScene->second.find(nameKey) != inScene->second.end()) return false;
    inScene->second.emplace(nameKey);
    return true;
}

}  // namespace

namespace MissingElementLog {

void control(const char* file, const char* scene, const char* name) {
    if (!name || !*name || !firstTime(file, scene, name)) return;
    Q7Log("CCQ7UILayer: no element \"%s\" in \"%s\" \"%s\"", name, file ? file : "", scene ? scene : "");
}

void selection(const char* file, const char* kind, const char* name) {
    if (!name || !*name || !firstTime(file, kind, name)) return;
    Q7Log("CCQ7Sprite: no element \"%s\" in \"%s\" (%s)", name, file ? file : "", kind ? kind : "");
}

void file(const char* file) {
    if (!file || !*file || !firstTime(file, nullptr, "")) return;
    Q7Log("CCQ7Sprite: no file \"%s\"", file);
}

void forget() {
    Seen& all = seen();
    std::lock_guard<std::mutex> hold(all.lock);
    all.files.clear();
}

}  // namespace MissingElementLog
