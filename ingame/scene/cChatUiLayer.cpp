// @file The chat window.
#include "ingame/scene/cChatUiLayer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/SceneTypes.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "data/cRoom.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Menu.h"
#include "host/render/Q7StringUtil.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/hud/cChatReportPopup.h"
#include "net/MsgClasses_Field.h"
#include "net/cNet.h"
#include "text/StringTableData.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/Q7String.h"
#include "ui/cMessageBox.h"

namespace {

// Runs a chat window: it builds the log, the input field and the quick-chat rows, sends what is
// typed and redraws after changes. Log lines enter through AddChat into the list shared in
// cGlobal, and UpdateChat then rebuilds the rows from that list, so the window keeps no copy of
// its own. Typed text goes through sendChat, which checks the channel, trims and filters the text,
// and hands it to the room scene or to the network. InitChatUiLayer has to run after node(),
// because it loads the layers and creates the field the other methods work on. m_roomChatMode
// decides whether the buttons serve chatting or macro editing, and the quick-chat rows call back
// into the window that built them.
const char* const kChatFile = "spr/ChatUI.q7spr";
const char* const kStyleKey = "in1337";
const char* const kUpdateButtonTask = "chat.updateButton";
constexpr int kSoundClick = 7;
constexpr int kDebugInfoTag = 3;
constexpr float kScrollTime = 0.075f;
constexpr int kCountStandardMacros = 8;

// Without a string table the key itself is returned, so a label then shows for example "s1668"
// instead of staying blank.
std::string text(const char* key) {
    if (!gStrTable) return key;
    return gStrTable->getText(key).c_str();
}

// Numbered strings are looked up under "s" plus the number, so 2309 becomes the key "s2309". The
// longest int gives 12 characters plus the terminator, which fits the 16 bytes.
std::string textOf(int number) {
    char key[16];
    std::snprintf(key, sizeof key, "s%d", number);
    return text(key);
}

cGlobal* global() { return cSingleton<cGlobal>::getInstance(); }
cRoom* room() { return cSingleton<cRoom>::getInstance(); }

// Returns 0 while there is no player record. AppendToGlobalLog also treats a user id of 0 as a
// line with nobody behind it.
int64_t ownUserId() {
    cGlobal* g = global();
    cPlayer* me = g ? g->GetMyPlayerInfo() : nullptr;
    return me ? me->getUserUid() : 0;
}

// Missing global data or options count as chat being on.
bool ignoreChat() {
    cGlobal* g = global();
    cOption* option = g ? g->getOption() : nullptr;
    return option && option->isIgnoreChat();
}

cSceneBase* currentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScene() : nullptr;
}

// Returns -1 when there is no current scene, so callers can compare the result with a scene id
// without a null check of their own.
int currentSceneId() {
    cSceneBase* scene = currentScene();
    return scene ? static_cast<int>(scene->getSceneID()) : -1;
}

void playClick() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
}

void refreshImeFocus() {
    cDevice::RefreshImeFocus("");
}

/// Seats the game scene reports present, other than the own one.
std::vector<int64_t> otherSeatedUsers() {
    std::vector<int64_t> users;
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    CSceneGame* game = data ? data->getGameScene() : nullptr;
    cRoom* r = room();
    if (!game || !r) return users;
    const int64_t me = ownUserId();
    // The seat must be reported by the game scene and also have a player in the room. Without a
    // game scene the list stays empty, and the friend and clan checks then rest on the observer
    // lists alone.
    for (int seat = 0; seat < 4; ++seat) {
        if (!game->CheckPlayerPNum(seat)) continue;
        cPlayer* player = r->GetPlayerInfo(seat);
        if (player && player->getUserUid() != me) users.push_back(player->getUserUid());
    }
    return users;
}

}  // namespace

cChatUiLayer* cChatUiLayer::node() {
    return gfx::init_autorelease(new cChatUiLayer(), [&](cChatUiLayer* made) { return made->init(); });
}

bool cChatUiLayer::init() { return CCQ7UILayerEx::init(); }

