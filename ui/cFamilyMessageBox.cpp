// @file The clan feature's message box.
#include "ui/cFamilyMessageBox.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows the clan screens' message boxes on the current scene's popup layer. The public show
// functions turn their keys or result code into text and pass it to the private show, which
// creates the box, loads the layout for its type, fills in the text, sets the command target and
// adds the box to the layer. A box closes through its command handler, through a notice's timer or
// touch, or through closeFamilMessageBox, which finds it by the shared tag.
constexpr int kOpenActionType = 3;
constexpr int kButtonSound = 7;
const char* const kFile = "spr/pop_common.q7spr";

struct Layout {
    const char* scene;
    bool dim;
};
// Indexed by eType, so the rows must keep the order of the enum: eType_Notice is 3 and takes
// "Access_popup", not dimmed. A new type needs a row here and a new upper bound in
// initFamilyMessageBox.
const Layout kLayouts[] = {{"CommonPopup0", true}, {"CommonPopup1", true},       {"CommonPopup0", true},
                           {"Access_popup", false}, {"club_accept", false}, {"club_member_rating", false}};

cUiPopupLayer* CurrentPopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

// Without a string table the key itself is shown; a null key gives the empty text.
std::string textOf(const char* key) {
    if (!key) return std::string();
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

}  // namespace

cFamilyMessageBox* cFamilyMessageBox::node() {
    return init_autorelease(new (std::nothrow) cFamilyMessageBox(), [](cFamilyMessageBox* box) {
        return box->CCQ7Layer::init();
    });
}

bool cFamilyMessageBox::initFamilyMessageBox(eType type) {
    // As unsigned, a negative type becomes a huge number, so this one comparison keeps the table
    // index in range at both ends.
    if (static_cast<unsigned>(type) > eType_MemberGrade) return false;
    const Layout& layout = kLayouts[type];
    if (!CCQ7ResizablePopupEx::initWithMultiSceneOfFile(kFile, layout.scene, layout.dim, kOpenActionType)) return false;
    setCommandTarget(this, &cFamilyMessageBox::onCommand);
    if (type == eType_Notice) {
        // The timer runs as an action of the box itself, the same object the callback captures.
        runAction(gfx::Sequence::create(gfx::DelayTime::create(kNoticeSeconds),
                                        gfx::CallFunc::create([this]() { noticeEnd(); }), nullptr));
        enableAutoCloseByTouch(true, true);
    } else {
        preventTouchOutside(true);
    }
    return true;
}

cFamilyMessageBox* cFamilyMessageBox::show(eType type, const char* body, const char* title, int tag, void* target,
                                           CommandFunc func) {
    // Looked up first, so that no box is built when there is no layer to hold it.
    cUiPopupLayer* layer = CurrentPopupLayer();
    if (!layer) return nullptr;
    cFamilyMessageBox* box = node();
    if (!box || !box->initFamilyMessageBox(type)) return nullptr;
    box->resizeWithText(body, title);
    // Must follow the init, which installs onCommand as the default. A target without a function,
    // or a function without a target, leaves that default in place, and the box just closes.
    if (target && func) box->setCommandTarget(target, std::move(func));
    box->setTag(tag);
    layer->addChild(box);
    return box;
}

cFamilyMessageBox* cFamilyMessageBox::showOk(const char* textKey, const char* titleKey, int tag, void* target,
                                             CommandFunc func) {
    // The temporary strings live until show returns, so the pointers into them stay valid
    // throughout the call.
    return show(eType_Ok, textOf(textKey).c_str(), textOf(titleKey).c_str(), tag, target, std::move(func));
}

cFamilyMessageBox* cFamilyMessageBox::showYesNo(const char* textKey, const char* titleKey, int tag, void* target,
                                                CommandFunc func) {
    return show(eType_YesNo, textOf(textKey).c_str(), textOf(titleKey).c_str(), tag, target, std::move(func));
}

cFamilyMessageBox* cFamilyMessageBox::showAccept(const char* textKey, const char* titleKey, int tag, void* target,
                                                 CommandFunc func) {
    return show(eType_Accept, textOf(textKey).c_str(), textOf(titleKey).c_str(), tag, target, std::move(func));
}

cFamilyMessageBox* cFamilyMessageBox::showMemberGrade(const char* textKey, int tag, void* target, CommandFunc func) {
    return show(eType_MemberGrade, textOf(textKey).c_str(), nullptr, tag, target, std::move(func));
}

cFamilyMessageBox* cFamilyMessageBox::showError(int resultCode) {
    // The text is kept in a local because show receives only a pointer into it.
    const Q7String text = cUtil::GetStringForResultCode(resultCode);
    return show(eType_Error, text.c_str(), textOf("s1829").c_str(), kFamilyTag, nullptr, CommandFunc());
}

cFamilyMessageBox* cFamilyMessageBox::showNotice(const char* textKey) {
    return show(eType_Notice, textOf(textKey).c_str(), "", kFamilyTag, nullptr, CommandFunc());
}

void cFamilyMessageBox::closeFamilMessageBox() {
    cUiPopupLayer* layer = CurrentPopupLayer();
    // The cast ignores a node of another class that carries the same tag.
    auto* box = layer ? dynamic_cast<cFamilyMessageBox*>(layer->getChildByTag(kFamilyTag)) : nullptr;
    if (box) box->closePopup(nullptr);
}

// Sender and command are ignored, so every button of a box without its own target does the same.
void cFamilyMessageBox::onCommand(gfx::Node* /*sender*/, void* /*command*/) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    closePopup(nullptr);
}

void cFamilyMessageBox::noticeEnd() { closePopup(nullptr); }
