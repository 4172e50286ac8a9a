// @file The friend search popup.
#include "social/cFindFriendInputPopup.h"

#include <strings.h>

#include <cstdio>
#include <new>

#include "core/cSoundManager.h"
#include "host/engine/Menu.h"
#include "net/cNet.h"
#include "progress/cNoticeBox.h"
#include "social/SocialCommand.h"
#include "text/StringTableData.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cMessageBox.h"
#include "ui/create_func.h"

namespace {

// Takes a friend code from the player and asks the server for its owner. node() makes the popup,
// InitFindFriendInput() lays a text field over a placeholder control, and the keyboard opens
// shortly after the enter transition. The OK button and the closing of the keyboard both lead to
// checkInputText(), which reads the field, checks it with codeOf() and either sends the request or
// shows a warning. The popup is the field's input delegate, so it unhooks itself before it goes
// away.
const char kFile[] = "spr/find_friend.q7spr";
const char kKeyboardKey[] = "cFindFriendInputPopup::keyboard";
constexpr int kFriendKeyHash = 99;
constexpr int kSoundOk = 52;

// 32 bytes hold any 64-bit number: at most 20 characters with the sign, plus the terminator.
std::string OwnCode() {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(cUtil::GetUserCsCode()));
    return text;
}

}  // namespace

// Two attempts: the full init with the layout, then, if that fails, a fresh object with just the
// base layer's init. InitFindFriendInput() tells the two apart by getUINode().
cFindFriendInputPopup* cFindFriendInputPopup::node() {
    if (auto* popup = gfx::init_autorelease(new (std::nothrow) cFindFriendInputPopup(),
                                            [](cFindFriendInputPopup* p) { return p->init(); }))
        return popup;
    return gfx::init_autorelease(new (std::nothrow) cFindFriendInputPopup(),
                                 [](cFindFriendInputPopup* p) { return p->CCQ7Layer::init(); });
}

bool cFindFriendInputPopup::init() {
    return m_init.run([this] { return initPopup(); }, [this] { return CCQ7PopupEx::init(); });
}

bool cFindFriendInputPopup::initPopup() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "findfriendpop", true, 1)) return false;
    setCommandTarget(this, &cFindFriendInputPopup::OnCommand);
    m_findCode.clear();
    return true;
}

cFindFriendInputPopup::~cFindFriendInputPopup() {
    if (m_textField) {
        // Others may still hold the field after the popup is gone, so its pointer back to the
        // popup is cleared before the popup's own reference is given up.
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
}

// Setting the same field again changes nothing, which keeps the reference count balanced; a new
// field is retained before the old one is released.
void cFindFriendInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

bool cFindFriendInputPopup::InitFindFriendInput() {
    // A popup whose layout is missing altogether stays the bare popup `node()` made.
    if (!getUINode()) return true;
    CCQ7Font* place = getControlAsCCQ7Font("<text>id");
    if (gfx::Node* warning = getControl("<text>warning")) warning->setVisible(false);
    CTextField* field = nullptr;
    CTextFieldTTFExt* input = nullptr;
    if (place) {
        place->setText("");
        const cStringTable* table = cSingleton<cStringTable>::getInstance();
        const _stringTableData* style = table ? table->getTableData("mg1812") : nullptr;
        // Font and size come from the table entry of the placeholder text. Without an entry, or
        // with a size of 0, the popup's own font and size 12 serve.
        const std::string font = style && style->font ? std::string(style->font) : getFontName();
        const float size = style && style->size > 0 ? static_cast<float>(style->size) : 12.0f;
        const std::string placeholder = table ? std::string(table->getText("mg1812").c_str()) : std::string();
        input = CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), place->getContentSize(), 1,
                                                            font.c_str(), size);
        field = input ? CTextField::create() : nullptr;
    }
    // A missing placeholder control, a failed input and a failed field all end here with a null
    // field, so place and input can be used freely below.
    if (!field) {
        closePopup();
        return false;
    }
    gfx::Node* content = place->getParent() ? place->getParent() : this;
    const cStringTable* table = cSingleton<cStringTable>::getInstance();
    const _stringTableData* colour = table ? table->getTableData("in1246") : nullptr;
    // Alpha 0 counts as no colour given; the input then keeps the colour it has.
    if (colour && colour->color.a != 0) input->setColor(gfx::Color3B(colour->color.r, colour->color.g, colour->color.b));
    input->setPosition(place->getPosition());
    input->setCharacterLimit(kInputLimit);
    content->addChild(input);
    // The field follows the input node. Both sit at the placeholder's position, with the field
    // above at z-order 2.
    field->setTrackNode(input);
    field->setTitle("");
    field->setIsEnabled(true);
    field->setPosition(place->getPosition());
    field->setContentSize(place->getContentSize());
    field->setCustomIMEDelegate(this);
    field->UpdateInputLimit(kInputLimit);
    field->setTextFieldAboveKeyBoard(false, false, kInputLimit, "s2741", "s2742");
    content->addChild(field, 2);
    // The member holds its own reference, so it stays valid even if the content node is torn down
    // first.
    setTextField(field);
    if (CCQ7Font* code = getControlAsCCQ7Font("<text>code")) code->setText(OwnCode().c_str());
    return true;
}

