#pragma once
// Plain records held by the game controller, the game manager and the map
// controller. They carry editor-set data only.
#include <memory>
#include <string>
#include <vector>
#include "engine/core/EnumList.h"

#include "engine/content/Content.h"
#include "game/common/Engine.h"

namespace game {

class Items;

// One counter per item kind, indexed by the kind's number.
struct TheNumberOfItems {
    std::string name;
    int number = 0;           // held now
    int quantityToReach = 0;  // still needed by the stage; 0 = the stage does not ask for it
    std::shared_ptr<Template> itemTemplate;
};

// Keys held of one key id.
struct NumberKey {
    std::string name;
    int number = 0;
};

// One entry per map template, in order.
struct Map {
    std::string name;
    std::string nameCondition1;
    int condition1 = 0;
    int locationItem = 0;  // counter cleared when this map is the highest reached
};

#define GAME_ROTATION_VALUES(X) X(MOVEX) X(MOVEY) X(MOVEZ) X(NONE)
enum class Rotation : int { GAME_ROTATION_VALUES(ENG_ENUM_VALUE) };

// A pair of objects that editor-wired events turn or slide apart.
struct MiniGame {
    std::vector<Ref<Items>> items;
    Rotation rotations = Rotation::MOVEX;
    Ref<Transform> moveObj1;
    Ref<Transform> moveObj2;
    float rotation = 0.0f;  // degrees for a turn, units for a slide
    Ref<GameObject> camConditions;
    std::vector<int> numberCode;
    Ref<GameObject> objActive;
};

// The checkpoint positions of one stage.
struct SpawnAgain {
    std::vector<Ref<Transform>> pointSpawn;
};

// Per checkpoint of one stage: the look angles (pitch, yaw) in degrees.
struct SpawnAgainRotation {
    std::vector<Vector2> rotSpawn;
};

// The drone recall points of one stage.
struct VTPosTeleDrone {
    std::vector<Ref<Transform>> posTele;
};

}  // namespace game
