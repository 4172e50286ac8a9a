// @file The story mode's skill engine: the rules engine's skill engine as the local story server owns it.
#pragma once

#include "rules/CSkillActiveManager.h"

namespace STORYMODE {

/// The skill engine of a story game: the rules engine's `CSkillActiveManager` unchanged. The story turn engine
/// holds one, binds it to itself (`SetBoardProcess`) and hands it out from `GetSkillActiveManager`.
class CSkillActiveManagerClient : public CSkillActiveManager {
public:
    CSkillActiveManagerClient() = default;
    ~CSkillActiveManagerClient() override;
};

}  // namespace STORYMODE
