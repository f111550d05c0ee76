// FXConfig: the particle looks of the on-hit effects, by name (the client draws
// an effect object by its name): the burning, poison and electric visuals of
// the weapon classes, the moving lightning of a chain, the strike at the first
// enemy it hits and the chain's line. One set, authored on the hero.
//
// Authored (every key optional): "fxClassTypes": {"Fire": ..., "Poison": ...,
// "Electro": ...}, "lightning", "thunderStrike", "chainLighting".
#pragma once

#include <string>

namespace zorvic::platform {
class FieldReader;
}

namespace zorvic::effects {

struct FXConfig {
    std::string burn = "Burning";
    std::string poison = "Poisoned";
    std::string electro = "Electrified";
    std::string lightning = "Lightning";
    std::string thunderStrike = "ThunderStrike";
    std::string chainLighting = "ChainLightning";

    void ReadFields(platform::FieldReader& reader);
};

}  // namespace zorvic::effects
