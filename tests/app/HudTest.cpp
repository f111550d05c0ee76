// The HUD as authored (data/templates/Hud.json) over a hero: the wallet rows,
// the level view and the health bar show the hero's state and follow it.
#include <gtest/gtest.h>

#include "app/GameRegistration.h"
#include "balance/Player.h"
#include "buildings/LevelView.h"
#include "core/FloatExtension.h"
#include "hero/HeroHealthView.h"
#include "hero/HeroTestSupport.h"
#include "platform/frame/PlatformRegistration.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Log.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::ui {
namespace {

using core::FloatExtension;

// Lays the authored HUD over a hero made by the base fixture. Widgets are found by their path in
// the canvas, so a renamed widget in the data fails here by its path.
class HudTest : public testing::HeroTest {
protected:
    HudTest() {
        platform::RegisterPlatformTypes(behaviours, systemTypes);
        app::RegisterGameTypes(behaviours, systemTypes);
    }

    platform::SceneObject& Build(const std::string& name) {
        return BuildTemplate(templates, behaviours, name);
    }
    // Needs hud to be set first. The path runs through the names of the nested widgets down from
    // the canvas, as in Hero/LevelIcon/Level, and a widget of another type counts as not found.
    platform::Text& TextAt(const std::string& path) {
        auto* text = hud->GetBehaviour<platform::CanvasHost>()->FindAs<platform::Text>(path);
        EXPECT_NE(text, nullptr) << path;
        return *text;
    }
    platform::Image& ImageAt(const std::string& path) {
        auto* image = hud->GetBehaviour<platform::CanvasHost>()->FindAs<platform::Image>(path);
        EXPECT_NE(image, nullptr) << path;
        return *image;
    }

    platform::BehaviourRegistry behaviours;
    platform::SystemRegistry systemTypes;
    platform::TemplateLibrary templates{ZORVIC_DATA_DIR};
    platform::SceneObject* hud = nullptr;
};

TEST_F(HudTest, ShowsTheWalletLevelAndHealthAndFollowsThem) {
    // Stored before the hero is made, because the hero reads its wallet from the store then. Stone
    // has no entry and so starts at 0.
    store.SetString("Wood", "1250");
    hero::Player& player = MakeHero();
    hud = &Build("Hud");
    // The views find the hero and fill in their widgets during the first frame. Until then the
    // texts are those of the template.
    Frames(1);

    EXPECT_EQ(ImageAt("Wallet/Wood/Icon").sprite, "Wood");
    EXPECT_EQ(ImageAt("Wallet/Crystal/Icon").sprite, "Crystal");
    EXPECT_EQ(TextAt("Wallet/Wood/Amount").GetText(), FloatExtension::Format(1250));
    EXPECT_EQ(TextAt("Wallet/Stone/Amount").GetText(), FloatExtension::Format(0));
    EXPECT_EQ(TextAt("Hero/LevelIcon/Level").GetText(), "1");
    const float need = balance::Player::GetExp(1);
    EXPECT_EQ(TextAt("Hero/ExpBack/Exp").GetText(),
              FloatExtension::Format(0) + "/" + FloatExtension::Format(need));
    // The HUD lends the hero its fill image, and the hero draws its health into it. Comparing
    // addresses proves it is this widget and not another.
    EXPECT_EQ(player.healthImage, &ImageAt("Hero/HealthBack/HealthFill"));
    EXPECT_FLOAT_EQ(ImageAt("Hero/HealthBack/HealthFill").FillAmount(),
                    0.5f);  // a new hero has half its health
    EXPECT_EQ(TextAt("Hero/HealthBack/Health").GetText(),
              FloatExtension::Format(player.currentHealth.Value()));

    // No frame runs between these changes and the checks. The wallet and experience views must
    // follow the change itself, while health is drawn only when UpdateHealthView is called.
    player.resourcesData.GetResource(economy::ResourceType::Stone).SetValue(7);
    player.GiveExp(need * 0.25f);
    player.AddHitPoints(10);
    player.UpdateHealthView();  // as the hero system does every frame
    EXPECT_EQ(TextAt("Wallet/Stone/Amount").GetText(), FloatExtension::Format(7));
    EXPECT_NEAR(ImageAt("Hero/ExpBack/ExpFill").FillAmount(), 0.25f, 1e-5f);
    EXPECT_EQ(TextAt("Hero/HealthBack/Health").GetText(),
              FloatExtension::Format(player.currentHealth.Value()));

    // With the quarter given above, the hero now has 1.25 times what level 1 asks for: it reaches
    // level 2 with a quarter of that amount left over.
    player.GiveExp(need);  // a level up: the excess stays
    EXPECT_EQ(TextAt("Hero/LevelIcon/Level").GetText(), "2");
}

TEST_F(HudTest, WithoutAHeroTheViewsStayQuiet) {
    // The count below is exact, so lines left by other tests have to go first.
    platform::Log::ClearRecent();
    hud = &Build("Hud");
    Frames(1);
    EXPECT_EQ(TextAt("Hero/LevelIcon/Level").GetText(), "1");  // as authored
    int warnings = 0;
    for (const auto& line : platform::Log::Recent())
        warnings += line.find("no hero is registered") != std::string::npos;
    // Exactly two in the one frame run: a view that stopped reporting the absent hero, or one that
    // reported it twice, would change the count.
    EXPECT_EQ(warnings, 2);
}

TEST_F(HudTest, TheHeroLetsGoOfTheHealthBarWithTheHud) {
    hero::Player& player = MakeHero();
    hud = &Build("Hud");
    Frames(1);
    ASSERT_NE(player.healthImage, nullptr);
    // Destroy takes effect at the flush, and that is when the hero's pointers to the HUD's widgets
    // have to be cleared.
    hud->Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(player.healthImage, nullptr);
    EXPECT_EQ(player.healthText, nullptr);
    // Nothing is checked afterwards: the test passes if the change of health gets by without a
    // widget to draw to.
    player.AddHitPoints(5);  // no view to update, no dangling widget
}

}  // namespace
}  // namespace zorvic::ui
