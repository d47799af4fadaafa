#!/usr/bin/env python3
"""Draws Tastenwerk's pictures into resources/: the main window's background, the program
picture of the about window, the window icon, the three button glyphs, and the desktop icon in
the usual sizes and as a scalable picture. Plain Python, no image library: every picture is
computed pixel by pixel and written as BMP, ICO or PNG, or drawn as SVG shapes."""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def bmp_24(path, width, height, pixel):
    """A bottom-up 24 bits-per-pixel BMP; pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    row_size = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def bmp_32_alpha(path, width, height, pixel):
    """A 32 bits-per-pixel BMP with an alpha channel (BITMAPV4HEADER, BI_BITFIELDS);
    pixel(x, y) gives (r, g, b, a)."""
    data = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            r, g, b, a = pixel(x, y)
            data += bytes((b, g, r, a))
    info = struct.pack("<IiiHHIIiiII", 108, width, height, 1, 32, 3, len(data), 2835, 2835, 0, 0)
    info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info += b"BGRs" + b"\0" * 36 + b"\0" * 12
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info + bytes(data))


# The 16 colours of the classic VGA palette; the small pictures use only these.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, DARK_GREY, LIGHT_GREY, WHITE, RED, YELLOW, DARK_GREEN = 0, 8, 7, 15, 9, 11, 2


def packed_4bpp_rows(width, height, index):
    """Bottom-up rows of 4-bit palette indices, each padded to four bytes."""
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(0, width, 2):
            row.append(index(x, y) << 4 | index(x + 1, y))
        row += b"\0" * ((-len(row)) % 4)
        rows.append(bytes(row))
    return b"".join(rows)


def palette_bytes():
    return b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)


def bmp_4(path, width, height, index):
    data = packed_4bpp_rows(width, height, index)
    offset = 14 + 40 + 64
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(data), 3780, 3780, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + palette_bytes() + data)


def ico_4(path, size, index):
    """A one-image ICO of 16 colours; every pixel is opaque."""
    xor = packed_4bpp_rows(size, size, index)
    and_row = ((size + 31) // 32) * 4
    mask = b"\0" * (and_row * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(mask),
                       0, 0, 16, 0)
    image = info + palette_bytes() + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


def keycap_icon(x, y):
    """The key cap of keycap_icon_at at the centre of pixel (x, y) of the 32-pixel icon."""
    return keycap_icon_at(x + 0.5, y + 0.5)


def keycap_icon_at(u, v):
    """A grey key cap seen from above, with a red crosshair on its face: one key that aims. Any
    point of its 32 x 32 square; the pixel centres of the 32-pixel icon lie at (x + 0.5, y + 0.5)."""
    if u < 1 or v < 1 or u >= 31 or v >= 31:
        return BLACK
    if u < 3 or v < 3:
        return WHITE
    if u >= 29 or v >= 29:
        return DARK_GREY
    dx, dy = u - 16, v - 16
    r = math.hypot(dx, dy)
    if 8.2 <= r <= 9.6:
        return RED
    if (abs(dx) < 1 and 4 < abs(dy) < 12) or (abs(dy) < 1 and 4 < abs(dx) < 12):
        return RED
    if r < 1.5:
        return YELLOW
    return LIGHT_GREY


def png(path, size, colour_at, samples=4):
    """A square RGB PNG of the 32 x 32 design colour_at(u, v), each pixel the mean of
    samples x samples points inside it."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    u = (x + (sx + 0.5) / samples) * 32 / size
                    v = (y + (sy + 0.5) / samples) * 32 / size
                    for i, c in enumerate(PALETTE[colour_at(u, v)]):
                        total[i] += c
            rows += bytes(round(t / (samples * samples)) for t in total)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def keycap_svg(path):
    """The shapes of keycap_icon_at as a scalable picture."""
    def colour(index):
        return "#%02x%02x%02x" % PALETTE[index]
    red, yellow = colour(RED), colour(YELLOW)
    bars = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{red}"/>'
        for x, y, w, h in ((15, 4, 2, 8), (15, 20, 2, 8), (4, 15, 8, 2), (20, 15, 8, 2)))
    svg = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        f'<rect width="32" height="32" fill="{colour(BLACK)}"/>'
        f'<rect x="1" y="1" width="30" height="30" fill="{colour(WHITE)}"/>'
        f'<path d="M3 29H31V31H1V29H3ZM29 3H31V29H29Z" fill="{colour(DARK_GREY)}"/>'
        f'<rect x="3" y="3" width="26" height="26" fill="{colour(LIGHT_GREY)}"/>'
        f'<circle cx="16" cy="16" r="8.9" fill="none" stroke="{red}" stroke-width="1.4"/>'
        f'{bars}<circle cx="16" cy="16" r="1.5" fill="{yellow}"/>\n'
        '</svg>\n')
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


