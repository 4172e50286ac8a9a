// @file The grade change popup of the result.
#include "ingame/scene/result/cGradeUpDown.h"

#include <new>

#include "core/cGlobal.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/cStringTable.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"
#include "ui/create_func.h"

namespace {

// Announces that the player's grade has risen, has fallen or is about to fall. The kind given to
// node selects the scene and is kept in m_type, which InitGradeUpDown needs to choose the row and
// the text. That method turns both scores into table rows, fills the popup and starts two timers:
// one swaps the emblem, the other closes the popup without any input.
constexpr const char* kIconKey = "gradeIcon";
constexpr const char* kCloseKey = "gradeClose";

using utiltables::Field;

std::string tableText(const std::string& key) {
    return std::string(cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str());
}

}  // namespace

const char* cGradeUpDown::SceneOf(int kind) {
    switch (kind) {
        case GRADE_UPDOWNTYPE_UP: return "grade_up_N";
        case GRADE_UPDOWNTYPE_DOWN: return "grade_down_N";
        case GRADE_UPDOWNTYPE_CAUTION: return "grade_cauntion_N";
        default: return nullptr;
    }
}

cGradeUpDown* cGradeUpDown::node(int kind) {
    const char* scene = SceneOf(kind);
    // An unknown kind is turned away before anything is allocated, which also makes the cast to
    // the enum below valid.
    if (!scene) return nullptr;
    return init_autorelease(new (std::nothrow) cGradeUpDown(), [&](cGradeUpDown* popup) {
        if (!popup->initWithMultiSceneOfFile(kFile, scene, false, 0)) return false;
        popup->m_type = static_cast<_GRADE_UPDOWNTYPE>(kind);
        popup->setCommandTarget(popup, &cGradeUpDown::OnCommand);
        return true;
    });
}

bool cGradeUpDown::InitGradeUpDown(int64_t scoreBefore, int64_t scoreAfter, int32_t loseCount) {
    TarnelItemManager* items = cSingleton<cGlobal>::sharedClass()->GetTarnelItemManager();
    if (!items) return false;
    int before = -1, after = -1;
    // The result of this lookup is not tested: if it leaves -1, no row is read and the null test
    // below returns false. The score after must have a grade at once.
    items->GetGrade_AllRankRewardInfoPro(scoreBefore, before);
    if (!items->GetGrade_AllRankRewardInfoPro(scoreAfter, after)) return false;
    const _ALLRANK_REWARD_INFO* beforeRow = before >= 0 ? items->GetAllRankRewardInfoPro(before, 0) : nullptr;
    // The caution passes 1 instead of 0 and so gets the row of the grade the player may move to,
    // not of the one still held.
    const _ALLRANK_REWARD_INFO* newRow =
        items->GetAllRankRewardInfoPro(after, m_type == GRADE_UPDOWNTYPE_CAUTION ? 1 : 0);
    if (!beforeRow || !newRow) return false;
    m_beforeName = tableText(Field(beforeRow->szGradeName));
    m_beforeEmblem = Field(beforeRow->szEmblem);
    m_newName = tableText(Field(newRow->szGradeName));
    m_newEmblem = Field(newRow->szEmblem);
    // On this failure the name and emblem members are already set, but no control has been changed
    // and no timer started.
    if (Field(beforeRow->szGradeName).empty() || Field(newRow->szGradeName).empty()) return false;

    if (m_type == GRADE_UPDOWNTYPE_CAUTION) {
        if (CCQ7Font* lose = getControlAsCCQ7Font("<_text>text3")) {
            // The template is the control's own text, so the placeholder is there only for the
            // first fill of a popup.
            Q7String text = lose->getText();
            text.Replace("##LOSE##", std::to_string(loseCount).c_str());
            lose->setText(text.c_str());
        }
    } else if (CCQ7Font* notice = getControlAsCCQ7Font("<_text>text1")) {
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText(m_type == GRADE_UPDOWNTYPE_UP ? "mg1207" : "mg1209");
        text.Replace("##RankGradeName##", m_newName.c_str());
        notice->setText(text.c_str());
    }
    if (CCQ7Font* grade = getControlAsCCQ7Font("<_text>grade")) {
        Q7String text = grade->getText();
        text.Replace("##GRADE##", m_newName.c_str());
        grade->setText(text.c_str());
    }
    if (gfx::Node* emblem = getControl("<layer>grade")) {
        emblem->removeAllChildrenWithCleanup(true);
        // The popup opens with the old emblem; ChangeICON replaces it later.
        cUtil::addRankEmblem(emblem, scoreBefore, 0);
    }
    const char* scene = SceneOf(m_type);
    // The delay is read from the scene's own track, so the swap follows the animation when that is
    // changed.
    scheduleOnce([this](float) { ChangeICON(); }, CCQ7SpriteACT::getScriptDelayFromTrack(kFile, scene, "ch_icon"),
                 kIconKey);
    // A scene of 3 seconds closes after 4.
    scheduleOnce([this](float) { closePopup(); }, CCQ7SpriteACT::getAniLengthQ7UILayer(kFile, scene) + 1.0f, kCloseKey);
    return true;
}

void cGradeUpDown::ChangeICON() {
    gfx::Node* emblem = getControl("<layer>grade");
    if (!emblem) return;
    emblem->removeAllChildrenWithCleanup(true);
    // The score is read when the timer fires; it is the current week score of the global state,
    // not the scoreAfter given to InitGradeUpDown.
    cUtil::addRankEmblem(emblem, cSingleton<cGlobal>::sharedClass()->getMycurrentWeekScore(), 0);
}
