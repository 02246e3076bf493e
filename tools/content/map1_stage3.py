"""Stage 3, the pump works: its rooms under the stage root (stage coordinates), its load,
checkpoint and drone recall points (map coordinates are made by make_map1.py
from these stage-local ones) and the map controller fields it owns.

The run: the landing, the pump room (wiper switches, drawers and the key to
the lock panel), the thorn door, the thorn and pole hall, the vestibule, and
the lift hall, where the monster breaks out of its den and patrols the west
lane while the player keeps to the east one and rides the lift down to the
end of the map."""
from map1_common import *  # noqa: F401,F403 (the shared building blocks)

LOAD_PLAYER = (0, 0.1, -28)
LOAD_DRONE = (2, 1.5, -28)
CHECKPOINTS = [(0, 0.1, -28), (0, 0.6, 8), (0, 0.9, 40)]
# The yaw a revive at each checkpoint faces.
SPAWN_YAWS = [0] * len(CHECKPOINTS)
RECALL = [(2, 1.5, -28), (0, 2, -10), (0, 3, 8), (0, 3, 40)]


# The thorn field: 4 columns across x, 6 rows along z over z 10..30.
THORN_COLS = [-6, -2, 2, 6]
THORN_ROWS = [10 + 20 / 6 * (k + 0.5) for k in range(6)]
THORN_W, THORN_D = 3.9, 20 / 6 - 0.1
# Three groups of three poles, dropping in this order, in one lane down the hall's middle.
POLE_GROUPS = [[13.6, 14.8, 16.0], [19.6, 20.8, 22.0], [25.6, 26.8, 28.0]]
POLE_W, POLE_TOP = 1.2, 1.0
FAN_ZS = [17.8, 23.8]  # over the gaps between the groups
SILL = 0.8  # the vestibule's floor and the hall's exit platform

# The monster's beats: group 0 down the west lane, group 1 (after the middle
# zone) with a swing out of the den's corner.
WOBWOB_GROUPS = [[(-8, 74), (-8, 66), (-8, 58), (-8, 50)], [(-8, 74), (-4, 72), (-8, 64), (-8, 58)]]


def controller():
    """MapController fields this stage fills (lists are joined across stages)."""
    return {
        "pointMoveAI": [f"@wobwob0_{i}" for i in range(4)],
        "enemyController": "@wobwob/Monster",
        "drawerParent": "@s3Chest/Drawer0",
        "lockCircle": "@s3Dial/Dial",
    }


def wiper_switch(name, oid, pos, rot, role, fields, armed_later):
    """One of the wiper puzzle's switches. The two the master arms start
    "Untagged" with a black indicator."""
    fields = dict(fields, wipersMap4=role)
    o = {"template": "WiperSwitch", "name": name, "id": oid, "position": r(pos), "rotation": r(rot),
         "overrides": {"": {"components": [dict({"type": "ButtonDoor"}, **fields)]}}}
    if armed_later:
        o["tag"] = "Untagged"
        o["overrides"]["Lever"] = {"components": [{"type": "MeshRenderer",
                                                   "materials": ["RustyMetal", "IndicatorOff"]}]}
    return o


