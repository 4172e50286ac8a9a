// @file Small helpers shared by the lobby's message handlers: the singletons, the shown scene and its popups.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "ingame/controller/cGamePacketReader.h"
#include "net/cNet.h"
#include "ui/cUiPopupLayer.h"

namespace lobbyrx {

inline cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
inline cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }
inline cNet* net() { return cSingleton<cNet>::sharedClass(); }

inline SCENE shownScene() { return scenes()->getCurSceneID(); }

/// The popup layer of the shown scene, or null.
inline cUiPopupLayer* shownPopupLayer() {
    cSceneBase* scene = scenes()->getCurScene();
    return scene ? scene->getPopupLayer() : nullptr;
}

inline gfx::Node* shownPopup(int tag) {
    cUiPopupLayer* layer = shownPopupLayer();
    return layer ? layer->getChildByTag(tag) : nullptr;
}

inline void removeShownPopup(int tag) {
    if (cUiPopupLayer* layer = shownPopupLayer()) layer->removeChildByTag(tag, true);
}

/// refreshAll on the shown scene.
inline void refreshShown(eVantorDataType kind, void* data = nullptr) {
    if (cSceneBase* scene = scenes()->getCurScene()) scene->refreshAll(kind, data);
}

/// A fixed text field of the wire: at most size - 1 bytes, ending at the first NUL.
inline std::string fieldText(const char* bytes, size_t size) {
    size_t n = 0;
    while (n + 1 < size && bytes[n] != '\0') ++n;
    return std::string(bytes, n);
}

/// Takes `count` elements whose count came from the wire: refused (false) when negative or when they do not
/// fit the rest of the body.
template <class T>
bool takeCounted(cGamePacketReader& in, int32_t count, std::vector<T>* out) {
    if (count < 0 || static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(T)) > in.GetRemaining()) return false;
    out->resize(static_cast<size_t>(count));
    for (T& element : *out)
        if (!in.Take(&element)) return false;
    return true;
}

/// The same for `count` raw bytes.
inline bool takeBytes(cGamePacketReader& in, int32_t count, std::string* out) {
    std::vector<char> bytes;
    if (!takeCounted(in, count, &bytes)) return false;
    out->assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace lobbyrx
