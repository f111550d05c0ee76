// Every test process gets XDG folders of its own, removed when it ends, so no
// test, nor a program it starts (which inherits the environment), reads or
// writes the player's real settings, save or log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

class HermeticHome : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvic-home-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "no temporary home for the tests: " << std::strerror(errno);
        root_ = pattern;
        for (const auto& [variable, folder] : kFolders) {
            ASSERT_EQ(setenv(variable, (root_ / folder).c_str(), 1), 0) << variable;
        }
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }

private:
    static constexpr std::pair<const char*, const char*> kFolders[] = {
        {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "state"},
        {"XDG_CACHE_HOME", "cache"}};
    std::filesystem::path root_;
};

[[maybe_unused]] const ::testing::Environment* const kHermeticHome =
    ::testing::AddGlobalTestEnvironment(new HermeticHome);

}  // namespace
