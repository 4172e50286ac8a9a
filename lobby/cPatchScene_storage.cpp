// @file The patch scene's storage step: the check, the question, the move and its end.
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/render/Q7FileUtils.h"
#include "lobby/PatchConfig.h"
#include "lobby/cPatchScene.h"
#include "lobby/cResourceCopyPopup.h"
#include "net/PatchManager.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

#include <cstring>

namespace {

// These are string-table keys, not display text; textOf turns them into the names put in place of
// ##FROM## and ##TO##. Check result 2 stands for a move to the internal storage and 3 for a move
// to the external one.
const char kInternalName[] = "mg4046";
const char kExternalName[] = "mg4047";
// FailResourceCopy looks this key up first and falls back to the built-in sentence below when the
// table has no entry for it.
const char kMoveFailedKey[] = "DataStorageMoveFailed";
const char kMoveFailedText[] = "The data could not be moved. The game goes on with the data where it was.";

std::string textOf(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

// The patch version under a storage root's download cache folder.
long long storageVersion(const char* path) {
    // A null path counts as an empty root, and a non-empty root gets a closing slash if it lacks
    // one: "/data" becomes "/data/", while "/data/" and "" stay as they are.
    std::string root = path ? path : "";
    if (!root.empty() && root.back() != '/') root += '/';
    return PatchManager::ReadVersion(CLocalizeManager::makeDownloadCachePath(root).c_str());
}

// Version 0 or below makes a storage invalid. This function and the next are handed to
// initOptimize as callbacks.
bool validDataStorage(const char* path) { return storageVersion(path) > 0; }

// The comparison is strict, so two storages of equal version give false in both orders.
bool greaterDataStorageVersion(const char* a, const char* b) { return storageVersion(a) > storageVersion(b); }

}  // namespace

// Entry of the step. It either ends at once, opens the copy popup directly, or asks the player
// first; the paths for results 0 to 3 lead to EndResourceCopy here or hand over to the popup
// through optimizeDataStorageInfo. The result is kept in a member because the answer handler needs
// the direction again later.
void cPatchScene::onCheckDataStorage() {
    m_storageCheckResult = Q7FileUtils::initOptimize(&validDataStorage, &greaterDataStorageVersion);
    switch (m_storageCheckResult) {
        case 0: EndResourceCopy(); return;
        case 1: optimizeDataStorageInfo(true); return;
        case 2:
        case 3: break;
        default:
            // An answer the step does not know: an error state with its message, never a silent wait.
            updateState(STATE_ERR_DATA_STORAGE);
            return;
    }
    const bool toInternal = m_storageCheckResult == 2;
    std::string text = textOf("mg4045");
    text = PatchConfig::replaceAll(text, "##FROM##", textOf(toInternal ? kExternalName : kInternalName));
    text = PatchConfig::replaceAll(text, "##TO##", textOf(toInternal ? kInternalName : kExternalName));
    text = PatchConfig::replaceAll(text, "##volume##", getFileSizeString(Q7FileUtils::getUsedSizeCurrentStorage()));
    cMessageBox* box = cMessageBox::ShowMessageBox(1, text.c_str(), "mg3822", this, &cPatchScene::OnAcceptMoveFileCommand);
    if (box) {
        // The handler gets no pointer to the box; it finds it again through this tag.
        box->setTag(kTagStorageQuestion);
    } else {
        EndResourceCopy();  // nowhere to ask: the data stays where it is
    }
}

void cPatchScene::OnAcceptMoveFileCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    // The box is looked up when the lambda runs, so a box that is already gone, or a node of
    // another type under the tag, is simply skipped.
    auto closeQuestion = [layer]() {
        auto* box = layer ? dynamic_cast<cMessageBox*>(layer->getChildByTag(kTagStorageQuestion)) : nullptr;
        if (box) box->closePopup(nullptr);
    };
    if (isCommand(command, "<btn>yesBtn")) {
        const long long used = Q7FileUtils::getUsedSizeCurrentStorage();
        // Only a strictly larger size is refused: 500 used against 500 available goes ahead, 500
        // against 499 shows the notice.
        if (used > Q7FileUtils::getAvailSizeToMoveStorage()) {
            const bool toInternal = m_storageCheckResult == 2;
            std::string text = textOf("mg4076");
            text = PatchConfig::replaceAll(text, "##STORAGE##", textOf(toInternal ? kInternalName : kExternalName));
            text = PatchConfig::replaceAll(text, "##volume##", getFileSizeString(used));
            cMessageBox::ShowMessageBox(0, text.c_str(), "mg3822");
            return;  // the question stays open
        }
        // The question is closed before the copy popup is added, so the two are not left on screen
        // together.
        closeQuestion();
        optimizeDataStorageInfo(true);
        return;
    }
    if (isCommand(command, "<btn>noBtn") || isCommand(command, "<btn>closeBtn")) {
        closeQuestion();
        // Refusing the move may still open the copy popup: when only a cleanup remains to be done,
        // it runs through the same path as a yes.
        if (Q7FileUtils::checkOptimizeOnlyDataStorageCleanup()) {
            optimizeDataStorageInfo(true);
        } else {
            EndResourceCopy();
        }
    }
}

// Without a popup or a layer to hold it, the step ends here, since nothing else would then carry
// the scene onward. The popup receives this scene in start, after it has been attached to the
// layer.
void cPatchScene::optimizeDataStorageInfo(bool move) {
    cResourceCopyPopup* popup = move ? cResourceCopyPopup::create() : nullptr;
    cUiPopupLayer* layer = getPopupLayer();
    if (!popup || !layer) {
        EndResourceCopy();
        return;
    }
    layer->addChild(popup, 0, kTagResourceCopyPopup);
    popup->start(this);
}

void cPatchScene::EndResourceCopy() {
    // A call arriving in another state must not save or switch anything, so a late or repeated end
    // cannot throw the scene back to the SDK step.
    if (m_state != STATE_CHECK_DATA_STORAGE) return;
    Q7FileUtils::saveDataStorageInfo();
    // The writable root is set before the state changes, so the next state already works with the
    // chosen storage's path.
    cSingleton<CLocalizeManager>::sharedClass()->SetWritableRootPath(Q7FileUtils::GetCDNDataPath());
    updateState(STATE_SDK_INIT);
}

void cPatchScene::FailResourceCopy() {
    // EndResourceCopy has the same test, but it is needed here too, or the error box would appear
    // in a state that has moved on.
    if (m_state != STATE_CHECK_DATA_STORAGE) return;
    // The renderer switches storages only after a whole move, so the old storage is still the one in use.
    cStringTable* table = cSingleton<cStringTable>::sharedClass();
    const std::string text = table->getTableData(kMoveFailedKey) ? std::string(table->getText(kMoveFailedKey))
                                                                  : std::string(kMoveFailedText);
    cMessageBox::ShowMessageBoxError(text.c_str(), "mg3822");
    // A failed move does not stop the start: after the message the scene continues just as it does
    // after a successful one.
    EndResourceCopy();
}
