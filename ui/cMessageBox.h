// @file The common message box: a resizable extended popup with the values its answer refers to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/CCQ7ResizablePopupEx.h"

namespace gfx {
class Ref;
}

/// The common message box shown over the current scene. Its type selects the layout and the
/// buttons when the box is set up; the other values ride along so that the command handler knows
/// what the answer refers to.
///
/// Made by `node()` (autoreleased, null when the init fails; no file is loaded); owned by the
/// popup layer it is added to.
///
/// Points of attention:
/// - `node()` makes an empty box: the layout is loaded when the box is set up.
/// - Main thread only.
class cMessageBox : public CCQ7ResizablePopupEx {
public:
    /// New box with the plain layer init, autoreleased; null on failure.
    static cMessageBox* node();

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int64_t getTargetID() const { return m_targetID; }
    void setTargetID(int64_t id) { m_targetID = id; }
    int getResultType() const { return m_resultType; }
    void setResultType(int type) { m_resultType = type; }
    int64_t getScore() const { return m_score; }
    void setScore(int64_t score) { m_score = score; }
    bool getisMatchsceneChange() const { return m_matchSceneChange; }
    void setisMatchsceneChange(bool change) { m_matchSceneChange = change; }
    const std::string& getFirstText() const { return m_firstText; }
    void setFirstText(const std::string& text) { m_firstText = text; }
    const std::string& getSecondText() const { return m_secondText; }
    void setSecondText(const std::string& text) { m_secondText = text; }

    // Not wired yet: will build the message box of the type with the texts of the two string-table keys
    // and give its buttons the target; counts the calls and keeps the last texts for now.
    static void ShowMessageBox(int type, const char* text, const char* title, gfx::Ref* target = nullptr);
    // Not wired yet: will show the yes/no box (type 1) of the two keys and call back once with the answer;
    // counts it as a ShowMessageBox call and keeps the callback for now (answerLastConfirmForTest).
    static void ShowConfirmMessageBox(const char* text, const char* title, std::function<void(bool)> answer);
    /// Test hook: runs the kept callback of the last confirmation with the answer (once); false when none.
    static bool answerLastConfirmForTest(bool yes);
    static int getShowCount();
    static const char* getLastText();
    static const char* getLastTitle();

protected:
    cMessageBox() = default;

private:
    int m_type = 0;                   ///< layout and buttons chosen at set-up
    int64_t m_targetID = 0;           ///< what the answer refers to
    int m_resultType = 0;             ///< kind of answer
    int64_t m_score = 0;              ///< value carried with the box
    std::string m_firstText;          ///< first text used by the box's commands
    std::string m_secondText;         ///< second text used by the box's commands
    bool m_matchSceneChange = false;  ///< the answer changes to the match scene
};
