#include "client/WorldScene.h"

namespace zorvic::client {

void WorldScene::AddHero(const glm::mat4& root, HeroPose pose, float time, float swingSpeed, glm::vec4 tint) {
    for (const HeroPart& part : HeroRig::Pose(pose, time, swingSpeed)) {
        items.push_back({part.model, root * part.local, tint, true});
    }
}

}  // namespace zorvic::client
