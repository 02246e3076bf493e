"""The props the player handles or must recognise, one .glb each.

Props that replace a scaled primitive in a template are built in that
primitive's own space, so the template's scale (and the collider beside it)
stay as they are: a battery fills the 1 x 2 x 1 cylinder, the key and the
remote the unit cube. The first part of each is its body: the one a
template's material (the colour code it shares with the HUD icons) paints.
Props that move do it by their own nodes (rigid node animation): the drone's
rotors spin. Blender's z is the game's up, its +Y the game's forward (+Z).
Run: blender -b -P tools/models/props.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402

import modelkit as mk  # noqa: E402

P = mk.PALETTE


def battery():
    """In the 1 x 2 x 1 cylinder a battery pick-up is drawn in."""
    mk.reset()
    body = mk.material("BatteryBody", P["battery"])
    band = mk.material("BatteryBand", P["black"])
    metal = mk.material("Metal", P["metal"])
    plus = mk.material("BatteryMark", (0.9, 0.1, 0.1), emission=(0.6, 0.05, 0.05), strength=1.0)
    parts = [
        mk.part("cylinder", (0, 0, -0.05), (1.0, 1.0, 1.7), mat=body, segments=14, smooth=True),
        mk.part("cylinder", (0, 0, 0.25), (1.02, 1.02, 0.5), mat=band, segments=14, smooth=True),
        mk.part("cylinder", (0, 0, 0.85), (0.96, 0.96, 0.1), mat=metal, segments=14),
        mk.part("cylinder", (0, 0, 0.95), (0.36, 0.36, 0.1), mat=metal, segments=10),
        mk.part("cylinder", (0, 0, -0.95), (0.96, 0.96, 0.1), mat=metal, segments=14),
        # A plus on the band, facing the player who looks at it.
        mk.part("box", (0, -0.51, 0.25), (0.3, 0.04, 0.08), mat=plus),
        mk.part("box", (0, -0.51, 0.25), (0.08, 0.04, 0.3), mat=plus),
    ]
    mk.join(parts, "Battery")
    mk.export("Battery")


def key():
    """In the unit cube a key pick-up is drawn in (its template flattens it to a key's shape)."""
    mk.reset()
    metal = mk.material("KeyMetal", P["key"])
    parts = [
        mk.part("box", (0.12, 0, 0), (0.7, 0.22, 0.8), mat=metal),
        mk.part("torus", (-0.18, 0, 0), (0.5, 0.75, 0.8), mat=metal, segments=12, thickness=0.14, minor_segments=6),
        mk.part("box", (0.28, -0.2, 0), (0.1, 0.25, 0.8), mat=metal),
        mk.part("box", (0.42, -0.16, 0), (0.1, 0.18, 0.8), mat=metal),
    ]
    mk.join(parts, "Key")
    mk.export("Key")


def keycard():
    """The key card, in the unit cube the key template is drawn in (it flattens it to a card)."""
    mk.reset()
    card = mk.material("KeyCardBody", P["keycard"])
    stripe = mk.material("KeyCardStripe", P["black"])
    chip = mk.material("KeyCardChip", (0.95, 0.8, 0.3), emission=(0.5, 0.4, 0.1), strength=0.5)
    parts = [
        mk.part("box", (0, 0, 0), (1.0, 1.0, 0.7), mat=card),
        mk.part("box", (0, 0.3, 0.36), (1.0, 0.18, 0.04), mat=stripe),
        mk.part("box", (-0.25, -0.15, 0.36), (0.25, 0.3, 0.04), mat=chip),
        mk.part("cylinder", (0.38, -0.32, 0), (0.1, 0.1, 0.75), mat=stripe, segments=8),
    ]
    mk.join(parts, "KeyCard")
    mk.export("KeyCard")


def remote():
    """In the unit cube the remote pick-up is drawn in: length along +Y (the game's +Z)."""
    mk.reset()
    shell = mk.material("RemoteShell", P["remote"])
    pad = mk.material("RemotePad", P["black"])
    red = mk.material("RemoteRed", (0.9, 0.1, 0.1), emission=(0.9, 0.1, 0.1), strength=0.8)
    green = mk.material("RemoteGreen", (0.1, 0.85, 0.2), emission=(0.1, 0.85, 0.2), strength=0.8)
    metal = mk.material("Metal", P["metal"])
    parts = [
        mk.part("box", (0, 0, -0.1), (0.95, 0.95, 0.7), mat=shell),
        mk.part("box", (0, 0.05, 0.27), (0.22, 0.55, 0.08), mat=pad),
        mk.part("box", (0, 0.05, 0.27), (0.55, 0.2, 0.08), mat=pad),
        mk.part("cylinder", (-0.25, -0.3, 0.27), (0.2, 0.12, 0.1), mat=red, segments=8),
        mk.part("cylinder", (0.25, -0.3, 0.27), (0.2, 0.12, 0.1), mat=green, segments=8),
        mk.part("cylinder", (0.35, 0.42, 0.3), (0.08, 0.08, 0.4), mat=metal, segments=6),
    ]
    mk.join(parts, "Remote")
    mk.export("Remote")


def drone():
    """The drone at its own size (0.5 m across): a camera body on four arms and
    four rotors that spin (clip Spin) while it is on."""
    mk.reset()
    shell = mk.material("DroneShell", (0.85, 0.86, 0.88))
    dark = mk.material("DroneDark", P["darkmetal"])
    lens = mk.material("DroneLens", (0.05, 0.1, 0.2), emission=(0.1, 0.4, 1.0), strength=1.5)
    led = mk.material("DroneLed", (0.1, 1.0, 0.2), emission=(0.1, 1.0, 0.2), strength=3.0)
    blade = mk.material("DroneBlade", (0.12, 0.12, 0.14))
    parts = [
        mk.part("box", (0, 0, 0), (0.2, 0.26, 0.08), mat=shell),
        mk.part("sphere", (0, 0.14, -0.02), (0.07, 0.07, 0.07), mat=dark, segments=10),
        mk.part("sphere", (0, 0.17, -0.02), (0.04, 0.03, 0.04), mat=lens, segments=8),
        mk.part("box", (0, -0.12, 0.045), (0.05, 0.02, 0.015), mat=led),
    ]
    arms = [(-1, 1), (1, 1), (-1, -1), (1, -1)]
    for sx, sy in arms:
        parts.append(mk.limb("cylinder", (0, 0, 0), (sx * 0.18, sy * 0.18, 0.01), 0.025, mat=dark, segments=6))
        parts.append(mk.part("cylinder", (sx * 0.18, sy * 0.18, 0.02), (0.05, 0.05, 0.06), mat=dark, segments=8))
    body = mk.join(parts, "Drone")
    for i, (sx, sy) in enumerate(arms):
        rotor = mk.part("box", (0, 0, 0), (0.2, 0.025, 0.005), mat=blade)
        rotor.name = "Rotor%d" % i
        rotor.location = (sx * 0.18, sy * 0.18, 0.06)
        rotor.parent = body
        # Neighbours turn opposite ways, as a real drone's do; quarter turns
        # keep every step of the loop the short way round.
        turn = 90 if (sx * sy) > 0 else -90
        mk.clip(rotor, "Spin", 0.4, {"": [(k * 0.1, {"rot": (0, 0, k * turn)}) for k in range(5)]})
    mk.export("Drone")


def fan():
    """A wall fan at its own size, blowing along +X: the housing, and the blades
    the game turns about that axis (FanBlades, its own model)."""
    mk.reset()
    metal = mk.material("FanMetal", P["metal"])
    dark = mk.material("FanDark", P["darkmetal"])
    parts = [
        mk.part("torus", (0.05, 0, 0), (1.2, 1.2, 1.2), rot=(0, 90, 0), mat=metal, segments=16, thickness=0.05,
                minor_segments=4),
        mk.part("box", (-0.12, 0, 0), (0.08, 1.1, 1.1), mat=dark),
        mk.part("cylinder", (-0.02, 0, 0), (0.2, 0.2, 0.2), rot=(0, 90, 0), mat=dark, segments=10),
    ]
    for k in range(4):
        a = k * 45
        parts.append(mk.part("box", (0.08, 0, 0), (0.02, 1.15, 0.02), rot=(a, 0, 0), mat=metal))
    mk.join(parts, "FanHousing")
    mk.export("FanHousing")

    mk.reset()
    blade = mk.material("FanBlade", (0.7, 0.72, 0.75))
    hub = mk.material("FanDark", P["darkmetal"])
    parts = [mk.part("cylinder", (0, 0, 0), (0.14, 0.14, 0.12), rot=(0, 90, 0), mat=hub, segments=10)]
    for k in range(4):
        a = math.radians(k * 90)
        centre = (0, 0.26 * math.cos(a), 0.26 * math.sin(a))
        blade_part = mk.part("box", (0, 0, 0), (0.02, 0.38, 0.14), mat=blade)
        # Pitched about its own length, then turned out to its place: it reads as a propeller.
        blade_part.rotation_euler = (math.radians(k * 90), math.radians(25), 0)
        blade_part.rotation_mode = "YXZ"
        blade_part.location = centre
        mk._active(blade_part)
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=False)
        parts.append(blade_part)
    mk.join(parts, "FanBlades")
    mk.export("FanBlades")


