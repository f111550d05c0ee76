// SlotView: one equipment slot of the equipment window: where an equipped
// item's view sits. A slot locks below an authored hero level, showing its
// lock panel and "LV." with that level. IsRight says whether a view may go
// in (any view here; the weapon, armour, ... and ring slots narrow it).
//
// Authored: "levelLock" (text), "lockPanel", "rect" (where the view goes),
// "levelCondition" (hero level needed, default 1).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"

namespace zorvic::buildings {

class ItemView;

class SlotView : public platform::Behaviour {
public:
    platform::Text* levelLock = nullptr;
    platform::Widget* lockPanel = nullptr;
    platform::Widget* rect = nullptr;
    ItemView* itemView = nullptr;
    bool hasItem = false;
    bool isLocked = false;
    int levelCondition = 1;

    void ReadFields(platform::FieldReader& reader);

    virtual bool IsRight(const ItemView& view) const;
    bool IsFree() const { return !isLocked && !hasItem; }
    // Locked below the level: the panel and "LV." + the condition show.
    void CheckLevel(int heroLevel);
    // The view goes under the slot's rect; the slot holds it.
    void Hold(ItemView& view);
    // The slot lets its view go (the caller puts it elsewhere).
    void Free();
};

}  // namespace zorvic::buildings
