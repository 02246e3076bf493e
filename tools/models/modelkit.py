"""Building blocks for the game's models, used inside Blender (bpy).

A model is made of primitive parts (boxes, spheres, cylinders, cones, tori),
each placed, shaped and painted, then joined into one mesh. Creatures get an
armature: every part is bound whole to the bone it moves with (rigid
skinning, one weight per vertex), or shared between two bones where a soft
bend reads better. Clips are keyframed on the bones, one action per clip, each
in its own NLA track so the exporter writes every clip as its own glTF
animation, named as the game's animators ask for it.

Axes: Blender is z-up; a model faces +Y here and comes out facing +Z in the
game (the way its objects face). Units are metres. Clips run at 30 frames
per second; times are given in seconds.
"""
import math
import os

import bpy
from mathutils import Euler, Quaternion, Vector

FPS = 30

# The colour code shared with the HUD icons: what the player picks up reads in
# the same colour on the shelf and in the item bar.
PALETTE = {
    "battery": (0.95, 0.75, 0.10),
    "key": (0.95, 0.80, 0.25),
    "keycard": (0.15, 0.55, 0.95),
    "remote": (0.20, 0.20, 0.24),
    "hammer": (0.75, 0.20, 0.15),
    "stick": (0.55, 0.35, 0.18),
    "egg": (0.95, 0.92, 0.82),
    "flower": (0.90, 0.25, 0.45),
    "testtube": (0.30, 0.90, 0.45),
    "metal": (0.55, 0.57, 0.60),
    "darkmetal": (0.18, 0.19, 0.21),
    "rubber": (0.06, 0.06, 0.07),
    "wood": (0.50, 0.32, 0.18),
    "plastic_red": (0.85, 0.15, 0.12),
    "plastic_blue": (0.15, 0.35, 0.85),
    "plastic_yellow": (0.95, 0.80, 0.10),
    "plastic_green": (0.20, 0.70, 0.25),
    "white": (0.92, 0.92, 0.90),
    "black": (0.03, 0.03, 0.03),
}


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS
    scene.frame_start = 0
    scene.frame_end = 1
    _materials.clear()


_materials = {}


