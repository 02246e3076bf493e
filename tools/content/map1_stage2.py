"""Stage 2, the garden: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns.

The stage runs south: the lobby with the remote and the first battery, the
potting hall (second battery, the flower on its high shelf, the vase), the
flower room with its killer flowers and two watching jesters, the gallery
whose gate shuts behind, the leaf maze where the jesters merge and the
combined one hunts, the booth the drone is flown from, and the exit."""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)
from map1_stage0 import look_rotation

LOAD_PLAYER = (0, 0.1, 40)
LOAD_DRONE = (2, 1.5, 41)
CHECKPOINTS = [(0, 0.1, 40), (0, 0.1, 8), (0, 0.1, -3.5), (0, 0.1, -34)]
# The yaw a revive at each checkpoint faces: the stage runs south.
SPAWN_YAWS = [-180] * len(CHECKPOINTS)
# The potting hall's point is beside the flower's shelf, at its height: the
# drone climbs at 15 degrees at most, too little to rise 3.5 m inside the hall.
RECALL = [(2, 1.5, 38), (-6.5, 5.5, 15), (0, 2, -20), (0, 3, -48)]

MAZE_H = 4
LEDGE = 1.0  # the booth stands on a ledge the jester cannot climb
# Openings the drone flies through at 3 m.
MAZE_DOOR = (2.5, 3.5)
# The flower patches: three rows, each of four patches that cover it wall to
# wall, so every row has to be crossed while its patch rests.
FLOWER_ROWS = [4, -1, -6]
FLOWER_COLUMNS = [(-7.5, 0.0), (-2.5, 1.4), (2.5, 2.8), (7.5, 4.2)]  # x, timeDelayMove
PATCH = (5, 1.5)
# Door B1 fits between the west wing's cross wall and the booth's ledge.
B1_Z, B1_W = -49.05, 1.8


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "flowerMap3": "@flower3",
        "batteriesMap1": ["@s2battery1", "@s2battery2"],
    }


def cam(name, oid, frm, to, fov=55):
    return {"name": name, "id": oid, "active": False, "position": r(frm), "rotation": look_rotation(frm, to),
            "components": [{"type": "VirtualCamera", "priority": 30, "fieldOfView": fov}]}


def battery(name, oid, pos, bid):
    """A drone battery: shown once the remote is taken, gone again once both are found."""
    return {"template": "Battery", "name": name, "id": oid, "position": r(pos),
            "components": [{"type": "BoxCollider", "size": [5, 6, 5]}, {"type": "Batteries", "id": bid},
                           {"type": "SavePosItem", "nameItem": "BATTERIES", "objTransform": f"@{oid}"}]}


def key_door(name, oid, pos, button):
    """A two-leaf door with its reader; `button` overrides the reader's ButtonDoor."""
    door = {"type": "ButtonDoor"}
    door.update(button)
    return {"template": "KeyDoor", "id": oid, "name": name, "position": r(pos), "scale": [0.8, 1.04, 1],
            "overrides": {
                "Panel": {"components": [door, {"type": "BoxCollider", "size": [3, 3, 1]},
                                         {"type": "MeshRenderer", "materials": ["WarningRed", "Indicator"]}],
                          "scale": [0.4, 0.3, 0.1]},
                "LeafLeft": {"components": mat(["RustyMetal"])},
                "LeafRight": {"components": mat(["RustyMetal"])}}}


def recall_zone(name, pos, size, rid):
    return {"template": "RecallZone", "name": name, "position": r(pos), "scale": r(size),
            "components": [{"type": "CheckTeleportDrone", "id": rid}]}


# ---- the jesters ----

def jester_model(model):
    """A jester's modelled body (models/<model>.glb): the animator on the object
    holding it plays its clips."""
    return [{"name": "Model", "components": [{"type": "MeshRenderer", "mesh": model}]}]


GREEN = "JesterGreen"
PURPLE = "JesterPurple"
COMBINED = "JesterCombined"


