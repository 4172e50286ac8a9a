// @file Calls from the library into static methods of the Java side.
#pragma once

#include <string>

/// The wrappers below each look one static Java method up by class path, name and JNI signature
/// (gfx::JniHelper::getStaticMethodInfo), call it, and delete every local reference they made (the
/// class reference, each Java string and array they created, each object the call answered).
///
/// Points of attention:
/// - Without a Java VM, or when the class or the method is missing, a wrapper does nothing and
///   answers the empty value of its type: 0, false, null or "". No message is shown.
/// - A null text argument makes a wrapper do nothing as well (Java is never handed a null String).
/// - Texts cross as UTF-8 both ways (gfx::JniHelper's conversion).
/// - JGetVersionName and JGetWritablePath answer a pointer into a process-wide text of their own
///   that the next call of the same wrapper overwrites; copy it when it must live longer.
/// - A Java exception thrown by a call is cleared and the call answers the empty value.
/// - Main thread only (the process-wide texts take no lock).

// --- kr/co/ravnio/utils/Gateway ---
/// "JVelmora_Marshmallow_Toast" (Ljava/lang/String;)V: shows a text.
void JcheckSelfPermission_READ_CONTACT(const char* text);
/// "GetVersionName" ()Ljava/lang/String;: the application's version name; "" on failure.
const char* JGetVersionName();
/// "getJavaActivity" ()Ljava/lang/Object; then "PlayVibrate" ()V: vibrates the device.
void JPlayVibrate();
/// "SendPostMessageToSocial" (ILjava/lang/String;)V: social network kind and message.
void JSendPostMessageToSocial(int kind, const char* message);
/// "CheckAccountSigned" ()Z: whether the device account is signed in.
bool JCheckAccountSigned();
/// "GetIsInstalledSocial" (I)Z: whether the social application of a kind is installed.
bool JGetIsInstalledSocial(int kind);
/// "SetFilePath" (Ljava/lang/String;)V: the path of the storage move.
void JSetFilePath(const char* path);
/// "getIsExistMoveFile" ()I: the storage move type; 0 on failure.
int JGetFileMoveType();
/// "GetWritablePath" ()Ljava/lang/String;: the writable folder; "" on failure.
const char* JGetWritablePath();
/// "GetAvailableExternalSize" ()J: free external storage in bytes; 0 on failure.
long long JGetAvailableExternalSize();
/// "GetAvailableInternalSize" ()J: free internal storage in bytes; 0 on failure.
long long JGetAvailableInternalSize();
/// "GetCopyFileSize" (I)J: the bytes to copy for a move kind; 0 on failure.
long long JGetCopyFileSize(int kind);
/// "GetRunParam" ()Z: asks for the launch parameters (they arrive through nativeRunParam); whether
/// there were any.
bool JGetRunParam();
/// "MoveFile" (I)V: starts the storage move of a kind.
void JMoveFile(int kind);
/// "MakeFakeTouchMessage" (FFI)V: a synthetic touch at x, y (screen pixels) with an action.
void JMakeFakeTouchMessage(float x, float y, int action);
/// "SetClipboardData" (Ljava/lang/String;)V: the clipboard text.
void JSetClipboardData_AOS(const char* text);
/// "SaveLanguageInfoInstallPath" (Ljava/lang/String;)V: the install path of the language information.
void JSaveLanguageInfoInstallPath(const char* path);
/// "toggleFullscreen" (Z)V: full screen on or off.
void JSetFullScreen(bool on);

// --- kr/co/ravnio/utils/LocalNotification ---
/// "SendNotification" (IJLjava/lang/String;Ljava/lang/String;I)V: schedules a local notification.
void JSendNotification(int id, long long delay, const char* title, const char* text, int flag);
/// "CancelNotification" (I)V.
void JCancelNotification(int id);
/// "CancelNotifications" ()V: cancels all.
void JCancelNotifications();

// --- kr/co/ravnio/utils/UrlImageHelper (the picture cache database) ---
/// "getTimetoDB" (Ljava/lang/String;)I: the stored time of a picture key; 0 on failure.
int JgetTimetoDB(const char* key);
/// "getImgtypetoDB" (Ljava/lang/String;)I: the stored image type of a key; 0 on failure.
int JgetImgtypetoDB(const char* key);
/// "getImagetoDB" (Ljava/lang/String;)[B: the stored bytes copied into a new buffer that the caller
/// owns (delete[]), their count in `length`. Null with `length` 0 when there are none (also for an
/// empty stored picture).
unsigned char* JgetImagetoDB(const char* key, int& length);
/// "myDb_UpdateDb_Excute" (Ljava/lang/String;[BIII)V: stores `length` bytes under a key with a type
/// and a time. A negative length, or null bytes with a positive length, does nothing.
void JmyDb_UpdateDb_Excute(const char* key, const unsigned char* bytes, int length, int type, int time);
/// "myDb_DeleteDb_Excute" (Ljava/lang/String;)V: deletes a picture.
void JmyDb_DeleteDb_Excute(const char* key);

// --- kr/co/ravnio/utils/KochavaManager ---
/// "setEvent" (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V: an attribution event.
void JSetKochvaEvent(const char* name, const char* key, const char* value);

// --- gpgs/media/Y4ScreenRecorder ---
/// "IsSupportRecordFunction" ()Z: whether screen recording is supported.
bool JNI_isSupportRecordFunction();
/// "StartRecord" (Ljava/lang/String;)V: starts a recording.
void JNI_startRecord(const char* text);

// --- kr/co/ravnio/utils/Web ---
/// "UrlLink" (Ljava/lang/String;)V: opens an address in the device browser.
void JUrlLink(const char* url);
/// "ShowWebView" (IIIII)V with the id and the rectangle, then "UpdateWebView" (ILjava/lang/String;)V
/// with the id and the address. A missing method ends the call.
void JShowWebView(int id, int x, int y, int width, int height, const char* address);
/// "UpdateWebView" (ILjava/lang/String;)V.
void JUpdateWebView(int id, const char* address);
/// "CloseWebView" (I)V.
void JCloseWebView(int id);

// --- kr/co/ravnio/utils/VelmoraIap (the store) ---
/// "GetPriceToProductID" (Ljava/lang/String;)Ljava/lang/String;: the price text; "" on failure.
std::string JGetPriceToProductID(const char* productId);
/// "GetPriceWithCurrencyCodeToProductID" (Ljava/lang/String;)Ljava/lang/String;: price with currency.
std::string JGetPriceWithCurrencyCodeToProductID(const char* productId);
/// "SetZone" (Ljava/lang/String;)V: the zone name for the store.
void JSetZone(const char* zone);
/// "OnPurchaseListener" (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V: a purchase request;
/// the result comes back through NativePurchases or NativePurchasesError.
void JPurchase(const char* playerId, const char* store, const char* payload);
/// "ConsumeItems" (ILjava/lang/String;)V: consumes a purchased product.
void JConsumeItems(int mode, const char* token);
/// "GetRemainTransactions" ()V: asks for unfinished purchases (NativeRemainTransactions answers).
void JGetRemainTransactions();
/// "GetSkuList" ()V: refreshes the store's product list.
void JGetSkuList();
