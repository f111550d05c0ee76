// RingItemPageView: the page of a ring: its stats (each at the next level and
// against the ring it would replace), equip into the ring slots, upgrade with runes, and selling it for what its
// upgrades cost (taken off first when it is worn).
//
// Authored: ItemPageView's fields and "mid" (the ring's middle image).
#pragma once

#include "buildings/ItemPageView.h"

namespace zorvic::buildings {

class RingItemPageView : public ItemPageView {
public:
    platform::Image* mid = nullptr;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;
    void Refresh() override;
    ui::WindowType PageType() const override { return ui::WindowType::RingPage; }

protected:
    void OnDestroy() override;
    void OpenKind(ItemView& view) override;
};

}  // namespace zorvic::buildings
