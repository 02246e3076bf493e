// The key-value store opening whatever file it finds: it is used, or set
// aside and replaced, and reads and writes work either way.
#include "FuzzSupport.h"
#include "engine/storage/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzz::FreshDir("kv");
    fuzz::WriteFile(dir / eng::KeyValueStore::kDefaultFileName, data, size);
    {
        eng::KeyValueStore store(dir.string());
        store.GetInt("Level");
        store.GetFloat("Save_Sensitivity");
        store.GetString("IABTCF_AddtlConsent");
        store.SetInt("Level", 2);
        if (store.GetInt("Level") != 2) __builtin_trap();
    }
    fuzz::ForgetLog();
    return 0;
}
