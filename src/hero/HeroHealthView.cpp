/*
 * Lends the HUD's health widgets to the hero, which does the drawing through UpdateHealthView, and
 * takes them back when the view is destroyed.
 */
#include "hero/HeroHealthView.h"

#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/services/Log.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::hero {

void HeroHealthView::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "image", image);
    platform::ReadWidget(reader, "text", text, false);
}

void HeroHealthView::OnFirstFrame() {
    Player* player = platform::Service<Player>::Find();
    if (!player) {
        platform::Log::Warning("HeroHealthView: no hero is registered; the health bar stays empty");
        return;
    }
    player->healthImage = image;
    player->healthText = text;
    // Called once both pointers are set, so the widgets show the current health without waiting
    // for the next change.
    player->UpdateHealthView();
}

void HeroHealthView::OnDestroy() {
    // The hero outlives the HUD only in tests; it must not keep our widgets.
    if (Player* player = platform::Service<Player>::Find()) {
        // Each pointer is cleared only if it is still this view's own, so widgets another view has
        // since handed over stay in place.
        if (player->healthImage == image) player->healthImage = nullptr;
        if (player->healthText == text) player->healthText = nullptr;
    }
}

}  // namespace zorvic::hero
