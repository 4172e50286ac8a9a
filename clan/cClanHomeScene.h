// @file The clan home scene (so far only its scene factories).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "core/cSceneBase.h"

/// Scene SCENE_CLANHOME (the clan home scene): the layer of the engine scene that `scene()` makes, child tag 6.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - `node()` / `create()` make the layer alone, without an engine scene or a scene id.
// Not wired yet: the scene's own content (the clan home with avatars, donations and the chest) comes with its subsystem;
// until then it has the scene base's behaviour only.
class cClanHomeScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cClanHomeScene, SCENE_CLANHOME);

    /// The clan home when it is the current scene, else null.
    static cClanHomeScene* getShown();

    /// A room is held while the clan home is shown (created, entered or observed there).
    bool getHoldRoom() const { return m_holdRoom; }
    void setHoldRoom(bool hold) { m_holdRoom = hold; }
    // Not wired yet: will enter the clan home again (members, chest, donations); records
    // "cClanHomeScene::enterClanHome(again)" for now.
    void enterClanHome(bool again);
    // Not wired yet: will refresh the donation views of the changed item ids; records the call
    // ("cClanHomeScene::OnInventoryValueChanged(id,id,...)") for now.
    void OnInventoryValueChanged(const std::vector<int>& itemIds) {
        std::string ids;
        for (int id : itemIds) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        cCallTrace::recordCall("cClanHomeScene::OnInventoryValueChanged", ids);
    }

    // Not wired yet: will choose the clan the home shows (0: the own clan); records the call for now.
    void setHomeFamID(int64_t famID) { cCallTrace::recordCall("cClanHomeScene::setHomeFamID", std::to_string(famID)); }
    // Not wired yet: will refresh the home's clan statistics line; records the call for now.
    void updateFamilyStatsUI() { cCallTrace::record("cClanHomeScene::updateFamilyStatsUI"); }
    // Not wired yet: will refresh the clan-home chest of the chest event (kind 143); records the call for now.
    void updateEventChest() { cCallTrace::record("cClanHomeScene::updateEventChest"); }
    // Not wired yet: will refresh the item-support event (kind 146) of the clan home; records the call for now.
    void updateItemSupportEvent() { cCallTrace::record("cClanHomeScene::updateItemSupportEvent"); }

protected:
    cClanHomeScene() = default;

private:
    bool m_holdRoom = false;  ///< a room is held
};
