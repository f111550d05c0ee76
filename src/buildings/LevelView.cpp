/*
 * Mirrors the hero's level and experience into three widgets. The first frame finds the hero,
 * subscribes to its experience and draws once, since the event reports only later changes.
 */
#include "buildings/LevelView.h"

#include <string>

#include "core/FloatExtension.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/services/Log.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::buildings {

void LevelView::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "levelText", levelText);
    platform::ReadWidget(reader, "expText", expText);
    platform::ReadWidget(reader, "expImage", expImage);
}

void LevelView::OnFirstFrame() {
    player = platform::Service<hero::Player>::Find();
    if (!player) {
        platform::Log::Warning("LevelView: no hero is registered; the level stays empty");
        return;
    }
    subscription_ = player->OnExpChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void LevelView::Refresh() {
    if (!player) return;
    using core::FloatExtension;
    const float exp = player->exp.Value();
    if (levelText) levelText->SetText(std::to_string(player->level.Value()));
    if (expText)
        expText->SetText(FloatExtension::Format(exp) + "/" + FloatExtension::Format(player->needExp));
    // Guards the division: 30 of 120 fills a quarter, and a need of zero leaves the bar empty.
    if (expImage) expImage->SetFillAmount(player->needExp > 0 ? exp / player->needExp : 0.0f);
}

// Runs from both OnDestroy and the destructor, so it must bear being called twice. Dropping the
// subscription keeps its callback from reaching a destroyed view.
void LevelView::Unbind() {
    subscription_.Reset();
    player = nullptr;
}

}  // namespace zorvic::buildings
