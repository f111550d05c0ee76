/*
 * Resets the world, the views over it, the HUD and the debug actions.
 */
#include "client/ClientFrame.h"

namespace zorvic::client {

void ClientFrame::Clear() {
    world.Clear();
    healthBars.clear();
    floatingTexts.clear();
    refreshSigns.clear();
    hud = {};
    loading = {};
    debugActions.clear();
}

}  // namespace zorvic::client
