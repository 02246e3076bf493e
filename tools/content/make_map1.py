#!/usr/bin/env python3
"""Writes content/templates/maps/Map1.json: the first map's four stages.

The rooms are laid out here as boxes (x a..b, z c..d, floor y, height h) and
turned into floor, wall and ceiling blocks with their doorways cut out, so a
room can be moved or resized by editing one line. Stage coordinates are local
to the stage's root; the map-wide points (checkpoints, load and recall points)
are written in map coordinates. Run from the repository root:

    python3 tools/content/make_map1.py

content/scripts/autoplay.txt and stage*.txt walk these rooms by fixed
distances: moving a spawn point, a pick-up or a doorway means retiming them.
"""
import json
import math
import os

WALL_T = 0.3  # wall and ceiling thickness
FLOOR_T = 0.5
DOOR_W, DOOR_H = 2.5, 2.6

STAGE_ORIGIN = [(0, 0, 0), (100, 0, 0), (200, 0, 0), (300, 0, 0)]


# The use button takes only objects with a renderer; the egg and the wheels
# draw through their parts, so their roots get one that is switched off.
SELECTABLE = {"type": "MeshRenderer", "enabled": False}


def r(v):
    return [round(float(c), 4) for c in v]


def mat(materials):
    return [{"type": "MeshRenderer", "materials": materials}]


def block(name, lo, hi, tpl="Wall", materials=None, **extra):
    """A solid box from corner lo to corner hi."""
    centre = [(a + b) / 2 for a, b in zip(lo, hi)]
    size = [abs(b - a) for a, b in zip(lo, hi)]
    o = {"template": tpl, "name": name, "position": r(centre), "scale": r(size)}
    if materials:
        o["components"] = mat(materials)
    o.update(extra)
    return o


def wall_with_gaps(name, axis, fixed, a0, a1, y0, y1, gaps, materials=None):
    """A wall along `axis` ('x' or 'z') at the other coordinate `fixed`, from a0
    to a1 and y0 to y1, with doorways gaps = [(centre, width, bottom, top)]
    (bottom/top relative to y0)."""
    out = []
    cuts = sorted(gaps)
    pos = a0
    n = 0

    def piece(lo_a, hi_a, lo_y, hi_y):
        nonlocal n
        if hi_a - lo_a < 1e-3 or hi_y - lo_y < 1e-3:
            return
        t = WALL_T / 2
        if axis == "x":
            lo, hi = (lo_a, lo_y, fixed - t), (hi_a, hi_y, fixed + t)
        else:
            lo, hi = (fixed - t, lo_y, lo_a), (fixed + t, hi_y, hi_a)
        out.append(block(f"{name}{n}", lo, hi, materials=materials))
        n += 1

    for (c, w, bottom, top) in cuts:
        g0, g1 = c - w / 2, c + w / 2
        piece(pos, g0, y0, y1)
        piece(g0, g1, y0, y0 + bottom)  # sill
        piece(g0, g1, y0 + top, y1)  # lintel
        pos = g1
    piece(pos, a1, y0, y1)
    return out


def room(name, x0, x1, z0, z1, y, h, doors=None, walls="NSWE", floor=True, ceiling=True,
         floor_mat=None, wall_mat=None, lamps=(), lamp_color=None, extra=()):
    """A room: floor top at y, ceiling at y+h. doors: {side: [(centre, width, bottom, top)]}."""
    doors = doors or {}
    kids = []
    if floor:
        kids.append(block("Floor", (x0, y - FLOOR_T, z0), (x1, y, z1), tpl="Floor", materials=floor_mat))
    if ceiling:
        kids.append(block("Ceiling", (x0 - WALL_T / 2, y + h, z0 - WALL_T / 2),
                          (x1 + WALL_T / 2, y + h + WALL_T, z1 + WALL_T / 2)))
    if "S" in walls:
        kids += wall_with_gaps("SouthWall", "x", z0, x0 - WALL_T / 2, x1 + WALL_T / 2, y, y + h, doors.get("S", []), wall_mat)
    if "N" in walls:
        kids += wall_with_gaps("NorthWall", "x", z1, x0 - WALL_T / 2, x1 + WALL_T / 2, y, y + h, doors.get("N", []), wall_mat)
    if "W" in walls:
        kids += wall_with_gaps("WestWall", "z", x0, z0, z1, y, y + h, doors.get("W", []), wall_mat)
    if "E" in walls:
        kids += wall_with_gaps("EastWall", "z", x1, z0, z1, y, y + h, doors.get("E", []), wall_mat)
    for i, (lx, lz) in enumerate(lamps):
        kids.append(lamp(f"Lamp{i}", (lx, y + h, lz), lamp_color))
    kids += list(extra)
    return {"name": name, "children": kids}


