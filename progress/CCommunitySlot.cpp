// @file One community link row.
#include "progress/CCommunitySlot.h"

#include <new>
#include <string>

#include "core/cSoundManager.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Fills one link row from a community record and reacts to its button. `SetCommunityInfo` keeps a
// copy of the record, and `OnCommand` later reads the link and open kind from that copy. Each
// accepted press plays the sound and is told to the script manager before a link is opened.
constexpr float kCommandDelay = 0.3f;
constexpr int kCommandDelayTag = 10009;
constexpr int kButtonSound = 7;
constexpr int kOpenInBrowser = 12;

// Without a string table the key itself is shown.
std::string Text(const std::string& key) {
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    return strings ? strings->getText(key.c_str()) : key;
}

}  // namespace

CCommunitySlot* CCommunitySlot::node() {
    return gfx::init_autorelease(new (std::nothrow) CCommunitySlot(), [](CCommunitySlot* slot) {
        if (!slot->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        // Commands are connected only once the layout has loaded; a failed load makes the factory
        // answer null.
        slot->setCommandTarget(slot, &CCommunitySlot::OnCommand);
        return true;
    });
}

void CCommunitySlot::SetCommunityInfo(const CCommunityInfo& info) {
    m_info = info;
    if (CCQ7Sprite* icon = getControlAsCCQ7Sprite("<scene>icon")) icon->setSceneWithName(info.cIconSceneName.c_str());
    if (CCQ7Font* text = getControlAsCCQ7Font("<text>text")) text->setText(Text(info.cMentString).c_str());
    if (CCQ7Font* go = getControlAsCCQ7Font("<_text>Go")) go->setText(Text(info.cBtnString).c_str());
}

void CCommunitySlot::OnCommand(gfx::Node*, void* command) {
    // The check also starts the delay, so a second press within 0.3 seconds is dropped before
    // sound, script and link.
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return;
    const std::string name = static_cast<const char*>(command);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>Go" && m_info.iOpenKind == 0) cUtil::runActionLink(kOpenInBrowser, m_info.cLinkUrl, 0);
}
