#pragma once
// Content: scenes and templates as JSON files (comments allowed) under the
// content root:
//   scenes/<Name>.json     {"objects": [ <object>, ... ]}
//   templates/**/<Name>.json   <object>   (the template's root)
// An <object> is
//   {"name": "Door", "id": "door", "tag": "Items", "layer": 0, "active": true,
//    "position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z],
//    "components": [{"type": "BoxCollider", "enabled": true, "size": [1,2,1]}, ...],
//    "children": [ <object>, ... ]}
// or a placed template instance
//   {"template": "Door", "id": "door2", "name": "...", "position": [...], ...,
//    "components": [ added or changed components of the root ],
//    "overrides": {"Leaf/Handle": { <object keys to change on that child> }}}
// References to objects are "@id", "@id/child/path", "@." (this object),
// "@.." (its parent) or "@./child/path"; a component field takes the first
// component of its type on the referenced object. Assets are named by string.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/World.h"

namespace eng {

struct ContentDoc;

// A stored object tree that can be instantiated.
class Template : public Asset {
public:
    std::string file;
    std::shared_ptr<const ContentDoc> doc;
};

// Creates a copy of the template; creation and activation handlers have run
// when it returns. Errors in the content are logged and the copy is built as
// far as it can be.
GameObject* Instantiate(const std::shared_ptr<Template>& t, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& t, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

class ContentLoader {
public:
    // Builds the roots of scene `name` into the world, unconstructed (no handlers
    // have run); errors are appended. Returns false when the file is unusable.
    static bool BuildScene(World& world, const std::string& name, std::vector<GameObject*>& roots,
                           std::vector<std::string>& errors);
    // Builds a template copy, unconstructed.
    static GameObject* BuildTemplate(World& world, const Template& t, Transform* parent,
                                     std::vector<std::string>& errors);
    // Checks every scene and template under the content root.
    static std::vector<std::string> ValidateAll();
    static std::vector<std::string> SceneNames();
    static std::vector<std::string> TemplateNames();
};

}  // namespace eng
