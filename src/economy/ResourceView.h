// The wallet label of the interface: the icon of one resource kind and its
// amount, refreshed whenever the amount changes.
//
// The label keeps the sprite name and the text it shows; the widget tree reads
// them. It takes the wallet from the service registry on its first frame.
#pragma once

#include <memory>
#include <string>

#include "core/Savable.h"
#include "economy/ResourceType.h"
#include "platform/Event.h"

namespace zorvic::economy {

class ResourceView {
public:
    explicit ResourceView(ResourceType type) : type(type) {}
    ~ResourceView();
    ResourceView(const ResourceView&) = delete;
    ResourceView& operator=(const ResourceView&) = delete;

    // Binds to the registered wallet's entry of the kind and shows its amount. A
    // view that finds no wallet stays as it is and tries again on the next call.
    void OnFirstFrame();

    bool IsBound() const { return amount_ != nullptr; }

    ResourceType type;
    std::string iconSprite;  // the icon image's sprite
    std::string text;        // the amount label

private:
    void Refresh();

    std::shared_ptr<core::SavableFloat> amount_;
    platform::EventHandle subscription_ = 0;
};

}  // namespace zorvic::economy
