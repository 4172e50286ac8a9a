// @file The player card of the loading screen and of the observer result: card, name, picture, clan, best rank.
#include "ingame/board/LoadingUserCard.h"

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cPlayer.h"
#include "ingame/board/CharacterCardView.h"
#include "ui/cProfileScene.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Q7String.h"

namespace {

// Fills the named controls of a player card from a player's record, with texts from the string
// table. updateUserUI runs the whole card and hands the rank part to setBestRankOnCard, which also
// works alone. Controls are looked up by name and skipped when the layout lacks them, so different
// layouts can share this code. Picture and emblem layers are emptied before they are filled, which
// lets a card be filled again without stacking children. Fixed-size record fields pass through
// fieldText, which stops at the array's end even when no terminating zero is there.
std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

void setText(CCQ7UILayer* layer, const char* name, const std::string& text) {
    if (CCQ7Font* font = layer->getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

void hide(CCQ7UILayer* layer, const char* name) {
    if (gfx::Node* control = layer->getControl(name)) control->setVisible(false);
}

}  // namespace

stFAMILY_EMBLEM_LIST_DATA emblemListData(const stEMBLEM_INFO& emblem) {
    // The braces zero the whole record, so a field not copied below holds 0 and not a leftover
    // value.
    stFAMILY_EMBLEM_LIST_DATA data{};
    data.icon = emblem.Mark;
    data.BG = emblem.BackGround;
    data.frame = emblem.Frame;
    data.color = emblem.ColorIndex;
    return data;
}

void setBestRankOnCard(CCQ7UILayer* layer, int64_t score) {
    if (!layer) return;
    const _ALLRANK_REWARD_INFO* row = cUtil::GetAllRankRewardInfo(0, score, 0, true);
    if (!row) {
        // Without a rank row the texts and the emblem of an earlier fill could still be on the
        // card, so the controls are hidden instead of being left as they are.
        for (const char* name : {"<layer>bestrankemblem", "<text>bestrankname", "<text>bestrank"}) hide(layer, name);
        return;
    }
    if (gfx::Node* emblem = layer->getControl("<layer>bestrankemblem")) {
        emblem->removeAllChildren();
        cUtil::addRankEmblem(emblem, score, 0);
    }
    cStringTable* table = cSingleton<cStringTable>::sharedClass();
    Q7String text = table->getText("mgi1514");
    // The row holds string keys, not display names: each key is looked up first, and the resulting
    // text replaces the placeholder in the sentence.
    text.Replace("##mycurrentgrade##", table->getText(fieldText(row->szGradeName, sizeof(row->szGradeName)).c_str()).c_str());
    text.Replace("##mycurrenttier##",
                 table->getText(fieldText(row->tierNameIndex, sizeof(row->tierNameIndex)).c_str()).c_str());
    setText(layer, "<text>bestrankname", text.c_str());
}

void updateUserUI(CCQ7UILayer* layer, cPlayer* player) {
    if (!layer || !player) return;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Decides which rule governs the picture further down: the login type for the own card, the
    // friend picture check for anyone else's.
    const bool mine = player->getUserUid() == global->GetMyPlayerInfo()->getUserUid();
    if (gfx::Node* card = layer->getControl("<layer>card")) {
        card->removeAllChildren();
        addCharacterCard(card, player->UI.stCharInfo);
    }
    setText(layer, "<text>name", player->UI.nickName());
    if (gfx::Node* picture = layer->getControl("<layer>FB")) {
        const std::string url = fieldText(player->UI.snsPicURL, sizeof(player->UI.snsPicURL));
        // The own picture is withheld only for login type 3; another player's depends on that
        // player's id and picture setting.
        const bool allowed =
            mine ? global->getLoginType() != 3 : global->isShowFriendPicture(player->getUserUid(), player->UI.nMyPic);
        // Emptied before the check, so a picture that may no longer be shown disappears when the
        // card is filled again.
        picture->removeAllChildren();
        if (!url.empty() && allowed) {
            if (cProfileScene* profile = cProfileScene::node()) {
                // The profile is given the address of the player's own record, not a copy made
                // here.
                profile->initWithUserInfo(&player->UI, nullptr, nullptr);
                profile->setContentSize(picture->getContentSize());
                picture->addChild(profile);
            }
        }
    }
    const stFAMILY_ROOM_INFO& clan = player->m_stfamilyInfo;
    if (gfx::Node* emblem = layer->getControl("<layer>clan_emblem")) {
        emblem->removeAllChildren();
        // A clan id above 0 marks membership. Otherwise the layer stays empty, and the name below
        // falls back to a table text.
        if (clan.FamID > 0) cUtil::addClanEmblem(emblem, static_cast<int>(clan.FamID), emblemListData(clan.EmblemInfo));
    }
    setText(layer, "<text>clan_name",
            clan.FamID > 0 ? fieldText(clan.FamilyName, sizeof(clan.FamilyName))
                           : std::string(cSingleton<cStringTable>::sharedClass()->getText("mg11191").c_str()));
    setBestRankOnCard(layer, player->UI.weekRankScore);
    if (gfx::Node* flag = layer->getControl("<layer>bestrankemblem_1")) {
        cUtil::SetNationFlag(flag, fieldText(player->UI.szNation, sizeof(player->UI.szNation)).c_str(), false, false);
    }
}
