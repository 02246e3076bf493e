"""Stage 3, the pump works: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns."""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)

LOAD_PLAYER = (0, 0.1, -28)
LOAD_DRONE = (2, 1.5, -28)
CHECKPOINTS = [(0, 0.1, -28), (0, 0.6, 8), (0, 0.1, 40)]
# The yaw a revive at each checkpoint faces.
SPAWN_YAWS = [0] * len(CHECKPOINTS)
RECALL = [(2, 1.5, -28), (0, 2, -10), (0, 3, 8), (0, 3, 40)]


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "pointMoveAI": [f"@wobwob/Waypoints/WP{i}" for i in range(4)],
        "enemyController": "@wobwob/Monster",
    }


def build():
    """The landing, a plain corridor standing in for the pump room and the thorn
    hall, the vestibule, and the lift hall with its monster and the map-ending lift."""
    kids = [room("R0Landing", -4, 4, -30, -22, 0, 4, walls="SWE", lamps=[(0, -26)]),
            room("Corridor", -2, 2, -22, 34, 0, 4, walls="WE", lamps=[(0, -10), (0, 6), (0, 22)]),
            room("R3Vestibule", -4, 4, 34, 46, 0, 4, walls="WE", lamps=[(0, 40)],
                 extra=[checkpoint("CheckPoint2", (0, 1.5, 35), (4, 3, 1), 2)])]
    kids[0]["children"] += wall_with_gaps("NorthWall", "x", -22, -4.15, 4.15, 0, 4, [(0, 4, 0, 4)])
    kids[2]["children"] += wall_with_gaps("SouthWall", "x", 34, -4.15, 4.15, 0, 4, [(0, 4, 0, 4)])
    hall = room("R4LiftHall", -12, 12, 46, 76, 0, 6, walls="WEN", floor=False,
                lamps=[(-8, 56), (-8, 70), (6, 56), (6, 70)])
    # The floor leaves the lift's shaft open: x 6.5..9.5, z 72.5..75.5.
    hall["children"] += [
        block("Floor", (-12, -FLOOR_T, 46), (6.5, 0, 76), tpl="Floor"),
        block("FloorEast", (9.5, -FLOOR_T, 46), (12, 0, 76), tpl="Floor"),
        block("FloorSouth", (6.5, -FLOOR_T, 46), (9.5, 0, 72.5), tpl="Floor"),
        block("FloorNorth", (6.5, -FLOOR_T, 75.5), (9.5, 0, 76), tpl="Floor"),
        block("ShaftWest", (6.35, -5.5, 72.5), (6.65, -FLOOR_T, 75.5)),
        block("ShaftEast", (9.35, -5.5, 72.5), (9.65, -FLOOR_T, 75.5)),
        block("ShaftSouth", (6.5, -5.5, 72.35), (9.5, -FLOOR_T, 72.65)),
        block("ShaftNorth", (6.5, -5.5, 75.35), (9.5, -FLOOR_T, 75.65))]
    hall["children"] += wall_with_gaps("SouthWall", "x", 46, -12.15, 12.15, 0, 6, [door_gap(0, 4, 4)])
    hall["children"].append({
        "template": "PatrollingMonster", "id": "wobwob", "name": "WobWob", "position": [-8, 0, 50],
        "overrides": {"Waypoints/WP0": {"position": [0, 0, 24]}, "Waypoints/WP1": {"position": [0, 0, 16]},
                      "Waypoints/WP2": {"position": [0, 0, 8]}, "Waypoints/WP3": {"position": [0, 0, 0]},
                      "Monster": {"position": [0, 0, 24]}}})
    hall["children"].append({
        "template": "Lift", "id": "lift", "name": "Lift", "position": [8, 0, 74], "rotation": [0, -90, 0],
        "overrides": {
            "Cabin": {"components": [
                {"type": "TweenAnimation", "animationType": "LocalMove", "endValueV3": [0, 0.08, 0], "isRelative": True,
                 "duration": 1.5, "loops": -1, "loopType": "Yoyo", "easeType": "InOutSine"},
                {"type": "TweenVisualManager"}]},
            "Cabin/Floor": {"components": mat(["RustyMetal"])},
            "Cabin/Lever": {"position": [1.4, 2.1, 0], "components": mat(["RustyMetal", "Indicator"])},
            # At eye height, so the centre of the view finds it on walking in.
            "Cabin/LiftButton": {"position": [1.4, 1.6, 0], "scale": [0.1, 0.5, 0.5],
                                 "components": [{"type": "BoxCollider", "size": [1, 1.6, 2.4]},
                                                {"type": "Items", "controlEnemy": ["@wobwob/Monster"]}]}}})
    hall["children"].append(block("LiftPit", (6.5, -6, 72.5), (9.5, -5.5, 75.5), tpl="Floor"))
    kids.append(hall)
    return {"name": "Stage3", "id": "stage3", "position": [300, 0, 0], "active": False, "children": kids}
