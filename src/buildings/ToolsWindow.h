// ToolsWindow: where hatchets and pickaxes are bought, tier by tier (window
// type Tools). Each list shows every tier bought so far and the next one on
// sale; buying one pays its gold, saves it as bought, puts the tool in the bag
// and shows it in the new-item pop-up.
//
// Authored: AWindow's fields, "axes", "pickaxes" (buttons), "entryView" (row
// template), "root".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/ToolEntryView.h"
#include "core/Pool.h"
#include "items/ToolConfig.h"
#include "platform/widgets/Button.h"
#include "ui/AWindow.h"

namespace zorvic::hero {
class Player;
}
namespace zorvic::items {
class Inventory;
}

namespace zorvic::buildings {

class ToolsWindow : public ui::AWindow {
public:
    items::ToolConfig toolConfig;
    platform::Button* axes = nullptr;
    platform::Button* pickaxes = nullptr;
    std::string entryView = "buildings/ToolEntry";
    platform::Widget* root = nullptr;
    std::vector<ToolEntryView*> entryViews;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;
    void Open() override;
    void RefreshView() override;

    // Shows every bought tier and the first one not bought.
    void Show(std::vector<items::ToolEntry>& entries);
    // Buys the entry when the wallet holds its price; whether it did.
    bool Purchase(items::ToolEntry& entry);
    bool ShowingHatchets() const { return shown_ == &toolConfig.axeToolEntries; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void CleanViews();

    std::unique_ptr<core::Pool<ToolEntryView>> pool_;
    std::vector<items::ToolEntry>* shown_ = nullptr;
    hero::Player* player_ = nullptr;
    items::Inventory* inventory_ = nullptr;
    bool ready_ = false;
};

}  // namespace zorvic::buildings