def hammer():
    """The hammer at its own size, lying on its side: the handle along +X, the head at its end."""
    mk.reset()
    head = mk.material("HammerHead", P["darkmetal"])
    grip = mk.material("HammerGrip", P["hammer"])
    wood = mk.material("Wood", P["wood"])
    parts = [
        mk.part("box", (0.2, 0, 0.05), (0.08, 0.2, 0.08), mat=head),
        mk.part("cylinder", (0.2, 0.11, 0.05), (0.09, 0.09, 0.03), rot=(90, 0, 0), mat=head, segments=8),
        mk.limb("cone", (0.2, -0.1, 0.05), (0.2, -0.16, 0.05), 0.07, mat=head, segments=4),
        mk.limb("cylinder", (-0.2, 0, 0.03), (0.17, 0, 0.05), 0.035, mat=wood, segments=8),
        mk.limb("cylinder", (-0.21, 0, 0.03), (-0.05, 0, 0.04), 0.045, mat=grip, segments=8),
    ]
    mk.join(parts, "Hammer")
    mk.export("Hammer")


def steering_wheel():
    """A steering wheel at its own size, facing the player along -Z (its template turns the whole of it)."""
    mk.reset()
    rim = mk.material("WheelRim", P["wood"])
    metal = mk.material("Metal", P["metal"])
    parts = [
        mk.part("torus", (0, 0, 0), (0.8, 0.8, 0.8), rot=(90, 0, 0), mat=rim, segments=20, thickness=0.07,
                minor_segments=6),
        mk.part("cylinder", (0, 0, 0), (0.14, 0.14, 0.08), rot=(90, 0, 0), mat=metal, segments=10),
    ]
    for a in (90, 210, 330):
        r = math.radians(a)
        parts.append(mk.limb("cylinder", (0, 0, 0), (0.37 * math.cos(r), 0, 0.37 * math.sin(r)), 0.035, mat=metal,
                             segments=6))
    mk.join(parts, "SteeringWheel")
    mk.export("SteeringWheel")


