#!/usr/bin/env python3
"""Writes content/templates/maps/Map1.json: the first map's four stages.

Each stage lives in its own module, map1_stage<N>.py (its rooms, its points,
the MapController fields it fills); map1_common.py holds the building blocks.

The rooms are laid out here as boxes (x a..b, z c..d, floor y, height h) and
turned into floor, wall and ceiling blocks with their doorways cut out, so a
room can be moved or resized by editing one line. Stage coordinates are local
to the stage's root; the map-wide points (checkpoints, load and recall points)
are written in map coordinates. Run from the repository root:

    python3 tools/content/make_map1.py

(--check only compares the committed file with what it would write; CI runs it.)

content/scripts/autoplay.txt and stage*.txt walk these rooms by fixed
distances: moving a spawn point, a pick-up or a doorway means retiming them.
"""
import json
import os
import sys

import map1_stage0
import map1_stage1
import map1_stage2
import map1_stage3
from map1_common import STAGE_ORIGIN, point

STAGES = [map1_stage0, map1_stage1, map1_stage2, map1_stage3]


def world(stage, p):
    o = STAGE_ORIGIN[stage]
    return (o[0] + p[0], o[1] + p[1], o[2] + p[2])


def points():
    kids = []
    for s, st in enumerate(STAGES):
        kids.append(point(f"LoadPlayer{s}", f"loadP{s}", world(s, st.LOAD_PLAYER)))
        kids.append(point(f"LoadDrone{s}", f"loadD{s}", world(s, st.LOAD_DRONE)))
        for i, p in enumerate(st.CHECKPOINTS):
            kids.append(point(f"Checkpoint{s}_{i}", f"cp{s}_{i}", world(s, p)))
        for i, p in enumerate(st.RECALL):
            kids.append(point(f"DroneRecall{s}_{i}", f"tele{s}_{i}", world(s, p)))
    return {"name": "Points", "children": kids}


def controller():
    c = {
        "type": "MapController",
        "vTPosTeleDrone": [{"posTele": [f"@tele{s}_{i}" for i in range(len(st.RECALL))]} for s, st in enumerate(STAGES)],
        "spawnAgains": [{"pointSpawn": [f"@cp{s}_{i}" for i in range(len(st.CHECKPOINTS))]}
                        for s, st in enumerate(STAGES)],
        "spawnAgainRotations": [{"rotSpawn": [[0, yaw] for yaw in st.SPAWN_YAWS]} for st in STAGES],
        "posLoadPlayerGame": [f"@loadP{s}" for s in range(len(STAGES))],
        "posLoadDroneGame": [f"@loadD{s}" for s in range(len(STAGES))],
        "spawnPlayer": "@loadP0",
        "posDrone": "@loadD0",
        "mapActive": [f"@stage{s}" for s in range(len(STAGES))],
        "removeObj": [],
    }
    # A list field filled by several stages (the objects a revive switches on, say) takes them in stage order.
    for st in STAGES:
        for key, value in st.controller().items():
            if isinstance(value, list) and isinstance(c.get(key), list):
                c[key] = c[key] + value
            elif key in c:
                raise SystemExit(f"MapController.{key} is filled by two stages")
            else:
                c[key] = value
    return c


HEADER = """// The first map: four stages in a row, each under its own root, with their
// load, checkpoint and drone recall points and the seven opening cameras.
// Stage 0 (the playroom) has its rooms laid out; stage 3 ends the map with
// the lift. Written by tools/content/make_map1.py: edit the script, not this
// file. The shipped scripts in content/scripts/ walk these rooms by fixed
// distances, so moving a spawn, a pick-up or a doorway means retiming them.
"""


def stage_root(st):
    """A stage's root carries its own navigation mesh: stages start switched off
    and come on one after another, and a mesh bakes when its root first comes on,
    so a stage reached by playing through has its floor baked as it then stands."""
    root = st.build()
    root.setdefault("components", []).append({"type": "NavMeshSurface"})
    return root


def main():
    tpl = {"name": "Map1", "components": [controller()],
           "children": [stage_root(st) for st in STAGES] + [points(), map1_stage0.cameras()]}
    text = HEADER + json.dumps(tpl, indent=1) + "\n"
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "content", "templates", "maps", "Map1.json")
    if "--check" in sys.argv:
        # CI: the committed map must be what the generator writes today.
        with open(out) as f:
            if f.read() != text:
                raise SystemExit(f"{out} is stale: run python3 tools/content/make_map1.py")
        return
    with open(out, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
