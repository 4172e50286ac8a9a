// @file The common message box.
#include "core/IScriptServices.h"
#include "core/ISocialServices.h"
#include "core/IStoryModeServices.h"
#include "ui/cMessageBox.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/SceneTypes.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cProbe.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "host/engine/Director.h"
#include "host/engine/Event.h"
#include "host/render/Q7Log.h"
#include "net/MsgWireRecords.h"
#include "net/cNet.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/Q7String.h"
#include "ui/cUiPopupLayer.h"

// Builds message boxes from string keys, shows them on the current scene's popup layer and answers
// their buttons. A box is made empty, `InitMessageBox` loads its layout and installs the default
// handler, the texts are looked up and the box is resized to them, and finally it is added to a
// layer. Captions and special handlers have to follow `InitMessageBox`, which would otherwise
// replace the handler and has yet to load the controls. The handlers end by closing the box,
// changing the scene or leaving the application. This pointer is shared by the two leave boxes and
// keeps a second one from opening; the destructor clears it.
cMessageBox* cMessageBox::pTerminateMessageBox = nullptr;

namespace {

constexpr int kOpenActionType = 3;
constexpr int kKeyBack = 6;
constexpr float kMaxWidthShare = 0.75f;

const char* const kYesBtn = "<btn>yesBtn";
const char* const kNoBtn = "<btn>noBtn";
const char* const kOkBtn = "<btn>okBtn";
const char* const kCloseBtn = "<btn>closeBtn";
const char* const kYesCaption = "<_text>yesBtnText";
const char* const kNoCaption = "<_text>noBtnText";

/// Layout file and multi-scene of each box type.
struct Layout {
    const char* file;
    const char* scene;
};
// Indexed by the box type, so the order is a contract with the callers: type 1 is "CommonPopup1"
// and type 5 is "TutorialPopup". `SetBtnText` repeats the upper limit of 6 and has to follow when
// an entry is added.
const Layout kLayouts[] = {
    {"spr/pop_common.q7spr", "CommonPopup0"}, {"spr/pop_common.q7spr", "CommonPopup1"},
    {"spr/pop_common.q7spr", "CommonPopup13"}, {"spr/pop_common.q7spr", "CommonPopup2"},
    {"spr/pop_common.q7spr", "CommonPopup3"}, {"spr/tutorial.q7spr", "TutorialPopup"},
    {"spr/tutorial.q7spr", "TutorialPopup_1"},
};


bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

// Turns a key into text. A null key gives an empty string; without a string table the key itself
// is returned, so a box can still show something.
std::string textOf(const char* key) {
    if (!key) return std::string();
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key);
}

cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

cUiPopupLayer* CurrentPopupLayer() {
    cSceneManager* scenes = Scenes();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

/// The text with every `token` replaced by `value`.
std::string replaced(std::string text, const std::string& token, const std::string& value) {
    // The search resumes behind the inserted value, so a nickname that itself contains the token
    // is not replaced again and the loop ends. The token must not be empty, as an empty one is
    // found at each position without end; the callers pass fixed tokens.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

}  // namespace

// --- the box ---

cMessageBox* cMessageBox::node() {
    // Only the plain layer is initialised here. Layout, handler and tag come with
    // `InitMessageBox`, which each maker calls next.
    return init_autorelease(new (std::nothrow) cMessageBox(), [](cMessageBox* box) { return box->CCQ7Layer::init(); });
}

cMessageBox::~cMessageBox() {
    // The comparison matters: an ordinary box that dies while a leave box is open must not clear
    // the pointer. Clearing it here also covers a leave box that was built but found no popup
    // layer.
    if (pTerminateMessageBox == this) pTerminateMessageBox = nullptr;
}

void cMessageBox::InitMessageBox(int type) {
    m_type = type;
    // The cast to unsigned rejects negative types with the same comparison, as -1 becomes a huge
    // number. An unknown type loads no layout but still receives the settings below.
    if (static_cast<unsigned>(type) < sizeof(kLayouts) / sizeof(kLayouts[0])) {
        CCQ7ResizablePopupEx::initWithMultiSceneOfFile(kLayouts[type].file, kLayouts[type].scene, true,
                                                      kOpenActionType);
    }
    const gfx::Size window = gfx::Director::getInstance()->getWinSize();
    // Limits the width to three quarters of the window: a 1280 x 720 window allows a box of 960 x
    // 720. It has to be set before the makers resize the box to its text.
    setMaxPopupSize(gfx::Size(window.width * kMaxWidthShare, window.height));
    preventTouchOutside(true);
    // The default handler; a caller's own target or a special handler replaces it later.
    useHandler(&cMessageBox::OnCommand);
    setTag(kMessageBoxTag);
    m_giftName.clear();
    setIsKeypad_closePopupEnabled(false);
}

void cMessageBox::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    cSceneManager* scenes = Scenes();
    // Back is ignored while the scene manager has the key switched off.
    if (!scenes || !scenes->GetKeyBackEnable()) return;
    // The base handling may drop the last reference to the box, which still has to send the close
    // command.
    gfx::RefPtr<cMessageBox> keep(this);
    CCQ7ResizablePopupEx::onKeyReleased(keyCode, event);
    sendCommand(kCloseBtn);
}

