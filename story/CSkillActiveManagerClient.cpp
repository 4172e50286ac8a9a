// @file The story mode's skill engine.
#include "story/CSkillActiveManagerClient.h"

namespace STORYMODE {

CSkillActiveManagerClient::~CSkillActiveManagerClient() = default;

}  // namespace STORYMODE