// The field holds this window as a plain delegate pointer, so the pointer is cleared before the
// reference is given up. Otherwise a field kept alive elsewhere could still report keyboard events
// to a destroyed window.
cChatUiLayer::~cChatUiLayer() {
    unschedule(kUpdateButtonTask);
    if (m_textField) {
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
}

// The new field is retained before the old one is released, so an object that depends on the old
// field cannot vanish in between. Setting the same field again returns early and leaves the
// reference count as it is.
void cChatUiLayer::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

void cChatUiLayer::show(CCQ7UILayerEx* layer, const char* name, bool visible) {
    if (gfx::Node* control = layer ? layer->getControl(name) : nullptr) control->setVisible(visible);
}

// Works on menu items alone: a control of another type fails the cast and is left unchanged, as is
// a missing layer or control.
void cChatUiLayer::enable(CCQ7UILayerEx* layer, const char* name, bool enabled) {
    if (auto* item = dynamic_cast<gfx::MenuItem*>(layer ? layer->getControl(name) : nullptr)) item->setEnabled(enabled);
}

void cChatUiLayer::setTitle(const char* value) {
    if (m_textField) m_textField->setTitle(value);
}

void cChatUiLayer::endTrackMode() {
    if (m_textField) m_textField->onClickTrackMode(false);
}

// Resets the state, loads the layers, creates the text field and then applies cut-off, mode and
// channel. The order matters: SetChatCutoff and switchMultiScene act through m_textField,
// m_chatList and m_chatInput, and skip whatever is still null. The user macros are cleared here as
// well, so building the window again drops them.
void cChatUiLayer::InitChatUiLayer() {
    m_reportPopup = nullptr;
    m_chatTip = nullptr;
    m_delMacroMsg = nullptr;
    m_reportTargetId.clear();
    m_showChatTip = m_showUserMacroTip = true;
    m_lastChatReportTime = 0;
    m_chatAreaPosY = m_chatAreaHeight = 0;
    m_cancelChatInput = false;
    m_baseChatArea = gfx::Rect();
    clearUserMacro();

    if (initWithMultiSceneOfFile(kChatFile, "chatBody")) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    // The backdrop starts fully transparent and fades to an alpha of 130 within 0.1 seconds. Its z
    // order of -1 keeps it behind the list at 0 and the input at 3.
    if (gfx::LayerColor* dim = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 0))) {
        dim->setContentSize(gfx::Director::getInstance()->getLogicalWindowSize());
        dim->runAction(gfx::FadeTo::create(0.1f, 130));
        addChild(dim, -1);
    }
    if ((m_chatList = CCQ7UILayerEx::simpleUI(kChatFile, "chat_List"))) {
        m_chatList->setCommandTarget(this, &cChatUiLayer::onUiCommand);
        addChild(m_chatList, 0);
        // Remembers the authored scroll area before any keyboard change. resizeChatArea computes
        // from this base each time, so repeated resizing does not add up.
        if (gfx::Node* scroll = m_chatList->getControl("<scroll>chatList"))
            m_baseChatArea = gfx::Rect(scroll->getPosition().x, scroll->getPosition().y, scroll->getContentSize().width,
                                       scroll->getContentSize().height);
    }
    if ((m_chatInput = CCQ7UILayerEx::simpleUI(kChatFile, "chat_input"))) {
        m_chatInput->setCommandTarget(this, &cChatUiLayer::onUiCommand);
        addChild(m_chatInput, 3);
        show(m_chatInput, "<scene>112", false);
        m_inputHeight = m_chatInput->getContentSize().height;
    }
    if ((m_chatTip = CCQ7UILayerEx::simpleUI(kChatFile, "Qchat_tip"))) addChild(m_chatTip, 3);

    // The authored label serves as a template: its size, position and anchor are copied to the
    // real input and its own text is emptied. If the label is missing, no text field is created
    // and the window works as a plain log.
    if (auto* place = dynamic_cast<CCQ7Font*>(m_chatInput ? m_chatInput->getControl("<text>chat") : nullptr)) {
        place->setText("");
        const _stringTableData* style = gStrTable ? gStrTable->getTableData(kStyleKey) : nullptr;
        // The font comes from the style entry if it names one, otherwise from the input layer. The
        // size falls back to 12 when the style is missing or its size is not positive.
        const std::string font = style && style->font ? std::string(style->font) : m_chatInput->getFontName();
        const float size = style && style->size > 0 ? static_cast<float>(style->size) : 12.0f;
        CTextFieldTTFExt* input = CTextFieldTTFExt::textFieldWithPlaceHolder(text("s1668").c_str(),
                                                                             place->getContentSize(), 0, font.c_str(), size);
        CTextField* field = input ? CTextField::create() : nullptr;
        if (field) {
            input->setSendChatCallback([this]() { callbackSendChat(); });
            // A style colour with alpha 0 counts as not set and leaves the input's own colour.
            if (style && style->color.a != 0) input->setColor(gfx::Color3B(style->color.r, style->color.g, style->color.b));
            input->setCharacterLimit(kMaxChatChars);
            input->setPosition(place->getPosition());
            input->setAnchorPoint(place->getAnchorPoint());
            field->setIsScreenMove(true);
            field->addChild(input);
            field->setTrackNode(input);
            field->setTexts("", "");
            field->setIsEnabled(true);
            field->setPosition(gfx::Vec2(0, 0));
            field->setCustomIMEDelegate(this);
            field->setResizeChatAreaCallback([this](RESIZE_INFO info) { resizeChatArea(info); });
            field->setRefreshButton([this]() { refreshButton(); });
            field->UpdateInputLimit(kMaxChatChars);
            field->setTextFieldAboveKeyBoard(false, false, kMaxChatChars, "s2741", "s2742");
            field->setExtendArea(0);
            m_chatInput->addChild(field, 2);
            m_textInput = input;
            setTextField(field);
        }
    }
    SetChatCutoff(ignoreChat());
    ClearInput();
    // eUserMacroCount is one past the last slot index and so means that no macro slot is being
    // edited.
    m_currentEditField = eUserMacroCount;
    switchMultiScene(eChatMode);
    cRoom* r = room();
    // An observer starts in the clan channel if a clan member is present and otherwise in the
    // friend channel. The friend channel is not checked here, because sendChat checks the chosen
    // channel again before sending.
    if (r && r->getGameObserver()) {
        setChatMode(IsEnableModeToSendChat(kChatKindClan) ? kChatKindClan : kChatKindFriend);
    } else {
        setChatMode(kChatKindRoom);
    }
}

