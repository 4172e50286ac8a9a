// @file The player result's copies of the seats' user records and its scene form.
#include <cstring>

#include "core/SceneLayerTypes.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Scene.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cResult.h"

// Builds the scene that carries the result view and keeps a copy of the user record for each of
// the four server seats. Enter takes the copies through the previous room's seat numbers, and
// getUserInfoCopy later reads them, answering an out-of-range seat with a shared empty record.
gfx::Scene* cResult::scene() {
    gfx::Scene* scene = gfx::Scene::create();
    if (!scene) return nullptr;
    cResult* view = node();
    if (!view) return nullptr;
    scene->addChild(view, 0, kSceneLayerTag);
    return scene;
}

void cResult::Enter() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    const ROOMINFO* prev = data ? data->getPrevRoomInfo() : nullptr;
    for (int seat = 0; seat < 4; ++seat) {
        USERINFO& copy = m_userInfoCopies[seat];
        // The seat must have been taken in the previous room; its player number there then finds
        // the backup player.
        const cPlayer* backup =
            room && prev && prev->stRoomPlayerInfo[seat].bExist ? room->GetPlayerInfoForBackup(data->getPrevPnumByServPN(seat))
                                                                : nullptr;
        if (backup)
            std::memcpy(static_cast<void*>(&copy), &backup->UI, sizeof(copy));
        else
            std::memset(static_cast<void*>(&copy), 0, 8);
    }
}

const USERINFO& cResult::getUserInfoCopy(int seat) const {
    static const USERINFO kNone{};
    return seat >= 0 && seat < 4 ? m_userInfoCopies[seat] : kNone;
}
