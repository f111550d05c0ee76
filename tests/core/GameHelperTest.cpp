/*
 * Checks that GameHelper sets the frame rate target and shows the rating canvas once, when the
 * Jewelry building is completed. Tests boot a scene holding the helper, invoke the static
 * onBuildCompleted event and count the canvases among the scene's root objects. The stored isRated
 * value decides at boot whether the helper listens at all.
 */
#include "core/GameHelper.h"

#include <gtest/gtest.h>

#include "core/CoreEngineTest.h"

namespace zorvic::core {
namespace {

class GameHelperTest : public testing::CoreEngineTest {
protected:
    GameHelperTest() {
        Write("templates/ui/RateUsCanvas.json", R"({"name": "RateUsCanvas"})");
        Write("scenes/main.json", R"({"objects": [{"name": "GameHelper", "behaviours": [
            {"type": "GameHelper", "fields": {"rateUsCanvas": "ui/RateUsCanvas"}}]}]})");
    }

    platform::Scene& Boot() {
        platform::Scene& scene = LoadNow("main");
        Frames(1);
        return scene;
    }

    int Prompts(platform::Scene& scene) const {
        int count = 0;
        // The comparison adds 1 for each root of that name and 0 for the rest.
        for (platform::SceneObject* root : scene.RootObjects()) count += root->name == "RateUsCanvas";
        return count;
    }
};

TEST_F(GameHelperTest, AimsAtSixtyFramesASecond) {
    Boot();
    EXPECT_EQ(platform::Time::targetFrameRate, 60);
}

TEST_F(GameHelperTest, OnlyTheJewelryBuildingPromptsAndOnlyOnce) {
    platform::Scene& scene = Boot();
    // The last two differ from the real name by case and by a trailing space, so the match must be
    // exact.
    for (const char* other : {"Smith", "Trader", "jewelry", "Jewelry "})
        GameHelper::onBuildCompleted.Invoke(other);
    EXPECT_EQ(Prompts(scene), 0);
    EXPECT_FALSE(platform::Service<GameHelper>::Find()->isRated.Value());

    GameHelper::onBuildCompleted.Invoke("Jewelry");
    EXPECT_EQ(Prompts(scene), 1);
    EXPECT_EQ(store.GetString("isRated", ""), "True");
    EXPECT_FALSE(platform::Service<GameHelper>::Find()->IsListening());
    GameHelper::onBuildCompleted.Invoke("Jewelry");
    EXPECT_EQ(Prompts(scene), 1);
}

TEST_F(GameHelperTest, AlreadyRatedNeverListens) {
    // Stored before Boot, because the helper has to find it when it starts.
    store.SetString("isRated", "True");
    platform::Scene& scene = Boot();
    EXPECT_FALSE(platform::Service<GameHelper>::Find()->IsListening());
    GameHelper::onBuildCompleted.Invoke("Jewelry");
    EXPECT_EQ(Prompts(scene), 0);
}

}  // namespace
}  // namespace zorvic::core
