// ItemView: one item in the equipment, merge and chest windows: its icon on a
// frame of its rarity's colour, its class, "Lvl " and its level, an upgrade
// badge (mention) and a lock. Tapping it runs the action it was given (its
// page opens, or the merge window chooses it); a locked view shows its locked
// panel and does not react. Pooled: the window that shows it gives it back.
//
// Authored: AView's "widget" and the paths in it: "icon", "itemClassIcon",
// "classBackground", "frame", "lightFrame", "levelFrame", "typeFrame",
// "mention", "openInfo" (the button), "level", "lockedPanel"; all but
// "openInfo" and "icon" optional.
#pragma once

#include <functional>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AView.h"

namespace zorvic::core {
struct UiData;
}
namespace zorvic::economy {
class ResourcesData;
}
namespace zorvic::items {
class Item;
}
namespace zorvic::ui {
class ViewContainer;
}

namespace zorvic::buildings {

class SlotView;

class ItemView : public ui::AView {
public:
    using Action = std::function<void(ItemView&)>;

    platform::Image* icon = nullptr;
    platform::Image* itemClassIcon = nullptr;
    platform::Image* classBackground = nullptr;
    platform::Image* frame = nullptr;
    platform::Image* lightFrame = nullptr;
    platform::Image* levelFrame = nullptr;
    platform::Image* typeFrame = nullptr;
    platform::Widget* mention = nullptr;
    platform::Button* openInfo = nullptr;
    platform::Text* level = nullptr;
    platform::Widget* lockedPanel = nullptr;
    bool locked = false;
    const core::UiData* uiData = nullptr;
    items::Item* item = nullptr;
    SlotView* slotView = nullptr;
    ui::ViewContainer* viewContainer = nullptr;

    void ReadFields(platform::FieldReader& reader);

    // Shows the item; a tap runs the action with this view.
    void Init(items::Item& shown, const core::UiData* data, Action action);
    // Shows the item's values again ("Lvl " and the level among them).
    void Refresh();
    void SetLocked(bool value);
    // The badge: shown when the item can be upgraded with the wallet.
    bool UpdateMention(economy::ResourcesData& wallet);
    // Puts the view's widgets under another parent (a slot, a list), last.
    void MoveTo(platform::Widget& parent);
    // The player's tap.
    bool Tap() { return openInfo && openInfo->Click(); }

    void OnReclaim() override;

protected:
    // The look of the item kind (frames, class, stars, tint).
    virtual void Show() = 0;
    void ShowLevel();
};

// The colours of the frames of items.
platform::Color Mix(platform::Color a, platform::Color b, float t);
platform::Color LightColor(platform::Color color);

}  // namespace zorvic::buildings
