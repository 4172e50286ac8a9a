// @file The answers of play entry, the room and the ranking scene to the code below the feature folders, linked
// while the program loads.
#include "core/IRoomServices.h"

#include "room/cMatchModeScene.h"
#include "room/cPlayBar.h"
#include "room/cRankScene.h"
#include "room/cRoomScene.h"

namespace {

class cRoomServices final : public IRoomServices {
public:
    void setOutRoom(SCENE target) override { cRoomScene::setOutRoom(target); }
    bool GameNotReadyStateMessageProcess() override { return cRoomScene::GameNotReadyStateMessageProcess(); }
    void UpdateUserPicture(cSceneBase* layer, const std::string& uid, const std::string& picture) override {
        if (auto* room = dynamic_cast<cRoomScene*>(layer)) room->UpdateUserPicture(uid, picture);
    }
    int getRankTabState(cSceneBase* layer) override {
        auto* rank = dynamic_cast<cRankScene*>(layer);
        return rank ? rank->getTabState() : 0;
    }
    int getReservedInGameTutorial() override { return cMatchModeScene::s_iReserveDotoInGameTutorial; }
    void setReservedInGameTutorial(int tutorial) override { cMatchModeScene::s_iReserveDotoInGameTutorial = tutorial; }
    void OnCommandWithFriend(int64_t uid, int inviteType, int gameType, int maxUser) override {
        cPlayBar::OnCommandWithFriend(uid, inviteType, gameType, maxUser);
    }
};

cServiceLink<IRoomServices>::Registration<cRoomServices> g_link;

}  // namespace
