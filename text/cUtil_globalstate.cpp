// @file The action-link, new-mark and rank-cache members of the utility class.
#include "core/cCallTrace.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"

namespace {
int g_runActionLinkCount = 0; // runActionLink calls
int g_lastRunActionLink = -1; // action of the last call
}  // namespace

cUtilRank cUtil::rankingMan;
cUtilRank cUtil::lastWeekRankingMan;

void cUtil::runActionLink(int action, const std::string&, int) {
    cCallTrace::record("cUtil::runActionLink");
    ++g_runActionLinkCount;
    g_lastRunActionLink = action;
}

int cUtil::getRunActionLinkCount() { return g_runActionLinkCount; }

int cUtil::getLastRunActionLink() { return g_lastRunActionLink; }

bool cUtil::GetNewIconByType(int) { return false; }
