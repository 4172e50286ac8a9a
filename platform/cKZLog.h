// @file The event-log sender: one outer log record into one call of the Java gateway.
#pragma once

#include <picojson.h>

#include <string>

/// Turns an outer event-log record ("I_LogDes", "I_LogId", "I_LogDetailId", "I_PCSeq", "I_GameCode",
/// "I_ChannelUserId") into one call of "JVelmoraSendLog" of the Java class "kr/co/ravnio/utils/Gateway".
///
/// Points of attention:
/// - A missing Java method sends nothing.
/// - "I_LogDes" goes out as compact JSON text with its keys in ascending byte order.
/// - Missing members read as 0 or an empty text; an "I_LogDes" that is not an object goes out as "{}".
class cKZLog {
public:
    cKZLog() = delete;

    static void VelmoraSendLog(const picojson::object& record);
    /// The compact JSON text of the record's "I_LogDes".
    static std::string DescriptionText(const picojson::object& record);
};
