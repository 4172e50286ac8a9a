// @file The grade change popup of the result (sub-popup tag 506): up, down or the caution before a drop.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CCQ7PopupEx.h"

enum _GRADE_UPDOWNTYPE {
    GRADE_UPDOWNTYPE_UP = 0,
    GRADE_UPDOWNTYPE_DOWN = 1,
    GRADE_UPDOWNTYPE_CAUTION = 2,
};

/// "grade_up_N", "grade_down_N" or "grade_cauntion_N" of "spr/ranking.q7spr". Shows the new grade's name, the
/// emblem of the score before, which turns into the emblem of the current all-rank score at the scene's
/// "ch_icon" delay, and closes itself one second after the scene's length.
///
/// Made by `node(kind)`, then `InitGradeUpDown`; added to the player result with tag 506 when that succeeds.
///
/// Points of attention:
/// - Grades are the graded all-rank reward rows of the item tables; a grade's type is its index + 3.
/// - Its commands do nothing. Main thread only.
class cGradeUpDown : public CCQ7PopupEx {
public:
    static constexpr int kTag = 506;
    static constexpr const char* kFile = "spr/ranking.q7spr";

    /// A new popup of the kind (autoreleased); null for another kind or when the file lacks its scene.
    static cGradeUpDown* node(int kind);
    /// The type of a grade index.
    static int GetGradeTypeToGrade(int grade) { return grade + 3; }
    /// The scene of a kind; null for another kind.
    static const char* SceneOf(int kind);

    /// Fills the popup from the grades of the scores before and after; false (nothing to show) when a grade
    /// name is empty or the score after has no grade.
    bool InitGradeUpDown(int64_t scoreBefore, int64_t scoreAfter, int32_t loseCount);
    /// "<layer>grade" shows the emblem of the current all-rank score.
    void ChangeICON();
    void OnCommand(gfx::Node*, void*) {}

    _GRADE_UPDOWNTYPE getType() const { return m_type; }
    const std::string& getGradeName() const { return m_newName; }
    const std::string& getBeforeGradeName() const { return m_beforeName; }
    const std::string& getEmblemScene() const { return m_newEmblem; }

protected:
    cGradeUpDown() = default;

private:
    _GRADE_UPDOWNTYPE m_type = GRADE_UPDOWNTYPE_UP;
    std::string m_beforeName, m_beforeEmblem;
    std::string m_newName, m_newEmblem;  ///< of the new grade (the next grade for the caution)
};
