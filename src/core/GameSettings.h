// GameSettings: the deployment settings of an installation, from config.json
// (platform::Paths, or --config), and the player's preferences kept in the
// same file. Every key is optional:
//   {"clockCheckUrl": "https://www.google.com/",
//    "leaderboardUrl": "...", "leaderboardPublicCode": "...", "leaderboardPrivateCode": "...",
//    "storePageUrl": "...", "adsAppKey": "...", "playerName": "...",
//    "masterVolume": 0.8, "muted": false, "cameraZoom": 1, "controlsHintSeen": true}
// The private leaderboard code and the ads key are secrets: nothing prints,
// logs or shows them. The game writes only the preferences back (SavePreferences),
// keeping every other key of the file as it was.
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

    // What the player sets while playing; the game saves it when it pauses or quits.
    struct Preferences {
        float masterVolume = 1;        // 0..1, all sound
        bool muted = false;
        float cameraZoom = 1;          // the camera's distance as a share of its authored one
        bool controlsHintSeen = false;  // the first-launch hint is not shown again
        bool operator==(const Preferences&) const = default;
    };
    Preferences preferences;

    struct LoadResult;
    // A missing file gives the defaults unless it is required (named by the
    // player); a malformed one an error naming the line and column or the key
    // (the file is left alone).
    static LoadResult Load(const std::filesystem::path& file, bool required = false);
    static LoadResult Parse(const std::string& text, const std::string& fileName);

    // Writes the preferences into the file (made if missing), replacing it in
    // one step. A file that is no longer a readable settings object (edited
    // while the game ran) is left alone: false, with the reason in error.
    bool SavePreferences(const std::filesystem::path& file, std::string& error) const;
};

struct GameSettings::LoadResult {
    std::optional<GameSettings> settings;  // empty when the file is bad
    std::string error;                     // why, naming the file and the key
};

}  // namespace zorvic::core
