/*
 * Pays chest loot one entry at a time, each with its own pop-up. CollectAll starts the chain; each
 * Collect pays its entry, then opens the pop-up with a callback from Next, which collects the
 * following entry or closes the pop-up. Payment therefore happens as the chain is walked, and
 * entries not yet reached are still unpaid. The list, the inventory and the pop-up are passed
 * along by reference throughout.
 */
#include "items/ChestLoot.h"

#include "core/FloatExtension.h"
#include "economy/Cost.h"
#include "economy/ResourcesData.h"
#include "items/Inventory.h"
#include "items/ItemGenerator.h"
#include "items/ItemView.h"
#include "items/RarityColors.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/NewItem.h"

namespace zorvic::items {

namespace {

// After this entry: the next one, or the pop-up closes.
std::function<void()> Next(Inventory& hero, const IChestLootable::List& loot, std::size_t nextIndex,
                           ui::NewItem& newItem) {
    // Captures references, so the loot list must stay alive and unchanged until the last pop-up
    // closes. With three entries, CollectAll pays index 0, the callbacks pay 1 and 2, and the one
    // after that finds nextIndex 3 and closes.
    return [&hero, &loot, nextIndex, &newItem] {
        if (nextIndex < loot.size()) {
            loot[nextIndex]->Collect(hero, loot, nextIndex + 1, newItem);
        } else {
            newItem.Close();
        }
    };
}

std::unique_ptr<platform::Widget> LootView(const IChestLootable& entry) {
    auto root = std::make_unique<platform::Widget>("LootView");
    root->rect.sizeDelta = {420, 420};
    const auto [text, icon] = entry.GetData();
    auto& back = root->Add<platform::Image>("Background");
    back.rect.sizeDelta = {300, 300};
    back.rect.anchoredPosition = {0, 40};
    back.color = entry.GetAdditionalData();
    // Replaces the entry's own alpha, so it has to follow the colour assignment; a resource's
    // white becomes a faint white square.
    back.color.a = 0.35f;
    auto& image = root->Add<platform::Image>("Icon");
    image.rect.sizeDelta = {220, 220};
    image.rect.anchoredPosition = {0, 40};
    image.sprite = icon;
    auto& label = root->Add<platform::Text>("Name");
    label.rect.sizeDelta = {640, 70};
    label.rect.anchoredPosition = {0, -150};
    label.fontSize = 56;
    label.SetText(text);
    return root;
}

}  // namespace

void ChestResourcesLoot::Collect(Inventory& hero, const List& loot, std::size_t nextIndex,
                                 ui::NewItem& newItem) {
    auto& held = wallet_.GetResource(resourceType);
    // Paid before the pop-up opens. The scale is applied here and again in GetData and ToString,
    // so the texts match what was paid while amount keeps the configured value.
    held.SetValue(held.Value() + amount * incomeScale_);
    newItem.Open(LootView(*this), Next(hero, loot, nextIndex, newItem));
}

std::pair<std::string, std::string> ChestResourcesLoot::GetData() const {
    const auto icon = wallet_.icons.find(resourceType);
    return {
        core::FloatExtension::Format(amount * incomeScale_),
        icon != wallet_.icons.end() ? icon->second : std::string(economy::ResourceTypeName(resourceType))};
}

std::string ChestResourcesLoot::ToString() const {
    return "+" + core::FloatExtension::Format(amount * incomeScale_) + " " +
           economy::SpriteTag(economy::ResourceTypeName(resourceType));
}

void RandomItem::Collect(Inventory& hero, const List& loot, std::size_t nextIndex, ui::NewItem& newItem) {
    EquipableItem& item = hero.Add(ItemGenerator::RandomEquipable(rarity, random_));
    newItem.Open(ItemView::Make(item), Next(hero, loot, nextIndex, newItem));
}

platform::Color RandomItem::GetAdditionalData() const {
    return RarityColor(rarity);
}

// Keeps the authored order, which is also the order of the pop-ups. The entries hold references to
// the wallet and the random source, so both must outlive the list.
IChestLootable::List ChestLoot::Make(const std::vector<ChestLootEntry>& entries, const ItemConfig& config,
                                     economy::ResourcesData& wallet, platform::Random& random) {
    IChestLootable::List loot;
    for (const ChestLootEntry& entry : entries) {
        if (entry.kind == ChestLootEntry::Kind::RandomItem) {
            auto item = std::make_unique<RandomItem>(entry.rarity, random);
            // Copied from the configuration because GetData has no access to it later.
            item->randomIcon = config.randomIcon;
            loot.push_back(std::move(item));
        } else {
            loot.push_back(std::make_unique<ChestResourcesLoot>(entry.resourceType, entry.amount, wallet));
        }
    }
    return loot;
}

void ChestLoot::CollectAll(Inventory& hero, const IChestLootable::List& loot, ui::NewItem& newItem) {
    // The 1 is the index the first entry's callback continues with. An empty list opens no pop-up.
    if (!loot.empty()) loot.front()->Collect(hero, loot, 1, newItem);
}

}  // namespace zorvic::items
