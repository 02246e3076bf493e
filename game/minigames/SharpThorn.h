#pragma once
// One thorn of the thorn hall's floor: it pokes up and sinks back when its
// field calls on it, announced either by its marker or by turning red, and
// kills the player on touch, moving or not.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/common/Engine.h"

namespace game {

class SharpThorn : public Component {
public:
    int idSharpThorn = 0;
    std::vector<std::shared_ptr<Texture>> m_lstTextureSharpThorn;  // [0] red, [1] normal
    Ref<Transform> m_useless;                                      // only its scale tween times the poke sound
    std::shared_ptr<Material> m_materThorn;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void SharpThornImgRedPoke(const Ref<GameObject>& marker);
    void SharpThornRedPoke();
    Sequence IESharpThornImgRedPoke(Ref<GameObject> marker);
    Sequence IESharpThornRedPoke();
    void SetMaterThorn(const std::shared_ptr<Texture>& texture);
    void ActiveObj(const Ref<GameObject>& obj, bool state);

private:
    void Poke();
    void SetTextureSlot(size_t slot);
};

}  // namespace game
