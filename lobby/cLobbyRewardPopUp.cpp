// @file The lobby's reward popup: what one mail or one finished event mission gives.
#include "lobby/cLobbyRewardPopUp.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "social/cMailBox.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Q7String.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kEffectTap = 7;
constexpr int kItemKindRankBox = 19;
constexpr int kMailCategoryMenuItem = 8;
constexpr const char* kMissionFile = "spr/lobby_mission.q7spr";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

std::string text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

std::string replaced(const char* key, const char* tag, const std::string& value) {
    Q7String out = cSingleton<cStringTable>::sharedClass()->getText(key);
    out.Replace(tag, value.c_str());
    return out.c_str();
}

/// The item kind of an item row (its int32 at offset 24); -1 without a row.
int rowKind(int itemId) {
    // A missing row gives -1, which matches none of the item kinds in wordingFor and is not the
    // rank box kind, so callers need no separate check for an unknown item.
    const _ITEM_INFO* row = global()->GetItemInfo(itemId);
    return row ? row->itemType : -1;
}

// Text made only of blanks comes back as "", which InitgiftReward then treats as a mail without a
// title.
std::string trimmed(const std::string& s) {
    const size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    const size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// The record fields are fixed-size char arrays that may be filled to the last byte without a
// terminator, so the length search is bounded by the field size.
std::string keyText(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

}  // namespace

cLobbyRewardPopUp* cLobbyRewardPopUp::node() {
    return gfx::init_autorelease(new (std::nothrow) cLobbyRewardPopUp(),
                                 [&](cLobbyRewardPopUp* made) { return made->initReward(); });
}

bool cLobbyRewardPopUp::initReward() {
    m_isMission = false;
    m_hasMissionRecord = false;
    m_mailUid = 0;
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "Reward", true, 1)) return false;
    setCommandTarget(this, &cLobbyRewardPopUp::OnCommand);
    return true;
}

// The checks come before the removal: when the popup could not be made, an older one under the
// same tag stays on the layer. Removing before adding keeps a single popup under that tag.
cLobbyRewardPopUp* cLobbyRewardPopUp::show(cLobbyRewardPopUp* popup) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer || !popup) return nullptr;
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

cLobbyRewardPopUp* cLobbyRewardPopUp::showMailReward(cMailBoxInfo* mail) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The layer is tested before node() so that no popup is built, and no close target set, when
    // there is nowhere to show it.
    if (!scenes || !scenes->getCurScenePopupLayer()) return nullptr;
    cLobbyRewardPopUp* popup = node();
    if (popup) popup->InitgiftReward(mail);
    return show(popup);
}

cLobbyRewardPopUp* cLobbyRewardPopUp::showMissionReward(const _EVENT_USER_INFO_CL* record) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || !scenes->getCurScenePopupLayer()) return nullptr;
    cLobbyRewardPopUp* popup = node();
    if (popup) popup->InitMissionReward(record);
    return show(popup);
}

void cLobbyRewardPopUp::setText(const char* control, const std::string& value) {
    if (CCQ7Font* font = getControlAsCCQ7Font(control)) font->setText(value.c_str());
}

// The reward kind wins over the item row kind: (5, 0, "100") picks gs1175, while (-1, 0, "100")
// picks gs1174. The empty result is a signal to the callers, which then use their own fallback
// wording.
std::string cLobbyRewardPopUp::wordingFor(int rewardKind, int itemRowKind, const std::string& valueText) {
    const char* key = nullptr;
    if (rewardKind == 4) {
        key = "gs1176";
    } else if (rewardKind == 5) {
        key = "gs1175";
    } else if (rewardKind == 2) {
        key = "gs1174";
    } else if (itemRowKind == 0) {
        key = "gs1174";
    } else if (itemRowKind == 7) {
        key = "gs1175";
    } else if (itemRowKind == 6) {
        key = "gs1176";
    }
    return key ? replaced(key, "##COMMA_AMOUNT##", valueText) : "";
}

