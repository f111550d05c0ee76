// ToolEntryView: one tier of the tools window: the tool's icon on its tier's
// colour, its main stat and value, and either its gold price with a buy button
// or "bought".
//
// Authored: AView's "widget" and the paths in it: "buttonObject", "boughtText",
// "cost", "icon", "backGround", "light", "name", "buyButton".
#pragma once

#include "platform/base/Event.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AView.h"

namespace zorvic::economy {
class ResourcesData;
}
namespace zorvic::items {
class ToolEntry;
}

namespace zorvic::buildings {

class ToolEntryView : public ui::AView {
public:
    platform::Widget* buttonObject = nullptr;
    platform::Widget* boughtText = nullptr;
    platform::Text* cost = nullptr;
    platform::Image* icon = nullptr;
    platform::Image* backGround = nullptr;
    platform::Image* light = nullptr;
    platform::Text* name = nullptr;
    platform::Button* buyButton = nullptr;
    items::ToolEntry* entry = nullptr;
    platform::Event<items::ToolEntry&> onBuy;

    void ReadFields(platform::FieldReader& reader);
    void Init(items::ToolEntry& shown, economy::ResourcesData* wallet);
    bool PressBuy() { return buyButton && buyButton->Click(); }
    void OnReclaim() override;

protected:
    void OnCreate() override;
};

}  // namespace zorvic::buildings
