// The wallet label of the interface: the icon of one resource kind and its
// amount, refreshed whenever the amount changes. A behaviour on the label's
// scene object driving two widgets of the HUD.
//
// Fields: type (a resource kind's name), icon and text (paths of widgets of the
// object's canvas; the icon is optional).
#pragma once

#include <memory>

#include "core/Savable.h"
#include "economy/ResourceType.h"
#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::economy {

class ResourceView : public platform::Behaviour {
public:
    ResourceView(ResourceType type = ResourceType::Gold, platform::Image* icon = nullptr,
                 platform::Text* text = nullptr)
        : type(type), icon(icon), text(text) {}

    void ReadFields(platform::FieldReader& reader);
    ~ResourceView() override { Unbind(); }

    bool IsBound() const { return amount_ != nullptr; }

    ResourceType type;
    platform::Image* icon;
    platform::Text* text;

protected:
    // Binds to the registered wallet's entry of the kind and shows its amount.
    void OnFirstFrame() override;
    void OnDestroy() override { Unbind(); }

private:
    void Refresh();
    void Unbind();

    std::shared_ptr<core::SavableFloat> amount_;
    platform::Subscription subscription_;
};

}  // namespace zorvic::economy
