"""Pictures of the transformer calculator: core drawings, button glyphs, the icon."""

import math

from palettes import (AQUA, BLACK, GREY, MAROON, NAVY, OLIVE, RED, SILVER, WHITE, YELLOW)

INK = BLACK


def _rotated_box(cx, cy, half_length, half_width, angle_degrees):
    a = math.radians(angle_degrees)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    return [(cx + sx * half_length * ux + sy * half_width * vx,
             cy + sx * half_length * uy + sy * half_width * vy)
            for (sx, sy) in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def _arrowhead(pen, tip, direction, length=4.0, half_width=1.6):
    dx, dy = direction
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm, dy / norm
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    pen.polygon([tip, (bx - dy * half_width, by + dx * half_width),
                 (bx + dy * half_width, by - dx * half_width)])


def _dimension(pen, start, end, width=0.8):
    """A dimension line with an arrowhead at each end, the tips on `start` and `end`."""
    pen.line([start, end], width)
    _arrowhead(pen, end, (end[0] - start[0], end[1] - start[1]))
    _arrowhead(pen, start, (start[0] - end[0], start[1] - end[1]))


LETTER_SIZE = 11


# --- Core drawings -----------------------------------------------------------------------------


def e_core():
    """A shell core in oblique view: front face with two windows, top and side faces.

    a is the width of the centre leg and b the stack depth (together the cross-section
    the winding sits on), c the window width and h the window height.
    """
    x0, leg, window, centre = 5, 10, 14, 18
    x1 = x0 + 2 * leg + 2 * window + centre
    y0, y1, yoke = 26, 84, 11
    dx, dy = 19, -15
    win_left = (x0 + leg, x0 + leg + window)
    win_right = (x1 - leg - window, x1 - leg)
    wy0, wy1 = y0 + yoke, y1 - yoke

    def outline(pen):
        w = 1.1
        pen.line([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], w)
        pen.line([(x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1, y0)], w)
        pen.line([(x1 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1, y1)], w)
        for wx0, wx1 in (win_left, win_right):
            pen.line([(wx0, wy0), (wx1, wy0), (wx1, wy1), (wx0, wy1), (wx0, wy0)], w)
            # the window's floor seen from above: its back edge runs up to the far wall
            t = (wx1 - wx0) / dx
            pen.line([(wx0, wy1), (wx1, wy1 + dy * t)], 0.7)

    def dimensions(pen):
        # a across the centre leg
        ax0, ax1 = win_left[1], win_right[0]
        _dimension(pen, (ax0 + 0.6, 62), (ax1 - 0.6, 62))
        # c across the left window
        _dimension(pen, (win_left[0] + 0.6, 43), (win_left[1] - 0.6, 43))
        # h up the right window
        hx = (win_right[0] + win_right[1]) / 2 - 2
        _dimension(pen, (hx, wy0 + 0.6), (hx, wy1 - 0.6))
        # b along the lower depth edge, set off from it
        ox, oy = 3.6, 4.8
        _dimension(pen, (x1 + ox, y1 + oy), (x1 + dx + ox, y1 + dy + oy))
        pen.line([(x1 + 0.8, y1 + 1.1), (x1 + ox + 1.2, y1 + oy + 1.6)], 0.5)
        pen.line([(x1 + dx + 0.8, y1 + dy + 1.1), (x1 + dx + ox + 1.2, y1 + dy + oy + 1.6)], 0.5)

    def letters(pen):
        pen.text(((win_left[1] + win_right[0]) / 2, 54), "a", LETTER_SIZE)
        pen.text(((win_left[0] + win_left[1]) / 2, 51), "c", LETTER_SIZE)
        pen.text((win_right[1] - 3.2, (wy0 + wy1) / 2 - 1), "h", LETTER_SIZE)
        pen.text((x1 + dx / 2 + 9, y1 + dy / 2 + 10), "b", LETTER_SIZE)

    return [(INK, outline), (INK, dimensions), (INK, letters)]


def ring_core():
    """A ring core in two views: face on, and from the side with the hole dashed.

    a is the radial width and b the height of the ring (together its cross-section),
    c the inner diameter and h the outer diameter.
    """
    cx, cy, outer, inner = 36, 44, 31, 15
    sx0, sx1 = 76, 90  # side view, b wide
    dim_y = 90

    def outline(pen):
        w = 1.1
        pen.ring((cx - outer, cy - outer, cx + outer + 1, cy + outer + 1), w)
        pen.ring((cx - inner, cy - inner, cx + inner + 1, cy + inner + 1), w)
        pen.line([(sx0, cy - outer), (sx1, cy - outer), (sx1, cy + outer + 1),
                  (sx0, cy + outer + 1), (sx0, cy - outer)], w)
        for y in (cy - inner, cy + inner + 1):
            x = sx0 + 1
            while x < sx1 - 1:
                pen.line([(x, y), (min(x + 3, sx1 - 1), y)], 0.7)
                x += 5
        # centre lines
        for (p0, p1) in (((cx - outer - 3, cy + 0.5), (cx - inner - 2, cy + 0.5)),
                         ((cx + inner + 3, cy + 0.5), (cx + outer + 4, cy + 0.5)),
                         ((sx0 - 3, cy + 0.5), (sx1 + 3, cy + 0.5))):
            pen.line([p0, p1], 0.4)

    def dimensions(pen):
        # c across the hole
        _dimension(pen, (cx - inner + 0.8, cy + 6), (cx + inner + 0.2, cy + 6))
        # a across the ring, below the hole
        _dimension(pen, (cx + 0.5, cy + inner + 1.6), (cx + 0.5, cy + outer + 0.4))
        # h over the whole ring, b over the side view
        for (left, right) in ((cx - outer + 0.5, cx + outer + 0.5), (sx0, sx1)):
            for x in (left, right):
                pen.line([(x, cy + 4), (x, dim_y + 2)] if left < 60 else
                         [(x, cy + outer + 2.5), (x, dim_y + 2)], 0.5)
            _dimension(pen, (left + 0.4, dim_y), (right - 0.4, dim_y))

    def letters(pen):
        pen.text((cx + 0.5, cy - 2), "c", LETTER_SIZE)
        pen.text((cx + 6, cy + (inner + outer) / 2 + 0.5), "a", LETTER_SIZE)
        pen.text((cx + 0.5, dim_y + 7), "h", LETTER_SIZE)
        pen.text(((sx0 + sx1) / 2, dim_y + 7), "b", LETTER_SIZE)

    return [(INK, outline), (INK, dimensions), (INK, letters)]


# --- 16 x 16 button glyphs ---------------------------------------------------------------------


def calculator_glyph():
    """A pocket calculator: dark body, green-grey display, a grid of keys."""
    def body(pen):
        pen.rect((2, 0, 14, 16))

    def face(pen):
        pen.rect((3, 1, 13, 15))

    def display(pen):
        pen.rect((4, 2, 12, 5))

    def digits(pen):
        pen.rect((8, 3, 9, 4))
        pen.rect((10, 3, 11, 4))

    def keys(pen):
        for row in range(3):
            for col in range(3):
                x, y = 4 + 3 * col, 7 + 3 * row
                pen.rect((x, y, x + 2, y + 2))

    def red_key(pen):
        pen.rect((10, 13, 12, 15))

    return [(BLACK, body), (GREY, face), (AQUA, display), (NAVY, digits), (WHITE, keys),
            (RED, red_key)]


def eraser_glyph():
    """A two-colour eraser lying at a slant, with a few crumbs."""
    angle = -35

    def outline(pen):
        pen.polygon(_rotated_box(8, 8.5, 7.4, 3.9, angle))

    def red_half(pen):
        pen.polygon(_rotated_box(5.2, 10.5, 3.9, 2.9, angle))

    def blue_half(pen):
        pen.polygon(_rotated_box(10.9, 6.5, 3.6, 2.9, angle))

    def crumbs(pen):
        pen.rect((1, 14, 2, 15))
        pen.rect((4, 15, 5, 16))
        pen.rect((13, 13, 14, 14))

    return [(BLACK, outline), (RED, red_half), (NAVY, blue_half), (GREY, crumbs)]


def door_glyph():
    """An open door: dark doorway in its frame, the leaf swung out towards the viewer."""
    def frame(pen):
        pen.rect((5, 0, 15, 16))

    def doorway(pen):
        pen.rect((6, 1, 14, 16))

    def light(pen):
        pen.rect((7, 2, 14, 16))

    def leaf_edge(pen):
        pen.polygon([(6, 1), (1, 3.5), (1, 16), (6, 16)])

    def leaf(pen):
        pen.polygon([(5.6, 2.4), (2, 4.3), (2, 15), (5.6, 15)])

    def knob(pen):
        pen.rect((2.5, 9, 4, 10.5))

    return [(BLACK, frame), (BLACK, doorway), (YELLOW, light), (BLACK, leaf_edge),
            (OLIVE, leaf), (YELLOW, knob)]


# --- Program icon ------------------------------------------------------------------------------


def icon(size):
    """A shell core with its winding: grey E-I laminations, copper coil on the centre leg."""
    s = size / 32.0
    edge = max(1.0, s)

    def core(pen):
        pen.rect((1 * s, 6 * s, 31 * s, 30 * s))

    def core_face(pen):
        pen.rect((1 * s + edge, 6 * s + edge, 31 * s - edge, 30 * s - edge))

    def windows(pen):
        pen.rect((6 * s, 11 * s, 12 * s, 25 * s))
        pen.rect((20 * s, 11 * s, 26 * s, 25 * s))

    def joint(pen):
        pen.rect((1 * s, 25 * s, 31 * s, 25 * s + edge))

    def winding(pen):
        pen.rect((8 * s, 12 * s, 24 * s, 24 * s))

    def winding_face(pen):
        pen.rect((8 * s + edge, 12 * s + edge, 24 * s - edge, 24 * s - edge))

    def turns(pen):
        step = 3 * s if size >= 32 else 2.0
        y = 12 * s + step
        while y < 24 * s - 1.5:
            pen.rect((8 * s + edge, y, 24 * s - edge, y + edge))
            y += step

    def leads(pen):
        pen.rect((11 * s, 1 * s, 11 * s + edge, 12 * s))
        pen.rect((21 * s - edge, 1 * s, 21 * s, 12 * s))

    return [(BLACK, core), (SILVER, core_face), (GREY, windows), (GREY, joint), (BLACK, leads),
            (MAROON, winding), (RED, winding_face), (MAROON, turns)]
