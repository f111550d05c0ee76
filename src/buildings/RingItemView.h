// RingItemView: a ring, its icon and middle tinted with the colour of its
// first stat, its frame blending between rarity colours by the ring's power
// (every 20 points one rarity further).
//
// Authored: ItemView's fields and "mid" (the middle image).
#pragma once

#include "buildings/ItemView.h"

namespace zorvic::buildings {

class RingItemView : public ItemView {
public:
    platform::Image* mid = nullptr;

    void ReadFields(platform::FieldReader& reader);

    // The frame's colour for a ring of that power.
    static platform::Color FrameColor(float ringPower);

protected:
    void Show() override;
};

}  // namespace zorvic::buildings
