"""Pictures of the LC-circuit calculator: three button glyphs, the author picture, the icon."""

import math

from palettes import BLACK, BLUE, GREY, NAVY, RED, TEAL, WHITE, YELLOW


def _wave(pen, x0, x1, y_mid, amplitude, periods, width, phase=0.0):
    steps = 80
    points = []
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        points.append((x, y_mid - amplitude * math.sin(phase + 2 * math.pi * periods * t)))
    pen.line(points, width)


# --- 20 x 20 speed-button glyphs -------------------------------------------------------------


def inductance_glyph():
    """A coil: three looped turns wound round a ferrite rod, with its two leads."""

    def rod(pen):
        pen.rect((1, 9, 19, 12))

    def turns(pen):
        loops, x0, x1 = 3, 4.5, 15.5
        steps = 240
        pitch = (x1 - x0) / (2 * math.pi * loops)
        points = []
        for i in range(steps + 1):
            t = 2 * math.pi * loops * i / steps
            points.append((x0 + pitch * t + 2.9 * math.sin(t), 10.5 + 6 * math.cos(t)))
        pen.line(points, 1.3)
        pen.line([(0, 16.5), (x0, 16.5)], 1.3)
        pen.line([(x1, 16.5), (20, 16.5)], 1.3)

    return [(GREY, rod), (NAVY, turns)]


def capacitance_glyph():
    """A capacitor: two plates with their leads."""

    def leads(pen):
        pen.rect((0, 9, 8, 11))
        pen.rect((12, 9, 20, 11))

    def plates(pen):
        pen.rect((6, 3, 9, 17))
        pen.rect((11, 3, 14, 17))

    def shine(pen):
        pen.rect((7, 4, 8, 16))
        pen.rect((12, 4, 13, 16))

    return [(BLACK, leads), (NAVY, plates), (BLUE, shine)]


def frequency_glyph():
    """A sine wave over its time axis."""

    def axis(pen):
        pen.rect((1, 10, 19, 11))
        pen.rect((1, 3, 2, 18))

    def wave(pen):
        _wave(pen, 2, 19, 10.5, 6, 1.5, 1.8)

    return [(GREY, axis), (RED, wave)]


# --- Program icon ----------------------------------------------------------------------------


def icon(size):
    """An LC tank on a teal tile: the coil on the left, the capacitor on the right, joined."""
    s = size / 32.0
    wire = max(1.0, 1.5 * s)
    left, right = 9 * s, 23 * s
    top, bottom = 5 * s, 27 * s
    coil_top, coil_bottom = 8 * s, 24 * s
    plate_half, gap = 5 * s, max(2.0, 3 * s)

    def tile(pen):
        pen.rounded((0, 0, size, size), 5 * s if size > 16 else 2)

    def face(pen):
        inset = 1.0 if size <= 16 else 2 * s
        pen.rounded((inset, inset, size - inset, size - inset), 4 * s if size > 16 else 1.5)

    def wires(pen):
        mid = size / 2
        pen.line([(left, coil_top), (left, top), (right, top), (right, mid - gap / 2)], wire)
        pen.line([(left, coil_bottom), (left, bottom), (right, bottom), (right, mid + gap / 2)],
                 wire)

    def coil(pen):
        hump = (coil_bottom - coil_top) / 3
        bulge = 4.5 * s
        for i in range(3):
            y = coil_top + hump * i
            pen.arc((left - bulge, y, left + bulge, y + hump), 270, 450, max(1.0, 2 * s))

    def plates(pen):
        mid = size / 2
        thick = max(1.0, 2 * s)
        pen.rect((right - plate_half, mid - gap / 2 - thick, right + plate_half, mid - gap / 2))
        pen.rect((right - plate_half, mid + gap / 2, right + plate_half, mid + gap / 2 + thick))

    return [(NAVY, tile), (TEAL, face), (WHITE, wires), (YELLOW, coil), (YELLOW, plates)]


def maskable_icon(size):
    """The LC tank without its tile, for an icon that a phone's launcher crops to its own
    shape out of a teal square: the launcher's shape is the tile there."""
    return icon(size)[2:]


