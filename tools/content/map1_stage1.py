"""Stage 1, the rail yard: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns.

The depot (block puzzle, signal box, platform and trolley) opens north onto the
yard: the kangaroo's den and fence in the west, the two tracks, the station,
the ravine under the viaduct and the buffers at the far end. The trolley's
track T1 runs along x 6 from z -10 (the rear carriage's place at distance 0),
so a track zone for distance d sits at z = d - 3.4 (its Nose leads by 5.6 m and
a zone is 2 m long); the enemy train on T2 (x 2) leads by 3.5 m.
"""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)
from map1_stage0 import look_rotation

LOAD_PLAYER = (0, 0.1, -25)
LOAD_DRONE = (1.5, 1.5, -25)
CHECKPOINTS = [(0, 0.1, -25), (10, 0.9, 1)]
# The yaw a revive at each checkpoint faces.
SPAWN_YAWS = [0] * len(CHECKPOINTS)
RECALL = [(1.5, 1.5, -25), (4, 2, -12), (10, 2.5, 1), (10, 2.5, 1)]

T1_X, T2_X = 6, 2
TRACK_START = -10
NOSE_LEAD = 5.6  # the trolley's Nose front ahead of its distance
ENEMY_NOSE_LEAD = 3.5
SEAT_LEAD = 2.2  # the seat carriage ahead of the distance

BLOCK_COLOURS = ["WarningRed", "SlideBlue", "LedgeYellow", "CloudWhite"]
SPOT_Z = [-20 + 1.2 * i for i in range(6)]  # the board's six spots, on crates
SLOT_Z = SPOT_Z[1:5]  # the four slots on the west wall, opposite spots 1-4
BOARD_X, SLOT_X = -5.5, -9.8

STATION_BATTERIES = [(8.3, 1.15, 3.0), (8.3, 1.15, 1.5)]
TOYS = [(9.6, 0.4, -15), (9.6, 0.4, -13.5), (9.6, 0.4, -12)]


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "doorNotBreak": ["@doorK1", "@doorK2"],
        "doorBreak": ["@doorK1Broken", "@doorK2Broken"],
        "kangarooMap2": "@kangaroo2",
        "boxEndGameMap2": "@boxEnd2",
        # A catch hides the crash zone; a revive at either checkpoint brings it back.
        "setActiveTrueObj": ["@boxEnd2"],
        "batteriesMap2": ["@batteryA", "@batteryB", "@batteryC", "@batteryD"],
        "toysPickMap2": [f"@toy{i}" for i in range(len(TOYS))],
        "toysReleaseMap2": [f"@trolley/Rear/Thrower/Loaded{i}" for i in range(len(TOYS))],
    }


def t1(d):
    """The z of a zone that the trolley's Nose enters at distance d."""
    return TRACK_START + d + NOSE_LEAD + 1


def t2(d):
    return TRACK_START + d + ENEMY_NOSE_LEAD + 1


def build():
    kids = [depot(), signal_box(), platform(), trolley(), enemy_train(), den(), yard(), station(), ravine(),
            far_yard()]
    kids += track_zones()
    kids.append({"name": "ChuteFromStage0", "id": "stage1Chute",
                 # Where the blue slide from stage 0 carries the rider on: down the chute into the depot.
                 "components": [{"type": "WaypointPath", "points": [[0, 6, -44], [0, 3, -34], [0, 0.1, -25]]}]})
    return {"name": "Stage1", "id": "stage1", "position": [100, 0, 0], "active": False, "children": kids}


