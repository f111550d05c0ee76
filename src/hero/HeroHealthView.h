// HeroHealthView: hands the HUD's health bar and label to the hero (its
// healthImage and healthText), which keeps them showing its hit points.
//
// Fields: image, text (paths of widgets of the object's canvas).
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {
class Image;
class Text;
}  // namespace zorvic::platform

namespace zorvic::hero {

class HeroHealthView : public platform::Behaviour {
public:
    void ReadFields(platform::FieldReader& reader);

    platform::Image* image = nullptr;
    platform::Text* text = nullptr;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace zorvic::hero
