#include "engine/content/ContentRegistration.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterTemplate(Registry& r);
void RegisterLoadSceneOnStart(Registry& r);

void RegisterContentTypes(Registry& r) {
    RegisterTemplate(r);
    RegisterLoadSceneOnStart(r);
}

}  // namespace eng
