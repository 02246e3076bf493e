"""Stage 0, the playroom: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns."""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)

LOAD_PLAYER = (0, 3.7, -31)
LOAD_DRONE = (-3.5, 1.6, -26.5)
CHECKPOINTS = [(0, 0.1, -27), (0, 0.1, -11), (8, 5.6, 46.5), (12.5, 5.6, 58), (12.5, 5.6, 86), (12, 5.6, 102)]
# The yaw a revive at each checkpoint faces.
SPAWN_YAWS = [0] * len(CHECKPOINTS)
RECALL = [(-3.5, 1.6, -26.5), (0, 1.6, -8), (0, 4.6, 9), (6, 7, 18)]

INTRO_CAMERAS = [  # cabin, start room, hatch, stick, exit, remote, key door
    ((0, 5.2, -29.6), (25, 180, 0)), ((3.5, 2.6, -27), (12, -20, 0)), ((-1.5, 2.2, -22), (8, -70, 0)),
    ((-2, 1.6, -21), (35, -40, 0)), ((-2, 2.4, -23), (6, -20, 0)), ((1.5, 2.2, -25), (20, -30, 0)),
    ((0, 2.2, -19), (10, 0, 0))]


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "elevatorMap1": "@arrivalCabin",
        "kangarooChild": ["@pitKangaroo"],
        "setActiveTrueObj": ["@kangarooRoot"],
        "camIntro": [f"@cam{i}" for i in range(len(INTRO_CAMERAS))],
        "activeFalse": ["@introGroup"],
        "activeTrue": "@afterIntro",
        "vtTeleMap1": [f"@vt1_{i}" for i in range(5)],
        "batteriesMap1": ["@battery1", "@battery2"],
    }


def cameras():
    kids = []
    for i, (pos, rot) in enumerate(INTRO_CAMERAS):
        kids.append({"name": f"CamIntro{i}", "id": f"cam{i}", "active": False, "position": r(pos), "rotation": r(rot),
                     "components": [{"type": "VirtualCamera", "priority": 30, "fieldOfView": 55}]})
    return {"name": "IntroCameras", "children": kids}