def lamp(name, pos, color=None, intensity=None, rng=None):
    o = {"template": "Lamp", "name": name, "position": r(pos)}
    if color or intensity or rng:
        light = {"type": "Light", "color": color or [1, 0.82, 0.6, 1], "intensity": intensity or 1.6,
                 "range": rng or 11}
        bulb = {"components": [light]}
        if color:
            bulb["components"].insert(0, {"type": "MeshRenderer", "materials": ["WarningRed"]})
        o["overrides"] = {"Bulb": bulb}
    return o


def door_gap(centre, width=DOOR_W, height=DOOR_H, sill=0.0):
    return (centre, width, sill, sill + height)


def point(name, oid, pos):
    return {"name": name, "id": oid, "position": r(pos)}


def zone(name, pos, size, comps, oid=None, active=True):
    o = {"name": name, "position": r(pos),
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": r(size)}] + comps}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    return o


def checkpoint(name, pos, size, index):
    return zone(name, pos, size, [{"type": "SpawnAgainPlayer", "vtSpawn": index}])


def marker(name, pos, size, materials, oid=None, collider=True, **extra):
    """A visible greybox object (pick-up stand-in, prop, sign)."""
    comps = [{"type": "MeshRenderer", "mesh": "Cube", "materials": materials}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"name": name, "position": r(pos), "scale": r(size), "components": comps}
    if oid:
        o["id"] = oid
    o.update(extra)
    return o


# ---------------------------------------------------------------- stage 0
def stage0():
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
                 "components": [{"type": "SetRotation", "stageDotween": "Rotation", "roatationY": 90, "time": 2}],
                 "children": [marker("Arm", (0, 0.15, 2), (1, 0.3, 4), ["CrateWood"])]})
    kids.append({"template": "Sandbag", "name": "Sandbag", "position": [1.5, 5.6, 9.5]})
    for i, (bx, bz) in enumerate([(1.2, 9), (0.5, 11.3), (1.6, 11.4)]):
        kids.append({"template": "LooseBlock", "name": f"LooseBlock{i}", "position": [bx, 3.3, bz]})
    kids.append({"template": "Crate", "name": "ToyBox", "id": "toyBox", "position": [-4, 1.5, 13], "scale": [1.6, 3, 1.6],
                 "components": [
                     {"type": "TweenAnimation", "enabled": False, "animationType": "LocalMove", "endValueV3": [0, 1.5, 0],
                      "isRelative": True, "duration": 1.5, "loops": 0, "easeType": "OutQuad"},
                     {"type": "SetRotation", "stageDotween": "Position", "tweenAnimation": "@toyBox"},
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
                      "components": [{"type": "MeshRenderer", "materials": ["SlideBlue"]}]}])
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


# ---------------------------------------------------------------- stages 1-3
def stage1():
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


def stage2():
    kids = [room("R0Lobby", -6, 6, 30, 44, 0, 4, lamps=[(0, 37)]),
            point("Flower", "flower3", (-9, 5.5, 15))]
    return {"name": "Stage2", "id": "stage2", "position": [200, 0, 0], "active": False, "children": kids}


def stage3():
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
                      "Monster": {"position": [0, 0, 24]},
                      "Monster/Body": {"components": mat(["MonsterSkin"])}}})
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


# ---------------------------------------------------------------- map-wide
CHECKPOINTS = [
    [(0, 0.1, -27), (0, 0.1, -11), (8, 5.6, 46.5), (12.5, 5.6, 58), (12.5, 5.6, 86), (12, 5.6, 102)],
    [(0, 0.1, -25), (10, 0.9, 1)],
    [(0, 0.1, 40), (0, 0.1, 8), (0, 0.1, -3.5), (0, 0.1, -34)],
    [(0, 0.1, -28), (0, 0.6, 8), (0, 0.1, 40)],
]
RECALL = [
    [(-3.5, 1.6, -26.5), (0, 1.6, -8), (0, 4.6, 9), (6, 7, 18)],
    [(1.5, 1.5, -25), (4, 2, -12), (10, 2.5, 1), (10, 2.5, 1)],
    [(2, 1.5, 38), (0, 2, 20), (0, 2, -20), (0, 3, -48)],
    [(2, 1.5, -28), (0, 2, -10), (0, 3, 8), (0, 3, 40)],
]
LOAD_PLAYER = [(0, 3.7, -31), (0, 0.1, -25), (0, 0.1, 40), (0, 0.1, -28)]
LOAD_DRONE = [(-3.5, 1.6, -26.5), (1.5, 1.5, -25), (2, 1.5, 41), (2, 1.5, -28)]


