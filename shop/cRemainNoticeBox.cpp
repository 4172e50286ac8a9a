// @file The notice that counts left-over purchases granted at login.
#include "shop/cRemainNoticeBox.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cSoundManager.h"
#include "shop/ShopUi.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"

// Shows a popup whose body text carries a running count of grants. `init` loads the layout, resets
// the counter and runs `AddChangeRemainCount` once, so a fresh box already reads 1; later calls on
// the same box raise the number in place. Button commands arrive in `OnCommand`, which closes the
// box on its ok button.
cRemainNoticeBox* cRemainNoticeBox::node() {
    return init_autorelease(new (std::nothrow) cRemainNoticeBox(), [](cRemainNoticeBox* box) { return box->init(); });
}

bool cRemainNoticeBox::init() {
    // The file build calls init() again: that inner call is the layer's own.
    if (m_building) return CCQ7PopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile("spr/pop_common.q7spr", "CommonPopup2", true, 3);
    m_building = false;
    if (!built) return false;
    m_count = 0;
    setCommandTarget(this, &cRemainNoticeBox::OnCommand);
    AddChangeRemainCount();
    return true;
}

void cRemainNoticeBox::AddChangeRemainCount() {
    ++m_count;
    // Fetches the table text anew, because the text already on screen no longer holds the
    // placeholder.
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mg3436");
    text.Replace("##Count##", std::to_string(m_count).c_str());
    if (CCQ7Font* body = getControlAsCCQ7Font("<text>body")) body->setText(text.c_str());
}

void cRemainNoticeBox::OnCommand(gfx::Node*, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (shopui::CommandDelayed()) return;
    shopui::ToTutorial(name);
    cSingleton<cSoundManager>::sharedClass()->PlaySE(SE_BTNCLICK, false);
    if (name == "<btn>okBtn") closePopup(nullptr);
}
