// Game tests start as the game does: the engine's and the game's types
// registered before any content loads.
#include <gtest/gtest.h>

#include "engine/EngineRegistration.h"
#include "engine/core/Registry.h"
#include "game/GameRegistration.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    eng::RegisterEngineTypes(eng::Registry::Get());
    game::RegisterGameTypes(eng::Registry::Get());
    return RUN_ALL_TESTS();
}