void cChatUiLayer::ShowChat(bool visible) {
    setVisible(visible);
    if (!visible) return;
    // The popup is a child found by tag while m_reportPopup is a plain pointer to it, so the
    // pointer must be cleared together with the removal.
    removeChildByTag(kReportPopupTag);
    m_reportPopup = nullptr;
    ClearInput();
    UpdateChat();
    // Runs after UpdateChat because with chat cut off it empties the shared log and the drawn rows
    // again. With chat on it enables the field and starts track mode.
    SetChatCutoff(ignoreChat());
    if (CCQ7UILayer* bg = m_chatTip ? dynamic_cast<CCQ7UILayer*>(m_chatTip) : nullptr)
        if (gfx::Node* scene = bg->getControl("<scene>bg")) {
            scene->setVisible(true);
            if (auto* sprite = dynamic_cast<CCQ7Sprite*>(scene)) {
                // Rewinding first makes the tip animation start from its beginning each time the
                // window is shown.
                sprite->aniSetCurrentTime(0);
                sprite->playAnimation();
            }
        }
}

// ---- log ----

void cChatUiLayer::AppendToGlobalLog(const _ChatInfo& entry) {
    cGlobal* g = global();
    if (!g) return;
    g->m_chatList.push_back(entry);
    while (g->m_chatList.size() > static_cast<size_t>(kMaxChatLog)) g->m_chatList.pop_front();
    const int64_t me = ownUserId();
    for (const _ChatInfo& line : g->m_chatList) {
        if (line.userUID == me || line.isSystem || line.userUID == 0) continue;  // no one to report
        const bool known = std::any_of(g->m_ReportTargetList.begin(), g->m_ReportTargetList.end(),
                                       [&](const _ReportTargeInfo& t) { return t.name == line.name; });
        if (!known) g->m_ReportTargetList.push_back({line.name, line.userUID});
    }
}

void cChatUiLayer::AddChat(bool mine, const char* name, const char* line, int64_t userId, int kind, bool system) {
    _ChatInfo entry;
    entry.name = name ? name : "";
    entry.text = line ? line : "";
    entry.userUID = userId;
    entry.isMine = mine;
    entry.chatKind = kind;
    entry.isSystem = system;
    AppendToGlobalLog(entry);
    UpdateChat();
}

