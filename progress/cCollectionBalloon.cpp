// @file The general text balloon.
#include "progress/cCollectionBalloon.h"

#include <cstring>
#include <new>
#include <string>

#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/create_func.h"

namespace {

// Builds a text balloon from a layout file. Both Init methods load the layout and settle the text,
// then share build, which sizes the balloon and turns on closing by touch; they differ in whether
// the text is looked up as a string key.
constexpr int kBackKey = 6;
constexpr int kOpenAction = 3;

std::string Lookup(const std::string& key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    // Without a string table the key itself is returned, so the balloon still has something to
    // show.
    return table ? std::string(table->getText(key.c_str()).c_str()) : key;
}

}  // namespace

cCollectionBalloon* cCollectionBalloon::node() {
    return init_autorelease(new (std::nothrow) cCollectionBalloon(), [](cCollectionBalloon* balloon) {
        return balloon->init();
    });
}

cCollectionBalloon::~cCollectionBalloon() = default;

bool cCollectionBalloon::init() {
    if (!CCQ7Layer::init()) return false;
    preventTouchOutside(false);
    enableAutoCloseByTouch(false, false);
    return true;
}

std::string cCollectionBalloon::messageText(const char* message) {
    const std::string text = message ? message : "";
    // Text longer than kMaxKeyLength can't be a key and is shown as it is; null counts as empty.
    if (text.empty() || text.size() > kMaxKeyLength) return text;
    return Lookup(text);
}

bool cCollectionBalloon::InitWithMessage(const char* file, const char* scene, const char* message,
                                         int resizeDirection) {
    if (!initWithMultiSceneOfFile(file, scene, false, kOpenAction)) return false;
    std::string text;
    // With no message, the text already in the layout's body serves as the key.
    if (!message || !*message) {
        if (CCQ7Font* body = getControlAsCCQ7Font("<_text>body")) text = Lookup(body->getText().c_str());
    } else {
        text = messageText(message);
    }
    return build(text, resizeDirection);
}

bool cCollectionBalloon::InitWithText(const char* file, const char* scene, const char* text, int resizeDirection) {
    if (!initWithMultiSceneOfFile(file, scene, false, kOpenAction)) return false;
    // The text is shown literally, even if it matches a key.
    return build(text ? text : "", resizeDirection);
}

bool cCollectionBalloon::build(const std::string& text, int resizeDirection) {
    // The maximum size applies only when both sides are positive, and must be set before the text
    // is measured below.
    if (m_clBalloonMaxSize.width > 0.0f && m_clBalloonMaxSize.height > 0.0f) {
        setMaxPopupSize(m_clBalloonMaxSize);
        setGuaranteeWidthOnLinebreak(true);
    }
    enableAutoCloseByTouch(false, true);
    setTextAndResize(Q7String(text.c_str()), nullptr);
    setResizeDiretion(resizeDirection);
    return true;
}

void cCollectionBalloon::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode == kBackKey) closePopup();
}