void cLobbyRewardPopUp::InitgiftReward(cMailBoxInfo* mail) {
    m_isMission = false;
    // A null mail leaves uid 0, which OnCallFuncClose reads as nothing to receive. The uid and the
    // close target are set before the record is checked, so closing works the same way for a mail
    // that has no record.
    m_mailUid = mail ? mail->getUid() : 0;
    setOnClosePopupTarget(this, &cLobbyRewardPopUp::OnCallFuncClose);
    m_boxText = text("mg3968");
    const _MailBoxInfo* record = mail ? mail->GetInfo() : nullptr;
    if (!record) return;
    m_title = text("mg3891");
    setText("<text>title", m_title);
    const int itemId = record->itemInfoUID;
    const int rewardKind = record->currencyType;
    const int64_t rewardValue = record->currencyValue;
    const int amount = record->skillStoreIndex;
    if (mail->getCategory() == kMailCategoryMenuItem) {
        // The row's nameKey is a string table key, not display text. Without a row the box text
        // stays at mg3968.
        if (const _ITEM_INFO* row = global()->GetItemInfo(itemId))
            m_boxText = text(keyText(row->nameKey, sizeof(row->nameKey)).c_str());
    }
    const std::string mailText = trimmed(keyText(record->title, sizeof(record->title)));
    // The mail title is likewise looked up as a string table key; a blank title falls back to
    // s1987.
    m_body = text("mg2993") + ": " + (mailText.empty() ? text("s1987") : text(mailText.c_str()));
    setText("<text>body", m_body);

    const std::string value = cUtil::SetIconDuration(nullptr, itemId, amount, rewardKind, rewardValue);
    // The wording is tried in three steps: by kind, then the name from SetIconName, then s4044
    // around the value. For reward kinds 2, 4 and 5 the item row is not looked up, as the reward
    // kind alone decides. With kind 2 and the value "50" the first step already gives gs1174 with
    // 50 filled in, and the other two are skipped.
    m_body2 = wordingFor(rewardKind, rewardKind == 2 || rewardKind == 4 || rewardKind == 5 ? -1 : rowKind(itemId), value);
    if (m_body2.empty()) m_body2 = cUtil::SetIconName(nullptr, itemId, amount, rewardKind, rewardValue);
    if (m_body2.empty()) m_body2 = replaced("s4044", "##VALUE##", value);
    setText("<text>body2", m_body2);
    setText("<text>box_text", m_boxText);
    m_yesText = text("mg1262");
    setText("<_text>yesBtnText", m_yesText);

    if (gfx::Node* layer = getControl("<layer>item")) {
        // These mails pass their own boxType to the icon. The others pass 0, and for them the last
        // argument is false only when the item row is a rank box.
        const bool ownIcon = rewardKind == 2 || rewardKind == 5 || record->mailBoxKind == 1;
        if (ownIcon) {
            cUtil::AddIconImage(layer, record->boxType, itemId, amount, rewardKind, rewardValue, true);
        } else {
            cUtil::AddIconImage(layer, 0, itemId, amount, rewardKind, rewardValue, rowKind(itemId) != kItemKindRankBox);
        }
    }
}