// Works out prefix and colour from the entry alone, without touching a window. System lines win
// over everything and are red. Other lines take prefix and colour from their channel, and an own
// line then replaces the colour but keeps the prefix. For example, a friend-channel line is cyan
// (40, 255, 255) when another user wrote it and yellow (253, 255, 40) when the own user did. An
// unknown channel gives no prefix and leaves the colour to the control.
cChatUiLayer::RowLook cChatUiLayer::rowLookOf(const _ChatInfo& entry, int64_t ownId) {
    RowLook look;
    std::string prefix;
    if (entry.isSystem) {
        prefix = text("mg14079");
        look.color = gfx::Color3B(255, 40, 40);
        look.colored = true;
    } else {
        const char* key = nullptr;
        switch (entry.chatKind) {
            case kChatKindRoom: key = "mg14080"; look.color = gfx::Color3B(255, 255, 255); break;
            case kChatKindFriend: key = "mg14082"; look.color = gfx::Color3B(40, 255, 255); break;
            case kChatKindClan: key = "mg14081"; look.color = gfx::Color3B(255, 40, 255); break;
            default: break;
        }
        if (key) {
            Q7String label(text(key).c_str());
            label.Replace("##USERNAME##", entry.name.c_str());
            prefix = label.c_str();
            look.colored = true;
        }
        if (entry.userUID == ownId) {
            look.color = gfx::Color3B(253, 255, 40);
            look.colored = true;
        }
    }
    look.text = prefix + " " + entry.text;
    return look;
}

void cChatUiLayer::UpdateChat() {
    // Nothing is rebuilt during macro editing. Code that returns to chatting must therefore switch
    // the mode first and call UpdateChat afterwards, as the close button does.
    if (m_roomChatMode != eChatMode) return;
    makeChatLog();
    makeMacroButtons();
}

// Rebuilds all rows from the shared log and scrolls to the newest. An empty log returns before the
// rows are touched, which is why SetChatCutoff empties the scroll layer itself.
void cChatUiLayer::makeChatLog() {
    cGlobal* g = global();
    if (!g || ignoreChat() || g->m_chatList.empty()) return;
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(m_chatList ? m_chatList->getControl("<scroll>chatList") : nullptr);
    if (!scroll) return;
    scroll->removeAllItems();
    for (const _ChatInfo& entry : g->m_chatList) {
        cChatField* row = cChatField::node();
        if (row && row->InitChatField(entry)) scroll->addItem(row);
    }
    scroll->scrollToItemByIndex(static_cast<int>(g->m_chatList.size()) - 1, 0, kScrollTime);
}

// ---- modes ----

void cChatUiLayer::setChatMode(int mode) {
    m_chatMode = mode;
    show(m_chatInput, "<btn>player", mode == kChatKindRoom);
    show(m_chatInput, "<btn>clan", mode == kChatKindClan);
    show(m_chatInput, "<btn>friend", mode == kChatKindFriend);
}

// The room channel needs a running game for the user. The friend and clan channels need one
// matching person, first looked for among the other seats and then among the observers. Unknown
// channels and missing room or global data give false.
bool cChatUiLayer::IsEnableModeToSendChat(int mode) {
    cRoom* r = room();
    cGlobal* g = global();
    if (!r || !g) return false;
    switch (mode) {
        case kChatKindRoom: return r->IsPlayingGames();
        case kChatKindFriend:
            for (int64_t uid : otherSeatedUsers())
                if (g->GetRelationshipFromFriendsList(uid) != 0) return true;
            return r->IsHaveFriendFromObserverList();
        case kChatKindClan:
            for (int64_t uid : otherSeatedUsers())
                if (g->GetRelationshipFromClanMemerList(uid) != 0) return true;
            return r->IsHaveClanMemeberFromObserverList();
        default: return false;
    }
}

// ---- sending ----

