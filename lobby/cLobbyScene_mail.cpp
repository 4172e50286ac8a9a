// @file The lobby's mail messages, direct receipts and reward effects.
#include <string>
#include <vector>

#include "data/cMailBoxInfo.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "room/ranking/cRankPopups.h"
#include "rules/TarnelItemRecords.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "social/cMailBox.h"
#include "social/cMailboxReceiveEffect.h"
#include "ui/cLayout.h"
#include "ui/cNavigationSystem.h"

using namespace lobbyrx;

namespace {

/// The item kind of a rank reward box.
constexpr int kItemKindRankBox = 19;
// These two are compared with the log kind of a newly sent mail in OnSC_RESULT_SEND_MAIL_INFO.
constexpr int kLogKindMission = 34;
constexpr int kLogKindPlayBonus = 90;
constexpr int kTagRankRewardEffect = 136;
constexpr int kTagGrowPackageView = 246;

cMailBox* mailbox() { return cSingleton<cMailBox>::sharedClass(); }

// A null mail or an item id without a row gives false, so callers need no check of their own.
bool isRankBox(const cMailBoxInfo* mail) {
    const _ITEM_INFO* row = mail ? global()->GetItemInfo(mail->getItemInfoId()) : nullptr;
    return row && row->itemType == kItemKindRankBox;
}

}  // namespace

void cLobbyScene::OnSC_MAIL_BOX_LIMIT_DATE_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    int32_t total = 0, size = 0, count = 0, trailer = 0;
    int32_t counts[cMailBox::kCurrencyTypeCount] = {};
    std::vector<_MailBoxInfo> records;
    if (!(in.Take(&total) && in.Take(&size) && in.Take(&count))) return;
    // The record count must fill the byte length exactly; anything else is dropped with no change.
    if (count < 0 || static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(_MailBoxInfo)) != size) return;
    // The trailer is read to reach the counts behind it. Nothing is passed to the mailbox until
    // the whole message has parsed.
    if (!(takeCounted(in, count, &records) && in.Take(&trailer) && in.Take(&counts))) return;
    // The list must be stored first, because the pending mail is looked up in the mailbox below.
    mailbox()->onReceiveMailboxLimitDateList(total, records, counts);
    cGlobal* g = global();
    // The uid is left by OnSC_RESULT_SEND_MAIL_INFO for a mail that is to be received at once;
    // zero means that none is pending.
    const int64_t direct = g->getDirectReciveMailUID();
    if (direct == 0) return;
    cMailBoxInfo* mail = mailbox()->getMailBoxInfo(direct);
    // If the mail is not found or cannot be received now, the pending uid is kept, so the next
    // list tries again.
    if (!mail || !mail->checkReceive(true)) return;
    // Set before the request goes out, because OnSC_RECEIVED_MAILBOX reads this flag to decide
    // whether to show the box effect.
    if (isRankBox(mail)) mailbox()->setReceivedRankBox(true);
    net()->SendCS_RECEIVED_MAILBOX(mail, false, nullptr);
    g->setDirectReciveMailUID(0);
}

void cLobbyScene::OnSC_RECEIVED_MAILBOX(char* data, int length) {
    cGamePacketReader in(data, length);
    int64_t mailUid = 0;
    int32_t rankA = 0, rankB = 0;
    if (!(in.Take(&mailUid) && in.Take(&rankA) && in.Take(&rankB))) return;
    cGlobal* g = global();
    cMailBox* box = mailbox();
    // Stays true if the mail is not found. Categories 3 and 14 turn it off: they raise the
    // indicator and skip the direct goods step at the end.
    bool directGoods = true;
    if (cMailBoxInfo* mail = box->getMailBoxInfo(mailUid)) {
        const int category = mail->getCategory();
        if (category == 3 || category == 14) {
            scenes()->BuildIndicator(true);
            directGoods = false;
        }
    }
    g->setIsSingleMailReceive(false);
    if (box->getReceivedRankBox()) {
        // The flag is cleared as it is used, so one marked mail gives one effect.
        box->setReceivedRankBox(false);
        // The first rank wins if it is positive, otherwise the second is used: 4 and 12 show 4,
        // while 0 and 12 show 12.
        showRankRewardBoxEffect(rankA > 0 ? rankA : static_cast<int64_t>(rankB));
    }
    box->receiveMailbox(mailUid);
    if (g->getIsDirectRecieve() && directGoods) g->DirectGetForGoods();
}

