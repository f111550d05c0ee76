// HPBarAPI: the health bar over enemies and harvestable nodes, with the loot
// they pay. A hit drops the red fill at once; the trailing fill follows after
// 0.25 s at a rate that closes the gap in 0.4 s, or in 0.65 s for a hit that
// lands while it is still trailing (that one does not restart the delay). The
// bar shows for 2 s after each hit, and only while something is left to show.
// Regeneration moves the red fill alone and never brings up a hidden bar.
//
// Authored: "canvas" (the bar's own rectangle), "hpSlider" and "hpSlider2"
// (main and trailing fill images), "costView" and "hp" (loot line and number
// texts, optional), "maxHP", "speed".
#pragma once

#include "core/IProcessable.h"
#include "economy/LootResources.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"

namespace zorvic::ui {

class HPBarAPI : public platform::Behaviour, public core::IProcessable {
public:
    static constexpr float kTrailDelay = 0.25f;
    static constexpr float kFirstTrailSeconds = 0.4f;
    static constexpr float kNextTrailSeconds = 0.65f;
    static constexpr float kShowSeconds = 2.0f;

    platform::Canvas* canvasC = nullptr;
    platform::Image* hpSlider = nullptr;
    platform::Image* hpSlider2 = nullptr;
    platform::Text* costView = nullptr;
    platform::Text* hp = nullptr;
    float maxHP = 0;
    platform::Widget* canvas = nullptr;
    bool isInited = false;
    float remainingTimeToChange = 0;
    float remainingTimeToHide = 0;
    float speed = 0.5f;
    platform::Transform* cameraTransform = nullptr;

    void ReadFields(platform::FieldReader& reader);

    // Loot line, and both fills at value.
    void Init(const economy::LootResources& loot, float value);
    // Loot line; the number only withHP, which also turns the fill red. Then full.
    void Init(const economy::LootResources& loot, bool withHP);
    void UpdateCost(const economy::LootResources& loot);
    void UpdateValue(float fraction, bool isRegen);
    void SetShow(bool value);
    // Shown (or not) for the given seconds.
    void SetShow(bool value, float remainingTime);
    bool IsShown() const { return canvasC && canvasC->ActiveSelf(); }

    void Process(float deltaTime) override;

protected:
    void OnCreate() override;

private:
    void FaceCamera();
    // Hidden, the trailing fill on the main one, both timers run out.
    bool AtRest() const;

    platform::LifetimeWatch cameraAlive_;
};

}  // namespace zorvic::ui