bool cChatUiLayer::sendChat() {
    std::string line = m_textField ? m_textField->getContext() : std::string();
    if (line.empty()) return false;
    if (line == "/display debuginfo") {
        if (cZoneManager* zones = cSingleton<cZoneManager>::getInstance()) {
            // The command toggles the flag. When that switches it off, the info node already on
            // the scene has to be removed here by its tag.
            zones->setShowDebugInfo(!zones->getShowDebugInfo());
            if (!zones->getShowDebugInfo())
                if (cSceneBase* scene = currentScene()) scene->removeChildByTag(kDebugInfoTag);
        }
        return false;
    }
    if (!IsEnableModeToSendChat(m_chatMode)) {
        const char* key = m_chatMode == kChatKindClan ? "mg14087" : m_chatMode == kChatKindFriend ? "mg14088" : "mg14086";
        // The refusal is added as a system line with user id 0, so it is drawn in red and its
        // sender does not become a report target.
        AddChat(false, "", text(key).c_str(), 0, kChatKindRoom, true);
        return false;
    }
    // The limit counts characters while the string is resized in bytes, so the index is converted
    // first. Cutting at byte 30 could split a multi-byte UTF-8 character.
    const int cut = q7UTF8CharIndex(line.c_str(), kMaxChatChars);
    if (cut > 0) line.resize(static_cast<size_t>(cut));
    if (cGlobal* g = global()) {
        char masked[1024] = {};
        g->getBadFilter()->CheckBadChat(line, masked, sizeof masked, "*");
        // An empty result buffer leaves the trimmed text as it was; otherwise the filter's output
        // replaces it.
        if (masked[0] != '\0') line = masked;
    }
    if (m_roomChatMode == eChatMode) {
        cGlobal* g = global();
        const ROOMINFO* info = g ? g->getRoomInfo() : nullptr;
        const int roomNum = info ? info->RoomNum : 0;
        // Before the room has a number its chat stays in the room scene; otherwise it goes to the server.
        cSceneBase* scene = currentScene();
        // showChatMessage comes last because it displays the line as a side effect, so it must run
        // only once the other conditions hold. With room number 5 it is not called and the line
        // goes to the network. If it returns false, the line also takes the network path.
        const bool shown = roomNum <= 0 && scene && currentSceneId() == SCENE_ROOM &&
                           scene->showChatMessage(ownUserId(), line.c_str());
        cNet* net = shown ? nullptr : cSingleton<cNet>::getInstance();
        if (net) {
            cPlayer* me = g ? g->GetMyPlayerInfo() : nullptr;
            net->SendCS_CHATDATA(roomNum, ownUserId(), static_cast<char>(m_chatMode), line.c_str(), 0,
                                 me ? me->UI.stCharInfo.itemInfoUID : 0);
        }
        setTitle("");
    }
    return true;
}

// Runs when the text field itself asks to send, unlike the send button. On success it also sets
// the cancel flag and resets the input method's text, so the sent line does not linger there.
void cChatUiLayer::callbackSendChat() {
    if (sendChat()) {
        setVisible(false);
        m_cancelChatInput = true;
        setTitle("");
        refreshImeFocus();
        endTrackMode();
    } else {
        setVisible(true);
    }
}

void cChatUiLayer::onUiCommand(gfx::Node* sender, void* data) { OnCommand(sender, static_cast<const char*>(data)); }

void cChatUiLayer::OnCommand(gfx::Ref* /*sender*/, const char* command) {
    if (!command) return;
    playClick();
    const std::string c = command;
    if (c == "<btn>send") {
        if (sendChat()) {
            setVisible(false);
            endTrackMode();
        } else {
            setVisible(true);
        }
    } else if (c == "<btn>cancle") {
        // Cancel and erase act only while chatting; during macro editing they do no more than play
        // the click.
        if (m_roomChatMode != eChatMode) return;
        setVisible(false);
        m_cancelChatInput = true;
        setTitle("");
        refreshImeFocus();
        endTrackMode();
    } else if (c == "<btn>erase") {
        if (m_roomChatMode != eChatMode) return;
        setTitle("");
        refreshImeFocus();
        m_cancelChatInput = true;
    } else if (c == "<btn>112") {
        openReportPopup();
    } else if (c == "<btn>Qcahtadd") {
        switchMultiScene(eMacroEditMode);
    } else if (c == "<btn>closeMacro" || c == "<btn>complete") {
        switchMultiScene(eChatMode);
        UpdateChat();
    } else if (c == "<btn>ok") {
        // The macro must be stored before the mode switch, because the switch ends track mode on
        // the field whose text addMacro reads.
        addMacro();
        switchMultiScene(eMacroEditMode);
        UpdateChat();
    } else if (c == "<btn>chatoff" || c == "<btn>chaton") {
        cGlobal* g = global();
        if (cOption* option = g ? g->getOption() : nullptr) {
            // The button's name tells the current state, not the one it leads to: "chaton" is
            // visible while chat is on, and pressing it turns the cut-off on. The option is saved
            // and then read back, so the window follows what the option object reports.
            option->setIsChatCutoff(c == "<btn>chaton");
            option->SaveData();
            SetChatCutoff(option->isIgnoreChat());
        }
    } else if (c == "<btn>player" || c == "<btn>clan" || c == "<btn>friend") {
        // One press steps through the channels from room to clan to friend and back to room. The
        // three buttons take turns being visible, so they behave like a single button.
        switch (m_chatMode) {
            case kChatKindRoom: setChatMode(kChatKindClan); break;
            case kChatKindClan: setChatMode(kChatKindFriend); break;
            case kChatKindFriend: setChatMode(kChatKindRoom); break;
            default: break;
        }
    }
}