def kill_cam(oid):
    return {"name": "KillCam", "id": oid, "active": False, "position": [0, 2.0, 1.6], "rotation": [15, 180, 0],
            "components": [{"type": "CameraShake", "shake": f"@{oid}Shake", "timeShake": 1.5, "vibration": 8}],
            "children": [{"name": "KillShake", "id": f"{oid}Shake",
                          "components": [{"type": "VirtualCamera", "priority": 40, "fieldOfView": 55}]}]}


def look_jester(name, oid, pos, jump, colour, look):
    """A watching jester on its plinth. Its catch zone carries the model and the
    animator, so the strike's attack cry (an animation event) reaches the zone;
    the zone's trigger sits far below, so only the strike ends the game."""
    zone = f"{oid}Zone"
    return {"name": name, "id": oid, "tag": "Enemy", "position": r(pos), "rotation": [0, 0, 0],
            "components": [
                {"type": "BoxCollider", "center": [0, 1, 0], "size": [0.8, 2, 0.8]},
                {"type": "JesterLookMovement", "boxColliderJester": f"@{zone}", "anim": f"@{zone}",
                 "boxJester": f"@{oid}", "posJump": f"@{oid}Jump"},
                {"type": "SavePosItem", "nameItem": "JesterLookMap3", "objTransform": f"@{oid}",
                 "localPos": r(pos), "localRot": [0, 0, 0]}],
            "children": [
                {"name": "CatchZone", "id": zone, "layer": 2,
                 "components": [
                     {"type": "BoxCollider", "isTrigger": True, "center": [0, -20, 0], "size": [0.5, 0.5, 0.5]},
                     {"type": "BoxColliderJesterMap3", "cam": f"@{oid}Kill", "anim": f"@{zone}", "jesterName": look},
                     {"type": "Animator", "controller": "Jester"}],
                 "children": jester_model(colour)},
                kill_cam(f"{oid}Kill")]}