def material(name, color, emission=None, strength=1.0, alpha=1.0, normal_map=None, bump=1.0, emission_map=None):
    """A plain painted surface; `emission` makes it glow (eyes that catch the light).
    `normal_map` (an image from bumps()) roughens it, `bump` scaling how much;
    `emission_map` (an image) is the glow itself, texel by texel. Either needs
    the model exported with texture coordinates."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nodes, links = m.node_tree.nodes, m.node_tree.links
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (color[0], color[1], color[2], alpha)
    bsdf.inputs["Roughness"].default_value = 0.7
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    if emission is not None:
        bsdf.inputs["Emission"].default_value = (emission[0], emission[1], emission[2], 1.0)
        bsdf.inputs["Emission Strength"].default_value = strength
    if normal_map is not None:
        tex = nodes.new("ShaderNodeTexImage")
        tex.image = normal_map
        nm = nodes.new("ShaderNodeNormalMap")
        nm.inputs["Strength"].default_value = bump
        links.new(tex.outputs["Color"], nm.inputs["Color"])
        links.new(nm.outputs["Normal"], bsdf.inputs["Normal"])
    if emission_map is not None:
        tex = nodes.new("ShaderNodeTexImage")
        tex.image = emission_map
        links.new(tex.outputs["Color"], bsdf.inputs["Emission"])
        bsdf.inputs["Emission Strength"].default_value = strength
    _materials[name] = m
    return m


def _height_field(size, cells, seed, ridged):
    """Smoothed random values, `cells` across at the coarsest of three octaves,
    wrapping at the edges so the map tiles; ridged, the field's middle values
    become thin raised lines (wrinkles, veins). Returns values in 0..1."""
    import numpy as np
    rng = np.random.default_rng(seed)
    h = np.zeros((size, size))
    for octave, amp in ((cells, 1.0), (cells * 2, 0.5), (cells * 4, 0.25)):
        grid = rng.random((octave, octave))
        x = np.arange(size) * octave / size
        i0 = np.floor(x).astype(int) % octave
        i1 = (i0 + 1) % octave
        t = x - np.floor(x)
        t = t * t * (3 - 2 * t)
        rows = grid[i0] * (1 - t)[:, None] + grid[i1] * t[:, None]
        h += amp * (rows[:, i0] * (1 - t)[None, :] + rows[:, i1] * t[None, :])
    h = (h - h.min()) / max(h.max() - h.min(), 1e-6)
    if ridged:
        h = (1 - np.abs(2 * h - 1)) ** 4
    return h


def _image(name, rgb, colour_data):
    import numpy as np
    size = rgb.shape[0]
    img = bpy.data.images.new(name, size, size, alpha=False)
    if not colour_data:
        img.colorspace_settings.name = "Non-Color"
    img.pixels.foreach_set(np.dstack([rgb, np.ones((size, size, 1))]).astype(np.float32).ravel())
    img.pack()
    return img


def bumps(name, size=128, cells=6, steep=1.0, seed=1, ridged=False):
    """A tangent-space normal map (x along u, y along v, as glTF draws them) of
    a bumpy or, ridged, wrinkled surface; `steep` tilts the bumps further."""
    import numpy as np
    h = _height_field(size, cells, seed, ridged) * steep * size / cells / 4
    dx = (np.roll(h, -1, 1) - np.roll(h, 1, 1)) * 0.5
    dy = (np.roll(h, -1, 0) - np.roll(h, 1, 0)) * 0.5  # Blender's rows run up, as v does
    n = np.dstack([-dx, -dy, np.ones_like(h)])
    n /= np.linalg.norm(n, axis=2, keepdims=True)
    return _image(name, n * 0.5 + 0.5, False)


def veins(name, base, vein, size=128, cells=4, seed=2):
    """A glow map: `base` colour crossed by branching lines of `vein` colour."""
    import numpy as np
    v = _height_field(size, cells, seed, True)[:, :, None]
    return _image(name, np.asarray(base)[None, None, :] * (1 - v) + np.asarray(vein)[None, None, :] * v, True)


def _active(obj):
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj


def part(kind, loc=(0, 0, 0), size=(1, 1, 1), rot=(0, 0, 0), mat=None, bone=None, segments=10, **kw):
    """One primitive: `size` is its full extent along x, y, z before `rot` (degrees)."""
    if kind == "box":
        bpy.ops.mesh.primitive_cube_add(size=1)
    elif kind == "sphere":
        bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=max(4, segments // 2), radius=0.5)
    elif kind == "cylinder":
        bpy.ops.mesh.primitive_cylinder_add(vertices=segments, radius=0.5, depth=1)
    elif kind == "cone":
        bpy.ops.mesh.primitive_cone_add(vertices=segments, radius1=0.5, radius2=kw.get("top", 0.0), depth=1)
    elif kind == "torus":
        bpy.ops.mesh.primitive_torus_add(major_segments=segments, minor_segments=kw.get("minor_segments", 6),
                                         major_radius=0.5, minor_radius=kw.get("thickness", 0.1))
    else:
        raise ValueError("unknown part kind " + kind)
    obj = bpy.context.active_object
    obj.scale = size
    obj.rotation_euler = Euler([math.radians(a) for a in rot], "XYZ")
    obj.location = loc
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    if kw.get("smooth"):
        bpy.ops.object.shade_smooth()
    if mat is not None:
        obj.data.materials.append(mat)
    if bone is not None:
        weights = bone if isinstance(bone, dict) else {bone: 1.0}
        for name, w in weights.items():
            group = obj.vertex_groups.new(name=name)
            group.add(list(range(len(obj.data.vertices))), w, "REPLACE")
    return obj


def bend(obj, bone_low, bone_high, z_low, z_high):
    """Shares a part between two bones along its height, so a neck or a stem bends instead of snapping."""
    low = obj.vertex_groups.get(bone_low) or obj.vertex_groups.new(name=bone_low)
    high = obj.vertex_groups.get(bone_high) or obj.vertex_groups.new(name=bone_high)
    for v in obj.data.vertices:
        t = min(max((v.co.z - z_low) / max(z_high - z_low, 1e-6), 0.0), 1.0)
        low.add([v.index], 1.0 - t, "REPLACE")
        high.add([v.index], t, "REPLACE")
    return obj


def join(parts, name):
    """Joins parts into one object (materials and vertex groups merge by name)."""
    bpy.ops.object.select_all(action="DESELECT")
    for p in parts:
        p.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    if len(parts) > 1:
        bpy.ops.object.join()
    obj = bpy.context.active_object
    obj.name = name
    obj.data.name = name
    return obj


def armature(name, bones):
    """bones: (name, head, tail, parent or None). Returns the armature object."""
    data = bpy.data.armatures.new(name + "Rig")
    rig = bpy.data.objects.new(name + "Rig", data)
    bpy.context.collection.objects.link(rig)
    _active(rig)
    bpy.ops.object.mode_set(mode="EDIT")
    for bone, head, tail, parent in bones:
        eb = data.edit_bones.new(bone)
        eb.head = head
        eb.tail = tail
        if parent:
            eb.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    for pb in rig.pose.bones:
        pb.rotation_mode = "XYZ"
    return rig


def bind(mesh, rig):
    mesh.parent = rig
    mod = mesh.modifiers.new("Armature", "ARMATURE")
    mod.object = rig


def clip(target, name, seconds, keys, loop=True):
    """Keys one clip. `target` is a rig (keys by bone name) or an object (key ""):
    keys = {bone: [(time, {"rot": (x, y, z) degrees, "loc": (x, y, z), "scale": (x, y, z)}), ...]}.
    A looping clip repeats its first key at its end so the cycle closes."""
    action = bpy.data.actions.new(name)
    if target.animation_data is None:
        target.animation_data_create()
    target.animation_data.action = action
    for bone, frames in keys.items():
        if loop and frames and frames[-1][0] < seconds:
            frames = frames + [(seconds, frames[0][1])]
        owner = target.pose.bones[bone] if bone else target
        for t, pose in frames:
            frame = round(t * FPS)
            if "rot" in pose:
                owner.rotation_mode = "XYZ"
                owner.rotation_euler = Euler([math.radians(a) for a in pose["rot"]], "XYZ")
                owner.keyframe_insert("rotation_euler", frame=frame)
            if "loc" in pose:
                owner.location = pose["loc"]
                owner.keyframe_insert("location", frame=frame)
            if "scale" in pose:
                owner.scale = pose["scale"]
                owner.keyframe_insert("scale", frame=frame)
    for curve in action.fcurves:
        for point in curve.keyframe_points:
            point.interpolation = "LINEAR"
    end = round(seconds * FPS)
    scene = bpy.context.scene
    scene.frame_end = max(scene.frame_end, end)
    track = target.animation_data.nla_tracks.new()
    track.name = name
    strip = track.strips.new(name, 0, action)
    strip.action_frame_end = end
    target.animation_data.action = None
    # Back to the rest pose so the next clip starts clean.
    if hasattr(target, "pose") and target.pose:
        for pb in target.pose.bones:
            pb.rotation_euler = (0, 0, 0)
            pb.location = (0, 0, 0)
            pb.scale = (1, 1, 1)
    return action


def export(name, texcoords=False):
    """Writes content/models/<name>.glb (the repository's, found from this file).
    Painted models carry no texture coordinates; `texcoords` keeps them for a
    model whose first part shows a texture the game swaps."""
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    path = os.path.join(root, "content", "models", name + ".glb")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    has_anim = any(o.animation_data and o.animation_data.nla_tracks for o in bpy.data.objects)
    bpy.ops.export_scene.gltf(
        filepath=path,
        export_format="GLB",
        export_yup=True,
        export_texcoords=texcoords,
        export_normals=True,
        export_tangents=False,
        export_materials="EXPORT",
        export_colors=False,
        export_cameras=False,
        export_lights=False,
        export_skins=True,
        export_all_influences=False,
        export_animations=has_anim,
        export_nla_strips=True,
        # Keys as keyed (linear), not a sample per frame: clips stay a few kilobytes.
        export_force_sampling=False,
        export_optimize_animation_size=True,
        export_frame_range=False,
        export_def_bones=False,
        export_current_frame=False,
    )
    print("wrote", path, os.path.getsize(path), "bytes")
    return path


def eyes(bone, x, y, z, r, color=(1.0, 0.85, 0.2), strength=6.0, pupil=True):
    """A pair of glowing eyes facing +Y: bright enough to read in a dark room."""
    glow = material("Eye_%d_%d_%d" % tuple(int(c * 255) for c in color), color, emission=color, strength=strength)
    dark = material("Pupil", (0.01, 0.01, 0.01))
    out = []
    for side in (-1, 1):
        out.append(part("sphere", (side * x, y, z), (r * 2, r * 1.6, r * 2), mat=glow, bone=bone, segments=10))
        if pupil:
            out.append(part("sphere", (side * x, y + r * 0.7, z), (r * 0.7, r * 0.4, r * 1.3), mat=dark, bone=bone,
                            segments=8))
    return out


def limb(kind, a, b, width, mat=None, bone=None, segments=8, **kw):
    """A part stretched from point a to point b (a cylinder, cone or squashed sphere), `width` across."""
    a, b = Vector(a), Vector(b)
    d = b - a
    length = d.length
    obj = part(kind, (0, 0, 0), (width, width, length), mat=mat, bone=bone, segments=segments, **kw)
    rot = Vector((0, 0, 1)).rotation_difference(d.normalized())
    obj.data.transform(rot.to_matrix().to_4x4())
    obj.data.transform(__import__("mathutils").Matrix.Translation((a + b) / 2))
    return obj


def discard(objs):
    """Removes parts that were made but are not wanted."""
    for o in objs:
        bpy.data.objects.remove(o, do_unlink=True)
