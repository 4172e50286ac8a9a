// @file The message boxes of the earlier-edition account take-over.
#include "platform/cAcountJPMessagePopup.h"

#include "core/cGlobal.h"
#include "core/cSceneManager.h"

// Builds the two one-purpose boxes of the take-over through showBox, with handlers that ignore the
// command name, so every command has the same effect. Each closes its box before changing the
// scene.
cChannelMessageBox* cAcountJPMessagePopup::showSuccess() {
    return showBox(0, text("Mg5146"), text("mg4107"), "mg1262", nullptr, kTagSuccess,
                   [](cChannelMessageBox* box, const std::string&) {
                       cSingleton<cGlobal>::sharedClass()->setAfterDisConnect(false);
                       box->close();
                       cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_INTRO, false);
                   });
}

cChannelMessageBox* cAcountJPMessagePopup::showFailure(const std::string& titleKey, const std::string& textKey) {
    // showBox takes the body before the title, the reverse of this method's parameters. The scene
    // is looked up when a button is pressed, not when the box opens.
    return showBox(0, text(textKey.c_str()), text(titleKey.c_str()), "s2177", "s2178", kTagFailure,
                   [](cChannelMessageBox* box, const std::string&) {
                       cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
                       box->close();
                       if (scenes->getCurSceneID() == SCENE_PATCH) scenes->ChangeScene(SCENE_INTRO, false);
                   });
}
