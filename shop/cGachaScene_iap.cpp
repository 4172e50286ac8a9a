// @file The shop scene's answers of the real-money exchange: the order (18010), the verified purchase (18011) and
// the verified left-over purchase (18012).
#include "shop/cGachaScene.h"

#include <string>

#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "ingame/controller/cGamePacketReader.h"
#include "platform/cIAPManager.h"
#include "shop/cGachaSceneSupport.h"
#include "shop/cGachaView.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cRemainNoticeBox.h"
#include "shop/cShopLuckyGachaResetEffect.h"
#include "shop/smartPGPopup.h"
#include "social/cMailBox.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"

using namespace gacharx;

namespace {

constexpr int kResultGranted = 1;
constexpr int kResultAlreadyGranted = 5;
constexpr int kMessengerGift = 9;
constexpr size_t kTextField = 513;

std::string s_storePayload;  // the store payload of the running order (18010)

#pragma pack(push, 1)
/// 18010: the order answer (525 bytes).
struct IapStartAnswer {
    int32_t result;              ///< +0 1: the order was made
    int64_t orderId;             ///< +4 the game server's order id
    char payload[kTextField];    ///< +12 store payload, NUL-padded
};
static_assert(sizeof(IapStartAnswer) == 525, "the order answer is 525 bytes");
/// 18011: the verify answer (517 bytes).
struct IapVerifyAnswer {
    int32_t result;              ///< +0 1 granted, 5 granted earlier
    char token[kTextField];      ///< +4 consume token, NUL-padded
};
static_assert(sizeof(IapVerifyAnswer) == 517, "the verify answer is 517 bytes");
/// 18012: the verify answer of a left-over purchase (529 bytes).
struct IapVerifyRemainAnswer {
    int32_t result;              ///< +0 1 or 5 granted, 0 or 3 kept for later
    int64_t purchaseValue;       ///< +4 value for the attribution log
    int32_t unread;              ///< +12 not read
    char token[kTextField];      ///< +16 consume token, NUL-padded
};
static_assert(sizeof(IapVerifyRemainAnswer) == 529, "the left-over verify answer is 529 bytes");
#pragma pack(pop)

/// Purchase count + 1 and the time of the last purchase in the player record.
void CountPurchase() {
    cPlayer* player = global()->GetMyPlayerInfo();
    if (!player) return;
    if (player->UI.IAPRecordCount < INT32_MAX) ++player->UI.IAPRecordCount;
    player->UI.IAPRecordLastDate = global()->getServerTime();
}

bool IsPackage(int itemId) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables && tables->getPackageItem(itemId);
}

}  // namespace

const std::string& cGachaScene::getStorePayload() { return s_storePayload; }

void cGachaScene::OnReceiveIapStart(cGamePacketReader& in) {
    IapStartAnswer answer;
    if (!in.Take(&answer)) return;
    if (answer.result != kResultGranted) {
        scenes()->PurchasesError(answer.result, false);
        return;
    }
    s_storePayload = lobbyrx::fieldText(answer.payload, sizeof(answer.payload));
    global()->setCurVerifyKey(answer.orderId);
    scenes()->BuildIndicator(true);
    net()->SendCS_KEEPTIME_EXPAND();
    const std::string product = global()->getCurProductID();
    cIAPManager::Purchase(answer.orderId, product.c_str(), s_storePayload.c_str());
}

void cGachaScene::OnReceiveIapVerify(cGamePacketReader& in) {
    IapVerifyAnswer answer;
    if (!in.Take(&answer)) return;
    const int itemId = global()->getIAPItemInfoUID();
    const std::string token = lobbyrx::fieldText(answer.token, sizeof(answer.token));
    if (answer.result == kResultAlreadyGranted) {
        cIAPManager::ConsumeItems(1, token.c_str());
        cUtil::SendMATPurchasingAndroidLog(global()->getPurchaseMatInfo().c_str());
        return;
    }
    if (answer.result != kResultGranted) {
        scenes()->PurchasesError(answer.result, false);
        return;
    }
    scenes()->updateCurrentScene(VantorDataGrowPackage, nullptr);
    smartPGPopup::didEndBuySuccess(itemId);
    net()->SendCS_IAP_SUCCESS(global()->getCurVerifyKey());
    const bool package = IsPackage(itemId);
    const int64_t receiver = global()->getPresentIAPUID();
    if (receiver > 0) {
        cMessageBox::ShowPlokaSendMessageBox(kMessengerGift, receiver, 0, std::string());
        global()->setPresentIAPUID(-1);
        scenes()->BuildIAPBuySuccess(false);
    } else if (package && shownPopup(cGrowPackageItemView::kTag)) {
        scenes()->BuildIAPBuySuccess(false);  // the package popup shows the result itself
    } else {
        scenes()->BuildIAPBuySuccess(true);
    }
    CountPurchase();
    if (!package) cUtil::writeDiscountDiamondPopupShowDate();
    cIAPManager::ConsumeItems(1, token.c_str());
    cSingleton<cMailBox>::sharedClass()->receiveMailboxLimitDateListInLobby();
    cUtil::SendMATPurchasingAndroidLog(global()->getPurchaseMatInfo().c_str());
    if (cGachaScene* shop = shopScene()) {
        if (cGachaView* view = shop->getGachaView()) view->UpdateDiaTicketPopup();
    }
}

void cGachaScene::OnReceiveIapVerifyRemain(cGamePacketReader& in) {
    IapVerifyRemainAnswer answer;
    if (!in.Take(&answer)) return;
    // Anything but a grant keeps the purchase with the store: it is offered again at the next login.
    if (answer.result != kResultGranted && answer.result != kResultAlreadyGranted) return;
    CountPurchase();
    cUtil::writeDiscountDiamondPopupShowDate();
    cPopUpManager* queue = cPopUpManager::sharedClass();
    if (auto* box = dynamic_cast<cRemainNoticeBox*>(queue->getChildBySequence(cRemainNoticeBox::kSequence))) {
        box->AddChangeRemainCount();
    } else if (cRemainNoticeBox* fresh = cRemainNoticeBox::node()) {
        queue->insertPopup(fresh, cRemainNoticeBox::kSequence, -1, false, 0);
    }
    const std::string token = lobbyrx::fieldText(answer.token, sizeof(answer.token));
    cIAPManager::ConsumeItems(0, token.c_str());
    cUtil::SendMATPurchasingAndroidRemainLog(answer.purchaseValue);
}