def valve():
    """The pump's valve wheel at its own size, lying flat to be turned from above."""
    mk.reset()
    red = mk.material("ValveRed", P["plastic_red"])
    metal = mk.material("Metal", P["metal"])
    parts = [
        mk.part("torus", (0, 0, 0.015), (0.74, 0.74, 0.74), mat=red, segments=20, thickness=0.08, minor_segments=6),
        mk.part("cylinder", (0, 0, 0.05), (0.14, 0.14, 0.1), mat=metal, segments=10),
    ]
    for k in range(4):
        r = math.radians(k * 90 + 45)
        parts.append(mk.limb("cylinder", (0, 0, 0.04), (0.33 * math.cos(r), 0.33 * math.sin(r), 0.02), 0.04,
                             mat=red, segments=6))
    mk.join(parts, "ValveWheel")
    mk.export("ValveWheel")


def stick():
    """The stick, along +Y (the game's +Z) through the unit cube: the stick's
    templates squash that cube to a pole 8 cm thick."""
    mk.reset()
    wood = mk.material("StickWood", P["stick"])
    knot = mk.material("StickKnot", (0.35, 0.22, 0.12))
    parts = [
        mk.part("cylinder", (0, 0, 0), (0.9, 0.9, 1.0), rot=(90, 0, 0), mat=wood, segments=8),
        mk.part("sphere", (0.3, 0.2, 0.2), (0.35, 0.12, 0.35), mat=knot, segments=6),
        mk.part("sphere", (-0.3, -0.25, -0.1), (0.35, 0.12, 0.35), mat=knot, segments=6),
        mk.part("cone", (0, 0.5, 0), (0.9, 0.9, 0.04), rot=(-90, 0, 0), mat=knot, segments=8, top=0.3),
    ]
    mk.join(parts, "Stick")
    mk.export("Stick")


