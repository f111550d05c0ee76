// GameSettings: the deployment settings of an installation, from config.json
// (platform::Paths, or --config). Every key is optional:
//   {"clockCheckUrl": "https://www.google.com/",
//    "leaderboardUrl": "...", "leaderboardPublicCode": "...", "leaderboardPrivateCode": "...",
//    "storePageUrl": "...", "adsAppKey": "...", "playerName": "..."}
// The private leaderboard code and the ads key are secrets: nothing prints,
// logs or shows them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvic::core {

struct GameSettings {
    // Any server that answers with a standard "date" header.
    std::string clockCheckUrl = "https://www.google.com/";
    std::string leaderboardUrl;
    std::string leaderboardPublicCode;
    std::string leaderboardPrivateCode;
    std::string storePageUrl;
    std::string adsAppKey;
    std::string playerName;

    struct LoadResult;
    // A missing file gives the defaults; a malformed one an error (the file is
    // left alone).
    static LoadResult Load(const std::filesystem::path& file);
    static LoadResult Parse(const std::string& text, const std::string& fileName);
};

struct GameSettings::LoadResult {
    std::optional<GameSettings> settings;  // empty when the file is bad
    std::string error;                     // why, naming the file and the key
};

}  // namespace zorvic::core
