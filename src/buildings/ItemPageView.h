// ItemPageView: the page of one item, opened over the equipment window by a
// tap on its view: name, icon and frames in its rarity's colours, rarity and
// level, one row per stat (with the next level's value), the ability of a
// weapon of an element, and the equip / unequip, upgrade and sell buttons.
// The pages only ask; the equipment window equips and unequips (onEquip,
// onUnequip) and follows upgrades (onUpgrade).
//
// Authored: AWindow's fields, "itemName", "icon", "frame", "lightFrame",
// "levelFrame", "typeFrame", "classIcon", "abilityIcon", "rarityText",
// "levelText", "abilityPanel", "abilityDescription", "upgradePrice",
// "upgradeText", "equipText", "equip", "upgrade", "dismantle", "statsRoot",
// "statView" (row template).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/StatView.h"
#include "core/Pool.h"
#include "platform/base/Event.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AWindow.h"
#include "ui/WindowType.h"

namespace zorvic::core {
struct UiData;
}
namespace zorvic::hero {
class Player;
}
namespace zorvic::items {
class Item;
}
namespace zorvic::ui {
class ViewContainer;
}

namespace zorvic::buildings {

class EquipmentWindow;
class ItemView;
class SlotView;

class ItemPageView : public ui::AWindow {
public:
    platform::Text* itemName = nullptr;
    platform::Image* icon = nullptr;
    platform::Image* frame = nullptr;
    platform::Image* lightFrame = nullptr;
    platform::Image* levelFrame = nullptr;
    platform::Image* typeFrame = nullptr;
    platform::Image* classIcon = nullptr;
    platform::Image* abilityIcon = nullptr;
    platform::Text* rarityText = nullptr;
    platform::Text* levelText = nullptr;
    platform::Widget* abilityPanel = nullptr;
    platform::Text* abilityDescription = nullptr;
    platform::Text* upgradePrice = nullptr;
    platform::Text* upgradeText = nullptr;
    platform::Text* equipText = nullptr;
    platform::Button* equip = nullptr;
    platform::Button* upgrade = nullptr;
    platform::Button* dismantle = nullptr;
    platform::Widget* statsRoot = nullptr;
    std::string statView = "buildings/StatRow";

    platform::Event<ItemView&, const std::vector<SlotView*>&, ui::ViewContainer*> onEquip;
    platform::Event<ItemView&, ui::ViewContainer*> onUnequip;
    platform::Event<> onUpgrade;

    ItemView* itemView = nullptr;
    hero::Player* player = nullptr;
    const core::UiData* uiData = nullptr;
    EquipmentWindow* equipment = nullptr;
    std::vector<StatView*> statViews;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;

    // Fills the page for the view and asks for it to open over what is open.
    virtual void Open(ItemView& view);
    using AWindow::Open;
    // Also gives the stat rows back.
    void Close() override;
    void RefreshView() override { Refresh(); }
    virtual void Refresh();

    items::Item* ShownItem() const;
    // The page's window type (ItemPage, ToolPage, RingPage).
    virtual ui::WindowType PageType() const = 0;

protected:
    void OnFirstFrame() override;
    // The kind's own part of opening.
    virtual void OpenKind(ItemView& view) = 0;
    // Equips the shown view into the slots (or takes it off), then closes the page.
    void ToggleEquipped(const std::vector<SlotView*>& slots);
    // Whether some slot takes the shown view and is not locked.
    bool CanGoInto(const std::vector<SlotView*>& slots) const;
    // The sell button: asks, then sells the item for what its upgrades cost.
    void OfferSale();
    // The rows' differences to the worn item of the slot (none when this one is worn).
    void Compare();
    StatView& AddRow();
    void ReleaseRows();

private:
    static void SaveInventory();

    std::unique_ptr<core::Pool<StatView>> pool_;
};

}  // namespace zorvic::buildings