def flower():
    """The flower the drone fetches for the vase, in its pick-up's space (the bloom
    fills the unit sphere at the origin, the stem hangs below): pink petals, a
    yellow heart, as its icon shows."""
    mk.reset()
    petal = mk.material("FlowerPetal", P["flower"])
    heart = mk.material("FlowerHeart", (0.98, 0.82, 0.2), emission=(0.4, 0.3, 0.05), strength=1.0)
    stem = mk.material("FlowerStem", (0.2, 0.6, 0.2))
    parts = []
    for i in range(6):
        a = math.radians(i * 60)
        parts.append(mk.part("sphere", (0.3 * math.sin(a), 0.3 * math.cos(a), 0), (0.42, 0.42, 0.14),
                             rot=(0, 0, -i * 60), mat=petal, segments=8))
    parts += [
        mk.part("sphere", (0, 0, 0.03), (0.32, 0.32, 0.2), mat=heart, segments=8),
        mk.part("cylinder", (0, 0, -1.0), (0.08, 0.08, 1.9), mat=stem, segments=6),
        mk.part("sphere", (0.16, 0, -1.1), (0.3, 0.08, 0.12), rot=(0, -30, 0), mat=stem, segments=6),
    ]
    mk.join(parts, "Flower")
    mk.export("Flower")


def carriage():
    """A trolley carriage's chassis, in the unit cube its floor is drawn in
    (the template stretches it to 1.6 x 0.3 x 2 m): planks on a steel frame
    with buffers front and back."""
    mk.reset()
    frame = mk.material("CarriageFrame", P["darkmetal"])
    plank = mk.material("CarriagePlank", P["wood"])
    buffer = mk.material("CarriageBuffer", P["metal"])
    parts = [mk.part("box", (0, 0, -0.15), (1.0, 1.0, 0.7), mat=frame)]
    for k in range(5):
        parts.append(mk.part("box", (0, -0.4 + k * 0.2, 0.35), (0.96, 0.18, 0.3), mat=plank))
    for sx in (-1, 1):
        parts.append(mk.part("box", (sx * 0.48, 0, 0.3), (0.04, 1.0, 0.4), mat=frame))
        for sy in (-1, 1):
            parts.append(mk.part("cylinder", (sx * 0.3, sy * 0.47, -0.1), (0.12, 0.12, 0.06), rot=(90, 0, 0),
                                 mat=buffer, segments=8))
    mk.join(parts, "Carriage")
    mk.export("Carriage")


def wheelset():
    """A carriage's axle and its two wheels, in the cylinder an axle is drawn in
    (its length along the cylinder's height); spokes show it turning."""
    mk.reset()
    steel = mk.material("WheelSteel", P["metal"])
    dark = mk.material("WheelDark", P["darkmetal"])
    parts = [mk.part("cylinder", (0, 0, 0), (0.3, 0.3, 2.0), mat=dark, segments=8)]
    for sz in (-1, 1):
        parts.append(mk.part("cylinder", (0, 0, sz * 0.8), (1.0, 1.0, 0.3), mat=steel, segments=14))
        parts.append(mk.part("cylinder", (0, 0, sz * 0.95), (1.0, 1.0, 0.06), mat=dark, segments=14))
        for a in (0, 60, 120):
            parts.append(mk.part("box", (0, 0, sz * 0.6), (0.95, 0.1, 0.1), rot=(0, 0, a), mat=dark))
    mk.join(parts, "Wheelset")
    mk.export("Wheelset")


