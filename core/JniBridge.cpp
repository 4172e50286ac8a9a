// @file Calls from the library into static methods of the Java side.
#include "core/JniBridge.h"

#include <algorithm>
#include <vector>

#include "core/JavaCall.h"

namespace {

constexpr const char* kGateway = "kr/co/ravnio/utils/Gateway";
constexpr const char* kNotification = "kr/co/ravnio/utils/LocalNotification";
constexpr const char* kImageHelper = "kr/co/ravnio/utils/UrlImageHelper";
constexpr const char* kWeb = "kr/co/ravnio/utils/Web";
constexpr const char* kKochava = "kr/co/ravnio/utils/KochavaManager";
constexpr const char* kIap = "kr/co/ravnio/utils/VelmoraIap";
constexpr const char* kRecorder = "gpgs/media/Y4ScreenRecorder";

using javacall::JavaText;
using javacall::StaticMethod;

/// Calls a ()V or (Ljava/lang/String;)V style method with one text; nothing for a null text.
void callWithText(const char* cls, const char* method, const char* text) {
    if (!text) return;
    StaticMethod call(cls, method, "(Ljava/lang/String;)V");
    if (!call) return;
    JavaText arg(call.env(), text);
    if (!arg) return;
    call.callVoid(arg.get());
}

/// A ()Ljava/lang/String; answer kept in `shared`; the answer points into it.
const char* sharedTextAnswer(std::string& shared, const char* cls, const char* method) {
    shared.clear();
    StaticMethod call(cls, method, "()Ljava/lang/String;");
    if (call) shared = call.callString();
    return shared.c_str();
}

/// A (Ljava/lang/String;)Ljava/lang/String; answer; "" for a null argument or on failure.
std::string textForText(const char* cls, const char* method, const char* text) {
    if (!text) return std::string();
    StaticMethod call(cls, method, "(Ljava/lang/String;)Ljava/lang/String;");
    if (!call) return std::string();
    JavaText arg(call.env(), text);
    if (!arg) return std::string();
    return call.callString(arg.get());
}

/// A (Ljava/lang/String;)I answer; 0 for a null argument or on failure.
int intForText(const char* cls, const char* method, const char* text) {
    if (!text) return 0;
    StaticMethod call(cls, method, "(Ljava/lang/String;)I");
    if (!call) return 0;
    JavaText arg(call.env(), text);
    if (!arg) return 0;
    return call.callInt(arg.get());
}

}  // namespace

// --- Gateway ---

void JcheckSelfPermission_READ_CONTACT(const char* text) {
    callWithText(kGateway, "JVelmora_Marshmallow_Toast", text);
}

const char* JGetVersionName() {
    static std::string s_versionName;
    return sharedTextAnswer(s_versionName, kGateway, "GetVersionName");
}

void JPlayVibrate() {
    {
        StaticMethod activity(kGateway, "getJavaActivity", "()Ljava/lang/Object;");
        if (!activity) return;
        activity.callObjectAndDrop();
    }
    StaticMethod vibrate(kGateway, "PlayVibrate", "()V");
    if (vibrate) vibrate.callVoid();
}

void JSendPostMessageToSocial(int kind, const char* message) {
    if (!message) return;
    StaticMethod call(kGateway, "SendPostMessageToSocial", "(ILjava/lang/String;)V");
    if (!call) return;
    JavaText text(call.env(), message);
    if (text) call.callVoid(static_cast<jint>(kind), text.get());
}

bool JCheckAccountSigned() {
    StaticMethod call(kGateway, "CheckAccountSigned", "()Z");
    return call && call.callBool();
}

bool JGetIsInstalledSocial(int kind) {
    StaticMethod call(kGateway, "GetIsInstalledSocial", "(I)Z");
    return call && call.callBool(static_cast<jint>(kind));
}

void JSetFilePath(const char* path) { callWithText(kGateway, "SetFilePath", path); }

int JGetFileMoveType() {
    StaticMethod call(kGateway, "getIsExistMoveFile", "()I");
    return call ? call.callInt() : 0;
}

const char* JGetWritablePath() {
    static std::string s_writablePath;
    return sharedTextAnswer(s_writablePath, kGateway, "GetWritablePath");
}

long long JGetAvailableExternalSize() {
    StaticMethod call(kGateway, "GetAvailableExternalSize", "()J");
    return call ? call.callLong() : 0;
}

long long JGetAvailableInternalSize() {
    StaticMethod call(kGateway, "GetAvailableInternalSize", "()J");
    return call ? call.callLong() : 0;
}

long long JGetCopyFileSize(int kind) {
    StaticMethod call(kGateway, "GetCopyFileSize", "(I)J");
    return call ? call.callLong(static_cast<jint>(kind)) : 0;
}

bool JGetRunParam() {
    StaticMethod call(kGateway, "GetRunParam", "()Z");
    return call && call.callBool();
}

void JMoveFile(int kind) {
    StaticMethod call(kGateway, "MoveFile", "(I)V");
    if (call) call.callVoid(static_cast<jint>(kind));
}

void JMakeFakeTouchMessage(float x, float y, int action) {
    StaticMethod call(kGateway, "MakeFakeTouchMessage", "(FFI)V");
    // Floats pass through C varargs as doubles; JNI reads jfloat arguments that way.
    if (call) call.callVoid(static_cast<jdouble>(x), static_cast<jdouble>(y), static_cast<jint>(action));
}

void JSetClipboardData_AOS(const char* text) { callWithText(kGateway, "SetClipboardData", text); }

void JSaveLanguageInfoInstallPath(const char* path) { callWithText(kGateway, "SaveLanguageInfoInstallPath", path); }

