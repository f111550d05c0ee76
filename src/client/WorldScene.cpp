#include "client/WorldScene.h"

namespace zorvic::client {

void WorldScene::AddHero(const glm::mat4& root, HeroPose pose, float time, float swingSpeed, glm::vec4 tint) {
    for (const HeroPart& part : HeroRig::Pose(pose, time, swingSpeed)) {
        items.push_back({part.model, root * part.local, tint});
    }
    focus = glm::vec3(root * glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

}  // namespace zorvic::client