void cLobbyRewardPopUp::InitMissionReward(const _EVENT_USER_INFO_CL* record) {
    m_isMission = true;
    m_hasMissionRecord = record != nullptr;
    if (!record) return;
    // The struct is copied, so the popup does not depend on how long the caller keeps its record.
    // The returns below leave the texts empty, yet showMissionReward still shows the popup.
    m_mission = *record;
    cInventory* inventory = global()->getInventory();
    if (!inventory) return;
    const int missionId = m_mission.Mission;
    const _MissionInfo* row = cSingleton<cDataFileManager>::sharedClass()->GetMissionInfo(missionId);
    // The event is searched only when the mission has a data row; both are needed, the row for the
    // body text and the event for the rewards.
    cEventInfo* event = row ? inventory->GetEventInfoByMission(missionId) : nullptr;
    if (!event) return;
    const _EVENT_INFO_CL info = event->getEventInfo();

    m_title = text("mg3892");
    Q7String body = cSingleton<cStringTable>::sharedClass()->getText(keyText(row->content1, sizeof(row->content1)).c_str());
    // The tags count from 1 and the array from 0: CONDITION_OPTION[0] replaces
    // ##Condition_Option1## and CONDITION_OPTION[3] replaces ##Condition_Option4##.
    for (int i = 0; i < 4; ++i) {
        const std::string tag = "##Condition_Option" + std::to_string(i + 1) + "##";
        body.Replace(tag.c_str(), std::to_string(m_mission.CONDITION_OPTION[i]).c_str());
    }
    m_body = body.c_str();
    m_boxText = text("mg3893");
    m_yesText = text("mg1262");

    std::vector<int> values;
    // Slots holding zero or less count as empty. The rest keep their order, so 12000, 0, 500
    // becomes {12000, 500} and the last value is 500.
    for (int i = 0; i < 10; ++i) {
        const int value = info.REWARD_ITEM[i];
        if (value > 0) values.push_back(value);
    }
    const int rewardKind = info.CURRENCY_TYPE;
    const int64_t rewardValue = info.CURRENCY_VALUE;
    const int last = values.empty() ? -1 : values.back();
    bool small = false;
    for (int value : values) small = small || value <= 9999;
    // The currency counts as one more reward: one item plus a currency makes 2, which leads to the
    // gift box picture below instead of a single icon.
    const int count = static_cast<int>(values.size()) + (rewardKind != -1 ? 1 : 0);

    // The background: by reward kind, else by the item row of the last value.
    const int lastKind = last == -1 ? -1 : rowKind(last);
    // Reward kinds 2 and 5 decide first. Any other reward kind, -1 included, leaves the choice to
    // the row kind of the last item, and bg_01 is the default.
    m_background = rewardKind == 2 ? "bg_Dia" : rewardKind == 5 ? "bg_gold"
                   : lastKind == 0 ? "bg_Dia" : lastKind == 7 ? "bg_gold" : "bg_01";
    gfx::Node* itemLayer = getControl("<layer>item");
    CCQ7UILayer* background = CCQ7UILayer::simpleUI(kMissionFile, m_background.c_str());
    // m_background is changed along with the fallback, because the tests below must match the
    // scene that was really loaded.
    if (!background && m_background != "bg_01") {
        m_background = "bg_01";
        background = CCQ7UILayer::simpleUI(kMissionFile, m_background.c_str());
    }
    if (background) {
        for (const char* hidden : {"<scene>bg", "<_text>recieve"})
            if (gfx::Node* control = background->getControl(hidden)) control->setVisible(false);
    }
    if (background && itemLayer) {
        // Only this background is stretched to the item layer, each axis on its own: a 300x200
        // layer over a 150x50 scene gives scales 2 and 4. The size test prevents a division by
        // zero.
        if (m_background == "bg_gold") {
            const gfx::Size size = itemLayer->getContentSize();
            const gfx::Size own = background->getContentSize();
            if (own.width > 0 && own.height > 0) {
                background->setScaleX(size.width / own.width);
                background->setScaleY(size.height / own.height);
            }
        }
        itemLayer->addChild(background);
    }
    if (background && m_background == "bg_01") {
        if (gfx::Node* received = background->getControl("<_layer>receiveitem")) {
            // With fewer than two rewards and a last value there is exactly one item, so `small`
            // speaks of that item: 500 is passed as the fourth argument, 12000 as the third. A
            // lone currency has last == -1 and gets no icon here.
            if (count < 2 && last != -1) {
                cUtil::AddIconImage(received, -1, small ? -1 : last, small ? last : -1, -1, -1, true);
            } else if (count >= 2) {
                const std::string file =
                    cSingleton<cDataFileManager>::sharedClass()->GetFileNameChangeData("spr/Store_Goods.q7spr", "Mission_box_gift");
                if (CCQ7Sprite* gift = CCQ7Sprite::spriteSceneWithFile(file.c_str(), "Mission_box_gift")) {
                    gift->setPosition(received->getContentSize().width / 2, received->getContentSize().height / 2);
                    received->addChild(gift);
                }
            }
        }
    }

    std::vector<std::string> parts;
    // Items come first in slot order and the currency last, joined by commas without spaces.
    for (int value : values) parts.push_back(cUtil::SetIconDuration(nullptr, value, -1, -1, -1));
    if (rewardKind != -1) parts.push_back(cUtil::SetIconDuration(nullptr, -1, -1, rewardKind, rewardValue));
    std::string list;
    for (size_t i = 0; i < parts.size(); ++i) list += (i == 0 ? "" : ",") + parts[i];
    // When a currency is present its kind alone picks the wording for the whole list; the last
    // item's row kind counts only without one. The result is then set into mgi1800.
    std::string wording = wordingFor(rewardKind, rewardKind != -1 ? -1 : lastKind, list);
    if (wording.empty()) wording = replaced("s4044", "##VALUE##", list);
    m_body2 = replaced("mgi1800", "##NumberUnit##", wording);

    setText("<text>title", m_title);
    setText("<text>body", m_body);
    setText("<text>body2", m_body2);
    setText("<text>box_text", m_boxText);
    setText("<_text>yesBtnText", m_yesText);
}

void cLobbyRewardPopUp::OnCommand(gfx::Node*, void* command) {
    // The sound plays even when no name is given. Scripts hear of the command before the popup
    // closes.
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kEffectTap, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    // Both buttons close in the same way, so for a mail closeBtn leads to receiving it just as
    // yesBtn does.
    if (strcasecmp(name, "<btn>closeBtn") == 0 || strcasecmp(name, "<btn>yesBtn") == 0) closePopup(nullptr);
}

void cLobbyRewardPopUp::OnCallFuncClose(gfx::Node*) {
    if (m_isMission) return;
    // While an out-game script is in use no receive request is sent from here.
    if (CScriptMgr* scripts = CScriptMgr::getInstance(); scripts && scripts->GetUseOutGameScript()) return;
    // The mail is looked up again: the list may have dropped it while the popup was open.
    cMailBox* mailbox = cSingleton<cMailBox>::sharedClass();
    cMailBoxInfo* mail = m_mailUid != 0 ? mailbox->getMailBoxInfo(m_mailUid) : nullptr;
    if (!mail) return;
    // Both flags are set before the request goes out, so they are already in place when an answer
    // arrives.
    if (rowKind(mail->getItemInfoId()) == kItemKindRankBox) mailbox->setReceivedRankBox(true);
    global()->setIsSingleMailReceive(true);
    cSingleton<cNet>::sharedClass()->SendCS_RECEIVED_MAILBOX(mail, false, nullptr);
}
