// ToolItemView: a hatchet or a pickaxe: frames in its tier's colour (the light
// frame twice as bright from tier 6), one star per goal, white once reached;
// with every goal reached a single full star instead.
//
// Authored: ItemView's fields, "panelStars" (whose images are the stars, one
// per goal, in order) and "fullStar".
#pragma once

#include <vector>

#include "buildings/ItemView.h"

namespace zorvic::buildings {

class ToolItemView : public ItemView {
public:
    std::vector<platform::Image*> stars;
    platform::Widget* panelStars = nullptr;
    platform::Widget* fullStar = nullptr;

    void ReadFields(platform::FieldReader& reader);

protected:
    void OnCreate() override;
    void Show() override;
};

}  // namespace zorvic::buildings