def vase():
    """The vase the flower goes into, in the capsule its pot is drawn in (1 x 2 x 1)."""
    mk.reset()
    glaze = mk.material("VaseGlaze", (0.2, 0.35, 0.6))
    band = mk.material("VaseBand", (0.9, 0.8, 0.5))
    parts = [
        mk.part("sphere", (0, 0, -0.2), (1.0, 1.0, 1.2), mat=glaze, segments=14, smooth=True),
        mk.part("cone", (0, 0, -0.85), (0.7, 0.7, 0.3), rot=(180, 0, 0), mat=glaze, segments=14, top=0.35),
        mk.part("cylinder", (0, 0, 0.6), (0.5, 0.5, 0.6), mat=glaze, segments=14, smooth=True),
        mk.part("torus", (0, 0, 0.92), (0.62, 0.62, 0.62), mat=glaze, segments=14, thickness=0.12,
                minor_segments=6),
        mk.part("cylinder", (0, 0, -0.05), (1.02, 1.02, 0.12), mat=band, segments=14),
    ]
    mk.join(parts, "Vase")
    mk.export("Vase")


def thorns():
    """A thorn trap in the unit cube its template draws it in: a base plate (its
    first part, textured: the game swaps its texture to warn) bristling with spikes."""
    mk.reset()
    plate = mk.material("ThornPlate", P["metal"])
    spike = mk.material("ThornSpike", (0.3, 0.28, 0.26))
    tip = mk.material("ThornTip", (0.55, 0.05, 0.04))
    parts = [mk.part("box", (0, 0, -0.42), (1.0, 1.0, 0.16), mat=plate)]
    for i in range(3):
        for j in range(3):
            x, y = (i - 1) * 0.32, (j - 1) * 0.32
            parts.append(mk.part("cone", (x, y, 0.02), (0.2, 0.2, 0.72), mat=spike, segments=6))
            parts.append(mk.part("cone", (x, y, 0.42), (0.06, 0.06, 0.16), mat=tip, segments=6))
    mk.join(parts, "Thorns")
    mk.export("Thorns", texcoords=True)


def pole():
    """A falling pole's drum, in the unit cube its template squashes to half a metre tall."""
    mk.reset()
    drum = mk.material("PoleDrum", (0.45, 0.3, 0.15))
    band = mk.material("PoleBand", P["darkmetal"])
    parts = [mk.part("cylinder", (0, 0, 0), (1.0, 1.0, 0.96), mat=drum, segments=16, smooth=True)]
    for z in (-0.35, 0.35):
        parts.append(mk.part("cylinder", (0, 0, z), (1.02, 1.02, 0.08), mat=band, segments=16))
    parts.append(mk.part("cylinder", (0, 0, 0.48), (0.9, 0.9, 0.04), mat=band, segments=16))
    mk.join(parts, "Pole")
    mk.export("Pole")


def drawer():
    """A chest's drawer, in the unit cube its template draws it in: the front
    (toward +Y, the game's +Z, the way it slides out) with a brass knob."""
    mk.reset()
    wood = mk.material("DrawerWood", (0.42, 0.26, 0.14))
    inner = mk.material("DrawerInner", (0.25, 0.15, 0.08))
    brass = mk.material("DrawerKnob", (0.85, 0.65, 0.25), emission=(0.2, 0.15, 0.05), strength=1.0)
    parts = [
        mk.part("box", (0, 0.44, 0), (1.0, 0.12, 1.0), mat=wood),
        mk.part("box", (0, -0.05, -0.42), (0.94, 0.86, 0.12), mat=inner),
        mk.part("box", (-0.45, -0.05, -0.05), (0.06, 0.86, 0.86), mat=inner),
        mk.part("box", (0.45, -0.05, -0.05), (0.06, 0.86, 0.86), mat=inner),
        mk.part("box", (0, -0.46, -0.05), (0.94, 0.06, 0.86), mat=inner),
        mk.part("box", (0, 0.505, 0), (0.8, 0.01, 0.7), mat=inner),
        mk.part("sphere", (0, 0.49, 0.05), (0.14, 0.1, 0.3), mat=brass, segments=8),
    ]
    mk.join(parts, "Drawer")
    mk.export("Drawer")


battery()
key()
keycard()
remote()
drone()
fan()
hammer()
steering_wheel()
valve()
stick()
flower()
carriage()
wheelset()
vase()
thorns()
pole()
drawer()
bpy.ops.wm.read_factory_settings(use_empty=True)
