// MergeWindow: the merge house's window (type Merge). It lists every piece of
// equipment the hero does not wear; the player puts three into the slots, and
// only items of the first one's kind, rarity and class can join it. Merging
// keeps the first item, one rarity higher (a classless one gets a random
// class), takes the other two away and pays back what was spent upgrading
// those two. Immortal items, the highest rarity, cannot be merged: the merge
// button stays off for them.
//
// Authored: AWindow's fields, "slots" (paths of the slot widgets, in order),
// "itemsContainer", "itemViewTemplate", "craftButton". Registered as a service.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/ItemView.h"
#include "core/Pool.h"
#include "economy/Cost.h"
#include "platform/widgets/Button.h"
#include "ui/AWindow.h"

namespace zorvic::core {
struct UiData;
}
namespace zorvic::hero {
class Player;
}
namespace zorvic::items {
class EquipableItem;
class Inventory;
}  // namespace zorvic::items

namespace zorvic::buildings {

struct MergeSlot {
    bool isUsed = false;
    platform::Widget* transform = nullptr;
    ItemView* view = nullptr;  // what it holds
};

class MergeWindow : public ui::AWindow {
public:
    static constexpr std::size_t kMergeCount = 3;

    std::vector<MergeSlot> slots;
    platform::Widget* itemsContainer = nullptr;
    std::string itemViewTemplate = "buildings/EquipableItemView";
    platform::Button* craftButton = nullptr;
    std::vector<ItemView*> itemViews;
    std::vector<ItemView*> selectedItems;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;
    void Open() override;
    void Close() override;
    void RefreshView() override {}

    // Chooses the view, or un-chooses it when it is chosen.
    void Select(ItemView& view);
    // Merges the three chosen items; whether it did.
    bool Craft();
    // What merging the chosen items would pay back (the second's and third's upgrades).
    economy::Cost Refund() const;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Choose(ItemView& view);
    void Unchoose(ItemView& view);
    void Sort();
    bool Matches(const ItemView& view) const;
    void UpdateCraftButton();
    void Unlock();
    // Tells the player what a refund paid, when it paid anything.
    static void ShowPaid(const economy::Cost& paid);

    std::vector<std::string> slotPaths_;
    std::unique_ptr<core::Pool<ItemView>> itemViewPool_;
    hero::Player* player_ = nullptr;
    items::Inventory* inventory_ = nullptr;
    const core::UiData* uiData_ = nullptr;
};

}  // namespace zorvic::buildings
