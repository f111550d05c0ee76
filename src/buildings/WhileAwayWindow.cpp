/*
 * Collects what the mines report at the start of a run and shows it once in a pop-up. Report only
 * stores figures and raises a flag; Process, run later, decides whether they are worth showing,
 * writes the text through RefreshView and opens the window. The same stored figures feed the run
 * summary, whether or not the window was shown.
 */
#include "buildings/WhileAwayWindow.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "buildings/Mine.h"
#include "core/FloatExtension.h"
#include "core/RunSummary.h"
#include "economy/Cost.h"
#include "platform/base/Service.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::buildings {

using core::FloatExtension;

void WhileAwayWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "away", away);
    platform::ReadWidget(reader, "gains", gains);
    platform::ReadWidget(reader, "button", button);
}

void WhileAwayWindow::Create() {
    platform::Service<WhileAwayWindow>::Set(this);
    if (button) button->onClick.Add([this] { Close(); });
    if (auto* summary = platform::Service<core::RunSummary>::Find()) {
        summary_ = summary->onDescribe.Subscribe([this](nlohmann::json& out) {
            nlohmann::json mines = nlohmann::json::object();
            // Mines are keyed by name here, so two gains under one name would leave only the later
            // one in the summary, while the window's list shows both.
            for (const Gain& gain : gains_) mines[gain.mine] = {{"gain", gain.amount}, {"full", gain.full}};
            out["away"] = {{"shown", shown_}, {"seconds", awaySeconds_}, {"mines", mines}};
        });
    }
}

// The summary callback captures this object, so it is dropped before the window goes away.
void WhileAwayWindow::OnDestroy() {
    summary_.Reset();
    platform::Service<WhileAwayWindow>::Unset(this);
}

// Mines may report different spans; the longest one stands for the whole absence. Opening is left
// to Process so that several reports can gather first.
void WhileAwayWindow::Report(const Mine& mine, float gained, std::int64_t elapsedSeconds, bool full) {
    gains_.push_back({mine.buildingData.name, mine.resourceType, gained, full});
    awaySeconds_ = std::max(awaySeconds_, elapsedSeconds);
    pending_ = true;
}

// Division drops remainders, and only the two largest units are kept: 7500 s is 125 min, giving "2
// h 5 min", while from a day up the minutes vanish. A zero remainder is left out, so 7200 s reads
// "2 h".
std::string WhileAwayWindow::AwayText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (seconds < 60) return std::to_string(seconds) + " s";
    if (minutes < 60) return std::to_string(minutes) + " min";
    if (hours < 24) {
        const std::int64_t rest = minutes % 60;
        return std::to_string(hours) + " h" + (rest ? " " + std::to_string(rest) + " min" : "");
    }
    const std::int64_t rest = hours % 24;
    return std::to_string(days) + " d" + (rest ? " " + std::to_string(rest) + " h" : "");
}

void WhileAwayWindow::RefreshView() {
    if (away) away->SetText("You were away for " + AwayText(awaySeconds_));
    if (!gains) return;
    std::string lines;
    for (const Gain& gain : gains_) {
        if (!lines.empty()) lines += "\n";
        lines += gain.mine + "  " + economy::SpriteTag(economy::ResourceTypeName(gain.type)) + " +" +
                 FloatExtension::Format(gain.amount) + (gain.full ? "  (full)" : "");
    }
    gains->SetText(lines);
}

void WhileAwayWindow::Process(float /*deltaTime*/) {
    if (!pending_) return;
    // Lowered before the checks, so a batch that fails them is not examined again until another
    // mine reports; its gains stay in the list and count then.
    pending_ = false;
    if (shown_ || awaySeconds_ < kMinAwaySeconds) return;
    const bool gainedAny =
        std::any_of(gains_.begin(), gains_.end(), [](const Gain& g) { return g.amount > 0; });
    if (!gainedAny) return;
    shown_ = true;
    RefreshView();
    Open();
}

}  // namespace zorvic::buildings