// ---- cut-off, buttons, modes ----

void cChatUiLayer::SetChatCutoff(bool on) {
    show(m_chatInput, "<btn>chatoff", on);
    show(m_chatInput, "<btn>chaton", !on);
    show(m_chatInput, "<btn>send", !on);
    show(m_chatInput, "<scene>ds_send", on);
    if (auto* label = dynamic_cast<CCQ7Font*>(m_chatInput ? m_chatInput->getControl("<text>chat") : nullptr))
        label->setText(on ? text("mg5088").c_str() : "");
    if (on) {
        if (cGlobal* g = global()) g->m_chatList.clear();
        if (auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(m_chatList ? m_chatList->getControl("<scroll>chatList") : nullptr))
            scroll->removeAllItems();
    }
    if (m_textField) {
        // The field is enabled or disabled before track mode follows with the same state.
        m_textField->setIsEnabled(!on);
        m_textField->onClickTrackMode(!on);
    }
    setTitle("");
    ClearInput();
}

void cChatUiLayer::ClearInput() { show(m_chatInput, "<btn>cancle", true); }

void cChatUiLayer::refreshButton() {
    // Dropping the pending task first means that a burst of changes leads to a single update, 0.1
    // seconds after the last one.
    unschedule(kUpdateButtonTask);
    scheduleOnce([this](float) { UpdateButton(); }, 0.1f, kUpdateButtonTask);
}

void cChatUiLayer::UpdateButton() {
    const bool typed = m_textField && !m_textField->getContext().empty();
    if (m_roomChatMode == eChatMode) {
        show(m_chatInput, "<btn>ok", false);
        show(m_chatInput, "<btn>erase", true);
        enable(m_chatInput, "<btn>send", typed);
        enable(m_chatInput, "<btn>112", true);
    } else {
        show(m_chatInput, "<btn>erase", false);
        show(m_chatInput, "<btn>ok", true);
        enable(m_chatInput, "<btn>ok", typed);
        enable(m_chatInput, "<btn>112", false);
    }
    // Must stay last: it overrides the chat branch above, which enables this button, for the
    // in-game scene.
    if (currentSceneId() == SCENE_INGAME) enable(m_chatInput, "<btn>112", false);
}

void cChatUiLayer::TextFieldAttachWithIME() {
    m_cancelChatInput = false;
    UpdateButton();
}

void cChatUiLayer::TextFieldDetachWithIME() { UpdateButton(); }

// The new mode is stored first because UpdateButton and resizeChatArea read it. Any value other
// than eChatMode is treated as macro editing. An open report popup is closed in both directions.
void cChatUiLayer::switchMultiScene(int mode) {
    const roomChatMode before = m_roomChatMode;
    m_roomChatMode = mode == eChatMode ? eChatMode : eMacroEditMode;
    const bool chat = m_roomChatMode == eChatMode;
    if (m_chatList) m_chatList->setVisible(chat);
    if (m_chatInput) m_chatInput->setVisible(chat);
    UpdateButton();
    if (!chat) {
        endTrackMode();
        // The tip appears only on entry from chatting. Ending track mode can lead back here
        // through resizeChatArea, and that inner call already finds the editing mode set, so it
        // shows no second tip.
        if (before != eMacroEditMode) showUserMacroTips();
    }
    removeChildByTag(kReportPopupTag);
    m_reportPopup = nullptr;
}

// Moves the bottom of the log up by the keyboard height and shortens the log by the same amount,
// so the top edge stays put. With an input height of 80, a base height of 600 and a keyboard of
// 300, the area starts at 380 and is 300 high, ending at 680. Without the keyboard it starts at
// 80, is 600 high and also ends at 680.
void cChatUiLayer::resizeChatArea(RESIZE_INFO info) {
    if (info.show) {
        m_chatAreaPosY = info.height + m_inputHeight;
        m_chatAreaHeight = m_baseChatArea.size.height - info.height;
    } else {
        m_chatAreaPosY = m_inputHeight;
        m_chatAreaHeight = m_baseChatArea.size.height;
        // Leaving track mode hides the keyboard again: run the switch once, not from its own hide.
        if (isVisible() && m_roomChatMode == eMacroEditMode && !m_resizing) {
            m_resizing = true;
            switchMultiScene(eMacroEditMode);
            m_resizing = false;
        }
    }
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(m_chatList ? m_chatList->getControl("<scroll>chatList") : nullptr);
    if (!scroll) return;
    scroll->setClippingRect(gfx::Rect(m_baseChatArea.origin.x, m_chatAreaPosY, m_baseChatArea.size.width, m_chatAreaHeight));
    cGlobal* g = global();
    if (g && !g->m_chatList.empty())
        scroll->scrollToItemByIndex(static_cast<int>(g->m_chatList.size()) - 1, 0, kScrollTime);
}

