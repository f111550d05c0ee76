/*
 * Draws a ring's item view with two separate colours: the icon and middle image take the tint of
 * the ring's first stat, and the frames take a colour blended from its power.
 */
#include "buildings/RingItemView.h"

#include <algorithm>
#include <cmath>

#include "items/RarityColors.h"
#include "items/Ring.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "stats/StatsData.h"

namespace zorvic::buildings {

void RingItemView::ReadFields(platform::FieldReader& reader) {
    ItemView::ReadFields(reader);
    ReadViewWidget(reader, "mid", mid, false);
}

platform::Color RingItemView::FrameColor(float ringPower) {
    // Each 20 points of power move one rarity up, and t blends towards the next. Power 50 gives k
    // = 2 and t = 0.5, halfway between rarities 2 and 3. From 120 up, k stays 5 and t stays 1.
    const int k = std::clamp(static_cast<int>(std::floor(ringPower / 20)), 0, 5);
    const float t = std::clamp((ringPower - 20.0f * static_cast<float>(k)) / 20, 0.0f, 1.0f);
    return Mix(items::RarityColor(static_cast<balance::Rarity>(k)),
               items::RarityColor(static_cast<balance::Rarity>(k + 1)), t);
}

void RingItemView::Show() {
    const auto* ring = dynamic_cast<const items::Ring*>(item);
    if (!ring) return;
    // White remains when the ring has no wrappers or StatsData is not registered.
    platform::Color tint{1, 1, 1, 1};
    if (!ring->wrappers.empty()) {
        if (const auto* display = platform::Service<stats::StatsData>::Find())
            tint = display->Get(ring->wrappers.front().statType).color;
    }
    if (icon) {
        icon->sprite = ring->icon;
        icon->color = tint;
    }
    if (mid) mid->color = tint;
    const platform::Color color = FrameColor(ring->ringPower);
    if (frame) frame->color = color;
    if (typeFrame) typeFrame->color = color;
    if (levelFrame) levelFrame->color = Mix(color, {1, 1, 1, 1}, 0.4f);
    if (lightFrame) lightFrame->color = LightColor(color);
    if (itemClassIcon) itemClassIcon->SetActive(false);
    if (classBackground) classBackground->SetActive(false);
}

}  // namespace zorvic::buildings