def pump_room():
    """R1: the wiper master by the door, the valve's switch and the valve on the
    west wall, the pump button and the chest of drawers on the east, the two
    test tubes filling the archway to the thorn door, and the lock panel and the
    dial on the stub wall beside the vault."""
    y, h = 0, 7
    kids = []
    kids += wall_with_gaps("SouthWall", "x", -22, -12.15, 12.15, y, h, [(0, 3, 0, 3)])
    # North wall: the archway the tubes fill (x -2.5..2.5) and the vault's doorway.
    kids += wall_with_gaps("NorthWall", "x", 2, -12.15, 12.15, y, h, [(0, 5, 0, 2.7), (10, 2.5, 0, 2.6)])
    lights = [lamp(f"PumpLight{i}", (x, h, z), intensity=2.0, rng=14) for i, (x, z) in
              enumerate([(-7, -15), (7, -15), (-7, -4), (7, -4)])]
    kids.append({"name": "PumpLights", "id": "s3PumpLights", "active": False, "children": lights})
    kids.append(lamp("NightLight", (0, h, -12), color=[0.5, 0.55, 0.7, 1], intensity=0.9, rng=16))

    # Switch fronts face the template's -Z: turned to face into the room.
    kids.append(wiper_switch("MasterWipers", "s3Master", (-3, 1.2, -21.83), (0, 180, 0), "MASTERWIPERS",
                             {"m_steeringWheelWipers": "@s3ValveSwitch", "m_btnWipers": "@s3PumpButton",
                              "setActiveConditionTrue": ["@s3PumpLights"]}, False))
    kids.append(wiper_switch("ValveSwitch", "s3ValveSwitch", (-11.83, 1.2, -12), (0, -90, 0), "STEERINGWHEELWIPERS",
                             {"m_masterWipers": "@s3Master", "setAciveObj": "@s3Valve/Wheel"}, True))
    kids.append(wiper_switch("PumpButton", "s3PumpButton", (11.83, 1.2, -12), (0, 90, 0), "BUTTONWIPERS",
                             {"m_masterWipers": "@s3Master", "setAciveObj": "@s3LockPanel"}, True))

    # The valve drains both tubes and the sump by the pump.
    kids.append({"template": "Valve", "name": "Valve", "id": "s3Valve", "position": [-10, 1, -8],
                 "overrides": {"Wheel": {"components": [
                     {"type": "SteeringWheelMap4",
                      "m_arrWaterLevel": ["@s3TubeA/Tube/Water", "@s3TubeB/Tube/Water", "@s3Sump"],
                      "m_waterLevel": "@s3TubeA/Tube/Water",
                      "m_steeringWheelWipers": "@s3ValveSwitch", "m_btnWipers": "@s3PumpButton"}]}}})
    kids.append(block("TubePipe", (-10.1, 0.1, -8.1), (-2.5, 0.3, -7.9), materials=["RustyMetal"]))
    kids.append(block("TubePipeNorth", (-2.7, 0.1, -8.1), (-2.5, 0.3, 1), materials=["RustyMetal"]))
    kids.append(block("SumpRim", (-9.2, 0, -4.2), (-6.8, 0.15, -1.8), materials=["RustyMetal"]))
    kids.append({"name": "Sump", "id": "s3Sump", "position": [-8, 0.15, -3],
                 "children": [block("Water", (-1, -0.1, -1), (1, 0.02, 1), materials=["Water"])]})
    for oid, x in (("s3TubeA", -1.25), ("s3TubeB", 1.25)):
        kids.append({"template": "TestTube", "name": "Tube" + oid[-1], "id": oid, "position": [x, 0, 2]})

    kids.append({"template": "DrawerChest", "name": "DrawerChest", "id": "s3Chest", "position": [11.45, 0, -4],
                 "rotation": [0, -90, 0],
                 "overrides": {"Drawer7/Body": {"children": [
                     {"template": "Key", "id": "s3Key3", "name": "Key3", "position": [0, 0, 0.34],
                      "scale": [0.3, 0.8, 0.2],
                      "overrides": {"": {"components": [{"type": "Key", "id": 3}]}, "Arrow": {"active": False}}}]}}})

    # The stub wall by the vault: the panel and the dial on its east face, the player's side.
    kids.append(block("DialWall", (6.7, 0, 0.3), (7.0, 3, 1.85), materials=["WallConcrete"]))
    kids.append({"template": "LockPanel", "name": "LockPanel", "id": "s3LockPanel", "position": [7.04, 1.4, 0.7],
                 "rotation": [0, -90, 0],
                 "overrides": {"": {"components": [{"type": "ButtonDoor", "id": 3, "setAciveObj": "@s3Dial/Dial"}]}}})
    kids.append({"template": "LockDial", "name": "LockDial", "id": "s3Dial", "position": [7.06, 1.5, 1.35],
                 "overrides": {"Dial": {"components": [
                     {"type": "LockCircle", "animMove": ["@s3VaultHinge"], "m_btnWipers": "@s3PumpButton",
                      # Into the vault, away from the player at the dial.
                      "distanceMove": -100}]}}})

    kids.append({"template": "Crate", "name": "PumpHousing", "position": [-5, 0.75, -17], "scale": [3, 1.5, 2]})
    kids.append({"template": "Crate", "name": "PumpMotor", "position": [5, 0.6, -17], "scale": [2, 1.2, 1.6]})
    # The turning fixture on the west wall: a warning wheel that flips every ten seconds.
    kids.append({"name": "WarningWheel", "position": [-11.8, 4, -2], "rotation": [0, 90, 0],
                 "components": [{"type": "SetBonCau"}],
                 "children": [block("Rim", (-0.6, -0.6, -0.05), (0.6, 0.6, 0.05), materials=["WarningRed"]),
                              block("Spoke", (-0.08, -0.6, -0.1), (0.08, 0.6, 0.1), materials=["RustyMetal"])]})
    kids.append({"template": "RecallZone", "name": "RecallZone1", "position": [0, 1.5, -20.5],
                 "components": [{"type": "CheckTeleportDrone", "id": 1, "locationNext": "@s3recall2"}]})
    return room("R1PumpRoom", -12, 12, -22, 2, y, h, walls="WE", floor_mat=["FloorTiles"],
                wall_mat=["WallConcrete"], extra=kids)


