#pragma once
// The play world of PlayRig with helpers to build items: an item of any kind
// on its own tagged object with a collider, loose transforms, flags, and an
// indicator renderer whose second material carries the state texture.
#include <memory>
#include <string>

#include "../player/PlayRig.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/items/Items.h"

namespace playtest {

struct IndicatorTextures {
    std::shared_ptr<Texture> black = std::make_shared<Texture>();
    std::shared_ptr<Texture> green = std::make_shared<Texture>();
    std::shared_ptr<Texture> red = std::make_shared<Texture>();
};

struct ItemRig : PlayRig {
    explicit ItemRig(const std::string& name, bool offline = false) : PlayRig("items-" + name, offline) {
        for (const char* n : {"ClickButton3D", "StreeringWheel", "CorrectCheckLamp", "OpenRoad", "ActiveLight",
                              "ReleaseBatteriesTrolley", "CollectItem"})
            AddSound(n, 1.0);
    }
    // Any effect of the table, including the ones this rig adds.
    bool Heard(const std::string& name) const { return am->CheckIfTheSoundIsOn(name); }

    template <class T = Items>
    T* Item(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = Obj(name, parent);
        go->SetTag("Items");
        auto* box = go->AddComponent<BoxCollider>();
        T* item = go->AddComponent<T>();
        item->boxCollider = box;
        world->FinishConstruction(go);
        return item;
    }
    Transform* Leaf(const std::string& name, Vector3 at) {
        GameObject* go = Obj(name);
        go->transform()->SetLocalPosition(at);
        world->FinishConstruction(go);
        return go->transform();
    }
    GameObject* Flag(const std::string& name, bool active) {
        GameObject* go = Obj(name, nullptr, active);
        world->FinishConstruction(go);
        return go;
    }
    // A door animator, off until the door has finished moving.
    Animator* DoorAnimator(const std::string& name) {
        GameObject* go = Obj(name);
        auto* a = go->AddComponent<Animator>();
        world->FinishConstruction(go);
        a->SetEnabled(false);
        return a;
    }
    // A renderer with a body material and a lamp material over it.
    MeshRenderer* Indicator(const std::string& name) {
        GameObject* go = Obj(name);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Material>());
        renderer->sharedMaterials.push_back(std::make_shared<Material>());
        world->FinishConstruction(go);
        return renderer;
    }
    void Wire(Items& item, MeshRenderer* indicator, const IndicatorTextures& t) {
        item.changeColorElevator = indicator;
        item.textureBlack = t.black;
        item.textureGreen = t.green;
        item.textureRed = t.red;
    }
    // Makes offers due: the ad countdown has run out (the rig is online unless built offline).
    void OffersDue(bool due) { ads->timeShowAdsInGame = due ? 0.0f : 30.0f; }
    bool RewardsShown() const { return rewards->gameObject()->activeSelf(); }
    void CloseRewards() { rewards->gameObject()->SetActive(false); }
};

inline std::shared_ptr<Texture> Slot(MeshRenderer* r, size_t slot) { return r->material(slot)->mainTexture; }

}  // namespace playtest
