// @file The reward breakdown popup of the player result: where the score, gold and experience came from.
#include "ingame/scene/result/cGameRewardBonusPopup.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "ingame/scene/cResult.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows where the score, gold and experience of a finished game came from, as a table of amounts
// with totals. Opening reuses a popup already on the layer; otherwise a new one is built, looks up
// the result view by its tag and fills itself once from it. The amounts come from the gameresult
// functions, and the code here only places them into text controls whose names are built from row
// and column. Button presses come back as control names and either close the popup or open a
// balloon.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kResultViewTag = 0x200007;

// Without a string table the key itself is shown.
std::string textOf(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : key; }

std::string money(int64_t value) { return cUtil::NumToMoney(value, -1, "_"); }

}  // namespace

cGameRewardBonusPopup* cGameRewardBonusPopup::OpenBonusRewardPopup() {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    if (!layer) return nullptr;
    // The cast makes sure that a node of another type under the same tag is not returned as the
    // popup; in that case a new one is made.
    if (auto* open = dynamic_cast<cGameRewardBonusPopup*>(layer->getChildByTag(kTag))) return open;
    cGameRewardBonusPopup* popup = create();
    if (popup) layer->addChild(popup, 0, kTag);
    return popup;
}

cGameRewardBonusPopup* cGameRewardBonusPopup::create() {
    return init_autorelease(new (std::nothrow) cGameRewardBonusPopup(),
                            [](cGameRewardBonusPopup* popup) { return popup->initPopup(); });
}

bool cGameRewardBonusPopup::initPopup() {
    if (!initWithMultiSceneOfFile(kFile, "Reward_Popup", true, 1)) return false;
    gfx::Scene* scene = gfx::Director::getInstance()->getRunningScene();
    cResult* result = nullptr;
    // The result view is looked for under the game's current scene first and under the director's
    // running scene second. Finding neither is no failure: the popup still opens, with the texts
    // of its file.
    if (cSceneBase* current = cSingleton<cSceneManager>::sharedClass()->getCurScene())
        result = dynamic_cast<cResult*>(current->getChildByTag(kResultViewTag));
    if (!result && scene) result = dynamic_cast<cResult*>(scene->getChildByTag(kResultViewTag));
    setInfo(result);
    setCommandTarget(this, &cGameRewardBonusPopup::OnCommand);
    return true;
}

void cGameRewardBonusPopup::setInfo(cResult* result) {
    const GAMEOVERUSERINFO* mine = result ? result->myRecord() : nullptr;
    if (!mine) return;
    const gameresult::Figures& figures = result->getFigures();
    int32_t totals[13] = {};
    cUtil::getCollecitonBuffTotalArrValue(totals);
    int32_t collect[3];
    gameresult::CollectionRates(totals, collect);
    const gameresult::Breakdown table = gameresult::ComputeBreakdown(*mine, figures, collect);
    const gameresult::BonusSums bonus =
        gameresult::ComputeBonus(*mine, figures, cSingleton<cGlobal>::sharedClass()->m_stGameSceneResultData);
    auto setText = [this](const std::string& name, const std::string& text) {
        if (auto* font = dynamic_cast<CCQ7Font*>(getControl(name.c_str()))) font->setText(text.c_str());
    };
    setText("<text>total01", money(mine->scoreChange));
    setText("<text>total02", money(mine->goldTotal));
    // Bonus experience counts only when the game itself gave some: 100 with a bonus of 20 shows
    // 120, but 0 with a bonus of 20 shows 0.
    setText("<text>total03", money(figures.exp > 0 ? figures.exp + bonus.exp : 0));
    if (!result->getMyWinFlag()) setText("<text>list01", textOf("mg14055"));
    char name[48];
    for (int row = 1; row <= 7; ++row) {
        // Control names count rows and columns from 1, the table from 0: row 7, column 3 reads
        // cell[6][2] and fills "<text>num07_3". The row is also stored on its button, where
        // OnCommand reads it back.
        std::snprintf(name, sizeof(name), "<btn>list%02d", row);
        if (gfx::Node* button = getControl(name)) button->setUserValue(row);
        for (int col = 1; col <= 3; ++col) {
            std::snprintf(name, sizeof(name), "<text>num%02d_%d", row, col);
            const int64_t value = table.cell[row - 1][col - 1];
            setText(name, value == 0 ? "-" : money(value));
        }
    }
}

void cGameRewardBonusPopup::OnCommand(gfx::Node* sender, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name(static_cast<const char*>(command));
    if (name == "<btn>close")
        closePopup();
    else if (name == "<btn>list07")
        viewBalloonInfo(sender ? static_cast<int>(sender->getUserValue()) : 7);
}

bool cGameRewardBonusPopup::viewBalloonInfo(int row) {
    char name[48];
    std::snprintf(name, sizeof(name), "<layer>balloon%d", row);
    gfx::Node* layer = getControl(name);
    if (!layer) return false;
    const char* key = row == 1 ? "mg14052" : row == 7 ? "mg14038" : "mg140530";
    std::string text = textOf(key);
    const std::string placeholder = "##BONUS##";
    // The search goes on one character after the last hit, which is just behind the inserted "1",
    // so each placeholder is replaced once and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + 1))
        text.replace(at, placeholder.size(), "1");
    cSimpleBalloon::showWithNodeCustom(layer, text.c_str(), 606, kFile, "Hot_time_balloon", 7, 2, nullptr);
    return true;
}
