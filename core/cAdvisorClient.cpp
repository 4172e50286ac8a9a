// @file The client state the play advisor reads, linked while the program loads: the global state's rules tables
// and guide setting, the tutorial and story mode through their services.
#include "core/IScriptServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "rules/IAdvisorClient.h"
#include "rules/cCiceroneAi.h"

namespace {

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

class cAdvisorClient final : public IAdvisorClient {
public:
    const CRgnInfo* GetRgnInfoWithMode() const override { return global()->getRgnInfoWithMode(); }
    bool IsGamePlayGuide() const override {
        cOption* option = global()->getOption();
        return option && option->getIsGamePlayGuide();
    }
    bool IsHighScriptRun() const override { return ScriptServices().IsHighScriptRun(); }
    bool IsStoryMode() const override { return StoryModeServices().IsStoryMode(); }
    bool IsStoryModeMyPlayer(int seat) const override { return StoryModeServices().IsStoryModeMyPlayer(seat); }
    bool IsSpecialModeActive(int mode) const override { return StoryModeServices().IsSpecialModeActive(mode); }
};

/// Links the client state for the life of the process; the link ends with it at the exit.
struct cAdvisorLink {
    cAdvisorLink() { cCiceroneAi::SetClient(&client); }
    ~cAdvisorLink() {
        if (cCiceroneAi::GetClient() == &client) cCiceroneAi::SetClient(nullptr);
    }
    cAdvisorClient client;
} g_link;

}  // namespace
