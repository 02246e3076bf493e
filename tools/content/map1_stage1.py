"""Stage 1, the rail yard: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns."""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)

LOAD_PLAYER = (0, 0.1, -25)
LOAD_DRONE = (1.5, 1.5, -25)
CHECKPOINTS = [(0, 0.1, -25), (10, 0.9, 1)]
# The yaw a revive at each checkpoint faces.
SPAWN_YAWS = [0] * len(CHECKPOINTS)
RECALL = [(1.5, 1.5, -25), (4, 2, -12), (10, 2.5, 1), (10, 2.5, 1)]


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "doorNotBreak": ["@doorWhole"],
        "doorBreak": ["@doorBroken"],
        "kangarooMap2": "@kangaroo2",
        "boxEndGameMap2": "@boxEnd2",
        "setActiveTrueObj": ["@boxEnd2"],
        "batteriesMap2": ["@bat2_0", "@bat2_1"],
        "toysPickMap2": [f"@toyPick{i}" for i in range(3)],
        "toysReleaseMap2": [f"@toyRel{i}" for i in range(3)],
    }


def build():
    # The depot's south doorway is where the slide from stage 0 comes in.
    kids = [room("R0Depot", -10, 10, -30, -8, 0, 7, doors={"S": [(0, 3, 0, 7)]}, lamps=[(0, -25), (0, -14)]),
            # Where the blue slide from stage 0 carries the rider on: down the chute into the depot.
            {"name": "ChuteFromStage0", "id": "stage1Chute",
             "components": [{"type": "WaypointPath", "points": [[0, 6, -44], [0, 3, -34], [0, 0.1, -25]]}]},
            {"name": "DoorIntact", "id": "doorWhole", "position": [-2, 1, -4], "scale": [3, 2, 0.2],
             "components": [{"type": "MeshRenderer", "mesh": "Cube"}]},
            {"name": "DoorBroken", "id": "doorBroken", "active": False, "position": [-2, 0.1, -4],
             "scale": [3, 0.2, 2], "components": [{"type": "MeshRenderer", "mesh": "Cube"}]},
            {"name": "KangarooRoot2", "id": "kangaroo2", "position": [-5, 0, -4]},
            {"name": "CrashZone", "id": "boxEnd2", "position": [6, 1, 18],
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3, 3, 2]}]},
            {"name": "Batteries", "children": [point("BatteryA", "bat2_0", (8, 0.6, -20)),
                                               point("BatteryB", "bat2_1", (8, 0.6, -12))]},
            {"name": "Toys", "children": [point(f"Toy{i}", f"toyPick{i}", (8.5, 0.4, -16 + i)) for i in range(3)]},
            {"name": "ToysLoaded", "children": [dict(point(f"Toy{i}", f"toyRel{i}", (6, 1.2, -12 - i)), active=False)
                                                for i in range(3)]}]
    return {"name": "Stage1", "id": "stage1", "position": [100, 0, 0], "active": False, "children": kids}
