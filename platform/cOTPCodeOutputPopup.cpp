// @file The issued transfer code with its remaining validity.
#include "platform/cOTPCodeOutputPopup.h"

#include <cstdio>
#include <new>

#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "platform/cChannelMessageBox.h"
#include "platform/cOTPCodeMessagePopup.h"
#include "platform/cVelmoraEnum.h"
#include "platform/cVelmoraS.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/create_func.h"

namespace {

// Shows an issued code and counts its validity down by frame time. init loads the scene, writes
// the code and starts the tick; tick lowers m_remain and, once it is used up, replaces the popup
// with the expiration box. m_remain also tells cleanup how the popup ended: above zero the code
// was still valid and is given up, otherwise it had run out or no countdown was started.
constexpr const char* kTickKey = "cOTPCodeOutputPopup::tick";
constexpr int kValidityOption = 35;

}  // namespace

cOTPCodeOutputPopup* cOTPCodeOutputPopup::show(const std::string& code) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cOTPCodeOutputPopup* popup =
        init_autorelease(new (std::nothrow) cOTPCodeOutputPopup(), [&](cOTPCodeOutputPopup* p) { return p->init(code); });
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

std::string cOTPCodeOutputPopup::timeText(float secondsLeft) {
    // Fractions are dropped and negative values count as 0: 125.9 becomes 125 and is shown as "02"
    // and "05", while 0.4 already shows "00" and "00".
    const int whole = secondsLeft > 0.0f ? static_cast<int>(secondsLeft) : 0;
    char minutes[16];
    char seconds[16];
    std::snprintf(minutes, sizeof minutes, "%02d", whole / 60);
    std::snprintf(seconds, sizeof seconds, "%02d", whole % 60);
    std::string text = cChannelMessageBox::text("mg1288");
    STRINGUTIL::replace(text, "##OTPMinute##", minutes);
    STRINGUTIL::replace(text, "##OTPSecond##", seconds);
    return text;
}

bool cOTPCodeOutputPopup::init(const std::string& code) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/Connection.q7spr", "OTPOutput", true, 1)) return false;
    setCommandTarget(this, &cOTPCodeOutputPopup::onCommand);
    if (CCQ7Font* text = getControlAsCCQ7Font("<text>OTP")) text->setText(code.c_str());
    // An empty code starts no countdown; m_remain stays 0, so removing the popup gives nothing up.
    if (!code.empty()) {
        const cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
        const long long validity = data ? data->getClientOption(kValidityOption) : -1;
        // Without the data manager, or with an option of 0 or less, the time is 0 and the first
        // tick already leads to the expiration box.
        m_remain = validity > 0 ? static_cast<float>(validity) : 0.0f;
        if (CCQ7Font* text = getControlAsCCQ7Font("<text>time")) text->setText(timeText(m_remain).c_str());
        schedule([this](float dt) { tick(dt); }, kTickKey);
    }
    return true;
}

void cOTPCodeOutputPopup::tick(float dt) {
    m_remain -= dt;
    if (m_remain > 0.0f) {
        if (CCQ7Font* text = getControlAsCCQ7Font("<text>time")) text->setText(timeText(m_remain).c_str());
        return;
    }
    // Stopped first, so that the expiration box is shown once.
    unschedule(kTickKey);
    // Holds a reference until the method returns, since closing can release the popup while its
    // own code is still running.
    gfx::RefPtr<cOTPCodeOutputPopup> keep(this);
    cOTPCodeMessagePopup::showExpiration();
    closePopup();
}

void cOTPCodeOutputPopup::onCommand(gfx::Node*, void*) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    closePopup();
}

void cOTPCodeOutputPopup::cleanup() {
    // The flag is set before the request, so a repeated cleanup does not send it twice. After an
    // expiry m_remain is 0 or less and no request goes out.
    if (m_remain > 0.0f && !m_givenUp) {
        m_givenUp = true;
        cVelmoraS::getOTPCode(cVelmoraEnum::OTP_GIVE_UP);
    }
    CCQ7PopupEx::cleanup();
}
