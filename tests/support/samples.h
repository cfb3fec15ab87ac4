// Files made by other programs, kept outside the repository in the folder
// QV_SAMPLES_DIR (../shared/samples beside the checkout; CI has it). A test
// that needs them skips, naming the folder it wanted, when that is absent,
// so that the test command passes on a clone of the project alone.
//
//   SamplePath(name)          QV_SAMPLES_DIR + "/" + name
//   SamplesPresent(folder)    the sample folder `folder` ("vox", "obj", ...) exists
//   QV_NEED_SAMPLES(folder)   in a test body or SetUp: skip the test unless it exists
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qvtest {

inline std::string SamplePath(const std::string& name) { return std::string(QV_SAMPLES_DIR) + "/" + name; }

inline bool SamplesPresent(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(SamplePath(folder), ec);
}

}  // namespace qvtest

#define QV_NEED_SAMPLES(folder)                                                              \
  do {                                                                                       \
    if (!qvtest::SamplesPresent(folder)) {                                                   \
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();            \
      GTEST_SKIP() << test->test_suite_name() << "." << test->name() << " needs the sample " \
                   << "folder " << qvtest::SamplePath(folder) << ", which is absent";        \
    }                                                                                        \
  } while (0)
