// @file The account check over the master server.
#include "platform/cKZJPAcount.h"

#include "core/cCallTrace.h"

void cKZJPAcount::startAcountInfo(const std::string& /*playerId*/, const std::string& region,
                                  const std::string& /*osSocialId*/, const std::string& /*deviceKey*/, int kind) {
    // Ids and the device key stay out of the trace.
    cCallTrace::recordCall("cKZJPAcount::startAcountInfo", region + "," + std::to_string(kind));
}
