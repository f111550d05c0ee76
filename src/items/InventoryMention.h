// InventoryMention: the badge on the equipment button of the main screen:
// shown while some equipment of the bag can be upgraded. Registered as a
// service; the equipment window sets it.
//
// Authored: "image" (the badge).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/Widget.h"

namespace zorvic::items {

class InventoryMention : public platform::Behaviour {
public:
    platform::Widget* image = nullptr;

    void ReadFields(platform::FieldReader& reader);
    void SetState(bool shown);
    bool State() const { return image && image->ActiveSelf(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace zorvic::items
