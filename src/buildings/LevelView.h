// LevelView: the HUD's level element: the hero's level, its experience as
// "collected/needed" and a bar filled by their ratio, refreshed whenever the
// experience changes (a level-up changes it too).
//
// Fields: levelText, expText, expImage (paths of widgets of the object's canvas).
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {
class Image;
class Text;
}  // namespace zorvic::platform

namespace zorvic::hero {
class Player;
}

namespace zorvic::buildings {

class LevelView : public platform::Behaviour {
public:
    ~LevelView() override { Unbind(); }

    void ReadFields(platform::FieldReader& reader);
    void Refresh();

    platform::Text* levelText = nullptr;
    platform::Text* expText = nullptr;
    platform::Image* expImage = nullptr;
    hero::Player* player = nullptr;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { Unbind(); }

private:
    void Unbind();
    platform::Subscription subscription_;
};

}  // namespace zorvic::buildings
