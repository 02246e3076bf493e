#pragma once
// One list of an enum's values, from which both the enum and the names content
// uses come, so a value is written once:
//
//   #define LIGHT_TYPES(X) X(Spot) X(Directional) X(Point)
//   enum class LightType { LIGHT_TYPES(ENG_ENUM_VALUE) };
//   ...
//   r.Enum<LightType>("LightType", ENG_ENUM_NAMES(LightType, LIGHT_TYPES));
//
// An entry may give its value: X(Acceleration, 5). Content names are the
// enumerators' own names.
#include <string>
#include <utility>
#include <vector>

#define ENG_ENUM_VALUE(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define ENG_ENUM_NAME_(name, ...) {#name, static_cast<int>(EnumType_::name)},
#define ENG_ENUM_NAMES(Type, LIST)                                             \
    [] {                                                                       \
        using EnumType_ = Type;                                                \
        return std::vector<std::pair<std::string, int>>{LIST(ENG_ENUM_NAME_)}; \
    }()
