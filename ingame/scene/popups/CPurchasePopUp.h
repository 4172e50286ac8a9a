// @file The purchase popups: a city with its structures, the landmark, and a tour or beach block.
#pragma once

#include <cstdint>
#include <string>

#include "ingame/scene/CUIPopUp.h"
#include "rules/stSTRUCT_INFO.h"

/// The city purchase (type 0): the buyer ticks land, villa, building and hotel; land and every affordable
/// structure in order are pre-chosen. Answers `NET_CHANGE_STRUCT` and closes.
///
/// Points of attention:
/// - Prices and tolls come from the rules tables and the block; they are recomputed on every toggle.
/// - Main thread only.
class CPurchasePopUp : public CUIPopUp {
public:
    /// Property states.
    enum : int { kSelectable = 0, kChosen = 1, kNoMoney = 2, kBuilt = 3, kLocked = 4 };
    /// Number of controls per kind row.
    enum : int { kControls = 14 };

    int GetType() const override { return 0; }
    /// Builds the popup for the block; false (after the automatic cancel) when nothing can be bought.
    virtual bool initPopup(int block);
    void OnCommand(gfx::Node* sender, void* command) override;

    void initPropertyState(enPROPERTY_KIND kind);
    void initAllPropertyState();
    /// Toggles a structure and re-evaluates the affordability of the others.
    void changePropertyState(enPROPERTY_KIND kind);
    void updatePropertyCtrl(enPROPERTY_KIND kind);
    void updateAllPropertyCtrl();
    void updatePrice();
    void setStateExplain(const stSTRUCT_INFO& after);
    void UpdateStructName();
    /// The real price of the chosen kinds (each unchosen selectable kind adds 1 while `disableAutoCheck`).
    int64_t getRealBuyPrice() const;
    void onOK();
    void onCancel();
    void sendCancel(bool automatic);

    int getPropertyState(enPROPERTY_KIND kind) const { return m_nPropertyState[kind]; }
    int64_t getRemainMoney() const { return m_llRemainMoney; }
    int getBlock() const { return m_nBlock; }
    const std::string& controlName(enPROPERTY_KIND kind, int index) const { return m_strCtrl[kind][index]; }

    /// While set, villa, building and hotel are never pre-chosen (the tutorial asks for a build).
    static bool disableAutoCheck;

protected:
    CPurchasePopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

    void setNormalPropertyCtrl(enPROPERTY_KIND kind);
    void setSelectedPropertyCtrl(enPROPERTY_KIND kind);
    void setDisableCostPropertyCtrl(enPROPERTY_KIND kind);
    void setDisableBuiltPropertyCtrl(enPROPERTY_KIND kind);
    void setDisableLimitPropertyCtrl(enPROPERTY_KIND kind, int missingLaps);
    void clearPropertyCtrl(enPROPERTY_KIND kind);
    void setEnableButton(enPROPERTY_KIND kind);
    void setDisableButton(enPROPERTY_KIND kind);
    void setNormalBG(enPROPERTY_KIND kind);
    void setSelectedBG(enPROPERTY_KIND kind);
    void setDisableBG(enPROPERTY_KIND kind);
    void setEnableImage(enPROPERTY_KIND kind);
    void setDisableImage(enPROPERTY_KIND kind);
    static const char* getEnableImageName(enPROPERTY_KIND kind);
    static const char* getDisableImageName(enPROPERTY_KIND kind);
    void setEnableCost(enPROPERTY_KIND kind);
    void setDisableCost(enPROPERTY_KIND kind);

private:
    void showControl(enPROPERTY_KIND kind, int index, bool visible);
    void setBackground(enPROPERTY_KIND kind, const char* scene);
    void setImage(enPROPERTY_KIND kind, const char* scene);
    void setCost(enPROPERTY_KIND kind, int index);
    int64_t realPrice(enPROPERTY_KIND kind) const;

    std::string m_strCtrl[4][kControls];
    int m_nBuildLimit[4] = {0, 0, 0, 0};
    int m_nPropertyState[4] = {0, 0, 0, 0};
    int m_nBlock = -1;
    int64_t m_llRemainMoney = 0;
    stSTRUCT_CELL m_stCells{};
};

/// The landmark purchase (type 1): only the landmark is left to build.
class CPurchaseLandmarkPopUp : public CUIPopUp {
public:
    int GetType() const override { return 1; }
    virtual bool initPopup(int block);
    void OnCommand(gfx::Node* sender, void* command) override;
    int getBlock() const { return m_nBlock; }

protected:
    CPurchaseLandmarkPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int m_nBlock = -1;
};

/// The tour or beach purchase (type 2): the block is bought whole.
class CPurchaseTouristPopUp : public CUIPopUp {
public:
    int GetType() const override { return 2; }
    virtual bool initPopup(int block);
    void OnCommand(gfx::Node* sender, void* command) override;
    /// "<text>cost1": the land toll, doubled per tour block of the local player or its team (tour blocks only).
    void UpdateTollValue();
    int getBlock() const { return m_nBlock; }

protected:
    CPurchaseTouristPopUp() = default;
    template <class T, class... Args>
    friend T* INGAME::POPUP::nodeFromUIPopup(int, Args...);

private:
    int m_nBlock = -1;
    stSTRUCT_CELL m_stCells{};
};
