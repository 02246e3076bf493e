#pragma once
// What a player would call a broken screen, found from the UI's own layout
// rather than from pixels: texts that do not fit their boxes, elements cut off
// by the screen's edge (texts and buttons by the safe area's), elements that
// run into each other, and touch targets too small for a finger.
//
// What may overlap (everything else that overlaps is a fault):
//  - an element and anything inside it (its children, their children): a label
//    on its button, an icon on its counter;
//  - an element marked `layered` on its RectTransform, and everything inside
//    it, with its siblings' branches: rays behind a star, a badge on a card's
//    corner;
//  - a graphic that covers the whole screen is a backdrop (a screen's
//    picture, a popup's dim panel): it may lie under or over anything, and what
//    is drawn before it is hidden, so it is not compared with what comes after.
// Texts are compared by the lines they fill, not by their boxes.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class GameObject;
class World;

// The lines a text fills at `fontSize` screen pixels when wrapped at `maxWidth`.
struct UiTextExtent {
    float width = 0, height = 0;
    float widestWord = 0;
};
using UiTextMeasurer = std::function<UiTextExtent(const std::string& text, float fontSize, float maxWidth)>;

struct UiLayoutElement {
    const GameObject* object = nullptr;
    std::string path;  // from the canvas down
    Rect box;          // screen pixels: the drawn rectangle (for texts, the filled lines)
    Rect rect;         // the element's own rectangle on screen
    bool isText = false;
    bool backdrop = false;
    std::string text;
    float fontSize = 0;
    UiTextExtent extent;
};

struct UiLayoutRules {
    // The smallest side a button may have, as a share of the screen's shorter side.
    float minTouchTarget = 0.06f;
    // Slack for rounding, in screen pixels.
    float tolerance = 1.5f;
};

struct UiLayoutReport {
    std::vector<UiLayoutElement> elements;  // visible graphics in draw order
    std::vector<std::string> faults;
};

UiLayoutReport CheckUiLayout(World& world, const UiTextMeasurer& measure, const UiLayoutRules& rules = {});

}  // namespace eng
