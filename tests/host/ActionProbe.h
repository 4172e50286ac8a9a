// @file Test helpers of the action tests: a journaling probe action and a fixture with a running node.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/Actions.h"
#include "host/engine/Node.h"

namespace action_test {

/// An interval action that writes "name:start", "name:stop" and its updates to a journal.
class Probe : public gfx::ActionInterval {
public:
    static Probe* create(float duration, std::vector<std::string>* journal, const std::string& name) {
        auto* probe = new Probe();
        probe->initWithDuration(duration);
        probe->journal_ = journal;
        probe->name_ = name;
        probe->autorelease();
        return probe;
    }

    Probe* clone() const override { return copyTag(create(duration_, journal_, name_)); }
    Probe* reverse() const override { return create(duration_, journal_, name_ + "'"); }
    void startWithTarget(gfx::Node* target) override {
        gfx::ActionInterval::startWithTarget(target);
        journal_->push_back(name_ + ":start");
    }
    void stop() override {
        journal_->push_back(name_ + ":stop");
        gfx::ActionInterval::stop();
    }
    void update(float t) override {
        lastT = t;
        ++updates;
    }

    float lastT = -1.0f;  ///< progress of the last update
    int updates = 0;      ///< updates received

private:
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

/// A running scene with one node at the origin; journal and call-back helpers.
class ActionFixture : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        scene = runScene();
        node = gfx::Node::create();
        scene->addChild(node);
    }

    static void step(float dt) { gfx::test::stepFrame(dt); }

    /// A CallFunc that appends `entry` to the journal.
    gfx::CallFunc* note(const std::string& entry) {
        return gfx::CallFunc::create([this, entry] { journal.push_back(entry); });
    }

    std::string journalText() const {
        std::string text;
        for (const auto& entry : journal) text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    gfx::Scene* scene = nullptr;
    gfx::Node* node = nullptr;
    std::vector<std::string> journal;
};

}  // namespace action_test
