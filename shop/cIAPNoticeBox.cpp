// @file The purchase notice box of the real-money exchange.
#include "shop/cIAPNoticeBox.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "host/engine/Actions.h"
#include "rules/TarnelItemRecords.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"

namespace {

// Builds the purchase notice and lets one box follow a purchase through its states. `create` runs
// `init`, which loads the layout and hands the values to `setInfo`; that method picks the texts by
// type, sets the touch rules and, for a bought or failed notice, starts the timed close. It can be
// called again on a shown box, because it drops the earlier close timer before it applies the new
// type.
constexpr int kTypeInProgress = 1;
constexpr int kTypeBought = 2;
constexpr int kTypeFailed = 3;
constexpr int kActionTagClose = 5081;
constexpr const char* kFile = "spr/pop_common.q7spr";
constexpr const char* kScene = "StoreKit";

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

/// The name of the row: the string-table text of its name key (NUL-padded field).
std::string ItemName(const _ITEM_INFO* item) {
    // The field has a fixed width and may be filled to its last byte, so the whole width is copied
    // first and then cut at the first NUL; a field without one is kept in full.
    std::string key(item->nameKey, sizeof(item->nameKey));
    key.resize(key.find('\0') == std::string::npos ? key.size() : key.find('\0'));
    return std::string(Text(key.c_str()).c_str());
}

}  // namespace

cIAPNoticeBox* cIAPNoticeBox::create(int kind, const _ITEM_INFO* item, int code) {
    return gfx::init_autorelease(new (std::nothrow) cIAPNoticeBox(),
                                 [&](cIAPNoticeBox* made) { return made->init(kind, item, code); });
}

bool cIAPNoticeBox::init(int kind, const _ITEM_INFO* item, int code) {
    const bool built = initWithMultiSceneOfFile(kFile, kScene, false, 0);
    // A missing layout leaves a bare box: the exchange still sees its state and rules.
    if (!built && !CCQ7Layer::init()) return false;
    setInfo(kind, item, code);
    setTag(kTag);
    return true;
}

const char* cIAPNoticeBox::failureTextKey(int code) {
    switch (code) {
        case 0: return "mg2594";
        case -100: return "mg13061";
        case 2: return "mg3653";
        case 4: return "mg3655";
        default: return "s1781";
    }
}

void cIAPNoticeBox::setTexts(const char* titleKey, const std::string& text) {
    if (CCQ7Font* title = getControlAsCCQ7Font("<_text>title")) title->setText(titleKey ? Text(titleKey).c_str() : "");
    if (CCQ7Font* desc = getControlAsCCQ7Font("<_text>desc")) desc->setText(text.c_str());
}

void cIAPNoticeBox::setInfo(int kind, const _ITEM_INFO* item, int code) {
    m_kind = kind;
    m_itemId = item ? item->itemInfoUID : 0;
    m_code = code;
    // A timer left from an earlier bought or failed state would otherwise close the box under its
    // new type, such as a purchase now in progress.
    stopActionByTag(kActionTagClose);
    switch (kind) {
        case kTypeInProgress:
            setTexts("mg13054", Text("mg13055").c_str());
            preventTouchOutside(true);
            enableAutoCloseByTouch(false, false);
            return;
        case kTypeBought: {
            cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
            const bool inGame = scenes && scenes->getCurSceneID() == SCENE_INGAME;
            Q7String text = Text(inGame ? "mg13066" : "mg13053");
            if (item) text.Replace("##ITEM_NAME##", ItemName(item).c_str());
            setTexts("mg13052", text.c_str());
            break;
        }
        case kTypeFailed: {
            Q7String text = Text(failureTextKey(code));
            // The mark is filled whichever key was chosen: code 7 has no case of its own, so it
            // takes "s1781" with "7" in place of the mark.
            text.Replace("##CODE##", std::to_string(code).c_str());
            setTexts("mg3843", text.c_str());
            break;
        }
        default:
            // The null key gives an empty title without a table lookup.
            setTexts(nullptr, std::string());
            preventTouchOutside(false);
            enableAutoCloseByTouch(false, false);
            return;
    }
    // Bought and failed: a touch anywhere closes the box, and so does the end of its time.
    preventTouchOutside(false);
    enableAutoCloseByTouch(true, true);
    gfx::Action* close = gfx::Sequence::create(gfx::DelayTime::create(kCloseSeconds),
                                               gfx::CallFunc::create([this]() { closePopup(nullptr); }), nullptr);
    // The tag is what lets a later `setInfo` find and stop this close.
    close->setTag(kActionTagClose);
    runAction(close);
}
