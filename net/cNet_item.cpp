// @file The builders of the item, card, dice, skill, cube, shop and store purchase requests, and the purchase
// notice box.
#include <string>
#include <vector>

#include "core/ILobbyServices.h"
#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "net/ClanRequestRecords.h"
#include "net/MsgClasses_Field.h"
#include "net/MsgClasses_List.h"
#include "net/MsgWireRecords.h"
#include "net/cNet.h"
#include "net/cRequestWriter.h"
#include "text/cUtil.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Builds the requests for buying, equipping, upgrading and reselling items, for cubes and shops,
// and for real store purchases. Short fixed layouts go through a record or a cRequestWriter, whose
// call order sets the field order, while id lists and purchase proofs use message classes that are
// Set before anything is added. Store texts are measured before a verify message is built.
// Follow-up steps such as the busy indicator wait for a successful send, whereas the purchase
// notice goes up before its request.
cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

/// Seconds the current scene ignores touches after a cube is finished.
constexpr float kCubeEndIgnoreTouch = 1.6f;

/// Field sizes of the store purchase texts.
constexpr int kIdField = 65;
// The field sizes include the terminating zero, so 8193 leaves 8192 bytes of text, the number
// named in the refusal below.
constexpr int kPurchaseDataField = 8193;
constexpr int kSignatureField = 1025;

/// A list message of 64-bit ids.
template <class M>
void AddIds(M& message, const std::vector<long long>& uids) {
    // Add takes the address of a UNION_INT64, so each id is put into one first. The order of the
    // vector is kept.
    for (long long uid : uids) {
        UNION_INT64 value;
        value.i64 = static_cast<int64_t>(uid);
        message.Add(&value);
    }
}

/// Why a store purchase text is refused, or "" when every text fits its field.
std::string IAPTextsRefusal(const char* orderID, const char* productID, const char* purchaseData,
                            const char* signature) {
    // The checks run in order and the first text that is too long gives the reason. For an id, 64
    // bytes pass and 65 do not.
    if (!textcopy::Fits(orderID, kIdField)) return "an order id of more than 64 bytes";
    if (!textcopy::Fits(productID, kIdField)) return "a product id of more than 64 bytes";
    if (!textcopy::Fits(purchaseData, kPurchaseDataField)) return "purchase data of more than 8,192 bytes";
    if (!textcopy::Fits(signature, kSignatureField)) return "a signature of more than 1,024 bytes";
    // The empty result is the callers' signal to go on.
    return std::string();
}

}  // namespace

// --- buying with game currencies ---

bool cNet::SendCS_BUY_TARNEL_ITEM(int userNum, int itemId, int count, bool sale, bool coin, bool bargainPrice) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setCurVerifyKey(0);  // a buy with game currency has no store order
    global->setSkipEffectbyMail(false);
    // The bools become bytes of 1 or 0 in the order sale, coin, bargain price; swapping two would
    // compile without complaint.
    const SCsBuyTarnelItem record{userNum, itemId, count, static_cast<uint8_t>(sale ? 1 : 0),
                                  static_cast<uint8_t>(coin ? 1 : 0), static_cast<uint8_t>(bargainPrice ? 1 : 0)};
    return sendRecord(9011, __func__, record);
}

bool cNet::SendCS_BUY_TARNEL_ITEM_GOLD_CARD(int userNum, int itemId, int count) {
    // Uses the general buy record with its three flags at 0; the message number says that a gold
    // card pays.
    return sendRecord(9012, __func__, SCsBuyTarnelItem{userNum, itemId, count, 0, 0, 0});
}

bool cNet::SendCS_BUY_TARNEL_ITEM_FRIEND_TICKET(int userNum, int itemId, int count) {
    // Differs from the gold card purchase only in the message number.
    return sendRecord(9013, __func__, SCsBuyTarnelItem{userNum, itemId, count, 0, 0, 0});
}

