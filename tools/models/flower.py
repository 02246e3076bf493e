"""The killer flower: a thorny stem with two leaves and a head of blood-red
petals around a ring of teeth and one glowing yellow eye. The game raises and
sinks it from the floor; its own clip keeps it alive while it is up.
Clips: Idle (it sways and its petals snap open and shut).
Run: blender -b -P tools/models/flower.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as mk  # noqa: E402


def build():
    mk.reset()
    stem = mk.material("Stem", (0.12, 0.3, 0.08))
    petal = mk.material("Petal", (0.7, 0.04, 0.08))
    maw = mk.material("Maw", (0.2, 0.0, 0.02))
    teeth = mk.material("Teeth", (0.92, 0.9, 0.78))
    bones = [
        ("Root", (0, 0, 0), (0, 0, 0.2), None),
        ("Stem", (0, 0, 0.2), (0, 0, 0.42), "Root"),
        ("Head", (0, 0, 0.42), (0, 0.05, 0.6), "Stem"),
    ]
    for i in range(6):
        a = math.radians(i * 60)
        bones.append(("Petal%d" % i, (0.05 * math.sin(a), 0.05 * math.cos(a) + 0.03, 0.55),
                      (0.2 * math.sin(a), 0.2 * math.cos(a) + 0.03, 0.62), "Head"))
    rig = mk.armature("KillerFlower", bones)
    parts = []
    s1 = mk.limb("cylinder", (0, 0, 0), (0, 0.02, 0.44), 0.05, mat=stem, segments=6)
    mk.bend(s1, "Root", "Stem", 0.1, 0.35)
    parts.append(s1)
    for side in (-1, 1):
        parts.append(mk.part("sphere", (side * 0.1, 0, 0.18), (0.18, 0.05, 0.06), rot=(0, side * -30, 0), mat=stem,
                             bone="Root", segments=6))
    for k in range(4):
        a = k * 90 + 45
        parts.append(mk.part("cone", (0.03 * math.sin(math.radians(a)), 0.03 * math.cos(math.radians(a)),
                                      0.12 + k * 0.07), (0.03, 0.03, 0.06), rot=(90, 0, -a), mat=teeth,
                             bone="Stem" if k > 1 else "Root", segments=4))
    parts += [
        mk.part("sphere", (0, 0.03, 0.55), (0.2, 0.2, 0.12), mat=maw, bone="Head", segments=10),
        mk.part("torus", (0, 0.03, 0.6), (0.22, 0.22, 0.3), mat=petal, bone="Head", segments=10, thickness=0.12,
                minor_segments=4),
    ]
    for i in range(8):
        a = math.radians(i * 45)
        parts.append(mk.part("cone", (0.085 * math.sin(a), 0.085 * math.cos(a) + 0.03, 0.62), (0.03, 0.03, 0.06),
                             rot=(0, 0, 0), mat=teeth, bone="Head", segments=4))
    for i in range(6):
        a = math.radians(i * 60)
        tip = (0.24 * math.sin(a), 0.24 * math.cos(a) + 0.03, 0.66)
        parts.append(mk.limb("sphere", (0.07 * math.sin(a), 0.07 * math.cos(a) + 0.03, 0.57), tip, 0.12, mat=petal,
                             bone="Petal%d" % i, segments=8))
    eye = mk.eyes("Head", 0.0, 0.03, 0.64, 0.035, color=(1.0, 0.9, 0.2), strength=1.5)
    parts += eye[:2]
    mk.discard(eye[2:])  # one eye: the pair would sit on top of each other
    body = mk.join(parts, "KillerFlower")
    mk.bind(body, rig)

    idle = {
        "Stem": [(0, {"rot": (8, 0, -6)}), (0.75, {"rot": (-6, 0, 6)})],
        "Head": [(0, {"rot": (-10, 0, 10)}), (0.75, {"rot": (10, 0, -10)})],
        "Root": [(0, {"rot": (0, 0, 0)}), (0.75, {"rot": (0, 20, 0)})],
    }
    for i in range(6):
        # Open wide, then snap shut twice, each petal a little after the last.
        idle["Petal%d" % i] = [(0, {"rot": (0, 0, 0)}), (0.4, {"rot": (-35, 0, 0)}), (0.55, {"rot": (40, 0, 0)}),
                               (0.7, {"rot": (-20, 0, 0)}), (0.85, {"rot": (40, 0, 0)}), (1.2, {"rot": (0, 0, 0)})]
    mk.clip(rig, "Idle", 1.5, idle)
    mk.export("KillerFlower")


build()
