// BuildWindow: the window of an unbuilt building: its name, description and
// icon, its price coloured by what the wallet holds, and the build button.
// A press builds when the wallet holds the price (the window then closes);
// otherwise nothing happens and the window stays. While open it keeps the
// price colours and the button's state current as the wallet changes.
//
// Registered as a service when created. Authored: AWindow's fields (the
// title among them), "description", "icon", "price", "buildButton", and
// optionally "tierDescription".
#pragma once

#include "core/IProcessable.h"
#include "platform/base/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/AWindow.h"

namespace zorvic::buildings {

class ABuilding;

class BuildWindow : public ui::AWindow, public core::IProcessable {
public:
    platform::Text* description = nullptr;
    platform::Text* tierDescription = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* price = nullptr;
    platform::Button* buildButton = nullptr;

    void ReadFields(platform::FieldReader& reader);

    void Create() override;
    void SetData(ABuilding& building);
    // The building shown; nullptr before the first SetData or once it has gone.
    ABuilding* Building() const;
    void RefreshView() override;
    void Process(float deltaTime) override;

protected:
    void OnDestroy() override;

private:
    ABuilding* building_ = nullptr;
    platform::LifetimeWatch buildingAlive_;
};

}  // namespace zorvic::buildings
