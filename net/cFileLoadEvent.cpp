// @file A timed file-load event: loads one event data file into its table while its window is open.
#include "net/cFileLoadEvent.h"

#include "core/cDataManager.h"
#include "core/cGlobal.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"

namespace {
const char kStartKey[] = "cFileLoadEvent::start";
const char kEndKey[] = "cFileLoadEvent::end";
const int kNumberedFiles = 100;

gfx::Scheduler* scheduler() { return gfx::Director::getInstance()->getScheduler(); }
}  // namespace

cFileLoadEvent* cFileLoadEvent::create() { return new cFileLoadEvent(); }

cFileLoadEvent::~cFileLoadEvent() { clear(); }

void cFileLoadEvent::setEventInfo(stFileInfo& descriptor) {
    // End the old window with the old names before taking the new ones.
    clear();
    m_info = descriptor;
    run();
}

void cFileLoadEvent::run() {
    clear();
    if (isExpired()) return;
    m_waiting = true;
    scheduler()->schedule([this](float dt) { watchStart(dt); }, static_cast<gfx::Ref*>(this), 0.0f,
                          gfx::REPEAT_FOREVER, 0.0f, false, kStartKey);
}

void cFileLoadEvent::clear() {
    if (m_loaded) {
        endStep();
        return;
    }
    if (m_waiting) {
        m_waiting = false;
        scheduler()->unschedule(kStartKey, static_cast<gfx::Ref*>(this));
    }
}

int64_t cFileLoadEvent::getStartRemainTime() { return SecondsUntil(m_info.startTime, cGlobal::sharedClass()->getServerTime()); }

int64_t cFileLoadEvent::getEndRemainTime() { return SecondsUntil(m_info.endTime, cGlobal::sharedClass()->getServerTime()); }

bool cFileLoadEvent::isExpired() { return getEndRemainTime() <= 0; }

void cFileLoadEvent::watchStart(float dt) {
    (void)dt;
    if (isExpired()) {
        // The window closed before it was reached: nothing to load.
        clear();
        return;
    }
    if (getStartRemainTime() > 0) return;
    startStep();
}

void cFileLoadEvent::watchEnd(float dt) {
    (void)dt;
    if (getEndRemainTime() > 0) return;
    endStep();
}

void cFileLoadEvent::startStep() {
    m_waiting = false;
    scheduler()->unschedule(kStartKey, static_cast<gfx::Ref*>(this));
    m_loaded = true;
    forEachFile(true);
    scheduler()->schedule([this](float dt) { watchEnd(dt); }, static_cast<gfx::Ref*>(this), 0.0f,
                          gfx::REPEAT_FOREVER, 0.0f, false, kEndKey);
}

void cFileLoadEvent::endStep() {
    scheduler()->unschedule(kEndKey, static_cast<gfx::Ref*>(this));
    m_loaded = false;
    forEachFile(false);
}

void cFileLoadEvent::forEachFile(bool load) {
    // Without a registry no table is registered: nothing to load or clear (and none is made at exit).
    cDataManager* registry = cDataManager::getInstance();
    if (!registry) return;
    if (m_info.fileName.find('*') == std::string::npos) {
        if (load) {
            registry->loadData(m_info, true);
        } else {
            registry->clearData(m_info);
        }
        return;
    }
    for (int number = 0; number < kNumberedFiles; ++number) {
        stFileInfo numbered = m_info;
        STRINGUTIL::replace(numbered.fileName, "*", number);
        STRINGUTIL::replace(numbered.loadFileName, "*", number);
        if (load) {
            registry->loadData(numbered, false);
        } else {
            registry->clearData(numbered);
        }
    }
}
