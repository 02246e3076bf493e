// Scenes and templates: any text is content or a list of errors.
#include "FuzzSupport.h"
#include "engine/EngineRegistration.h"
#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/core/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        eng::RegisterEngineTypes(eng::Registry::Get());
        return true;
    }();
    (void)registered;
    const auto root = fuzz::FreshDir("content");
    // The same text as a scene and as a template (which also places itself).
    fuzz::WriteFile(root / "scenes" / "S.json", data, size);
    fuzz::WriteFile(root / "templates" / "T.json", data, size);
    eng::AssetDatabase::Get().SetRoot(root.string());
    eng::AssetDatabase::Get().ClearCache();
    eng::ContentLoader::ValidateAll();
    fuzz::ForgetLog();
    return 0;
}
