// Every data file the game ships reads into the very document the JSON
// library makes of it: the fast reader must never change what the data says.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "JsonSameDocument.h"
#include "platform/base/JsonStrictReader.h"
#include "platform/base/JsonText.h"

namespace zorvic {
namespace {

TEST(DataJsonReadTest, EveryDataFileReadsAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZORVIC_DATA_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto fast = platform::JsonStrictReader::Read(text.str(), platform::JsonText::kMaxDepth);
        ASSERT_TRUE(fast.has_value());
        EXPECT_TRUE(platform::SameDocument(*fast, nlohmann::json::parse(text.str())));
        ++files;
    }
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace zorvic
