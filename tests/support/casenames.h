// Test names for parameterised suites whose cases carry their own name.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// For INSTANTIATE_TEST_SUITE_P: the case's name member as the test's name.
template <class Case> std::string casename(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

} // namespace testsupport