# The sizes of the desktop icon; the desktop scales the SVG for any other.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def background(x, y):
    """A light sand gradient with a faint grid of key caps, pale enough for black text."""
    t = y / 479
    base = (int(236 - 30 * t), int(226 - 32 * t), int(196 - 40 * t))
    kx, ky = x % 48, y % 48
    if 6 <= kx <= 41 and 6 <= ky <= 41:
        edge = kx in (6, 41) or ky in (6, 41)
        shade = -14 if edge else 6
        if kx == 6 or ky == 6:
            shade = 12
        return tuple(max(0, min(255, c + shade)) for c in base)
    return base


def glyph(shape):
    """An 18 x 18 glyph: shape(x, y) gives a colour or None for transparent."""
    def pixel(x, y):
        c = shape(x, y)
        return (0, 0, 0, 0) if c is None else (*c, 255)
    return pixel


def check_mark(x, y):
    # Two strokes: down-right from (3, 9) to (7, 13), then up-right to (15, 4).
    def near(ax, ay, bx, by, w):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        return math.hypot(x - (ax + t * vx), y - (ay + t * vy)) <= w
    if near(3, 9, 7, 13, 1.6) or near(7, 13, 15, 4, 1.6):
        return (0, 128, 0)
    return None


def red_cross(x, y):
    if abs((x - 8.5) - (y - 8.5)) <= 1.5 or abs((x - 8.5) + (y - 8.5)) <= 1.5:
        if 3 <= x <= 14 and 3 <= y <= 14:
            return (192, 0, 0)
    return None


HELP = ["  #####  ",
        " ##   ## ",
        " ##   ## ",
        "      ## ",
        "     ##  ",
        "    ##   ",
        "   ##    ",
        "   ##    ",
        "         ",
        "   ##    ",
        "   ##    "]


def help_glyph(x, y):
    gx, gy = x - 5, y - 3
    if 0 <= gy < len(HELP) and 0 <= gx < len(HELP[0]) and HELP[gy][gx] == "#":
        return (0, 0, 128)
    return None


def main():
    os.makedirs(OUT, exist_ok=True)
    bmp_24(os.path.join(OUT, "background.bmp"), 640, 480, background)
    bmp_4(os.path.join(OUT, "program_icon.bmp"), 32, 32, keycap_icon)
    ico_4(os.path.join(OUT, "tastenwerk.ico"), 32, keycap_icon)
    bmp_32_alpha(os.path.join(OUT, "check_mark.bmp"), 18, 18, glyph(check_mark))
    bmp_32_alpha(os.path.join(OUT, "red_cross.bmp"), 18, 18, glyph(red_cross))
    bmp_32_alpha(os.path.join(OUT, "help_glyph.bmp"), 18, 18, glyph(help_glyph))
    icons = os.path.join(OUT, "icons")
    os.makedirs(icons, exist_ok=True)
    for size in ICON_SIZES:
        png(os.path.join(icons, f"tastenwerk-{size}.png"), size, keycap_icon_at)
    keycap_svg(os.path.join(icons, "tastenwerk.svg"))


if __name__ == "__main__":
    main()