def flower_patch(name, x, z, delay, jester):
    """A bed of killer flowers: harmless until its first rise, then dangerous
    while it rises and sinks (3 s of every 5.5 s)."""
    w, d = PATCH
    kids = [{"name": "Soil", "position": [0, 0.02, 0], "scale": [w, 0.04, d],
             "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["CrateWood"]}]}]
    for i, fx in enumerate((-1.7, 0, 1.7)):
        kids.append({"name": f"Flower{i}", "position": [fx, 0, 0], "rotation": [0, 60 * i, 0],
                     "components": [{"type": "Animator", "controller": "KillerFlower"},
                                    {"type": "MeshRenderer", "mesh": "KillerFlower"}]})
    return {"name": name, "layer": 2, "position": r((x, 0, z)),
            "components": [{"type": "BoxCollider", "enabled": False, "isTrigger": True, "center": [0, 0.5, 0],
                            "size": [w, 1, d]},
                           {"type": "FlowerUpDown", "jester": f"@{jester}", "timeDelayMove": delay}],
            "children": kids}


def combined_jester():
    """The combined jester: switched on by the merge, it waits, then hunts through
    the maze, 30 % faster every 7 s."""
    pos, rot = (-10, 0, -40), (0, 90, 0)
    return {"name": "Combined", "id": "combined", "tag": "Enemy", "active": False, "position": r(pos),
            "rotation": r(rot),
            "components": [
                {"type": "NavMeshAgent", "speed": 2, "acceleration": 10, "angularSpeed": 360,
                 "radius": 0.4, "height": 2.0, "stoppingDistance": 0.2},
                {"type": "JesterChaiseMovement", "aIJesterChaise": "@combined", "anim": "@combinedZone",
                 "boxJester": "@combinedZone", "timeWait": 3, "jesterComplex": True},
                {"type": "JesterComplexMovement"},
                {"type": "SavePosItem", "nameItem": "JesterChaiseMap3", "objTransform": "@combined",
                 "navKangarooMap2": "@combined", "localPos": r(pos), "localRot": r(rot)}],
            "children": [
                {"name": "CatchZone", "id": "combinedZone", "layer": 2,
                 "components": [
                     {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 1.2]},
                     {"type": "BoxColliderJesterMap3", "cam": "@combinedKill", "anim": "@combinedZone",
                      "jesterChaise": "@combined", "jesterName": "GREENPURPLE"},
                     {"type": "Animator", "controller": "Jester"}],
                 "children": jester_model(COMBINED)},
                kill_cam("combinedKill")]}


def merge_rig():
    """Behind the bars of the maze's north-west cage: the green and the purple
    jester walk into each other, become the combined one, and the combined one
    in the maze wakes (the merge's animation events)."""
    def model(name, oid, colour, x, active=True):
        # Each sways on its own while the rig walks it (the rig's clip moves whole objects).
        return {"name": name, "id": oid, "active": active, "position": [x, 0, 0], "rotation": [0, 90, 0],
                "components": [{"type": "Animator", "controller": "Jester"}],
                "children": jester_model(colour)}
    return {"name": "MergeRig", "id": "mergeRig", "active": False, "position": [-10, 0, -34], "rotation": [0, 90, 0],
            "components": [
                {"type": "SetJesterComplex", "jesterGreen": "@mergeGreen", "jesterPurple": "@mergePurple",
                 "jesterGreenPurple": "@mergeCombined", "jesterParentGreenPurple": "@mergeCombinedParent",
                 "jesterComplexChaise": "@combined"},
                {"type": "Animator", "controller": "JesterMerge"}],
            "children": [
                model("MergeGreen", "mergeGreen", GREEN, -1.6),
                dict(model("MergePurple", "mergePurple", PURPLE, 1.6), rotation=[0, -90, 0]),
                {"name": "CombinedParent", "id": "mergeCombinedParent", "children": [
                    # Faces out of the cage, towards the cut-in's camera.
                    dict(model("MergeCombined", "mergeCombined", COMBINED, 0, active=False), scale=[0.5, 0.5, 0.5],
                         rotation=[0, 0, 0])]}]}


# ---- the rooms ----

def lobby():
    """R0: the arrival, the remote on its table, the first battery, the potting door."""
    out = room("R0Lobby", -6, 6, 30, 44, 0, 4, walls="NWE", lamps=[(0, 41), (0, 34)], floor_mat=["FloorTiles"])
    out["children"] += [
        block("Table", (-3.6, 0, 34.4), (-2.4, 0.9, 35.6), materials=["CrateWood"]),
        {"template": "RemoteControl", "id": "remote3", "name": "RemoteControl", "position": [-3, 0.94, 35],
         "components": [{"type": "BoxCollider", "size": [4, 25, 3]},
                        # The new remote: its offer (the drone at once) is made every time.
                        {"type": "Items", "remoteControlNew": True, "nameReward": "Battery1",
                         "setActiveConditionTrue": ["@s2battery1", "@s2battery2"]},
                        {"type": "SavePosItem", "nameItem": "REMOTECONTROL", "objTransform": "@remote3"}]},
        {"template": "Crate", "name": "BatteryCrate", "position": [4, 0.45, 33], "scale": [0.9, 0.9, 0.9]},
        battery("Battery1", "s2battery1", (4, 1.05, 33), 1),
        recall_zone("RecallZone0", (0, 1.5, 40), (12, 3, 6), 0),
        key_door("PottingDoor", "pottingDoor", (0, 0, 30),
                 {"typeButton": "ButtonNotKeyDoor", "doorKey": False, "nameReward": "Flower"}),
    ]
    return out


def potting_hall():
    """R1: the second battery, the flower on its shelf at 5.5 m (only the drone
    reaches it), and the vase before the flower room's double door."""
    out = room("R1PottingHall", -10, 10, 10, 30, 0, 7, doors={"N": [door_gap(0)], "S": [(0, 2.6, 0, 4)]},
               lamps=[(-5, 25), (5, 25), (-5, 15), (5, 15)], floor_mat=["FloorTiles"])
    out["children"] += [
        {"template": "Crate", "name": "BatteryCrate", "position": [6, 0.45, 20], "scale": [0.9, 0.9, 0.9]},
        battery("Battery2", "s2battery2", (6, 1.05, 20), 2),
        block("Shelf", (-10, 5.3, 13.5), (-8, 5.45, 16.5), materials=["CrateWood"]),
        block("ShelfBracket", (-10, 4.6, 14.9), (-9.2, 5.3, 15.1), materials=["RustyMetal"]),
        {"name": "Flower", "id": "flower3", "tag": "ItemsDrone", "position": [-9, 5.5, 15],
         "components": [
             {"type": "MeshRenderer", "mesh": "Flower"},
             # Larger than the bloom so the drone's view finds it from its reach.
             {"type": "BoxCollider", "size": [3, 3, 3]},
             {"type": "Items", "typeItem": "FLOWER", "statusItem": "PICK"}],
         "scale": [0.4, 0.4, 0.4]},
        # The vase: placing the flower in it shows the flower room and opens its door.
        # A step back from the door, so the way round it stays wide enough.
        {"template": "FlowerVase", "name": "Vase", "position": [0, 0, 12],
         "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [0.8, 4, 0.8]},
                        # The door parts quickly enough to show the room before the reveal ends.
                        {"type": "Flower", "nameReward": "Vase", "distanceMove": 1.3, "delayOpenDoor": 0.1,
                         "timeMove": 0.6,
                         "animMove": ["@flowerDoorL", "@flowerDoorR"], "cam": "@vaseCam",
                         "setActiveConditionTrue": ["@flowerRoomGroup"]}],
         "overrides": {"RevealCam": {"active": False}}},
        # Below the doorway's head, so it looks through into the flower room.
        cam("VaseCam", "vaseCam", (0, 2.6, 12.6), (0, 0.8, -8)),
        marker("FlowerDoorL", (-0.65, 2, 10), (1.3, 4, 0.15), ["RustyMetal"], oid="flowerDoorL"),
        marker("FlowerDoorR", (0.65, 2, 10), (1.3, 4, 0.15), ["RustyMetal"], oid="flowerDoorR"),
        recall_zone("RecallZone1", (0, 1.5, 28), (6, 3, 2), 1),
        # Birds on the beams.
        {"name": "Birds", "position": [0, 6.4, 20], "components": [{"type": "MovePathBirds"}],
         "children": [marker(f"Bird{i}", (bx, 0, bz), (0.3, 0.2, 0.5), ["MonsterSkin"], collider=False)
                      for i, (bx, bz) in enumerate([(-6, 2), (-5.2, 2.3), (4, -3), (4.8, -2.6)])]},
        block("BeamNorth", (-10, 6.2, 21.8), (10, 6.4, 22.2), materials=["CrateWood"]),
        block("BeamSouth", (-10, 6.2, 16.8), (10, 6.4, 17.2), materials=["CrateWood"]),
    ]
    return out


