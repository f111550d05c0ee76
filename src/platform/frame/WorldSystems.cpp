/*
 * Builds one Systems set from two data lists and lends it by reference to the game loop, while
 * this behaviour stays its owner. ReadFields comes before OnFirstFrame, and running_ is true only
 * while the loop has been given the set.
 */
#include "platform/frame/WorldSystems.h"

#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/frame/GameLoop.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::platform {

void WorldSystems::ReadFields(FieldReader& reader) {
    systems_ = std::make_unique<Systems>(Service<World>::Get());
    const SystemRegistry* registry = Service<SystemRegistry>::Find();
    for (const char* list : {"update", "lateUpdate"}) {
        const bool late = std::string_view(list) == "lateUpdate";
        for (FieldReader* entry : reader.Objects(list, false)) {
            const std::string type = entry->Get<std::string>("type");
            if (!registry || !registry->Has(type)) entry->Fail("type", "unknown system \"" + type + "\"");
            std::unique_ptr<ISystem> system = registry->Create(type, *entry);
            if (late) {
                systems_->AddLateUpdate(std::move(system));
            } else {
                systems_->AddUpdate(std::move(system));
            }
        }
    }
}

void WorldSystems::OnFirstFrame() {
    // An object whose fields were never read still gets an empty set, so Start has something to
    // act on.
    if (!systems_) systems_ = std::make_unique<Systems>(Service<World>::Get());
    systems_->Start();
    if (GameLoop* loop = Service<GameLoop>::Find()) {
        loop->AddSystems(*systems_);
        running_ = true;
    }
}

void WorldSystems::OnDestroy() {
    // Without a first frame the set was never handed over and may even be null.
    if (!running_) return;
    if (GameLoop* loop = Service<GameLoop>::Find()) loop->RemoveSystems(*systems_);
    running_ = false;
}

}  // namespace zorvic::platform
