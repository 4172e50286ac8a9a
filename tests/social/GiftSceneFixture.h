// @file Fixture of the mailbox popup's tests: the popup's tab frame and list view, its texts, hearts and rows.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/cPlayer.h"
#include "social/MailFixture.h"
#include "social/cGiftInfoScene.h"
#include "social/cGiftScene.h"
#include "ui/cNavigationSystem.h"

namespace mailtest {

/// A received heart of the sender, with its time-out.
inline _ReceiveSPointTable Heart(int64_t uid, int64_t sender, const char* name, int64_t timeOut = kLater) {
    // The record is cleared first, so whatever the parameters don't cover is zero. The name must
    // not be null; snprintf cuts one that is too long and still ends it with a zero byte.
    _ReceiveSPointTable heart;
    std::memset(&heart, 0, sizeof heart);
    heart.uid = uid;
    heart.sendUserUID = sender;
    std::snprintf(heart.sendNickName, sizeof heart.sendNickName, "%s", name);
    heart.timeOutDatetime = timeOut;
    return heart;
}

/// The mail fixture with the mailbox popup's layouts and texts, a player who took 10 hearts today and no daily
/// heart limit.
class GiftSceneFixture : public MailFixture {
protected:
    // The base set-up comes first, because box, global and the file helpers used here are
    // inherited.
    void SetUp() override {
        MailFixture::SetUp();
        Q7SprWriter tab = buttonAndPanelWriter();
        auto& bg = tab.multiScene("lobbyBg_mail", 1000);
        bg.bound(0, {0, 0}, {900, 600});
        invitetest::Button(bg, "<btn>off0", 10, 550);
        invitetest::Button(bg, "<btn>off1", 120, 550);
        utiltest::LayerTrack(bg, "<layer>dice", 0, 500, 900, 0);
        ASSERT_TRUE(writeSpr("spr/lobby_tabbg.q7spr", tab));
        // The wordings differ on purpose of telling keys apart: mg2845 and mg1311 take the same
        // placeholder, but one speaks of mails and the other of hearts.
        loadTexts({{"mg2845", "##HEARTCOUNT## mails"}, {"mg1311", "##HEARTCOUNT## hearts"}, {"mg3894", "No mail"},
                   {"mg2874", "No hearts"}, {"key1", "Won ##NUM1## of ##NUM2##"}, {"mg3388", "A gift"},
                   {"gs1028", "just now"}, {"gs2101", "##REMAINDAY## days ago"}, {"gs2100", "long ago"},
                   {"mg1314", "left ##TIME##"}, {"s3431", "expired"}, {"s5425", "Send back to ##USERNAME##?"},
                   {"s5426", "Send back to ##USERCOUNT##?"}});
        // This map belongs to a shared navigation object, so entries from an earlier test would
        // carry over.
        cNavigationSystem::sharedClass()->getNewMailMap().clear();
        cPlayer* me = global->GetMyPlayerInfo();
        me->UI.nDailyReceiveSpointCount = 10;
        // The limit is a variable shared beyond this fixture. It has to be read before the next
        // line overwrites it, for TearDown to put it back.
        m_savedLimit = LIMIT_RECV_SPOINT_COUNT;
        LIMIT_RECV_SPOINT_COUNT = -1;
    }
    void TearDown() override {
        LIMIT_RECV_SPOINT_COUNT = m_savedLimit;
        MailFixture::TearDown();
    }
    // Only adds scenes to the caller's writer; saving the file is left to the caller.
    void extendGiftFile(Q7SprWriter& w) override {
        auto& view = w.multiScene("ticket", 1000);
        view.bound(0, {0, 0}, {900, 500});
        view.track("<scroll>list", 4).setScript("v", 0, 400, 900, 0);
        float x = 0;
        for (const char* name : {"<_scene>icon", "<_scene>gift", "<btn>Receive", "<scene>Receive_off", "<btn>close"}) {
            // The five controls start at 0 to 440, so the last ends at 540, clear of the texts
            // that begin at 600.
            invitetest::Button(view, name, x, 450);
            x += 110;
        }
        // The four texts share one rectangle, so tests must tell them apart by name, not by place.
        for (const char* text : {"<text>notice_heart", "<text>notice_gift", "<text>count", "<text>blank"})
            utiltest::TextTrack(view, text, 600, 500, 900, 420);
        // Both row layouts carry the same controls, so rows built from either can be read alike.
        for (const char* name : {"list", "list1"}) {
            auto& row = w.multiScene(name, 1000);
            row.bound(0, {0, 0}, {800, 80});
            invitetest::Button(row, "<btn>bg", 0, 0);
            invitetest::Button(row, "<btn>giftOk", 600, 20);
            for (const char* text : {"<_text>nickName", "<_text>giftMessage", "<_text>giftDay", "<_text>giftDay1"})
                utiltest::TextTrack(row, text, 100, 70, 500, 10);
            utiltest::LayerTrack(row, "<_layer>userPhoto", 0, 80, 80, 0);
            utiltest::LayerTrack(row, "<_layer>receiveitem", 0, 80, 80, 0);
        }
    }
    // The total is passed on apart from the records and is not checked against them, so a test can
    // announce 30 hearts and deliver 2.
    void hearts(int32_t total, const std::vector<_ReceiveSPointTable>& records) {
        box->onReceiveSpointReceiveList(total, records);
    }
    // Gives whatever popup is showing after the call, which may be null; rows() accepts that and
    // returns an empty list.
    cGiftScene* open() {
        cGiftScene::show();
        return cGiftScene::getShowPopup();
    }
    std::vector<cGiftInfoScene*> rows(cGiftScene* popup) {
        std::vector<cGiftInfoScene*> out;
        CCQ7ScrollLayer* list = popup ? popup->getList() : nullptr;
        // Entries that are not mail rows are left out, so positions here need not match those in
        // the list.
        for (int i = 0; list && i < list->getItemCount(); ++i)
            if (auto* row = dynamic_cast<cGiftInfoScene*>(list->getItemByIndex(i))) out.push_back(row);
        return out;
    }

private:
    int64_t m_savedLimit = 0;
};

}  // namespace mailtest
