// WhileAwayWindow: "While you were away": on start, when the mines produced
// while the game was closed, this pop-up says how long the player was away
// and what each built mine made in that time (only what the mines already
// credited; it changes nothing). Mines report their first production step of
// the run; the window opens on the frame after, when the time away is at
// least kMinAwaySeconds and some mine gained something. Its button closes it.
//
// Registered as a service when created; a headless run's summary tells what
// it showed ("away"). Authored: AWindow's fields (the title among them),
// "away" (the time text), "gains" (the list text), "button".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/IProcessable.h"
#include "economy/ResourceType.h"
#include "platform/base/Event.h"
#include "platform/widgets/Button.h"
#include "ui/AWindow.h"

namespace zorvic::buildings {

class Mine;

class WhileAwayWindow : public ui::AWindow, public core::IProcessable {
public:
    static constexpr std::int64_t kMinAwaySeconds = 60;

    struct Gain {
        std::string mine;
        economy::ResourceType type;
        float amount;
        bool full;
    };

    platform::Text* away = nullptr;
    platform::Text* gains = nullptr;
    platform::Button* button = nullptr;

    void ReadFields(platform::FieldReader& reader);

    void Create() override;
    // A mine's first production step of the run: what it credited over how long.
    void Report(const Mine& mine, float gained, std::int64_t elapsedSeconds, bool full);
    void RefreshView() override;
    void Process(float deltaTime) override;

    bool WasShown() const { return shown_; }
    std::int64_t AwaySeconds() const { return awaySeconds_; }
    const std::vector<Gain>& Gains() const { return gains_; }

    // "45 s", "30 min", "2 h 5 min", "3 d 4 h".
    static std::string AwayText(std::int64_t seconds);

protected:
    void OnDestroy() override;

private:
    std::vector<Gain> gains_;
    std::int64_t awaySeconds_ = 0;
    bool pending_ = false;
    bool shown_ = false;
    platform::Subscription summary_;
};

}  // namespace zorvic::buildings