void cMessageBox::SetBtnText(const char* yesKey, const char* noKey) {
    // Type 2 and types outside 0 to 6 keep the captions as they are; the cast also catches
    // negative types.
    if (m_type == 2 || static_cast<unsigned>(m_type) > 6) return;
    // A null key leaves that caption untouched, which one-button boxes use for the second key.
    if (CCQ7Font* yes = yesKey ? getControlAsCCQ7Font(kYesCaption) : nullptr) yes->setText(textOf(yesKey).c_str());
    if (CCQ7Font* no = noKey ? getControlAsCCQ7Font(kNoCaption) : nullptr) no->setText(textOf(noKey).c_str());
}

void cMessageBox::playButtonSound() { cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false); }

// Passes null through, so the show operations can hand over the result of a maker directly.
// Without a popup layer the answer is null too, and the caller must not take that box as shown.
cMessageBox* cMessageBox::addOnTop(cMessageBox* box, int tag) {
    if (!box) return nullptr;
    cUiPopupLayer* layer = CurrentPopupLayer();
    if (!layer) {
        Q7Log("cMessageBox: no popup layer in the current scene, the box is not shown");
        return nullptr;
    }
    layer->addChild(box, kMessageBoxZOrder, tag);
    return box;
}

// --- show operations ---

cMessageBox* cMessageBox::prepareBox(int type, const char* textKey, const char* titleKey, void* target,
                                     CommandFunc func) {
    cMessageBox* box = node();
    if (!box) return nullptr;
    // The listener receives the keys as given, before they are turned into text.
    if (cProbe::Listener* probe = cProbe::listener()) probe->messageBoxMade(textKey ? textKey : "", titleKey ? titleKey : "");
    box->InitMessageBox(type);
    // The caller's handler is installed only when both target and function are given; otherwise
    // `OnCommand` stays and the buttons just report and close. It has to follow `InitMessageBox`,
    // which sets that default.
    if (target && func) box->setCommandTarget(target, std::move(func));
    return box;
}

cMessageBox* cMessageBox::CreateMessageBox(int type, const char* textKey, const char* titleKey, void* target,
                                           CommandFunc func) {
    cMessageBox* box = prepareBox(type, textKey, titleKey, target, std::move(func));
    if (!box) return nullptr;
    // The strings are held in locals because the resize call takes pointers into them.
    const std::string body = textOf(textKey);
    const std::string title = textOf(titleKey);
    // A missing title is passed on as null and not as an empty text.
    box->resizeWithText(body.c_str(), titleKey ? title.c_str() : nullptr);
    return box;
}

cMessageBox* cMessageBox::ShowMessageBoxNotAddChild(int type, const char* textKey, const char* titleKey, void* target,
                                                    CommandFunc func) {
    return CreateMessageBox(type, textKey, titleKey, target, std::move(func));
}

