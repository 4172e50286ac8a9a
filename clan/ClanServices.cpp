// @file The clan state's answers to the code below the feature folders, linked while the program loads.
#include "core/IClanServices.h"

#include "clan/cClanChatInputController.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanManager.h"

namespace {

/// Child tag of the clan home's chat input controller.
constexpr int kTagClanChatInputController = 665;

class cClanServices final : public IClanServices {
public:
    cFamilyMemberInfo* getMember(int64_t uid) override {
        cClanManager* clan = cSingleton<cClanManager>::getInstance();
        return clan ? clan->getMember(uid) : nullptr;
    }
    bool isFamilyMember() override { return cSingleton<cClanManager>::sharedClass()->isFamilyMember(); }
    void setFamilyRoomInviteTime(int64_t uid, int64_t time) override {
        cSingleton<cClanManager>::sharedClass()->setFamilyRoomInviteTime(uid, time);
    }
    void AddFamilySendInviteUser(int64_t uid) override {
        cSingleton<cClanManager>::sharedClass()->AddFamilySendInviteUser(uid);
    }
    ITextFieldOwner* clanChatInputOf(cSceneBase* scene) override {
        auto* clanHome = dynamic_cast<cClanHomeScene*>(scene);
        if (!clanHome) return nullptr;
        return dynamic_cast<cClanChatInputController*>(clanHome->getChildByTag(kTagClanChatInputController));
    }
    void Release() override { cClanManager::purgeSharedClass(); }
};

cServiceLink<IClanServices>::Registration<cClanServices> g_link;

}  // namespace
