// Engine tests start as a program does: the engine's types registered, so
// content names resolve.
#include <gtest/gtest.h>

#include "engine/EngineRegistration.h"
#include "engine/core/Registry.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    eng::RegisterEngineTypes(eng::Registry::Get());
    return RUN_ALL_TESTS();
}
