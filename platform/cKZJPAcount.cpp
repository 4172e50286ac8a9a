// @file The start-up's take-over check of an account of the earlier edition.
#include "platform/cKZJPAcount.h"

#include <new>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/render/Q7Log.h"
#include "lobby/cPatchScene.h"
#include "net/cNet.h"
#include "platform/AcountMessages.h"
#include "platform/cAccountJPPopup.h"
#include "platform/cAcountJPMessagePopup.h"
#include "platform/cVelmoraEnum.h"

namespace {

// Runs a check that asks a server about an earlier account, puts the found one to the player in a
// popup and sends the choice back. `start` fixes the route by the login state: before login the
// requests go over the check's own connection and the answers enter at `onMessage`; while logged
// in they go through `cNet` and the answers enter at the `onSC_` handlers. The popup answers
// through `SendUsingJPInfo`. `finish` lets go of the check, and `goOn` also resumes the patch
// scene, so a path that calls only `finish` leaves that scene waiting.
cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

// Counts bytes, not letters: 64 pass and 65 are refused, so multi-byte text reaches the limit with
// fewer characters.
bool fits(const std::string& text) { return text.size() <= 64; }

}  // namespace

cKZJPAcount* cKZJPAcount::pInstance = nullptr;

void cKZJPAcount::startAcountInfo(const std::string& playerId, const std::string& region,
                                  const std::string& serviceId, const std::string& deviceKey, int requestFlag) {
    // Ids and the device key stay out of the trace.
    cCallTrace::recordCall("cKZJPAcount::startAcountInfo", region + "," + std::to_string(requestFlag));
    endAcountInfo();
    cKZJPAcount* check = new (std::nothrow) cKZJPAcount();
    if (!check) return;
    check->autorelease();
    // This reference belongs to `pInstance` and is given back in `endAcountInfo`; the one from
    // `new` is already left to the autorelease pool.
    check->retain();
    pInstance = check;
    check->start(playerId, region, serviceId, deviceKey, requestFlag);
}

void cKZJPAcount::endAcountInfo() {
    cKZJPAcount* check = pInstance;
    if (!check) return;
    // Cleared before `end`, so a nested call finds nothing to release a second time. The release
    // is deferred because `finish` gets here from the check's own methods, which still have to
    // return.
    pInstance = nullptr;
    check->end();
    check->autorelease();
}

void cKZJPAcount::start(const std::string& playerId, const std::string& region, const std::string& serviceId,
                        const std::string& deviceKey, int requestFlag) {
    m_serviceId = serviceId;
    m_deviceKey = deviceKey;
    m_requestFlag = requestFlag;
    // Read once: later sends follow this copy even if the global login state changes while the
    // check runs.
    m_loggedIn = global()->getIsLogin();
    startMachine(playerId, region, !m_loggedIn);
    updateState(m_loggedIn ? cVelmoraEnum::ACOUNT_STATE_ASK : cVelmoraEnum::ACOUNT_STATE_GET_WORLD);
}

void cKZJPAcount::finish() {
    // A check that has already been replaced ends only itself; otherwise it would release its
    // successor's reference.
    if (pInstance == this) {
        endAcountInfo();
    } else {
        end();
    }
}

void cKZJPAcount::goOn() {
    finish();
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    if (scenes->getCurSceneID() != SCENE_PATCH) return;
    if (auto* patch = dynamic_cast<cPatchScene*>(scenes->getCurScene())) patch->callbackJPAcount();
}

void cKZJPAcount::onAsk() {
    if (!socket() && !m_loggedIn) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    SendGetJPUserInfo(m_requestFlag);
    // The send may already have moved the check to the error state or ended it; an indicator
    // raised then would have no answer to take it down.
    if (getState() == cVelmoraEnum::ACOUNT_STATE_ASK && !hasEnded()) indicator(true);
}

