// The settings file (config.json): any text is settings or one line of error,
// and no error ever quotes a value (the private codes are secrets).
#include <string>

#include "FuzzInput.h"
#include "core/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(zorvic::fuzz::Text(data, size));
    const auto result = zorvic::core::GameSettings::Parse(text, "config.json");
    zorvic::fuzz::Require(result.settings.has_value() != !result.error.empty(), "settings xor an error");
    zorvic::fuzz::RequireOneLine(result.error);
    if (result.settings && !result.settings->leaderboardPrivateCode.empty())
        zorvic::fuzz::Require(result.error.find(result.settings->leaderboardPrivateCode) == std::string::npos,
                              "no secret in a message");
    return 0;
}