def build():
    kids = []

    # R0 arrival shaft: the cabin starts 3.6 m up and is lowered by the tutorial's dismissal.
    kids.append(room("R0Shaft", -2, 2, -33, -29, 0, 8, walls="SWE", lamps=[(0, -31)],
                     extra=[block("ShaftHead", (-2.15, 2.6, -29.15), (2.15, 8, -28.85)),
                            block("ShaftDoorWestJamb", (-2.15, 0, -29.15), (-1.25, 2.6, -28.85)),
                            block("ShaftDoorEastJamb", (1.25, 0, -29.15), (2.15, 2.6, -28.85))]))
    kids.append(arrival_cabin())

    # R1 start room.
    r1 = room("R1StartRoom", -5, 5, -29, -14, 0, 4, walls="WE", lamps=[(0, -25), (0, -18)],
              floor_mat=["PlayroomCarpet"])
    r1["children"] += [
        block("SouthWallWest", (-5.15, 0, -29.15), (-2.15, 4, -28.85)),
        block("SouthWallEast", (2.15, 0, -29.15), (5.15, 4, -28.85)),
        block("SouthWallHead", (-2.15, 2.6, -29.15), (2.15, 4, -28.85)),
        {"template": "Pedestal", "name": "RemoteStand", "position": [0, 0.7, -22.5], "scale": [0.6, 1.4, 0.6]},
        {"template": "RemoteControl", "id": "remote", "name": "RemoteControl", "position": [0, 1.6, -22.5],
         "components": [{"type": "BoxCollider", "size": [1.6, 5, 1]},
                        {"type": "Items", "setActiveConditionTrue": ["@battery1", "@battery2"]},
                        {"type": "SavePosItem", "nameItem": "REMOTECONTROL", "objTransform": "@remote"}]},
        block("Shelf", (-4.9, 1.0, -17.6), (-3.6, 1.1, -16.4), materials=["CrateWood"]),
        battery("Battery1", "battery1", (-4, 1.2, -17), 1),
        {"template": "Crate", "name": "EggCrate", "position": [3, 0.45, -19.5], "scale": [0.9, 0.9, 0.9]},
        # The egg on the crate holds key 0; opening it shows the key.
        {"template": "Egg", "name": "Egg", "id": "egg", "position": [3, 0.9, -19.5], "scale": [1.4, 1.4, 1.4],
         "components": [SELECTABLE,
                        {"type": "Egg", "setActiveConditionTrue": ["@key0"]}]},
        {"template": "Key", "id": "key0", "name": "Key0", "position": [3, 1.15, -19.5], "active": False,
         # Wider than the egg around it, so the view finds the key before the opened egg.
         "components": [{"type": "BoxCollider", "size": [5, 30, 5]},
                        {"type": "Key", "id": 0}]},
        {"template": "Crate", "name": "PhoneTable", "position": [-3.5, 0.4, -24], "scale": [0.8, 0.8, 0.8]},
        {"template": "Phone", "name": "Phone", "position": [-3.5, 0.81, -24]},
        {"template": "Pencils", "name": "Pencils", "position": [-3.2, 0.8, -23.8]},
    ]
    kids.append(r1)

    # The key door between the start room and the playroom (reader left of the door).
    kids.append({"template": "KeyDoor", "id": "keyDoor", "name": "KeyDoor", "position": [0, 0, -14],
                 "rotation": [0, 180, 0], "scale": [0.8, 1.04, 1],
                 "overrides": {
                     "Panel": {"components": [{"type": "ButtonDoor", "id": 0},
                                              {"type": "BoxCollider", "size": [3, 3, 1]},
                                              {"type": "MeshRenderer", "materials": ["WarningRed", "Indicator"]}],
                               "scale": [0.4, 0.3, 0.1]},
                     "LeafLeft": {"components": mat(["RustyMetal"])},
                     "LeafRight": {"components": mat(["RustyMetal"])}}})

    kids.append(playroom())
    kids += upper_rooms()

    # Checkpoint and reset objects of the stage.
    kids.append({"name": "AfterIntro", "id": "afterIntro", "active": False,
                 "children": [{"template": "FlickerLamp", "name": "FlickerLamp", "position": [-4, 4, -20]}]})
    kids.append(intro_group())
    kids.append({"name": "RewardTeleports", "children": [
        point("Tele0", "vt1_0", (9, 3.1, 3)), point("Tele1", "vt1_1", (8, 3.1, 7)),
        point("Tele2", "vt1_2", (0, 3.1, 8)), point("Tele3", "vt1_3", (-8, 5.6, 15)),
        point("Tele4", "vt1_4", (6, 5.6, 18.5))]})
    return {"name": "Stage0", "id": "stage0", "position": [0, 0, 0], "active": True, "children": kids}


def intro_group():
    """What the opening shows and the game hides once it is over or skipped: the
    kangaroo that hops in, swings the glass hatch in the west wall open, lays its
    stick on the floor and leaves by the hatch."""
    hops = [(-2, -24), (2, -20), (-3, -17)]
    exits = [(-4.6, -20), (-7, -20)]
    kids = [point(f"IntroHop{i}", f"introHop{i}", (x, 0, z)) for i, (x, z) in enumerate(hops)]
    kids += [point(f"IntroExit{i}", f"introExit{i}", (x, 0, z)) for i, (x, z) in enumerate(exits)]
    # The hatch turns about its south edge, so it opens into the room like a door.
    kids.append({"name": "GlassHatch", "id": "kinhIntro", "position": [-4.9, 0, -20.8], "children": [
        marker("Pane", (0, 0.9, 0.8), (0.06, 1.8, 1.6), ["GlassBlue"], collider=False)]})
    # Where the stick comes to rest: (-4, 0, -19), in the intro group's frame.
    kids.append(point("StickSpot", "stickSpot", (-4, 0.05, -19)))
    kids.append({"template": "KangarooIntro", "name": "IntroKangaroo", "id": "introKangaroo",
                 "position": [1, 0, -27.5],
                 "components": [{"type": "KangarooIntro",
                                 "posMoveKangaroo": [f"@introHop{i}" for i in range(len(hops))],
                                 "posMoveKangarooEndIntro": [f"@introExit{i}" for i in range(len(exits))],
                                 "kinhIntro": "@kinhIntro", "parentKinh": "@introGroup",
                                 "posMoveGayKangaroo": "@stickSpot"}]})
    return {"name": "IntroGroup", "id": "introGroup", "children": kids}


