#pragma once
// The SDK providers this build of the game can be started with.
#include "engine/services/ServiceProviders.h"

namespace app {

// The local SDKs under "local", and every real SDK adapter linked into this
// build under its own name; the settings' "providers" or --sdk KIND=NAME pick
// one per kind.
eng::ServiceProviders GameSdkProviders();

}  // namespace app