cMessageBox* cMessageBox::ShowMessageBox(int type, const char* textKey, const char* titleKey, void* target,
                                         CommandFunc func) {
    return addOnTop(CreateMessageBox(type, textKey, titleKey, target, std::move(func)), kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowMessageBox(int type, const char* textKey, const char* titleKey, gfx::Node* parent,
                                         void* target, CommandFunc func) {
    // Tested before the box is made, so a null parent costs nothing. This form does not look for
    // the popup layer.
    if (!parent) return nullptr;
    cMessageBox* box = CreateMessageBox(type, textKey, titleKey, target, std::move(func));
    if (box) parent->addChild(box, kMessageBoxZOrder);
    return box;
}

cMessageBox* cMessageBox::CreateMultiMessageBox(int type, const char* textKey, const char* tailKey,
                                                const char* titleKey, void* target, CommandFunc func) {
    cMessageBox* box = prepareBox(type, textKey, titleKey, target, std::move(func));
    if (!box) return nullptr;
    const std::string body = textOf(textKey);
    const std::string tail = textOf(tailKey);
    const std::string title = textOf(titleKey);
    // Other than the title, a missing tail key is passed on as an empty text.
    box->resizeWithBodyTailText(body.c_str(), tail.c_str(), titleKey ? title.c_str() : nullptr);
    return box;
}

cMessageBox* cMessageBox::ShowMultiMessageBox(int type, const char* textKey, const char* tailKey,
                                              const char* titleKey, void* target, CommandFunc func) {
    return addOnTop(CreateMultiMessageBox(type, textKey, tailKey, titleKey, target, std::move(func)), kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowMessageBoxErrorNotAddChild(const char* textKey, const char* titleKey) {
    // The fallback title also goes through the string table as a key.
    return CreateMessageBox(0, textKey, titleKey ? titleKey : "Error");
}

cMessageBox* cMessageBox::ShowMessageBoxError(const char* textKey, const char* titleKey) {
    return addOnTop(ShowMessageBoxErrorNotAddChild(textKey, titleKey), kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowMessageBoxError(int resultCode) {
    cSceneManager* scenes = Scenes();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    // The layer is looked up before the box is built, so nothing is made that could not be shown.
    cUiPopupLayer* layer = scene ? scene->getPopupLayer() : nullptr;
    if (!layer) {
        Q7Log("cMessageBox: no popup layer in the current scene for result code %d", resultCode);
        return nullptr;
    }
    const Q7String text = cUtil::GetStringForResultCode(resultCode);
    // The text for the result code is handed over in place of a key and goes through `textOf` once
    // more, so what appears is the table's answer to that text.
    cMessageBox* box = CreateMessageBox(0, text.c_str(), "mg1305");
    if (box) layer->addChild(box);
    return box;
}

CCQ7PopupEx* cMessageBox::ShowMessageBoxContentsOpen(const char* secondText, const char* firstText, void* target,
                                                     CommandFunc func) {
    // The popup is not added to any layer here; the caller has to do that. The two texts are shown
    // as given, without a lookup, and null shows as empty.
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup("spr/pop_store.q7spr", "CommonPopup_Store3", false, 1);
    if (!popup) return nullptr;
    popup->preventTouchOutside(true);
    // The popup closes itself first, then the caller hears of the command.
    popup->setCommandTarget(popup, [popup, target, func](gfx::Node* sender, void* command) {
        playButtonSound();
        // Closing may release the popup while this handler is running; the reference keeps it
        // alive until `target` and `func` have been used.
        gfx::RefPtr<CCQ7PopupEx> keep(popup);
        popup->closePopup(nullptr);
        // A null target suppresses the callback even when a function is given.
        if (target && func) func(sender, command);
    });
    popup->setTag(kMessageBoxTag);
    if (CCQ7Font* first = popup->getControlAsCCQ7Font("<text>text1")) first->setText(firstText ? firstText : "");
    if (CCQ7Font* second = popup->getControlAsCCQ7Font("<text>text2")) second->setText(secondText ? secondText : "");
    return popup;
}

namespace {

/// The leave-the-application box with the handler and the in-game node value.
cMessageBox* terminateBox(void (cMessageBox::*handler)(gfx::Node*, void*), bool inGame) {
    // One leave box at a time: while one exists the answer is null, which `addOnTop` passes on to
    // the caller.
    if (cMessageBox::pTerminateMessageBox) return nullptr;
    cMessageBox* box = cMessageBox::CreateMessageBox(1, "s1724", "s1723");
    if (!box) return nullptr;
    // Set before the box is on a layer. If it cannot be shown, its destructor resets the pointer
    // and a later request can succeed.
    cMessageBox::pTerminateMessageBox = box;
    box->SetBtnText("s1726", "s1725");
    // Replaces the default handler. The lambda may hold the bare pointer because the box is its
    // own command target.
    box->setCommandTarget(box, [box, handler](gfx::Node* n, void* c) { (box->*handler)(n, c); });
    if (inGame) box->setUserValue(0);
    return box;
}

}  // namespace

cMessageBox* cMessageBox::ShowMessageBoxTerminate() {
    return addOnTop(terminateBox(&cMessageBox::OnCommandTerminate, false), kTerminateTag);
}

cMessageBox* cMessageBox::ShowMessageBoxInGameTerminate() {
    return addOnTop(terminateBox(&cMessageBox::OnCommandInGameTerminate, true), kTerminateTag);
}

cMessageBox* cMessageBox::ShowMoveInventory() {
    cMessageBox* box = CreateMessageBox(1, "s1836", "s1835");
    if (!box) return nullptr;
    box->SetBtnText("s1837", "s1838");
    // Set after the box is made, since making it installs `OnCommand`.
    box->useHandler(&cMessageBox::OnCommandMoveInventory);
    return addOnTop(box, kMessageBoxTag);
}

// The default handler stays in place, so without another one set by the caller a press only
// reports the command and closes the box.
cMessageBox* cMessageBox::ShowMoveCubeInventoryNotAddChild() { return CreateMessageBox(0, "mg1342", "mg4033"); }

cMessageBox* cMessageBox::ShowMoveCubeInventory() {
    return addOnTop(ShowMoveCubeInventoryNotAddChild(), kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowMessageBoxZipExtractFail() {
    cMessageBox* box = CreateMessageBox(0, "s4502", "mg3822");
    if (!box) return nullptr;
    // A type 0 box with one caption; the null key leaves the other alone.
    box->SetBtnText("s1726", nullptr);
    box->useHandler(&cMessageBox::OnCommandZipExtractFail);
    return addOnTop(box, kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowMessageBoxTimeLineResult(bool success) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || !global->getReqTimeLine()) return nullptr;
    // The request is used up before the box is built, so one request gives at most one result
    // notice, even if the box cannot be made.
    global->setReqTimeLine(false);
    cMessageBox* box = CreateMessageBox(0, success ? "gs1049" : "gs1050", "gs1048");
    if (!box) return nullptr;
    box->SetBtnText("gs1051", nullptr);
    return addOnTop(box, kMessageBoxTag);
}

cMessageBox* cMessageBox::showMessageDeveloping() { return ShowMessageBox(0, "mg1089", "mg3822"); }

// --- messenger boxes ---

void cMessageBox::setSendTexts(int kind, const std::string& nickname) {
    // String keys for one kind of message. A null body means the kind has no texts here, and a
    // null yes key leaves both captions as the layout has them.
    struct Texts {
        const char* body;
        const char* title;
        const char* yes;
        const char* no;
    };
    // Indexed by the send kind, so rows without texts must stay to keep the later ones in place.
    // Kind 9 takes body "s2008", title "mg3841" and captions "s2079" and "s2078".
    static const Texts kTexts[] = {
        {nullptr, nullptr, nullptr, nullptr},   // 0
        {"s3258", "mg3837", "s1959", "s1958"},  // 1 heart
        {nullptr, nullptr, nullptr, nullptr},   // 2 hearts to all
        {"s3575", "mg3837", "s1959", "s1958"},  // 3 heart to a quiet friend
        {"s2009", "mg3838", "s1959", "s1958"},  // 4 nudge
        {"s3253", "mg3839", "s1959", "s1958"},  // 5 boast
        {"s3252", "mg3840", "s1968", "s1967"},  // 6 social invitation
        {"s2007", "mg3840", "s1968", "s1967"},  // 7 game invitation
        {"s2025", "mg3822", nullptr, nullptr},  // 8 blocked
        {"s2008", "mg3841", "s2079", "s2078"},  // 9 gift
        {nullptr, nullptr, nullptr, nullptr},   // 10 revive gift (its own box)
        {"s3252", "mg3840", "s1710", "s1709"},  // 11 shield invitation
    };
    // The range is tested before the table is read; a kind outside it, or one without a body,
    // leaves the box unchanged.
    if (kind < 1 || kind > 11 || !kTexts[kind].body) return;
    const Texts& texts = kTexts[kind];
    std::string body = textOf(texts.body);
    // The blocked notice is shown without putting a name in.
    if (kind != PLOKA_SEND_TYPE_MESSAGE_BLOCKED) body = replaced(body, "##NICKNAME##", nickname);
    resizeWithText(body.c_str(), textOf(texts.title).c_str());
    if (texts.yes) SetBtnText(texts.yes, texts.no);
}

cMessageBox* cMessageBox::ShowPlokaSendMessageBox(int sendKind, int64_t userId, int64_t value, const std::string& text) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    std::string nickname;
    int boxType = 1;
    // The receiver is looked up among the friends first, then among the bookmarks, where only an
    // entry with friend type 4 is accepted.
    if (cFriendInfo* friendInfo = global->GetFriendInfo(userId)) {
        nickname = friendInfo->getNickName();
        if (friendInfo->getMessageBlocked()) {
            // For a friend who blocks messages the request turns into a notice: a heart (kind 1)
            // becomes kind 8 in a type 0 box. As the command handler has no case for that kind,
            // nothing is sent whichever button is pressed.
            boxType = 0;
            sendKind = PLOKA_SEND_TYPE_MESSAGE_BLOCKED;
        }
    } else {
        cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(userId);
        if (!bookmark || bookmark->getInfo()->friendType != 4) return nullptr;
        nickname = bookmark->getInfo()->nickName();
    }
    cMessageBox* box = node();
    if (!box) return nullptr;
    if (cProbe::Listener* probe = cProbe::listener()) probe->messageBoxMadeWithoutKeys();
    box->InitMessageBox(boxType);
    // Kind and receiver are stored on the box because the handler runs later and reads them from
    // there.
    box->setResultType(sendKind);
    box->setTargetID(userId);
    box->setScore(value);
    box->setImagePath(text);
    if (userId <= 0) return nullptr;
    box->setSendTexts(sendKind, nickname);
    box->useHandler(&cMessageBox::OnCommandPlokaSendMessageBox);
    return addOnTop(box, kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowPlokaSendMessageBox(int sendKind, int64_t userId, const std::string& text) {
    // This form accepts only the revive gift, whose texts are not in the table of `setSendTexts`.
    if (sendKind != PLOKA_SEND_TYPE_REVIVE_GIFT) return nullptr;
    cFriendInfo* friendInfo = cSingleton<cGlobal>::sharedClass()->GetFriendInfo(userId);
    // Unlike the other form, a blocked friend gives no notice and bookmarks are not searched.
    if (!friendInfo || friendInfo->getMessageBlocked() || userId <= 0) return nullptr;
    cMessageBox* box = node();
    if (!box) return nullptr;
    if (cProbe::Listener* probe = cProbe::listener()) probe->messageBoxMadeWithoutKeys();
    box->InitMessageBox(1);
    box->setResultType(PLOKA_SEND_TYPE_REVIVE_GIFT);
    box->setTargetID(userId);
    box->setGiftName(text);
    const std::string body = replaced(textOf("s3732"), "##NICKNAME##", friendInfo->getNickName());
    box->resizeWithText(body.c_str(), textOf("mg3841").c_str());
    box->SetBtnText("s2079", "s2078");
    box->useHandler(&cMessageBox::OnCommandPlokaSendMessageBox);
    return addOnTop(box, kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowAllAutoSendClover(int userCount) {
    // The count is put in before the box is made, so the box receives finished text in place of a
    // key. With 12 users the token becomes "12".
    const std::string body = replaced(textOf("s5370"), "##USERCOUNT##", std::to_string(userCount));
    cMessageBox* box = CreateMessageBox(1, body.c_str(), "mg3825");
    if (!box) return nullptr;
    box->SetBtnText("s2177", "s2178");
    box->useHandler(&cMessageBox::OnCommandAutoSendClover);
    return addOnTop(box, kMessageBoxTag);
}

cMessageBox* cMessageBox::ShowAutoSendClover(cFriendInfo* friendInfo) {
    if (!friendInfo) return nullptr;
    const std::string body = replaced(textOf("s5369"), "##USERNAME##", friendInfo->getNickName());
    cMessageBox* box = CreateMessageBox(1, body.c_str(), "mg3825");
    if (!box) return nullptr;
    // Kind and receiver make the shared send handler treat a yes here like the answer to an
    // ordinary heart box.
    box->setResultType(PLOKA_SEND_TYPE_SPOINT);
    box->setTargetID(friendInfo->getUserUID());
    box->SetBtnText("s2177", "s2178");
    box->useHandler(&cMessageBox::OnCommandPlokaSendMessageBox);
    return addOnTop(box, kMessageBoxTag);
}

// --- command handlers ---

void cMessageBox::OnCommand(gfx::Node* /*sender*/, void* command) {
    playButtonSound();
    ScriptServices().onCommand(static_cast<const char*>(command));
    closeBox();
}

void cMessageBox::OnCommandTerminate(gfx::Node* /*sender*/, void* command) {
    playButtonSound();
    // Yes removes the box and ends the application, no and close only close the box. Any other
    // command just plays the sound.
    if (isCommand(command, kYesBtn)) {
        destroyUI();
        cDevice::Terminate();
    } else if (isCommand(command, kNoBtn) || isCommand(command, kCloseBtn)) {
        closeBox();
    }
}

void cMessageBox::OnCommandInGameTerminate(gfx::Node* sender, void* command) { OnCommandTerminate(sender, command); }

void cMessageBox::OnCommandMoveInventory(gfx::Node* /*sender*/, void* command) {
    answerMoveInventory(command, isCommand(command, kYesBtn));
}

// The caller decides what counts as a yes, because the boxes name that button differently. A yes
// leaves the box open and changes the scene; a no or close closes it.
void cMessageBox::answerMoveInventory(void* command, bool move) {
    playButtonSound();
    if (move) {
        if (cSceneManager* scenes = Scenes()) scenes->ChangeScene(SCENE_MYITEMMAIN, false);
    } else if (isCommand(command, kNoBtn) || isCommand(command, kCloseBtn)) {
        closeBox();
    }
}

void cMessageBox::OnCommandMoveCubeInventory(gfx::Node* /*sender*/, void* command) {
    // Accepts the OK button as well as yes, so it fits boxes with one button or two.
    answerMoveInventory(command, isCommand(command, kOkBtn) || isCommand(command, kYesBtn));
}

void cMessageBox::OnCommandZipExtractFail(gfx::Node* /*sender*/, void* command) {
    playButtonSound();
    // OK and close both end the application, so this box offers no way to carry on.
    if (isCommand(command, kOkBtn) || isCommand(command, kCloseBtn)) {
        destroyUI();
        cDevice::Terminate();
    }
}

// Looks the receiver up again by id, since the friend may have been removed while the box was
// open. Friends take the clover type from the flag, 1 or 0; a bookmark gets 1 in either case.
void cMessageBox::sendHeart(bool gameFriendFlag) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Zeroed at the start, so the name field filled below stays NUL-terminated: the copy leaves at
    // least its last byte untouched.
    SEND_SPOINT_INFO heart{};
    std::string nickname;
    if (cFriendInfo* friendInfo = global->GetFriendInfo(m_targetID)) {
        heart._recvDBConnectID = friendInfo->getDBConnectID();
        heart._recvUserUID = friendInfo->getUserUID();
        heart._cloverType = gameFriendFlag ? 1 : 0;
        heart._snsType = friendInfo->getSnsType();
        nickname = friendInfo->getNickName();
    } else {
        cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(m_targetID);
        if (!bookmark || bookmark->getInfo()->friendType != 4) return;  // the receiver is gone
        const BookMarkFriendInfo* info = bookmark->getInfo();
        heart._recvDBConnectID = info->connectNO;
        heart._recvUserUID = info->friendUserUID;
        heart._cloverType = 1;
        heart._snsType = info->snsType;
        nickname = info->nickName();
    }
    // The receiver's nickname, at most 64 characters, NUL-padded.
    std::memcpy(heart._snsUID, nickname.data(), std::min(nickname.size(), sizeof(heart._snsUID) - 1));
    cSingleton<cNet>::sharedClass()->SendCS_ASK_SEND_SPOINT(&heart, 1);
}

void cMessageBox::OnCommandPlokaSendMessageBox(gfx::Node* /*sender*/, void* command) {
    playButtonSound();
    // The steps below may release the box, and `closeBox` still has to run on it.
    gfx::RefPtr<cMessageBox> keep(this);
    if (isCommand(command, kYesBtn)) {
        // Only yes gets here. Kinds without a case do nothing but close the box, as no and close
        // do.
        switch (m_resultType) {
            case PLOKA_SEND_TYPE_SPOINT:
                // The script side hears of the press before the heart is sent.
                ScriptServices().onCommand("<btn>SEND_TYPE_SPOINT");
                sendHeart(true);
                break;
            case PLOKA_SEND_TYPE_SPOINT_QUIESCENCE:
                sendHeart(false);
                break;
            case PLOKA_SEND_TYPE_PESTER:
                // A nudge is only noted in the player's options; without options it is dropped
                // silently.
                if (cOption* option = cSingleton<cGlobal>::sharedClass()->getOption())
                    option->AddPesterFriend(m_targetID);
                break;
            case PLOKA_SEND_TYPE_BOAST:
                sendBoast();
                break;
            default:
                break;
        }
    }
    closeBox();
}

void cMessageBox::OnCommandAutoSendClover(gfx::Node* /*sender*/, void* /*command*/) {
    playButtonSound();
    gfx::RefPtr<cMessageBox> keep(this);
    SocialServices().autoSendClover();
    closeBox();
}

void cMessageBox::OnCommandStoryModeExit(gfx::Node* /*sender*/, void* /*command*/) {
    playButtonSound();
    // The box is closed first, and no member is used after that, so no extra reference is needed.
    closeBox();
    StoryModeServices().SetStoryModeExit(0, 0, 0, false);
}

// --- confirmations ---

cMessageBox* cMessageBox::ShowConfirmMessageBox(const char* textKey, const char* titleKey,
                                                std::function<void(bool)> answer) {
    // Shared by the listener and the button handler so that the answer is given at most once:
    // whichever comes first takes the function out, and the other finds it empty.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    if (cProbe::Listener* probe = cProbe::listener()) {
        // Registered before the box is built, so the listener can answer even when no box appears.
        // It returns false when the question was already answered.
        probe->confirmationWaiting([once](bool yes) {
            if (!*once) return false;
            // The function is moved out and the shared slot emptied before the call, so a callback
            // that leads back here cannot run it twice. The explicit null is needed because a
            // moved-from `std::function` has no defined content.
            std::function<void(bool)> call = std::move(*once);
            *once = nullptr;
            call(yes);
            return true;
        });
    }
    cMessageBox* box = CreateMessageBox(1, textKey, titleKey);
    if (!box) return nullptr;
    box->setCommandTarget(box, [box, once](gfx::Node*, void* command) {
        playButtonSound();
        // Keeps the box, and with it this handler, alive past `closeBox`.
        gfx::RefPtr<cMessageBox> keep(box);
        // Closed before the answer is given, so the callback may open another box without this one
        // still in the way.
        box->closeBox();
        std::function<void(bool)> call = std::move(*once);
        *once = nullptr;
        // Only the yes button gives true; no, close and Back count as false. If the listener
        // answered earlier, the press merely closes the box.
        if (call) call(isCommand(command, kYesBtn));
    });
    return addOnTop(box, kMessageBoxTag);
}