// ---- quick chat ----

void cChatUiLayer::clearUserMacro() {
    for (std::string& macro : m_userMacros) macro.clear();
}

// Rebuilds the list in a fixed order: the add row, the filled user macros in slot order, then the
// eight standard rows. Empty slots produce no row.
void cChatUiLayer::makeMacroButtons() {
    auto* scroll = dynamic_cast<CCQ7ScrollLayer*>(m_chatList ? m_chatList->getControl("<scroll>chatMacroList") : nullptr);
    if (!scroll) return;
    scroll->removeAllItems();
    if (cChatMacroField* row = cChatMacroField::node()) {
        row->InitBtnField(this);
        scroll->addItem(row);
    }
    for (const std::string& macro : m_userMacros) {
        if (macro.empty()) continue;
        if (cChatMacroField* row = cChatMacroField::node()) {
            row->InitChatUserMacroField(macro, this);
            scroll->addItem(row);
        }
    }
    for (int i = 0; i < kCountStandardMacros; ++i) {
        if (cChatMacroField* row = cChatMacroField::node()) {
            row->InitChatMacroField(i, this);
            scroll->addItem(row);
        }
    }
}

void cChatUiLayer::pickMacroText(const std::string& message) {
    // While the keyboard is up the text is passed through the input method; otherwise it is
    // written straight into the field. The buttons are updated afterwards because the send button
    // depends on the field being non-empty.
    if (m_textField && m_textField->getShowKeyboard()) {
        cDevice::RefreshImeFocus(message.c_str());
    } else {
        setTitle(message.c_str());
    }
    UpdateButton();
}

// Takes the text out of the field and clears it whatever the filter decides. A verdict of 2 opens
// a message box and stores nothing. Equal texts are not merged, so the same macro can fill two
// slots.
void cChatUiLayer::addMacro() {
    if (m_roomChatMode != eMacroEditMode || !m_textField) return;
    const std::string typed = m_textField->getContext();
    cGlobal* g = global();
    const int verdict = g ? g->getBadFilter()->CheckBadChat(typed, false) : 0;
    setTitle("");
    if (verdict == 2) {
        m_errorPopup = cMessageBox::ShowMessageBox(0, "mg3822", "s1974", this, &cChatUiLayer::OnRetry);
        return;
    }
    if (typed.empty()) return;
    // The first free slot keeps the new macro; with all six taken the oldest gives way.
    auto slot = std::find_if(std::begin(m_userMacros), std::end(m_userMacros), [](const std::string& m) { return m.empty(); });
    if (slot == std::end(m_userMacros)) {
        // Rotating by one moves the oldest entry to the end, where it is overwritten. With A to F
        // stored, adding G leaves B, C, D, E, F, G.
        std::rotate(std::begin(m_userMacros), std::begin(m_userMacros) + 1, std::end(m_userMacros));
        slot = std::end(m_userMacros) - 1;
    }
    *slot = typed;
}

void cChatUiLayer::showUserMacroTips() {
    m_showUserMacroTip = false;
    CCQ7ResizablePopupEx* tip = CCQ7ResizablePopupEx::simplePopup(kChatFile, "Qchat_alert", false, 3);
    if (!tip) return;
    int last = -1;
    for (int i = 0; i < eUserMacroCount; ++i)
        if (!m_userMacros[i].empty()) last = i;
    if (auto* label = dynamic_cast<CCQ7Font*>(tip->getControl("<text>text"))) label->setText(text(last < 0 ? "s2231" : "s2237").c_str());
    // The tip moves down 47 units for each slot index up to the last filled one. With three macros
    // in slots 0 to 2 it sits 94 units lower; with none or one it stays in place.
    if (last >= 0) tip->setPositionY(tip->getPositionY() - 47.0f * static_cast<float>(last));
    addChild(tip, 4);
    tip->runAction(gfx::Sequence::create(gfx::DelayTime::create(3.0f), gfx::RemoveSelf::create(), nullptr));
}

void cChatUiLayer::hideKeyboard() { endTrackMode(); }