def world(stage, p):
    o = STAGE_ORIGIN[stage]
    return (o[0] + p[0], o[1] + p[1], o[2] + p[2])


def points():
    kids = []
    for s in range(4):
        kids.append(point(f"LoadPlayer{s}", f"loadP{s}", world(s, LOAD_PLAYER[s])))
        kids.append(point(f"LoadDrone{s}", f"loadD{s}", world(s, LOAD_DRONE[s])))
        for i, p in enumerate(CHECKPOINTS[s]):
            kids.append(point(f"Checkpoint{s}_{i}", f"cp{s}_{i}", world(s, p)))
        for i, p in enumerate(RECALL[s]):
            kids.append(point(f"DroneRecall{s}_{i}", f"tele{s}_{i}", world(s, p)))
    return {"name": "Points", "children": kids}


INTRO_CAMERAS = [  # cabin, start room, hatch, stick, exit, remote, key door
    ((0, 5.2, -29.6), (25, 180, 0)), ((3.5, 2.6, -27), (12, -20, 0)), ((-1.5, 2.2, -22), (8, -70, 0)),
    ((-2, 1.6, -21), (35, -40, 0)), ((-2, 2.4, -23), (6, -20, 0)), ((1.5, 2.2, -25), (20, -30, 0)),
    ((0, 2.2, -19), (10, 0, 0))]


def cameras():
    kids = []
    for i, (pos, rot) in enumerate(INTRO_CAMERAS):
        kids.append({"name": f"CamIntro{i}", "id": f"cam{i}", "active": False, "position": r(pos), "rotation": r(rot),
                     "components": [{"type": "VirtualCamera", "priority": 30, "fieldOfView": 55}]})
    return {"name": "IntroCameras", "children": kids}


def controller():
    return {
        "type": "MapController",
        "pointMoveAI": [f"@wobwob/Waypoints/WP{i}" for i in range(4)],
        "vTPosTeleDrone": [{"posTele": [f"@tele{s}_{i}" for i in range(len(RECALL[s]))]} for s in range(4)],
        "spawnAgains": [{"pointSpawn": [f"@cp{s}_{i}" for i in range(len(CHECKPOINTS[s]))]} for s in range(4)],
        "spawnAgainRotations": [{"rotSpawn": [[0, -180 if s == 2 else 0]] * len(CHECKPOINTS[s])} for s in range(4)],
        "posLoadPlayerGame": [f"@loadP{s}" for s in range(4)],
        "posLoadDroneGame": [f"@loadD{s}" for s in range(4)],
        "spawnPlayer": "@loadP0",
        "posDrone": "@loadD0",
        "mapActive": [f"@stage{s}" for s in range(4)],
        "elevatorMap1": "@arrivalCabin",
        "kangarooChild": ["@pitKangaroo"],
        "doorNotBreak": ["@doorWhole"],
        "doorBreak": ["@doorBroken"],
        "kangarooMap2": "@kangaroo2",
        "boxEndGameMap2": "@boxEnd2",
        "setActiveTrueObj": ["@kangarooRoot", "@boxEnd2"],
        "removeObj": [],
        "camIntro": [f"@cam{i}" for i in range(len(INTRO_CAMERAS))],
        "activeFalse": ["@introGroup"],
        "activeTrue": "@afterIntro",
        "vtTeleMap1": [f"@vt1_{i}" for i in range(5)],
        "batteriesMap1": ["@battery1", "@battery2"],
        "batteriesMap2": ["@bat2_0", "@bat2_1"],
        "toysPickMap2": [f"@toyPick{i}" for i in range(3)],
        "toysReleaseMap2": [f"@toyRel{i}" for i in range(3)],
        "flowerMap3": "@flower3",
        "enemyController": "@wobwob/Monster",
    }


HEADER = """// The first map: four stages in a row, each under its own root, with their
// load, checkpoint and drone recall points and the seven opening cameras.
// Stage 0 (the playroom) has its rooms laid out; stage 3 ends the map with
// the lift. Written by tools/content/make_map1.py: edit the script, not this
// file. The shipped scripts in content/scripts/ walk these rooms by fixed
// distances, so moving a spawn, a pick-up or a doorway means retiming them.
"""


def main():
    tpl = {"name": "Map1", "components": [controller(), {"type": "NavMeshSurface"}],
           "children": [stage0(), stage1(), stage2(), stage3(), points(), cameras()]}
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "content", "templates", "maps", "Map1.json")
    with open(out, "w") as f:
        f.write(HEADER)
        json.dump(tpl, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
