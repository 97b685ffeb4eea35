// GoogleTest's name for a row of a parameterised test: the row's own `name`,
// so that a failing row is named in the test list and in its report.
//
//   INSTANTIATE_TEST_SUITE_P(Rows, InputChecks, testing::ValuesIn(kRows),
//                            testing_support::RowName());
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace cintrelle::testing_support {

struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace cintrelle::testing_support