def depot():
    """R0: the depot with the block puzzle by its west wall; the slide from stage 0
    comes in at the south doorway, the tracks leave by the wide north one."""
    r0 = room("R0Depot", -10, 10, -30, -8, 0, 7, doors={"S": [(0, 3, 0, 7)], "N": [(4.75, 7.5, 0, 4.5)]},
              floor_mat=["FloorTiles"], lamps=[(0, -25), (-5, -15), (4, -14)])
    k = r0["children"]
    # The board: six spots on crates, the four tiles laid out on four of them at random.
    spots = []
    for i, z in enumerate(SPOT_Z):
        k.append({"template": "Crate", "name": f"BoardCrate{i}", "position": [BOARD_X, 0.55, z],
                  "scale": [0.9, 1.1, 0.9]})
        # A tile takes a fixed local scale on its spot: 0.75 makes it 0.15 x 0.3 x 0.3 m.
        spots.append({"name": f"Spot{i}", "id": f"spot{i}", "position": r((BOARD_X, 1.35, z)),
                      "scale": [0.75, 0.75, 0.75]})
    blocks = [{"template": "PuzzleBlock", "name": f"Block{n}", "id": f"block{n}",
               "components": [{"type": "MeshRenderer", "materials": [BLOCK_COLOURS[n - 1]]},
                              {"type": "BlockPuzzle", "id": n}]} for n in range(1, 5)]
    k.append({"name": "BlockBoard", "id": "blockBoard",
              "components": [{"type": "BlockPuzzle", "blockParent": True,
                              "m_lstPosSpawnBlock": [f"@spot{i}" for i in range(len(SPOT_Z))],
                              "m_lstBlockPick": [f"@block{n}" for n in range(1, 5)]}],
              "children": spots + blocks})
    for n, z in enumerate(SLOT_Z, start=1):
        k.append({"template": "BlockSlot", "name": f"Slot{n}", "id": f"slot{n}", "position": r((SLOT_X, 1.5, z)),
                  "components": [{"type": "MeshRenderer", "materials": [BLOCK_COLOURS[n - 1]]},
                                 {"type": "BlockPuzzle", "id": n, "nameReward": "Blocks", "m_blockParent": "@blockBoard",
                                  "m_lstBlockRelease": [f"@slot{i}" for i in range(1, 5)],
                                  "m_pictureBox": "@routeMap", "m_labber": "@stair"}]})
    # The route map over the slots rises when the puzzle is solved.
    k.append(marker("RouteMap", (-9.8, 2.7, -15.5), (0.05, 0.9, 2.6), ["CloudWhite"],
                    oid="routeMap", collider=False))
    # Loose crates the player and the drone push about.
    for i, (x, z) in enumerate([(2, -20), (3, -19.2), (2.4, -18.4)]):
        k.append({"template": "LooseBlock", "name": f"LooseCrate{i}", "position": [x, 0.3, z]})
    return r0


def signal_box():
    """R1: the signal box on a 2.05 m deck in the depot's north-west corner. A jump
    does not reach the deck; the stair block in the pit beside it rises half-way
    when the puzzle is solved. On the deck: the lever socket for the stick, the
    trolley's notice board, the yard's plan and the birds on the sill."""
    y = 2.05
    kids = [block("Deck", (-10, 0, -12), (-6, y, -8), materials=["WallConcrete"]),
            block("RailSouth", (-10, y, -12.05), (-7.5, y + 1, -11.95), materials=["RustyMetal"]),
            # The pit east of the deck, 2 m deep, with the stair block lying in it.
            block("PitFloor", (-6, -2.5, -11.5), (-4, -2, -8.5), tpl="Floor"),
            block("PitWallEast", (-4.15, -2, -11.5), (-3.85, 0, -8.5)),
            block("PitWallSouth", (-6, -2, -11.65), (-4, 0, -11.35)),
            # A x50 parent: the puzzle's fixed local rise of 0.041 lifts the block 2.05 m.
            {"name": "StairParent", "position": [-5, -2, -10], "scale": [50, 50, 50], "children": [
                {"name": "Stair", "id": "stair", "position": [0, 0.01, 0], "scale": [0.04, 0.02, 0.06],
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LedgeYellow"]},
                                {"type": "BoxCollider"}]}]},
            {"template": "StickHolder", "name": "LeverSocket", "id": "lever", "position": [-7, y, -9],
             "overrides": {"Socket": {"components": [{"type": "StickKangaru", "setActiveConditionTrue": [
                 "@batteryA", "@batteryB"] + [f"@marker{i}" for i in range(3)]}]}}},
            {"template": "TrainNoticeBoard", "name": "NoticeBoard", "id": "noticeBoard", "position": [-9, y, -11.6]},
            {"template": "ShowPaper", "name": "YardPlan", "position": [-9.84, y + 1.6, -10], "rotation": [0, 90, 0]},
            {"name": "Birds", "position": [-8, y + 3.2, -8.4], "children": [
                marker(f"Bird{i}", (0.5 * i - 0.5, 0.1 * (i % 2), 0), (0.25, 0.12, 0.15), ["MonsterSkin"], collider=False)
                for i in range(3)],
             "components": [{"type": "MovePathBirds"}]},
            lamp("Lamp", (-8, 7, -10))]
    return {"name": "R1SignalBox", "children": kids}


