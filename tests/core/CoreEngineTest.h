// EngineTest with the game frame's types registered as well (the level
// loader, the game data, the ticks and their providers).
#pragma once

#include "EngineTest.h"
#include "core/CoreRegistration.h"

namespace zorvic::testing {

class CoreEngineTest : public EngineTest {
protected:
    CoreEngineTest() { core::RegisterCoreTypes(engine->behaviours, engine->systems); }
};

}  // namespace zorvic::testing
