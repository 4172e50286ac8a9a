// @file The plain boards' controller.
#pragma once

#include "ingame/controller/cMapBase.h"

/// The plain boards' controller (map kinds 0, 3, 6, 7 and above 8): the base controller with the plain music and voices.
class cFantasyLandMap : public cMapBase {
public:
    static cFantasyLandMap* node();
    static cFantasyLandMap* createMapProcess(gfx::Node* scene);

    void initSoundFileName() override;

protected:
    cFantasyLandMap() = default;
};