def platform():
    """R2: the trolley platform by the depot's east wall: the two batteries the
    lever brings (the first wakes the kangaroo with a look at its den), the toys,
    and the markers that blink along the way to the trolley."""
    kids = [block("Platform", (7, 0, -28), (10, 0.25, -8), materials=["WallConcrete"])]
    # Battery A, the one that wakes the kangaroo, is the first on the way in; its
    # door route (22 s) lets the kangaroo out about when a quick trolley stands at
    # the station, so it comes after the trolley as it leaves.
    for oid, pos, wakes in [("batteryA", (7.4, 0.6, -20), True), ("batteryB", (7.4, 0.6, -10), False)]:
        b = trolley_battery(oid, pos)
        if wakes:
            b["components"].append({"type": "BatteriesTrolley", "kangaroo": "@kangaroo2", "cam": "@denCam",
                                    "timeMove": 1.5})
        kids.append(b)
    for i, pos in enumerate(TOYS):
        kids.append({"template": "Toy", "name": f"Toy{i}", "id": f"toy{i}", "position": r(pos),
                     "components": [{"type": "BoxCollider", "size": [3, 12, 3]},
                                    {"type": "ReleaseAttackKangarooMap2",
                                     "setActiveConditionTrue": [f"@trolley/Rear/Thrower/Loaded{i}"]}]})
    for i, z in enumerate([-17, -13, -9.6]):
        kids.append({"template": "TrackMarker", "name": f"Marker{i}", "id": f"marker{i}", "active": False,
                     "position": [7.3, 0.25, z]})
    kids.append({"template": "TrainTutorialStep", "name": "TrolleyStep", "position": [7.5, 1, -8.8],
                 "scale": [1.5, 2, 1.2]})
    # Where the way to the platform crosses the depot, clear of the items' use rays.
    kids.append({"template": "RecallZone", "name": "RecallPlatform", "position": [5, 1.5, -21],
                 "scale": [1, 3, 3], "components": [{"type": "CheckTeleportDrone", "id": 1,
                                                     "locationNext": "@recallStation"}]})
    # The look at the den when the first battery is taken.
    frm, to = (6, 4, -12), (-6, 1, -4)
    kids.append({"name": "DenCam", "id": "denCam", "active": False, "position": r(frm),
                 "rotation": look_rotation(frm, to),
                 "components": [{"type": "VirtualCamera", "priority": 30, "fieldOfView": 55}]})
    return {"name": "R2Platform", "children": kids}


def trolley_battery(oid, pos):
    # Tall enough for the centre of the view to find it from eye height.
    return {"template": "TrolleyBattery", "name": oid[0].upper() + oid[1:], "id": oid, "active": False,
            "position": r(pos), "components": [{"type": "BoxCollider", "size": [4, 8, 4]}]}


def trolley():
    """The trolley on T1, with the toy thrower on its rear carriage facing back.
    Its slot and wheels bring a kangaroo that a revive after the station left
    hidden back at the yard's gate."""
    wheel = {"type": "SteeringWheelMap2", "controlTrains": ["@trolley", "@enemy"], "kangaroo": "@kangaroo2",
             "posKangaroo": "@kangarooReturn"}
    return {"template": "Trolley", "id": "trolley", "name": "Trolley", "position": [T1_X, 0, 0],
            "components": [{"type": "NavMeshModifier", "ignoreFromBuild": True}],
            "overrides": {
                "Track": {"components": [{"type": "BezierPath", "points": [[0, 0, TRACK_START], [0, 0, 2], [0, 0, 14],
                                                                           [0, 0, 26]]}]},
                "Cab/Slot": {"components": [
                    # Wide enough to be found from the seat and from the platform's end.
                    {"type": "BoxCollider", "size": [3, 10, 6]},
                    {"type": "BatteriesTrolley", "controlTrains": ["@trolley", "@enemy"], "kangaroo": "@kangaroo2",
                     "posKangaroo": "@kangarooReturn"}]},
                "SeatCar/WheelW1/W1": {"components": [wheel]},
                "SeatCar/WheelW2/W2": {"components": [wheel]},
                "SeatCar/WheelW3/W3": {"components": [wheel]},
                # The kangaroo catching up rams whichever side of the rear carriage it
                # reaches: the zone wraps the carriage, not only its back.
                "Rear/Bumper": {"position": [0, 0.7, -0.3], "scale": [2.2, 1.4, 2.8]},
                "Rear": {"children": [{"template": "ToyThrower", "name": "Thrower", "position": [0, 0.3, 0.45],
                                       "rotation": [0, 180, 0],
                                       "overrides": {"Launcher": {"components": [
                                           {"type": "ReleaseAttackKangarooMap2", "parentRoom": "@stage1"}]}}}]},
            }}


