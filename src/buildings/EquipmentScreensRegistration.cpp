/*
 * Registers the equipment screens' behaviours under fixed names. RegisterBuildingsTypes calls it
 * as its last step, and it touches nothing but the registry it is given.
 */
#include "buildings/EquipmentScreensRegistration.h"

#include "buildings/ChestItemView.h"
#include "buildings/EquipableItemPageView.h"
#include "buildings/EquipableItemView.h"
#include "buildings/EquipableSlotView.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/MergeWindow.h"
#include "buildings/ReceiptItemView.h"
#include "buildings/RingItemPageView.h"
#include "buildings/RingItemView.h"
#include "buildings/RingSlotView.h"
#include "buildings/StatView.h"
#include "buildings/StatsWindow.h"
#include "buildings/ToolEntryView.h"
#include "buildings/ToolItemPageView.h"
#include "buildings/ToolItemView.h"
#include "buildings/ToolsWindow.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::buildings {

// A misspelt string still compiles and shows up only when a scene asks for the name. A new screen
// needs its include above as well as its line here.
void RegisterEquipmentScreens(platform::BehaviourRegistry& behaviours) {
    behaviours.Register<EquipmentWindow>("EquipmentWindow");
    behaviours.Register<EquipableSlotView>("EquipableSlotView");
    behaviours.Register<RingSlotView>("RingSlotView");
    // EquipmentWindow keeps a pool for each of five kinds of view: equipable, tool, ring, chest
    // and stat.
    behaviours.Register<EquipableItemView>("EquipableItemView");
    behaviours.Register<ToolItemView>("ToolItemView");
    behaviours.Register<RingItemView>("RingItemView");
    behaviours.Register<ChestItemView>("ChestItemView");
    behaviours.Register<StatView>("StatView");
    // EquipmentWindow looks up the equipable, tool and ring pages as services on its first frame
    // and links itself to them.
    behaviours.Register<EquipableItemPageView>("EquipableItemPageView");
    behaviours.Register<ToolItemPageView>("ToolItemPageView");
    behaviours.Register<RingItemPageView>("RingItemPageView");
    behaviours.Register<StatsWindow>("StatsWindow");
    behaviours.Register<ToolsWindow>("ToolsWindow");
    behaviours.Register<ToolEntryView>("ToolEntryView");
    behaviours.Register<ReceiptItemView>("ReceiptItemView");
    behaviours.Register<MergeWindow>("MergeWindow");
}

}  // namespace zorvic::buildings
