// @file The cube message handler: owned cubes, cube notifications and the cube reveal one mail at a time.
#include "items/cCubeMessage.h"

#include <vector>

#include "core/SceneTypes.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCubeItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cMailBoxInfo.h"
#include "host/engine/Actions.h"
#include "ingame/controller/cGamePacketReader.h"
#include "items/V49ChestOpenPopup.h"
#include "items/magicBeanLayer.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemRecords_events.h"
#include "social/cMailBox.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"
#include "ui/JSONCREATOR.h"


namespace {

constexpr int kHeldMax = 4;
constexpr int kCommandDelayTag = 10009;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cInventory* Inventory() { return Global()->getInventory(); }

int HeldCount() {
    std::vector<cCubeItem*> held;
    if (cInventory* inventory = Inventory()) inventory->GetHasMagicBean(&held);
    return static_cast<int>(held.size());
}

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

bool PushRecord(int id, ClientPush& out) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables && tables->GetClientPush(id, out);
}

/// Schedules the table-driven notification of the record with "##ITEMNAME##" filled in title and message.
void SendItemPush(int id, long long delay, const ClientPush& record, const char* itemName) {
    Q7String title = Text(record.titleKey().c_str());
    Q7String text = Text(cUtil::GetClientPushMessage(record).c_str());
    title.Replace("##ITEMNAME##", itemName);
    text.Replace("##ITEMNAME##", itemName);
    cUtil::SendClientPush(id, delay, title.c_str(), text.c_str(), true);
}

/// Reads a uint16 count of mail uids; false (list untouched) when the body holds fewer.
bool ReadMailUids(cGamePacketReader& in, std::deque<int64_t>* out) {
    std::vector<int64_t> uids;
    if (!in.TakeList<uint16_t>(&uids)) return false;
    out->assign(uids.begin(), uids.end());
    return true;
}

/// Blocks repeated commands of the current scene and runs the reveal after the delay on the node.
void RunReveal(cCubeMessage* handler, gfx::Node* node, float delay, int chestItemId, int count) {
    cUtil::SetCommandDelay(0.3f, nullptr, kCommandDelayTag);
    gfx::Action* action = gfx::Sequence::create(
        gfx::DelayTime::create(delay),
        gfx::CallFunc::create([handler, chestItemId, count]() { handler->AttchSimpleChest(chestItemId, count); }));
    if (!action) return;
    action->setTag(cCubeMessage::kRevealActionTag);
    node->runAction(action);
}

}  // namespace

void cCubeMessage::OnReceive(char* message, int id, int length) {
    cCallTrace::record("cCubeMessage::OnReceive");
    ++m_receiveCount;
    m_lastId = id;
    m_lastLength = length;
    switch (id) {
        case kCubeList: onCubeList(message, length); break;
        case kCubeGet: onCubeGet(message, length); break;
        case kAssemblyBegin: onAssemblyBegin(message, length); break;
        case kAssemblyEnd: onAssemblyEnd(message, length); break;
        case kOpenImmediately: onOpenImmediately(message, length); break;
        case kCurrencyOvercharge: onCurrencyOvercharge(message, length); break;
        default: break;
    }
}

void cCubeMessage::onCubeList(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<CUBE_INFO> cubes;
    cInventory* inventory = Inventory();
    if (!in.TakeList<uint16_t>(&cubes) || !inventory) return;
    inventory->ClearCubeItemList();
    for (const CUBE_INFO& record : cubes) {
        if (cCubeItem* cube = inventory->AddCubeItem(&record)) cube->setIsNew(false);
    }
    cUtil::SendCubeOpenPush();
    if (magicBeanLayer::displayLayer) magicBeanLayer::displayLayer->refresh(-1);
}

