// @file Test doubles of the keyboard bridge: a current scene with the keyboard users that record what reaches them.
#pragma once

#include <string>
#include <vector>

#include "clan/cClanChatInputController.h"
#include "clan/cClanHomeScene.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "ingame/scene/cChatUiLayer.h"
#include "platform/cOTPCodeInputPopup.h"
#include "social/cFindFriendInputPopup.h"
#include "social/cGreetingInputPopup.h"
#include "social/cNameInputPopup.h"
#include "ui/CTextField.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cUiPopupLayer.h"

namespace keyboardtest {

/// What reached the keyboard users, in order, e.g. "name track0 ''", "chat hide", "clan show 320 measuring=1".
using Events = std::vector<std::string>;

/// A text field that records the keyboard calls it gets, with its title at that moment.
class RecordingField : public CTextField {
public:
    /// A field titled "typed" (in its text-field track node), owned by the caller (one reference).
    static RecordingField* make(const std::string& who, Events* events) {
        auto* field = new RecordingField(who, events);
        field->init();
        field->setTrackNode(CTextFieldTTFExt::textFieldWithPlaceHolder("", gfx::Size(200, 40), 0, "", 20));
        field->setTitle("typed");
        return field;
    }

    void onClickTrackMode(bool open) override {
        m_events->push_back(m_who + " track" + (open ? "1" : "0") + " '" + getContext() + "'");
        // The keyboard notifications a field sends itself while opening or closing are not the bridge's.
        ++insideTrackMode();
        CTextField::onClickTrackMode(open);
        --insideTrackMode();
    }
    void keyboardWillShow(gfx::IMEKeyboardNotificationInfo& info) override {
        if (insideTrackMode() == 0) {
            m_events->push_back(m_who + " show " + std::to_string(static_cast<int>(info.end.size.height)) +
                                " measuring=" + (getIsClaculatingKeyboardHeight() ? "1" : "0"));
        }
        CTextField::keyboardWillShow(info);
    }
    void keyboardWillHide(gfx::IMEKeyboardNotificationInfo& info) override {
        if (insideTrackMode() == 0) m_events->push_back(m_who + " hide");
        CTextField::keyboardWillHide(info);
    }

private:
    RecordingField(std::string who, Events* events) : m_who(std::move(who)), m_events(events) {}
    static int& insideTrackMode() {
        static int depth = 0;
        return depth;
    }

    std::string m_who;  ///< name in the events
    Events* m_events;   ///< where the events go
};

/// A chat layer that records its commands.
class RecordingChat : public cChatUiLayer {
public:
    static RecordingChat* make(Events* events) {
        auto* chat = new RecordingChat(events);
        chat->init();
        return chat;
    }
    void OnCommand(gfx::Ref* /*sender*/, const char* command) override {
        m_events->push_back(std::string("chat command ") + (command ? command : "(null)"));
    }

private:
    explicit RecordingChat(Events* events) : m_events(events) {}

    Events* m_events;  ///< where the events go
};

/// A scene layer whose chat layer the test chooses.
template <class Base>
class SceneWithChat : public Base {
public:
    static SceneWithChat* make() {
        auto* scene = new SceneWithChat();
        scene->init();
        return scene;
    }
    ~SceneWithChat() override {
        if (m_chat) m_chat->release();
    }
    cChatUiLayer* getChatLayerUI() override { return m_chat; }
    /// Retains the chat layer.
    void setChat(cChatUiLayer* chat) {
        if (chat) chat->retain();
        if (m_chat) m_chat->release();
        m_chat = chat;
    }

private:
    SceneWithChat() = default;

    cChatUiLayer* m_chat = nullptr;  ///< retained
};

using PlainScene = SceneWithChat<cSceneBase>;
using ClanHomeScene = SceneWithChat<cClanHomeScene>;

/// Which keyboard users a scene has.
enum User : unsigned {
    kNamePopup = 1u << 0,        ///< popup tag 125 with a field
    kNamePopupNoField = 1u << 1, ///< popup tag 125 without a field
    kGreetingPopup = 1u << 2,    ///< popup tag 54
    kFindFriendPopup = 1u << 3,  ///< popup tag 131
    kOTPPopup = 1u << 4,         ///< popup tag 526
    kChat = 1u << 5,             ///< the scene's chat layer with a field
    kClanInput = 1u << 6,        ///< child 665 of the scene layer
    kClanHome = 1u << 7,         ///< the scene is the clan home
};

/// A current scene with the chosen keyboard users; the scene manager's current scene until destroyed.
class KeyboardScene {
public:
    KeyboardScene(unsigned users, Events* events) {
        cSceneBase* layer = nullptr;
        if (users & kClanHome) {
            ClanHomeScene* scene = ClanHomeScene::make();
            if (users & kChat) giveChat(scene, events);
            layer = scene;
        } else {
            PlainScene* scene = PlainScene::make();
            if (users & kChat) giveChat(scene, events);
            layer = scene;
        }
        m_scene = layer;
        cUiPopupLayer* popups = layer->getPopupLayer();
        if (users & (kNamePopup | kNamePopupNoField))
            addPopup<cNameInputPopup>(popups, 125, (users & kNamePopup) ? "name" : nullptr, events);
        if (users & kGreetingPopup) addPopup<cGreetingInputPopup>(popups, 54, "greet", events);
        if (users & kFindFriendPopup) addPopup<cFindFriendInputPopup>(popups, 131, "find", events);
        if (users & kOTPPopup) addPopup<cOTPCodeInputPopup>(popups, 526, "otp", events);
        if (users & kClanInput) {
            cClanChatInputController* input = cClanChatInputController::node();
            giveField(input, "clan", events);
            layer->addChild(input, 0, 665);
        }
        cSingleton<cSceneManager>::sharedClass()->m_pCurScene = layer;
    }
    ~KeyboardScene() {
        cSingleton<cSceneManager>::sharedClass()->m_pCurScene = nullptr;
        m_scene->release();
    }
    KeyboardScene(const KeyboardScene&) = delete;
    KeyboardScene& operator=(const KeyboardScene&) = delete;

    cSceneBase* layer() const { return m_scene; }

private:
    template <class Scene>
    static void giveChat(Scene* scene, Events* events) {
        RecordingChat* chat = RecordingChat::make(events);
        giveField(chat, "chat", events);
        scene->setChat(chat);
        chat->release();
    }
    template <class T>
    static void giveField(T* owner, const char* who, Events* events) {
        if (!who) return;
        RecordingField* field = RecordingField::make(who, events);
        owner->setTextField(field);
        field->release();
    }
    template <class T>
    static void addPopup(cUiPopupLayer* popups, int tag, const char* who, Events* events) {
        T* popup = T::node();
        giveField(popup, who, events);
        popups->addChild(popup, 0, tag);
    }

    cSceneBase* m_scene = nullptr;  ///< one reference, released at the end
};

}  // namespace keyboardtest
