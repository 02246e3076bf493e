#include "engine/render/gl/Shaders.h"

namespace eng::gl::shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTexScale + uTexOffset;
    gl_Position = uViewProj * world;
}
)";

// The lit vertex stage for skinned meshes: each vertex follows up to four
// joints of the model's skeleton, weighted. Its outputs match kLitVertex so
// both feed the same lit fragment stage.
const char* const kSkinnedVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform mat4 uJoints[32];
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
void main() {
    mat4 skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
                aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
    vec4 world = uModel * (skin * vec4(aPosition, 1.0));
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * (mat3(skin) * aNormal);
    vUv = aUv * uTexScale + uTexOffset;
    gl_Position = uViewProj * world;
}
)";

// Lambert from one directional light, the point lights (lamps) that reach this
// mesh (the renderer picks at most four per draw, most draws get none) and
// flat ambient; emission is added unlit. Built a second time with
// SURFACE_MAPS for the few materials that bring a normal or emission map, so
// the plain surfaces pay nothing for them. The inner glow brightens the whole
// surface a little and its rim (where it turns away from the eye) strongly, so
// a highlighted item reads even in a dark room. Fog is exponential in eye
// distance, per pixel: fog computed per vertex would be wrong on walls made of
// a few large faces, whose nearest point to the eye is often mid-face.
const char* const kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uInnerGlow;
uniform vec3 uGlowColor;
uniform int uUnlit;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform vec3 uCameraPos;
#ifdef SURFACE_MAPS
uniform sampler2D uNormalTex;
uniform sampler2D uEmissionTex;
uniform float uNormalScale;
// The normal map's tangent frame comes from how position and uv change across
// the pixel, so models need no tangents per vertex. The screen's x and y
// span this left-handed world the other way round, hence the minus.
vec3 MappedNormal(vec3 n) {
    vec3 dpx = dFdx(vWorldPos), dpy = dFdy(vWorldPos);
    vec2 dux = dFdx(vUv), duy = dFdy(vUv);
    vec3 py = cross(dpy, n), px = cross(n, dpx);
    vec3 t = py * dux.x + px * duy.x;
    vec3 b = py * dux.y + px * duy.y;
    float k = -inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
    vec3 m = texture(uNormalTex, vUv).xyz * 2.0 - 1.0;
    m.xy *= uNormalScale;
    return normalize(mat3(t * k, b * k, n) * m);
}
#endif
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor;
    vec3 toEye = uCameraPos - vWorldPos;
    float dist = length(toEye);
    vec3 emission = uEmission;
#ifdef SURFACE_MAPS
    emission *= texture(uEmissionTex, vUv).rgb;
#endif
    vec3 color = albedo.rgb + emission;
    if (uUnlit == 0 || uInnerGlow > 0.0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
#ifdef SURFACE_MAPS
        n = MappedNormal(n);
#endif
        if (uUnlit == 0) {
            vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
            for (int i = 0; i < uPointCount; ++i) {
                vec3 toLight = uPointPos[i] - vWorldPos;
                float d = length(toLight);
                float fall = clamp(1.0 - (d * d) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
                light += uPointColor[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * fall * fall;
            }
            color = albedo.rgb * light + emission;
        }
        if (uInnerGlow > 0.0) {
            float facing = max(dot(n, toEye / max(dist, 1e-4)), 0.0);
            float rim = (1.0 - facing) * (1.0 - facing);
            color += uGlowColor * uInnerGlow * (0.2 + rim);
        }
    }
    float fog = clamp(exp(-uFogDensity * dist), 0.0, 1.0);
    fragColor = vec4(mix(uFogColor, color, fog), albedo.a);
}
)";

const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Most images are drawn whole, and a software rasteriser pays for every
// instruction of a fill test on every pixel of them (the HUD's look pad
// covers a third of the screen): whole images have a program of their own.
const char* const kImageFragment = R"(
in vec2 vUv;
in vec2 vLocal;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * uColor;
}
)";

// vLocal is the fragment's place in the image's own rect (0..1, y up), which
// the fill cuts against: 1 horizontal, 2 vertical, 3 radial (a sweep of
// uFillSpan radians about uFillCenter, starting at uFillStartAngle).
const char* const kFilledImageFragment = R"(
in vec2 vUv;
in vec2 vLocal;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uFillMethod;
uniform float uFillAmount;
uniform int uFillOrigin;
uniform vec2 uFillCenter;
uniform float uFillStartAngle;
uniform float uFillSpan;
uniform int uFillClockwise;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
    if (uFillMethod == 1) {
        float t = uFillOrigin == 0 ? vLocal.x : 1.0 - vLocal.x;
        if (t > uFillAmount) discard;
    } else if (uFillMethod == 2) {
        float t = uFillOrigin == 0 ? vLocal.y : 1.0 - vLocal.y;
        if (t > uFillAmount) discard;
    } else if (uFillMethod == 3 && uFillAmount < 1.0) {
        vec2 d = vLocal - uFillCenter;
        float a = atan(d.y, d.x);
        float swept = uFillClockwise == 1 ? uFillStartAngle - a : a - uFillStartAngle;
        float t = fract(swept / TAU) * TAU / uFillSpan;
        if (t > uFillAmount) discard;
    }
    fragColor = texture(uTex, vUv) * uColor;
}
)";

const char* const kTextFragment = R"(
in vec2 vUv;
in vec2 vLocal;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb, uColor.a * texture(uTex, vUv).r);
}
)";

const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// An old CRT seen through the drone's camera: colour fringes, rolling
// scanlines, grain and darkened corners, with a faint green cast.
const char* const kScreenFilterFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uResolution;
uniform float uTime;
uniform float uStrength;
out vec4 fragColor;
float hash(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
void main() {
    float shift = 0.0025 * uStrength;
    vec3 c;
    c.r = texture(uScene, vUv + vec2(shift, 0.0)).r;
    c.g = texture(uScene, vUv).g;
    c.b = texture(uScene, vUv - vec2(shift, 0.0)).b;
    float line = 0.5 + 0.5 * sin((vUv.y * uResolution.y * 0.5 + uTime * 40.0) * 3.14159);
    c *= mix(1.0, 0.75 + 0.25 * line, uStrength);
    float grain = hash(floor(vUv * uResolution) + floor(uTime * 30.0) * 17.0) - 0.5;
    c += grain * 0.14 * uStrength;
    vec2 d = vUv - 0.5;
    c *= mix(1.0, 1.0 - dot(d, d) * 1.2, uStrength);
    c *= mix(vec3(1.0), vec3(0.92, 1.06, 0.94), uStrength);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace eng::gl::shaders
