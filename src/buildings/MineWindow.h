// MineWindow: the window of a built mine: its icon and name, its stock
// against its capacity as a label and a bar (kept current every frame while
// open), the collect button, and one upgrade row for its income and one for
// its capacity. Opened by the mine's zone with that mine; registered as a
// service when created.
//
// Authored: AListWindow's fields, "collect" (button), "amount" (text),
// "image" (the bar), "icon".
#pragma once

#include <utility>
#include <vector>

#include "buildings/UpgradableStatModifierView.h"
#include "core/IProcessable.h"
#include "platform/base/Event.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "stats/UpgradableStatModifier.h"
#include "ui/AListWindow.h"

namespace zorvic::buildings {

class Mine;

class MineWindow : public ui::AListWindow<UpgradableStatModifierView, Mine, stats::UpgradableStatModifier>,
                   public core::IProcessable {
public:
    platform::Button* collect = nullptr;
    platform::Text* amount = nullptr;
    platform::Image* image = nullptr;
    platform::Image* icon = nullptr;
    bool isOpened = false;

    ~MineWindow() override;

    void ReadFields(platform::FieldReader& reader);

    void Create() override;
    // Shows the mine and asks the window system to open the window.
    void Open(Mine& mine) override;
    using AListWindow::Open;
    void Close() override;
    void RefreshView() override;
    void CleanView();
    // The mine is going: rows and subscriptions go with it.
    void Forget();
    void Process(float deltaTime) override;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zorvic::buildings
