// @file The server maintenance notice.
#include "ui/cMaintainancePopup.h"

#include <cstdio>
#include <cstring>

#include "core/IProgressServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Layer.h"
#include "ui/cMaintainanceRewardItem.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kKeyBack = 6;
// The limit decides both the text key and whether the tick is scheduled, so a text that counts
// down and a running countdown go together.
constexpr int64_t kCountdownAbove = 5;  ///< seconds left above which the popup ticks
constexpr float kPidNoticeSeconds = 1.0f;

bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

}  // namespace

cMaintainancePopup* cMaintainancePopup::show(std::string kind, int64_t endTime, std::vector<int>& rewards) {
    // `init` runs inside `create` and may already have scheduled the countdown before the popup
    // has a parent.
    cMaintainancePopup* popup = create_func<cMaintainancePopup>::create(kind, endTime, rewards);
    if (!popup) return nullptr;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) {
        // Built but nowhere to show: its countdown is dropped and it dies with the autorelease pool.
        popup->cleanup();
        return nullptr;
    }
    layer->addChild(popup);
    return popup;
}

bool cMaintainancePopup::init(std::string kind, int64_t endTime, std::vector<int>& rewards) {
    // An empty reward list selects the scene without item layers.
    const char* scene = rewards.empty() ? "checkout_noreward" : "checkout";
    if (!initWithMultiSceneOfFile("spr/pop_store.q7spr", scene, true, 1)) return false;
    setCommandTarget(this, &cMaintainancePopup::onCommand);
    preventTouchOutside(true);
    m_message.clear();
    m_endTime = 0;
    setIsKeypad_closePopupEnabled(false);
    // Comes last because `setMessage` looks up layers and the text control of the layout loaded
    // above.
    setMessage(kind, endTime, rewards);
    return true;
}

// Picks one of two keys per kind: "update" with 6 s left gives "mg1461", with 5 s left "mg1458". A
// kind other than "update" and "emergency" falls through to the last pair.
const char* cMaintainancePopup::messageKey(const std::string& kind, int64_t remaining) {
    const bool counting = remaining > kCountdownAbove;
    if (kind == "update") return counting ? "mg1461" : "mg1458";
    if (kind == "emergency") return counting ? "mg1463" : "mg1460";
    return counting ? "mg1462" : "mg1459";
}

int64_t cMaintainancePopup::remainingSeconds() {
    // The server's clock: the end time comes from the server.
    return SecondsUntil(m_endTime, cGlobal::sharedClass()->getServerTime());
}

void cMaintainancePopup::setMessage(const std::string& kind, int64_t endTime, std::vector<int>& rewards) {
    m_endTime = endTime;
    const int64_t remaining = remainingSeconds();
    m_rewards = rewards;
    const bool odd = m_rewards.size() % 2 == 1;
    // The layout numbers its layers from 1 and has separate sets for odd and even counts: three
    // rewards use item1 to item3, two use item_1 and item_2. A reward whose layer does not exist
    // is skipped, and the others keep their places.
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), odd ? "<layer>item%d" : "<layer>item_%d", static_cast<int>(i + 1));
        CCQ7Layer* layer = getControlAsCCQ7Layer(name);
        if (!layer) continue;
        cMaintainanceRewardItem* item = cMaintainanceRewardItem::node();
        if (item && item->initItem(m_rewards[i])) layer->addChild(item);
    }
    // With 5 s or less nothing is scheduled, so the notice stays until the player presses a
    // button.
    if (remaining > kCountdownAbove) schedule(GFX_SCHEDULE_SELECTOR(cMaintainancePopup::update), 1.0f);
    m_message = cSingleton<cStringTable>::sharedClass()->getText(messageKey(kind, remaining)).c_str();
    updateMessage();
}

void cMaintainancePopup::updateMessage() {
    // The time is filled into a copy, because `m_message` must keep its placeholders for the next
    // tick.
    Q7String text(m_message.c_str());
    cUtil::GetTimeStr_DISPLAYTIME(remainingSeconds(), &text);
    if (CCQ7FontEx* font = getControlAsCCQ7FontEx("<text>text0")) font->setText(text.c_str());
}

void cMaintainancePopup::update(float) {
    // With 2 s left the text is drawn again; with 1 s or less, including an end time already past,
    // the popup closes.
    if (remainingSeconds() > 1) {
        updateMessage();
        return;
    }
    // The tick stops first, so that it cannot ask for the scene change a second time.
    unschedule(GFX_SCHEDULE_SELECTOR(cMaintainancePopup::update));
    close();
}

void cMaintainancePopup::close() {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->ChangeScene(SCENE_INTRO, false);
}

void cMaintainancePopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    if (isCommand(command, "<btn>closeBtn") || isCommand(command, "<btn>okBtn")) {
        close();
    } else if (isCommand(command, "<btn>showPID")) {
        // The flag is not reset, so later presses only play the sound.
        if (m_showPID) return;
        m_showPID = true;
        const std::string id = cGlobal::sharedClass()->getloginUUID();
        cUtil::SetCurrentClipboardData(id.c_str());
        ProgressServices().ShowNoticeBox(id.c_str(), kPidNoticeSeconds);
    } else if (isCommand(command, "<btn>community")) {
        cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        if (!tables) return;
        // The first row with link priority 1 is opened and the rest are ignored; without such a
        // row the button does nothing more.
        for (const CCommunityInfo& row : tables->getCommunityInfoList()) {
            if (row.iMtLinkPriority != 1) continue;
            cUtil::runActionLink(12, row.cLinkUrl, 0);
            return;
        }
    }
}

void cMaintainancePopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    // Holds a reference because the base handling may release the popup, and `onCommand` still
    // runs on it afterwards.
    gfx::RefPtr<cMaintainancePopup> keep(this);
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    // A writable array, since the command parameter is a `void*` and a string literal would need
    // its const cast away.
    static char closeBtn[] = "<btn>closeBtn";
    onCommand(this, static_cast<void*>(closeBtn));  // the handler, not the layer's text form
}
