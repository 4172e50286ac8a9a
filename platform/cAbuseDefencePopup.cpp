// @file The abuse notice.
#include "platform/cAbuseDefencePopup.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "platform/cChannelMessageBox.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/Q7String.h"
#include "ui/create_func.h"

// Builds a layer around a common popup and fills it with a limit notice chosen by the result flags
// in the global state. initNotice() loads the popup, picks title, body and count, replaces the
// placeholders and writes the texts once. After that only onCommand() acts, closing the popup and
// removing the layer.
cAbuseDefencePopup* cAbuseDefencePopup::createAbuseDefencePopup() {
    return init_autorelease(new (std::nothrow) cAbuseDefencePopup(),
                            [](cAbuseDefencePopup* l) { return l->initNotice(); });
}

bool cAbuseDefencePopup::initNotice() {
    if (!gfx::Layer::init()) return false;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup("spr/pop_common.q7spr", "CommonPopup0", false, 1);
    if (!popup) return false;
    addChild(popup);
    m_popup = popup;
    popup->setCommandTarget(this, &cAbuseDefencePopup::onCommand);

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const SGameSceneResultData& result = global->m_stGameSceneResultData;
    std::string title;
    std::string body;
    int64_t count = 0;
    // The friend flag is tested first, so it decides the text and count when both flags are set.
    if (result.m_bFriendAbuse) {
        title = cChannelMessageBox::text("mg4231");
        body = cChannelMessageBox::text("mg4230");
        count = global->GetOptionData(144);
    } else if (result.m_bRoomAbuse) {
        title = cChannelMessageBox::text("mg4231");
        body = cChannelMessageBox::text("mg4232");
        count = global->GetOptionData(190);
    }
    STRINGUTIL::replace(body, "##COUNT##", cUtil::NumToMoney(count, 0, "_"));
    STRINGUTIL::replace(body, "##POINT##", cUtil::NumToMoney(global->GetOptionData(0, 156), 0, "_"));
    // A limit time that has already passed gives a negative difference; -300, for example, is
    // raised to 0. The explicit long long gives both arguments of max one type.
    const long long remaining = std::max<long long>(0, SecondsUntil(global->GetFriendPlayLimitTime(), global->getServerTime()));
    // The time text works on a Q7String built from the body, so the count and points must already
    // be replaced in the body by now.
    Q7String text(body);
    cUtil::GetTimeStr_DISPLAYTIME(remaining, &text);
    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<text>title")) font->setText(title.c_str());
    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<text>body")) font->setText(text.c_str());
    return true;
}

void cAbuseDefencePopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (name != "<btn>yesBtn" && name != "<btn>closeBtn") return;
    // Removing the layer from its parent can release its last reference, so this one holds it
    // until the function ends.
    gfx::RefPtr<cAbuseDefencePopup> keep(this);
    if (m_popup) m_popup->closePopup(nullptr);
    m_popup = nullptr;
    removeFromParentAndCleanup(true);
}
