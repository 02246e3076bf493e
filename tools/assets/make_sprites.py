#!/usr/bin/env python3
"""Draws the game's UI sprites into content/sprites and greybox textures into content/textures.

Everything is drawn from shapes in code (see raster.py), so the art is ours and regenerates identically:
    python3 tools/assets/make_sprites.py            # everything
    python3 tools/assets/make_sprites.py btn_jump   # only the named sprites or textures
Sprites carry no text: labels and counters are drawn over them by the renderer with the game's font.
content/sprites/sprites.txt and content/textures/textures.txt are rewritten with one line per image: file,
size, what it is for.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import raster as R  # noqa: E402
from raster import rgba, circle, ellipse, rbox, segment, polyline, polygon, arc, regular, star  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
SPRITES = os.path.join(ROOT, 'content', 'sprites')
TEXTURES = os.path.join(ROOT, 'content', 'textures')

# A dark palette: soot panels, dried-blood reds, bone-white glyphs, with sick green and old gold accents.
INK = rgba('#07080a')
SOOT = rgba('#14161a')
PANEL = rgba('#1b1e23')
PANEL_HI = rgba('#2a2e35')
EDGE = rgba('#454b54')
BLOOD = rgba('#7a1010')
BLOOD_HI = rgba('#b3241c')
BONE = rgba('#ddd6c6')
BONE_DIM = rgba('#9a948a')
SICK = rgba('#5d8a32')
SICK_HI = rgba('#8fc24e')
GOLD = rgba('#b8862b')
GOLD_HI = rgba('#e8c15a')
COLD = rgba('#3f6384')
RUST = rgba('#8a4a1f')
WOOD = rgba('#6b4526')

SPRITE_LIST = []   # (file, w, h, description, draw)
TEXTURE_LIST = []


def sprite(name, w, h, description):
    def register(fn):
        SPRITE_LIST.append((name, w, h, description, fn))
        return fn
    return register


def texture(name, w, h, description):
    def register(fn):
        TEXTURE_LIST.append((name, w, h, description, fn))
        return fn
    return register


def vgrad(y0, y1, top, bottom):
    return lambda x, y: R.mix(top, bottom, R.clamp((y - y0) / float(y1 - y0)))


def rgrad(cx, cy, r, inner, outer):
    return lambda x, y: R.mix(inner, outer, R.clamp(math.hypot(x - cx, y - cy) / r))


def shadow(c, shape, strength=0.55, soft=6.0, dy=3.0):
    c.paint(shape.moved(0, dy), R.with_alpha(INK, strength), soft=soft)


# ---------------------------------------------------------------------------------------------- glyphs
# Each glyph draws into a square of half-size s around (cx, cy).

def g_chevron_up(c, cx, cy, s, col):
    c.paint(polyline([(cx - s * 0.55, cy + s * 0.15), (cx, cy - s * 0.4), (cx + s * 0.55, cy + s * 0.15)],
                     s * 0.13), col)
    c.paint(segment(cx - s * 0.45, cy + s * 0.55, cx + s * 0.45, cy + s * 0.55, s * 0.09), col)


def g_use(c, cx, cy, s, col):
    c.paint(circle(cx, cy, s * 0.5).outline(s * 0.14), col)
    c.paint(circle(cx, cy, s * 0.16), col)
    for a in range(4):
        ang = math.radians(45 + 90 * a)
        c.paint(segment(cx + math.cos(ang) * s * 0.62, cy + math.sin(ang) * s * 0.62,
                        cx + math.cos(ang) * s * 0.85, cy + math.sin(ang) * s * 0.85, s * 0.07), col)


def g_drone(c, cx, cy, s, col):
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        c.paint(segment(cx, cy, cx + dx * s * 0.52, cy + dy * s * 0.52, s * 0.08), col)
        c.paint(circle(cx + dx * s * 0.6, cy + dy * s * 0.6, s * 0.27).outline(s * 0.07), col)
        c.paint(circle(cx + dx * s * 0.6, cy + dy * s * 0.6, s * 0.06), col)
    c.paint(rbox(cx - s * 0.26, cy - s * 0.2, cx + s * 0.26, cy + s * 0.2, s * 0.08), col)


def g_recall(c, cx, cy, s, col):
    g_drone(c, cx, cy, s * 0.55, col)
    c.paint(arc(cx, cy, s * 0.82, -60, 230, s * 0.1), col)
    tip = math.radians(230)
    tx, ty = cx + math.cos(tip) * s * 0.82, cy + math.sin(tip) * s * 0.82
    c.paint(polygon([(tx - s * 0.22, ty - s * 0.05), (tx + s * 0.16, ty - s * 0.2), (tx + s * 0.05, ty + s * 0.2)]),
            col)


def g_pause(c, cx, cy, s, col):
    c.paint(rbox(cx - s * 0.45, cy - s * 0.55, cx - s * 0.12, cy + s * 0.55, s * 0.06), col)
    c.paint(rbox(cx + s * 0.12, cy - s * 0.55, cx + s * 0.45, cy + s * 0.55, s * 0.06), col)


def g_play(c, cx, cy, s, col):
    c.paint(polygon([(cx - s * 0.38, cy - s * 0.58), (cx + s * 0.6, cy), (cx - s * 0.38, cy + s * 0.58)]), col)


def g_skip(c, cx, cy, s, col):
    c.paint(polygon([(cx - s * 0.7, cy - s * 0.5), (cx - s * 0.05, cy), (cx - s * 0.7, cy + s * 0.5)]), col)
    c.paint(polygon([(cx - s * 0.1, cy - s * 0.5), (cx + s * 0.55, cy), (cx - s * 0.1, cy + s * 0.5)]), col)
    c.paint(rbox(cx + s * 0.55, cy - s * 0.5, cx + s * 0.72, cy + s * 0.5, s * 0.03), col)


def g_bolt(c, cx, cy, s, col):
    c.paint(polygon([(cx + s * 0.15, cy - s * 0.8), (cx - s * 0.45, cy + s * 0.1), (cx - s * 0.02, cy + s * 0.1),
                     (cx - s * 0.2, cy + s * 0.8), (cx + s * 0.45, cy - s * 0.15), (cx + s * 0.04, cy - s * 0.15)]),
            col)


def g_gear(c, cx, cy, s, col):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = math.radians(360.0 * i / (teeth * 4) - 90)
        r = s * (0.78 if (i % 4) in (0, 1) else 0.58)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    c.paint(polygon(pts) - circle(cx, cy, s * 0.25), col)


def g_home(c, cx, cy, s, col):
    roof = polygon([(cx - s * 0.8, cy - s * 0.02), (cx, cy - s * 0.75), (cx + s * 0.8, cy - s * 0.02)])
    body = rbox(cx - s * 0.55, cy - s * 0.1, cx + s * 0.55, cy + s * 0.7, s * 0.04)
    door = rbox(cx - s * 0.16, cy + s * 0.22, cx + s * 0.16, cy + s * 0.72, s * 0.05)
    c.paint((roof | body) - door, col)


def g_revive(c, cx, cy, s, col):
    c.paint(arc(cx, cy, s * 0.62, -40, 250, s * 0.14), col)
    a = math.radians(-40)
    tx, ty = cx + math.cos(a) * s * 0.62, cy + math.sin(a) * s * 0.62
    c.paint(polygon([(tx - s * 0.28, ty - s * 0.02), (tx + s * 0.24, ty - s * 0.1), (tx + s * 0.02, ty + s * 0.35)]),
            col)
    c.paint(segment(cx - s * 0.22, cy, cx + s * 0.22, cy, s * 0.08), col)
    c.paint(segment(cx, cy - s * 0.22, cx, cy + s * 0.22, s * 0.08), col)


def g_close(c, cx, cy, s, col):
    c.paint(segment(cx - s * 0.45, cy - s * 0.45, cx + s * 0.45, cy + s * 0.45, s * 0.12) |
            segment(cx - s * 0.45, cy + s * 0.45, cx + s * 0.45, cy - s * 0.45, s * 0.12), col)


def g_check(c, cx, cy, s, col):
    c.paint(polyline([(cx - s * 0.55, cy + s * 0.02), (cx - s * 0.15, cy + s * 0.42), (cx + s * 0.6, cy - s * 0.45)],
                     s * 0.13), col)


def g_arrow_right(c, cx, cy, s, col):
    c.paint(segment(cx - s * 0.6, cy, cx + s * 0.2, cy, s * 0.12), col)
    c.paint(polygon([(cx + s * 0.05, cy - s * 0.45), (cx + s * 0.7, cy), (cx + s * 0.05, cy + s * 0.45)]), col)


def g_rotate(c, cx, cy, s, col, clockwise):
    start, end = (-120, 150) if clockwise else (300, 30)
    c.paint(arc(cx, cy, s * 0.58, start, end, s * 0.15), col)
    a = math.radians(end)
    tx, ty = cx + math.cos(a) * s * 0.58, cy + math.sin(a) * s * 0.58
    # Arrow head pointing along the direction of travel at the arc's end.
    d = 1 if clockwise else -1
    tang = a + d * math.pi / 2
    hx, hy = math.cos(tang), math.sin(tang)
    nx, ny = math.cos(a), math.sin(a)
    c.paint(polygon([(tx + hx * s * 0.32, ty + hy * s * 0.32), (tx + nx * s * 0.3, ty + ny * s * 0.3),
                     (tx - nx * s * 0.3, ty - ny * s * 0.3)]), col)


def g_note(c, cx, cy, s, col):
    c.paint(ellipse(cx - s * 0.25, cy + s * 0.45, s * 0.26, s * 0.19), col)
    c.paint(segment(cx - s * 0.02, cy + s * 0.45, cx - s * 0.02, cy - s * 0.62, s * 0.07), col)
    c.paint(polygon([(cx - s * 0.05, cy - s * 0.68), (cx + s * 0.5, cy - s * 0.35), (cx + s * 0.5, cy - s * 0.12),
                     (cx - s * 0.05, cy - s * 0.38)]), col)


def g_speaker(c, cx, cy, s, col, waves=True):
    c.paint(polygon([(cx - s * 0.75, cy - s * 0.22), (cx - s * 0.4, cy - s * 0.22), (cx - s * 0.02, cy - s * 0.58),
                     (cx - s * 0.02, cy + s * 0.58), (cx - s * 0.4, cy + s * 0.22), (cx - s * 0.75, cy + s * 0.22)]),
            col)
    if waves:
        c.paint(arc(cx - s * 0.05, cy, s * 0.35, -45, 45, s * 0.09, 12), col)
        c.paint(arc(cx - s * 0.05, cy, s * 0.62, -45, 45, s * 0.09, 12), col)


def g_slash(c, cx, cy, s, col, back):
    c.paint(segment(cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7, s * 0.17), back)
    c.paint(segment(cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7, s * 0.08), col)


def g_eye(c, cx, cy, s, col, iris=None):
    lid = circle(cx, cy + s * 0.55, s * 0.95) & circle(cx, cy - s * 0.55, s * 0.95)
    c.paint(lid.outline(s * 0.1), col)
    c.paint(circle(cx, cy, s * 0.28), iris or col)
    c.paint(circle(cx, cy, s * 0.11), INK)


def g_padlock(c, cx, cy, s, col):
    c.paint(arc(cx, cy - s * 0.15, s * 0.36, 180, 360, s * 0.14), col)
    c.paint(segment(cx - s * 0.36, cy - s * 0.15, cx - s * 0.36, cy + s * 0.05, s * 0.07), col)
    c.paint(segment(cx + s * 0.36, cy - s * 0.15, cx + s * 0.36, cy + s * 0.05, s * 0.07), col)
    hole = circle(cx, cy + s * 0.3, s * 0.1) | polygon([(cx - s * 0.07, cy + s * 0.32), (cx + s * 0.07, cy + s * 0.32),
                                                      (cx + s * 0.1, cy + s * 0.58), (cx - s * 0.1, cy + s * 0.58)])
    c.paint(rbox(cx - s * 0.6, cy, cx + s * 0.6, cy + s * 0.8, s * 0.1) - hole, col)


def g_video(c, cx, cy, s, col):
    c.paint(rbox(cx - s * 0.75, cy - s * 0.5, cx + s * 0.75, cy + s * 0.5, s * 0.16).outline(s * 0.1), col)
    g_play(c, cx + s * 0.05, cy, s * 0.45, col)


def g_clock(c, cx, cy, s, col):
    c.paint(circle(cx, cy, s * 0.62).outline(s * 0.12), col)
    c.paint(segment(cx, cy, cx, cy - s * 0.4, s * 0.07) | segment(cx, cy, cx + s * 0.28, cy + s * 0.1, s * 0.07), col)


def g_exit_door(c, cx, cy, s, col):
    c.paint(rbox(cx - s * 0.6, cy - s * 0.7, cx + s * 0.1, cy + s * 0.7, s * 0.04).outline(s * 0.1), col)
    c.paint(circle(cx - s * 0.05, cy + s * 0.05, s * 0.06), col)
    c.paint(segment(cx - s * 0.1, cy, cx + s * 0.5, cy, s * 0.08), col)
    c.paint(polygon([(cx + s * 0.38, cy - s * 0.25), (cx + s * 0.78, cy), (cx + s * 0.38, cy + s * 0.25)]), col)


def g_train(c, cx, cy, s, col):
    body = rbox(cx - s * 0.7, cy - s * 0.55, cx + s * 0.7, cy + s * 0.35, s * 0.18)
    windows = (rbox(cx - s * 0.52, cy - s * 0.38, cx - s * 0.08, cy - s * 0.05, s * 0.05) |
               rbox(cx + s * 0.08, cy - s * 0.38, cx + s * 0.52, cy - s * 0.05, s * 0.05))
    c.paint(body - windows, col)
    c.paint(circle(cx - s * 0.4, cy + s * 0.5, s * 0.15) | circle(cx + s * 0.4, cy + s * 0.5, s * 0.15), col)
    c.paint(segment(cx - s * 0.85, cy + s * 0.75, cx + s * 0.85, cy + s * 0.75, s * 0.05), col)


def g_tap(c, cx, cy, s, col):
    c.paint(circle(cx, cy, s * 0.18), col)
    c.paint(circle(cx, cy, s * 0.42).outline(s * 0.07), R.with_alpha(col, col[3] * 0.7))
    c.paint(circle(cx, cy, s * 0.68).outline(s * 0.06), R.with_alpha(col, col[3] * 0.4))


def g_down_arrow(c, cx, cy, s, col):
    c.paint(segment(cx, cy - s * 0.7, cx, cy + s * 0.1, s * 0.14), col)
    c.paint(polygon([(cx - s * 0.5, cy - s * 0.05), (cx + s * 0.5, cy - s * 0.05), (cx, cy + s * 0.7)]), col)


# ------------------------------------------------------------------------------------------ components
def round_button(c, accent, fill_top=PANEL_HI, fill_bottom=SOOT):
    w, h = c.w, c.h
    r = min(w, h) / 2.0 - 4
    cx, cy = w / 2.0, h / 2.0
    shadow(c, circle(cx, cy, r - 1), 0.6, 4.0, 2.0)
    c.paint(circle(cx, cy, r), vgrad(cy - r, cy + r, R.with_alpha(fill_top, 0.92), R.with_alpha(fill_bottom, 0.92)))
    c.paint(circle(cx, cy, r - 2).outline(3.0), accent)
    c.paint(arc(cx, cy, r - 7, 200, 340, 2.0, 16), R.with_alpha(BONE, 0.18))
    return cx, cy, r


def wide_button(c, top, bottom, border):
    w, h = c.w, c.h
    shape = rbox(4, 4, w - 4, h - 6, h * 0.28)
    shadow(c, shape, 0.6, 4.0, 2.0)
    c.paint(shape, vgrad(4, h - 6, top, bottom))
    c.paint(shape.grow(-1.5).outline(3.0), border)
    c.paint(rbox(12, 9, w - 12, h * 0.42, h * 0.18), R.with_alpha(BONE, 0.08))


def panel(c, border, fill_top=PANEL, fill_bottom=SOOT, radius=18, alpha=0.96, bolts=True):
    w, h = c.w, c.h
    shape = rbox(6, 6, w - 6, h - 6, radius)
    shadow(c, shape, 0.7, 6.0, 3.0)
    c.paint(shape, vgrad(6, h - 6, R.with_alpha(fill_top, alpha), R.with_alpha(fill_bottom, alpha)))
    c.paint(shape.grow(-3).outline(4.0), border)
    c.paint(shape.grow(-10).outline(1.5), R.with_alpha(EDGE, 0.6))
    if bolts:
        for bx, by in ((18, 18), (w - 18, 18), (18, h - 18), (w - 18, h - 18)):
            c.paint(circle(bx, by, 4.5), EDGE)
            c.paint(circle(bx - 1, by - 1, 1.8), R.with_alpha(BONE, 0.35))


def pill(c, border, alpha=0.85):
    w, h = c.w, c.h
    shape = rbox(3, 3, w - 3, h - 3, h / 2.0)
    c.paint(shape, R.with_alpha(SOOT, alpha))
    c.paint(shape.grow(-1).outline(2.5), border)


def vignette(c, inner, outer, power=1.6):
    cx, cy = c.w / 2.0, c.h / 2.0
    rmax = math.hypot(cx, cy)

    def fn(x, y, _):
        t = R.clamp(math.hypot((x - cx) * 0.9, (y - cy) * 1.2) / rmax) ** power
        return R.mix(inner, outer, t)
    c.shade(fn)


def fog_bands(c, rng, colour, count, y0, y1):
    for _ in range(count):
        y = rng.uniform(y0, y1)
        x = rng.uniform(0, c.w)
        c.paint(ellipse(x, y, rng.uniform(80, 200), rng.uniform(8, 20)), colour, soft=18.0)


def icon_sprite(glyph, col=BONE, shrink=0.78):
    def draw(c):
        glyph(c, c.w / 2.0, c.h / 2.0, min(c.w, c.h) / 2.0 * shrink, col)
    return draw


def button_sprite(glyph, accent=BLOOD_HI, col=BONE, scale=0.55):
    def draw(c):
        cx, cy, r = round_button(c, accent)
        glyph(c, cx, cy, r * scale, col)
    return draw


# ---------------------------------------------------------------------------------------------- buttons
@sprite('button_red', 256, 80, 'primary wide button (Play, Continue, Revive, Watch video); label drawn on top')
def _(c):
    wide_button(c, rgba('#8e1a14'), rgba('#4a0909'), BLOOD_HI)


@sprite('button_grey', 256, 80, 'secondary wide button (No thanks, Home, Cancel, Quit); label drawn on top')
def _(c):
    wide_button(c, rgba('#3a3f47'), rgba('#16181c'), EDGE)


@sprite('button_green', 256, 80, 'confirm wide button (win screen continue, reward continue); label drawn on top')
def _(c):
    wide_button(c, rgba('#3f6b22'), rgba('#172a0c'), SICK_HI)


@sprite('button_round', 112, 112, 'empty round button base for any HUD control without its own sprite')
def _(c):
    round_button(c, EDGE)


# ---------------------------------------------------------------------------------------------- screens
@sprite('screen_home', 512, 288, 'home screen background: moonlit fog over a dead tree line')
def _(c):
    rng = random.Random(11)
    vignette(c, rgba('#20252c'), rgba('#050607'))
    c.paint(circle(380, 70, 60), R.with_alpha(rgba('#c9d3d8'), 0.10), soft=40.0)
    c.paint(circle(380, 70, 26), R.with_alpha(rgba('#c9d3d8'), 0.75), soft=2.0)
    c.paint(circle(390, 64, 24), R.with_alpha(rgba('#20252c'), 0.55), soft=3.0)
    fog_bands(c, rng, R.with_alpha(rgba('#8895a0'), 0.07), 14, 150, 260)
    ground = polygon([(0, 288), (0, 230)] + [(x, 228 + 10 * math.sin(x * 0.021) + 6 * math.sin(x * 0.07))
                                             for x in range(0, 513, 16)] + [(512, 288)])
    c.paint(ground, INK)
    for i in range(9):
        x = 30 + i * 58 + rng.uniform(-15, 15)
        hgt = rng.uniform(70, 140)
        base = 232
        c.paint(segment(x, base, x + rng.uniform(-6, 6), base - hgt, 3.2), INK)
        for _ in range(4):
            by = base - hgt * rng.uniform(0.4, 0.95)
            d = rng.choice((-1, 1))
            c.paint(segment(x, by, x + d * rng.uniform(14, 30), by - rng.uniform(10, 24), 1.6), INK)
    # The lit house stands at the left edge, clear of the chapter cards; in the middle its window
    # showed between the cards like a stray lamp.
    house = polygon([(20, 232), (20, 190), (50, 165), (80, 190), (80, 232)])
    c.paint(house, INK)
    c.paint(rbox(44, 200, 56, 214, 1), R.with_alpha(rgba('#c8962a'), 0.8))
    c.paint(rbox(44, 200, 56, 214, 1), R.with_alpha(rgba('#c8962a'), 0.25), soft=10.0)


@sprite('screen_lose', 512, 288, 'lose screen background: dark red vignette with blood running from the top')
def _(c):
    rng = random.Random(23)
    vignette(c, rgba('#3a0707'), rgba('#050000'), 1.3)
    for i in range(26):
        x = i * 20 + rng.uniform(0, 14)
        length = rng.uniform(10, 110)
        wdt = rng.uniform(2.5, 7)
        c.paint(segment(x, -4, x, length, wdt), vgrad(0, length, rgba('#6e0b0b'), rgba('#4a0505')))
        c.paint(circle(x, length + wdt * 0.3, wdt * 1.25), rgba('#5a0808'))
    c.paint(rbox(0, -20, 512, 6, 0), rgba('#6e0b0b'))


@sprite('screen_win', 512, 288, 'win screen background: a pale green dawn with light rays from below')
def _(c):
    vignette(c, rgba('#1b2b1e'), rgba('#040605'), 1.4)
    for i in range(9):
        a = math.radians(-160 + i * 17)
        c.paint(polygon([(256, 320), (256 + math.cos(a - 0.05) * 420, 320 + math.sin(a - 0.05) * 420),
                         (256 + math.cos(a + 0.05) * 420, 320 + math.sin(a + 0.05) * 420)]),
                R.with_alpha(rgba('#a8d18a'), 0.05), soft=8.0)
    c.paint(ellipse(256, 300, 260, 70), R.with_alpha(rgba('#8fc24e'), 0.18), soft=40.0)


@sprite('screen_win_full_chapter', 512, 288, 'chapter-complete screen background: old gold glow and rays from the middle')
def _(c):
    # The star is its own image on the screen, in the middle where the rays meet, so the title can be
    # placed clear of it at any screen shape.
    vignette(c, rgba('#33260e'), rgba('#060402'), 1.4)
    for i in range(14):
        a = math.radians(i * 360.0 / 14)
        c.paint(polygon([(256, 144), (256 + math.cos(a - 0.06) * 400, 144 + math.sin(a - 0.06) * 400),
                         (256 + math.cos(a + 0.06) * 400, 144 + math.sin(a + 0.06) * 400)]),
                R.with_alpha(GOLD_HI, 0.06), soft=8.0)
    c.paint(circle(256, 144, 70), R.with_alpha(GOLD_HI, 0.22), soft=50.0)


@sprite('screen_intro', 512, 288, 'intro screen overlay: cinema bars top and bottom, clear in the middle')
def _(c):
    c.paint(rbox(0, 0, 512, 34), INK)
    c.paint(rbox(0, 254, 512, 288), INK)
    c.paint(rbox(0, 34, 512, 50), R.with_alpha(INK, 0.35), soft=10.0)
    c.paint(rbox(0, 238, 512, 254), R.with_alpha(INK, 0.35), soft=10.0)


@sprite('screen_loading', 512, 288, 'loading scene background: near-black with a faint watching eye')
def _(c):
    vignette(c, rgba('#15181c'), rgba('#030304'), 1.5)
    g_eye(c, 256, 120, 70, R.with_alpha(BONE_DIM, 0.35), R.with_alpha(BLOOD, 0.6))


@sprite('overlay_end_game', 512, 288, 'end-of-map overlay: edges darkening toward black as the lift descends')
def _(c):
    vignette(c, R.with_alpha(INK, 0.0), R.with_alpha(INK, 0.95), 1.2)


@sprite('white', 16, 16, 'plain white square, tinted by colour: fades (bgWhiteToBlack), touch blockers, flat fills')
def _(c):
    c.fill(rgba('#ffffff'))


@sprite('emblem', 256, 256, 'game emblem for the home and loading screens: an eye inside a cracked ring')
def _(c):
    c.paint(circle(128, 128, 112), R.with_alpha(BLOOD, 0.25), soft=30.0)
    c.paint(circle(128, 128, 100).outline(10), BLOOD_HI)
    c.paint(polyline([(128, 18), (120, 40), (134, 58), (124, 76)], 2.5), INK)
    c.paint(polyline([(228, 150), (206, 146), (196, 164)], 2.5), INK)
    g_eye(c, 128, 128, 80, BONE, BLOOD_HI)


# ----------------------------------------------------------------------------------------------- popups
@sprite('popup_box', 384, 288, 'pause, settings and quit popup box (objectMain); title and labels drawn on top')
def _(c):
    panel(c, BLOOD)


@sprite('popup_reward_box', 384, 320, 'item-reward offer panel: gold-edged box with a glow behind the reward')
def _(c):
    panel(c, GOLD)
    c.paint(circle(192, 120, 70), R.with_alpha(GOLD_HI, 0.18), soft=40.0)


@sprite('popup_title_bar', 320, 56, 'title strip across the top of a popup box')
def _(c):
    shape = polygon([(10, 6), (310, 6), (296, 50), (24, 50)])
    c.paint(shape, vgrad(6, 50, rgba('#8e1a14'), rgba('#4a0909')))
    c.paint(shape.outline(2.0), BLOOD_HI)


# --------------------------------------------------------------------------------------- chapter cards
def chapter_card(c, lit):
    w, h = c.w, c.h
    shape = rbox(6, 6, w - 6, h - 6, 14)
    shadow(c, shape, 0.7, 6.0, 3.0)
    top, bottom = (rgba('#2f343c'), rgba('#121418')) if lit else (rgba('#1c1e22'), rgba('#0b0c0e'))
    c.paint(shape, vgrad(6, h - 6, top, bottom))
    c.paint(shape.grow(-2).outline(4.0), BLOOD_HI if lit else EDGE)
    frame = rbox(22, 22, w - 22, h * 0.66, 6)
    c.paint(frame, rgba('#0b0d10'))
    scene_top, scene_bottom = (rgba('#3c4a55'), rgba('#131a20')) if lit else (rgba('#24282d'), rgba('#101214'))
    c.paint(frame.grow(-4), vgrad(22, h * 0.66, scene_top, scene_bottom))
    # A doorway in the picture: the chapter's way in.
    door = rbox(w / 2 - 20, h * 0.3, w / 2 + 20, h * 0.66 - 4, 3)
    c.paint(door, INK)
    if lit:
        c.paint(rbox(w / 2 - 14, h * 0.34, w / 2 + 14, h * 0.66 - 6, 2), R.with_alpha(GOLD_HI, 0.35), soft=6.0)
    c.paint(frame.outline(3.0), EDGE)
    c.paint(rbox(22, h * 0.72, w - 22, h * 0.72 + 3, 1), R.with_alpha(EDGE, 0.8))


@sprite('chapter_card_locked', 200, 260, 'chapter card background, locked look (arrSprite[0]); name drawn on top')
def _(c):
    chapter_card(c, False)


@sprite('chapter_card_unlocked', 200, 260, 'chapter card background, unlocked look (arrSprite[1])')
def _(c):
    chapter_card(c, True)


@sprite('chapter_lock_overlay', 200, 260, 'dark hatched veil over a locked chapter card (BGLockChapter)')
def _(c):
    shape = rbox(6, 6, 194, 254, 14)
    c.paint(shape, R.with_alpha(INK, 0.6))
    hatch = None
    for i in range(-12, 20):
        s = segment(i * 18, 260, i * 18 + 260, 0, 1.5)
        hatch = s if hatch is None else hatch | s
    c.paint(hatch & shape, R.with_alpha(INK, 0.6))


@sprite('icon_padlock', 96, 96, 'padlock on a locked chapter card (imgLock)')
def _(c):
    g_padlock(c, 48, 48, 40, BONE)


@sprite('badge_rewards', 160, 56, 'video badge on a locked chapter card (objRewards); counter text drawn at the right')
def _(c):
    pill(c, GOLD, 0.9)
    g_video(c, 32, 28, 18, GOLD_HI)


# -------------------------------------------------------------------------------------------------- HUD
@sprite('joystick_bg', 192, 192, 'floating joystick background ring, shown while the stick is held')
def _(c):
    c.paint(circle(96, 96, 88), R.with_alpha(SOOT, 0.35))
    c.paint(circle(96, 96, 86).outline(4.0), R.with_alpha(BONE, 0.45))
    for a in range(4):
        ang = math.radians(a * 90 - 90)
        x, y = 96 + math.cos(ang) * 70, 96 + math.sin(ang) * 70
        tip = (96 + math.cos(ang) * 80, 96 + math.sin(ang) * 80)
        side = math.radians(a * 90)
        c.paint(polygon([tip, (x + math.cos(side) * 8, y + math.sin(side) * 8),
                         (x - math.cos(side) * 8, y - math.sin(side) * 8)]), R.with_alpha(BONE, 0.5))


@sprite('joystick_handle', 96, 96, 'joystick handle (knob)')
def _(c):
    shadow(c, circle(48, 48, 36), 0.5, 5.0, 3.0)
    c.paint(circle(48, 48, 38), rgrad(40, 38, 44, rgba('#5a6068', 0.95), rgba('#1b1e23', 0.95)))
    c.paint(circle(48, 48, 37).outline(2.5), R.with_alpha(BONE, 0.6))


@sprite('lookpad_area', 256, 256, 'look pad touch area: barely visible, marks where dragging turns the view')
def _(c):
    shape = rbox(4, 4, 252, 252, 28)
    c.paint(shape, R.with_alpha(BONE, 0.03))
    c.paint(shape.outline(2.0), R.with_alpha(BONE, 0.08))


@sprite('crosshair', 32, 32, 'centre-of-view dot the selection aims with')
def _(c):
    c.paint(circle(16, 16, 9).outline(2.0), R.with_alpha(BONE, 0.55))
    c.paint(circle(16, 16, 2.5), R.with_alpha(BONE, 0.9))


@sprite('btn_jump', 112, 112, 'jump button')
def _(c):
    button_sprite(g_chevron_up)(c)


@sprite('btn_use', 112, 112, 'use button (shown when the centre ray meets an item)')
def _(c):
    button_sprite(g_use, GOLD)(c)


@sprite('btn_use_drone', 112, 112, 'second use button, for the drone')
def _(c):
    def glyph(c, cx, cy, s, col):
        g_use(c, cx, cy, s, col)
        g_drone(c, cx, cy, s * 0.3, col)
    button_sprite(glyph, COLD)(c)


@sprite('btn_drone_switch', 112, 112, 'drone switch button (btnChangeCamDrone)')
def _(c):
    button_sprite(g_drone, COLD)(c)


@sprite('btn_drone_recall', 112, 112, 'drone recall button (btnTeleportDrone)')
def _(c):
    button_sprite(g_recall, COLD)(c)


@sprite('btn_pause', 96, 96, 'HUD pause button, normal look (imgButtonPause[1])')
def _(c):
    button_sprite(g_pause, EDGE, BONE, 0.5)(c)


@sprite('btn_play', 96, 96, 'HUD pause button while the pause popup is open (imgButtonPause[0]); also resume')
def _(c):
    button_sprite(g_play, EDGE, BONE, 0.5)(c)


@sprite('btn_boost', 112, 112, 'speed-boost button (btnRewardSpeed): bolt with a video mark')
def _(c):
    cx, cy, r = round_button(c, GOLD)
    g_bolt(c, cx, cy - 4, r * 0.55, GOLD_HI)
    c.paint(circle(cx + r * 0.55, cy + r * 0.55, r * 0.3), BLOOD_HI)
    g_play(c, cx + r * 0.57, cy + r * 0.55, r * 0.16, BONE)


@sprite('btn_exit', 96, 96, 'close button of the steering-wheel overlay and other overlays')
def _(c):
    button_sprite(g_close, BLOOD_HI, BONE, 0.55)(c)


@sprite('btn_rot_left', 112, 112, 'lock-circle overlay: turn left (counter-clockwise)')
def _(c):
    button_sprite(lambda c, x, y, s, col: g_rotate(c, x, y, s, col, False))(c)


@sprite('btn_rot_right', 112, 112, 'lock-circle overlay: turn right (clockwise)')
def _(c):
    button_sprite(lambda c, x, y, s, col: g_rotate(c, x, y, s, col, True))(c)


@sprite('btn_confirm', 112, 112, 'lock-circle overlay: confirm the position (check)')
def _(c):
    button_sprite(g_check, SICK_HI)(c)


@sprite('steering_wheel', 256, 256, 'steering-wheel overlay image, turned by dragging around its centre')
def _(c):
    shadow(c, circle(128, 128, 116), 0.6, 8.0, 4.0)
    c.paint(circle(128, 128, 112).outline(20), rgrad(128, 128, 122, rgba('#4a4f57'), rgba('#1d2025')))
    c.paint(circle(128, 128, 121).outline(2), R.with_alpha(BONE, 0.35))
    for a in (0, 90, 180):
        ang = math.radians(a)
        c.paint(segment(128, 128, 128 + math.cos(ang) * 104, 128 + math.sin(ang) * 104, 9), rgba('#33373e'))
    c.paint(circle(128, 128, 30), rgrad(120, 120, 32, rgba('#5a6068'), rgba('#22252a')))
    c.paint(circle(128, 128, 30).outline(3), BLOOD_HI)
    # A top marker so the turn is readable at a glance.
    c.paint(rbox(121, 8, 135, 30, 3), BLOOD_HI)


@sprite('counter_slot', 176, 64, 'right-hand counter background (keys, collectibles): icon left, number right')
def _(c):
    pill(c, EDGE, 0.75)
    c.paint(circle(32, 32, 24), R.with_alpha(PANEL_HI, 0.9))


@sprite('panel_speech', 640, 96, 'narrator speech panel (panelTextConditions); the line is drawn on top')
def _(c):
    shape = rbox(6, 6, 634, 90, 16)
    c.paint(shape, lambda x, y: R.with_alpha(SOOT, 0.82 * (1.0 - 0.6 * abs(x - 320) / 320)))
    c.paint(rbox(40, 8, 600, 10, 1), R.with_alpha(BLOOD_HI, 0.8))
    c.paint(rbox(40, 86, 600, 88, 1), R.with_alpha(BLOOD_HI, 0.5))


@sprite('panel_speed', 192, 64, 'speed-boost indicator shown while the boost runs (panelSpeed)')
def _(c):
    pill(c, GOLD, 0.85)
    g_bolt(c, 32, 32, 20, GOLD_HI)
    for i in range(3):
        x = 70 + i * 30
        c.paint(polyline([(x, 18), (x + 14, 32), (x, 46)], 4.0), R.with_alpha(GOLD_HI, 0.45 + 0.25 * i))


@sprite('panel_suggest', 384, 192, 'start-of-game suggestion popup (popupTutorials): tap anywhere to go on')
def _(c):
    panel(c, EDGE, alpha=0.9)
    g_tap(c, 192, 86, 60, BONE)


@sprite('popup_tutorial_use', 288, 144, 'use-button tutorial popup: points down-right at the use button')
def _(c):
    panel(c, GOLD, alpha=0.9, bolts=False)
    g_use(c, 90, 72, 40, GOLD_HI)
    c.paint(segment(150, 50, 220, 100, 6), BONE)
    c.paint(polygon([(236, 114), (206, 110), (226, 86)]), BONE)


@sprite('panel_tutorial_train', 384, 256, 'train tutorial overlay (tutorialTrain): the trolley and its wheel')
def _(c):
    panel(c, COLD, alpha=0.92)
    g_train(c, 140, 120, 70, BONE)
    c.paint(circle(290, 120, 44).outline(10), BONE_DIM)
    for a in (0, 90, 180):
        ang = math.radians(a)
        c.paint(segment(290, 120, 290 + math.cos(ang) * 40, 120 + math.sin(ang) * 40, 4), BONE_DIM)


@sprite('panel_conditions', 384, 256, 'map-3 conditions panel (conditionsMap3); mission text drawn on top')
def _(c):
    panel(c, SICK)
    for i in range(3):
        y = 88 + i * 48
        c.paint(circle(52, y, 12).outline(3), SICK_HI)
        c.paint(rbox(80, y - 3, 330, y + 3, 3), R.with_alpha(EDGE, 0.7))


@sprite('panel_ads_countdown', 200, 56, 'ad countdown panel (adsInGame); the time text is drawn at the right')
def _(c):
    pill(c, BLOOD_HI, 0.85)
    g_clock(c, 30, 28, 20, BONE)


@sprite('hint_arrow', 64, 64, 'tutorial arrow pointing down at something to use')
def _(c):
    c.paint(circle(32, 32, 26), R.with_alpha(GOLD_HI, 0.2), soft=10.0)
    g_down_arrow(c, 32, 32, 26, GOLD_HI)


@sprite('mission_frame', 160, 120, 'frame for a stage mission picture (imgMis)')
def _(c):
    shape = rbox(4, 4, 156, 116, 8)
    c.paint(shape, R.with_alpha(SOOT, 0.8))
    c.paint(shape.outline(3), EDGE)


# -------------------------------------------------------------------------------- win multiplier bar
SEGMENT_COLOURS = [rgba('#5d8a32'), rgba('#b8862b'), rgba('#b3561c'), rgba('#b3241c'),
                   rgba('#b3561c'), rgba('#b8862b'), rgba('#5d8a32')]


@sprite('multiplier_bar', 448, 64, 'win-screen multiplier bar: seven segments, x2 x3 x4 x5 x4 x3 x2 (labels on top)')
def _(c):
    frame = rbox(2, 6, 446, 58, 14)
    c.paint(frame, R.with_alpha(SOOT, 0.9))
    for i, col in enumerate(SEGMENT_COLOURS):
        x0 = 10 + i * 61.4
        c.paint(rbox(x0 + 2, 12, x0 + 59, 52, 6), vgrad(12, 52, col, R.mix(col, INK, 0.55)))
    c.paint(frame.outline(3), EDGE)


@sprite('multiplier_highlight', 72, 56, 'glow over the multiplier segment under the pointer (rewardsPre)')
def _(c):
    c.paint(rbox(8, 8, 64, 48, 8), R.with_alpha(GOLD_HI, 0.45), soft=6.0)
    c.paint(rbox(8, 8, 64, 48, 8).outline(3), GOLD_HI)


@sprite('multiplier_pointer', 32, 48, 'pointer that slides along the multiplier bar')
def _(c):
    c.paint(polygon([(4, 4), (28, 4), (28, 22), (16, 44), (4, 22)]), BONE)
    c.paint(polygon([(4, 4), (28, 4), (28, 22), (16, 44), (4, 22)]).outline(2), INK)


# -------------------------------------------------------------------------------------- bars and sliders
@sprite('progress_bar_frame', 512, 40, 'loading progress bar frame')
def _(c):
    shape = rbox(2, 2, 510, 38, 18)
    c.paint(shape, R.with_alpha(INK, 0.85))
    c.paint(shape.grow(-1).outline(3), EDGE)


@sprite('progress_bar_fill', 496, 28, 'loading progress bar fill, drawn by fill amount from the left')
def _(c):
    c.paint(rbox(0, 0, 496, 28, 13), vgrad(0, 28, BLOOD_HI, rgba('#4a0909')))
    c.paint(rbox(8, 4, 488, 10, 3), R.with_alpha(BONE, 0.15))


@sprite('image256x128', 256, 128, 'the named test sprite "image256x128": a frame that stretches well when sliced')
def _(c):
    shape = rbox(4, 4, 252, 124, 24)
    c.paint(shape, vgrad(4, 124, PANEL_HI, SOOT))
    c.paint(shape.grow(-2).outline(4), BLOOD_HI)
    c.paint(shape.grow(-12).outline(1.5), R.with_alpha(EDGE, 0.8))


@sprite('slider_track', 384, 24, 'settings sensitivity slider track')
def _(c):
    c.paint(rbox(2, 6, 382, 18, 6), R.with_alpha(INK, 0.9))
    c.paint(rbox(2, 6, 382, 18, 6).outline(2), EDGE)


@sprite('slider_fill', 384, 24, 'settings slider filled part')
def _(c):
    c.paint(rbox(2, 6, 382, 18, 6), vgrad(6, 18, BLOOD_HI, BLOOD))


@sprite('slider_handle', 48, 48, 'settings slider handle')
def _(c):
    shadow(c, circle(24, 24, 17), 0.5, 4.0, 2.0)
    c.paint(circle(24, 24, 18), rgrad(20, 18, 22, BONE, BONE_DIM))
    c.paint(circle(24, 24, 18).outline(2), BLOOD)


# -------------------------------------------------------------------------------------------- menu icons
def onoff(c, glyph, on):
    cx, cy, r = round_button(c, SICK_HI if on else EDGE)
    glyph(c, cx, cy, r * 0.6, BONE if on else BONE_DIM)
    if not on:
        g_slash(c, cx, cy, r * 0.6, BLOOD_HI, SOOT)


@sprite('icon_music_on', 96, 96, 'settings: music is on (objMusic shown)')
def _(c):
    onoff(c, g_note, True)


@sprite('icon_music_off', 96, 96, 'settings: music is muted (shown under objMusic)')
def _(c):
    onoff(c, g_note, False)


@sprite('icon_sound_on', 96, 96, 'settings: sound effects are on (objSound shown)')
def _(c):
    onoff(c, lambda c, x, y, s, col: g_speaker(c, x + s * 0.15, y, s, col), True)


@sprite('icon_sound_off', 96, 96, 'settings: sound effects are muted (shown under objSound)')
def _(c):
    onoff(c, lambda c, x, y, s, col: g_speaker(c, x + s * 0.15, y, s, col, False), False)


@sprite('icon_settings', 96, 96, 'settings button')
def _(c):
    button_sprite(g_gear, EDGE, BONE, 0.6)(c)


@sprite('icon_home', 96, 96, 'home button')
def _(c):
    button_sprite(g_home, EDGE, BONE, 0.6)(c)


@sprite('icon_revive', 96, 96, 'revive button (lose screen)')
def _(c):
    button_sprite(g_revive, SICK_HI, BONE, 0.6)(c)


@sprite('icon_close', 64, 64, 'close cross for popups and the ad overlay')
def _(c):
    c.paint(circle(32, 32, 28), R.with_alpha(SOOT, 0.9))
    c.paint(circle(32, 32, 27).outline(3), BLOOD_HI)
    g_close(c, 32, 32, 22, BONE)


@sprite('icon_quit', 96, 96, 'quit button (leave the game)')
def _(c):
    button_sprite(g_exit_door, BLOOD_HI, BONE, 0.6)(c)


@sprite('icon_next', 96, 96, 'next / continue arrow')
def _(c):
    button_sprite(g_arrow_right, SICK_HI, BONE, 0.6)(c)


@sprite('icon_skip', 96, 96, 'skip the intro')
def _(c):
    button_sprite(g_skip, EDGE, BONE, 0.6)(c)


@sprite('icon_sensitivity', 96, 96, 'look-sensitivity label icon (an eye)')
def _(c):
    g_eye(c, 48, 48, 40, BONE, BLOOD_HI)


@sprite('icon_video', 64, 64, 'watch-a-video mark for reward buttons')
def _(c):
    g_video(c, 32, 32, 28, GOLD_HI)


@sprite('icon_star', 64, 64, 'reward star for win screens and reward offers')
def _(c):
    c.paint(star(32, 34, 28, 12, 5), GOLD_HI)
    c.paint(star(32, 34, 28, 12, 5).outline(2), GOLD)


# -------------------------------------------------------------------------------------------- item icons
# The HUD's item pictures are indexed by the item kind; the file names say which kind each one shows.

def key_shape(c, cx, cy, s, col, dark):
    c.paint(circle(cx - s * 0.45, cy, s * 0.32).outline(s * 0.14), col)
    c.paint(segment(cx - s * 0.14, cy, cx + s * 0.78, cy, s * 0.1), col)
    teeth = (rbox(cx + s * 0.38, cy, cx + s * 0.5, cy + s * 0.32, 1) |
             rbox(cx + s * 0.6, cy, cx + s * 0.72, cy + s * 0.24, 1))
    c.paint(teeth, col)
    c.paint(circle(cx - s * 0.45, cy, s * 0.1), dark)


def item(glyph):
    def draw(c):
        c.paint(circle(c.w / 2, c.h / 2, c.w * 0.46), R.with_alpha(INK, 0.35), soft=8.0)
        glyph(c, c.w / 2.0, c.h / 2.0, c.w * 0.42)
    return draw


@sprite('item_none', 96, 96, 'item picture 0 (no kind): a plain marker')
def _(c):
    item(lambda c, x, y, s: (c.paint(regular(x, y, s * 0.7, 4), R.with_alpha(BONE_DIM, 0.9)),
                             c.paint(regular(x, y, s * 0.4, 4), PANEL_HI)))(c)


@sprite('item_key', 96, 96, 'item picture 1: key')
def _(c):
    item(lambda c, x, y, s: key_shape(c, x, y, s, GOLD_HI, GOLD))(c)


@sprite('item_stick', 96, 96, 'item picture 2: stick that blocks the kangaroo')
def _(c):
    def glyph(c, x, y, s):
        c.paint(segment(x - s * 0.75, y + s * 0.6, x + s * 0.75, y - s * 0.6, s * 0.12), rgba('#7a5230'))
        c.paint(segment(x - s * 0.1, y + s * 0.08, x - s * 0.05, y - s * 0.35, s * 0.07), rgba('#7a5230'))
        c.paint(circle(x + s * 0.25, y - s * 0.2, s * 0.06), rgba('#3f2a17'))
    item(glyph)(c)


@sprite('item_battery_trolley', 96, 96, 'item picture 3: heavy battery for the trolley train')
def _(c):
    def glyph(c, x, y, s):
        body = rbox(x - s * 0.7, y - s * 0.45, x + s * 0.7, y + s * 0.6, s * 0.08)
        c.paint(body, rgba('#2b2e33'))
        c.paint(rbox(x - s * 0.7, y - s * 0.45, x + s * 0.7, y - s * 0.2, s * 0.05), GOLD_HI)
        c.paint(rbox(x - s * 0.5, y - s * 0.68, x - s * 0.25, y - s * 0.45, 2), EDGE)
        c.paint(rbox(x + s * 0.25, y - s * 0.68, x + s * 0.5, y - s * 0.45, 2), EDGE)
        g_bolt(c, x, y + s * 0.22, s * 0.35, GOLD_HI)
        c.paint(body.outline(2), EDGE)
    item(glyph)(c)


@sprite('item_flower', 96, 96, 'item picture 4: flower for the vase')
def _(c):
    def glyph(c, x, y, s):
        c.paint(segment(x, y - s * 0.1, x + s * 0.05, y + s * 0.85, s * 0.07), SICK)
        c.paint(ellipse(x + s * 0.25, y + s * 0.45, s * 0.22, s * 0.1), SICK)
        for i in range(6):
            a = math.radians(i * 60)
            c.paint(circle(x + math.cos(a) * s * 0.3, y - s * 0.3 + math.sin(a) * s * 0.3, s * 0.22),
                    rgba('#b8505a'))
        c.paint(circle(x, y - s * 0.3, s * 0.16), GOLD_HI)
    item(glyph)(c)


@sprite('item_remote', 96, 96, 'item picture 5: the drone remote control')
def _(c):
    def glyph(c, x, y, s):
        c.paint(segment(x + s * 0.35, y - s * 0.45, x + s * 0.55, y - s * 0.9, s * 0.05), BONE_DIM)
        body = rbox(x - s * 0.75, y - s * 0.45, x + s * 0.75, y + s * 0.5, s * 0.3)
        c.paint(body, rgba('#3a3f47'))
        c.paint(body.outline(2), BONE_DIM)
        c.paint(circle(x - s * 0.38, y, s * 0.2), INK)
        c.paint(circle(x - s * 0.38, y, s * 0.1), BONE_DIM)
        c.paint(circle(x + s * 0.38, y, s * 0.2), INK)
        c.paint(circle(x + s * 0.38, y, s * 0.1), BONE_DIM)
        c.paint(circle(x, y - s * 0.25, s * 0.07), BLOOD_HI)
    item(glyph)(c)


@sprite('item_battery', 96, 96, 'item picture 6: drone battery')
def _(c):
    def glyph(c, x, y, s):
        body = rbox(x - s * 0.75, y - s * 0.32, x + s * 0.6, y + s * 0.32, s * 0.1)
        c.paint(body, rgba('#2b2e33'))
        c.paint(rbox(x - s * 0.75, y - s * 0.32, x - s * 0.2, y + s * 0.32, s * 0.1), SICK_HI)
        c.paint(rbox(x + s * 0.6, y - s * 0.14, x + s * 0.78, y + s * 0.14, 2), BONE_DIM)
        c.paint(segment(x + s * 0.12, y, x + s * 0.4, y, s * 0.05) | segment(x + s * 0.26, y - s * 0.14, x + s * 0.26,
                                                                             y + s * 0.14, s * 0.05), BONE)
        c.paint(body.outline(2), EDGE)
    item(glyph)(c)


@sprite('item_slide', 96, 96, 'item picture 7: slide')
def _(c):
    def glyph(c, x, y, s):
        c.paint(arc(x + s * 0.7, y - s * 0.7, s * 1.25, 95, 175, s * 0.16), COLD)
        c.paint(segment(x - s * 0.55, y - s * 0.7, x - s * 0.55, y + s * 0.8, s * 0.06), BONE_DIM)
        for i in range(4):
            yy = y - s * 0.6 + i * s * 0.35
            c.paint(segment(x - s * 0.75, yy, x - s * 0.35, yy, s * 0.04), BONE_DIM)
    item(glyph)(c)


def wheel(c, x, y, s, spokes, handles):
    c.paint(circle(x, y, s * 0.62).outline(s * 0.14), rgba('#5a6068'))
    angles = [0, 90, 180] if spokes == 3 else [-90 + 360.0 * i / spokes for i in range(spokes)]
    for deg in angles:
        a = math.radians(deg)
        c.paint(segment(x, y, x + math.cos(a) * s * 0.6, y + math.sin(a) * s * 0.6, s * 0.06), BONE_DIM)
        if handles:
            c.paint(segment(x + math.cos(a) * s * 0.68, y + math.sin(a) * s * 0.68, x + math.cos(a) * s * 0.9,
                            y + math.sin(a) * s * 0.9, s * 0.07), rgba('#7a5230'))
    c.paint(circle(x, y, s * 0.16), BLOOD_HI)


@sprite('item_steering_wheel', 96, 96, 'item picture 8: steering wheel')
def _(c):
    item(lambda c, x, y, s: wheel(c, x, y, s, 3, False))(c)


@sprite('item_steering_wheel_train', 96, 96, 'item picture 9: the train wheel of the second map')
def _(c):
    item(lambda c, x, y, s: wheel(c, x, y, s, 6, True))(c)


@sprite('item_throwable', 96, 96, 'item picture 10: heavy object to throw at the kangaroo')
def _(c):
    def glyph(c, x, y, s):
        rock = polygon([(x - s * 0.7, y + s * 0.1), (x - s * 0.4, y - s * 0.5), (x + s * 0.2, y - s * 0.6),
                        (x + s * 0.7, y - s * 0.15), (x + s * 0.55, y + s * 0.5), (x - s * 0.2, y + s * 0.6)])
        c.paint(rock, rgba('#6a6a66'))
        c.paint(rock.outline(2), rgba('#3a3a38'))
        c.paint(polyline([(x - s * 0.2, y - s * 0.3), (x + s * 0.05, y), (x - s * 0.05, y + s * 0.3)], 1.5),
                rgba('#3a3a38'))
    item(glyph)(c)


@sprite('item_train', 96, 96, 'item picture 11: train tutorial')
def _(c):
    item(lambda c, x, y, s: g_train(c, x, y, s, COLD))(c)


@sprite('item_hammer', 96, 96, 'item picture 12: hammer')
def _(c):
    def glyph(c, x, y, s):
        c.paint(segment(x - s * 0.6, y + s * 0.7, x + s * 0.25, y - s * 0.2, s * 0.09), rgba('#7a5230'))
        head = polygon([(x - s * 0.05, y - s * 0.55), (x + s * 0.35, y - s * 0.85), (x + s * 0.85, y - s * 0.35),
                        (x + s * 0.55, y - s * 0.05)])
        c.paint(head, rgba('#5a6068'))
        c.paint(head.outline(2), BONE_DIM)
    item(glyph)(c)


@sprite('item_drone', 96, 96, 'the drone')
def _(c):
    item(lambda c, x, y, s: g_drone(c, x, y, s, BONE))(c)


@sprite('item_test_tube', 96, 96, 'test tube with its liquid')
def _(c):
    def glyph(c, x, y, s):
        tube = rbox(x - s * 0.22, y - s * 0.8, x + s * 0.22, y + s * 0.8, s * 0.22)
        c.paint(tube & rbox(x - s, y + s * 0.05, x + s, y + s, 0), SICK_HI)
        c.paint(tube.outline(3), BONE)
        c.paint(rbox(x - s * 0.32, y - s * 0.86, x + s * 0.32, y - s * 0.74, 2), BONE)
        c.paint(circle(x - s * 0.05, y + s * 0.35, s * 0.06) | circle(x + s * 0.08, y + s * 0.55, s * 0.04), BONE)
    item(glyph)(c)


@sprite('item_egg', 96, 96, 'speckled egg')
def _(c):
    def glyph(c, x, y, s):
        egg = ellipse(x, y + s * 0.05, s * 0.55, s * 0.75)
        c.paint(egg, rgrad(x - s * 0.2, y - s * 0.2, s, BONE, BONE_DIM))
        for dx, dy in ((-0.2, -0.3), (0.2, 0.1), (-0.1, 0.35), (0.25, -0.4), (0.0, -0.05)):
            c.paint(circle(x + dx * s, y + dy * s, s * 0.06), rgba('#6b4526'))
    item(glyph)(c)


@sprite('item_toy', 96, 96, 'toy bear')
def _(c):
    def glyph(c, x, y, s):
        fur = rgba('#7a5230')
        c.paint(circle(x - s * 0.42, y - s * 0.55, s * 0.18) | circle(x + s * 0.42, y - s * 0.55, s * 0.18), fur)
        c.paint(circle(x, y - s * 0.3, s * 0.4) | ellipse(x, y + s * 0.45, s * 0.45, s * 0.4), fur)
        c.paint(circle(x - s * 0.15, y - s * 0.38, s * 0.06) | circle(x + s * 0.15, y - s * 0.38, s * 0.06), INK)
        c.paint(ellipse(x, y - s * 0.16, s * 0.14, s * 0.1), BONE_DIM)
    item(glyph)(c)


@sprite('item_keycard', 96, 96, 'keycard')
def _(c):
    def glyph(c, x, y, s):
        card = rbox(x - s * 0.8, y - s * 0.5, x + s * 0.8, y + s * 0.5, s * 0.12)
        c.paint(card, rgba('#8fb3cf'))
        c.paint(rbox(x - s * 0.8, y - s * 0.3, x + s * 0.8, y - s * 0.12, 0) & card, INK)
        c.paint(rbox(x - s * 0.6, y + s * 0.02, x - s * 0.25, y + s * 0.3, 2), GOLD_HI)
        c.paint(card.outline(2), BONE)
    item(glyph)(c)


# ----------------------------------------------------------------------------------------------- textures
def speckle(c, rng, count, colour, rmin, rmax):
    for _ in range(count):
        x, y, r = rng.uniform(0, c.w), rng.uniform(0, c.h), rng.uniform(rmin, rmax)
        for dx in (-c.w, 0, c.w):
            for dy in (-c.h, 0, c.h):
                if -r <= x + dx <= c.w + r and -r <= y + dy <= c.h + r:
                    c.paint(circle(x + dx, y + dy, r), colour)


@texture('concrete', 256, 256, 'tileable concrete: grey mottling, pores and form-tie holes')
def _(c):
    rng = random.Random(101)
    big, fine = R.Fbm(256, 4, 4, rng), R.Fbm(256, 32, 2, rng)
    dark, light = rgba('#4a4a48'), rgba('#8a8984')
    c.shade(lambda x, y, _: R.mix(dark, light, R.clamp(big.at(x, y) * 1.2 - 0.1 + (fine.at(x, y) - 0.5) * 0.3)))
    speckle(c, rng, 220, R.with_alpha(rgba('#2e2e2c'), 0.7), 0.6, 1.6)
    for x in (64, 192):
        for y in (64, 192):
            c.paint(circle(x, y, 5), R.with_alpha(rgba('#262624'), 0.9))
            c.paint(circle(x, y, 8).outline(2), R.with_alpha(rgba('#5a5a57'), 0.6))


@texture('rusty_metal', 256, 256, 'tileable rusty steel plate with seams and rivets')
def _(c):
    rng = random.Random(202)
    base, rust, pits = R.Fbm(256, 4, 4, rng), R.Fbm(256, 8, 4, rng), R.Fbm(256, 16, 3, rng)
    steel_a, steel_b = rgba('#4d555c'), rgba('#6c757c')
    rust_a, rust_b = rgba('#5a2a10'), rgba('#a0521f')

    def fn(x, y, _):
        col = R.mix(steel_a, steel_b, base.at(x, y))
        r = R.clamp((rust.at(x, y) - 0.45) * 5.0)
        col = R.mix(col, R.mix(rust_a, rust_b, pits.at(x, y)), r)
        return col
    c.shade(fn)
    for edge in (0, 128):
        c.paint(rbox(edge - 1.5, 0, edge + 1.5, 256), R.with_alpha(rgba('#1e2226'), 0.9))
        c.paint(rbox(0, edge - 1.5, 256, edge + 1.5), R.with_alpha(rgba('#1e2226'), 0.9))
    for cx in (12, 116, 140, 244):
        for cy in range(12, 256, 26):
            for px, py in ((cx, cy), (cy, cx)):
                c.paint(circle(px, py, 3.5), rgba('#3a4046'))
                c.paint(circle(px - 1, py - 1, 1.4), R.with_alpha(rgba('#9aa3aa'), 0.8))


@texture('wood', 256, 256, 'tileable wooden planks with grain, knots and dark gaps')
def _(c):
    rng = random.Random(303)
    grain = R.Fbm(256, 4, 3, rng)
    tone = [rng.uniform(-0.12, 0.12) for _ in range(4)]
    joints = [rng.uniform(0, 256) for _ in range(4)]
    a, b = rgba('#4a2e17'), rgba('#8a5a32')

    def fn(x, y, _):
        plank = int(x // 64)
        u = x - plank * 64
        g = 0.5 + 0.5 * math.sin(u * 0.45 + grain.at(x, y) * 14.0 + plank * 1.7)
        v = R.clamp(0.35 + 0.4 * g + tone[plank])
        col = R.mix(a, b, v)
        if abs(((y - joints[plank]) % 256)) < 2.0:
            col = R.mix(col, rgba('#1c1008'), 0.8)
        return col
    c.shade(fn)
    for plank in range(4):
        c.paint(rbox(plank * 64 - 1.5, 0, plank * 64 + 1.5, 256), rgba('#1c1008'))
        kx, ky = plank * 64 + rng.uniform(18, 46), rng.uniform(20, 236)
        c.paint(ellipse(kx, ky, 5, 8), R.with_alpha(rgba('#2e1a0c'), 0.9))
        c.paint(ellipse(kx, ky, 8, 12).outline(1.5), R.with_alpha(rgba('#2e1a0c'), 0.5))
    c.paint(rbox(254.5, 0, 257.5, 256), rgba('#1c1008'))


@texture('tiles', 256, 256, 'tileable dirty wall tiles, 4 by 4, with grout and grime')
def _(c):
    rng = random.Random(404)
    grime = R.Fbm(256, 4, 4, rng)
    tone = [[rng.uniform(-0.06, 0.06) for _ in range(4)] for _ in range(4)]
    tile_col, grout = rgba('#8f948a'), rgba('#3a3c36')
    dirt = rgba('#5c5a3e')

    def fn(x, y, _):
        gx, gy = x % 64, y % 64
        if gx < 2.5 or gx > 61.5 or gy < 2.5 or gy > 61.5:
            return R.mix(grout, dirt, grime.at(x, y) * 0.5)
        t = tone[int(y // 64)][int(x // 64)]
        col = tuple(R.clamp(v + t) for v in tile_col[:3]) + (1.0,)
        col = R.mix(col, dirt, R.clamp((grime.at(x, y) - 0.3) * 1.6))
        edge = min(gx - 2.5, 61.5 - gx, gy - 2.5, 61.5 - gy)
        if edge < 3.0:
            col = R.mix(col, rgba('#ffffff'), 0.08 * (3.0 - edge) / 3.0)
        return col
    c.shade(fn)
    c.paint(polyline([(150, 70), (160, 84), (156, 100), (170, 118)], 0.8), R.with_alpha(grout, 0.9))


@texture('grass', 256, 256, 'tileable dark, patchy grass')
def _(c):
    rng = random.Random(505)
    patch = R.Fbm(256, 4, 4, rng)
    a, b = rgba('#1f3314'), rgba('#4a6b27')
    soil = rgba('#3a2e1c')
    c.shade(lambda x, y, _: R.mix(R.mix(a, b, patch.at(x, y)), soil, R.clamp((0.3 - patch.at(x, y)) * 4.0)))
    for _ in range(900):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        h = rng.uniform(5, 12)
        lean = rng.uniform(-3, 3)
        col = R.with_alpha(R.mix(a, rgba('#7a9a42'), rng.random()), 0.8)
        for dx in (-256, 0, 256):
            for dy in (-256, 0, 256):
                x0, y0 = x + dx, y + dy
                if -12 <= x0 <= 268 and -12 <= y0 <= 268:
                    c.paint(segment(x0, y0, x0 + lean, y0 - h, 0.6), col)


@texture('fog', 256, 256, 'tileable soft fog (white with varying alpha) for scrolling layers')
def _(c):
    rng = random.Random(606)
    f = R.Fbm(256, 2, 4, rng)
    c.shade(lambda x, y, _: (0.85, 0.88, 0.9, R.clamp((f.at(x, y) - 0.3) * 1.4) * 0.8))


def indicator(c, core, glow):
    c.fill(R.mix(core, INK, 0.4))
    c.paint(circle(32, 32, 30), glow, soft=16.0)
    c.paint(circle(32, 32, 14), core, soft=8.0)


@texture('note_blue', 128, 176, 'a stained paper note with BLUE scrawled on it in blue marker (the slide gallery)')
def _(c):
    rng = random.Random(404)
    stain = R.Fbm(128, 4, 3, rng)
    paper, dirt = rgba('#d9d2bd'), rgba('#8f8463')
    c.shade(lambda x, y, _: R.mix(paper, dirt, R.clamp((stain.at(x, y) - 0.45) * 1.6)))
    speckle(c, rng, 40, R.with_alpha(rgba('#5c5138'), 0.5), 0.5, 1.4)
    c.paint(circle(64, 12, 4), rgba('#7a1f18'))  # the pin
    ink = rgba('#1e3fb8')
    # Hand-drawn capitals, two lines: BL / UE.
    letters = [
        [[(22, 40), (22, 86)], [(22, 40), (40, 41), (46, 47), (42, 58), (22, 62)],
         [(24, 62), (44, 64), (50, 74), (44, 84), (22, 86)]],  # B
        [[(78, 38), (76, 86), (106, 84)]],  # L
        [[(22, 100), (22, 138), (30, 148), (42, 148), (50, 138), (50, 100)]],  # U
        [[(104, 100), (78, 100), (78, 148), (106, 148)], [(78, 124), (100, 123)]],  # E
    ]
    for strokes in letters:
        for pts in strokes:
            c.paint(polyline([(x + rng.uniform(-1, 1), y + rng.uniform(-1, 1)) for x, y in pts], 3.2), ink)


@texture('indicator_black', 64, 64, 'item indicator, off (textureBlack)')
def _(c):
    c.fill(rgba('#101114'))
    c.paint(circle(32, 32, 24), R.with_alpha(rgba('#2a2d33'), 0.8), soft=12.0)


@texture('indicator_green', 64, 64, 'item indicator, done (textureGreen)')
def _(c):
    indicator(c, rgba('#a8f060'), R.with_alpha(rgba('#4fae1f'), 0.9))


@texture('indicator_red', 64, 64, 'item indicator, ready to use (textureRed)')
def _(c):
    indicator(c, rgba('#ff6a50'), R.with_alpha(rgba('#c01a10'), 0.9))


@texture('indicator_yellow', 64, 64, 'train energy gauge, half full (textureYellow)')
def _(c):
    indicator(c, rgba('#ffe070'), R.with_alpha(rgba('#c09010'), 0.9))


# -------------------------------------------------------------------------------------------------- main
def build(entries, folder, wanted):
    os.makedirs(folder, exist_ok=True)
    made = 0
    for name, w, h, _desc, draw in entries:
        if wanted and name not in wanted:
            continue
        c = R.Canvas(w, h)
        draw(c)
        c.save(os.path.join(folder, name + '.png'))
        made += 1
    return made


def write_list(path, title, entries):
    lines = ['# ' + title + ' Drawn by tools/assets/make_sprites.py. file, size, use.']
    for name, w, h, desc, _ in entries:
        lines.append('%-34s %4dx%-4d %s' % (name + '.png', w, h, desc))
    with open(path, 'w') as out:
        out.write('\n'.join(lines) + '\n')


def main(argv):
    wanted = set(argv)
    known = {e[0] for e in SPRITE_LIST} | {e[0] for e in TEXTURE_LIST}
    unknown = wanted - known
    if unknown:
        sys.exit('make_sprites: unknown name(s): ' + ', '.join(sorted(unknown)))
    names = [e[0] for e in SPRITE_LIST + TEXTURE_LIST]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        sys.exit('make_sprites: drawn twice: ' + ', '.join(sorted(dupes)))
    sprites = build(SPRITE_LIST, SPRITES, wanted)
    textures = build(TEXTURE_LIST, TEXTURES, wanted)
    write_list(os.path.join(SPRITES, 'sprites.txt'), 'UI sprites of the game.', SPRITE_LIST)
    write_list(os.path.join(TEXTURES, 'textures.txt'), 'Greybox textures and item indicators.', TEXTURE_LIST)
    print('make_sprites: wrote %d sprites and %d textures' % (sprites, textures))


if __name__ == '__main__':
    main(sys.argv[1:])
