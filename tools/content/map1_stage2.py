"""Stage 2, the garden: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns."""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)

LOAD_PLAYER = (0, 0.1, 40)
LOAD_DRONE = (2, 1.5, 41)
CHECKPOINTS = [(0, 0.1, 40), (0, 0.1, 8), (0, 0.1, -3.5), (0, 0.1, -34)]
# The yaw a revive at each checkpoint faces.
SPAWN_YAWS = [-180] * len(CHECKPOINTS)
RECALL = [(2, 1.5, 38), (0, 2, 20), (0, 2, -20), (0, 3, -48)]


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "flowerMap3": "@flower3",
    }


def build():
    kids = [room("R0Lobby", -6, 6, 30, 44, 0, 4, lamps=[(0, 37)]),
            point("Flower", "flower3", (-9, 5.5, 15))]
    return {"name": "Stage2", "id": "stage2", "position": [200, 0, 0], "active": False, "children": kids}
