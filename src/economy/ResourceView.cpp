#include "economy/ResourceView.h"

#include "core/FloatExtension.h"
#include "economy/ResourcesData.h"
#include "platform/Service.h"

namespace zorvic::economy {

ResourceView::~ResourceView() {
    if (amount_) amount_->OnValueChanged.Remove(subscription_);
}

void ResourceView::OnFirstFrame() {
    if (amount_) return;
    auto* wallet = platform::Service<ResourcesData>::Get();
    if (!wallet) return;
    const auto icon = wallet->icons.find(type);
    iconSprite = icon != wallet->icons.end() ? icon->second : std::string(ResourceTypeName(type));
    wallet->GetResource(type);  // makes sure the entry exists
    amount_ = wallet->resources.at(type).amount;
    subscription_ = amount_->OnValueChanged.Add([this] { Refresh(); });
    Refresh();
}

void ResourceView::Refresh() {
    text = core::FloatExtension::Format(amount_->Value());
}

}  // namespace zorvic::economy
