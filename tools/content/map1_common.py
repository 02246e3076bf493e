"""Building blocks shared by the stage modules of make_map1.py: rooms as boxes
with their doorways cut out, lamps, points, trigger zones and markers."""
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
