/*
 * Checks the authored half extents, then builds the box from them and the object's pose at
 * creation, so the fields have to be read first.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/base/Service.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

void NavObstacle::ReadFields(FieldReader& reader) {
    reader.Read("halfExtents", halfExtents);
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(halfExtents.x > 0) || !(halfExtents.y > 0)) reader.Fail("halfExtents", "must be above 0 on both axes");
}

void NavObstacle::OnCreate() {
    NavigationWorld* navigation = Service<NavigationWorld>::Find();
    if (!navigation) return;
    const Transform& t = GetTransform();
    const Vector3 at = t.Position();
    id_ = navigation->AddObstacle(NavShape::Box(Vector2(at.x, at.z), halfExtents, t.EulerAngles().y),
                                  GetSceneObject());
    registered_ = true;
}

}  // namespace zorvic::platform
