/*
 * Reads the settings file strictly and writes the preferences back into it. Load fetches the text
 * and Parse turns it into a GameSettings, returning either complete settings or an error, never a
 * half-filled object. SavePreferences reads the file afresh, overlays the four preference keys and
 * swaps the result in through a temporary file, so a failed write leaves the old file in place.
 */
#include "core/GameSettings.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"

namespace zorvic::core {

GameSettings::LoadResult GameSettings::Load(const std::filesystem::path& file, bool required) {
    std::error_code ec;
    // An optional file that is absent ends here with the defaults; a required one goes on to the
    // read, whose failure becomes the error. The error_code form keeps exists from throwing.
    if (!required && !std::filesystem::exists(file, ec)) return {GameSettings{}, {}};
    std::string problem;
    const auto text = platform::ReadTextFile(file, problem);
    if (!text) return {std::nullopt, file.string() + ": cannot be read (" + problem + ")"};
    return Parse(*text, file.string());
}

GameSettings::LoadResult GameSettings::Parse(const std::string& text, const std::string& fileName) {
    platform::JsonFault fault;
    const std::optional<nlohmann::json> parsed = platform::JsonText::Parse(text, fault);
    if (!parsed) return {std::nullopt, platform::JsonText::Describe(fileName, fault)};
    const nlohmann::json& document = *parsed;
    if (!document.is_object()) return {std::nullopt, fileName + ": expected one object of settings"};
    GameSettings settings;
    // These three tables tie each accepted key to its field, one table per value type. A new
    // setting needs a row here, or files that use it are refused as having an unknown setting. The
    // pointers aim into the local settings object, which stays put until it is returned.
    const std::pair<const char*, std::string*> keys[] = {
        {"clockCheckUrl", &settings.clockCheckUrl},
        {"leaderboardUrl", &settings.leaderboardUrl},
        {"leaderboardPublicCode", &settings.leaderboardPublicCode},
        {"leaderboardPrivateCode", &settings.leaderboardPrivateCode},
        {"storePageUrl", &settings.storePageUrl},
        {"adsAppKey", &settings.adsAppKey},
        {"playerName", &settings.playerName},
    };
    Preferences& preferences = settings.preferences;
    const std::pair<const char*, float*> numbers[] = {{"masterVolume", &preferences.masterVolume},
                                                      {"cameraZoom", &preferences.cameraZoom}};
    const std::pair<const char*, bool*> flags[] = {{"muted", &preferences.muted},
                                                   {"controlsHintSeen", &preferences.controlsHintSeen}};
    for (const auto& [key, value] : document.items()) {
        std::string* target = nullptr;
        for (const auto& [name, field] : keys) {
            if (key == name) target = field;
        }
        float* number = nullptr;
        for (const auto& [name, field] : numbers) {
            if (key == name) number = field;
        }
        bool* flag = nullptr;
        for (const auto& [name, field] : flags) {
            if (key == name) flag = field;
        }
        // Numbers and flags are dealt with first and leave by continue, so what reaches the string
        // checks is a text setting or an unknown key.
        if (number) {
            if (!value.is_number()) return {std::nullopt, fileName + ": /" + key + ": expected a number"};
            // Checked while a double: a float cannot take 1e300.
            const double wide = value.get<double>();
            // Written as a negated <= so that a NaN would be refused too; every comparison with
            // NaN is false.
            if (!(std::abs(wide) <= std::numeric_limits<float>::max()))
                return {std::nullopt, fileName + ": /" + key + ": number out of range"};
            *number = static_cast<float>(wide);
            continue;
        }
        if (flag) {
            if (!value.is_boolean()) return {std::nullopt, fileName + ": /" + key + ": expected true or false"};
            *flag = value.get<bool>();
            continue;
        }
        // The message names the key, never its value: some are secrets.
        const std::string pointer = "/" + platform::JsonText::EscapeToken(key);
        if (!target) return {std::nullopt, fileName + ": " + pointer + ": unknown setting"};
        if (!value.is_string()) return {std::nullopt, fileName + ": " + pointer + ": expected a string"};
        *target = value.get<std::string>();
    }
    // Ranges are checked once all keys are in; keys left out pass with their default of 1. Both
    // ends count for the volume, whereas a zoom of 0 is refused and 10 accepted.
    if (!(preferences.masterVolume >= 0 && preferences.masterVolume <= 1))
        return {std::nullopt, fileName + ": /masterVolume: expected a number from 0 to 1"};
    if (!(preferences.cameraZoom > 0 && preferences.cameraZoom <= 10))
        return {std::nullopt, fileName + ": /cameraZoom: expected a number above 0, at most 10"};
    return {settings, {}};
}

bool GameSettings::SavePreferences(const std::filesystem::path& file, std::string& error) const {
    nlohmann::json document = nlohmann::json::object();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        platform::JsonFault fault;
        auto read = platform::JsonText::ReadFile(file, fault, platform::kTextFileLimit);
        // Stopping here protects a file that was damaged or half edited: going on would replace it
        // with the preferences alone.
        if (!read || !read->is_object()) {
            error = file.string() + ": no longer a settings object; the preferences were not written";
            return false;
        }
        document = std::move(*read);
    }
    // Assigning by key replaces or adds just these four entries. Floats widen to double, so a
    // volume of 0.8 is written as 0.800000011920929, which reads back as the same float.
    document["masterVolume"] = preferences.masterVolume;
    document["muted"] = preferences.muted;
    document["cameraZoom"] = preferences.cameraZoom;
    document["controlsHintSeen"] = preferences.controlsHintSeen;

    if (const std::string problem = platform::MakeFolderFor(file); !problem.empty()) {
        error = file.string() + ": cannot be written: " + problem;
        return false;
    }
    std::filesystem::path temporary = file;
    // += appends to the name itself, giving "config.json.new" beside "config.json". Staying in the
    // same folder matters because a rename cannot be relied on across file systems.
    temporary += ".new";
    {
        // Cleared so that a non-zero value below stems from this attempt and not from an earlier
        // call. The enclosing block closes the stream before the file is renamed.
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << "\n";
        // Pushes buffered text out now, so that a full disk, say, shows in the stream's state
        // before it is tested.
        out.flush();
        if (!out) {
            // Copied at once, since the calls that build the message may change errno.
            const int why = errno;
            error = temporary.string() + ": cannot be written" + (why ? ": " + std::string(std::strerror(why)) : "");
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // The file may hold secrets: the new one keeps the old one's permissions.
    if (const auto status = std::filesystem::status(file, ec); !ec && std::filesystem::exists(status))
        std::filesystem::permissions(temporary, status.permissions(), ec);
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites ec.
        error = file.string() + ": cannot be replaced: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace zorvic::core
