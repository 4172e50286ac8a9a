// @file Test fixture: the complete rules data set of RulesDataFiles in a per-process temporary folder.
#pragma once

#include <string>

#include "tests/rules/RulesDataFiles.h"
#include "tests/support/TempPath.h"

/// RulesDataFiles under "<TempPath("rules_" + name)>/" (removed with its files by the destructor).
class RulesDataSet : public RulesDataFiles {
public:
    explicit RulesDataSet(const std::string& name) : RulesDataFiles(testsupport::TempPath("rules_" + name)) {}
};
