#include "core/GameSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zorvic::core {

GameSettings::LoadResult GameSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {GameSettings{}, {}};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, file.string() + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

GameSettings::LoadResult GameSettings::Parse(const std::string& text, const std::string& fileName) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        return {std::nullopt, fileName + ": not valid JSON"};
    }
    if (!document.is_object()) return {std::nullopt, fileName + ": expected one object of settings"};
    GameSettings settings;
    const std::pair<const char*, std::string*> keys[] = {
        {"clockCheckUrl", &settings.clockCheckUrl},
        {"leaderboardUrl", &settings.leaderboardUrl},
        {"leaderboardPublicCode", &settings.leaderboardPublicCode},
        {"leaderboardPrivateCode", &settings.leaderboardPrivateCode},
        {"storePageUrl", &settings.storePageUrl},
        {"adsAppKey", &settings.adsAppKey},
        {"playerName", &settings.playerName},
    };
    for (const auto& [key, value] : document.items()) {
        std::string* target = nullptr;
        for (const auto& [name, field] : keys) {
            if (key == name) target = field;
        }
        // The message names the key, never its value: some are secrets.
        if (!target) return {std::nullopt, fileName + ": /" + key + ": unknown setting"};
        if (!value.is_string()) return {std::nullopt, fileName + ": /" + key + ": expected a string"};
        *target = value.get<std::string>();
    }
    return {settings, {}};
}

}  // namespace zorvic::core
