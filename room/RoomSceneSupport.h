// @file Helpers shared by the room scene's source files: singletons, popups of the current scene and the
// reader of message bodies.
#pragma once

#include <cstdint>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "net/CCommMsg.h"
#include "net/cNet.h"
#include "room/RoomCodes.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace roomscene {

constexpr const char* kErrorTitle = "mg3822";
constexpr int kClientOptionQuickMatchLevel = 61;  // co_selectmap_openlv
constexpr int kClientOptionGameModeLevel = 51;    // co_game_mode_openlv
constexpr int kClientOption1vs1InviteLevel = 78;  // co_1vs1_friend_invite_openlv

inline cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
inline cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
inline cNet* net() { return cSingleton<cNet>::sharedClass(); }
inline cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
inline SCENE shown() { return scenes() ? scenes()->getCurSceneID() : static_cast<SCENE>(-1); }
inline cPlayer* me() { return global()->GetMyPlayerInfo(); }
inline ROOMINFO* info() { return room()->getRoomInfo(); }

inline cUiPopupLayer* popupLayer() {
    cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr;
    return scene ? scene->getPopupLayer() : nullptr;
}
inline gfx::Node* popupWithTag(int tag) {
    cUiPopupLayer* layer = popupLayer();
    return layer ? layer->getChildByTag(tag) : nullptr;
}
inline void removePopup(int tag) {
    if (gfx::Node* node = popupWithTag(tag)) node->removeFromParent();
}
inline void changeScene(SCENE target) {
    if (scenes()) scenes()->ChangeScene(target, false);
}
inline void errorBox(int code) {
    cMessageBox::ShowMessageBoxError(cUtil::GetStringForResultCode(code).c_str(), kErrorTitle);
}
inline int64_t clientOption(int index) {
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    return data ? data->getClientOption(index) : 0;
}
inline bool isMaster() { return me() && info()->userUID == me()->getUserUid(); }
inline int myServerSeat() { return room()->getMyPosPNum(); }
/// My ready state is READY_STATE_READY (the state 19001 keeps).
inline bool iAmReady() { return me() && me()->Ps.cReadyState == READY_STATE_READY; }

/// The string table's text of the key (the key itself without a table).
inline std::string text(const char* key) {
    return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key ? key : "");
}
inline void playSE(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}
/// Writes the instance-item choice of a position (0..2 the item uid or -1; 3 the shield flag).
inline void writeItemChoice(int pos, int uid, bool on) {
    cGlobal* g = global();
    switch (pos) {
        case 0: g->setUseODDItem(on ? uid : -1); break;
        case 1: g->setUseWithDrawBooster(on ? uid : -1); break;
        case 2: g->setUseDiceBooster(on ? uid : -1); break;
        case 3: g->setRankingShield_flag(on ? 1 : 0); break;
        default: break;
    }
}

/// Seats a room block: my client seat position is `mySeat`, the first-seat number the client seat of server
/// seat 0, and every server seat with a positive user uid is filled.
inline void seatRoomBlock(const ENTERROOMINFO& block, int mySeat) {
    room()->setMyPosPNum(mySeat);
    room()->setNo1PosPNum(room()->GetPNum_ByServPN(0));
    for (int seat = 0; seat < 4; ++seat) {
        if (block.Ui[seat].userUID <= 0) continue;
        room()->SetPlayerInfo(room()->GetPNum_ByServPN(seat), &block.Ui[seat], &block.Ps[seat], &block.stfamilyInfo[seat]);
    }
}

/// The fields of a message body taken in order; any short take leaves `ok` false.
class Body {
public:
    Body(char* data, int length) : m_ok(m_msg.GetHeader(data, length) != 0) {}
    template <class T>
    T take() {
        T value{};
        if (m_ok && !m_msg.TakeData(&value, static_cast<int>(sizeof(T)))) m_ok = false;
        return value;
    }
    bool ok() const { return m_ok; }

private:
    CCommMsg m_msg;
    bool m_ok;
};

}  // namespace roomscene
