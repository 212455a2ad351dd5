// Names each instance of a parameterised suite by its case's `name` field. Without it gtest numbers the
// cases, and the test lists then say nothing about a case and shift whenever the table changes.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_support
