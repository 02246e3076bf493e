#pragma once
// The engine's start-up registration: every engine module's components, records,
// enums and asset kinds. A program calls it once before it loads content.
namespace eng {

class Registry;
void RegisterEngineTypes(Registry& r);

}  // namespace eng
