/*
 * Builds a small thorn hall in code and wires the game's own components to each other, so tests
 * can run it by time, by a real pawn or by direct trigger calls. The field is built first, then
 * the poles and then the entry, because the later parts store pointers to the earlier ones. At
 * play time the entry starts the field and the poles, and a pole that has landed acts back on the
 * field. Construction is finished once, from the map root, after everything is connected. Tests
 * mostly read the result through the small query methods at the end.
 */
#pragma once
// The thorn hall in the item play world, under a map root the lose ending
// switches off: a field of six thorns at x 0..5 (z = 0) with a marker each,
// an entry zone at z = -4, two pole groups dropping at x = 2 and x = 4
// (z = 3; the second leads out), a shadow, a road wall, and a fan at
// x = -6 whose zone lies 2 m east of it.
#include <memory>
#include <string>
#include <vector>

#include "../items/ItemRig.h"
#include "game/minigames/BoxActiveMiniGameThorn.h"
#include "game/minigames/Fan.h"
#include "game/minigames/FanAddForce.h"
#include "game/minigames/JumpingPole.h"
#include "game/minigames/JumpingPoleControl.h"
#include "game/minigames/SharpThorn.h"
#include "game/minigames/SharpThornControl.h"

namespace playtest {

struct ThornHallRig : ItemRig {
    // Thorns share these two textures, and ThornsRed() tells them apart by pointer, so they need
    // no image data.
    std::shared_ptr<Texture> red = std::make_shared<Texture>();
    std::shared_ptr<Texture> normal = std::make_shared<Texture>();
    MapController* map = nullptr;
    GameObject* hall = nullptr;
    SharpThornControl* field = nullptr;
    std::vector<SharpThorn*> thorns;
    std::vector<GameObject*> markers;
    JumpingPoleControl* poles = nullptr;
    GameObject* shadow = nullptr;
    GameObject* wall = nullptr;
    BoxActiveMiniGameThorn* entry = nullptr;
    Fan* fan = nullptr;
    FanAddForce* wind = nullptr;

    explicit ThornHallRig(const std::string& name) : ItemRig("thorns-" + name) {
        for (const char* n : {"SharpThornPoke", "JumpingPoleFall", "WindBlow"}) AddSound(n, 30.0);
        GameObject* root = Obj("Map1");
        map = root->AddComponent<MapController>();
        gc->mapController = map;
        hall = Obj("ThornHall", root);
        BuildField();
        BuildPoles();
        BuildEntry();
        BuildFan();
        // Finishes the whole tree at once, after all lists and pointers are filled, so start-up
        // code sees a complete hall. A part added later needs its own call.
        world->FinishConstruction(root);
        gc->inGame = true;
        Frames(1);
    }

    // The position is local to the parent. Construction is not finished here; that is left to the
    // caller.
    GameObject* Box(const std::string& name, GameObject* parent, Vector3 at, Vector3 size, bool trigger,
                    bool active = true) {
        GameObject* go = Obj(name, parent, active);
        go->transform()->SetLocalPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }

    void BuildField() {
        GameObject* go = Obj("Field", hall);
        field = go->AddComponent<SharpThornControl>();
        // Six thorns make exactly two groups of three. Thorn i and marker i share an index, which
        // lets tests name a thorn by its marker.
        for (int i = 0; i < 6; ++i) {
            const std::string id = std::to_string(i);
            GameObject* t = Box("Thorn" + id, go, {static_cast<float>(i), 0, 0}, {0.6f, 0.4f, 0.6f}, true);
            // A material for each thorn, so that turning one red does not colour the others.
            t->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
            auto* thorn = t->AddComponent<SharpThorn>();
            thorn->m_lstTextureSharpThorn = {red, normal};
            thorn->m_useless = Obj("Timer" + id, t)->transform();
            thorns.push_back(thorn);
            field->m_lstSharpThorn.push_back(thorn);
            // The markers hang under the hall and not under the field, so they stay in place when
            // the field rises.
            markers.push_back(Obj("Marker" + id, hall, false));
            field->m_lstImageWarningThorn.push_back(markers.back());
        }
    }