def flower_room():
    """R2: the flower beds in three rows and the two watching jesters; the
    middle band between the second and third rows is safe (checkpoint 2)."""
    out = room("R2FlowerRoom", -10, 10, -14, 10, 0, 6, walls="SWE", doors={"S": [door_gap(0)]},
               lamps=[(-5, 5), (5, 5), (-5, -8), (5, -8)], floor_mat=["FloorTiles"])
    group = []
    for row, z in enumerate(FLOWER_ROWS):
        for col, (x, delay) in enumerate(FLOWER_COLUMNS):
            side = "W" if x < 0 else "E"
            group.append(flower_patch(f"Flowers{side}{row}{col}", x, z, delay, "jesterGreen" if x < 0 else "jesterPurple"))
    group.append(look_jester("Green", "jesterGreen", (-8, LEDGE, -12), (-3, 0, -4), GREEN, "GREEN"))
    group.append(look_jester("Purple", "jesterPurple", (8, LEDGE, -12), (3, 0, -4), PURPLE, "PURPLE"))
    group.append(point("JesterGreenJump", "jesterGreenJump", (-3, 0, -4)))
    group.append(point("JesterPurpleJump", "jesterPurpleJump", (3, 0, -4)))
    out["children"] += [
        {"name": "FlowerRoomGroup", "id": "flowerRoomGroup", "active": False, "children": group},
        block("PlinthGreen", (-8.7, 0, -12.7), (-7.3, LEDGE, -11.3), materials=["RustyMetal"]),
        block("PlinthPurple", (7.3, 0, -12.7), (8.7, LEDGE, -11.3), materials=["RustyMetal"]),
        checkpoint("CheckPoint1", (0, 1.5, 9), (6, 3, 1), 1),
        checkpoint("CheckPoint2", (0, 1.5, -3.5), (20, 3, 1), 2),
        recall_zone("RecallZone2", (0, 1.5, -3.5), (20, 3, 1), 2),
    ]
    return out


