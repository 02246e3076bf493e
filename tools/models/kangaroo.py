"""The kangaroo: a tall, lean, hunched hunter with red eyes and bared teeth.
Clips: Stand, Hop (a footfall at 0.48 s), Attack (the strike at 0.3 s),
Kick (the kick lands at 0.5 s), Fall (down and up again in 2.5 s).
Run: blender -b -P tools/models/kangaroo.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as mk  # noqa: E402


def build():
    mk.reset()
    fur = mk.material("KangarooFur", (0.42, 0.27, 0.16))
    belly = mk.material("KangarooBelly", (0.66, 0.52, 0.38))
    skin = mk.material("KangarooSkin", (0.30, 0.17, 0.14))
    teeth = mk.material("Teeth", (0.90, 0.86, 0.70))
    rig = mk.armature("Kangaroo", [
        ("Root", (0, 0, 0), (0, 0.3, 0), None),
        ("Hips", (0, 0, 0.55), (0, 0.05, 0.95), "Root"),
        ("Chest", (0, 0.05, 0.95), (0, 0.14, 1.42), "Hips"),
        ("Head", (0, 0.14, 1.42), (0, 0.32, 1.75), "Chest"),
        ("ArmL", (-0.17, 0.22, 1.22), (-0.2, 0.42, 0.95), "Chest"),
        ("ArmR", (0.17, 0.22, 1.22), (0.2, 0.42, 0.95), "Chest"),
        ("ThighL", (-0.2, 0.02, 0.62), (-0.22, 0.22, 0.3), "Hips"),
        ("ThighR", (0.2, 0.02, 0.62), (0.22, 0.22, 0.3), "Hips"),
        ("ShinL", (-0.22, 0.22, 0.3), (-0.22, -0.08, 0.06), "ThighL"),
        ("ShinR", (0.22, 0.22, 0.3), (0.22, -0.08, 0.06), "ThighR"),
        ("FootL", (-0.22, -0.08, 0.06), (-0.22, 0.38, 0.03), "ShinL"),
        ("FootR", (0.22, -0.08, 0.06), (0.22, 0.38, 0.03), "ShinR"),
        ("Tail1", (0, -0.18, 0.58), (0, -0.6, 0.34), "Hips"),
        ("Tail2", (0, -0.6, 0.34), (0, -1.05, 0.08), "Tail1"),
    ])
    parts = [
        mk.part("sphere", (0, 0.0, 0.76), (0.56, 0.52, 0.72), mat=fur, bone="Hips", segments=12, smooth=True),
        mk.part("sphere", (0, 0.24, 0.78), (0.36, 0.14, 0.34), mat=belly, bone="Hips", segments=10, smooth=True),
        mk.part("sphere", (0, 0.1, 1.18), (0.42, 0.38, 0.56), mat=fur, bone="Chest", segments=12, smooth=True),
        mk.limb("cylinder", (0, 0.12, 1.3), (0, 0.18, 1.58), 0.18, mat=fur, bone={"Chest": 0.5, "Head": 0.5}),
        mk.part("sphere", (0, 0.2, 1.63), (0.27, 0.34, 0.28), mat=fur, bone="Head", segments=12, smooth=True),
        mk.part("cone", (0, 0.44, 1.58), (0.17, 0.17, 0.3), rot=(-90, 0, 0), mat=skin, bone="Head", top=0.25),
        mk.part("sphere", (0, 0.58, 1.58), (0.08, 0.05, 0.06), mat=mk.material("Nose", (0.05, 0.03, 0.03)),
                bone="Head", segments=8),
        # Bared teeth along the jaw line.
        mk.part("box", (0, 0.47, 1.52), (0.12, 0.16, 0.03), mat=teeth, bone="Head"),
        # Fangs hanging from it, long at the front: what the kill close-up shows.
        *[mk.part("cone", (sx * (0.055 - k * 0.008), 0.52 - k * 0.04, 1.49), (0.03, 0.03, 0.08 if k == 0 else 0.045),
                  rot=(180, 0, 0), mat=teeth, bone="Head", segments=4) for k in range(3) for sx in (-1, 1)],
        mk.part("cone", (-0.1, 0.14, 1.86), (0.09, 0.05, 0.3), mat=fur, bone="Head", segments=6),
        mk.part("cone", (0.1, 0.14, 1.86), (0.09, 0.05, 0.3), mat=fur, bone="Head", segments=6),
    ]
    parts += mk.eyes("Head", 0.085, 0.33, 1.68, 0.034, color=(1.0, 0.12, 0.05), strength=1.6)
    for side, s in (("L", -1), ("R", 1)):
        parts += [
            mk.limb("cylinder", (s * 0.17, 0.22, 1.22), (s * 0.2, 0.42, 0.95), 0.09, mat=fur, bone="Arm" + side),
            mk.part("cone", (s * 0.2, 0.47, 0.9), (0.1, 0.1, 0.12), rot=(150, 0, 0), mat=skin, bone="Arm" + side,
                    segments=5),
            mk.part("sphere", (s * 0.21, 0.1, 0.5), (0.22, 0.42, 0.4), mat=fur, bone="Thigh" + side, segments=10,
                    smooth=True),
            mk.limb("cylinder", (s * 0.22, 0.2, 0.3), (s * 0.22, -0.06, 0.07), 0.1, mat=fur, bone="Shin" + side),
            mk.part("box", (s * 0.22, 0.16, 0.035), (0.12, 0.5, 0.07), mat=skin, bone="Foot" + side),
        ]
    tail = mk.limb("cone", (0, -0.15, 0.6), (0, -1.05, 0.08), 0.2, mat=fur, segments=8)
    mk.bend(tail, "Tail1", "Tail2", 0.5, 0.15)
    parts.append(tail)
    body = mk.join(parts, "Kangaroo")
    mk.bind(body, rig)

    mk.clip(rig, "Stand", 2.0, {
        "Chest": [(0, {"rot": (0, 0, 0)}), (1.0, {"rot": (-4, 0, 0)})],
        "Head": [(0, {"rot": (0, 0, -8)}), (1.0, {"rot": (4, 0, 8)})],
        "Tail1": [(0, {"rot": (0, 0, -6)}), (1.0, {"rot": (0, 0, 6)})],
        "ArmL": [(0, {"rot": (0, 0, 0)}), (1.0, {"rot": (10, 0, 0)})],
        "ArmR": [(0, {"rot": (10, 0, 0)}), (1.0, {"rot": (0, 0, 0)})],
    })
    hop = {
        "Root": [(0, {"loc": (0, 0, -0.08)}), (0.12, {"loc": (0, 0, 0.12)}), (0.25, {"loc": (0, 0, 0.45)}),
                 (0.4, {"loc": (0, 0, 0.15)})],
        "Hips": [(0, {"rot": (-18, 0, 0)}), (0.12, {"rot": (-10, 0, 0)}), (0.25, {"rot": (-25, 0, 0)}),
                 (0.4, {"rot": (-12, 0, 0)})],
        "Tail1": [(0, {"rot": (-10, 0, 0)}), (0.25, {"rot": (20, 0, 0)})],
        "Tail2": [(0, {"rot": (-5, 0, 0)}), (0.25, {"rot": (15, 0, 0)})],
        "Head": [(0, {"rot": (10, 0, 0)}), (0.25, {"rot": (-5, 0, 0)})],
    }
    for s in "LR":
        hop["Thigh" + s] = [(0, {"rot": (-35, 0, 0)}), (0.12, {"rot": (25, 0, 0)}), (0.25, {"rot": (10, 0, 0)}),
                            (0.4, {"rot": (-30, 0, 0)})]
        hop["Shin" + s] = [(0, {"rot": (30, 0, 0)}), (0.12, {"rot": (-25, 0, 0)}), (0.25, {"rot": (-10, 0, 0)}),
                           (0.4, {"rot": (20, 0, 0)})]
        hop["Foot" + s] = [(0, {"rot": (0, 0, 0)}), (0.12, {"rot": (40, 0, 0)}), (0.25, {"rot": (20, 0, 0)}),
                           (0.4, {"rot": (-10, 0, 0)})]
        hop["Arm" + s] = [(0, {"rot": (20, 0, 0)}), (0.25, {"rot": (50, 0, 0)})]
    mk.clip(rig, "Hop", 0.5, hop)
    # The strike rears up and lunges at whoever is in front: the face, teeth
    # bared, stays turned to them (the kill camera looks back at it).
    attack = {
        "Hips": [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (8, 0, 0)}), (0.3, {"rot": (-14, 0, 0)}),
                 (1.0, {"rot": (-6, 0, 0)})],
        "Chest": [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (6, 0, 0)}), (0.3, {"rot": (-10, 0, 0)}),
                  (1.0, {"rot": (-4, 0, 0)})],
        "Head": [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (-10, 0, 0)}), (0.3, {"rot": (22, 0, 0)}),
                 (0.6, {"rot": (15, 0, 6)}), (1.0, {"rot": (10, 0, 0)})],
        "Root": [(0, {"loc": (0, 0, 0)}), (0.3, {"loc": (0, 0.25, 0.12)}), (1.0, {"loc": (0, 0.1, 0)})],
    }
    for s in "LR":
        attack["Arm" + s] = [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (-40, 0, 0)}), (0.3, {"rot": (95, 0, 0)}),
                             (1.0, {"rot": (20, 0, 0)})]
    mk.clip(rig, "Attack", 1.0, attack, loop=False)
    kick = {
        "Hips": [(0, {"rot": (0, 0, 0)}), (0.35, {"rot": (30, 0, 0)}), (0.5, {"rot": (35, 0, 0)}),
                 (1.2, {"rot": (0, 0, 0)})],
        "Tail1": [(0, {"rot": (0, 0, 0)}), (0.35, {"rot": (-25, 0, 0)}), (1.2, {"rot": (0, 0, 0)})],
        "Root": [(0, {"loc": (0, 0, 0)}), (0.35, {"loc": (0, -0.1, 0.2)}), (1.2, {"loc": (0, 0, 0)})],
    }
    for s in "LR":
        kick["Thigh" + s] = [(0, {"rot": (0, 0, 0)}), (0.35, {"rot": (60, 0, 0)}), (0.5, {"rot": (85, 0, 0)}),
                             (1.2, {"rot": (0, 0, 0)})]
        kick["Shin" + s] = [(0, {"rot": (0, 0, 0)}), (0.35, {"rot": (-60, 0, 0)}), (0.5, {"rot": (-10, 0, 0)}),
                            (1.2, {"rot": (0, 0, 0)})]
    mk.clip(rig, "Kick", 1.2, kick, loop=False)
    mk.clip(rig, "Fall", 2.5, {
        "Root": [(0, {"rot": (0, 0, 0), "loc": (0, 0, 0)}), (0.5, {"rot": (0, 80, 0), "loc": (0, 0, 0.25)}),
                 (1.9, {"rot": (0, 85, 0), "loc": (0, 0, 0.25)}), (2.5, {"rot": (0, 0, 0), "loc": (0, 0, 0)})],
        "Head": [(0, {"rot": (0, 0, 0)}), (0.6, {"rot": (20, 0, 15)}), (1.9, {"rot": (15, 0, 10)}),
                 (2.5, {"rot": (0, 0, 0)})],
        "Tail1": [(0, {"rot": (0, 0, 0)}), (0.6, {"rot": (0, 0, 30)}), (2.5, {"rot": (0, 0, 0)})],
    }, loop=False)
    mk.export("Kangaroo")


build()
