// UpgradeViewProvider: enters the upgrade row on its object into the world
// (UpgradeViewComponent), for the view-update system.
#pragma once

#include "buildings/UpgradableStatModifierView.h"
#include "buildings/UpgradeViewComponent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"

namespace zorvic::buildings {

class UpgradeViewProvider : public platform::Provider<UpgradeViewComponent> {
public:
    void ReadFields(platform::FieldReader& reader) { reader.RequireOnObject(value.upgradeView); }
};

}  // namespace zorvic::buildings
