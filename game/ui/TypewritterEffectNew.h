#pragma once
// Reveals a text one character at a time.
#include <string>

#include "game/common/Engine.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class TypewritterEffectNew : public Component {
public:
    std::string m_text;
    float m_characterInterval = 0.0f;
    std::string m_partialText;
    float m_cumulativeDeltaTime = 0.0f;
    Ref<Text> m_label;  // the object's own label when not set

    void Start() override;
    void Update() override;
};

}  // namespace game
