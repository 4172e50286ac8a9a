// @file Test helper: rules tables loaded from a written RulesDataFiles set.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/GlobalDataManager.h"
#include "rules/CRgnInfo.h"
#include "tests/rules/RulesDataFiles.h"

/// Writes the set and loads it into new rules tables over `options`, which must outlive them; null (and a test
/// failure) when a file does not load.
inline CRgnInfo* LoadRulesOf(RulesDataFiles& set, GlobalDataManager& options) {
    set.Write();
    if (!set.LoadSeedConfig(options)) {
        ADD_FAILURE() << "the seed options do not load";
        return nullptr;
    }
    auto rules = std::make_unique<CRgnInfo>();
    rules->SetGlobalDataManager(&options);
    const std::string error = rules->Load(set.OnlineFiles());
    if (!error.empty()) {
        ADD_FAILURE() << "the rules tables do not load: " << error;
        return nullptr;
    }
    return rules.release();
}
