// JsonLinesAnalytics: appends each event as one JSON line to analytics.jsonl in
// the state folder, flushed at once so a crash keeps every reported event:
//   {"time":1700000000,"event":"GameData","parameters":{"Enemies":"5"}}
// A line that cannot be written costs a warning in the log, never the game.
#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/services/IAnalytics.h"
#include "platform/services/IClock.h"

namespace zorvic::platform {

class JsonLinesAnalytics : public IAnalytics {
public:
    // The folder is created with the first event; the clock stamps the lines.
    JsonLinesAnalytics(std::filesystem::path stateDir, const IClock& clock);
    ~JsonLinesAnalytics() override;

    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    const std::filesystem::path& FilePath() const { return path_; }

private:
    bool Append(const std::string& line, std::string& error);
    void Close();

    std::filesystem::path path_;
    const IClock& clock_;
    std::FILE* file_ = nullptr;
    bool failing_ = false;  // warned about, until a line goes through again
};

}  // namespace zorvic::platform
