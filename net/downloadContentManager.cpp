// @file The content-pack registry: the announced packs and the callbacks of a running installation.
#include "net/downloadContentManager.h"


#include "ui/cJSONObject.h"

// The null test must come first, because a std::string cannot be built from a null pointer.
void downloadContentManager::insert(const char* name, bool force) {
    if (!name || find(name)) return;
    downloadContentObject pack;
    pack.name = name;
    pack.force = force;
    m_contents.push_back(pack);
}

bool downloadContentManager::find(const char* name) const { return get(name) != nullptr; }

// The result points into m_contents, so a later insert that makes the vector grow invalidates it.
const downloadContentObject* downloadContentManager::get(const char* name) const {
    if (!name) return nullptr;
    for (const downloadContentObject& pack : m_contents) {
        if (pack.name == name) return &pack;
    }
    return nullptr;
}

int downloadContentManager::insertFromConfig(const std::string& contentJson) {
    cJSONObject content;
    if (!content.parse(contentJson.c_str())) return 0;
    cJSONObject list;
    if (!content.getParamObject("list", list)) return 0;
    const int size = list.getArraySize();
    int taken = 0;
    for (int i = 0; i < size; ++i) {
        cJSONObject element;
        std::string name;
        int force = 0;
        if (!list.getParamObject(i, element)) continue;
        if (!element.getParamString("name", name) || !element.getParamInt("force", force)) continue;
        // Only ASCII A to Z change, so "MapA" becomes "mapa"; other bytes stay.
        for (char& c : name) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        insert(name.c_str(), force != 0);
        // Duplicates count too: "Maps" then "maps" in an empty registry gives 2 but lists one
        // pack.
        ++taken;
    }
    return taken;
}

void downloadContentManager::setCallbackFunc(std::function<void(int)> onProgress,
                                             std::function<void(int)> onComplete, bool autoInstall) {
    // A callback still waiting is replaced without being called.
    m_onProgress = std::move(onProgress);
    m_onComplete = std::move(onComplete);
    m_autoInstall = autoInstall;
}

void downloadContentManager::onDownloadSate(int value) {
    if (!m_onProgress) return;
    std::function<void(int)> callback = std::move(m_onProgress);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly, and before
    // the call so that a callback set from inside survives.
    m_onProgress = nullptr;
    callback(value);
}

void downloadContentManager::onDownloadComplete(int value) {
    // Cleared before the call, so a callback that runs setCallbackFunc again keeps the flag it
    // passes.
    m_autoInstall = false;
    if (!m_onComplete) return;
    std::function<void(int)> callback = std::move(m_onComplete);
    m_onComplete = nullptr;
    callback(value);
}
