// @file The settings tab: the twelve basic switches and the push switches.
#pragma once

#include "lobby/cOptionPopup.h"

/// The twelve basic switches ("setting_list_01"): local switches saved to the settings store, account switches
/// sent to the game server as the four user-option bytes.
///
/// Points of attention:
/// - An under-13 player cannot turn on switches 8, 11 and 12 (toast "mg11216"); 8 and 12 show off for them.
/// - Main thread only.
class cOptionSettingBasicView : public cOptionViewInterface, public cOptionUpdateInterface {
public:
    static constexpr int kSwitchCount = 12;
    static cOptionSettingBasicView* create();
    using cOptionViewInterface::update;
    void update() override;
    /// Whether switch N (1 to 12) shows on.
    bool isOn(int number);

protected:
    cOptionSettingBasicView() = default;
    void onCommand(gfx::Node* sender, void* command);
    using cOptionViewInterface::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void setSwitch(int number, bool on);
};

/// The push switches ("setting_list_02"): four switches while the SDK's push settings are known, else Retry.
class cOptionSettingPushView : public cOptionViewInterface, public cOptionUpdateInterface {
public:
    static cOptionSettingPushView* create();
    using cOptionViewInterface::update;
    void update() override;

protected:
    cOptionSettingPushView() = default;
    void onCommand(gfx::Node* sender, void* command);
    using cOptionViewInterface::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
};

/// The settings tab ("setting_01"): the basic switches in "<scroll>01" and the push switches in "<layer>02".
class cOptionSettingView : public cOptionViewInterface, public cOptionUpdateInterface {
public:
    static constexpr int kItemTag = 141;
    static cOptionSettingView* create();
    using cOptionViewInterface::update;
    void update() override;
    cOptionSettingBasicView* getBasicView() const { return m_basic; }
    cOptionSettingPushView* getPushView() const { return m_push; }

protected:
    cOptionSettingView() = default;
    bool initView();
    void onCommand(gfx::Node*, void*) {}
    using cOptionViewInterface::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    cOptionSettingBasicView* m_basic = nullptr;  ///< child of "<scroll>01"
    cOptionSettingPushView* m_push = nullptr;    ///< child of "<layer>02"
};