def passage_and_vault():
    """The short passage from the archway to the thorn door, and the vault east of it."""
    kids = [block("PassageFloor", (-2.5, -FLOOR_T, 2), (2.5, 0, 6), tpl="Floor"),
            block("PassageWestWall", (-2.65, 0, 2), (-2.35, 4, 6)),
            block("PassageEastWall", (2.35, 0, 2), (2.65, 4, 6)),
            block("PassageCeiling", (-2.65, 4, 2), (2.65, 4.3, 6)),
            # Half-way up to the thorn hall's entry platform (0.5): a step the walk takes.
            block("PassageStep", (-2.35, 0, 3.8), (2.35, 0.25, 6), materials=["WallConcrete"]),
            block("VaultFloor", (4, -FLOOR_T, 2), (12, 0, 6), tpl="Floor"),
            block("VaultWest", (3.85, 0, 2), (4.15, 3, 6)),
            block("VaultNorth", (4, 0, 5.85), (12, 3, 6.15)),
            block("VaultCeiling", (4, 3, 2), (12, 3.3, 6)),
            {"name": "VaultHinge", "id": "s3VaultHinge", "position": [8.75, 0, 2.1], "components": [{"type": "NavGate"}],
             "children": [block("VaultDoor", (0, 0, -0.08), (2.5, 2.6, 0.08), materials=["RustyMetal"])]},
            block("HammerShelf", (9, 0, 4.8), (11, 1, 5.6), materials=["CrateWood"]),
            {"template": "Hammer", "name": "Hammer", "position": [10, 1, 5.2]}]
    return {"name": "PassageAndVault", "children": kids}


def thorn_door():
    """The door into the thorn hall: opening it moves the retry point to the hall's entry."""
    return {"template": "ButtonDoor", "name": "ThornDoor", "id": "s3ThornDoor", "position": [0, 0, 6],
            "overrides": {
                "Button": {"position": [1.9, 1.3, -0.3],
                           "components": [{"type": "ButtonDoor", "checkRevive": True, "idRevive": 1,
                                           "nameReward": "Door"}]},
                "Hinge": {"position": [-1.25, 0, 0]},
                "Hinge/Leaf": {"position": [1.25, 1.3, 0], "scale": [2.5, 2.6, 0.15],
                               "components": [{"type": "MeshRenderer", "materials": ["RustyMetal"]}]}}}


