/*
 * Carries one item through a pooled view's life: Init binds the item and the tap action, Refresh
 * redraws it, and OnReclaim drops the links before the next use. What an item looks like is left
 * to the derived Show, which runs only once an item is set.
 */
#include "buildings/ItemView.h"

#include "items/Item.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::buildings {

platform::Color Mix(platform::Color a, platform::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Goes 35% of the way to white, then fixes the alpha: (0.2, 0.4, 1) becomes (0.48, 0.61, 1) at
// 0.85, whatever alpha came in.
platform::Color LightColor(platform::Color color) {
    platform::Color light = Mix(color, {1, 1, 1, 1}, 0.35f);
    light.a = 0.85f;
    return light;
}

void ItemView::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "icon", icon);
    ReadViewWidget(reader, "itemClassIcon", itemClassIcon, false);
    ReadViewWidget(reader, "classBackground", classBackground, false);
    ReadViewWidget(reader, "frame", frame, false);
    ReadViewWidget(reader, "lightFrame", lightFrame, false);
    ReadViewWidget(reader, "levelFrame", levelFrame, false);
    ReadViewWidget(reader, "typeFrame", typeFrame, false);
    ReadViewWidget(reader, "mention", mention, false);
    ReadViewWidget(reader, "openInfo", openInfo);
    ReadViewWidget(reader, "level", level, false);
    ReadViewWidget(reader, "lockedPanel", lockedPanel, false);
}

void ItemView::Init(items::Item& shown, const core::UiData* data, Action action) {
    item = &shown;
    uiData = data;
    if (openInfo) {
        openInfo->onClick.Clear();
        if (action) openInfo->onClick.Add([this, action = std::move(action)] { action(*this); });
    }
    // Lock and badge are reset here because OnReclaim leaves them as they were.
    SetLocked(false);
    if (mention) mention->SetActive(false);
    Show();
    ShowLevel();
}

void ItemView::Refresh() {
    if (!item) return;
    Show();
    ShowLevel();
}

void ItemView::ShowLevel() {
    if (level && item) level->SetText("Lvl " + std::to_string(item->level));
}

void ItemView::SetLocked(bool value) {
    locked = value;
    if (lockedPanel) lockedPanel->SetActive(value);
    if (openInfo) openInfo->interactable = !value;
}

// The result holds even when the view has no badge widget.
bool ItemView::UpdateMention(economy::ResourcesData& wallet) {
    const bool shown = item && !item->IsMaxLevel() && item->CanUpgrade(wallet);
    if (mention) mention->SetActive(shown);
    return shown;
}

// The first move has to attach the view's widgets; later ones only change the parent of the root.
void ItemView::MoveTo(platform::Widget& parent) {
    if (!IsAttached()) {
        AttachTo(parent);
        return;
    }
    Root().SetParent(parent);
}

void ItemView::OnReclaim() {
    item = nullptr;
    slotView = nullptr;
    viewContainer = nullptr;
    if (openInfo) openInfo->onClick.Clear();
    AView::OnReclaim();
}

}  // namespace zorvic::buildings