def gallery():
    """R3: the gate shuts behind the player; the leaf door at the far end parts
    when walked up to and switches the music to the maze's."""
    out = room("R3Gallery", -4, 4, -30, -14, 0, MAZE_H, walls="WE", lamps=[(0, -18), (0, -26)])
    out["children"] += [
        point("GateDummy", "gateDummy", (0, 0, -20)),
        marker("GateLeaf", (-2.6, 1.3, -14.35), (2.6, 2.6, 0.15), ["RustyMetal"], oid="gateLeaf"),
        zone("GateZone", (0, 1.5, -17), (8, 3, 1),
             [{"type": "BoxCloseDoor", "movePosition": "MOVEX", "distanceMove": 2.6,
               "animMove": ["@gateDummy", "@gateLeaf"]}]),
        zone("LeafDoorZone", (0, 1.5, -27.5), (8, 3, 1),
             [{"type": "BoxAnimDoor", "door": ["@leafL", "@leafR"], "timeMove": 1.5, "distanceMove": 1.4,
               "playBGLeaf": True}]),
        # The leaves slide along the wall (their parent turns local z onto x).
        {"name": "LeafDoor", "position": [0, 0, -30], "rotation": [0, 90, 0], "children": [
            leaf("LeafL", "leafL", -0.65), leaf("LeafR", "leafR", 0.65)]},
    ]
    return out


def leaf(name, oid, z):
    """A leaf of the maze's entrance door; a revive puts it back shut."""
    return {"name": name, "id": oid, "position": [0, 1.3, z], "scale": [0.15, 2.6, 1.3],
            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["MonsterSkin"]},
                           {"type": "BoxCollider"}, {"type": "NavGate"},
                           {"type": "SavePosItem", "nameItem": "CuaLa", "objTransform": f"@{oid}",
                            "localPos": [0, 1.3, z]}]}


def maze_door(name, oid, pos, along_x, width=MAZE_DOOR[0]):
    """A maze door the drone's buttons raise; shut, it closes the jester's way too."""
    size = (width, MAZE_DOOR[1], 0.2) if along_x else (0.2, MAZE_DOOR[1], width)
    return {"name": name, "id": oid, "position": r((pos[0], MAZE_DOOR[1] / 2, pos[1])), "scale": r(size),
            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["LedgeYellow"]},
                           {"type": "BoxCollider"}, {"type": "NavGate"}]}