bool cNet::SendCS_TARNEL_ITEM_DICE_INVENTORY(int itemId) {
    // The pattern of the small requests: open a writer with the message number, append the fields
    // in wire order, then send. Changing the order or width of a field changes the message.
    cRequestWriter request(10039, __func__);
    request.i32(itemId);
    return sendRequest(request);
}

bool cNet::SendCS_TARNEL_ITEM_CARD_INVENTORY(int itemId) {
    cRequestWriter request(10040, __func__);
    request.i32(itemId);
    return sendRequest(request);
}

bool cNet::SendCS_BUY_MILEAGE_CHARACTER(int a, int b) {
    cRequestWriter request(15071, __func__);
    request.i32(a).i32(b);
    return sendRequest(request);
}

bool cNet::SendCS_FREE_CHARGE_MONEY(bool flag) {
    cRequestWriter request(11007, __func__);
    // The only content is this yes-or-no value.
    request.flag(flag);
    return sendRequest(request);
}

bool cNet::SendCS_BUY_RANK_SCORE_SHIELD(const char* text) {
    cRequestWriter request(11001, __func__);
    request.strict(text, kIdField);
    if (!sendRequest(request)) return false;
    // Reached only after a successful send, so a failed request leaves no indicator waiting for an
    // answer.
    showBusyIndicator();
    return true;
}

// --- equipping, upgrading and reselling ---

bool cNet::SendCS_EQUIP_TARNEL_ITEM(int userNum, int itemType, long long ownedUid) {
    // The owned item's id goes as 64 bits, while the user number and item type stay at 32.
    return sendRecord(9015, __func__, SCsEquipTarnelItem{userNum, itemType, static_cast<int64_t>(ownedUid)});
}

bool cNet::SendCS_EQUIP_SKILL_SLOT(int slot, long long ownedUid) {
    cRequestWriter request(9018, __func__);
    request.i32(slot).i64(ownedUid);
    return sendRequest(request);
}