def battery(name, oid, pos, bid):
    """A drone battery; shown once the remote is taken, gone again once both are found."""
    return {"template": "Battery", "name": name, "id": oid, "position": r(pos),
            # Tall enough for the centre of the view to find it from eye height.
            "components": [{"type": "BoxCollider", "size": [5, 6, 5]}, {"type": "Batteries", "id": bid},
                           {"type": "SavePosItem", "nameItem": "BATTERIES", "objTransform": f"@{oid}"}]}


def look_rotation(frm, to):
    """Euler angles (pitch, yaw, 0) that look from `frm` at `to` (+z forward, +x right)."""
    dx, dy, dz = (b - a for a, b in zip(frm, to))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def drone_button(name, oid, pos, rot, type_button, bid, brings):
    return {"template": "DroneButton", "name": name, "id": oid, "position": r(pos), "rotation": r(rot),
            "components": [{"type": "ButtonDoor", "typeButton": type_button, "id": bid,
                            "setActiveConditionTrue": brings}]}


def arming_zone(name, pos, size, button, kind, button_pos):
    """The zone that arms a drone button, with its cut-in camera 3 m back from
    the zone's centre, looking at the button."""
    cam_pos = (pos[0], pos[1] + 1, pos[2])
    return {"template": "ArmingZone", "name": name, "position": r(pos),
            "components": [{"type": "BoxCollider", "size": r(size)},
                           {"type": "BoxActiveButton", "itemButton": f"@{button}", "buttonActive": kind}],
            "overrides": {"Cam": {"position": [0, 1, 0], "rotation": look_rotation(cam_pos, button_pos)}}}


def arrival_cabin():
    """The arrival lift: a 3 x 3 cage under an anchor scaled x100 (its parts at 1/100)."""
    s = 0.01
    def part(name, lo, hi, materials):
        c = [(a + b) / 2 * s for a, b in zip(lo, hi)]
        z = [abs(b - a) * s for a, b in zip(lo, hi)]
        return {"name": name, "position": r(c), "scale": [round(v, 6) for v in z],
                "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": materials},
                               {"type": "BoxCollider"}]}
    cabin = {"name": "Cabin", "id": "arrivalCabin", "position": [0, 0.0301, 0.0138],
             "components": [
                 {"type": "TweenAnimation", "animationType": "LocalMove", "endValueV3": [0, 0.0008, 0],
                  "isRelative": True, "duration": 1.5, "loops": -1, "loopType": "Yoyo", "easeType": "InOutSine"},
                 {"type": "TweenVisualManager"}],
             "children": [
                 part("Floor", (-1.5, -0.1, -1.5), (1.5, 0, 1.5), ["RustyMetal"]),
                 part("BackWall", (-1.5, 0, -1.5), (1.5, 2.4, -1.4), ["RustyMetal"]),
                 part("WestWall", (-1.5, 0, -1.5), (-1.4, 2.4, 1.5), ["RustyMetal"]),
                 part("EastWall", (1.4, 0, -1.5), (1.5, 2.4, 1.5), ["RustyMetal"]),
                 part("Roof", (-1.5, 2.4, -1.5), (1.5, 2.5, 1.5), ["RustyMetal"])]}
    return {"name": "ArrivalLift", "position": [0, 0.59, -32.38], "scale": [100, 100, 100], "children": [cabin]}


