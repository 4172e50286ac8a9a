// @file The event-log sender: one outer log record into one call of the Java gateway.
#include "platform/cKZLog.h"

#include <jni.h>

#include <string>

#include "core/JavaCall.h"
#include "core/cProbe.h"
#include "text/SaturatingMath.h"

namespace {

// Flattens one log record into two numbers and four texts and passes them to Java in a single
// call. The readers replace missing or wrongly typed members by defaults, so an incomplete record
// is still sent.
constexpr const char* kGatewayClass = "kr/co/ravnio/utils/Gateway";
// Two ints, then four strings, no return value; the arguments of `callVoid` must keep this order
// and these types.
constexpr const char* kSendLogSignature = "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

const picojson::value* member(const picojson::object& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() ? nullptr : &it->second;
}

int numberOf(const picojson::object& record, const char* key) {
    const picojson::value* value = member(record, key);
    if (!value) return 0;
    // Integers are tested first because picojson also answers yes to `double` for them, and a
    // detour through `double` could lose digits. Out-of-range values are clamped: 3000000000
    // becomes 2147483647. Fractions are cut, so 7.9 gives 7, and a number written as text gives 0.
    if (value->is<int64_t>()) return ClampToInt32(value->get<int64_t>());
    if (value->is<double>()) return ClampToInt32(TruncateToInt64(value->get<double>()));
    return 0;
}

std::string textOf(const picojson::object& record, const char* key) {
    const picojson::value* value = member(record, key);
    return value && value->is<std::string>() ? value->get<std::string>() : std::string();
}

}  // namespace

std::string cKZLog::DescriptionText(const picojson::object& record) {
    const picojson::value* description = member(record, "I_LogDes");
    if (!description || !description->is<picojson::object>()) return "{}";
    return description->serialize(false);
}

void cKZLog::VelmoraSendLog(const picojson::object& record) {
    // The probe gets the record before the Java method is looked up, so it is told even when
    // nothing can be sent.
    if (cProbe::Listener* probe = cProbe::listener()) probe->eventLogSent(record);
    javacall::StaticMethod call(kGatewayClass, "JVelmoraSendLog", kSendLogSignature);
    if (!call) return;
    const std::string gameCode = textOf(record, "I_GameCode");
    const std::string channelUserId = textOf(record, "I_ChannelUserId");
    const std::string pcSeq = textOf(record, "I_PCSeq");
    const std::string json = DescriptionText(record);
    javacall::JavaText jGameCode(call.env(), gameCode.c_str());
    javacall::JavaText jChannelUserId(call.env(), channelUserId.c_str());
    javacall::JavaText jPcSeq(call.env(), pcSeq.c_str());
    javacall::JavaText jJson(call.env(), json.c_str());
    // One text that could not be created cancels the whole call, so Java gets no partly filled
    // record.
    if (!jGameCode || !jChannelUserId || !jPcSeq || !jJson) return;
    call.callVoid(static_cast<jint>(numberOf(record, "I_LogId")), static_cast<jint>(numberOf(record, "I_LogDetailId")),
                  jGameCode.get(), jChannelUserId.get(), jPcSeq.get(), jJson.get());
}
