#pragma once
// Text measured with the game's own font, the way the overlay will lay it out:
// what the UI layout check asks of a text.
#include <string>

#include "engine/ui/UiLayoutCheck.h"

namespace eng {

// Measures with the default font of the content at `contentRoot`. Null when
// the font cannot be read (the error says why).
UiTextMeasurer MakeFontMeasurer(const std::string& contentRoot, std::string* error = nullptr);

}  // namespace eng
