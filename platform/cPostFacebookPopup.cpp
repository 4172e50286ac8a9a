// @file The Facebook post popup.
#include "platform/cPostFacebookPopup.h"

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Director.h"
#include "host/engine/RenderTexture.h"
#include "host/render/Q7FileUtils.h"
#include "platform/PopupInputField.h"
#include "platform/cKZFacebook.h"
#include "text/NodeHelpers.h"
#include "text/cStringTable.h"

namespace {

// Lets the player type a message and posts it with a picture of the current scene. init loads the
// popup and swaps a control for a text field, the end of the open transition starts a delayed task
// that opens the keyboard, and onCommand captures the scene, posts and closes.
constexpr const char* kKeyboardKey = "cPostFacebookPopup::keyboard";

}  // namespace

bool cPostFacebookPopup::init() {
    // Loading the scene runs the layer's own init again.
    if (m_building) return CCQ7PopupEx::init();
    // Set only around the load, so that the nested init call takes the short way above; without it
    // the scene would be loaded again and again.
    m_building = true;
    const bool loaded = CCQ7PopupEx::initWithMultiSceneOfFile("spr/pop_common.q7spr", "CommonPopup2", true, 1);
    m_building = false;
    if (!loaded) return false;
    setCommandTarget(this, &cPostFacebookPopup::onCommand);
    m_textField = popupinput::replaceControl(this, "<text>body", "mg1812", 12.0f, -1);
    if (!m_textField) {
        // Unlike a failed load, a missing input still returns true: the object was built and
        // closes itself.
        closePopup();
        return true;
    }
    if (const cStringTable* table = cSingleton<cStringTable>::getInstance()) {
        const gfx::Color3B colour = table->getFontColor3B("in1246");
        if (gfx::Node* input = m_textField->getTrackNode()) input->setColor(colour);
    }
    return true;
}

void cPostFacebookPopup::onEnterTransitionDidFinish() {
    CCQ7PopupEx::onEnterTransitionDidFinish();
    scheduleOnce(
        [this](float) {
            // Tested when the task runs, because init can leave the field null.
            if (m_textField) m_textField->onClickTrackMode(true);
        },
        0.5f, kKeyboardKey);
}

void cPostFacebookPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Keeps the popup alive until the method returns, even if closing drops the last other
    // reference.
    gfx::RefPtr<cPostFacebookPopup> keep(this);
    if (name == "<btn>okBtn") {
        // The file name is fixed, so each capture uses the same path in the temporary folder.
        const std::string path = Q7FileUtils::GetTempPath() + kCaptureName;
        const std::string text = m_textField ? m_textField->getContext() : std::string();
        cSceneBase* scene = cSingleton<cSceneManager>::sharedClass()->getCurScene();
        const gfx::Size window = gfx::Director::getInstance()->getWinSize();
        gfx::RenderTexture* capture =
            scene ? ccq7CreateCaptureImage(scene, 0, 0, static_cast<int>(window.width), static_cast<int>(window.height))
                  : nullptr;
        // The post is made only once the picture is on disk. Without a scene, a capture or a saved
        // file it is left out, and the popup closes all the same.
        if (capture && capture->saveToFile(path)) cKZFacebook::facebookPostImage(kPostState, text, path);
        closePopup();
    } else if (name == "<btn>closeBtn") {
        closePopup();
    }
}