def playroom():
    """R2: the playroom and its ledges, 8 m high; the balcony door leads on at 5.5 m."""
    kids = []
    y = 0
    kids.append(block("Floor", (-11, -FLOOR_T, -14), (11, 0, 16), tpl="Floor", materials=["PlayroomCarpet"]))
    kids.append(block("FloorNorthWest", (-11, -FLOOR_T, 16), (-5, 0, 20), tpl="Floor", materials=["PlayroomCarpet"]))
    kids.append(block("FloorNorthEast", (2, -FLOOR_T, 16), (11, 0, 20), tpl="Floor", materials=["PlayroomCarpet"]))
    # The pit under the cloud's run: 2 m deep, red, its floor a fall zone. It runs
    # to the balcony (x 2) so that the 7 m from Ledge C is more than a jump.
    kids.append(block("PitFloor", (-5, -2.5, 16), (2, -2, 20), tpl="Floor", materials=["WarningRed"]))
    kids.append(block("PitWallWest", (-5.15, -2, 16), (-4.85, 0, 20)))
    kids.append(block("PitWallSouth", (-5, -2, 15.85), (2, 0, 16.15)))
    kids.append(block("PitWallEast", (1.85, -2, 16), (2.15, 0, 20)))
    kids.append({"template": "DeadZone", "name": "CloudPitDeath", "id": "cloudPitZone",
                 "position": [-1.5, -1.5, 18], "scale": [7, 1, 4]})
    kids.append(block("Ceiling", (-11.15, 8, -14.15), (11.15, 8.3, 20.15)))
    kids += wall_with_gaps("SouthWall", "x", -14, -11.15, 11.15, y, 8, [door_gap(0, 2.56)])
    kids += wall_with_gaps("NorthWall", "x", 20, -11.15, 11.15, -2, 8 + 0.0, [(8, DOOR_W, 7.5, 7.5 + DOOR_H)])
    kids += wall_with_gaps("WestWall", "z", -11, -14, 20, y, 8, [])
    kids += wall_with_gaps("EastWall", "z", 11, -14, 20, y, 8, [])
    # Ledges: A and B at 3 m, C and the balcony at 5.5 m (a 2 m jump reaches none from below).
    kids.append(block("LedgeA", (6, 0, 0), (11, 3, 8), materials=["LedgeYellow"]))
    kids.append(block("LedgeB", (-3, 0, 6), (3, 3, 12), materials=["LedgeYellow"]))
    kids.append(block("LedgeC", (-11, 0, 12), (-5, 5.5, 20), materials=["LedgeYellow"]))
    kids.append(block("Balcony", (2, 0, 17), (11, 5.5, 20), materials=["LedgeYellow"]))
    kids.append(checkpoint("CheckPoint1", (0, 1.5, -12.5), (2.5, 3, 1), 1))
    # Drone recall chain: the playroom door, Ledge B, Ledge C.
    kids.append({"template": "RecallZone", "name": "RecallZone1", "position": [0, 1.5, -12.5],
                 "components": [{"type": "CheckTeleportDrone", "id": 1, "locationNext": "@recallZone2"}]})
    kids.append({"template": "RecallZone", "name": "RecallZone2", "id": "recallZone2", "active": False,
                 "position": [0.5, 4.5, 7.5], "scale": [7, 3, 3],
                 "components": [{"type": "CheckTeleportDrone", "id": 2, "locationNext": "@recallZone3"}]})
    kids.append({"template": "RecallZone", "name": "RecallZone3", "id": "recallZone3", "active": False,
                 "position": [-8, 7, 14], "scale": [6, 3, 3],
                 "components": [{"type": "CheckTeleportDrone", "id": 3}]})
    kids.append({"template": "Crate", "name": "BatteryCrate", "position": [8, 0.45, -8], "scale": [0.9, 0.9, 0.9]})
    kids.append(battery("Battery2", "battery2", (8, 1.05, -8), 2))
    # Drone buttons: each waits untagged until the player walks into its arming
    # zone, then the drone presses it and it brings the next step.
    kids.append(drone_button("DroneButton1", "droneButton1", (10.8, 6, -4), (0, -90, 0), "SetActiveButton1Map1", 1,
                             ["@springboard", "@cushionOffer"]))
    kids.append(block("Button2Rod", (-3.05, 6.7, 3.95), (-2.95, 8, 4.05), materials=["RustyMetal"]))
    kids.append(drone_button("DroneButton2", "droneButton2", (-3, 6.5, 4), (0, 180, 0), "SetActiveButtonRotAndPos", 2,
                             ["@boxingArm"]))
    kids.append(drone_button("DroneButton3", "droneButton3", (0, 7, 19.6), (0, 0, 0), "SetActiveButtonRotAndPos", 3,
                             ["@toyBox"]))
    kids.append(block("VentTop", (-0.8, 7.7, 18.6), (0.8, 7.9, 19.85), materials=["RustyMetal"]))
    kids.append(block("VentBottom", (-0.8, 6.1, 18.6), (0.8, 6.3, 19.85), materials=["RustyMetal"]))
    kids.append({"template": "Cobweb", "name": "Cobweb", "position": [0, 7, 18.7], "scale": [1.4, 1.4, 1]})
    kids.append(block("Button4Rod", (5.95, 7.9, 11.95), (6.05, 8, 12.05), materials=["RustyMetal"]))
    kids.append(drone_button("DroneButton4", "droneButton4", (6, 7.8, 12), (90, 0, 0), "SetActiveButtonCloud", 4,
                             ["@cloud/Body"]))
    # Arming zones, each where the player arrives before its button.
    kids.append(arming_zone("ArmJumpBoard", (6, 1.5, -6), (3, 3, 3), "droneButton1", "ButtonJumpBoard", (10.8, 6, -4)))
    kids.append(arming_zone("ArmBoxing", (8.5, 4.5, 4.5), (5, 3, 3), "droneButton2", "ButtonBoxing", (-3, 6.5, 4)))
    kids.append(arming_zone("ArmBox", (0, 4.5, 8.5), (6, 3, 3), "droneButton3", "ButtonBox", (0, 7, 19.6)))
    kids.append(arming_zone("ArmCloud", (-8, 7, 16.5), (6, 3, 3), "droneButton4", "ButtonCloud", (6, 7.8, 12)))
    # What the buttons bring: the springboard appears, the boxing arm swings out
    # into a bridge from Ledge A to B, the toy box rises 1.5 m (the step up to
    # Ledge C), the cloud starts to swing between Ledge C and the balcony.
    kids.append({"template": "LaunchPad", "name": "Springboard", "id": "springboard", "position": [9, 0.15, -1],
                 "active": False,
                 "components": [{"type": "SavePosItem", "nameItem": "Bacnhaymap1", "objTransform": "@springboard",
                                 "localPos": [9, 0.15, -1]}]})
    # In front of the springboard, once it is there: the offer to be thrown up
    # without it (when an offer is due).
    kids.append(zone("CushionOffer", (9, 1.5, -3), (2.5, 3, 1),
                     [{"type": "BoxCheckShowPopRewards", "namePopup": "BouncingCushion"}], oid="cushionOffer",
                     active=False))
    kids.append({"name": "BoxingArmHinge", "id": "boxingArm", "position": [3, 3, 7],
                 "components": [{"type": "SetRotation", "stageDotween": "Rotation", "movingShaft": "Y", "roatationY": 90,
                                 "time": 2}],
                 "children": [marker("Arm", (0, 0.15, 2), (1, 0.3, 4), ["CrateWood"])]})
    kids.append({"template": "Sandbag", "name": "Sandbag", "position": [1.5, 5.6, 9.5]})
    for i, (bx, bz) in enumerate([(1.2, 9), (0.5, 11.3), (1.6, 11.4)]):
        kids.append({"template": "LooseBlock", "name": f"LooseBlock{i}", "position": [bx, 3.3, bz]})
    kids.append({"template": "Crate", "name": "ToyBox", "id": "toyBox", "position": [-4, 1.5, 13], "scale": [1.6, 3, 1.6],
                 "components": [
                     # Kept after it ends and restarted whenever the box comes back on (a
                     # revive puts the box back down first): a risen box stays risen.
                     {"type": "TweenAnimation", "enabled": False, "animationType": "LocalMove", "endValueV3": [0, 1.5, 0],
                      "isRelative": True, "duration": 1.5, "loops": 0, "easeType": "OutQuad", "autoKill": False},
                     {"type": "TweenVisualManager", "enabled": False, "onEnableBehaviour": "Restart"},
                     {"type": "SetRotation", "stageDotween": "Position", "tweenAnimation": "@toyBox",
                      "tweenVisual": "@toyBox"},
                     {"type": "SavePosItem", "nameItem": "khoivuongmap1", "objTransform": "@toyBox",
                      "localPos": [-4, 1.5, 13]}]})
    kids.append({"template": "MovingPlatform", "name": "Cloud", "id": "cloud", "position": [-4, 5.35, 18],
                 "overrides": {"Body": {"components": [{"type": "TweenAnimation", "enabled": False},
                                                       {"type": "TweenVisualManager", "enabled": False}]},
                               "Body/Slab": {"components": mat(["CloudWhite"])}}})
    kids += balcony_side_path()
    # The playroom is 8 m high: brighter lamps with a longer reach.
    for i, (lx, lz) in enumerate([(0, -8), (-6, 4), (6, 4), (0, 14), (8, 14), (-8, 16)]):
        kids.append(lamp(f"Lamp{i}", (lx, 8, lz), None, 2.6, 16))
    kids.append(lamp("BalconyLamp", (8, 8, 18.5), None, 2.0, 8))
    return {"name": "R2Playroom", "children": kids}


