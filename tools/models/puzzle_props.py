"""The puzzle props and the big moving pieces, one .glb each: the toy bear the
trolley throws, the test tube's glass and liquid, the egg's two shells, the
slide, the lift's floor and the enemy train's two bodies.

Like the props in props.py each is built in the space of the primitive it
replaces (the unit cube, the 1 x 2 x 1 cylinder or the unit sphere), so a
template's scale and its collider stay as they were and play does not change.
Their colours are the HUD icons': the bear's fur, the tube's sickly green, the
egg's bone white with brown speckles. A part a template paints (the slide's
trough, whose colour tells the red slide from the blue one) comes first.
Run: blender -b -P tools/models/puzzle_props.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bmesh  # noqa: E402
import bpy  # noqa: E402

import modelkit as mk  # noqa: E402

P = mk.PALETTE


def hex_colour(h):
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


# The HUD icons' inks (tools/assets/make_sprites.py), so a prop and its icon match.
FUR = hex_colour("#7a5230")
BONE = hex_colour("#ddd6c6")
BONE_DIM = hex_colour("#9a948a")
INK = hex_colour("#07080a")
SICK_HI = hex_colour("#8fc24e")
SPECKLE = hex_colour("#6b4526")
COLD = hex_colour("#3f6384")
BLOOD = hex_colour("#7a1010")
BLOOD_HI = hex_colour("#b3241c")
RUST = hex_colour("#8a4a1f")


def cut_at_x(obj, x, keep):
    """Cuts a part along the plane x = `x`, keeps the side `keep` (-1 below, 1 above) and closes the cut."""
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    geom = bm.verts[:] + bm.edges[:] + bm.faces[:]
    res = bmesh.ops.bisect_plane(bm, geom=geom, plane_co=(x, 0, 0), plane_no=(-keep, 0, 0), clear_outer=True)
    edges = [e for e in res["geom_cut"] if isinstance(e, bmesh.types.BMEdge)]
    bmesh.ops.holes_fill(bm, edges=edges, sides=0)
    bm.to_mesh(obj.data)
    bm.free()
    obj.data.update()
    return obj


def toy():
    """The toy bear, sitting in the unit cube its pick-up and the thrower's loaded
    toys are drawn in, facing +Y (the game's +Z): brown fur, a pale snout, as its icon."""
    mk.reset()
    fur = mk.material("ToyFur", FUR)
    snout = mk.material("ToySnout", BONE_DIM)
    ink = mk.material("ToyEyes", INK)
    bow = mk.material("ToyBow", BLOOD_HI, emission=BLOOD, strength=0.6)
    parts = [
        mk.part("sphere", (0, 0, -0.14), (0.7, 0.6, 0.64), mat=fur, segments=12, smooth=True),
        mk.part("sphere", (0, 0.02, 0.22), (0.54, 0.5, 0.48), mat=fur, segments=12, smooth=True),
    ]
    for side in (-1, 1):
        parts += [
            mk.part("sphere", (side * 0.2, 0.02, 0.41), (0.18, 0.1, 0.18), mat=fur, segments=8),
            mk.part("sphere", (side * 0.2, 0.06, 0.41), (0.1, 0.04, 0.1), mat=snout, segments=8),
            mk.part("sphere", (side * 0.34, 0.05, -0.08), (0.2, 0.22, 0.36), rot=(0, side * 25, 0), mat=fur,
                    segments=8, smooth=True),
            mk.part("sphere", (side * 0.18, 0.12, -0.4), (0.22, 0.32, 0.2), mat=fur, segments=8, smooth=True),
            mk.part("sphere", (side * 0.18, 0.27, -0.4), (0.14, 0.04, 0.14), mat=snout, segments=8),
            mk.part("sphere", (side * 0.1, 0.24, 0.28), (0.07, 0.04, 0.07), mat=ink, segments=6),
        ]
    parts += [
        mk.part("sphere", (0, 0.24, 0.17), (0.2, 0.14, 0.14), mat=snout, segments=8),
        mk.part("sphere", (0, 0.31, 0.2), (0.07, 0.04, 0.05), mat=ink, segments=6),
        mk.part("sphere", (0, 0.25, -0.12), (0.34, 0.1, 0.38), mat=snout, segments=10),
        # A bow at the neck: the one bright spot that reads in a dark yard.
        mk.part("cone", (-0.07, 0.27, 0.02), (0.12, 0.12, 0.12), rot=(0, 90, 0), mat=bow, segments=4),
        mk.part("cone", (0.07, 0.27, 0.02), (0.12, 0.12, 0.12), rot=(0, -90, 0), mat=bow, segments=4),
    ]
    mk.join(parts, "Toy")
    mk.export("Toy")


def test_tube_glass():
    """The tube's glass, in the 1 x 2 x 1 cylinder it is drawn in: see-through,
    faintly green, with steel rims and a scale of marks on the player's side (-Y)."""
    mk.reset()
    glass = mk.material("TubeGlass", (0.62, 0.85, 0.72), alpha=0.32)
    rim = mk.material("TubeRim", P["darkmetal"])
    mark = mk.material("TubeMark", BONE)
    label = mk.material("TubeLabel", SICK_HI, emission=SICK_HI, strength=0.5)
    parts = [mk.part("cylinder", (0, 0, 0), (0.98, 0.98, 2.0), mat=glass, segments=20, smooth=True)]
    for z in (-0.96, 0.96):
        parts.append(mk.part("torus", (0, 0, z), (1.0, 1.0, 0.9), mat=rim, segments=20, thickness=0.04,
                             minor_segments=4))
    for k in range(7):
        z = -0.72 + k * 0.24
        width = 0.16 if k % 2 == 0 else 0.08
        parts.append(mk.part("box", (0.22, -0.49, z), (width, 0.02, 0.018), mat=mark))
    parts += [
        mk.part("box", (-0.18, -0.49, 0.45), (0.26, 0.02, 0.22), mat=mark),
        mk.part("box", (-0.18, -0.5, 0.45), (0.08, 0.02, 0.14), mat=label),
        mk.part("box", (-0.18, -0.5, 0.45), (0.2, 0.02, 0.05), mat=label),
    ]
    mk.join(parts, "TestTubeGlass")
    mk.export("TestTubeGlass")


def test_tube_liquid():
    """The liquid, in the 1 x 2 x 1 cylinder its column is drawn in (the valve
    drains it by squashing its parent): the icon's sick green, bubbles rising."""
    mk.reset()
    liquid = mk.material("TubeLiquid", SICK_HI, emission=(0.12, 0.2, 0.05), strength=1.0, alpha=0.72)
    froth = mk.material("TubeFroth", (0.8, 0.92, 0.62), alpha=0.85)
    parts = [
        mk.part("cylinder", (0, 0, 0), (0.98, 0.98, 2.0), mat=liquid, segments=20, smooth=True),
        mk.part("cylinder", (0, 0, 0.97), (0.9, 0.9, 0.04), mat=froth, segments=20),
    ]
    for x, y, z, r in ((0.2, -0.25, -0.5, 0.08), (-0.25, -0.1, 0.1, 0.06), (0.05, 0.3, 0.55, 0.07),
                       (-0.1, -0.3, -0.1, 0.05), (0.3, 0.1, 0.3, 0.05)):
        parts.append(mk.part("sphere", (x, y, z), (r * 2, r * 2, r * 2 / 1.2), mat=froth, segments=6))
    mk.join(parts, "TestTubeLiquid")
    mk.export("TestTubeLiquid")


def egg_shell(name, side):
    """One half of the egg, in the unit sphere its shell is drawn in: `side` -1
    is the left half (its dome to -X, its cut face at +X, against the other
    half), 1 the right. Bone white with brown speckles, as its icon; narrower
    at the top, as an egg is."""
    mk.reset()
    shell = mk.material("EggShell", BONE)
    inner = mk.material("EggInner", (0.98, 0.96, 0.9), emission=(0.25, 0.22, 0.15), strength=1.0)
    speckle = mk.material("EggSpeckle", SPECKLE)
    cut = -0.5 * side  # the cut face lies against the egg's middle
    dome = mk.part("sphere", (cut, 0, 0), (2.0, 1.0, 1.0), mat=shell, segments=20, smooth=True)
    for v in dome.data.vertices:
        t = max(v.co.z, 0.0) / 0.5
        k = 1.0 - 0.2 * t
        v.co.x = cut + (v.co.x - cut) * k
        v.co.y *= k
    cut_at_x(dome, cut, side)
    parts = [
        dome,
        mk.part("cylinder", (cut - side * 0.01, 0, -0.03), (0.82, 0.82, 0.02), rot=(0, 90, 0), mat=inner,
                segments=16),
    ]
    for dy, dz in ((-0.2, 0.15), (0.15, -0.2), (0.0, 0.32), (-0.3, -0.15), (0.3, 0.1), (0.05, -0.38)):
        # Speckles sit half sunk in the dome's surface, wherever it is at that height.
        k = 1.0 - 0.2 * max(dz, 0.0) / 0.5
        reach = math.sqrt(max(0.0, 1.0 - (dy / (0.5 * k)) ** 2 - (dz / 0.5) ** 2)) * k
        x = cut + side * reach
        parts.append(mk.part("sphere", (x, dy, dz), (0.1, 0.08, 0.08), mat=speckle, segments=6))
    mk.join(parts, name)
    mk.export(name)


def slide():
    """The slide's mouth, in the unit cube its template draws it in: a trough
    running down toward +Y (the game's +Z, the way the ride goes) between two
    rails, arrows on its bed. The trough comes first: the map paints it red or blue."""
    mk.reset()
    body = mk.material("SlideBody", COLD)
    rail = mk.material("SlideRail", P["metal"])
    arrow = mk.material("SlideArrow", BONE, emission=(0.3, 0.28, 0.25), strength=1.0)
    lip = mk.material("SlideLip", P["darkmetal"])
    parts = [
        mk.part("box", (0, 0, -0.32), (0.9, 1.0, 0.36), mat=body),
        mk.part("box", (-0.46, 0, -0.05), (0.08, 1.0, 0.9), mat=body),
        mk.part("box", (0.46, 0, -0.05), (0.08, 1.0, 0.9), mat=body),
    ]
    for sx in (-1, 1):
        parts.append(mk.part("cylinder", (sx * 0.46, 0, 0.42), (0.12, 0.12, 1.0), rot=(90, 0, 0), mat=rail,
                             segments=8))
    parts.append(mk.part("box", (0, -0.47, 0.05), (0.84, 0.06, 0.4), mat=lip))
    for k in range(3):
        y = -0.25 + k * 0.28
        for sx in (-1, 1):
            parts.append(mk.part("box", (sx * 0.1, y, -0.13), (0.3, 0.06, 0.03), rot=(0, 0, -sx * 35), mat=arrow))
    mk.join(parts, "SlideChute")
    mk.export("SlideChute")


def lift_floor():
    """The lift cabin's floor, in the unit cube its template squashes to a 3 x 0.1 x 3
    plate: a steel tread plate in a rim, hazard stripes along the open side (-X)."""
    mk.reset()
    plate = mk.material("LiftPlate", P["metal"])
    tread = mk.material("LiftTread", (0.42, 0.43, 0.46))
    rim = mk.material("LiftRim", P["darkmetal"])
    yellow = mk.material("LiftHazard", P["plastic_yellow"], emission=(0.3, 0.25, 0.02), strength=0.6)
    black = mk.material("LiftHazardDark", P["black"])
    parts = [mk.part("box", (0, 0, -0.15), (1.0, 1.0, 0.7), mat=plate)]
    for i in range(8):
        for j in range(8):
            x, y = -0.35 + i * 0.1, -0.35 + j * 0.1
            rot = 45 if (i + j) % 2 == 0 else -45
            parts.append(mk.part("box", (x, y, 0.3), (0.06, 0.015, 0.2), rot=(0, 0, rot), mat=tread))
    for sy in (-1, 1):
        parts.append(mk.part("box", (0, sy * 0.47, 0.3), (1.0, 0.06, 0.4), mat=rim))
    parts.append(mk.part("box", (0.47, 0, 0.3), (0.06, 0.88, 0.4), mat=rim))
    for k in range(9):
        y = -0.4 + k * 0.1
        parts.append(mk.part("box", (-0.46, y, 0.3), (0.08, 0.1, 0.4), mat=yellow if k % 2 == 0 else black))
    mk.join(parts, "LiftFloor")
    mk.export("LiftFloor")


def train_wagon():
    """The enemy train's rear wagon, in the unit cube its body is drawn in
    (1.6 x 1.2 x 2 m): a rusted box car with a curved roof, sliding doors
    braced with an X, and gouges where something clawed its way out."""
    mk.reset()
    skin = mk.material("TrainSkin", (0.28, 0.09, 0.07))
    frame = mk.material("TrainFrame", P["darkmetal"])
    rust = mk.material("TrainRust", RUST)
    gouge = mk.material("TrainGouge", BLOOD_HI, emission=BLOOD, strength=0.8)
    parts = [
        mk.part("box", (0, 0, -0.08), (0.94, 0.98, 0.78), mat=skin),
        mk.part("cylinder", (0, 0, 0.3), (1.0, 0.4, 1.0), rot=(90, 0, 0), mat=frame, segments=16),
        mk.part("box", (0, 0, -0.46), (1.0, 1.0, 0.08), mat=frame),
    ]
    for sx in (-1, 1):
        for sy in (-1, 1):
            parts.append(mk.part("box", (sx * 0.47, sy * 0.48, -0.08), (0.06, 0.04, 0.8), mat=frame))
        parts.append(mk.part("box", (sx * 0.475, 0, -0.08), (0.03, 0.5, 0.6), mat=rust))
        for a in (50, -50):
            parts.append(mk.part("box", (sx * 0.49, 0, -0.08), (0.02, 0.7, 0.05), rot=(a, 0, 0), mat=frame))
        for k in range(3):
            parts.append(mk.part("box", (sx * 0.49, -0.38 + k * 0.04, 0.05 - k * 0.04), (0.02, 0.02, 0.3),
                                 rot=(20, 0, 0), mat=gouge))
    for k in range(4):
        parts.append(mk.part("box", (-0.3 + k * 0.2, -0.495, -0.08), (0.04, 0.02, 0.76), mat=frame))
    mk.join(parts, "TrainWagon")
    mk.export("TrainWagon")


def train_engine():
    """The enemy train's engine, in the unit cube its body is drawn in (1.6 x 1.4
    x 2 m), leading toward +Y (the game's +Z): a cab at the back, a boiler in
    front with a stack, a face of red eyes and teeth above the cow-catcher. The
    template's lamp sits on the housing over the boiler's face."""
    mk.reset()
    skin = mk.material("TrainSkin", (0.28, 0.09, 0.07))
    frame = mk.material("TrainFrame", P["darkmetal"])
    teeth = mk.material("TrainTeeth", BONE)
    eye = mk.material("TrainEye", (1.0, 0.1, 0.05), emission=(1.0, 0.08, 0.04), strength=5.0)
    window = mk.material("TrainWindow", (0.05, 0.05, 0.06), emission=(0.25, 0.06, 0.03), strength=1.0)
    parts = [
        mk.part("box", (0, -0.28, -0.02), (0.96, 0.44, 0.88), mat=skin),
        mk.part("cylinder", (0, 0.2, -0.04), (0.72, 0.6, 0.64), rot=(90, 0, 0), mat=skin, segments=14, smooth=True),
        mk.part("box", (0, -0.28, 0.45), (1.0, 0.5, 0.06), mat=frame),
        mk.part("box", (0, 0, -0.44), (1.0, 1.0, 0.12), mat=frame),
        mk.part("cylinder", (0, 0.5, -0.04), (0.74, 0.74, 0.04), rot=(90, 0, 0), mat=frame, segments=14),
        mk.part("cone", (0, 0.3, 0.35), (0.2, 0.2, 0.32), rot=(180, 0, 0), mat=frame, segments=10, top=0.3),
        mk.part("box", (0, 0.46, 0.3), (0.3, 0.08, 0.2), mat=frame),
        # The cow-catcher: a wedge of bars leaning forward under the face.
        mk.part("box", (0, 0.44, -0.4), (0.8, 0.12, 0.16), rot=(-35, 0, 0), mat=frame),
    ]
    for sx in (-1, 1):
        parts.append(mk.part("box", (sx * 0.485, -0.28, 0.12), (0.02, 0.26, 0.22), mat=window))
        parts.append(mk.part("sphere", (sx * 0.16, 0.52, 0.08), (0.14, 0.06, 0.1), mat=eye, segments=8))
    parts.append(mk.part("box", (0, -0.06, 0.12), (0.7, 0.02, 0.22), mat=window))
    for k in range(7):
        x = -0.24 + k * 0.08
        parts.append(mk.part("cone", (x, 0.51, -0.2), (0.07, 0.05, 0.14), rot=(180, 0, 0), mat=teeth, segments=4))
    mk.join(parts, "TrainEngine")
    mk.export("TrainEngine")


toy()
test_tube_glass()
test_tube_liquid()
egg_shell("EggShellLeft", -1)
egg_shell("EggShellRight", 1)
slide()
lift_floor()
train_wagon()
train_engine()
bpy.ops.wm.read_factory_settings(use_empty=True)
