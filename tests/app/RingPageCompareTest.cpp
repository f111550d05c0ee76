// A ring's page shows each stat against the ring it would replace, as the
// pages of weapons and armour do: nothing when a ring slot is free, the worn
// ring of the first slot when both are taken, and no comparison for a worn one.
#include <gtest/gtest.h>

#include <memory>

#include "BootedGameTest.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/RingItemPageView.h"
#include "buildings/StatView.h"
#include "items/Ring.h"
#include "platform/base/Service.h"
#include "ui/WindowRequests.h"

namespace zorvic::app {
namespace {

using buildings::StatView;
using platform::Service;
using stats::StatType;

class RingPageCompareTest : public testing::BootedGameTest {
protected:
    items::Ring& Ring(float attack) {
        auto ring = std::make_unique<items::Ring>();
        ring->wrappers.push_back({StatType::Attack, stats::StatModType::Flat, "", attack});
        ring->ringPower = 10;
        ring->maxLevel = 18;
        return Bag().Add(std::move(ring));
    }
    // The first row's comparison on the ring's page, or "" when it shows none.
    std::string Shown(const items::Ring& ring) {
        auto& page = *Service<buildings::RingItemPageView>::Find();
        ui::RequestClose(ui::WindowType::RingPage);
        Frames(1);
        for (buildings::ItemView* view : Service<buildings::EquipmentWindow>::Find()->AllViews()) {
            if (view->item == &ring) {
                EXPECT_TRUE(view->Tap());
            }
        }
        Frames(1);
        if (page.statViews.empty()) return "no rows";
        const platform::Text* compare = page.statViews[0]->compare;
        return compare && compare->ActiveSelf() ? compare->GetText() : "";
    }
};

TEST_F(RingPageCompareTest, AStatComparesWithTheRingItWouldReplace) {
    Boot([] {
        auto* window = Service<buildings::EquipmentWindow>::Find();
        return window && window->HasRunFirstFrame();
    });
    Hero().level.SetValue(10);  // both ring slots open
    Hero().OnLevelUp();
    items::Ring& first = Ring(5);
    items::Ring& candidate = Ring(8);
    Bag().Equip(first);
    ui::RequestOpen(ui::WindowType::Inventory);
    Frames(1);
    const float value = candidate.stats.at(0)->value;
    EXPECT_EQ(Shown(candidate), StatView::ComparisonText(value, ""));  // a slot is free
    EXPECT_EQ(Shown(first), "");                                        // worn

    items::Ring& second = Ring(2);
    Bag().Equip(second);
    ui::RequestClose(ui::WindowType::Inventory);
    Frames(1);
    ui::RequestOpen(ui::WindowType::Inventory);
    Frames(1);
    const float worn = first.stats.at(0)->value;
    EXPECT_EQ(Shown(candidate), StatView::ComparisonText(value - worn, ""));
    EXPECT_NE(Shown(candidate).find("#44DD44"), std::string::npos);
}

}  // namespace
}  // namespace zorvic::app
