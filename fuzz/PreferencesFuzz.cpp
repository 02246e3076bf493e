// The device preferences and the services' settings, both JSON files the
// game reads at start-up.
#include "FuzzSupport.h"
#include "engine/services/JsonPreferenceStore.h"
#include "engine/services/ServiceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzz::FreshDir("prefs");
    const auto file = dir / eng::JsonPreferenceStore::kFileName;
    fuzz::WriteFile(file, data, size);
    {
        eng::JsonPreferenceStore store(file);
        store.GetString("IABTCF_AddtlConsent");
        store.SetString("k", "v");
        if (eng::JsonPreferenceStore(file).GetString("k").value_or("") != "v") __builtin_trap();
    }
    eng::ServiceSettings settings;
    settings.ApplyJsonText(fuzz::Text(data, size), "fuzz");
    fuzz::ForgetLog();
    return 0;
}
