// Navigation data: any text is a grid or one DataError; a grid that reads is
// searched across and along its edges.
#include <vector>

#include "FuzzInput.h"
#include "platform/base/DataError.h"
#include "platform/base/JsonText.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/PathFinder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvic::platform;
    JsonFault fault;
    const auto document = JsonText::Parse(zorvic::fuzz::Text(data, size), fault);
    if (!document) return 0;
    try {
        const NavGrid grid = NavGrid::FromJson(*document, "navigation/fuzz.json");
        const float span = grid.CellSize() * static_cast<float>(grid.Width());
        PathFinder finder;
        // One finder and one corner list serve all the searches, so anything left over from one
        // search meets the next.
        std::vector<Vector3> corners;
        // The points scale with the grid's width, on z as well as x, and include negative
        // coordinates. The loops try all sixteen ordered pairs, so each route is searched in both
        // directions and each point is also searched to itself.
        const Vector3 points[] = {{0, 0, 0}, {span, 0, span}, {-span, 0, 0.5f * span}, {0.3f * span, 0, -span}};
        for (const Vector3& from : points) {
            for (const Vector3& to : points) {
                finder.FindPath(grid, from, to, corners);
                PathFinder::LineOfSight(grid, from, to);
            }
        }
    } catch (const DataError& error) {
        zorvic::fuzz::RequireOneLine(error.what());
    }
    return 0;
}