# --- The author at his workbench, 188 x 126 --------------------------------------------------

SKIN = (244, 200, 160)
SKIN_SHADE = (220, 170, 130)
HAIR = (110, 70, 40)
SHIRT = (70, 120, 190)
SHIRT_SHADE = (50, 95, 160)
WALL = (236, 228, 206)
WALL_SHADE = (222, 212, 186)
DESK = (170, 112, 62)
DESK_EDGE = (130, 80, 40)
RIG = (60, 64, 72)
RIG_FRONT = (86, 92, 102)
DIAL = (30, 32, 36)
DISPLAY = (40, 70, 40)
DIGITS = (150, 255, 120)
COPPER = (200, 110, 40)
COPPER_LIGHT = (240, 170, 90)
SKY = (170, 210, 245)
FRAME = (250, 250, 246)


def author():
    """A friendly radio amateur at his rig, headphones on, soldering iron and coil at hand."""
    layers = []

    def add(colour, function):
        layers.append((colour, function))

    add(WALL, lambda p: p.rect((0, 0, 188, 126)))
    add(WALL_SHADE, lambda p: p.rect((0, 84, 188, 90)))

    # window with a mast antenna outside
    add(FRAME, lambda p: p.rect((10, 8, 62, 52)))
    add(SKY, lambda p: p.rect((13, 11, 59, 49)))
    add((255, 255, 255), lambda p: p.ellipse((40, 16, 54, 22)))
    add((255, 255, 255), lambda p: p.ellipse((46, 13, 58, 21)))

    def mast(pen):
        pen.line([(30, 48), (30, 18)], 1.2)
        pen.line([(20, 22), (40, 22)], 1.2)
        pen.line([(22, 28), (38, 28)], 1.2)
        pen.line([(24, 34), (36, 34)], 1.2)
        pen.line([(30, 18), (18, 48)], 0.6)
        pen.line([(30, 18), (42, 48)], 0.6)

    add((90, 90, 100), mast)
    add(FRAME, lambda p: p.rect((35, 8, 37, 52)))
    add(FRAME, lambda p: p.rect((10, 29, 62, 31)))

    # QSL cards on the wall
    add((255, 250, 230), lambda p: p.rect((150, 10, 176, 28)))
    add((200, 60, 50), lambda p: p.rect((150, 10, 176, 15)))
    add((60, 110, 170), lambda p: p.rect((158, 32, 182, 48)))
    add((255, 255, 255), lambda p: p.rect((160, 38, 180, 42)))

    # the author: shoulders, head, hair, glasses, smile, headphones
    add(SHIRT, lambda p: p.rounded((86, 62, 148, 110), 18))
    add(SHIRT_SHADE, lambda p: p.polygon([(111, 62), (117, 76), (123, 62)]))
    add(SKIN_SHADE, lambda p: p.rect((111, 54, 123, 66)))
    add(SKIN, lambda p: p.ellipse((100, 22, 134, 60)))
    add(SKIN, lambda p: p.ellipse((97, 37, 103, 47)))
    add(SKIN, lambda p: p.ellipse((131, 37, 137, 47)))
    add(HAIR, lambda p: p.polygon([(101, 36), (103, 26), (111, 20), (121, 19), (130, 23),
                                   (134, 32), (133, 38), (128, 30), (118, 28), (108, 30),
                                   (103, 38)]))

    def glasses(pen):
        pen.ring((105, 36, 116, 45), 1.2)
        pen.ring((118, 36, 129, 45), 1.2)
        pen.line([(116, 40), (118, 40)], 1.0)

    add((40, 40, 40), glasses)
    add((40, 40, 40), lambda p: p.ellipse((109, 39, 112, 42)))
    add((40, 40, 40), lambda p: p.ellipse((122, 39, 125, 42)))
    add((170, 70, 60), lambda p: p.arc((109, 43, 125, 54), 20, 160, 1.4))
    add((235, 150, 140), lambda p: p.ellipse((104, 46, 108, 49)))
    add((235, 150, 140), lambda p: p.ellipse((126, 46, 130, 49)))

    def headphones(pen):
        pen.arc((96, 16, 138, 58), 190, 350, 3)

    add((50, 50, 56), headphones)
    add((50, 50, 56), lambda p: p.rounded((93, 34, 101, 48), 3))
    add((50, 50, 56), lambda p: p.rounded((133, 34, 141, 48), 3))
    add((200, 60, 50), lambda p: p.rounded((94, 36, 99, 46), 2))
    add((200, 60, 50), lambda p: p.rounded((135, 36, 140, 46), 2))

    # desk
    add(DESK, lambda p: p.rect((0, 96, 188, 126)))
    add(DESK_EDGE, lambda p: p.rect((0, 96, 188, 99)))

    # transceiver with display, tuning dial, knobs and meter
    add(RIG, lambda p: p.rounded((8, 62, 92, 102), 3))
    add(RIG_FRONT, lambda p: p.rounded((11, 65, 89, 99), 2))
    add((20, 20, 20), lambda p: p.rect((14, 100, 22, 104)))
    add((20, 20, 20), lambda p: p.rect((78, 100, 86, 104)))
    add(DISPLAY, lambda p: p.rect((15, 69, 51, 79)))
    add(DIGITS, lambda p: p.text((33, 74.3), "7.050", 8.5, "DejaVuSansMono-Bold.ttf"))
    add((250, 240, 200), lambda p: p.rect((55, 69, 71, 79)))
    add((200, 40, 40), lambda p: p.line([(58, 78), (66, 71)], 0.8))
    add(DIAL, lambda p: p.ellipse((55, 81, 73, 99)))
    add((120, 124, 132), lambda p: p.ellipse((59, 85, 69, 95)))
    add(DIAL, lambda p: p.ellipse((62, 87, 65, 90)))
    for x in (18, 30, 42):
        add(DIAL, lambda p, x=x: p.ellipse((x - 4, 83, x + 4, 91)))
        add((200, 200, 205), lambda p, x=x: p.rect((x - 0.5, 83.5, x + 0.5, 86.5)))
    add((230, 60, 40), lambda p: p.ellipse((76, 70, 82, 76)))
    add((120, 230, 90), lambda p: p.ellipse((76, 82, 82, 88)))

    # telescopic antenna on the rig
    add((190, 190, 200), lambda p: p.line([(84, 62), (96, 20)], 1.4))
    add((60, 60, 60), lambda p: p.ellipse((94.5, 18, 98, 21.5)))

    # microphone on a stand
    add((40, 40, 44), lambda p: p.rounded((94, 104, 112, 108), 2))
    add((40, 40, 44), lambda p: p.line([(103, 104), (103, 90)], 1.6))
    add((70, 70, 76), lambda p: p.rounded((99, 80, 107, 93), 4))

    # coil on a former, lying on the desk
    add((235, 225, 190), lambda p: p.rounded((118, 104, 146, 114), 2))

    def turns(pen):
        for i in range(8):
            x = 121 + 3 * i
            pen.line([(x, 104), (x + 2, 114)], 1.3)

    add(COPPER, turns)

    def leads(pen):
        pen.line([(119, 109), (114, 111), (112, 116)], 0.9)
        pen.line([(145, 109), (150, 107), (152, 111)], 0.9)

    add(COPPER_LIGHT, leads)

    # soldering iron in its stand, a wisp of rosin smoke
    add((110, 110, 118), lambda p: p.polygon([(156, 118), (182, 118), (178, 114), (160, 114)]))
    add((150, 150, 160), lambda p: p.line([(170, 114), (166, 104)], 1.0))
    add((180, 180, 190), lambda p: p.line([(152, 87), (176, 107)], 1.6))
    add((40, 40, 40), lambda p: p.line([(176, 107), (182, 112)], 0.9))
    add((210, 40, 30), lambda p: p.line([(140, 77), (154, 89)], 4.2))
    add((250, 120, 100), lambda p: p.line([(141, 76.5), (151, 85)], 1.0))

    def smoke(pen):
        pts = [(183 + 2.5 * math.sin(t / 3.0), 111 - t) for t in range(0, 22)]
        pen.line(pts, 0.8)

    add((200, 200, 210), smoke)
    return layers

