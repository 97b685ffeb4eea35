// The command line's tests run without the user's own shop: the default
// shop's folder is an empty one of the tests' own, so that a shop file in
// the user's settings changes no output the tests expect.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace cintrelle {
namespace {

class NoShopEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("cintrelle_no_shop." + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
#ifdef _WIN32
    _wputenv_s(L"APPDATA", folder_.wstring().c_str());
#else
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
#endif
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

[[maybe_unused]] ::testing::Environment* const kNoShop =
    ::testing::AddGlobalTestEnvironment(new NoShopEnvironment);

}  // namespace
}  // namespace cintrelle