    // Hidden 2 m above the spot; a low solid top to stand on and a trigger around it.
    JumpingPole* Pole(const std::string& name, Vector3 land, float raise, bool leadsOut) {
        // Needs field and poles to be set already, as the pole stores both. With the parent at the
        // origin, the local height is 2 m before the drop and 0 after landing.
        GameObject* go = Box(name, poles->gameObject(), land + Vector3{0, 2, 0}, {1, 1, 1}, true, false);
        // Centred at 0.25 m with a height of 0.5 m, so the surface to stand on is 0.5 m above the
        // pole's origin.
        Box(name + "Top", go, {0, 0.25f, 0}, {1, 0.5f, 1}, false)->layer = 8;  // ground to the pawn
        auto* pole = go->AddComponent<JumpingPole>();
        pole->m_sharpThornControl = field;
        pole->m_jumpingPoleControl = poles;
        pole->m_distanceMoveThorn = raise;
        pole->checkMoveRoad = leadsOut;
        return pole;
    }

    void BuildPoles() {
        GameObject* go = Obj("Poles", hall);
        poles = go->AddComponent<JumpingPoleControl>();
        poles->m_useless = Obj("FallTimer", go)->transform();
        shadow = Obj("Shadow", go);
        wall = Obj("RoadWall", go);
        poles->m_lstObjShadow = {shadow};
        poles->m_lstObjWall = {wall};
        // Two groups of one pole each. The gains differ, so a field height of 0.2, 0.3 or 0.5
        // tells which landings were counted.
        poles->jumpingPoles = {Jumping{{Pole("PoleA", {2, 0, 3}, 0.2f, false)}},
                               Jumping{{Pole("PoleB", {4, 0, 3}, 0.3f, true)}}};
    }

    void BuildEntry() {
        // Reaches from z = -4.5 to z = -3.5, across the way into the hall.
        GameObject* go = Box("Entry", hall, {0, 1, -4}, {4, 2, 1}, true);
        entry = go->AddComponent<BoxActiveMiniGameThorn>();
        entry->m_sharpThornControl = field;
        entry->m_jumpingPoleControl = poles;
    }

    void BuildFan() {
        GameObject* go = Obj("Fan", hall);
        go->transform()->SetLocalPosition({-6, 1, 0});
        fan = go->AddComponent<Fan>();
        fan->rotationObj = Obj("Blades", go)->transform();
        fan->vfxWind = Obj("Wind", go, false);
        // A child of the hall and not of the fan, so it can be switched on its own. The zone lies
        // at +2 on x from the fan, and that offset is the push direction the tests expect.
        GameObject* zone = Box("WindZone", hall, {-4, 1, 0}, {2, 2, 2}, true, false);
        wind = zone->AddComponent<FanAddForce>();
        wind->m_fan = go->transform();
        wind->speedFan = 10.0f;
        fan->fanAddForce = wind;
    }

    // The first pole of a group; the group index must exist.
    JumpingPole* PoleOf(size_t group) { return poles->jumpingPoles[group].m_lstJumpingPole[0].get(); }
    int MarkersShown() const {
        int n = 0;
        for (GameObject* m : markers) n += m->activeSelf() ? 1 : 0;
        return n;
    }
    int ThornsRed() const {
        int n = 0;
        // A thorn that has no material yet counts as not red.
        for (SharpThorn* t : thorns) n += t->m_materThorn && t->m_materThorn->mainTexture == red ? 1 : 0;
        return n;
    }
    float FieldY() const { return field->transform()->localPosition().y; }
    // Asks for both effects of the lose ending, the game stopped and the map off, so one alone
    // does not pass as a loss.
    bool Lost() const { return !gc->inGame && !map->gameObject()->activeSelf(); }
    // The hall switched off and on, as a revive does.
    void Revive() {
        hall->SetActive(false);
        hall->SetActive(true);
    }
};

}  // namespace playtest