void cLobbyScene::showRankRewardBoxEffect(int64_t value) {
    cUiPopupLayer* layer = shownPopupLayer();
    if (!layer) return;
    cRankRewardBoxOpenEffect* effect = cRankRewardBoxOpenEffect::create(this, static_cast<int>(value));
    if (!effect) return;
    // An earlier effect is removed first, so two do not overlap under one tag. The new one already
    // exists by then, so a failed creation leaves the old one on screen.
    layer->removeChildByTag(kTagRankRewardEffect, true);
    layer->addChild(effect, 0, kTagRankRewardEffect);
}

void cLobbyScene::OnSC_RESULT_SEND_MAIL_INFO(char* data, int length) {
    cGamePacketReader in(data, length);
    Result_MailNotify sent;
    if (!in.Take(&sent)) return;
    const _MailBoxInfo& mail = sent.mainInfo;
    cGlobal* g = global();
    mailbox()->AddMailboxInfo(mail);
    const int logKind = mail.logkind;
    const int64_t eventSeq = mail.eventSeq;
    // Zero is also the cleared value of the two sequences compared below, so a mail without a
    // sequence has to be kept out or it would match a cleared one.
    if (logKind == kLogKindMission && eventSeq != 0) {
        if (eventSeq == g->getLastCompleteMissionSeq()) {
            // Clearing the sequence makes the match work once. The mail's uid then waits for the
            // next mailbox list, which sends the receive request.
            g->setLastCompleteMissionSeq(0);
            g->setDirectReciveMailUID(mail.mailUID);
        }
        if (eventSeq == g->getDirectEventReciveSeq()) {
            g->setDirectEventReciveSeq(0);
            g->setDirectReciveMailUID(mail.mailUID);
        }
    }
    cSingleton<cNavigationSystem>::sharedClass()->AddDirectRewardVector(eventSeq, logKind, mail.mailUID);
    mailbox()->receiveMailboxLimitDateList();
    // A play bonus mail is finished by the callback, which needs the log kind stored first; the
    // package and lucky bonus popups are then skipped.
    if (g->getHasDirectPlayBonus() && logKind == kLogKindPlayBonus) {
        g->m_stDirectGetMailBoxInfo.logkind = logKind;
        g->CallbackDirectGet(nullptr);
        return;
    }
    if (gfx::Node* view = shownPopup(kTagGrowPackageView)) cGrowPackageItemView::DirectReceiveEffect(view);
    if (cLuckyBonusGamePopup* lucky = findLuckyBonusPopup()) {
        // The popup shows its result only if it was waiting for this very mail.
        if (lucky->CheckWaitSendMail(mail.mailUID)) lucky->DirectResultGetting();
    }
}

// The pointer is cast without a check, so the caller must pass a cMailBoxInfo or null. Nothing is
// shown while the receive result popup is open.
void cLobbyScene::showMailboxReceiveEffect(void* data) {
    auto* mail = static_cast<cMailBoxInfo*>(data);
    if (!mail || cMailboxReceiveResultPopup::isShowed()) return;
    MailboxReceiveInfo info;
    const auto quantity = static_cast<int32_t>(mail->getQuantity());
    switch (mail->getCategory()) {
    case 0: info.values[MailboxReceiveInfo::kDiamond] = quantity; break;
    case 1: info.values[MailboxReceiveInfo::kGold] = quantity; break;
    case 2: info.values[MailboxReceiveInfo::kHeart] = quantity; break;
    // Categories 8 and 9 share the menu item slot; a category not listed here fills no slot but is
    // still passed on.
    case 8:
    case 9: info.values[MailboxReceiveInfo::kMenuItem] = quantity; break;
    default: break;
    }
    info.setStartPoint(cLayout::getScreenCenter());
    // The record goes to the lobby's own receive handling (kind 44), which leaves the effect to the top bar.
    refresh(VantorDataMailboxDidEndReceive, &info);
}
