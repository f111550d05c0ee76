/*
 * Matches an item to a body slot by its itemType string and swaps the model object under that
 * slot's root. ReadFields builds the slots, Equip and Unequip change what they show, and SetTrail
 * passes the trail state to the model in the first slot. The slot's currentObject is the link
 * between these calls: it is null while no item is shown and otherwise points to the model Equip
 * made.
 */
#include "hero/VisualPlayerEquipment.h"

#include <limits>

#include "platform/scene/FieldReader.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::hero {

void VisualPlayerEquipment::ReadFields(platform::FieldReader& reader) {
    const auto slots = reader.Objects("visualSlots", false);
    visualSlots.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        VisualSlot& slot = visualSlots[i];
        slots[i]->Read("itemType", slot.itemType);
        slots[i]->ReadOptional("returnDefault", slot.returnDefault);
        slots[i]->ReadReference("root", slot.root);
        // May be absent, which is why Equip and Unequip test defaultItem before they touch it.
        slots[i]->ReadReference("defaultItem", slot.defaultItem, false);
    }
}

// The first match wins, so a later slot with the same itemType is not reached. The pointer goes
// into visualSlots and holds until that vector is resized.
VisualSlot* VisualPlayerEquipment::FindSlot(const std::string& itemType) {
    for (VisualSlot& slot : visualSlots) {
        if (slot.itemType == itemType) return &slot;
    }
    return nullptr;
}

void VisualPlayerEquipment::Equip(const VisualItem& item) {
    VisualSlot* slot = FindSlot(item.itemType);
    // An item with no matching slot, or a slot without a root, is left undrawn and nothing else
    // changes.
    if (!slot || !slot->root) return;
    if (slot->returnDefault && slot->defaultItem && slot->defaultItem->ActiveSelf()) {
        slot->defaultItem->SetActive(false);
    }
    // Put on over another item of its kind: the one shown so far goes.
    if (slot->currentObject) slot->currentObject->Destroy();
    platform::Scene& scene = slot->root->GetScene();
    platform::SceneObject& model = scene.CreateObject(item.model, &slot->root->transform);
    // A new model starts with trailEmitting false, so after a weapon swap the trail stays off
    // until SetTrail is called again.
    auto& visual = model.AddBehaviour<VisualEquipment>();
    visual.hasTrail = item.isWeapon;
    visual.trailColor = item.color;
    slot->currentObject = &model;
    if (item.isWeapon && !item.classEffect.empty()) {
        // Lasts as long as the model; it goes with it when unequipped.
        platform::ParticleEffect::Play(scene, item.classEffect, platform::Vector3{0},
                                       platform::Quaternion{1, 0, 0, 0},
                                       std::numeric_limits<float>::infinity(), &model.transform);
    }
}

// Goes by the item's kind and not its model: whatever the slot shows is removed.
void VisualPlayerEquipment::Unequip(const VisualItem& item) {
    VisualSlot* slot = FindSlot(item.itemType);
    if (!slot) return;
    if (slot->currentObject) slot->currentObject->Destroy();
    // Cleared so that a later Equip or SetTrail does not use the destroyed object.
    slot->currentObject = nullptr;
    if (slot->returnDefault && slot->defaultItem) slot->defaultItem->SetActive(true);
}

void VisualPlayerEquipment::SetTrail(bool emitting) {
    // The authored order matters here: a weapon gets its trail when its slot is the first in
    // visualSlots.
    if (visualSlots.empty() || !visualSlots.front().currentObject) return;
    if (auto* visual = visualSlots.front().currentObject->GetBehaviour<VisualEquipment>();
        visual && visual->hasTrail) {
        visual->trailEmitting = emitting;
    }
}

}  // namespace zorvic::hero
