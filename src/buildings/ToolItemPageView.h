// ToolItemPageView: the page of a hatchet or a pickaxe: its stats, one row per
// goal (the reward, whether it stays for good, and the progress of what the
// tool has gathered), and equip into the weapon slot. Tools are not upgraded
// or sold.
//
// Authored: ItemPageView's fields, "goalsText", "goalsRoot", "goalView" (the
// goal row template).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/EquipableItemPageView.h"
#include "core/Pool.h"
#include "items/AchievementView.h"

namespace zorvic::buildings {

class ToolItemPageView : public EquipableItemPageView {
public:
    platform::Text* goalsText = nullptr;
    platform::Widget* goalsRoot = nullptr;
    std::string goalView = "items/AchievementRow";
    std::vector<items::AchievementView*> goalViews;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;
    void Close() override;
    void Refresh() override;
    ui::WindowType PageType() const override { return ui::WindowType::ToolPage; }

protected:
    void OnDestroy() override;
    void OpenKind(ItemView& view) override;

private:
    void ReleaseGoals();

    std::unique_ptr<core::Pool<items::AchievementView>> goalPool_;
};

}  // namespace zorvic::buildings
