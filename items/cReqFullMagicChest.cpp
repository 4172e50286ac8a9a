// @file The start-hurdle warning popup.
#include "items/cReqFullMagicChest.h"

#include <strings.h>

#include <string>

#include "core/cCallTrace.h"
#include "core/cSceneManager.h"
#include "items/CardPopupHelpers.h"
#include "ui/CCQ7Font.h"
#include "text/cStringTable.h"

namespace {

// Asks the player to confirm before a game starts and runs the caller's continuation only after a
// yes. `show` builds the popup through `init`, hands it the continuation and replaces a former
// popup on the same layer. Button commands and the Back key then meet in `close`, the one place
// that takes the continuation out, decides whether it runs and closes the popup.
constexpr int kKeyBack = 6;

struct Texts {
    const char* title;
    const char* body;
};

Texts TextsOf(int type) {
    switch (type) {
        case cReqFullMagicChest::kReqFullCube: return {"mg5816", "mg5817"};
        case cReqFullMagicChest::kReqDayGames: return {"mg17006", "mg17007"};
        case cReqFullMagicChest::kReqDayGamesMoney: return {"mg17008", "mg17009"};
        default: return {nullptr, nullptr};
    }
}

// A null key, as an unknown type gives, becomes an empty string; without a string table the key
// itself is shown.
std::string Text(const char* key) {
    if (!key) return std::string();
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

}  // namespace

bool cReqFullMagicChest::init(int type) {
    m_type = type;
    if (!CCQ7ResizablePopupEx::initWithMultiSceneOfFile(kFile, kScene, true, 3)) return false;
    setCommandTarget(this, &cReqFullMagicChest::onPopupCommand);
    if (CCQ7Font* no = getControlAsCCQ7Font("<_text>noBtnText")) no->setText(Text("mg5819").c_str());
    if (CCQ7Font* yes = getControlAsCCQ7Font("<_text>yesBtnText")) yes->setText(Text("mg5818").c_str());
    setTag(kTag);
    const Texts texts = TextsOf(type);
    resizeWithText(Text(texts.body).c_str(), Text(texts.title).c_str());
    return true;
}

cReqFullMagicChest* cReqFullMagicChest::show(gfx::Node* layer, int type, std::function<void()> next) {
    cCallTrace::recordCall("cReqFullMagicChest::show", std::to_string(type));
    if (!layer) return nullptr;
    cReqFullMagicChest* popup = create_func<cReqFullMagicChest>::create(type);
    if (!popup) return nullptr;
    popup->setContinuation(std::move(next));
    // Removal by tag does not pass through `close`, so the former popup's continuation is dropped
    // without being run.
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

void cReqFullMagicChest::continueRequest(gfx::Node* request) {
    if (auto* popup = dynamic_cast<cReqFullMagicChest*>(request)) popup->close(true);
}

void cReqFullMagicChest::onPopupCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !cardpopup::TakeCommand(name, 7)) return;
    // Whatever command gets this far closes the popup; the yes name is matched without regard to
    // case.
    close(name && strcasecmp(name, "<btn>yesBtn") == 0);
}

void cReqFullMagicChest::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    // Holds the popup until `close` has run, whatever the base handler does with it.
    gfx::RefPtr<cReqFullMagicChest> keep(this);
    CCQ7ResizablePopupEx::onKeyReleased(keyCode, event);
    close(false);
}

void cReqFullMagicChest::close(bool yes) {
    gfx::RefPtr<cReqFullMagicChest> keep(this);
    // The continuation leaves the member before it is called, so a nested `close` from inside it
    // finds nothing to run a second time.
    std::function<void()> next = std::move(m_next);
    m_next = nullptr;
    if (yes && next && cSceneManager::sharedClass()->getCurScene()) next();
    closePopup(nullptr);
}
