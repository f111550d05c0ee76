/*
 * Shows one tool tier, either on sale or bought. OnCreate ties the button to the onBuy event, Init
 * fills the row for an entry, and OnReclaim clears the entry and the listeners so that the row can
 * serve another one. Whoever takes a row from the pool therefore adds its listener anew.
 */
#include "buildings/ToolEntryView.h"

#include <algorithm>

#include "core/FloatExtension.h"
#include "economy/CostExtensions.h"
#include "items/ItemConfig.h"
#include "items/ToolEntry.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "stats/StatsData.h"

namespace zorvic::buildings {

void ToolEntryView::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "buttonObject", buttonObject, false);
    ReadViewWidget(reader, "boughtText", boughtText, false);
    ReadViewWidget(reader, "cost", cost, false);
    ReadViewWidget(reader, "icon", icon, false);
    ReadViewWidget(reader, "backGround", backGround, false);
    ReadViewWidget(reader, "light", light, false);
    ReadViewWidget(reader, "name", name, false);
    ReadViewWidget(reader, "buyButton", buyButton);
}

void ToolEntryView::OnCreate() {
    if (buyButton) buyButton->onClick.Add([this] {
        // The entry is read at the click, not captured, so one handler follows whatever Init
        // stored last, and a reclaimed row raises nothing.
        if (entry) onBuy(*entry);
    });
}

void ToolEntryView::Init(items::ToolEntry& shown, economy::ResourcesData* wallet) {
    entry = &shown;
    const bool bought = shown.isBought.Value();
    if (buttonObject) buttonObject->SetActive(!bought);
    if (buyButton) buyButton->SetActive(!bought);
    if (boughtText) boughtText->SetActive(bought);
    if (cost) {
        // The coloured form needs a wallet to compare the price with; without one the price is
        // plain text.
        cost->SetText(wallet ? economy::CostExtensions::ToColoredCost(shown.cost, *wallet, false, false)
                             : economy::CostExtensions::ToStringCost(shown.cost, false));
    }
    const items::Tool* tool = shown.item.get();
    // The price and the button state are set by now; with no tool the icon, colours and name are
    // left as they were.
    if (!tool) return;
    if (icon) icon->sprite = tool->icon;
    // A tool without config data falls back to a light grey.
    const platform::Color color = tool->data ? tool->data->color : platform::Color{0.7f, 0.7f, 0.72f, 1};
    if (backGround) backGround->color = color;
    if (light) {
        // The tier colour doubled, each channel capped at 1: 0.7 becomes 1 and 0.3 becomes 0.6.
        light->color = {std::min(1.0f, color.r * 2), std::min(1.0f, color.g * 2), std::min(1.0f, color.b * 2), 0.8f};
    }
    if (name && !tool->stats.empty()) {
        // The stat's shown name: the wood and stone damage stats have blank text names.
        const stats::StatModifier& first = *tool->stats.front();
        const auto* display = platform::Service<stats::StatsData>::Find();
        const std::string statName =
            display ? display->Get(first.statType).name : std::string(stats::StatTypeIdentifier(first.statType));
        name->SetText(statName + "   " + first.ToString());
    }
}

void ToolEntryView::OnReclaim() {
    entry = nullptr;
    // Otherwise the next user's listener would join the old one, and a single click would reach
    // both.
    onBuy.Clear();
    AView::OnReclaim();
}

}  // namespace zorvic::buildings
