"""WOBWOB, the monster that hunts the pump works: a gaunt, hunched thing a
head taller than the player, arms hanging to its knees, a split grin full of
teeth and two pale eyes that catch the torchlight. Its belly wobbles.
Clips: Idle, Walk, Run, Attack (the bite lands at 0.45 s), Kill (chewing, looped).
Run: blender -b -P tools/models/wobwob.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as mk  # noqa: E402


def build():
    mk.reset()
    # A wrinkled hide, so it reads as flesh and not as a painted pillar, and a
    # throat that glows through its veins.
    skin = mk.material("WobSkin", (0.23, 0.20, 0.26), normal_map=mk.bumps("WobHide", cells=8, steep=1.5, ridged=True))
    belly = mk.material("WobBelly", (0.36, 0.30, 0.34), normal_map=mk.bumps("WobFolds", cells=4, steep=1.0, seed=3))
    mouth = mk.material("WobMouth", (0.45, 0.03, 0.05), emission_map=mk.veins("WobThroat", (0.2, 0.0, 0.02),
                                                                             (0.9, 0.15, 0.05)))
    teeth = mk.material("Teeth", (0.92, 0.90, 0.78))
    claw = mk.material("Claw", (0.08, 0.07, 0.07))
    rig = mk.armature("WobWob", [
        ("Root", (0, 0, 0), (0, 0.3, 0), None),
        ("Hips", (0, 0, 0.95), (0, 0.02, 1.25), "Root"),
        ("Belly", (0, 0.15, 1.1), (0, 0.35, 1.1), "Hips"),
        ("Chest", (0, 0.02, 1.25), (0, 0.2, 1.7), "Hips"),
        ("Head", (0, 0.2, 1.7), (0, 0.42, 2.05), "Chest"),
        ("Jaw", (0, 0.3, 1.8), (0, 0.55, 1.72), "Head"),
        ("ArmL", (-0.3, 0.15, 1.62), (-0.42, 0.25, 1.1), "Chest"),
        ("ArmR", (0.3, 0.15, 1.62), (0.42, 0.25, 1.1), "Chest"),
        ("ForearmL", (-0.42, 0.25, 1.1), (-0.45, 0.35, 0.55), "ArmL"),
        ("ForearmR", (0.42, 0.25, 1.1), (0.45, 0.35, 0.55), "ArmR"),
        ("ThighL", (-0.16, 0, 0.95), (-0.18, 0.08, 0.5), "Hips"),
        ("ThighR", (0.16, 0, 0.95), (0.18, 0.08, 0.5), "Hips"),
        ("ShinL", (-0.18, 0.08, 0.5), (-0.18, -0.02, 0.06), "ThighL"),
        ("ShinR", (0.18, 0.08, 0.5), (0.18, -0.02, 0.06), "ThighR"),
    ])
    parts = [
        mk.part("sphere", (0, 0.02, 1.08), (0.5, 0.42, 0.42), mat=skin, bone="Hips", segments=12, smooth=True),
        mk.part("sphere", (0, 0.2, 1.12), (0.42, 0.3, 0.36), mat=belly, bone="Belly", segments=12, smooth=True),
        mk.part("sphere", (0, 0.1, 1.5), (0.62, 0.42, 0.5), mat=skin, bone="Chest", segments=12, smooth=True),
        mk.limb("cylinder", (0, 0.12, 1.62), (0, 0.28, 1.82), 0.16, mat=skin, bone={"Chest": 0.5, "Head": 0.5}),
        # A wide skull that overhangs the grin.
        mk.part("sphere", (0, 0.34, 1.92), (0.46, 0.4, 0.3), mat=skin, bone="Head", segments=12, smooth=True),
        mk.part("box", (0, 0.47, 1.8), (0.36, 0.12, 0.08), mat=mouth, bone="Head"),
        mk.part("sphere", (0, 0.42, 1.74), (0.4, 0.3, 0.12), mat=skin, bone="Jaw", segments=10, smooth=True),
        mk.part("cone", (0, 0.2, 2.12), (0.08, 0.08, 0.2), mat=claw, bone="Head", segments=5),
    ]
    for i in range(7):
        x = -0.15 + i * 0.05
        parts.append(mk.part("cone", (x, 0.53, 1.83), (0.035, 0.035, 0.07), rot=(180, 0, 0), mat=teeth, bone="Head",
                             segments=4))
        parts.append(mk.part("cone", (x + 0.02, 0.53, 1.77), (0.035, 0.035, 0.06), mat=teeth, bone="Jaw",
                             segments=4))
    parts += mk.eyes("Head", 0.12, 0.5, 1.95, 0.045, color=(0.95, 0.9, 0.4), strength=1.3)
    for side, s in (("L", -1), ("R", 1)):
        parts += [
            mk.part("sphere", (s * 0.3, 0.12, 1.62), (0.18, 0.18, 0.18), mat=skin, bone="Arm" + side, segments=8),
            mk.limb("cylinder", (s * 0.3, 0.15, 1.62), (s * 0.42, 0.25, 1.1), 0.1, mat=skin, bone="Arm" + side),
            mk.limb("cylinder", (s * 0.42, 0.25, 1.1), (s * 0.45, 0.35, 0.58), 0.08, mat=skin, bone="Forearm" + side),
            mk.part("sphere", (s * 0.45, 0.37, 0.52), (0.14, 0.12, 0.14), mat=skin, bone="Forearm" + side, segments=8),
        ]
        for k in (-1, 0, 1):
            parts.append(mk.limb("cone", (s * (0.45 + k * 0.04), 0.4, 0.5), (s * (0.45 + k * 0.05), 0.48, 0.34),
                                 0.035, mat=claw, bone="Forearm" + side, segments=4))
        parts += [
            mk.limb("cylinder", (s * 0.16, 0, 0.98), (s * 0.18, 0.08, 0.5), 0.14, mat=skin, bone="Thigh" + side),
            mk.limb("cylinder", (s * 0.18, 0.08, 0.5), (s * 0.18, -0.02, 0.08), 0.1, mat=skin, bone="Shin" + side),
            mk.part("box", (s * 0.18, 0.08, 0.04), (0.14, 0.3, 0.08), mat=skin, bone="Shin" + side),
        ]
    body = mk.join(parts, "WobWob")
    mk.bind(body, rig)

    mk.clip(rig, "Idle", 2.0, {
        "Chest": [(0, {"rot": (-8, 0, -3)}), (1.0, {"rot": (-12, 0, 3)})],
        "Head": [(0, {"rot": (5, 0, -10)}), (1.0, {"rot": (0, 0, 10)})],
        "Belly": [(0, {"scale": (1, 1, 1)}), (0.5, {"scale": (1.08, 1.15, 0.92)}), (1.0, {"scale": (0.95, 0.92, 1.05)}),
                  (1.5, {"scale": (1.06, 1.1, 0.95)})],
        "Jaw": [(0, {"rot": (0, 0, 0)}), (1.2, {"rot": (12, 0, 0)}), (1.6, {"rot": (0, 0, 0)})],
        "ArmL": [(0, {"rot": (0, 0, -4)}), (1.0, {"rot": (6, 0, 0)})],
        "ArmR": [(0, {"rot": (6, 0, 0)}), (1.0, {"rot": (0, 0, 4)})],
    })

    def gait(seconds, stride, bob, lean):
        half = seconds / 2
        keys = {
            "Root": [(0, {"loc": (0, 0, 0)}), (half / 2, {"loc": (0, 0, bob)}), (half, {"loc": (0, 0, 0)}),
                     (half * 1.5, {"loc": (0, 0, bob)})],
            "Hips": [(0, {"rot": (0, 0, 6)}), (half, {"rot": (0, 0, -6)})],
            "Chest": [(0, {"rot": (-lean, -8, 0)}), (half, {"rot": (-lean, 8, 0)})],
            "Head": [(0, {"rot": (lean * 0.6, 8, 0)}), (half, {"rot": (lean * 0.6, -8, 0)})],
            "Belly": [(0, {"scale": (1, 1, 1)}), (half / 2, {"scale": (1.1, 1.1, 0.9)}), (half, {"scale": (1, 1, 1)}),
                      (half * 1.5, {"scale": (1.1, 1.1, 0.9)})],
            "Jaw": [(0, {"rot": (8, 0, 0)}), (half, {"rot": (14, 0, 0)})],
        }
        for side, phase in (("L", 0), ("R", half)):
            other = half - phase
            keys["Thigh" + side] = [(phase, {"rot": (-stride, 0, 0)}), (other, {"rot": (stride, 0, 0)})]
            keys["Shin" + side] = [(phase, {"rot": (stride * 0.3, 0, 0)}), (phase + half / 2, {"rot": (stride, 0, 0)}),
                                   (other, {"rot": (0, 0, 0)})]
            keys["Arm" + side] = [(phase, {"rot": (stride * 0.8, 0, 0)}), (other, {"rot": (-stride * 0.8, 0, 0)})]
            keys["Forearm" + side] = [(0, {"rot": (-15, 0, 0)}), (half, {"rot": (-25, 0, 0)})]
        for bone, frames in keys.items():
            keys[bone] = sorted(frames, key=lambda f: f[0])
        return keys

    mk.clip(rig, "Walk", 1.2, gait(1.2, 25, 0.04, 15))
    mk.clip(rig, "Run", 0.6, gait(0.6, 45, 0.08, 30))
    mk.clip(rig, "Attack", 1.2, {
        "Chest": [(0, {"rot": (-10, 0, 0)}), (0.3, {"rot": (12, 0, 0)}), (0.45, {"rot": (-35, 0, 0)}),
                  (1.2, {"rot": (-12, 0, 0)})],
        "Head": [(0, {"rot": (0, 0, 0)}), (0.3, {"rot": (-15, 0, 0)}), (0.45, {"rot": (20, 0, 0)}),
                 (1.2, {"rot": (0, 0, 0)})],
        "Jaw": [(0, {"rot": (0, 0, 0)}), (0.3, {"rot": (45, 0, 0)}), (0.45, {"rot": (5, 0, 0)}),
                (0.7, {"rot": (35, 0, 0)}), (1.2, {"rot": (0, 0, 0)})],
        "ArmL": [(0, {"rot": (0, 0, 0)}), (0.3, {"rot": (75, 0, -30)}), (0.45, {"rot": (55, 0, 20)}),
                 (1.2, {"rot": (0, 0, 0)})],
        "ArmR": [(0, {"rot": (0, 0, 0)}), (0.3, {"rot": (75, 0, 30)}), (0.45, {"rot": (55, 0, -20)}),
                 (1.2, {"rot": (0, 0, 0)})],
        "Root": [(0, {"loc": (0, 0, 0)}), (0.45, {"loc": (0, 0.3, 0)}), (1.2, {"loc": (0, 0, 0)})],
    }, loop=False)
    # Over the caught player: it hunches close and chews, shaking its head.
    mk.clip(rig, "Kill", 1.0, {
        "Chest": [(0, {"rot": (-30, 0, 0)}), (0.5, {"rot": (-35, 0, 0)})],
        "Head": [(0, {"rot": (15, 0, -15)}), (0.25, {"rot": (20, 0, 15)}), (0.5, {"rot": (15, 0, -15)}),
                 (0.75, {"rot": (20, 0, 15)})],
        "Jaw": [(0, {"rot": (40, 0, 0)}), (0.125, {"rot": (0, 0, 0)}), (0.25, {"rot": (40, 0, 0)}),
                (0.375, {"rot": (0, 0, 0)}), (0.5, {"rot": (40, 0, 0)}), (0.625, {"rot": (0, 0, 0)}),
                (0.75, {"rot": (40, 0, 0)}), (0.875, {"rot": (0, 0, 0)})],
        "ArmL": [(0, {"rot": (70, 0, 20)}), (0.5, {"rot": (60, 0, 25)})],
        "ArmR": [(0, {"rot": (70, 0, -20)}), (0.5, {"rot": (60, 0, -25)})],
    })
    mk.export("WobWob", texcoords=True)


build()