def enemy_train():
    return {"template": "EnemyTrain", "id": "enemy", "name": "EnemyTrain", "active": False, "position": [T2_X, 0, 0],
            "components": [{"type": "ControlTrain", "controlTrainPlayer": "@trolley", "maxSpeed": 1.5},
                           {"type": "NavMeshModifier", "ignoreFromBuild": True}],
            "overrides": {"Track": {"components": [{"type": "BezierPath", "points": [
                [0, 0, TRACK_START], [0, 0, -4], [0, 0, 2], [0, 0, 8]]}]}}}


def door(name, oid, x, z):
    """A den door the kangaroo kicks in: the standing leaf (a navigation gate) and
    the broken one lying flat, shown in its place once kicked."""
    return [{"name": name, "id": oid, "position": [x, 1.3, z], "scale": [0.3, 2.6, 2.5],
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["CrateWood"]},
                            {"type": "BoxCollider"}, {"type": "NavGate"}]},
            {"name": name + "Broken", "id": oid + "Broken", "active": False, "position": [x + 1.4, 0.05, z],
             "rotation": [0, 0, 0], "scale": [2.4, 0.1, 2.3],
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["CrateWood"]}]}]


def den():
    """The kangaroo's den in the yard's west, behind its door K1 and the yard
    fence's gate K2. The kangaroo wakes standing at K1, kicks it in, walks to K2,
    kicks it in, steps out to (-1, 0, -4) and hunts."""
    kids = [room("Den", -10, -5, -7, -1, 0, 3.2, doors={"E": [door_gap(-4)]}, floor=False, wall_mat=["RustyMetal"],
                 lamps=[(-7.5, -4)], lamp_color=[1, 0.3, 0.2, 1])]
    kids += door("DoorK1", "doorK1", -5, -4)
    # The yard fence along x -2 with its gate K2.
    kids += wall_with_gaps("Fence", "z", -2, -8, 6, 0, 2.6, [door_gap(-4)], ["RustyMetal"])
    kids += door("DoorK2", "doorK2", -2, -4)
    kz = "@kangaroo2/KangarooMap2"
    kids.append({"template": "KangarooMap2", "name": "KangarooRoot2", "id": "kangaroo2", "active": False,
                 "position": [-4, 0, -4],
                 "children": [point("BeforeK2", "beforeK2", (1.2, 0, 0))],
                 "overrides": {
                     "KangarooMap2": {"position": [-2.3, 0, 0], "rotation": [0, 90, 0],
                                      "components": [
                                          {"type": "NavMeshAgent", "speed": 2.5},
                                          {"type": "KangarooMap2Movement", "targetMoveKickDoor": ["@beforeK2"]},
                                          {"type": "SavePosItem", "localPos": [-2.3, 0, 0], "localRot": [0, 90, 0]}]},
                     "KangarooMap2/CatchZone": {"components": [{"type": "BoxCollierPlayerKangarooMap2",
                                                                "boxEndGameMap2": "@boxEnd2"}]},
                     "RouteEnd": {"position": [3, 0, 0]}}})
    body = kz + "/Body"
    kids.append(zone("KickK1", (-5.9, 1, -4), (1.4, 2, 2.4),
                     [{"type": "BoxColliderKangarooAttackDoor", "setKangarooMap2": body, "doorNotBreak": "@doorK1",
                       "doorBeak": "@doorK1Broken"}]))
    kids.append(zone("KickK2", (-2.9, 1, -4), (1.2, 2, 2.4),
                     [{"type": "BoxColliderKangarooAttackDoor", "setKangarooMap2": body, "doorNotBreak": "@doorK2",
                       "doorBeak": "@doorK2Broken"}]))
    # Where the slot or a wheel brings the kangaroo back after a revive at the station.
    kids.append(point("KangarooReturn", "kangarooReturn", (-4, 0, -4)))
    return {"name": "Den", "children": kids}


