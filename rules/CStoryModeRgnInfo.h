// @file The rules tables of story mode (the normal tables plus the story-only ones).
#pragma once

#include "rules/CRgnInfo.h"

/// The story-mode rules tables; loaded with the story channel guide and the story-only tables.
class CStoryModeRgnInfo : public CRgnInfo {
public:
    CStoryModeRgnInfo() = default;
    ~CStoryModeRgnInfo() override = default;
};
