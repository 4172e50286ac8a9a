// @file Fixture of the SDK facade tests: a shown lobby with the disconnect box file, the answers seen and a terms scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cCallTrace.h"
#include "net/NetTestFixture.h"
#include "platform/cKZResult.h"
#include "platform/cKZUIView.h"
#include "support/ProbeRecorder.h"

namespace sdk_test {

/// A patch scene stand-in that takes the terms answers.
class TermsScene : public cSceneBase, public cTermsOfServiceListener {
public:
    static TermsScene* node() { return createSceneLayer<TermsScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

    void onTermsOfServiceViewOpened(bool coppa) override { events.push_back(coppa ? "opened coppa" : "opened"); }
    void callbackTermsOfService(bool closed) override { events.push_back(closed ? "terms closed" : "terms accepted"); }
    void callbackTermsOfServiceCoppa(int coppa) override { events.push_back("coppa " + std::to_string(coppa)); }

    std::vector<std::string> events;  ///< in arrival order

protected:
    TermsScene() = default;
};

/// The network fixture (shown lobby, disconnect box file) with every routed answer kept in `seen`.
class SdkFixture : public net_test::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        testprobe::onPlatformAnswer([this](const cKZResult& answer) { seen.push_back(answer); });
    }
    void TearDown() override {
        testprobe::onPlatformAnswer(nullptr);
        NetFixture::TearDown();
    }

    /// The code of the disconnect box shown since the last call (-1 when none); the box is removed.
    int takeDisconnectCode(int* kind = nullptr) {
        const int before = net->getDisconnectBoxCount();
        settleBox();
        gfx::Node* box = disconnectBox();
        if (!box || before == 0) return -1;
        box->removeFromParentAndCleanup(true);
        if (kind) *kind = net->getLastDisconnectBox().type;
        return net->getLastDisconnectBox().code;
    }
    /// The messages of the answers seen (missing methods give "name(signature)").
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const cKZResult& answer : seen) out.push_back(answer.message);
        return out;
    }
    /// Shows a terms-taking scene as the patch scene.
    TermsScene* showTermsScene() {
        manager->_RemoveScene(SCENE_PATCH);
        manager->_InsertScene(SCENE_PATCH, makeScene<TermsScene>(SCENE_PATCH));
        auto* scene = dynamic_cast<TermsScene*>(manager->GetSceneBase(SCENE_PATCH));
        showScene(SCENE_PATCH);
        manager->setCurScene(scene);
        return scene;
    }

    std::vector<cKZResult> seen;  ///< every answer routed, in order
};

}  // namespace sdk_test
