// @file The achievement and leaderboard bridge to the platform game service on the Java side.
#include "platform/AchievementManager.h"

#include <cstring>

#include "core/JavaCall.h"
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"

namespace {

// All the calls below look up their static Java methods in this class, by method name and JNI
// signature; a change on either side must be made on both.
const char kAchievementClass[] = "com/velmora/Y4/achievement/AchievementManager";

// The id lives in a function-local static, built on first use, so the getter can hand out a
// reference that stays valid while the setter replaces the text in place.
std::string& defaultLeaderboard() {
    static std::string id = "leaderboard_total_points";
    return id;
}

}  // namespace

int ACHIEVEMENT_INFO_EX::goal() const { return info.count; }
int ACHIEVEMENT_INFO_EX::points() const { return info.point; }

// strnlen stops at the end of the array, so a key that fills the whole field without a NUL is
// still read within bounds.
std::string ACHIEVEMENT_INFO_EX::platformId() const {
    return std::string(info.aosKey, strnlen(info.aosKey, sizeof(info.aosKey)));
}

bool AchievementManager::Available() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global && !global->getGoogleplusID().empty();
}

// Clear must come before SetData, which only appends: without it a second Init would list each row
// twice and keep the old total. It also drops all reached marks.
void AchievementManager::Init() {
    Clear();
    Initialize();
    SetData();
}

void AchievementManager::Clear() {
    m_achievements.clear();
    m_totalPoints = 0;
}

// Any missing link in the chain from the global state to the item tables leaves the list as it is.
void AchievementManager::SetData() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cTarnelItemManager* items = inventory ? inventory->getTarnelItemManager() : nullptr;
    if (!items) return;
    for (const ACHIEVEMENT_INFO& row : items->GetAchievementList()) m_achievements.push_back({row, 0});
}

// With goal 100, a value of 99 changes nothing; 100 sets reached to 100, reports and adds the
// points. A later call skips the entry because reached is no longer 0. UpdateAchievement may
// return without sending, yet the mark and points stay.
void AchievementManager::SetAchievement(int id, int value) {
    for (ACHIEVEMENT_INFO_EX& entry : m_achievements) {
        if (entry.id() != id || entry.reached != 0 || value < entry.goal()) continue;
        entry.reached = entry.goal();
        UpdateAchievement(entry.platformId(), value, entry.goal());
        m_totalPoints += entry.points();
    }
}

// The signature's String and two ints must match the arguments of callVoid in order and type.
void AchievementManager::UpdateAchievement(const std::string& platformId, int value, int goal) {
    if (!Available()) return;
    javacall::StaticMethod call(kAchievementClass, "UpdateAchievement", "(Ljava/lang/String;II)V");
    if (!call) return;
    javacall::JavaText id(call.env(), platformId.c_str());
    call.callVoid(id.get(), static_cast<jint>(value), static_cast<jint>(goal));
}

void AchievementManager::ShowAchievement() {
    if (!Available()) return;
    javacall::StaticMethod call(kAchievementClass, "OpenAchievement", "()V");
    if (call) call.callVoid();
}

void AchievementManager::ShowLeaderboard(const std::string& leaderboardId) {
    if (!Available()) return;
    javacall::StaticMethod call(kAchievementClass, "OpenLeaderBoard", "(Ljava/lang/String;)V");
    if (!call) return;
    javacall::JavaText id(call.env(), leaderboardId.c_str());
    call.callVoid(id.get());
}

void AchievementManager::SubmitScore(const std::string& leaderboardId, int score) {
    if (!Available()) return;
    javacall::StaticMethod call(kAchievementClass, "SubmitLeaderBoardScore", "(Ljava/lang/String;I)V");
    if (!call) return;
    javacall::JavaText id(call.env(), leaderboardId.c_str());
    call.callVoid(id.get(), static_cast<jint>(score));
}

const std::string& AchievementManager::getDefaultLeaderboardID() { return defaultLeaderboard(); }
void AchievementManager::setDefaultLeaderboardID(const std::string& id) { defaultLeaderboard() = id; }

void AchievementManager::OnResultGooglePlus(int /*request*/, int /*result*/) {}