def balcony_side_path():
    """The spare key on its stand by the balcony's north rail, and the toy cupboard
    at the balcony's east end that takes it: its lock spends the key and shows
    the toy inside."""
    y = 5.5
    out = [marker("KeyStand", (5.5, y + 0.55, 19.4), (0.5, 1.1, 0.5), ["CrateWood"])]
    # A tall selection box, so the key is found looking straight ahead from eye height.
    out.append({"template": "Key", "id": "key1", "name": "SpareKey", "position": [5.5, y + 1.13, 19.4],
                "components": [{"type": "Key", "id": 1}, {"type": "BoxCollider", "size": [4, 40, 5]}]})
    out.append(marker("ToyCupboard", (10.5, y + 1, 18.2), (0.9, 2, 1.6), ["CrateWood"]))
    out.append(marker("CupboardToy", (9.9, y + 1.2, 18.6), (0.3, 0.4, 0.3), ["LedgeYellow"], oid="cupboardToy",
                      collider=False, active=False))
    out.append({"name": "CupboardLock", "id": "cupboardLock", "tag": "Items", "position": [10.0, y + 1.6, 17.9],
                "scale": [0.1, 0.3, 0.3],
                "components": [
                    {"type": "MeshRenderer", "mesh": "Cube", "materials": ["WarningRed", "Indicator"]},
                    {"type": "BoxCollider", "size": [1, 3, 3]},
                    {"type": "ButtonDoor", "statusItem": "SETACTIVE", "typeButton": "ButtonKeyDoor", "id": 1,
                     "doorKey": True, "nameReward": "Door", "setActiveCondition": ["@cupboardToy"],
                     "boxCollider": "@cupboardLock", "changeColorElevator": "@cupboardLock",
                     "colorButtonDoorKey": [[0.15, 0.3, 1, 1], [1, 0.15, 0.1, 1], [0.45, 0.85, 1, 1],
                                            [1, 0.85, 0.1, 1]],
                     "textureBlack": "indicator_black", "textureGreen": "indicator_green",
                     "textureRed": "indicator_red"}]})
    return out