void cCubeMessage::onCubeGet(char* message, int length) {
    cGamePacketReader in(message, length);
    std::vector<CUBE_INFO> cubes;
    cInventory* inventory = Inventory();
    if (!inventory) return;
    if (in.TakeList<int32_t>(&cubes)) {
        for (const CUBE_INFO& record : cubes) inventory->AddCubeItem(&record);
    } else {
        cubes.clear();
    }
    const int held = HeldCount();
    if (held >= kHeldMax && cSceneManager::sharedClass()->getCurSceneID() == SCENE_INGAME)
        Global()->setShowCubeInventoryFull(true);
    if (magicBeanLayer* layer = magicBeanLayer::displayLayer) {
        for (const CUBE_INFO& record : cubes) layer->onInsertNewBean(record.cubeUID);
    }
    ClientPush record;
    if (held == 1 && PushRecord(kPushWaiting, record) && record.value != 0) {
        // The push fills "##USERNAME##" with the nickname (or its stand-in without a player).
        const Q7String text = Text(cUtil::GetClientPushMessage(record).c_str());
        cUtil::SendClientPush(kPushWaiting, kWaitingDelay, "", text.c_str(), true);
    }
    JSONCREATOR::jsonpopupInterface::sendMessage("magicbean");
}

void cCubeMessage::onAssemblyBegin(char* message, int length) {
    cGamePacketReader in(message, length);
    int64_t uid = 0;
    int64_t openTime = 0;
    int32_t timeRecord = 0;
    int32_t unused = 0;
    if (!in.Take(&uid) || !in.Take(&openTime) || !in.Take(&timeRecord) || !in.Take(&unused)) return;
    cInventory* inventory = Inventory();
    cCubeItem* cube = inventory ? inventory->GetCubeItem(uid) : nullptr;
    if (!cube) return;
    cube->GetCubeItem()->completeTime = openTime;
    cube->GetCubeItem()->rewardTableIndex = timeRecord;
    if (magicBeanLayer::displayLayer) magicBeanLayer::displayLayer->updateMagicbeanState(uid);
    if (HeldCount() < kHeldMax) Global()->setShowCubeInventoryFull(false);

    const int slot = cube->getSlotNum();
    const std::string nameKey = cube->getItemNameKey();
    ClientPush ready;
    if (!nameKey.empty() && slot >= 0 && slot < kHeldMax && PushRecord(kPushReady + slot, ready)) {
        const Q7String name = Text(nameKey.c_str());
        const long long delay = SecondsUntil(openTime, Global()->getServerTime());
        SendItemPush(kPushReady + slot, delay, ready, name.c_str());
        ClientPush later;
        if (PushRecord(kPushReadyLater + slot, later))
            SendItemPush(kPushReadyLater + slot, SaturatingAdd(delay, static_cast<long long>(later.value) * 3600), later,
                         name.c_str());
        cUtil::CancelNotification(kPushWaiting);
    }
    if (magicBeanLayer::displayLayer) magicBeanLayer::displayLayer->refresh(slot);
}

void cCubeMessage::onAssemblyEnd(char* message, int length) {
    cGamePacketReader in(message, length);
    int64_t uid = 0;
    int32_t unused = 0;
    std::deque<int64_t> mails;
    const bool read = in.Take(&uid) && in.Take(&unused) && ReadMailUids(in, &mails);
    m_rewards.clear();
    cInventory* inventory = Inventory();
    cCubeItem* cube = read && inventory ? inventory->GetCubeItem(uid) : nullptr;
    if (cube) {
        m_rewards = mails;
        const _CUBE_DATA_INFO* row = cube->getCubeInfo();
        magicBeanLayer* layer = magicBeanLayer::displayLayer;
        if (row && !m_rewards.empty() && layer)
            RunReveal(this, layer, 0.1f, row->nKey, static_cast<int>(m_rewards.size()));
        const int slot = cube->getSlotNum();
        if (slot >= 0 && slot < kHeldMax) {
            cUtil::CancelNotification(kPushReady + slot);
            cUtil::CancelNotification(kPushReadyLater + slot);
            if (cRoomScene* room = cRoomScene::get()) room->setCubeFlag(0);
        }
        const bool hadRow = row != nullptr;
        inventory->DelCubeItem(uid);
        if ((layer = magicBeanLayer::displayLayer) != nullptr) {
            layer->onRemoveBean(uid);
            layer->refresh(hadRow ? slot : -1);
        }
    }
    checkWaitingReminder();
}

