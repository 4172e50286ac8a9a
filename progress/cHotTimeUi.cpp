// @file The hot-time panel of the result popup.
#include "progress/cHotTimeUi.h"

#include "ui/CCQ7Font.h"

const char* cHotTimeUi::showSceneOf(int32_t flags) {
    switch (flags) {
        case kFlagSpecial: return "Reward_Special_time_eft_show";
        case kFlagHot | kFlagSpecial: return "Reward_hot_special_eft_show";
        default: return "Reward_hot_time_eft_show";
    }
}

bool cHotTimeUi::init(bool hot, bool special) {
    m_flags = (hot ? kFlagHot : 0) | (special ? kFlagSpecial : 0);
    return initWithMultiSceneOfFile("spr/pop_result.q7spr", showSceneOf(m_flags), true);
}

void cHotTimeUi::setInfo(const char* timeText, gfx::Node*, const GAMEOVERUSERINFO*) {
    if (CCQ7Font* time = getControlAsCCQ7Font("<_text>time")) time->setText(timeText ? timeText : "");
}
