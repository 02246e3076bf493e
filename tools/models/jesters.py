"""The jesters: lanky clowns in two-pointed belled hats, a ruff at the neck and
a white mask split by a red grin, with pupils that glow. The green and the
purple watch the flower room; the combined one, both colours and two heads on
one tall body, chases through the leaf maze; the station jester keeps the
railway's colours.
Clips: Idle, Run, Jump (1.7 s: it springs at 0.4 s and lands at 1.1 s),
Attack (the strike at 0.3 s); the station one's Stand; the combined one's Merge (its two halves
fold together and it rises, 2 s).
Run: blender -b -P tools/models/jesters.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import modelkit as mk  # noqa: E402

MASK = (0.93, 0.90, 0.84)


def head(parts, bone, x, hat_a, hat_b, bell, glow):
    """A masked head centred at height 1.72, x across, with its hat."""
    mask = mk.material("Mask", MASK)
    grin = mk.material("Grin", (0.55, 0.02, 0.04), emission=(0.3, 0.0, 0.02), strength=1.0)
    parts += [
        mk.part("sphere", (x, 0.05, 1.72), (0.34, 0.32, 0.38), mat=mask, bone=bone, segments=12, smooth=True),
        mk.part("box", (x, 0.2, 1.63), (0.24, 0.04, 0.05), rot=(0, 0, 0), mat=grin, bone=bone),
        mk.part("box", (x - 0.13, 0.18, 1.67), (0.08, 0.04, 0.04), rot=(0, 25, 0), mat=grin, bone=bone),
        mk.part("box", (x + 0.13, 0.18, 1.67), (0.08, 0.04, 0.04), rot=(0, -25, 0), mat=grin, bone=bone),
        mk.part("sphere", (x, 0.23, 1.72), (0.06, 0.06, 0.06), mat=mk.material("Nose", (0.8, 0.05, 0.05)),
                bone=bone, segments=8),
        # The hat: a band and two floppy points ending in bells.
        mk.part("cylinder", (x, 0.03, 1.88), (0.34, 0.32, 0.06), mat=hat_a, bone=bone, segments=10),
        mk.limb("cone", (x - 0.08, 0.0, 1.9), (x - 0.34, -0.02, 2.22), 0.16, mat=hat_a, bone=bone, segments=6),
        mk.limb("cone", (x + 0.08, 0.0, 1.9), (x + 0.34, -0.02, 2.22), 0.16, mat=hat_b, bone=bone, segments=6),
        mk.part("sphere", (x - 0.35, -0.02, 2.22), (0.07, 0.07, 0.07), mat=bell, bone=bone, segments=8),
        mk.part("sphere", (x + 0.35, -0.02, 2.22), (0.07, 0.07, 0.07), mat=bell, bone=bone, segments=8),
    ]
    # Jagged teeth in the grin: the kill close-up looks into them.
    teeth = mk.material("Teeth", (0.92, 0.90, 0.80))
    for i in range(6):
        tx = x - 0.1 + i * 0.04
        parts.append(mk.part("cone", (tx, 0.225, 1.64), (0.03, 0.02, 0.035), rot=(180, 0, 0), mat=teeth, bone=bone,
                             segments=4))
        if i < 5:
            parts.append(mk.part("cone", (tx + 0.02, 0.225, 1.62), (0.028, 0.02, 0.03), mat=teeth, bone=bone,
                                 segments=4))
    # Dark sockets with a glowing pupil: they find the player in the dark.
    sockets = mk.material("Socket", (0.02, 0.02, 0.02))
    for side in (-1, 1):
        parts.append(mk.part("sphere", (x + side * 0.075, 0.17, 1.77), (0.09, 0.05, 0.07), mat=sockets, bone=bone,
                             segments=8))
    parts += mk.eyes(bone, 0.075, 0.19, 1.77, 0.028, color=glow, strength=2.0, pupil=False)
    for p in parts[-2:]:
        p.location.x += x
        p.select_set(True)
        mk.bpy.context.view_layer.objects.active = p
        mk.bpy.ops.object.transform_apply(location=True, rotation=False, scale=False)


def build(name, left, right, bell_color, glow, twin=False):
    mk.reset()
    a = mk.material(name + "A", left)
    b = mk.material(name + "B", right)
    bell = mk.material("Bell", bell_color, emission=bell_color, strength=0.3)
    ruff = mk.material("Ruff", (0.95, 0.95, 0.92))
    glove = mk.material("Glove", (0.9, 0.9, 0.88))
    width = 1.6 if twin else 1.0
    bones = [
        ("Root", (0, 0, 0), (0, 0.3, 0), None),
        ("Hips", (0, 0, 0.9), (0, 0, 1.15), "Root"),
        ("Chest", (0, 0, 1.15), (0, 0, 1.5), "Hips"),
        ("ArmL", (-0.24 * width, 0, 1.45), (-0.34 * width, 0.05, 1.1), "Chest"),
        ("ArmR", (0.24 * width, 0, 1.45), (0.34 * width, 0.05, 1.1), "Chest"),
        ("ForearmL", (-0.34 * width, 0.05, 1.1), (-0.38 * width, 0.1, 0.75), "ArmL"),
        ("ForearmR", (0.34 * width, 0.05, 1.1), (0.38 * width, 0.1, 0.75), "ArmR"),
        ("ThighL", (-0.12 * width, 0, 0.9), (-0.13 * width, 0.02, 0.48), "Hips"),
        ("ThighR", (0.12 * width, 0, 0.9), (0.13 * width, 0.02, 0.48), "Hips"),
        ("ShinL", (-0.13 * width, 0.02, 0.48), (-0.13 * width, 0, 0.06), "ThighL"),
        ("ShinR", (0.13 * width, 0.02, 0.48), (0.13 * width, 0, 0.06), "ThighR"),
    ]
    heads = [("HeadL", -0.22), ("HeadR", 0.22)] if twin else [("Head", 0.0)]
    for bone, x in heads:
        bones.append((bone, (x, 0, 1.5), (x, 0.0, 1.9), "Chest"))
    rig = mk.armature(name, bones)
    parts = [
        # Two-coloured halves, as a jester's suit is.
        mk.part("sphere", (-0.1 * width, 0, 1.02), (0.3 * width, 0.3, 0.42), mat=a, bone="Hips", segments=10),
        mk.part("sphere", (0.1 * width, 0, 1.02), (0.3 * width, 0.3, 0.42), mat=b, bone="Hips", segments=10),
        mk.part("sphere", (-0.11 * width, 0, 1.32), (0.3 * width, 0.32, 0.46), mat=b, bone="Chest", segments=10),
        mk.part("sphere", (0.11 * width, 0, 1.32), (0.3 * width, 0.32, 0.46), mat=a, bone="Chest", segments=10),
        mk.part("cone", (0, 0, 1.08), (0.5 * width, 0.42, 0.22), rot=(180, 0, 0), mat=a, bone="Hips", segments=8),
    ]
    for i, (bone, x) in enumerate(heads):
        parts.append(mk.part("torus", (x, 0, 1.52), (0.5, 0.5, 0.6), mat=ruff, bone="Chest", segments=10,
                             thickness=0.14, minor_segments=4))
        head(parts, bone, x, a if i == 0 else b, b if i == 0 else a, bell, glow)
    for side, s, suit in (("L", -1, a), ("R", 1, b)):
        parts += [
            mk.limb("cylinder", (s * 0.24 * width, 0, 1.45), (s * 0.34 * width, 0.05, 1.1), 0.09, mat=suit,
                    bone="Arm" + side),
            mk.limb("cylinder", (s * 0.34 * width, 0.05, 1.1), (s * 0.38 * width, 0.1, 0.78), 0.07, mat=suit,
                    bone="Forearm" + side),
            mk.part("sphere", (s * 0.39 * width, 0.11, 0.72), (0.12, 0.09, 0.14), mat=glove, bone="Forearm" + side,
                    segments=8),
            mk.limb("cylinder", (s * 0.12 * width, 0, 0.9), (s * 0.13 * width, 0.02, 0.48), 0.11,
                    mat=b if s < 0 else a, bone="Thigh" + side),
            mk.limb("cylinder", (s * 0.13 * width, 0.02, 0.48), (s * 0.13 * width, 0, 0.08), 0.08,
                    mat=b if s < 0 else a, bone="Shin" + side),
            # Pointed shoes curling up at the toes.
            mk.limb("cone", (s * 0.13 * width, -0.05, 0.05), (s * 0.13 * width, 0.3, 0.12), 0.11, mat=suit,
                    bone="Shin" + side, segments=6),
            mk.part("sphere", (s * 0.13 * width, 0.31, 0.13), (0.05, 0.05, 0.05), mat=bell, bone="Shin" + side,
                    segments=6),
        ]
    body = mk.join(parts, name)
    mk.bind(body, rig)
    head_bones = [b for b, _ in heads]

    idle = {
        "Chest": [(0, {"rot": (0, 0, -5)}), (1.2, {"rot": (0, 0, 5)})],
        "Hips": [(0, {"rot": (0, 0, 3)}), (1.2, {"rot": (0, 0, -3)})],
        "ArmL": [(0, {"rot": (0, 0, -5)}), (1.2, {"rot": (10, 0, -10)})],
        "ArmR": [(0, {"rot": (10, 0, 10)}), (1.2, {"rot": (0, 0, 5)})],
    }
    for h in head_bones:
        idle[h] = [(0, {"rot": (0, 0, 12)}), (0.6, {"rot": (-8, 0, 0)}), (1.2, {"rot": (0, 0, -12)}),
                   (1.8, {"rot": (-8, 0, 0)})]
    mk.clip(rig, "Stand" if name == "JesterStation" else "Idle", 2.4, idle)

    run = {
        "Root": [(0, {"loc": (0, 0, 0)}), (0.15, {"loc": (0, 0, 0.1)}), (0.3, {"loc": (0, 0, 0)}),
                 (0.45, {"loc": (0, 0, 0.1)})],
        "Chest": [(0, {"rot": (-20, -10, 0)}), (0.3, {"rot": (-20, 10, 0)})],
    }
    for side, phase in (("L", 0.0), ("R", 0.3)):
        other = 0.3 - phase
        run["Thigh" + side] = sorted([(phase, {"rot": (-45, 0, 0)}), (other, {"rot": (40, 0, 0)})],
                                     key=lambda f: f[0])
        run["Shin" + side] = sorted([(phase, {"rot": (0, 0, 0)}), (phase + 0.15, {"rot": (60, 0, 0)}),
                                     (other, {"rot": (10, 0, 0)})], key=lambda f: f[0])
        run["Arm" + side] = sorted([(phase, {"rot": (50, 0, 0)}), (other, {"rot": (-40, 0, 0)})],
                                   key=lambda f: f[0])
        run["Forearm" + side] = [(0, {"rot": (40, 0, 0)})]
    for h in head_bones:
        run[h] = [(0, {"rot": (15, 0, -8)}), (0.3, {"rot": (15, 0, 8)})]
    mk.clip(rig, "Run", 0.6, run)

    # The game carries it across the room; the clip crouches, springs, tucks and lands.
    jump = {
        "Root": [(0, {"loc": (0, 0, 0)}), (0.4, {"loc": (0, 0, -0.3)}), (0.75, {"loc": (0, 0, 0.9)}),
                 (1.1, {"loc": (0, 0, 0.05)}), (1.3, {"loc": (0, 0, -0.2)}), (1.7, {"loc": (0, 0, 0)})],
        "Chest": [(0, {"rot": (0, 0, 0)}), (0.4, {"rot": (-30, 0, 0)}), (0.75, {"rot": (10, 0, 0)}),
                  (1.1, {"rot": (-25, 0, 0)}), (1.7, {"rot": (0, 0, 0)})],
    }
    for side in "LR":
        jump["Thigh" + side] = [(0, {"rot": (0, 0, 0)}), (0.4, {"rot": (60, 0, 0)}), (0.75, {"rot": (-10, 0, 0)}),
                                (0.95, {"rot": (70, 0, 0)}), (1.3, {"rot": (50, 0, 0)}), (1.7, {"rot": (0, 0, 0)})]
        jump["Shin" + side] = [(0, {"rot": (0, 0, 0)}), (0.4, {"rot": (-90, 0, 0)}), (0.75, {"rot": (0, 0, 0)}),
                               (0.95, {"rot": (-100, 0, 0)}), (1.3, {"rot": (-70, 0, 0)}), (1.7, {"rot": (0, 0, 0)})]
        jump["Arm" + side] = [(0, {"rot": (0, 0, 0)}), (0.4, {"rot": (-40, 0, 0)}), (0.75, {"rot": (160, 0, 0)}),
                              (1.1, {"rot": (90, 0, 0)}), (1.7, {"rot": (0, 0, 0)})]
    mk.clip(rig, "Jump", 1.7, jump, loop=False)

    attack = {
        "Chest": [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (15, 0, 0)}), (0.3, {"rot": (-35, 0, 0)}),
                  (1.2, {"rot": (-10, 0, 0)})],
        "Root": [(0, {"loc": (0, 0, 0)}), (0.3, {"loc": (0, 0.3, 0)}), (1.2, {"loc": (0, 0.2, 0)})],
    }
    for side, s in (("L", -1), ("R", 1)):
        attack["Arm" + side] = [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (150, 0, s * -20)}),
                                (0.3, {"rot": (70, 0, s * 10)}), (1.2, {"rot": (60, 0, 0)})]
        attack["Forearm" + side] = [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (30, 0, 0)}), (0.3, {"rot": (0, 0, 0)}),
                                    (1.2, {"rot": (20, 0, 0)})]
    for h in head_bones:
        attack[h] = [(0, {"rot": (0, 0, 0)}), (0.15, {"rot": (-20, 0, 0)}), (0.3, {"rot": (25, 0, 0)}),
                     (1.2, {"rot": (15, 0, 0)})]
    mk.clip(rig, "Attack", 1.2, attack, loop=False)

    if twin:
        merge = {
            "Root": [(0, {"loc": (0, 0, -0.6)}), (1.2, {"loc": (0, 0, -0.2)}), (2.0, {"loc": (0, 0, 0)})],
            "Chest": [(0, {"rot": (-70, 0, 0)}), (1.2, {"rot": (-30, 0, 0)}), (1.6, {"rot": (15, 0, 0)}),
                      (2.0, {"rot": (0, 0, 0)})],
            "HeadL": [(0, {"rot": (0, 0, 50)}), (1.0, {"rot": (0, 0, 25)}), (1.6, {"rot": (-20, 0, 10)}),
                      (2.0, {"rot": (0, 0, 0)})],
            "HeadR": [(0, {"rot": (0, 0, -50)}), (1.0, {"rot": (0, 0, -25)}), (1.6, {"rot": (-20, 0, -10)}),
                      (2.0, {"rot": (0, 0, 0)})],
        }
        for side, s in (("L", -1), ("R", 1)):
            merge["Arm" + side] = [(0, {"rot": (0, 0, s * -60)}), (1.2, {"rot": (0, 0, s * -80)}),
                                   (1.6, {"rot": (60, 0, s * -30)}), (2.0, {"rot": (0, 0, 0)})]
            merge["Thigh" + side] = [(0, {"rot": (80, 0, 0)}), (1.2, {"rot": (40, 0, 0)}), (2.0, {"rot": (0, 0, 0)})]
            merge["Shin" + side] = [(0, {"rot": (-120, 0, 0)}), (1.2, {"rot": (-60, 0, 0)}),
                                    (2.0, {"rot": (0, 0, 0)})]
        mk.clip(rig, "Merge", 2.0, merge, loop=False)
    mk.export(name)


build("JesterGreen", (0.12, 0.55, 0.18), (0.05, 0.3, 0.1), (0.95, 0.8, 0.2), (0.6, 1.0, 0.3))
build("JesterPurple", (0.45, 0.15, 0.6), (0.25, 0.06, 0.35), (0.95, 0.8, 0.2), (0.9, 0.4, 1.0))
build("JesterCombined", (0.12, 0.55, 0.18), (0.45, 0.15, 0.6), (0.95, 0.8, 0.2), (1.0, 0.3, 0.2), twin=True)
build("JesterStation", (0.8, 0.12, 0.1), (0.95, 0.8, 0.15), (0.2, 0.4, 0.9), (1.0, 0.85, 0.3))