def thorn_field():
    """Twenty-four thorns over the hall's floor, their triggers 0.05 below it at
    rest, each with a warning marker; a poke lifts a thorn 0.1 out of the floor."""
    thorns, markers = [], []
    n = 0
    for z in THORN_ROWS:
        for x in THORN_COLS:
            spikes = [{"name": f"Spike{s}", "position": [sx, -0.5, sz], "scale": [0.06, 2.0, 0.07],
                       "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["RustyMetal"]}]}
                      for s, (sx, sz) in enumerate([(-0.3, -0.25), (0.05, 0.2), (0.32, -0.1)])]
            thorns.append({
                "name": f"Thorn{n}", "id": f"s3thorn{n}", "position": r((x, 0, z - 20)),
                "scale": r((THORN_W, 0.1, THORN_D)),
                "components": [
                    {"type": "MeshRenderer", "mesh": "Cube", "materials": ["RustyMetal"]},
                    {"type": "BoxCollider", "isTrigger": True, "center": [0, -1, 0], "size": [1, 1, 1]},
                    {"type": "SharpThorn", "m_lstTextureSharpThorn": ["indicator_red", "rusty_metal"],
                     "m_useless": f"@s3thornTimer{n}"}],
                "children": spikes + [{"name": "PokeTimer", "id": f"s3thornTimer{n}"}]})
            markers.append({"name": f"Warning{n}", "id": f"s3thornMarker{n}", "active": False,
                            "position": r((x, 0.07, z - 20)), "scale": r((THORN_W - 0.6, 0.02, THORN_D - 0.6)),
                            "components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["WarningRed"]}]})
            n += 1
    field = {"name": "ThornField", "id": "s3ThornField",
             "components": [{"type": "SharpThornControl", "m_lstSharpThorn": [f"@s3thorn{i}" for i in range(n)],
                             "m_lstImageWarningThorn": [f"@s3thornMarker{i}" for i in range(n)]}],
             "children": thorns}
    return field, {"name": "ThornWarnings", "children": markers}


def poles():
    """Nine poles in three groups, each hidden 2 m above where it lands, with a
    shadow on the floor under it; the last one opens the road out."""
    kids = [{"name": "FallTimer", "id": "s3FallTimer"}]
    groups, shadows = [], []
    n = 0
    for g, zs in enumerate(POLE_GROUPS):
        group = []
        for z in zs:
            last = g == len(POLE_GROUPS) - 1 and z == zs[-1]
            kids.append({
                "name": f"Pole{n}", "id": f"s3pole{n}", "active": False, "position": r((0, 2, z - 20)),
                "components": [
                    {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.295, 0], "size": [1.1, 2.0, 1.1]},
                    {"type": "JumpingPole", "m_sharpThornControl": "@s3ThornField", "m_jumpingPoleControl": "@s3Poles",
                     "m_distanceMoveThorn": 0.05, "checkMoveRoad": last}],
                "children": [{"name": "Body", "position": [0, POLE_TOP / 2, 0], "scale": [POLE_W, POLE_TOP / 2, POLE_W],
                              "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["WallConcrete"]},
                                             {"type": "BoxCollider", "size": [1, 2, 1]}]}]})
            shadows.append({"name": f"Shadow{n}", "id": f"s3poleShadow{n}", "active": False,
                            "position": r((0, 0.16, z - 20)), "scale": [POLE_W, 0.01, POLE_W],
                            "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "materials": ["IndicatorOff"]}]})
            group.append(f"@s3pole{n}")
            n += 1
        groups.append({"m_lstJumpingPole": group})
    road_z0, road_z1 = POLE_GROUPS[-1][-1] + POLE_W / 2 - 20, 30 - 20
    kids.append(block("Road", (-0.7, SILL - 0.1, road_z0), (0.7, 0.9, road_z1 + 0.05), materials=["WallConcrete"],
                      id="s3Road", active=False))
    kids += shadows
    return {"name": "Poles", "id": "s3Poles",
            "components": [{"type": "JumpingPoleControl", "jumpingPoles": groups,
                            "m_lstObjShadow": [f"@s3poleShadow{i}" for i in range(n)], "m_lstObjWall": ["@s3Road"],
                            "m_useless": "@s3FallTimer"}],
            "children": kids}


def fans():
    """Two fans on the east wall blowing west across the gaps between the pole
    groups, 4 s on and 3 s off; the wind shows as a spray of dust."""
    out = []
    for i, z in enumerate(FAN_ZS):
        out.append({"template": "Fan", "name": f"Fan{i}", "position": [7.75, 2.2, z], "rotation": [0, 180, 0],
                    "overrides": {
                        "": {"components": [{"type": "Fan", "timePlay": 4, "timeStop": 3, "playFan": True}]},
                        "WindZone": {"position": [4, -0.7, 0],
                                     "components": [{"type": "BoxCollider", "size": [9, 3, 2.2]},
                                                    {"type": "FanAddForce", "speedFan": 5}]},
                        "Wind": {"position": [0.4, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
                                 "components": [{"type": "MeshRenderer", "enabled": False},
                                                {"type": "ParticleEmitter", "rateOverTime": 45, "maxParticles": 260,
                                                 "startLifetime": [1.2, 1.8], "startSpeed": [5, 7],
                                                 "spreadAngle": 12, "shapeRadius": 0.5, "startSize": 0.08,
                                                 "endSize": 0.2, "startColor": [0.8, 0.8, 0.75, 0.45],
                                                 "endColor": [0.7, 0.7, 0.7, 0], "randomSeed": 11 + i}]}}})
    return out


def thorn_hall():
    """R2: the entry platform behind the thorn door, the field of thorns, the poles
    dropping over it, the fans, and the exit platform up to the vestibule."""
    y, h = 0, 6
    anchor = 20  # the field and the poles hang from the hall's middle
    field, warnings = thorn_field()
    kids = []
    kids += wall_with_gaps("SouthWall", "x", 6, -8.15, 8.15, y, h, [door_gap(0)])
    kids += wall_with_gaps("NorthWall", "x", 34, -8.15, 8.15, y, h, [(0, 4, SILL, SILL + 3)])
    kids.append(block("EntryPlatform", (-8, 0, 6), (8, 0.5, 10), materials=["WallConcrete"]))
    kids.append(block("ExitPlatform", (-8, 0, 30), (8, SILL, 34), materials=["WallConcrete"]))
    kids.append(zone("ThornEntry", (0, 1.5, 9.6), (16, 2, 0.6),
                     [{"type": "BoxActiveMiniGameThorn", "m_sharpThornControl": "@s3ThornField",
                       "m_jumpingPoleControl": "@s3Poles"}]))
    kids.append({"name": "FieldAnchor", "position": [0, 0, anchor], "children": [field, warnings, poles()]})
    kids += fans()
    kids.append({"template": "RecallZone", "name": "RecallZone2", "id": "s3recall2", "active": False,
                 "position": [0, 1.5, 7.5], "scale": [4, 3, 1],
                 "components": [{"type": "CheckTeleportDrone", "id": 2, "locationNext": "@s3recall3"}]})
    for i, z in enumerate([12, 20, 28]):
        kids.append(lamp(f"HallLamp{i}", (0, h, z), color=[1, 0.35, 0.25, 1], intensity=1.6, rng=12))
    return room("R2ThornHall", -8, 8, 6, 34, y, h, walls="WE", floor_mat=["FloorTiles"], wall_mat=["WallConcrete"],
                extra=kids)


def vestibule():
    """R3: up on the sill, out of the monster's reach; the checkpoint, and the
    sliding double door into the lift hall."""
    y = SILL
    kids = [checkpoint("CheckPoint2", (0, y + 1.5, 35), (8, 3, 1), 2),
            {"template": "RecallZone", "name": "RecallZone3", "id": "s3recall3", "active": False,
             "position": [0, y + 1.5, 36], "scale": [8, 3, 1], "components": [{"type": "CheckTeleportDrone", "id": 3}]},
            zone("HallDoorZone", (0, y + 1.5, 44), (4, 3, 2),
                 [{"type": "BoxAnimDoor", "door": ["@hallLeafW", "@hallLeafE"], "timeMove": 1, "distanceMove": 1.4}]),
            # Leaves slide along the door's local z, which runs along the wall (world x).
            {"name": "HallDoor", "position": [0, y, 46], "rotation": [0, 90, 0], "children": [
                block("LeafW", (-0.15, 0, -1.3), (0.15, 2.6, 0), materials=["RustyMetal"], id="hallLeafW"),
                block("LeafE", (-0.15, 0, 0), (0.15, 2.6, 1.3), materials=["RustyMetal"], id="hallLeafE")]}]
    return room("R3Vestibule", -4, 4, 34, 46, y, 3.6, walls="WE", lamps=[(0, 40)], floor_mat=["FloorTiles"], extra=kids)


def wobwob():
    """The monster in its den, its two beats and the kill camera; frozen and
    switched off until the player comes into the hall."""
    points = []
    for g, group in enumerate(WOBWOB_GROUPS):
        for i, (x, z) in enumerate(group):
            points.append(point(f"WP{g}_{i}", f"wobwob{g}_{i}", (x, 0, z)))
    return [
        {"template": "PatrollingMonster", "name": "WobWob", "id": "wobwob", "position": [0, 0, 0],
         "overrides": {
             "Monster": {"active": False, "position": [-9, 0, 74],
                         "components": [
                             {"type": "PathAgent", "maxSpeed": 3.5},
                             {"type": "Animator", "controller": "WobWob", "enabled": False},
                             {"type": "EnemyController", "monsterType": "WOBWOB", "monsterName": "MOVE2POINT",
                              "pointMoves": [{"point": [f"@wobwob{g}_{i}" for i in range(4)]} for g in range(2)]}]}}},
        {"name": "WobWobBeats", "children": points}]


def den():
    """The den in the hall's north-west corner and the door the monster bursts."""
    door = {"name": "DenDoor", "id": "s3DenDoor", "position": [-9.25, 0, 70],
            "components": [{"type": "Animator", "controller": "DenDoor", "enabled": False}, {"type": "NavGate"}],
            "children": [block("Leaf", (0, 0, -0.08), (2.5, 2.6, 0.08), materials=["RustyMetal"])]}
    burst = zone("DenDoorZone", (-8, 1.2, 70.9), (2.5, 2.4, 1.2),
                 [{"type": "BoxRotAndMoveDoor", "typeBox": "MOVE", "animatorDoor": "@s3DenDoor"}])
    walls = wall_with_gaps("DenSouth", "x", 70, -12, -6, 0, 6, [(-8, 2.5, 0, 2.6)])
    walls += wall_with_gaps("DenEast", "z", -6, 70, 76, 0, 6, [])
    return walls + [door, burst]


def pane(name, z):
    """A glass pane across the west lane: the monster's sensor breaks it."""
    half = {"components": [{"type": "MeshRenderer", "mesh": "Cube", "materials": ["GlassBlue"]}], "scale": [0.5, 1, 1]}
    return {"name": name, "tag": "Glasses", "position": [-8, 1.3, z], "scale": [4, 2.6, 0.06],
            "components": [{"type": "BoxCollider"}, {"type": "Animator", "controller": "GlassPane", "enabled": False},
                           {"type": "NavMeshModifier"}],
            "children": [dict(half, name="Left", position=[-0.25, 0, 0]), dict(half, name="Right", position=[0.25, 0, 0])]}


def lift_hall():
    """R4: the monster's west lane with its panes, the east lane to the lift."""
    hall = room("R4LiftHall", -12, 12, 46, 76, 0, 6, walls="WEN", floor=False, floor_mat=["FloorTiles"],
                wall_mat=["WallConcrete"])
    # The floor leaves the lift's shaft open: x 6.5..9.5, z 72.5..75.5.
    hall["children"] += [
        block("Floor", (-12, -FLOOR_T, 46), (6.5, 0, 76), tpl="Floor"),
        block("FloorEast", (9.5, -FLOOR_T, 46), (12, 0, 76), tpl="Floor"),
        block("FloorSouth", (6.5, -FLOOR_T, 46), (9.5, 0, 72.5), tpl="Floor"),
        block("FloorNorth", (6.5, -FLOOR_T, 75.5), (9.5, 0, 76), tpl="Floor"),
        block("ShaftWest", (6.35, -7, 72.5), (6.65, -FLOOR_T, 75.5)),
        block("ShaftEast", (9.35, -7, 72.5), (9.65, -FLOOR_T, 75.5)),
        block("ShaftSouth", (6.5, -7, 72.35), (9.5, -FLOOR_T, 72.65)),
        block("ShaftNorth", (6.5, -7, 75.35), (9.5, -FLOOR_T, 75.65)),
        block("LiftPit", (6.5, -7.5, 72.5), (9.5, -7, 75.5), tpl="Floor"),
        # The sill the vestibule ends on: 0.8 m down into the hall, too high for the monster to climb.
        block("Sill", (-4, 0, 46), (4, SILL, 46.6), materials=["WallConcrete"])]
    hall["children"] += wall_with_gaps("SouthWall", "x", 46, -12.15, 12.15, 0, 6, [(0, 2.6, SILL, SILL + 2.6)])
    hall["children"] += den() + wobwob()
    hall["children"] += [pane("PaneNorth", 68), pane("PaneSouth", 62)]
    hall["children"] += [
        zone("WakeZone", (0, 1.5, 47.3), (4, 3, 1), [{"type": "BoxMoveEnemy", "wobwob": "@wobwob/Monster"}]),
        zone("StirZone", (0, 1.5, 49), (24, 3, 1), [{"type": "BoxCheckSetActiveWobWob", "animator": "@wobwob/Monster"}]),
        zone("MidZone", (0, 1.5, 60), (24, 3, 1), [{"type": "ChangeTargetEnemy"}]),
        zone("SpeedStrip", (8, 1.5, 50), (8, 3, 1), [{"type": "BoxSpeedPlayer", "speedFlash": 0}]),
        zone("CabinSpeed", (8, 1.5, 74), (2.6, 3, 2.6), [{"type": "BoxSpeedPlayer", "speedFlash": 1}])]
    alarms = [{"template": "FlickerLamp", "name": f"Alarm{i}", "position": [x, 6, z],
               "overrides": {"Bulb": {"components": [
                   {"type": "MeshRenderer", "materials": ["WarningRed"]},
                   {"type": "Light", "color": [1, 0.15, 0.1, 1], "intensity": 1.8, "range": 13},
                   {"type": "ChangeLampMove", "color": [[0.3, 0.02, 0.02, 1], [1, 0.15, 0.1, 1]]}]}}}
              for i, (x, z) in enumerate([(-6, 54), (6, 56), (-6, 66), (6, 68)])]
    hall["children"].append({"name": "AlarmLamps", "id": "s3AlarmLamps", "children": alarms})
    hall["children"].append(lift())
    return hall


def lift():
    return {
        "template": "Lift", "id": "s3Lift", "name": "Lift", "position": [8, 0, 74], "rotation": [0, -90, 0],
        "overrides": {
            # Walls and a roof that ride down with it, open on the side the player walks in
            # (the cabin's -x); a lamp of its own, as the hall's alarms go dark when it starts.
            "Cabin": {"components": [
                {"type": "TweenAnimation", "animationType": "LocalMove", "endValueV3": [0, 0.08, 0], "isRelative": True,
                 "duration": 1.5, "loops": -1, "loopType": "Yoyo", "easeType": "InOutSine"},
                {"type": "TweenVisualManager"}],
                "children": [block("BackWall", (1.45, 0, -1.5), (1.55, 2.8, 1.5), materials=["RustyMetal"]),
                             block("SideWallA", (-1.5, 0, -1.55), (1.55, 2.8, -1.45), materials=["RustyMetal"]),
                             block("SideWallB", (-1.5, 0, 1.45), (1.55, 2.8, 1.55), materials=["RustyMetal"]),
                             block("Roof", (-1.5, 2.8, -1.55), (1.55, 2.9, 1.55), materials=["RustyMetal"]),
                             lamp("CabinLamp", (0, 2.8, 0), intensity=1.4, rng=6)]},
            "Cabin/Lever": {"position": [1.4, 2.1, 0], "components": mat(["RustyMetal", "Indicator"])},
            # At eye height, so the centre of the view finds it on walking in.
            "Cabin/LiftButton": {"position": [1.42, 1.6, 0],
                                 "components": [{"type": "BoxCollider", "size": [1.7, 1.6, 3.5]},
                                                {"type": "Items", "controlEnemy": ["@wobwob/Monster"],
                                                 "distanceMove": 6, "setAciveObj": "@s3AlarmLamps"}]}}}


def build():
    """The landing, the pump room, the passage and vault, the thorn hall, the
    vestibule and the lift hall."""
    landing = room("R0Landing", -4, 4, -30, -22, 0, 4, walls="SWE", lamps=[(0, -26)], floor_mat=["FloorTiles"])
    landing["children"] += wall_with_gaps("NorthWall", "x", -22, -4.15, 4.15, 0, 4, [(0, 3, 0, 3)])
    kids = [landing, pump_room(), passage_and_vault(), thorn_door(), thorn_hall(), vestibule(), lift_hall()]
    return {"name": "Stage3", "id": "stage3", "position": [300, 0, 0], "active": False, "children": kids}
