// @file One row of a user's recent games on the all-time page of the user-info popup.
#include "lobby/cGameResultHistoryLayer.h"

#include <strings.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

void Sound() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
}

}  // namespace

// Seats 0 to 2 are the opponents and index 3 is the user, which is why score[3] and bankrupt[3]
// are read outside the loop.
GameHistoryRowTexts cGameResultHistoryLayer::describe(const GameResultsHistory& record) {
    GameHistoryRowTexts texts;
    texts.won = record.win != 0;
    texts.team = record.teamFlag != 0;
    texts.ownScore = static_cast<long long>(record.score[3]);
    bool opponentsScored = false;
    for (int i = 0; i < 3; ++i) {
        texts.seated[i] = record.userUID[i] != 0;
        // An empty seat keeps its empty default texts, and whatever its score field holds does not
        // count as an opponent's score.
        if (!texts.seated[i]) continue;
        texts.nickName[i] = utiltables::Field(record.nickName[i]);
        // The longest "%lld" result has 20 characters with its sign, so 24 bytes also hold the
        // terminating NUL.
        char score[24];
        std::snprintf(score, sizeof(score), "%lld", static_cast<long long>(record.score[i]));
        texts.score[i] = score;
        opponentsScored = opponentsScored || record.score[i] != 0;
    }
    // With bankrupt[3] set, scores of 0, 0, 0 show the mark, while 0, 500, 0 hide it if the second
    // seat is taken.
    texts.bankruptShown = record.bankrupt[3] != 0 && !opponentsScored;
    return texts;
}

cGameResultHistoryLayer* cGameResultHistoryLayer::node() {
    return gfx::init_autorelease(new (std::nothrow) cGameResultHistoryLayer(),
                                 [&](cGameResultHistoryLayer* made) { return made->init(); });
}

cGameResultHistoryLayer::~cGameResultHistoryLayer() = default;

bool cGameResultHistoryLayer::Init(GameResultsHistory& record, bool own) {
    // The button handlers read the nickname, UID and SNS type long after this call, so they use
    // this copy and not the caller's record.
    m_record = record;
    const GameHistoryRowTexts texts = describe(record);
    if (!initWithMultiSceneOfFile("spr/info_pop.q7spr", texts.won ? "infoPop_totallist_1_N" : "infoPop_totallist_2_N"))
        return false;
    setCommandTarget(this, &cGameResultHistoryLayer::OnCommand);
    // Both helpers skip a control that the chosen layout does not have, so a missing name does not
    // stop the row from being built.
    auto show = [this](const std::string& name, bool visible) {
        if (gfx::Node* control = getControl(name)) control->setVisible(visible);
    };
    auto text = [this](const std::string& name, const std::string& value) {
        if (CCQ7Font* font = getControlAsCCQ7Font(name.c_str())) font->setText(value.c_str());
    };
    show("<_text>TEAM", texts.team);
    show("<_text>SOLO", !texts.team);
    show("<_text>LOSE", !texts.won);
    show("<_text>WIN", texts.won);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    for (int i = 0; i < 3; ++i) {
        // Control names count from 1 and seats from 0: userUID[0] belongs to "<text>id_1".
        const std::string n = std::to_string(i + 1);
        show("<text>id_" + n, texts.seated[i]);
        show("<text>ranking_p" + n, texts.seated[i]);
        show("<btn>fplus" + n, texts.seated[i]);
        if (!texts.seated[i]) continue;
        text("<text>id_" + n, texts.nickName[i]);
        text("<text>ranking_p" + n, texts.score[i]);
        const bool known = global && global->getInviteFriendType(record.userUID[i]) != 0;
        if (CCQ7MenuItemSprite* button = getControlAsCCQ7MenuItemSprite(("<btn>fplus" + n).c_str()))
            button->setEnabled(own && !known);
    }
    std::string score = cSingleton<cStringTable>::sharedClass()->getText("s2940").c_str();
    // The 9 is the length of "##SCORE##". Only the first placeholder is replaced, and a text
    // without one is shown unchanged.
    const size_t at = score.find("##SCORE##");
    if (at != std::string::npos) score.replace(at, 9, std::to_string(texts.ownScore));
    text("<_text>result_rankingp", score);
    show("<scene>bankrupt", texts.bankruptShown);
    return true;
}

void cGameResultHistoryLayer::OnCommand(gfx::Node*, void* command) {
    Sound();
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    // The name is compared without regard to case, and a button whose seat is empty is passed
    // over.
    for (int i = 0; i < 3; ++i) {
        const std::string button = "<btn>fplus" + std::to_string(i + 1);
        if (::strcasecmp(name, button.c_str()) != 0 || m_record.userUID[i] == 0) continue;
        // Set before the question is asked, because bookMarkMsgBox finds the opponent only through
        // this number.
        m_selected = i + 1;
        cUtil::requestionBookMarking(utiltables::Field(m_record.nickName[i]).c_str(), m_record.userUID[i], this, true);
        return;
    }
}

void cGameResultHistoryLayer::bookMarkMsgBox(gfx::Node*, void* command) {
    Sound();
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The box is removed by its tag whatever the answer was, before the command is looked at.
    if (gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) layer->removeChildByTag(kConfirmTag);
    const char* name = static_cast<const char*>(command);
    if (name && ::strcasecmp(name, "<btn>yesBtn") == 0 && m_selected >= 1 && m_selected <= 3) {
        const int i = m_selected - 1;
        // For an AI player a notice is shown and no bookmark request goes to the server.
        if (cUtil::getIsAIPlayer(m_record.userUID[i])) {
            cUtil::ShowBookMarkNoticeBox("mg3296");
        } else {
            cSingleton<cNet>::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(m_record.userUID[i], m_record.snsType[i], false);
        }
    }
    // Cleared after each answer, so a repeated "yes" without a new button press fails the range
    // check above and sends nothing.
    m_selected = 0;
}
