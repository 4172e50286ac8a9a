// @file The special-stage picker of story mode.
#include "story/CStorySpecialStageMode.h"

CStorySpecialStageMode* CStorySpecialStageMode::node() { return createSceneLayer<CStorySpecialStageMode>(); }
