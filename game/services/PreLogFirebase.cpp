#include "game/services/PreLogFirebase.h"

namespace game {

ENG_REGISTER(PreLogFirebase) { Registry::Get().Component<PreLogFirebase>("PreLogFirebase"); }

}  // namespace game
