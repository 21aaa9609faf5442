#!/usr/bin/env python3
"""Draws the neutral placeholder images of the login dialog and the application (simple shapes only):
the application icon, the login logo, the accept/delete row icons and the two language flags."""
import math, os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BRAND = (47, 111, 181)
WHITE = (255, 255, 255)


def png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(struct.pack("BBBB", *pixel(x + 0.5, y + 0.5)) for x in range(width))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, path), "wb") as f:
        f.write(data)


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2


def shield(cx, top, w, h):
    # A rounded shield: straight sides, pointed bottom.
    def inside(x, y):
        if y < top or y > top + h:
            return False
        half = w / 2
        if y > top + h * 0.55:
            half *= 1 - (y - top - h * 0.55) / (h * 0.45)
        return abs(x - cx) <= half
    return inside


def app_icon(x, y):
    s = shield(32, 6, 44, 52)
    if s(x, y):
        return BRAND + (255,) if not near_segment(x, y, 22, 30, 30, 38, 5) and not near_segment(x, y, 30, 38, 44, 22, 5) else WHITE + (255,)
    return (0, 0, 0, 0)


def login_logo(x, y):
    s = shield(25, 5, 30, 40)
    if s(x, y):
        return BRAND + (255,)
    # Three bars standing for the name, right of the emblem.
    for i, length in enumerate((200, 160, 120)):
        if 50 <= x <= 50 + length and 12 + i * 11 <= y <= 18 + i * 11:
            return BRAND + (255 if i == 0 else 150,)
    return (0, 0, 0, 0)


def cross(color):
    return lambda x, y: color + (255,) if near_segment(x, y, 5, 5, 15, 15, 2.5) or near_segment(x, y, 15, 5, 5, 15, 2.5) else (0, 0, 0, 0)


def tick(color):
    return lambda x, y: color + (255,) if near_segment(x, y, 4, 10, 8, 15, 2.5) or near_segment(x, y, 8, 15, 16, 5, 2.5) else (0, 0, 0, 0)


def flag_hu(x, y):
    return ((205, 42, 62), WHITE, (67, 111, 77))[min(2, int(y / (20 / 3)))] + (255,)


def flag_us(x, y):
    if x < 12 and y < 10.8:
        star = (int(x) % 3 == 1) and (int(y) % 3 == 1)
        return (WHITE if star else (60, 59, 110)) + (255,)
    return ((178, 34, 52) if int(y / (20 / 13)) % 2 == 0 else WHITE) + (255,)


png("appicon.png", 64, 64, app_icon)
png("login_logo.png", 260, 50, login_logo)
png("common-icons/operation-delete.png", 20, 20, cross((178, 34, 52)))
png("common-icons/operation-delete-white.png", 20, 20, cross(WHITE))
png("common-icons/operation-accept.png", 20, 20, tick(BRAND))
png("common-icons/operation-accept-white.png", 20, 20, tick(WHITE))
png("flags/hu.png", 30, 20, flag_hu)
png("flags/us.png", 30, 20, flag_us)