def yard():
    """R3: the open yard north of the depot, from the depot's wall to the ravine."""
    kids = [block("Floor", (-10, -FLOOR_T, -8), (14, 0, 6), tpl="Floor", materials=["WallConcrete"])]
    kids += wall_with_gaps("WestWall", "z", -10, -8, 6, 0, 6, [])
    kids += wall_with_gaps("EastWall", "z", 14, -8, 6, 0, 6, [])
    kids.append(block("DepotWallEast", (10, 0, -8.15), (14.15, 6, -7.85)))
    kids.append(block("DepotWallWest", (-10.15, 0, -8.15), (-10, 6, -7.85)))
    for i, (x, z) in enumerate([(6, -4), (4, 2), (-4, 2)]):
        kids.append(lamp(f"Lamp{i}", (x, 6, z), None, 2.2, 12))
    # Sleepers along both tracks.
    for tx in (T1_X, T2_X):
        kids.append(block(f"TrackBed{tx}", (tx - 0.9, -0.02, -8), (tx + 0.9, 0.02, 6), materials=["RustyMetal"]))
    return {"name": "R3Yard", "children": kids}


def station():
    """The station: its platform east of T1 where the trolley halts at 10.98 m,
    the two batteries it brings, the far platform west of T2 with its jester,
    the looks at the jester as the trolley comes in and as it leaves, the offer
    when the kangaroo reaches the platform, and the flatcar a revive puts back."""
    kids = [block("StationPlatform", (7.5, 0, -2), (12, 0.8, 4), materials=["WallConcrete"]),
            block("FarPlatform", (-1, 0, 0), (1, 0.8, 4), materials=["WallConcrete"])]
    for oid, pos in zip(["batteryC", "batteryD"], STATION_BATTERIES):
        kids.append(trolley_battery(oid, pos))
    kids.append({"template": "StationJester", "name": "StationJester", "id": "jester", "position": [0, 0.8, 2],
                 "rotation": [0, -90, 0]})
    jester_at = (0, 1.8, 2)
    for name, zpos, kind, frm, t in [("JesterLook", 2.4, "CamLockJesterMap2", (6, 2.6, 2.4), 3),
                                     ("JesterLookBack", TRACK_START + 17 + SEAT_LEAD, "CamLockJester2Map2",
                                      (6, 2.6, 8), 2)]:
        kids.append({"template": "LookCutIn", "name": name, "position": [T1_X, 1.5, round(zpos, 3)],
                     "scale": [2, 3, 1],
                     "components": [{"type": "BoxRotationCamera", "rotationCam": kind, "objActive": "@jester",
                                     "time": t}],
                     "overrides": {"Cam": {"position": [0, 1.1, 0], "rotation": look_rotation(
                         (T1_X, 2.6, zpos), jester_at)}}})
    # Across the kangaroo's way in from the yard's gate to the station's track,
    # between the two lines: it cannot come at the trolley without crossing it.
    kids.append(zone("KangarooAtPlatform", (4.25, 1.2, -1), (1.5, 2.4, 14),
                     [{"type": "BoxCheckRewards", "checkNoColli": True}]))
    kids.append({"name": "Flatcar", "id": "flatcar", "position": [T2_X, 0.35, 5.2],
                 "scale": [1.4, 0.3, 1.6],
                 "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["RustyMetal"]},
                                {"type": "BoxCollider"},
                                {"type": "SavePosItem", "nameItem": "TauRevive2Map2", "objTransform": "@flatcar",
                                 "localPos": [T2_X, 0.35, 5.2]}]})
    kids.append({"template": "RecallZone", "name": "RecallStation", "id": "recallStation", "active": False,
                 # Across the track where the seat passes as the trolley comes in: in
                 # front of the batteries it would be in the way of the use ray.
                 "position": [T1_X, 1.5, -0.5], "scale": [2, 3, 1.5],
                 "components": [{"type": "CheckTeleportDrone", "id": 2}]})
    return {"name": "Station", "children": kids}