void JSetFullScreen(bool on) {
    StaticMethod call(kGateway, "toggleFullscreen", "(Z)V");
    // jboolean widens to int through the varargs.
    if (call) call.callVoid(static_cast<jint>(on ? JNI_TRUE : JNI_FALSE));
}

// --- LocalNotification ---

void JSendNotification(int id, long long delay, const char* title, const char* text, int flag) {
    if (!title || !text) return;
    StaticMethod call(kNotification, "SendNotification", "(IJLjava/lang/String;Ljava/lang/String;I)V");
    if (!call) return;
    JavaText jTitle(call.env(), title);
    JavaText jText(call.env(), text);
    if (!jTitle || !jText) return;
    call.callVoid(static_cast<jint>(id), static_cast<jlong>(delay), jTitle.get(), jText.get(), static_cast<jint>(flag));
}

void JCancelNotification(int id) {
    StaticMethod call(kNotification, "CancelNotification", "(I)V");
    if (call) call.callVoid(static_cast<jint>(id));
}

void JCancelNotifications() {
    StaticMethod call(kNotification, "CancelNotifications", "()V");
    if (call) call.callVoid();
}

// --- UrlImageHelper ---

int JgetTimetoDB(const char* key) { return intForText(kImageHelper, "getTimetoDB", key); }

int JgetImgtypetoDB(const char* key) { return intForText(kImageHelper, "getImgtypetoDB", key); }

unsigned char* JgetImagetoDB(const char* key, int& length) {
    length = 0;
    if (!key) return nullptr;
    StaticMethod call(kImageHelper, "getImagetoDB", "(Ljava/lang/String;)[B");
    if (!call) return nullptr;
    JavaText jKey(call.env(), key);
    if (!jKey) return nullptr;
    std::vector<unsigned char> bytes;
    if (!call.callBytes(bytes, jKey.get()) || bytes.empty()) return nullptr;
    unsigned char* copy = new unsigned char[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), copy);
    length = static_cast<int>(bytes.size());
    return copy;
}

void JmyDb_UpdateDb_Excute(const char* key, const unsigned char* bytes, int length, int type, int time) {
    if (!key || length < 0 || (!bytes && length > 0)) return;
    StaticMethod call(kImageHelper, "myDb_UpdateDb_Excute", "(Ljava/lang/String;[BIII)V");
    if (!call) return;
    JavaText jKey(call.env(), key);
    if (!jKey) return;
    javacall::JavaBytes array(call.env(), bytes, length);
    if (!array) return;
    call.callVoid(jKey.get(), array.get(), static_cast<jint>(length), static_cast<jint>(type), static_cast<jint>(time));
}

void JmyDb_DeleteDb_Excute(const char* key) { callWithText(kImageHelper, "myDb_DeleteDb_Excute", key); }

// --- KochavaManager ---

void JSetKochvaEvent(const char* name, const char* key, const char* value) {
    if (!name || !key || !value) return;
    StaticMethod call(kKochava, "setEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!call) return;
    JavaText a(call.env(), name);
    JavaText b(call.env(), key);
    JavaText c(call.env(), value);
    if (a && b && c) call.callVoid(a.get(), b.get(), c.get());
}

// --- Y4ScreenRecorder ---

bool JNI_isSupportRecordFunction() {
    StaticMethod call(kRecorder, "IsSupportRecordFunction", "()Z");
    return call && call.callBool();
}

void JNI_startRecord(const char* text) { callWithText(kRecorder, "StartRecord", text); }

// --- Web ---

void JUrlLink(const char* url) { callWithText(kWeb, "UrlLink", url); }

void JShowWebView(int id, int x, int y, int width, int height, const char* address) {
    if (!address) return;
    {
        StaticMethod show(kWeb, "ShowWebView", "(IIIII)V");
        if (!show) return;
        show.callVoid(static_cast<jint>(id), static_cast<jint>(x), static_cast<jint>(y), static_cast<jint>(width),
                      static_cast<jint>(height));
    }
    JUpdateWebView(id, address);
}

void JUpdateWebView(int id, const char* address) {
    if (!address) return;
    StaticMethod call(kWeb, "UpdateWebView", "(ILjava/lang/String;)V");
    if (!call) return;
    JavaText text(call.env(), address);
    if (text) call.callVoid(static_cast<jint>(id), text.get());
}

void JCloseWebView(int id) {
    StaticMethod call(kWeb, "CloseWebView", "(I)V");
    if (call) call.callVoid(static_cast<jint>(id));
}

// --- VelmoraIap ---

std::string JGetPriceToProductID(const char* productId) {
    return textForText(kIap, "GetPriceToProductID", productId);
}

std::string JGetPriceWithCurrencyCodeToProductID(const char* productId) {
    return textForText(kIap, "GetPriceWithCurrencyCodeToProductID", productId);
}

void JSetZone(const char* zone) { callWithText(kIap, "SetZone", zone); }

void JPurchase(const char* playerId, const char* store, const char* payload) {
    if (!playerId || !store || !payload) return;
    StaticMethod call(kIap, "OnPurchaseListener", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!call) return;
    JavaText a(call.env(), playerId);
    JavaText b(call.env(), store);
    JavaText c(call.env(), payload);
    if (a && b && c) call.callVoid(a.get(), b.get(), c.get());
}

void JConsumeItems(int mode, const char* token) {
    if (!token) return;
    StaticMethod call(kIap, "ConsumeItems", "(ILjava/lang/String;)V");
    if (!call) return;
    JavaText text(call.env(), token);
    if (text) call.callVoid(static_cast<jint>(mode), text.get());
}

void JGetRemainTransactions() {
    StaticMethod call(kIap, "GetRemainTransactions", "()V");
    if (call) call.callVoid();
}

void JGetSkuList() {
    StaticMethod call(kIap, "GetSkuList", "()V");
    if (call) call.callVoid();
}