void cChatUiLayer::OnRetry(gfx::Node*, void*) {
    if (m_errorPopup) {
        m_errorPopup->removeFromParent();
        m_errorPopup = nullptr;
    }
}

// ---- rows ----

cChatField* cChatField::node() {
    return gfx::init_autorelease(new cChatField(), [&](cChatField* made) { return made->CCQ7UILayerEx::init(); });
}

// The text is fitted to the label's width with "..." as the ending. The colour is set only if
// rowLookOf chose one, so other rows keep the authored colour.
bool cChatField::InitChatField(const _ChatInfo& entry) {
    if (!initWithMultiSceneOfFile(kChatFile, "chat_field")) return false;
    if (auto* label = dynamic_cast<CCQ7Font*>(getControl("<text>chatfield"))) {
        const cChatUiLayer::RowLook look = cChatUiLayer::rowLookOf(entry, ownUserId());
        label->setTextCanonical(look.text.c_str(), label->getContentSize().width, "...");
        if (look.colored) label->setTextColor(gfx::Color4B(look.color.r, look.color.g, look.color.b, 255));
    }
    return true;
}

cChatMacroField* cChatMacroField::node() {
    return gfx::init_autorelease(new cChatMacroField(),
                                 [&](cChatMacroField* made) { return made->CCQ7UILayerEx::init(); });
}

// The row receives its own button commands and forwards them to the window, which is why the
// window pointer is set here, before any command can arrive.
bool cChatMacroField::build(cChatUiLayer* window) {
    m_window = window;
    if (!initWithMultiSceneOfFile(kChatFile, "autokey")) return false;
    setCommandTarget(this, &cChatMacroField::OnCommand);
    return true;
}

// The label may be shortened for display, so the whole message is kept in a second, hidden
// control. OnCommand reads that control when the row is picked.
void cChatMacroField::setTexts(const std::string& label, const std::string& message) {
    if (auto* shown = dynamic_cast<CCQ7Font*>(getControl("<text>autokey")))
        shown->setTextCanonical(label.c_str(), shown->getContentSize().width, "...");
    if (auto* full = dynamic_cast<CCQ7Font*>(getControl("<text>fullString"))) {
        full->setText(message.c_str());
        full->setVisible(false);
    }
}

// Labels and messages come from separate number ranges for each scene. Index 2 gives label s2309
// and message s2301 in the game, and s2165 and s2185 in the room. In any other scene both stay
// empty. The index must stay within 0 to 7: in the game, message 8 would be s2307, which is
// already the first label.
void cChatMacroField::InitChatMacroField(int index, cChatUiLayer* window) {
    if (!build(window)) return;
    std::string label, message;
    const int scene = currentSceneId();
    if (scene == SCENE_INGAME) {
        label = textOf(2307 + index);
        message = textOf(2299 + index);
    } else if (scene == SCENE_ROOM) {
        label = textOf(2163 + index);
        message = textOf(2183 + index);
    }
    setTexts(label, message);
}

void cChatMacroField::InitChatUserMacroField(const std::string& macro, cChatUiLayer* window) {
    if (!build(window)) return;
    if (gfx::Node* button = getControl("<btn>autokey")) button->setVisible(false);
    setTexts(macro, macro);
}

// Hides both pick buttons and the label, so this row offers the add command and no text to pick.
void cChatMacroField::InitBtnField(cChatUiLayer* window) {
    if (!build(window)) return;
    for (const char* name : {"<btn>autokey", "<btn>Qautokey"})
        if (gfx::Node* button = getControl(name)) button->setVisible(false);
    if (auto* shown = dynamic_cast<CCQ7Font*>(getControl("<text>autokey"))) {
        shown->setText("");
        shown->setVisible(false);
    }
    if (auto* full = dynamic_cast<CCQ7Font*>(getControl("<text>fullString"))) {
        full->setText(text("s2267").c_str());
        full->setVisible(false);
    }
}

void cChatMacroField::OnCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    if (!command || !m_window) return;
    playClick();
    if (std::strcmp(command, "<btn>autokey") == 0 || std::strcmp(command, "<btn>Qautokey") == 0) {
        auto* full = dynamic_cast<CCQ7Font*>(getControl("<text>fullString"));
        // A row without the hidden text control passes an empty string, which clears the input
        // rather than leaving it unchanged.
        m_window->pickMacroText(full ? std::string(full->getText().c_str()) : std::string());
    } else if (std::strcmp(command, "<btn>add_macro") == 0) {
        m_window->switchMultiScene(cChatUiLayer::eMacroEditMode);
    }
}