void cFindFriendInputPopup::onEnterTransitionDidFinish() {
    CCQ7PopupEx::onEnterTransitionDidFinish();
    scheduleOnce([this](float dt) { onScheduleKeyboardOpen(dt); }, kKeyboardDelay, kKeyboardKey);
}

void cFindFriendInputPopup::onScheduleKeyboardOpen(float) {
    // The popup may have begun to close during the delay; opening the keyboard then would leave it
    // over a vanishing popup.
    if (m_textField && !getIsClosingPopup()) m_textField->onClickTrackMode(true);
}

void cFindFriendInputPopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // The prologue stays silent so that one sound plays per command: OK plays kSoundOk and
    // returns, the rest reach SE_BTNCLICK at the end.
    if (!name || !social::commandPrologue(name, -1)) return;
    gfx::RefPtr<cFindFriendInputPopup> keep(this);
    if (strcasecmp(name, "<btn>ok") == 0) {
        social::playSound(kSoundOk);
        checkInputText();
        return;
    }
    if (strcasecmp(name, "<btn>close") == 0) {
        closePopup();
    } else if (strcasecmp(name, "<btn>copy") == 0) {
        cUtil::SetCurrentClipboardData(OwnCode().c_str());
        cMessageBox::ShowMessageBox(0, "mg4214", "mg3822");
    }
    social::playSound(SE_BTNCLICK);
}

long long cFindFriendInputPopup::codeOf(const std::string& text) {
    if (text.empty() || text.size() > 18) return 0;  // 18 digits always fit 64 bits
    long long value = 0;
    for (char c : text) {
        // A sign or a space is no digit either, so a negative value cannot arise.
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    // "198" gives 198, as 198 = 2 * 99, and "199" gives 0. "0" passes the division test but its
    // value is 0 anyway, the same answer as for no code.
    return value % kFriendKeyHash == 0 ? value : 0;
}

void cFindFriendInputPopup::checkInputText() {
    // Without a field the text is empty, which codeOf() turns into 0, so the player gets the
    // warning.
    m_findCode = m_textField ? m_textField->getContext() : std::string();
    const long long code = codeOf(m_findCode);
    if (code == 0) {
        warningTextAction();
        return;
    }
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ASK_FIND_FIREIND_INFO(code);
}

bool cFindFriendInputPopup::checkButtonTouch(const char* control) const {
    auto* button = dynamic_cast<gfx::MenuItem*>(getControl(control));
    return button && button->isSelected();
}

void cFindFriendInputPopup::warningTextAction() {
    cNoticeBox::ShowNoticeBox(cSingleton<cStringTable>::sharedClass()->getText("mg1296").c_str(), kWarningSeconds);
}

void cFindFriendInputPopup::TextFieldDetachWithIME() {
    // Closing the popup can also take the keyboard away; that must not start a search.
    if (getIsClosingPopup()) return;
    // A held button is about to send its own command. Without this test OK would search twice, and
    // close would search although the player is leaving.
    for (const char* button : {"<btn>ok", "<btn>check", "<btn>close", "<btn>copy"})
        if (checkButtonTouch(button)) return;
    checkInputText();
}

void cFindFriendInputPopup::closePopup(gfx::FiniteTimeAction* action) {
    if (m_textField && !getIsClosingPopup()) {
        // The keyboard goes without searching.
        m_textField->setCustomIMEDelegate(nullptr);
        // The delegate has to be gone before this call: getIsClosingPopup() is still false here,
        // so TextFieldDetachWithIME() would go on to checkInputText().
        m_textField->onClickTrackMode(false);
    }
    CCQ7PopupEx::closePopup(action);
}