def upper_rooms():
    out = []
    # R3 glass gallery, at the balcony's height.
    out.append(room("R3GlassGallery", 4, 12, 20, 30, 5.5, 4, walls="WE", lamps=[(8, 25)],
                    extra=[
                        # The reveal wheel lights the gallery and arms the glasses wheel, which
                        # swings the glass partition in the north doorway open on its hinge.
                        {"template": "SteeringWheel", "name": "RevealWheel", "id": "revealWheel",
                         "position": [8, 5.5, 23.5],
                         "components": [SELECTABLE, {"type": "SteeringWheel", "cam": "@revealCam", "setAciveObj": "@galleryLights",
                                         "setActiveConditionTrue": ["@glassesWheel"], "stickKangaroo": "@penDoor/Stick"}]},
                        {"name": "RevealCam", "id": "revealCam", "active": False, "position": [8, 8, 23],
                         "rotation": look_rotation((8, 8, 23), (5, 6.7, 28)),
                         "components": [{"type": "VirtualCamera", "priority": 30, "fieldOfView": 55}]},
                        {"name": "GalleryLights", "id": "galleryLights", "active": False,
                         "children": [lamp("Lamp1", (5.5, 9.5, 28), None, 2.2, 8), lamp("Lamp2", (10.5, 9.5, 28), None, 2.2, 8)]},
                        {"template": "SteeringWheel", "name": "GlassesWheel", "id": "glassesWheel", "tag": "Untagged",
                         "position": [4.6, 5.5, 28], "rotation": [0, 90, 0],
                         "components": [SELECTABLE, {"type": "SteeringWheel", "buttonCircle": True, "nameReward": "Wheel",
                                         "glasses": "@partition", "stickKangaroo": "@penDoor/Stick"}]},
                        {"name": "PartitionHinge", "id": "partition", "position": [6.75, 5.5, 29.7], "children": [
                            marker("Partition", (1.25, 1.3, 0), (2.5, 2.6, 0.1), ["GlassBlue"])]}]))
    out[-1]["children"] += wall_with_gaps("NorthWall", "x", 30, 3.85, 12.15, 5.5, 9.5, [door_gap(8)])
    out[-1]["children"].append(block("SouthWallHigh", (3.85, 8, 19.85), (12.15, 9.5, 20.15)))
    # R4 stick corridor to the pen door.
    out.append(room("R4StickCorridor", 6, 10, 30, 44, 5.5, 3.5, walls="WE", lamps=[(8, 34), (8, 41)],
                    extra=[{"template": "LookCutIn", "name": "StickCutIn", "position": [8, 7, 31], "scale": [4, 3, 1],
                            "overrides": {"Cam": {"position": [0, 0.5, 2],
                                                  "rotation": look_rotation((8, 7.5, 33), (8, 6.7, 43.8))}}},
                           {"template": "StickPenDoor", "name": "PenDoor", "id": "penDoor", "position": [8, 5.5, 44],
                            "rotation": [0, -90, 0],
                            # Tall enough for the centre of the view to find it from eye height.
                            "overrides": {"Stick": {"components": [
                                {"type": "BoxCollider", "size": [3, 14, 1]},
                                {"type": "StickKangaru", "kangaroo": "@kangarooRoot/Kangaroo"}]}}}]))
    out[-1]["children"] += wall_with_gaps("NorthWall", "x", 44, 5.85, 10.15, 5.5, 9.0, [door_gap(8)])
    # R5 vestibule.
    out.append(room("R5Vestibule", 6, 10, 44, 48, 5.5, 3.5, walls="WE", lamps=[(8, 46)],
                    extra=[checkpoint("CheckPoint2", (8, 7, 46), (4, 3, 1), 2)]))
    out.append(kangaroo_hall())
    # The cage behind the west lane, where the kangaroo is shut in at the end.
    out.append(room("Cage", 1, 6, 84, 90, 5.5, 4, walls="WEN", lamps=[(3.5, 87)], wall_mat=["RustyMetal"]))
    # R7 plate corridor with its pit.
    y = 5.5
    r7 = room("R7PlateCorridor", 10, 15, 84, 100, y, 4, walls="WE", floor=False, lamps=[(12.5, 87), (12.5, 97)])
    r7["children"] += [
        block("FloorSouth", (10, y - FLOOR_T, 84), (15, y, 90), tpl="Floor"),
        block("FloorNorth", (10, y - FLOOR_T, 94), (15, y, 100), tpl="Floor"),
        block("PitBottom", (10, y - 3.5, 90), (15, y - 3, 94), tpl="Floor", materials=["WarningRed"]),
        block("PitWallSouth", (10, y - 3, 89.85), (15, y, 90.15)),
        block("PitWallNorth", (10, y - 3, 93.85), (15, y, 94.15)),
        {"template": "DeadZone", "name": "PlatePitDeath", "id": "platePitZone", "position": [12.5, y - 2.5, 92],
         "scale": [5, 1, 4]},
        {"template": "FallingPlate", "name": "FallingPlate", "position": [12.5, y - 0.15, 92]}]
    r7["children"] += wall_with_gaps("NorthWall", "x", 100, 9.85, 15.15, y, y + 4, [door_gap(12.5)])
    out.append(r7)
    # R8 slide gallery: two slides in the north wall, the note says which.
    r8 = room("R8SlideGallery", 6, 18, 100, 110, y, 4, walls="WEN", lamps=[(12, 104)],
              extra=[checkpoint("CheckPoint5", (12.5, y + 1.5, 101), (4, 3, 1), 5),
                     # The red slide drops into the spike pit under the gallery; the blue
                     # one runs 34 m down a chute into stage 1's depot.
                     {"template": "SlideChute", "name": "RedSlide", "id": "redSlide", "position": [9, y + 0.2, 108.5],
                      "components": [{"type": "MeshRenderer", "materials": ["WarningRed"]},
                                     {"type": "Slide", "kangarooChild": ["@pitKangaroo"]}],
                      "overrides": {"Ride": {"components": [{"type": "WaypointPath", "points": [
                          [0, 0.2, 0], [0, -0.4, 1.6], [0, -1.6, 2.4], [0, -3, 2.6]]}]}}},
                     {"template": "SlideChute", "name": "BlueSlide", "id": "blueSlide", "position": [15, y + 0.2, 108.5],
                      "components": [{"type": "MeshRenderer", "materials": ["SlideBlue"]},
                                     {"type": "Slide", "slideEndGame": True, "pathSlideNextMap": "@stage1Chute"}]},
                     {"template": "ShowPaper", "name": "NoteBlue", "position": [12, y + 1.6, 109.8],
                      "components": [{"type": "MeshRenderer", "materials": ["NoteBlue"]}]}])
    # The spike pit under the red slide: the ride ends on its spikes.
    r8["children"] += [
        block("SpikePitFloor", (7.5, y - 8.5, 110.2), (10.5, y - 8, 113.2), tpl="Floor", materials=["WarningRed"]),
        {"template": "SpikeCutIn", "name": "SpikeZone", "position": [9, y - 7.5, 111.7], "scale": [3, 1, 3]},
        dict(marker("PitKangaroo", (9, y - 7.2, 112.8), (0.7, 1.6, 0.6), ["KangarooFur"], oid="pitKangaroo",
                    collider=False), active=False)]
    r8["children"] += wall_with_gaps("SouthWallWest", "x", 100, 5.85, 10.15, y, y + 4, [])
    r8["children"] += wall_with_gaps("SouthWallEast", "x", 100, 15, 18.15, y, y + 4, [])
    out.append(r8)
    return out


