// Stars: a star rating, a row of images of which the first n take the active
// colour and the rest the disabled one.
//
// Authored: "stars" (path of the row in the object's canvas; its image
// children are the stars, in order), "activeColor", "disabledColor".
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/Image.h"

namespace zorvic::buildings {

class Stars : public platform::Behaviour {
public:
    std::vector<platform::Image*> stars;
    platform::Color activeColor{1, 0.8f, 0.2f, 1};
    platform::Color disabledColor{0.3f, 0.3f, 0.3f, 1};

    void ReadFields(platform::FieldReader& reader);
    void SetStars(int count);
};

}  // namespace zorvic::buildings
