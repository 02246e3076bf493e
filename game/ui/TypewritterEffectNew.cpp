/*
 * Reveals m_text in a label character by character. Start resets the progress and finds a label;
 * Update banks the frame's time, spends it on whole characters and writes the result out. The byte
 * length of m_partialText is the offset of the next character in m_text.
 */
#include "game/ui/TypewritterEffectNew.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace game {

namespace {
// Bytes of the UTF-8 character starting at s[i], so accented letters appear whole.
size_t CharacterLength(const std::string& s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    // The high bits of the first byte give the length: é is C3 A9, and C3 & E0 is C0, so n is 2.
    if ((lead & 0xE0) == 0xC0) n = 2;
    else if ((lead & 0xF0) == 0xE0) n = 3;
    else if ((lead & 0xF8) == 0xF0) n = 4;
    // Clamped for text that ends mid-character; the result is at least 1, so Update's loop keeps
    // advancing.
    return std::min(n, s.size() - i);
}
}  // namespace

void TypewritterEffectNew::Start() {
    m_partialText.clear();
    m_cumulativeDeltaTime = 0.0f;
    if (!m_label) m_label = gameObject()->GetComponent<Text>();
}

void TypewritterEffectNew::Update() {
    m_cumulativeDeltaTime += Time::deltaTime();
    // With an interval of 0.05 and 0.12 s banked, two characters appear and about 0.02 s stays for
    // the next frame; an interval of 0 shows the whole text at once.
    while (m_cumulativeDeltaTime >= m_characterInterval && m_partialText.size() < m_text.size()) {
        const size_t at = m_partialText.size();
        m_partialText.append(m_text, at, CharacterLength(m_text, at));
        m_cumulativeDeltaTime -= m_characterInterval;
    }
    if (Text* label = m_label.get()) label->text = m_partialText;
}

void RegisterTypewritterEffectNew(eng::Registry& r) {
    r.Component<TypewritterEffectNew>("TypewritterEffectNew")
        .Field("m_text", &TypewritterEffectNew::m_text)
        .Field("m_characterInterval", &TypewritterEffectNew::m_characterInterval)
        .Field("m_partialText", &TypewritterEffectNew::m_partialText)
        .Field("m_cumulativeDeltaTime", &TypewritterEffectNew::m_cumulativeDeltaTime)
        .Field("m_label", &TypewritterEffectNew::m_label);
}

}  // namespace game