def ravine():
    """The ravine across the yard (z 6..14), 6 m deep: the viaduct carries T1
    over it; a fall ends at the station's checkpoint."""
    kids = [block("Floor", (-10, -6.5, 6), (14, -6, 14), tpl="Floor", materials=["WarningRed"]),
            block("WallSouth", (-10, -6, 5.85), (14, 0, 6.15)),
            block("WallNorth", (-10, -6, 13.85), (14, 0, 14.15)),
            block("WallWest", (-10.15, -6, 6), (-9.85, 6, 14)),
            block("WallEast", (13.85, -6, 6), (14.15, 6, 14)),
            block("Viaduct", (T1_X - 1, -FLOOR_T, 6), (T1_X + 1, 0, 14), materials=["RustyMetal"]),
            block("ViaductPier", (T1_X - 0.4, -6, 9.6), (T1_X + 0.4, -FLOOR_T, 10.4), materials=["WallConcrete"]),
            {"template": "DeadZone", "name": "RavineDeath", "position": [2, -5, 10], "scale": [24, 1, 8]}]
    return {"name": "Ravine", "children": kids}


def far_yard():
    """Beyond the ravine: the siding's three wagons the kangaroo is knocked off
    by, and the buffers the trolley crashes into."""
    kids = [block("Floor", (-10, -FLOOR_T, 14), (14, 0, 30), tpl="Floor", materials=["WallConcrete"])]
    kids += wall_with_gaps("WestWall", "z", -10, 14, 30, 0, 6, [])
    kids += wall_with_gaps("EastWall", "z", 14, 14, 30, 0, 6, [])
    kids += wall_with_gaps("NorthWall", "x", 30, -10.15, 14.15, 0, 6, [])
    for i in range(3):
        kids.append(marker(f"SidingWagon{i}", (8.6, 0.75, 15.5 + 2.3 * i), (1.4, 1.2, 2), ["RustyMetal"],
                           oid=f"wagon{i}"))
    kids.append({"template": "CrashZone", "name": "Buffers", "id": "boxEnd2", "position": [T1_X, 1, round(t1(28.0), 3)],
                 "overrides": {"Zone": {"scale": [2, 3, 2], "components": [
                     {"type": "BoxEndGameMap2", "controlTrainPlayer": "@trolley", "tauparent": "@enemy"}]}}})
    for i, (x, z) in enumerate([(6, 18), (6, 26)]):
        kids.append(lamp(f"Lamp{i}", (x, 6, z), None, 2.2, 12))
    return {"name": "R4FarYard", "children": kids}


def track_zones():
    """The zones along the tracks: T1's by the trolley's distance, T2's by the
    enemy's. Those up to the station switch back on with a revive before it."""
    def head(name, stage_train, z, x=T1_X, revive=True, **fields):
        comps = [{"type": "BoxColliderHeadTrain", "stageTrain": stage_train, "trainPlayer": "@trolley",
                  "trainEnemy": "@enemy", **fields}]
        oid = "zone" + name
        if revive:
            comps.append({"type": "SavePosItem", "nameItem": "BoxRevive1Map2", "objTransform": "@" + oid})
        return {"template": "TrackZone", "name": name, "id": oid, "position": [x, 1, round(z, 3)],
                "components": comps}

    gate_wings = {"type": "SavePosItem", "nameItem": "LanCan1Map2", "localRot": [0, 0, 0]}
    return [
        {"template": "TrainGate", "name": "YardGate", "id": "yardGate", "position": [T1_X, 0, round(t1(2), 3)],
         "overrides": {
             "Zone": {"components": [
                 {"type": "SavePosItem", "nameItem": "BoxRevive1Map2", "objTransform": "@yardGate/Zone"}]},
             "HingeLeft": {"components": [dict(gate_wings, objTransform="@yardGate/HingeLeft")]},
             "HingeRight": {"components": [dict(gate_wings, objTransform="@yardGate/HingeRight")]}}},
        head("EnemyIn", "XuathientauEnemy", t1(4)),
        head("StationStop", "DungtauPlayer", t1(10.98), batteriesPickUp=["@batteryC", "@batteryD"],
             objReleaseBatteries=["@trolley/Cab/Slot"]),
        head("EnemyStop", "DungTauEnemy", t2(7.0), x=T2_X),
        # Past the station: a revive there arms them again, so the kangaroo the slot
        # or a wheel brings back is removed again on the viaduct.
        head("NoticeOff", "RemoveNoteBoardTrain", t1(14), revive=False, pastStation=True),
        head("KangarooOff", "BoxActiveFalseKangaroo", t1(21), revive=False, pastStation=True,
             kangaroo="@kangaroo2", trains=[f"@wagon{i}" for i in range(3)]),
        head("SlowDown", "TauLatPlayer", t1(27.9), revive=False, pastStation=True),
    ]
