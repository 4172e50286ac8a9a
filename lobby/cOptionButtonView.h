// @file The account tab of the option popup and its rows of extra buttons.
#pragma once

#include <vector>

#include "data/ClientLobbyRecords.h"
#include "lobby/cOptionPopup.h"

/// One row of the account tab's button list ("setting_02_list"): up to two button records.
class cOptionViewBtnItem : public CCQ7UILayerEx {
public:
    static cOptionViewBtnItem* create();
    /// Shows one button per record given (the second may be null).
    void initBtn(const OPTION_BTNINFO* first, const OPTION_BTNINFO* second);
    /// Runs the action of a button record's type (1 to 12; other types do nothing).
    static void ActiveActionByType(int type);

protected:
    cOptionViewBtnItem() = default;
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7UILayerEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    OPTION_BTNINFO m_buttons[2] = {};
    int m_count = 0;
};

/// The account tab ("setting_02"): linked accounts, nickname, flag, version, customer-service code and the
/// extra buttons of "Data/GameSetting_Button.dat", two to a row.
class cOptionButtonView : public cOptionViewInterface, public cOptionUpdateInterface {
public:
    static constexpr int kArrowTag = 142;
    static constexpr int kArrowActionTag = 112;

    static cOptionButtonView* create();
    using cOptionViewInterface::update;
    void update() override;
    void onEffect(eEffectList effect) override;

protected:
    cOptionButtonView() = default;
    bool initView();
    void onCommand(gfx::Node* sender, void* command);
    using cOptionViewInterface::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void removeArrow();
};