void cKZJPAcount::SendGetJPUserInfo(int requestFlag) {
    resetSilence();
    if (!fits(m_serviceId) || !fits(m_deviceKey) || !fits(playerId())) {
        Q7Log("cKZJPAcount: a text of more than 64 characters cannot be asked for");
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    if (m_loggedIn) {
        cSingleton<cNet>::sharedClass()->SendCS_ASK_JPUID(m_serviceId.c_str(), m_deviceKey.c_str());
        return;
    }
    CCM_ASK_JPUID ask;
    if (!ask.Set(0, m_serviceId.c_str(), m_deviceKey.c_str(), playerId().c_str(), requestFlag) ||
        !sendOwn(ask.m_Msg.GetData(), ask.m_Msg.GetTotalSize()))
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
}

void cKZJPAcount::SendUsingJPInfo(int64_t userId) {
    // The popup can answer after the check has ended; such a choice is dropped.
    if (hasEnded()) return;
    if (userId == -1) {
        goOn();
        return;
    }
    resetSilence();
    if (m_loggedIn) {
        cSingleton<cNet>::sharedClass()->SendCS_ASK_JPUSING(userId, 0, m_serviceId.c_str(), m_deviceKey.c_str());
        return;
    }
    // Restarts the update that `showChoice` stopped, because this route waits on its own
    // connection. The logged-in route has returned above and leaves it stopped.
    scheduleUpdate();
    CCM_ASK_JPUSING ask;
    if (!ask.Set(userId, 0, m_serviceId.c_str(), m_deviceKey.c_str(), playerId().c_str()) ||
        !sendOwn(ask.m_Msg.GetData(), ask.m_Msg.GetTotalSize()))
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
}

void cKZJPAcount::onMessage(int id, char* data, int length) {
    if (id == CMC_JPUID_INFO::kMsgId) {
        indicator(false);
        onMC_CheckJPUID(data, length);
    } else if (id == CMC_JPUSING_RESULT::kMsgId) {
        indicator(false);
        onMC_CheckJPUSING(data, length);
    }
}

bool cKZJPAcount::showChoice(const USERINFO& user) {
    USERINFO copy = user;
    cAccountJPPopup* popup = cAccountJPPopup::show(&copy);
    if (!popup) return false;
    popup->setOwner(this);
    unscheduleUpdate();
    return true;
}

void cKZJPAcount::onMC_CheckJPUID(char* data, int length) {
    CMC_JPUID_INFO answer;
    if (!data || !answer.Get(data, length)) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    const int32_t a = *answer.Field<0>();
    const int32_t b = *answer.Field<1>();
    // With a=1, b=0 the player chooses; with a=0, b=1 the request is repeated with flag 0 instead
    // of the stored flag; equal cases such as 0/0 or 1/1 go on without a take-over.
    if (a != 0 && b == 0) {
        // Without a popup to answer, the check could never end.
        if (!showChoice(*answer.Field<2>())) updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
    } else if (a == 0 && b != 0) {
        SendGetJPUserInfo(0);
    } else {
        goOn();
    }
}

void cKZJPAcount::onMC_CheckJPUSING(char* data, int length) {
    CMC_JPUSING_RESULT answer;
    if (!data || !answer.Get(data, length)) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    if (*answer.Field<0>() != 0) {
        goOn();
        return;
    }
    // A refused take-over ends through `finish`, not `goOn`, so the patch scene is not told to
    // continue behind the message.
    cAcountJPMessagePopup::showFailure("mg4097", "Mg5143");
    finish();
}

void cKZJPAcount::onSC_CheckJPUID(char* data, int length) {
    indicator(false);
    CSC_JPUID_INFO answer;
    if (!data || !answer.Get(data, length)) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    if (*answer.Field<0>() != 0) {
        if (!showChoice(*answer.Field<1>())) updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    finish();
    cAcountJPMessagePopup::showFailure("mg4107", "Mg5144");
}

void cKZJPAcount::onSC_CheckJPUSING(char* data, int length) {
    indicator(false);
    CMC_JPUSING_RESULT answer;
    if (!data || !answer.Get(data, length)) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    if (*answer.Field<0>() != 0) {
        global()->setAfterDisConnect(true);
        cAcountJPMessagePopup::showSuccess();
    } else {
        cAcountJPMessagePopup::showFailure("mg4097", "Mg5145");
    }
    finish();
}

void cKZJPAcount::onError() {
    indicator(false);
    cSingleton<cNet>::sharedClass()->ShowMessageBoxDisconnect(1, 0);
    finish();
}