bool cNet::SendCS_EQUIP_SKILL_ALL_SLOT(std::vector<long long>* uids) {
    // The null test has to come first, since the second test reads the vector.
    if (!uids || uids->empty()) return refuseRequest(__func__, "no skill items to equip");
    CCS_EQUIP_SKILL_ALL_SLOT message;
    // Prepares the message before the ids are added; this list has no head value to pass.
    message.Set();
    AddIds(message, *uids);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_TARNEL_ITEM_CARD_ENCHANT(int card, int level) {
    cRequestWriter request(10001, __func__);
    request.i32(card).i32(level);
    return sendRequest(request);
}

bool cNet::SendCS_TARNEL_ITEM_DICE_ENCHANT(int userNum, long long ownedUid, int value) {
    cRequestWriter request(10002, __func__);
    // The 64-bit id stands between two 32-bit numbers, unlike the skill request below, where it
    // comes first.
    request.i32(userNum).i64(ownedUid).i32(value);
    return sendRequest(request);
}

bool cNet::SendCS_SKILL_ITEM_ENHANCE(long long ownedUid, int level) {
    cRequestWriter request(9019, __func__);
    request.i64(ownedUid).i32(level);
    return sendRequest(request);
}

bool cNet::SendCS_RESET_LV(int itemId) {
    cRequestWriter request(15089, __func__);
    request.i32(itemId);
    return sendRequest(request);
}

bool cNet::SendCS_RESELLING(long long ownedUid, int a, int b) {
    cRequestWriter request(14001, __func__);
    // The last number is an int here but takes 64 bits on the wire, so the widening must stay.
    request.i64(ownedUid).i32(a).i64(static_cast<int64_t>(b));
    return sendRequest(request);
}

bool cNet::SendCS_ASK_RESELL_DICE(std::vector<long long>& uids) {
    // A resell request without any dice would have nothing to act on.
    if (uids.empty()) return refuseRequest(__func__, "no dice to resell");
    CCS_ASK_RESELL_DICE message;
    message.Set();
    AddIds(message, uids);
    return sendMessage(message.m_Msg, __func__);
}

// Sends the collection id followed by the item ids. Unlike the equip and resell lists, an empty
// list is accepted and goes out with the collection id alone.
bool cNet::SendCS_ASK_NEW_COLLECTION(int collectionId, std::vector<long long>& uids) {
    CCS_ASK_NEW_COLLECTION message;
    message.Set(static_cast<int32_t>(collectionId));
    AddIds(message, uids);
    // Leaves before the indicator is shown if the message could not be sent.
    if (!sendMessage(message.m_Msg, __func__)) return false;
    showBusyIndicator();
    return true;
}

bool cNet::SendCS_CHAGE_ITEMMODIFYINFO() {
    if (!sendEmpty(13027, __func__)) return false;
    showBusyIndicator();
    return true;
}

// --- cubes, boxes, packs and the rotation shop ---

bool cNet::SendCS_ASK_CUBE_ASSEMBLY_BEGIN(long long cubeUid, int value, bool flag) {
    cRequestWriter request(10028, __func__);
    request.i64(cubeUid).i32(value).flag(flag);
    return sendRequest(request);
}

// Finishes a cube. Once the request is out, the mail is marked for updating and the current scene
// ignores touches for 1.6 seconds.
bool cNet::SendCS_ASK_CUBE_ASSEMBLY_END(long long cubeUid, bool flag) {
    cRequestWriter request(10029, __func__);
    request.i64(cubeUid).flag(flag);
    if (!sendRequest(request)) return false;
    LobbyServices().setMailUpdate(true);
    // The pause is skipped if there is no scene manager, and the request still counts as sent.
    if (cSceneManager* scenes = Scenes()) scenes->ignoreTouchWithTime(scenes->getCurScene(), kCubeEndIgnoreTouch);
    return true;
}

bool cNet::SendCS_REWARD_FREE_CUBE_OPEN() { return sendEmpty(15081, __func__); }

bool cNet::SendCS_USE_FREERANDOMBOX(int kind, bool tutorial) {
    cRequestWriter request(10021, __func__);
    request.i32(kind).flag(tutorial);
    return sendRequest(request);
}

bool cNet::SendCS_LUCKY_ITEM_PACK() { return sendEmpty(15134, __func__); }

bool cNet::SendCS_LUCKY_ITEM_PACK_RESET(int packIndex, int rankingGrade, int resetTimes) {
    // All three values come from the caller; the open request below needs only the pack index.
    return sendRecord(15135, __func__, stCS_LUCKY_ITEM_PACK_RESET{packIndex, rankingGrade, resetTimes});
}

bool cNet::SendCS_LUCKY_ITEM_PACK_OPEN(int packIndex) {
    return sendRecord(15136, __func__, stCS_LUCKY_ITEM_PACK_OPEN{packIndex});
}

bool cNet::SendCS_BANNER_STORE_LIST_REFRESH() { return sendEmpty(15067, __func__); }

bool cNet::SendCS_BANNER_STORE_BUY_ITEM(long long a, int b, int c, int d, long long e) {
    cRequestWriter request(15068, __func__);
    // Five fields, with 64-bit numbers at both ends and three 32-bit ones between.
    request.i64(a).i32(b).i32(c).i32(d).i64(e);
    return sendRequest(request);
}

bool cNet::SendCS_GROWTH_ITEM_REWARD(int a, int b, int c, int d) {
    cRequestWriter request(15054, __func__);
    request.i32(a).i32(b).i32(c).i32(d);
    return sendRequest(request);
}

// --- store purchases ---

bool cNet::SendCS_IAP_START(const char* productID, bool gift, long long receiverUid, int receiverDBConnectID,
                            int packageIndex, int packageVersion) {
    // Tested before the notice appears, so a refused purchase leaves no box on the screen.
    if (!textcopy::Fits(productID, kIdField)) return refuseRequest(__func__, "a product id of more than 64 bytes");
    // Shown before sending, so the player sees the notice while the request is under way; there is
    // no item yet, hence the null.
    ShowIAPPopup(1, nullptr, -1);
    cRequestWriter request(10012, __func__);
    // The store type leads the message as a 16-bit number, so that it precedes the product id it
    // belongs to.
    request.i16(static_cast<int16_t>(cUtil::GetIAPType()))
        .strict(productID, kIdField)
        .flag(gift)
        .i64(receiverUid)
        .i32(receiverDBConnectID)
        .i32(packageIndex)
        .i32(packageVersion);
    return sendRequest(request);
}

bool cNet::SendCS_IAP_VERIFY(const char* orderID, const char* productID, int64_t transactionID,
                             const char* purchaseData, const char* signature) {
    // All four texts are checked before any message exists, so an oversized one stops the request
    // instead of being cut, which would spoil the purchase data.
    const std::string refusal = IAPTextsRefusal(orderID, productID, purchaseData, signature);
    if (!refusal.empty()) return refuseRequest(__func__, refusal);
    CCS_IAP_VERIFY message;
    // The transaction id goes last here although it is the third parameter.
    message.Set(orderID, productID, purchaseData, signature, transactionID);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_IAP_VERIFY_REMAIN(const char* orderID, const char* productID, int64_t transactionID,
                                    const char* purchaseData, const char* signature) {
    // The same limits apply as in SendCS_IAP_VERIFY, and the argument order is the same too; only
    // the message class differs.
    const std::string refusal = IAPTextsRefusal(orderID, productID, purchaseData, signature);
    if (!refusal.empty()) return refuseRequest(__func__, refusal);
    CCS_IAP_VERIFY_REMAIN message;
    message.Set(orderID, productID, purchaseData, signature, transactionID);
    return sendMessage(message.m_Msg, __func__);
}

bool cNet::SendCS_IAP_SUCCESS(long long value) {
    cRequestWriter request(11010, __func__);
    request.i64(value);
    return sendRequest(request);
}

// Identifies the failed purchase by its verify key alone, with no reason attached.
bool cNet::SendCS_IAP_FAIL(long long verifyKey) {
    cRequestWriter request(11000, __func__);
    request.i64(verifyKey);
    return sendRequest(request);
}

bool cNet::SendCS_ASK_LAST_FAILED_IAP_ORDERID(unsigned short kind, const char* orderID) {
    cRequestWriter request(15027, __func__);
    // The cast keeps the 16 bits as they are: a kind of 40000 becomes -25536 as a signed number
    // but has the same bytes.
    request.i16(static_cast<int16_t>(kind)).strict(orderID, kIdField);
    return sendRequest(request);
}

bool cNet::SendCS_REFRESH_BILLING_REWARD() { return sendEmpty(15037, __func__); }

bool cNet::SendCS_SarnCoinBalance() { return sendEmpty(15002, __func__); }

bool cNet::SendCS_SarnIAPSuccess(const char* text) {
    cRequestWriter request(15018, __func__);
    request.strict(text, kIdField);
    return sendRequest(request);
}

// Shows or refreshes the purchase notice on the current scene's system popup layer. Without a
// scene or that layer it does nothing, and the caller is not told.
void cNet::ShowIAPPopup(int kind, const _ITEM_INFO* item, int code) {
    cSceneManager* scenes = Scenes();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    cUiPopupLayer* system = scene ? scene->getSystemPopupLayer() : nullptr;
    if (!system) return;
    // An existing box is updated in place, so several steps of one purchase share a single box.
    if (gfx::Node* shown = system->getChildByTag(kTagIAPNotice)) {
        ShopServices().updateIAPNoticeBox(shown, kind, item, code);
        return;
    }
    // Added only if the shop services return a box. The tag is how the next call, IsIAPPopup and
    // the disconnect box code find it again.
    if (gfx::Node* box = ShopServices().createIAPNoticeBox(kind, item, code))
        system->addChild(box, kZOrderIAPNotice, kTagIAPNotice);
}
