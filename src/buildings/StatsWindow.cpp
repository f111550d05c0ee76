/*
 * Lists the hero's stats as pooled rows. Create makes the pool, the first frame builds one row for
 * each stat the player has, and Open rewrites the row texts before it hands over to AWindow. Rows
 * are built only on that first frame, so a stat added later gets none.
 */
#include "buildings/StatsWindow.h"

#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::buildings {

void StatsWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    reader.ReadTemplate("statView", statView, false);
    platform::ReadWidget(reader, "statsRoot", statsRoot);
}

void StatsWindow::Create() {
    platform::Service<StatsWindow>::Set(this);
    pool_ = std::make_unique<core::Pool<StatView>>(statView);
}

void StatsWindow::OnDestroy() {
    platform::Service<StatsWindow>::Unset(this);
}

void StatsWindow::OnFirstFrame() {
    auto* player = platform::Service<hero::Player>::Find();
    // Without a player or a root the list stays empty, and RefreshView has nothing to walk.
    if (!player || !statsRoot) return;
    for (const auto& stat : player->playerStats.Stats()) {
        StatView* row = pool_->Get(&GetTransform());
        row->AttachTo(*statsRoot);
        // A pooled row may sit anywhere among its siblings; moving it last keeps the rows in the
        // stat table's order.
        row->Root().SetAsLastSibling();
        row->Init(*stat);
        statViews.push_back(row);
    }
}

void StatsWindow::Open() {
    RefreshView();
    AWindow::Open();
}

void StatsWindow::RefreshView() {
    for (StatView* row : statViews) row->RefreshView();
}

}  // namespace zorvic::buildings