def maze_button(name, oid, pos, fields, post=True):
    """A button only the drone presses: a trigger box 2.5 m across round it, on a post."""
    b = {"type": "MiniGameJesterChaise", "boxCollider": f"@{oid}", "changeColorElevator": f"@{oid}",
         "textureBlack": "indicator_black", "textureGreen": "indicator_green", "textureRed": "indicator_red",
         "distanceMove": MAZE_DOOR[1], "timeMove": 1.5}
    b.update(fields)
    x, y, z = pos
    button = {"name": name, "id": oid, "position": r(pos), "scale": [0.4, 0.4, 0.4],
              "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["RustyMetal", "Indicator"]},
                             {"type": "BoxCollider", "isTrigger": True, "size": [6.25, 6.25, 6.25]}, b]}
    if not post:
        return [button]
    return [block(f"{name}Post", (x - 0.08, 0, z - 0.08), (x + 0.08, y - 0.25, z + 0.08), materials=["RustyMetal"]),
            button]


def bars(name, axis, fixed, a0, a1):
    """Cage bars: posts close enough that neither the player nor a jester slips through."""
    out = []
    n = int((a1 - a0) / 0.6)
    for i in range(n + 1):
        a = a0 + i * (a1 - a0) / n
        t = 0.03
        lo, hi = ((a - t, 0, fixed - t), (a + t, MAZE_H, fixed + t)) if axis == "x" else \
            ((fixed - t, 0, a - t), (fixed + t, MAZE_H, a + t))
        out.append(block(f"{name}{i}", lo, hi, materials=["RustyMetal"]))
    return out


def side_cupboard():
    """MB4: a cupboard against the north-east room's far wall, off the drone's way
    to MB2; the button on its top swings its own door open (nothing else moves)
    on a jester doll sitting inside."""
    x0, x1, z0, z1, h = 9.4, 11.6, -31.0, -30.1, 2.2
    wood = ["CrateWood"]
    out = [block("CupboardSideW", (x0, 0, z0), (x0 + 0.1, h, z1), materials=wood),
           block("CupboardSideE", (x1 - 0.1, 0, z0), (x1, h, z1), materials=wood),
           block("CupboardTop", (x0, h - 0.1, z0), (x1, h, z1), materials=wood),
           block("CupboardShelf", (x0, 0, z0), (x1, 0.9, z1), materials=wood),
           {"name": "CupboardDoll", "position": r((10.5, 0.9, -30.55)), "rotation": [0, 180, 0],
            "scale": [0.3, 0.3, 0.3], "children": jester_model(GREEN)},
           # The door hangs on its west edge and swings out into the room.
           {"name": "CupboardHinge", "id": "cupboardHinge", "position": r((x0, 0, z0 - 0.04)), "children": [
               marker("CupboardDoor", ((x1 - x0) / 2, h / 2, 0), (x1 - x0, h, 0.08), wood)]}]
    out += maze_button("MB4", "mazeButton4", (10.5, h + 0.2, -30.55),
                       {"moveDoorEnd": True, "animMove": ["@cupboardHinge"], "movePosition": "ROTATIONY",
                        "distanceMove": 100, "timeMove": 1.0}, post=False)
    return out


