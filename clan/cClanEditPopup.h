// @file The frame shared by the clan creation and settings popups: the layout, the two text inputs and the
// join-grade rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/TarnelItemRecords_clan.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CTextField.h"

/// The clan edit frame ("Create_clan" of "spr/clan.q7spr", dimmed, open action 1): a name input (12 letters)
/// and an introduction input (60 letters, lifted over the keyboard), each with its own IME delegate, and the
/// join-grade table's rows in display order.
///
/// Points of attention:
/// - The inputs are retained and the delegates owned by the frame; both go with it.
/// - Main thread only.
class cClanEditPopup : public CCQ7PopupEx {
public:
    static constexpr int kNameLimit = 12;
    static constexpr int kIntroduceLimit = 60;
    static constexpr int kNameFieldTag = 1;
    static constexpr int kIntroduceFieldTag = 2;

    ~cClanEditPopup() override;
    /// Loads the layout, then the popup's own build.
    bool init() override;
    CTextField* getNameField() const { return m_nameField; }
    CTextField* getIntroField() const { return m_introField; }

protected:
    cClanEditPopup() = default;
    /// The popup's own build, once the layout is loaded.
    virtual void buildEditPopup() = 0;
    /// One input of the frame: the font control it lies over, its style key, placeholder and title.
    struct Input {
        const char* control;
        const char* styleKey;
        std::string placeholder, title;
    };
    /// Lays both inputs; each calls its callback when it leaves the keyboard.
    void layInputs(const Input& name, const Input& introduce, std::function<void()> nameLeft,
                   std::function<void()> introduceLeft);

    std::vector<stFAMILY_JOIN_LIMITED_GRADE> m_joinGradeRows;  ///< by display order
    CTextField* m_nameField = nullptr;   ///< retained
    CTextField* m_introField = nullptr;  ///< retained

private:
    CreateCustomIMEDelegate* m_nameDelegate = nullptr;   ///< owned
    CreateCustomIMEDelegate* m_introDelegate = nullptr;  ///< owned
    bool m_building = false;  ///< inside the layout's build
};
