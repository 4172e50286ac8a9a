// @file The space board's controller.
#pragma once

#include "ingame/controller/cMapBase.h"

/// The space board's controller (map kind 1): the base controller with the roulette board's music and the space voices.
class cSpaceMap : public cMapBase {
public:
    static cSpaceMap* node();
    static cSpaceMap* createMapProcess(gfx::Node* scene);

    void initSoundFileName() override;

protected:
    cSpaceMap() = default;
};
