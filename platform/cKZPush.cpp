// @file The player's push-notification consent as the platform SDK stores it, and SDK push sending.
#include "platform/cKZPush.h"

#include "core/JavaCall.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "platform/KZJavaCall.h"
#include "platform/cKZResult.h"
#include "progress/cNotice.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

// Keeps the three push consents in static fields and exchanges them with the SDK. A request only
// starts a Java call; the fields change when its answer comes back through `onResult`, after which
// the option views are refreshed. Sending a push is separate and leaves the consents alone.
constexpr const char* kClass = "com/velmora/Y4/VelmoraS/KZPush";

void updateOptionViews() {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->UpdateOption();
}

}  // namespace

// 0 means no usable answer, 1 a request under way, 2 an answer received.
int cKZPush::s_pushGetState = 0;
int cKZPush::s_notice = 1;
int cKZPush::s_game = 1;
// The consents use 1 for allowed and 2 for refused, so until an answer arrives night pushes count
// as refused and the other two as allowed.
int cKZPush::s_night = 2;

void cKZPush::init() {
    s_pushGetState = 0;
    s_notice = 1;
    s_game = 1;
    s_night = 2;
}

void cKZPush::getAllowPushNotification() {
    // Set before the call; set afterwards, it would overwrite the outcome of an answer delivered
    // during the call.
    s_pushGetState = 1;
    kzjava::callState(kClass, "getAllowPushNotification", "(I)V", cVelmoraEnum::STATE_PUSH_GET_ALLOW);
}

void cKZPush::setAllowPushNotification(bool notice, bool game, bool night) {
    // False travels as 2, not 0: notice on, game off and night on are sent as 1, 2, 1.
    kzjava::callState(kClass, "setAllowPushNotification", "(IIII)V", cVelmoraEnum::STATE_PUSH_SET_ALLOW,
                      notice ? 1 : 2, game ? 1 : 2, night ? 1 : 2);
}

void cKZPush::send(const std::vector<std::string>& playerIds, const char* message) {
    // An empty list is answered with an error result and never reaches Java.
    if (playerIds.empty()) {
        cKZResult::onError(cVelmoraEnum::STATE_PUSH_SEND, "");
        return;
    }
    static constexpr const char* kMethod = "sendPushNotification";
    static constexpr const char* kSignature = "(I[Ljava/lang/String;Ljava/lang/String;)V";
    javacall::StaticMethod call(kClass, kMethod, kSignature);
    if (!call) {
        kzjava::reportMissing(cVelmoraEnum::STATE_PUSH_SEND, kMethod, kSignature);
        return;
    }
    JNIEnv* env = call.env();
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray ids = stringClass ? env->NewObjectArray(static_cast<jsize>(playerIds.size()), stringClass, nullptr)
                                   : nullptr;
    if (!ids) {
        // A failed class lookup or array creation leaves a Java exception pending, which must be
        // cleared before further JNI calls.
        gfx::JniHelper::clearException(env);
        if (stringClass) env->DeleteLocalRef(stringClass);
        cKZResult::onError(cVelmoraEnum::STATE_PUSH_SEND, "");
        return;
    }
    for (size_t i = 0; i < playerIds.size(); ++i) {
        // The holder lasts for one pass only; the array keeps its own reference to the string.
        javacall::JavaText id(env, playerIds[i].c_str());
        env->SetObjectArrayElement(ids, static_cast<jsize>(i), id.get());
    }
    javacall::JavaText text(env, message ? message : "");
    call.callVoid(static_cast<jint>(cVelmoraEnum::STATE_PUSH_SEND), ids, text.get());
    env->DeleteLocalRef(ids);
    env->DeleteLocalRef(stringClass);
}

void cKZPush::send(const char* playerId, const char* message) {
    // A null id becomes an empty text, so the list has one entry and passes the empty-list check.
    send(std::vector<std::string>{playerId ? playerId : ""}, message);
}

void cKZPush::onResult(cKZResult* result) {
    if (!result) return;
    if (result->getState() == cVelmoraEnum::STATE_PUSH_GET_ALLOW) onGetAllowPushNotification(result);
    else if (result->getState() == cVelmoraEnum::STATE_PUSH_SET_ALLOW) onSetAllowPushNotification(result);
}

void cKZPush::callbackAllowPushNotificationJson(const std::string& text) {
    cJSONObject json;
    // Text that cannot be parsed leaves all three consents as they were.
    if (!json.parse(text.c_str())) return;
    json.getParamInt("notice", s_notice);
    json.getParamInt("game", s_game);
    json.getParamInt("nightNotice", s_night);
}

void cKZPush::onGetAllowPushNotification(cKZResult* result) {
    if (!result) return;
    // Any failure, unreadable JSON included, falls back to 0, so the state does not stay at 1.
    s_pushGetState = 0;
    cJSONObject json;
    if (result->isResult(cVelmoraEnum::RESULT_SUCCESS) && result->getJSON(json)) {
        s_pushGetState = 2;
        callbackAllowPushNotificationJson(result->json);
    }
    updateOptionViews();
}

void cKZPush::onSetAllowPushNotification(cKZResult* result) {
    cJSONObject json;
    if (!result || !result->isResult(cVelmoraEnum::RESULT_SUCCESS) || !result->getJSON(json)) return;
    // Taken before the new values overwrite the fields, as the comparison below needs both.
    const bool before[3] = {getNoticeEnable(), getGameEnable(), getNightNoticeEnable()};
    callbackAllowPushNotificationJson(result->json);
    const bool after[3] = {getNoticeEnable(), getGameEnable(), getNightNoticeEnable()};
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (global && global->getIsLogin()) {
        for (int i = 0; i < 3; ++i) {
            if (before[i] == after[i]) continue;
            cNotice::showNoticeToSceneCenter(cUtil::getPushAgreeString(after[i]).c_str(), 3.0f);
            // Only the first change is announced, in the order notice, game, night: if game and
            // night both change, the player sees the text for game.
            break;
        }
    }
    // Runs after each successful answer, changed or not, and follows the game consent alone.
    if (getGameEnable()) cUtil::SendAllClientPush();
    else cUtil::CancelNotifications();
    updateOptionViews();
}
