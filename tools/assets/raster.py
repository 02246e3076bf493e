"""A tiny anti-aliased rasteriser and PNG writer (standard library only).

Shapes are signed distance functions in pixel units (negative inside). Painting a shape turns the distance
into pixel coverage, which gives smooth edges without supersampling; a larger `soft` value blurs the edge
and is used for glows and shadows.
"""
import math
import struct
import zlib


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def rgba(hex_colour, alpha=1.0):
    h = hex_colour.lstrip('#')
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


# ------------------------------------------------------------------------------------------------ shapes
class Shape:
    """A distance function with a bounding box (x0, y0, x1, y1) outside which it is certainly positive."""

    def __init__(self, fn, box):
        self.fn = fn
        self.box = box

    def __or__(self, other):  # union
        a, b = self.fn, other.fn
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _box_union(self.box, other.box))

    def __sub__(self, other):  # difference
        a, b = self.fn, other.fn
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def __and__(self, other):  # intersection
        a, b = self.fn, other.fn
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _box_inter(self.box, other.box))

    def outline(self, width):
        f = self.fn
        x0, y0, x1, y1 = self.box
        w = width / 2.0
        return Shape(lambda x, y: abs(f(x, y)) - w, (x0 - w, y0 - w, x1 + w, y1 + w))

    def grow(self, amount):
        f = self.fn
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x, y) - amount, (x0 - amount, y0 - amount, x1 + amount, y1 + amount))

    def moved(self, dx, dy):
        f = self.fn
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def _box_union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _box_inter(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    # Scaled-circle distance: exact enough for icon edges.
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def rbox(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hw, hh = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    r = min(r, hw, hh)

    def f(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return Shape(f, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = clamp(((x - ax) * dx + (y - ay) * dy) / ll)
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - r
    return Shape(f, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(points, r):
    shape = segment(*points[0], *points[1], r)
    for i in range(1, len(points) - 1):
        shape = shape | segment(*points[i], *points[i + 1], r)
    return shape


def polygon(points):
    pts = list(points)
    n = len(pts)

    def f(x, y):
        d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            ex, ey = pts[j][0] - pts[i][0], pts[j][1] - pts[i][1]
            wx, wy = x - pts[i][0], y - pts[i][1]
            t = clamp((wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-9))
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c1 = y >= pts[i][1]
            c2 = y < pts[j][1]
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(f, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, radius, start_deg, end_deg, width, steps=24):
    """A stroked arc, angles in degrees clockwise from 3 o'clock (screen coordinates, y down)."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append((cx + math.cos(a) * radius, cy + math.sin(a) * radius))
    return polyline(pts, width / 2.0)


def regular(cx, cy, r, n, rotation_deg=-90.0):
    return polygon([(cx + r * math.cos(math.radians(rotation_deg + 360.0 * i / n)),
                     cy + r * math.sin(math.radians(rotation_deg + 360.0 * i / n))) for i in range(n)])


def star(cx, cy, r_out, r_in, n, rotation_deg=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation_deg + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


# ------------------------------------------------------------------------------------------------ canvas
class Canvas:
    def __init__(self, w, h, fill=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        self.px = list(fill) * (w * h)

    def _blend(self, i, r, g, b, a):
        if a <= 0.0:
            return
        px = self.px
        da = px[i + 3]
        oa = a + da * (1.0 - a)
        if oa <= 0.0:
            return
        k = da * (1.0 - a)
        px[i] = (r * a + px[i] * k) / oa
        px[i + 1] = (g * a + px[i + 1] * k) / oa
        px[i + 2] = (b * a + px[i + 2] * k) / oa
        px[i + 3] = oa

    def paint(self, shape, colour, soft=1.0):
        """Fill a shape; colour is an (r, g, b, a) tuple or a function of the pixel centre."""
        x0, y0, x1, y1 = shape.box
        pad = soft + 1.0
        xa, xb = max(0, int(x0 - pad)), min(self.w, int(math.ceil(x1 + pad)))
        ya, yb = max(0, int(y0 - pad)), min(self.h, int(math.ceil(y1 + pad)))
        f = shape.fn
        flat = not callable(colour)
        if flat:
            r, g, b, a = colour
        for y in range(ya, yb):
            py = y + 0.5
            row = y * self.w
            for x in range(xa, xb):
                px = x + 0.5
                cov = 0.5 - f(px, py) / soft
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                if not flat:
                    r, g, b, a = colour(px, py)
                self._blend((row + x) * 4, r, g, b, a * cov)

    def fill(self, colour):
        self.paint(rbox(0, 0, self.w, self.h), colour)

    def shade(self, fn):
        """Rewrite every pixel: fn(x, y, (r, g, b, a)) -> (r, g, b, a)."""
        px = self.px
        for y in range(self.h):
            for x in range(self.w):
                i = (y * self.w + x) * 4
                px[i:i + 4] = fn(x + 0.5, y + 0.5, tuple(px[i:i + 4]))

    def png_bytes(self):
        raw = bytearray()
        px = self.px
        for y in range(self.h):
            raw.append(0)
            base = y * self.w * 4
            for v in px[base:base + self.w * 4]:
                raw.append(int(clamp(v) * 255.0 + 0.5))
        chunk = lambda tag, data: (struct.pack('>I', len(data)) + tag + data +
                                   struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
        header = struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))

    def save(self, path):
        with open(path, 'wb') as out:
            out.write(self.png_bytes())


# ------------------------------------------------------------------------------------------------- noise
class TileNoise:
    """Value noise that wraps every `period` lattice cells, so textures built from it tile seamlessly."""

    def __init__(self, period, rng):
        self.period = period
        self.v = [rng.random() for _ in range(period * period)]

    def at(self, u, v):
        """u, v in lattice units."""
        p = self.period
        xi, yi = int(math.floor(u)), int(math.floor(v))
        fx, fy = u - xi, v - yi
        fx = fx * fx * (3.0 - 2.0 * fx)
        fy = fy * fy * (3.0 - 2.0 * fy)
        x0, x1 = xi % p, (xi + 1) % p
        y0, y1 = yi % p, (yi + 1) % p
        g = self.v
        a = g[y0 * p + x0] + (g[y0 * p + x1] - g[y0 * p + x0]) * fx
        b = g[y1 * p + x0] + (g[y1 * p + x1] - g[y1 * p + x0]) * fx
        return a + (b - a) * fy


class Fbm:
    """Fractal sum of tileable noise over an image of `size` pixels; returns values in about [0, 1]."""

    def __init__(self, size, base_period, octaves, rng, gain=0.5):
        self.size = size
        self.layers = []
        amp, total = 1.0, 0.0
        for o in range(octaves):
            self.layers.append((TileNoise(base_period * (2 ** o), rng), amp))
            total += amp
            amp *= gain
        self.total = total

    def at(self, x, y):
        s = 0.0
        for noise, amp in self.layers:
            k = noise.period / self.size
            s += noise.at(x * k, y * k) * amp
        return s / self.total
