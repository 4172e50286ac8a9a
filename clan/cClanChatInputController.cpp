// @file The clan home's chat input.
#include "clan/cClanChatInputController.h"

#include <cstring>

#include "clan/ClanHomeSupport.h"
#include "clan/ClanScreenSupport.h"
#include "clan/cClanChatViewer.h"
#include "clan/cClanManager.h"
#include "core/cOption.h"
#include "data/cDataFileManager.h"
#include "host/render/Q7StringUtil.h"
#include "net/RequestRecords.h"
#include "net/cNet.h"
#include "text/cBadFilter.h"
#include "ui/CCQ7Font.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cFamilyMessageBox.h"

namespace {

using namespace clanui;
using namespace clanhome;

// Lets the player type a clan chat line and turn the chat on or off. init() puts a real input
// field where the scene has a placeholder label, and keeps it in m_textField, which the other
// methods test for null. A line travels from the button or the field's send callback through
// sendMessage() and preparedLine() to cNet, after which close() takes the controller off its
// parent. The buttons follow two states: whether chat is off, set by setChatMute(), and whether
// text is present, set by updateButton().
constexpr char kInputFile[] = "spr/ChatUI.q7spr";
constexpr char kStyleKey[] = "in1337";
constexpr char kButtonKey[] = "clanChatButton";
constexpr int kClientOptionLineLimit = 77;
constexpr float kButtonDelay = 0.1f;

int LineLimit() { return static_cast<int>(ClientOption(kClientOptionLineLimit)); }

/// The text cut to at most `bytes` bytes without splitting a UTF-8 character.
std::string CutBytes(const std::string& text, size_t bytes) {
    // Past this return, bytes is below the size, so text[end] in the loop is a valid read.
    if (text.size() <= bytes) return text;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // The byte at end starts a character or end is 0. Example: with a limit of 250 and a
    // three-byte character at 249 to 251, end steps back from 250 to 249 and the whole character
    // is dropped.
    return text.substr(0, end);
}

}  // namespace

cClanChatInputController* cClanChatInputController::node() {
    return gfx::init_autorelease(new cClanChatInputController(), [](cClanChatInputController* made) { return made->init(); });
}

cClanChatInputController::~cClanChatInputController() {
    if (m_textField) {
        // The field may outlive the controller if something else retains it, so its pointer back
        // to this object is cleared before the reference is given up.
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
}

// The new field is retained before the old one is released, and setting the same field again
// changes no reference count.
void cClanChatInputController::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

bool cClanChatInputController::init() {
    // While the scene loads, a nested call of init() goes to the base class; without the flag it
    // would start loading the scene again.
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kInputFile, "clan_chat_input");
    m_building = false;
    // Without its scene the controller still sends (an empty layer).
    if (!built && !CCQ7UILayerEx::init()) return false;
    setTouchEnabled(true);
    const int limit = LineLimit();
    if (auto* place = getControlAsCCQ7Font("<text>chat")) {
        place->setText("");
        const _stringTableData* style = gStrTable ? gStrTable->getTableData(kStyleKey) : nullptr;
        const std::string font = style && style->font ? std::string(style->font) : getFontName();
        const float size = style && style->size > 0 ? static_cast<float>(style->size) : kStyleFallbackSize;
        CTextFieldTTFExt* input =
            CTextFieldTTFExt::textFieldWithPlaceHolder(Text("s1668").c_str(), place->getContentSize(), 0, font.c_str(), size);
        CTextField* field = input ? CTextField::create() : nullptr;
        if (field) {
            input->setSendChatCallback([this]() { callbackSendChat(); });
            // An alpha of 0 in the style means no colour is set, and the input keeps its own.
            if (style && style->color.a != 0) input->setColor(gfx::Color3B(style->color.r, style->color.g, style->color.b));
            input->setCharacterLimit(limit);
            input->setPosition(place->getPosition());
            input->setAnchorPoint(place->getAnchorPoint());
            field->addChild(input);
            field->setTrackNode(input);
            field->setIsEnabled(true);
            field->setCustomIMEDelegate(this);
            field->setRefreshButton([this]() { refreshButton(); });
            field->UpdateInputLimit(limit);
            field->setTextFieldAboveKeyBoard(false, false, limit, "s2741", "s2742");
            addChild(field, 2);
            // The parent's child list and m_textField now hold separate references, so the pointer
            // stays valid even if the field is removed from the layer.
            setTextField(field);
        }
    }
    // Must follow setTextField(), because setChatMute() also clears and enables or disables the
    // field.
    updateChatMute();
    setCommandTarget(this, &cClanChatInputController::onInputCommand);
    return true;
}

void cClanChatInputController::open() {
    m_isOpen = true;
    if (m_textField) m_textField->onClickTrackMode(true);
}

void cClanChatInputController::close(bool closeViewer) {
    m_isOpen = false;
    if (closeViewer && m_viewer) m_viewer->closeWithAnimation();
    if (m_textField) m_textField->onClickTrackMode(false);
    removeSafely();
}

