// @file The game-server stand-in's story answers: stage start, stage end, episode reward and extra play.
#include <string>

#include "host/server/StandInBytes.h"
#include "host/server/cLoginStandIn.h"

namespace standin {
namespace {

constexpr int kGame = 1;
constexpr size_t kStageEndRecordSize = 1513;

}  // namespace

bool LoginStandIn::answerStory(const Received& message) {
    const std::string& in = message.body;
    switch (message.id) {
        case 10035: {  // stage start: stage, match type -> 18045
            if (in.size() < 8) return true;
            m_storyStage = get<int32_t>(in, 0);
            std::string body;
            put<int64_t>(body, m_script.storyGameUid);
            put<int32_t>(body, m_storyStage);
            put<int32_t>(body, 0);
            put<int64_t>(body, m_script.serverTime);
            put<int64_t>(body, m_script.serverTime);
            put<uint8_t>(body, m_script.storyArcadeFlag);
            reply(kGame, 18045, body);
            return true;
        }
        case 10036: {  // stage-end report (1,513 bytes) -> 18046 (92 bytes) for the stage last started
            if (in.size() < kStageEndRecordSize) return true;
            std::string body;
            put<int64_t>(body, m_script.storyGameUid);
            put<int32_t>(body, m_storyStage);
            for (int field = 2; field < 20; ++field) {
                if (field == 6 || field == 17) {
                    put<int64_t>(body, 0);
                } else if (field == 7) {
                    put<int32_t>(body, m_script.storyNewExp);
                } else if (field == 14) {
                    put<int32_t>(body, m_script.storyClearFlag);
                } else {
                    put<int32_t>(body, 0);
                }
            }
            reply(kGame, 18046, body);
            return true;
        }
        case 10038: {  // episode reward: episode x 1000, stars -> 18048 (episode record, result)
            if (in.size() < 8) return true;
            std::string body;
            put<int32_t>(body, get<int32_t>(in, 0));
            put<int32_t>(body, m_script.episodeRewardResult > 0 ? 1 : 0);
            put<int64_t>(body, m_script.serverTime);
            put<int32_t>(body, m_script.episodeRewardResult);
            reply(kGame, 18048, body);
            return true;
        }
        case 15070:  // extra play of a special stage: seat, stage -> 25116 (no body)
            if (in.size() >= 8) reply(kGame, 25116, std::string());
            return true;
        default:
            return false;
    }
}

}  // namespace standin