def maze():
    """R4: the leaf maze. The player's hall runs down the middle to the booth on
    its ledge; the combined jester starts in the west wing, which opens onto
    the hall; the drone's way from button to button is shut by maze doors,
    and the key card waits in the east alcove."""
    y, h = 0, MAZE_H
    full = (2.5, 0, h)
    out = room("R4LeafMaze", -12, 12, -58, -30, y, h, walls="WE", lamps=[], floor_mat=["PlayroomCarpet"])
    k = out["children"]
    k += wall_with_gaps("NorthWall", "x", -30, -12.15, 12.15, y, h, [door_gap(0)])
    k += wall_with_gaps("SouthWall", "x", -58, -12.15, 12.15, y, h, [(0, 2.6, LEDGE, LEDGE + 2.6)])
    # The cage of the merge in the north-west corner.
    k += bars("CageBarSouth", "x", -36, -12, -4)
    k += bars("CageBarEast", "z", -4, -36, -30)
    # West wing: open onto the hall at z -40; door B1 to the hall at z -50; the
    # cross wall at z -48 with door B2.
    k += wall_with_gaps("WestWingWall", "z", -4, -58, -36, y, h, [(-40, *full), (B1_Z, B1_W, 0, MAZE_DOOR[1])])
    k += wall_with_gaps("WestCrossWall", "x", -48, -12, -4, y, h, [(-8, 2.5, 0, MAZE_DOOR[1])])
    # East wing: the north-east room behind door A, split by the cobweb
    # partition; the key alcove below it opens onto the hall.
    k += wall_with_gaps("EastWingWall", "z", 4, -44, -30, y, h, [(-36, 2.5, 0, MAZE_DOOR[1])])
    k += wall_with_gaps("AlcoveWallNorth", "x", -44, 4, 12, y, h, [])
    k += wall_with_gaps("AlcoveWallSouth", "x", -52, 4, 12, y, h, [])
    k += wall_with_gaps("AlcoveJambNorth", "z", 4, -45.5, -44, y, h, [])
    k += wall_with_gaps("AlcoveJambSouth", "z", 4, -52, -50.5, y, h, [])
    k += wall_with_gaps("CobwebWall", "z", 7, -44, -30, y, h, [(-36, 1.2, 2.4, 3.6)])
    k.append({"template": "Cobweb", "name": "Cobweb", "position": [7, 3, -36], "rotation": [0, 90, 0],
              "scale": [1.2, 1.2, 1]})
    k += [maze_door("MazeDoorA", "mazeDoorA", (4, -36), False),
          maze_door("MazeDoorB1", "mazeDoorB1", (-4, B1_Z), False, B1_W),
          maze_door("MazeDoorB2", "mazeDoorB2", (-8, -48), True)]
    # The booth on its ledge: the key-card door in front, the console inside,
    # the double door out at the back.
    k.append(block("BoothLedge", (-4, 0, -58), (4, LEDGE, -50), materials=["RustyMetal"]))
    k += wall_with_gaps("BoothFront", "x", -52, -3.85, 3.85, LEDGE, h, [door_gap(0)])
    k += wall_with_gaps("BoothEast", "z", 4, -58, -52, y, h, [])
    k.append(key_door("BoothDoor", "boothDoor", (0, LEDGE, -52), {"id": 2}))
    k.append({"name": "Console", "id": "console", "tag": "Items", "position": [2.5, LEDGE + 0.5, -56.5],
              "scale": [1.2, 1, 0.6],
              "components": [
                  {"type": "MeshRenderer", "mesh": "Cube", "materials": ["RustyMetal"]},
                  # Tall, so the centre of the view finds it from eye height.
                  {"type": "BoxCollider", "size": [1, 4, 1]},
                  {"type": "MiniGameJesterChaise", "statusItem": "GAMECONDITION", "gameItem": "MiniGameJesterChaise",
                   "posDroneTele": "@droneStart3"}]})
    k.append(point("DroneStart", "droneStart3", (0, 3, -48)))
    k.append(recall_zone("RecallZone3", (0, LEDGE + 1.5, -54.5), (7, 3, 4), 3))
    k.append({"name": "BackDoor", "position": [0, LEDGE, -58], "rotation": [0, 90, 0], "children": [
        marker("BackLeafL", (0, 1.3, -0.65), (0.15, 2.6, 1.3), ["MonsterSkin"], oid="backLeafL"),
        marker("BackLeafR", (0, 1.3, 0.65), (0.15, 2.6, 1.3), ["MonsterSkin"], oid="backLeafR")]})
    # The buttons: MB1 raises door A and MB2 doors B1 and B2, each sending the
    # jester back to its start; MB3 gives the player back his feet and opens
    # the booth's back door.
    back = {"jesterChaise": "@combined", "posJesterTele": "@jesterStart", "rotJester": [0, 90, 0]}
    k += maze_button("MB1", "mazeButton1", (-10, 2.5, -44), dict(back, animMove=["@mazeDoorA"]))
    k += maze_button("MB2", "mazeButton2", (10, 2.5, -40),
                     dict(back, animMove=["@mazeDoorB1", "@mazeDoorB2"]))
    k += maze_button("MB3", "mazeButton3", (-10, 2.5, -56),
                     {"droneClickButton": True, "jesterDisplay": True, "cam": "@backDoorCam",
                      "cam1": "@backDoorCam1", "door": ["@backLeafL", "@backLeafR"], "distanceMoveDoor": 1.3,
                      "timeMoveDoor": 1.5})
    k += side_cupboard()
    k.append(point("JesterStart", "jesterStart", (-10, 0, -40)))
    k.append(cam("BackDoorCam", "backDoorCam", (0, LEDGE + 2.2, -53), (0, LEDGE + 1, -58)))
    k.append(cam("BackDoorCam1", "backDoorCam1", (0, LEDGE + 2.2, -64), (0, LEDGE + 1, -57)))
    # Key card on its desk in the alcove; walking in shows it and its guard.
    k.append(block("Desk", (7.3, 0, -48.5), (8.7, 0.95, -47.5), materials=["CrateWood"]))
    k.append({"template": "Key", "id": "keyCard", "name": "KeyCard", "position": [8, 1.0, -48],
              "components": [{"type": "Key", "id": 2}, {"type": "BoxCollider", "size": [4, 40, 5]},
                             {"type": "MeshRenderer", "mesh": "KeyCard"}]})
    k.append(zone("KeyCardCutIn", (5, 1.5, -48), (1, 3, 5),
                  [{"type": "BoxRotationCamera", "rotationCam": "CamLockKeyCardJesterChaise", "cam": "@keyCam",
                    "boxCollider": "@keyCardCutIn", "jesterChaise": "@combined", "time": 3}], oid="keyCardCutIn"))
    k.append(cam("KeyCam", "keyCam", (11, 2.6, -45), (6, 0.8, -49)))
    # Entering the maze: the checkpoint, then the merge behind the cage bars.
    k.append(checkpoint("CheckPoint3", (0, 1.5, -32), (8, 3, 1), 3))
    k.append(zone("MergeCutIn", (0, 1.5, -33.2), (8, 3, 0.6),
                  [{"type": "BoxRotationCamera", "rotationCam": "CamLockJesterComplexMap3", "cam": "@mergeCam",
                    "boxCollider": "@mergeCutIn", "activeTrue": ["@mergeRig"], "time": 4}], oid="mergeCutIn"))
    k.append(cam("MergeCam", "mergeCam", (-0.5, 2.0, -33.6), (-10, 1.2, -34), fov=40))
    k.append(merge_rig())
    k.append(combined_jester())
    k.append({"name": "MazeLights", "id": "mazeLights", "children": [
        lamp(f"Lamp{i}", (lx, h, lz), None, 1.8, 10) for i, (lx, lz) in
        enumerate([(0, -36), (0, -46), (-8, -40), (-8, -53), (8, -37), (8, -48), (-2.6, -55)])]})
    return out


def exit_room():
    """R5: past the booth's back door, the exit that ends the stage."""
    out = room("R5Exit", -2, 2, -66, -58, LEDGE, 3, walls="SWE", lamps=[(0, -62)])
    out["children"].append(zone("ExitZone", (0, LEDGE + 1.5, -62), (4, 3, 1),
                                [{"type": "BoxEndGameMap3", "jesterComplex": "@combined",
                                  "activeFalseObj": ["@mergeRig", "@mazeLights"]}]))
    return out


def build():
    kids = [lobby(), potting_hall(), flower_room(), gallery(), maze(), exit_room()]
    return {"name": "Stage2", "id": "stage2", "position": [200, 0, 0], "active": False, "children": kids}
