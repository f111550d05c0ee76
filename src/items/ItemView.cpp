/*
 * Builds a widget tree for one item from top to bottom: framed icon, name, rarity line, then the
 * stats. Place and Line do the layout for Make, which returns the finished tree to the caller as
 * its owner and keeps nothing itself.
 */
#include "items/ItemView.h"

#include "items/EquipableItem.h"
#include "items/ItemLoot.h"
#include "items/RarityColors.h"
#include "platform/widgets/Image.h"
#include "platform/base/Service.h"
#include "platform/widgets/Text.h"
#include "stats/StatModifier.h"
#include "stats/StatsData.h"

namespace zorvic::items {

using platform::Vector2;

namespace {

platform::Widget& Place(platform::Widget& widget, Vector2 position, Vector2 size) {
    widget.rect.anchoredPosition = position;
    widget.rect.sizeDelta = size;
    return widget;
}

platform::Text& Line(platform::Widget& root, const std::string& name, const std::string& text, float y,
                     float size, platform::Color color = {1, 1, 1, 1}) {
    auto& line = root.Add<platform::Text>(name);
    // The box is 1.3 times the font size high, so size 34 gives 44.2.
    Place(line, {0, y}, {640, size * 1.3f});
    line.fontSize = size;
    line.color = color;
    line.SetText(text);
    return line;
}

}  // namespace

std::unique_ptr<platform::Widget> ItemView::Make(const Item& item) {
    auto root = std::make_unique<platform::Widget>("ItemView");
    root->rect.sizeDelta = {420, 420};
    const platform::Color color = RarityColor(item.rarity);
    auto& frame = root->Add<platform::Image>("Frame");
    Place(frame, {0, 40}, {300, 300});
    frame.color = color;
    auto& back = root->Add<platform::Image>("Back");
    // Shares the frame's position but is 24 smaller each way, which leaves the rarity colour
    // showing as a border.
    Place(back, {0, 40}, {276, 276});
    back.color = {0.1f, 0.1f, 0.14f, 0.92f};
    auto& icon = root->Add<platform::Image>("Icon");
    Place(icon, {0, 40}, {240, 240});
    icon.sprite = item.icon;
    Line(*root, "Name", "<color=" + HexColor(color) + ">" + item.name + "</color>", -150, 56);
    std::string kind(RarityName(item.rarity));
    // Items that are not equipment, or whose class is None, show the rarity name alone.
    if (const auto* equipable = dynamic_cast<const EquipableItem*>(&item);
        equipable && equipable->itemClassType != ItemClassType::None) {
        kind += " " + std::string(ItemClassTypeName(equipable->itemClassType));
    }
    Line(*root, "Rarity", kind + "   Lv. " + item.GetLevel(), -205, 34, color);
    float y = -255;
    // Stats by the names the stat table gives players ("Chopping", not "WoodDamage").
    const auto* table = platform::Service<stats::StatsData>::Find();
    for (const auto& stat : item.stats) {
        const std::string shown = table ? table->Get(stat->statType).name : std::string();
        // True for an empty name as well as one of spaces only, so a missing table and an unnamed
        // stat both fall back to the identifier.
        const bool blank = shown.find_first_not_of(' ') == std::string::npos;
        Line(*root, "Stat",
             (blank ? std::string(stats::StatTypeIdentifier(stat->statType)) : shown) + " " + stat->ToString(), y,
             34);
        // Stat lines stand at -255, -299, -343 and so on, about one line height apart.
        y -= 44;
    }
    return root;
}

}  // namespace zorvic::items
