/*
 * Reads its kind and widgets from scene data, then on the first frame takes a share of the
 * wallet's amount holder and subscribes to it. From then on each change event leads to Refresh,
 * until Unbind drops both.
 */
#include "economy/ResourceView.h"

#include "core/FloatExtension.h"
#include "economy/ResourcesData.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/services/Log.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::economy {

void ResourceView::ReadFields(platform::FieldReader& reader) {
    reader.ReadEnum("type", type, ResourceTypeFieldNames());
    platform::ReadWidget(reader, "icon", icon, false);
    platform::ReadWidget(reader, "text", text);
}

void ResourceView::OnFirstFrame() {
    auto* wallet = platform::Service<ResourcesData>::Find();
    if (!wallet) {
        platform::Log::Warning("ResourceView: no wallet is registered; the label stays empty");
        return;
    }
    if (icon) {
        const auto it = wallet->icons.find(type);
        icon->sprite = it != wallet->icons.end() ? it->second : std::string(ResourceTypeName(type));
    }
    // Without this call, at() below would throw for a kind the wallet has no entry for.
    wallet->GetResource(type);  // makes sure the entry exists
    amount_ = wallet->resources.at(type).amount;
    // The callback captures this, so the subscription must not outlive the label; both OnDestroy
    // and the destructor call Unbind for that.
    subscription_ = amount_->OnValueChanged.Subscribe([this] { Refresh(); });
    // The event only reports later changes, so the current amount is shown here.
    Refresh();
}

void ResourceView::Refresh() {
    if (text) text->SetText(core::FloatExtension::Format(amount_->Value()));
}

void ResourceView::Unbind() {
    subscription_.Reset();
    amount_.reset();
}

}  // namespace zorvic::economy
