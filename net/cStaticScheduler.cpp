// @file The network watchdog that runs after login: the global state's periodic jobs and the connection check.
#include "net/cStaticScheduler.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Device.h"
#include "net/cNet.h"
#include "text/CLocalizeManager.h"

namespace {

// Runs periodic jobs on the engine's scheduler and closes the connections when the device's
// network changes or the server falls silent. Play and Stop both sample the network status and
// reset the network client's ticks, so later checks compare against that moment. The one-second
// job ends in CheckNetworkState, whose forced close leads back to Stop.
gfx::Scheduler* scheduler() { return gfx::Director::getInstance()->getScheduler(); }

}  // namespace

cStaticScheduler::cStaticScheduler() = default;

cStaticScheduler::~cStaticScheduler() {
    cCallTrace::record("~cStaticScheduler");
    // The scheduler holds this object as a raw callback target, so its jobs must be gone before
    // the object is.
    scheduler()->unscheduleAllForTarget(static_cast<gfx::Ref*>(this));
}

void cStaticScheduler::resetNetTicks() {
    cNet* net = cSingleton<cNet>::getInstance();
    if (!net) return;
    // Both times are set to the present tick, so silence from before a Play or Stop is not
    // counted.
    net->setRecvTime(net->getTotalTickCount());
    net->setSendTime(net->getTotalTickCount());
}

void cStaticScheduler::Play() {
    cCallTrace::record("cStaticScheduler::Play");
    m_isPlay = true;
    m_networkState = q7CheckNetworkStatus();
    gfx::Scheduler* clock = scheduler();
    clock->schedule(schedule_selector(cStaticScheduler::Update), this, kJobInterval, gfx::REPEAT_FOREVER, 0.0f, false);
    clock->schedule(schedule_selector(cStaticScheduler::NetworkStateCheckSchedule), this, kCheckInterval,
                    gfx::REPEAT_FOREVER, 0.0f, false);
    resetNetTicks();
}

// Does not test whether the jobs are running, so it can be called without an earlier Play.
void cStaticScheduler::Stop() {
    cCallTrace::record("cStaticScheduler::Stop");
    m_isPlay = false;
    m_networkState = q7CheckNetworkStatus();
    gfx::Scheduler* clock = scheduler();
    clock->unschedule(schedule_selector(cStaticScheduler::Update), this);
    clock->unschedule(schedule_selector(cStaticScheduler::NetworkStateCheckSchedule), this);
    resetNetTicks();
}

void cStaticScheduler::Update(float dt) {
    if (CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance()) localize->update(dt);
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->GlobalScheduler(dt);
}

void cStaticScheduler::NetworkStateCheckSchedule(float dt) {
    // Runs before the connection check and does not depend on a network client existing.
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->GlobalSchedulerOneSecond(dt);
    CheckNetworkState();
}

void cStaticScheduler::CheckNetworkState() {
    cCallTrace::record("cStaticScheduler::CheckNetworkState");
    cNet* net = cSingleton<cNet>::getInstance();
    if (!net) return;
    const int status = q7CheckNetworkStatus();
    // Any difference from the last sample counts, a lost network as well as a switch to another
    // type.
    if (status != m_networkState) {
        net->ForceCloseAllSocket();  // stops this watchdog too
        m_networkState = status;
        // Leaves early so that no keep-alive or silence check follows on the connections just
        // closed.
        return;
    }
    // The keep-alive has its turn before the silence check, which may close both connections.
    net->checkSendHeartBeatTime();
    if (!net->checkRecvTime()) net->ForceCloseAllSocket();
}
