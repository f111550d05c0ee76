/*
 * Sells tools by tier from the two lists in toolConfig. The first frame finds the player and the
 * inventory and sets up the lists; Show then rebuilds the rows of one list from the pool. A row's
 * buy event leads to Purchase, which pays, hands the tool to the inventory and calls Show again.
 * Rows and shown_ point into the config's lists, so these must not be resized while on show.
 */
#include "buildings/ToolsWindow.h"

#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/ItemView.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/NewItem.h"

namespace zorvic::buildings {

using platform::Service;

void ToolsWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "axes", axes, false);
    platform::ReadWidget(reader, "pickaxes", pickaxes, false);
    reader.ReadTemplate("entryView", entryView, false);
    platform::ReadWidget(reader, "root", root);
}

void ToolsWindow::Create() {
    Service<ToolsWindow>::Set(this);
    pool_ = std::make_unique<core::Pool<ToolEntryView>>(entryView);
    if (axes) axes->onClick.Add([this] { Show(toolConfig.axeToolEntries); });
    if (pickaxes) pickaxes->onClick.Add([this] { Show(toolConfig.pickAxeToolEntries); });
}

void ToolsWindow::OnDestroy() {
    Service<ToolsWindow>::Unset(this);
}

void ToolsWindow::OnFirstFrame() {
    player_ = Service<hero::Player>::Find();
    inventory_ = Service<items::Inventory>::Find();
    // Without an inventory the lists are not set up and ready_ stays false, so RefreshView does
    // nothing.
    if (!inventory_) return;
    toolConfig.Init(*inventory_);
    ready_ = true;
    Show(toolConfig.axeToolEntries);
}

void ToolsWindow::CleanViews() {
    for (ToolEntryView* view : entryViews) pool_->Reclaim(view);
    entryViews.clear();
}

void ToolsWindow::Show(std::vector<items::ToolEntry>& entries) {
    shown_ = &entries;
    CleanViews();
    if (!root) return;
    for (items::ToolEntry& entry : entries) {
        ToolEntryView* view = pool_->Get(&GetTransform());
        view->AttachTo(*root);
        view->Root().SetAsLastSibling();
        view->Init(entry, player_ ? &player_->resourcesData : nullptr);
        view->onBuy.Add([this](items::ToolEntry& bought) { Purchase(bought); });
        entryViews.push_back(view);
        // The test follows the push, so the first unbought tier still gets its row: with tiers 1
        // and 2 of 5 bought, rows 1, 2 and 3 appear.
        if (!entry.isBought.Value()) break;
    }
}

bool ToolsWindow::Purchase(items::ToolEntry& entry) {
    // Both refusals come before the payment, so a false result has changed nothing. Refusing a
    // bought entry keeps a repeated click from paying twice.
    if (!player_ || !inventory_ || !entry.item || entry.isBought.Value()) return false;
    economy::ResourcesData& wallet = player_->resourcesData;
    if (!(wallet >= entry.cost)) return false;
    wallet -= entry.cost;
    entry.isBought.SetValue(true);
    // Tells the list by the entry's address: inside the axe list's storage it is a hatchet,
    // otherwise a pickaxe. The entry must therefore be the list's own element, not a copy.
    const bool hatchet = &entry >= toolConfig.axeToolEntries.data() &&
                         &entry < toolConfig.axeToolEntries.data() + toolConfig.axeToolEntries.size();
    // The inventory takes the tool over. The reference it returns serves the pop-up, as entry.item
    // is about to hold a different tool.
    items::Tool& tool = inventory_->Add(std::move(entry.item));
    // The row keeps showing a tool of its tier.
    entry.item = items::ToolEntry::CreateItem(*inventory_, entry.entryNum - 1,
                                              hatchet ? stats::StatType::WoodDamage : stats::StatType::StoneDamage,
                                              hatchet ? items::ItemConfigType::Hatchet : items::ItemConfigType::PickAxe);
    if (auto* popUp = Service<ui::NewItem>::Find()) popUp->Open(items::ItemView::Make(tool), [popUp] { popUp->Close(); });
    // Rebuilds the list so that the row turns to bought and the next tier appears.
    if (shown_) Show(*shown_);
    return true;
}

void ToolsWindow::Open() {
    RefreshView();
    AWindow::Open();
}

void ToolsWindow::RefreshView() {
    // Waits until the first frame has set up the lists, then rebuilds whichever list was shown
    // last.
    if (ready_ && shown_) Show(*shown_);
}

}  // namespace zorvic::buildings
