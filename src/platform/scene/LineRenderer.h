// LineRenderer: a line the window draws through world points while its
// object is active (a crossbow's aiming line). The game sets the points; the
// line is a flat band of the given width, unlit, in its colour.
//
// Fields: color ([r, g, b, a], default red), width (world units, default 0.06).
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::platform {

class LineRenderer : public Behaviour {
public:
    Color color{1, 0.2f, 0.15f, 0.8f};
    float width = 0.06f;
    std::vector<Vector3> positions;  // world space

    void SetPositions(const Vector3& from, const Vector3& to) { positions.assign({from, to}); }

    void ReadFields(FieldReader& reader) {
        reader.ReadOptional("color", color);
        reader.ReadOptional("width", width);
        if (!(width > 0)) reader.Fail("width", "must be above 0");
    }
};

}  // namespace zorvic::platform