def kangaroo_hall():
    y = 5.5
    hall = room("R6KangarooHall", 0, 16, 48, 84, y, 5, walls="WE", lamps=[(3.5, 60), (12.5, 60), (3.5, 76), (12.5, 76), (8, 52)])
    k = hall["children"]
    k += wall_with_gaps("SouthWall", "x", 48, -0.15, 16.15, y, y + 5, [door_gap(8)])
    k += wall_with_gaps("NorthWall", "x", 84, -0.15, 16.15, y, y + 5, [door_gap(12.5), door_gap(3.5)])
    # The divider between the kangaroo's west lane and the player's east lane, with its window.
    k.append(block("DividerSouth", (7, y, 56), (9, y + 5, 60)))
    k.append(block("DividerWindowSill", (7, y, 60), (9, y + 1, 64)))
    k.append(block("DividerWindowHead", (7, y + 2.5, 60), (9, y + 5, 64)))
    k.append(block("DividerNorth", (7, y, 64), (9, y + 5, 84)))
    k.append(marker("PenSign", (3.5, y + 3, 83.8), (2, 0.5, 0.1), ["WarningRed"], collider=False))
    # The kangaroo: waits at the west lane's north end, woken at the hall's
    # door, released once the player is in the east lane, and shut in the cage
    # behind the west lane when the player reaches the east lane's end.
    k.append({"template": "Kangaroo", "name": "KangarooRoot", "id": "kangarooRoot", "position": [3.5, y, 80]})
    k.append(point("KangarooRelease", "kangarooRelease", (3.5, y, 62)))
    k.append(point("KangarooCage", "kangarooCage", (3.5, y, 87)))
    kz = "@kangarooRoot/Kangaroo"
    k.append(zone("WakeZone", (8, y + 1.5, 49.5), (16, 3, 1),
                  [{"type": "BoxActiveKangaroo", "checkActive": True, "activeBoxKangaroo": kz,
                    "kangarooMovement": kz}]))
    k.append(zone("DieZone", (3.5, y + 1.5, 67), (7, 3, 22), [{"type": "BoxDieKangaroo", "kangarooMovement": kz,
                                                               "cam": "@dieCam"}]))
    k.append(zone("ReleaseZone", (12.5, y + 1.5, 59), (7, 3, 2),
                  [{"type": "BoxActiveKangaroo", "posKangaroo": "@kangarooRelease", "kangarooMovement": kz,
                    "cam": "@releaseCam"}]))
    k.append(zone("EndZone", (12.5, y + 1.5, 81), (7, 3, 2),
                  [{"type": "BoxEndKangaroo", "kangarooMovement": kz, "posEndKangaroo": "@kangarooCage",
                    "cam": "@endCam"}]))
    for cid, frm, to in [("releaseCam", (11, y + 2.2, 62), (3.5, y + 1, 62)),
                         ("dieCam", (6, y + 2.5, 60), (3.5, y + 1, 70)),
                         ("endCam", (5.5, y + 2.5, 89.5), (3.5, y + 1, 86))]:
        k.append({"name": cid[0].upper() + cid[1:], "id": cid, "active": False, "position": r(frm),
                  "rotation": look_rotation(frm, to),
                  "components": [{"type": "VirtualCamera", "priority": 30, "fieldOfView": 55}]})
    k.append({"template": "FlickerLamp", "name": "FlickerLamp0", "position": [12.5, y + 5, 70]})
    k.append({"template": "FlickerLamp", "name": "FlickerLamp1", "position": [3.5, y + 5, 66]})
    return hall
