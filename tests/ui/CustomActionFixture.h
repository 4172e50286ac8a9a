// @file Shared fixture of the custom action tests: a running scene and stepped frames.
#pragma once

#include <gtest/gtest.h>

#include "host/engine/Actions.h"
#include "host/engine/Node.h"
#include "host/engine/Scene.h"
#include "tests/host/HostEngineFixture.h"

/// A fresh engine with a running scene per test; frames are stepped explicitly.
class CustomActionFixture : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        scene = runScene();
        gfx::test::stepFrame(0.0f);
    }

    /// A node added to the running scene (or to `parent`).
    template <class T = gfx::Node>
    T* addNode(gfx::Node* parent = nullptr) {
        T* node = T::create();
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    static void step(float dt) { gfx::test::stepFrame(dt); }

    /// Runs `action` followed by a call-back on `node`; the flag turns true when the call runs.
    static void runThenFlag(gfx::Node* node, gfx::FiniteTimeAction* action, bool* flag) {
        *flag = false;
        node->runAction(gfx::Sequence::create(action, gfx::CallFunc::create([flag] { *flag = true; }), nullptr));
    }

    gfx::Scene* scene = nullptr;  ///< the running scene
};
