/*
 * Passes one registry through the registration function of each engine module in a fixed sequence,
 * behind a guard that turns repeat calls into no-ops.
 */
#include "engine/EngineRegistration.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/camera/CameraRegistration.h"
#include "engine/content/ContentRegistration.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavRegistration.h"
#include "engine/path/PathRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/tween/TweenRenderRegistration.h"
#include "engine/tween/TweenUiRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace eng {

void RegisterEngineTypes(Registry& r) {
    // A second call for the same registry leaves here, so no module adds its types twice.
    if (!r.FirstTime("engine types")) return;
    RegisterAnimTypes(r);
    RegisterAudioTypes(r);
    RegisterCameraTypes(r);
    RegisterContentTypes(r);
    RegisterNavTypes(r);
    RegisterPathTypes(r);
    RegisterPhysicsTypes(r);
    RegisterRenderTypes(r);
    RegisterTweenTypes(r);
    RegisterUiTypes(r);
    // These last two run once the tween, UI and render types are in the registry.
    RegisterTweenUiTypes(r);
    RegisterTweenRenderTypes(r);
}

}  // namespace eng
