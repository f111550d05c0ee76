// AWindowBuilding: a built building whose zone opens a window of its own kind
// (the merge house, the chest house, houses that open a window). Until a
// window of that kind is in the game, entering shows the building's notice,
// which says what will be there, and leaving takes it away. Unbuilt, the zone
// shows the build window like every building's.
//
// Authored: ABuilding's fields and "notice".
#pragma once

#include <string>

#include "buildings/ABuilding.h"

namespace zorvic::buildings {

class AWindowBuilding : public ABuilding {
public:
    void ReadFields(platform::FieldReader& reader);

    std::string notice;

    virtual ui::WindowType OwnWindow() const = 0;
    // Whether the game has a window of the building's kind to open.
    bool HasOwnWindow() const;

    void OnOpenBuilding() override;
    void OnCloseBuilding() override;

private:
    bool showingNotice_ = false;
};

}  // namespace zorvic::buildings
