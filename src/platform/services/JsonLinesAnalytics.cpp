#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/base/TextFile.h"
#include "platform/services/Log.h"

namespace zorvic::platform {

namespace {

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters);

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    if (const auto* text = value.AsString()) return *text;
    if (const auto* integer = value.AsInteger()) return *integer;
    if (const auto* number = value.AsFloat()) return *number;  // NaN and infinities become null
    if (const auto* map = value.AsMap()) return ToJson(*map);
    return nullptr;
}

nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) object[key] = ToJson(value);
    return object;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path stateDir, const IClock& clock)
    : path_(std::move(stateDir) / "analytics.jsonl"), clock_(clock) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    Close();
}

void JsonLinesAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string error;
    bool written = false;
    try {
        nlohmann::ordered_json line;
        line["time"] = clock_.UtcSeconds();
        line["event"] = name;
        line["parameters"] = ToJson(parameters);
        // Text that is not UTF-8 is written with replacement characters rather than lost.
        written = Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (written) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        Log::Warning("analytics event \"" + std::string(name) + "\" not written to " + path_.string() + ": " +
                     error);
    }
}

bool JsonLinesAnalytics::Append(const std::string& line, std::string& error) {
    if (!file_) {
        if (std::string problem = MakeFolderFor(path_); !problem.empty()) {
            error = std::move(problem);
            return false;
        }
        file_ = std::fopen(path_.c_str(), "a+e");
        if (!file_) {
            error = std::strerror(errno);
            return false;
        }
        // A line cut short by an earlier failure is ended, so the next one stands on its own.
        if (std::fseek(file_, -1, SEEK_END) == 0) {
            const bool ended = std::fgetc(file_) == '\n';
            std::fseek(file_, 0, SEEK_END);  // a read and a write need a seek between them
            if (!ended) std::fputc('\n', file_);
        }
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        error = std::strerror(errno);
        Close();  // opened afresh for the next event
        return false;
    }
    return true;
}

void JsonLinesAnalytics::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace zorvic::platform
