// @file The launch parameter entry of the utility class.
#include "text/cUtil.h"

void cUtil::ReceiveRunParamInfo(const char* /*text*/) {}