void cCubeMessage::checkWaitingReminder() {
    std::vector<cCubeItem*> held;
    if (cInventory* inventory = Inventory()) inventory->GetHasMagicBean(&held);
    for (const cCubeItem* cube : held) {
        if (cube->getCubeInfo() && cube->getOpenEndTime() == 0) return;
    }
    cUtil::CancelNotification(kPushWaiting);
}

void cCubeMessage::onOpenImmediately(char* message, int length) {
    cGamePacketReader in(message, length);
    int32_t chestItemId = 0;
    int32_t unused = 0;
    m_rewards.clear();
    if (!in.Take(&chestItemId) || !in.Take(&unused) || !ReadMailUids(in, &m_rewards)) {
        m_rewards.clear();
        return;
    }
    cUiPopupLayer* popupLayer = cSceneManager::sharedClass()->getCurScenePopupLayer();
    if (m_rewards.empty() || !popupLayer) return;
    RunReveal(this, popupLayer, 0.01f, chestItemId, static_cast<int>(m_rewards.size()));
}

void cCubeMessage::onCurrencyOvercharge(char* message, int length) {
    cGamePacketReader in(message, length);
    int32_t type = 0;
    int64_t unused = 0;
    if (!in.Take(&type) || !in.Take(&unused)) return;
    cNavigationSystem::sharedClass()->pushCurrencyType(type);
}

void cCubeMessage::AttchSimpleChest(int chestItemId, int rewardCount) {
    (void)rewardCount;
    if (V49ChestOpenPopup* old = V49ChestOpenPopup::isAlive) old->removeFromParentAndCleanup(true);
    if (V49ChestOpenPopup* popup =
            create_func<V49ChestOpenPopup>::create(V49ChestOpenPopup::CHEST_TYPE_CUBE, chestItemId))
        V49ChestOpenPopup::attachPopupLayer(popup);
    DirectGetProcCubeRewardPopup(nullptr);
}

void cCubeMessage::DirectGetProcCubeRewardPopup(gfx::Node*) {
    cCallTrace::record("cCubeMessage::DirectGetProcCubeRewardPopup");
    if (!m_rewards.empty()) {
        const int64_t uid = m_rewards.front();
        m_rewards.pop_front();
        if (uid != -1) {
            cNavigationSystem::sharedClass()->RecieveDirectRewardVector(uid);
            cMailBoxInfo* mail = cMailBox::sharedClass()->getMailBoxInfo(uid);
            if (!mail || !mail->GetInfo()) return;
            cGlobal* global = Global();
            global->m_stDirectGetMailBoxInfo = *mail->GetInfo();
            global->m_stDirectGetMailBoxInfo.logkind = kDirectKind;
            return;
        }
    }
    V49ChestOpenPopup* popup = V49ChestOpenPopup::isAlive;
    if (!popup || popup->doneInserItem()) Global()->setIsDirectRecieve(false);
}

void cCubeMessage::DirectGetEffectForGoodsCubeRewardPopup() {
    cCallTrace::record("cCubeMessage::DirectGetEffectForGoodsCubeRewardPopup");
    if (V49ChestOpenPopup* popup = V49ChestOpenPopup::isAlive) {
        const MailBoxInfo& mail = Global()->m_stDirectGetMailBoxInfo;
        popup->insertItem(V49ChestOpenPopup::CHEST_ITEM_OTHER, mail.itemInfoUID, mail.currencyValue, false);
    }
    DirectGetProcCubeRewardPopup(nullptr);
}
