// StatsWindow: every stat of the hero, one row each in the order of the hero's
// stat table, refreshed whenever it opens (window type Stats). Registered as a
// service.
//
// Authored: AWindow's fields, "statView" (row template), "statsRoot".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/StatView.h"
#include "core/Pool.h"
#include "ui/AWindow.h"

namespace zorvic::buildings {

class StatsWindow : public ui::AWindow {
public:
    std::string statView = "buildings/StatRow";
    platform::Widget* statsRoot = nullptr;
    std::vector<StatView*> statViews;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;
    void Open() override;
    void RefreshView() override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::unique_ptr<core::Pool<StatView>> pool_;
};

}  // namespace zorvic::buildings