// Removal drops the parent's reference; the retain and autorelease pair keeps the object alive
// until the pool drains. A second close() in the same frame finds no parent and stops here.
void cClanChatInputController::removeSafely() {
    // The caller (a command, a touch or the keyboard) still runs: the controller lives until the frame ends.
    if (!getParent()) return;
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// The order matters: the character limit applies to what was typed, and the byte cut comes last
// because masking can change the length. A limit of 0 or less skips the character cut.
std::string cClanChatInputController::preparedLine(const std::string& text, int limit) {
    std::string line = text;
    const int cut = limit > 0 ? q7UTF8CharIndex(line.c_str(), limit) : -1;
    if (cut > 0 && cut < static_cast<int>(line.size())) line.resize(static_cast<size_t>(cut));
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) {
        char masked[1024] = {};
        global->getBadFilter()->CheckBadChat(line, masked, sizeof masked, "*");
        // An empty filter result leaves the line as it was after the character cut.
        if (masked[0] != '\0') line = masked;
    }
    return CutBytes(line, kMaxBytes);
}

void cClanChatInputController::sendMessage() {
    if (ChatOff()) return;
    cClanManager* clans = cSingleton<cClanManager>::sharedClass();
    const std::string typed = m_textField ? m_textField->getContext() : std::string();
    // An empty line sends nothing, is not counted and leaves the input open.
    if (typed.empty()) return;
    // Asked after the mute and empty checks, so those cases never reach the flood control. A
    // refused line is erased too, and the viewer stays open.
    if (!clans->isContinousChatAvailable()) {
        if (m_textField) m_textField->onClickTrackMode(false);
        eraseTextField();
        cFamilyMessageBox::showNotice("mg11296");
        close(false);
        return;
    }
    if (m_textField) m_textField->onClickTrackMode(false);
    const std::string line = preparedLine(typed, LineLimit());
    eraseTextField();
    stCS_FAM_CHAT chat;
    std::memset(&chat, 0, sizeof chat);
    chat.ChatKind = 0;
    // Copies no terminator; the bytes after the text are zero from the memset. The length is at
    // most kMaxBytes, which preparedLine() ensures.
    std::memcpy(chat.ChatData, line.data(), line.size());
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_CHAT(chat);
    close(false);
}

void cClanChatInputController::eraseTextField() {
    if (m_textField) m_textField->setTitle("");
    updateButton(0);
}

void cClanChatInputController::refreshButton() {
    // The text is read when the timer fires, 0.1 seconds later, not when the field reports the
    // change.
    scheduleOnce([this](float dt) { updateButton(dt); }, kButtonDelay, kButtonKey);
}

void cClanChatInputController::updateButton(float) {
    // While chat is off, the buttons stay as setChatMute() left them.
    if (ChatOff()) return;
    const bool typed = m_textField && !m_textField->getContext().empty();
    SetVisible(this, "<scene>send_d", !typed);
    SetVisible(this, "<btn>send", typed);
    SetVisible(this, "<btn>erase_blank", typed);
}

// Clears typed text in both directions. When turning on, it first shows send and erase, then
// updateButton() at the end swaps them for the dimmed send button because the field is now empty.
void cClanChatInputController::setChatMute(bool off) {
    SetVisible(this, "<btn>chatoff", off);
    SetVisible(this, "<scene>send_d", off);
    SetVisible(this, "<btn>chaton", !off);
    SetVisible(this, "<btn>send", !off);
    SetVisible(this, "<btn>erase_blank", !off);
    if (m_textField) {
        m_textField->setTitle("");
        m_textField->setIsEnabled(!off);
    }
    SetText(this, "<text>chat", off ? Text("mg5088") : std::string());
    if (m_viewer) {
        if (off) m_viewer->clearAllMessage();
        m_viewer->updateViewerChatState();
    }
    if (!off) updateButton(0);
}

void cClanChatInputController::updateChatMute() { setChatMute(ChatOff()); }

bool cClanChatInputController::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    if (CCQ7UILayerEx::onTouchBegan(touch, event)) return true;
    // A touch that hits none of the controller's own controls ends the input but returns false, so
    // it is not claimed here.
    if (m_isOpen) close(false);
    return false;
}

void cClanChatInputController::onInputCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, kCommandDelay)) return;
    const std::string cmd = name;
    cOption* option = Options();
    if (cmd == "<btn>send") {
        sendMessage();
    } else if (cmd == "<btn>close") {
        close(false);
    } else if (cmd == "<btn>erase_blank") {
        eraseTextField();
    } else if (cmd == "<btn>chaton" && option) {
        // The button named chaton is the one visible while chat is on, so pressing it turns chat
        // off; chatoff does the reverse.
        option->setIsChatCutoff(true);
        option->SaveData();
        // The state is read back through isIgnoreChat() rather than assumed from the flag just
        // set. close(true) comes last, as it removes this controller.
        setChatMute(option->isIgnoreChat());
        close(true);
    } else if (cmd == "<btn>chatoff" && option) {
        option->setIsChatCutoff(false);
        option->SaveData();
        setChatMute(option->isIgnoreChat());
    }
}
