#!/usr/bin/env python3
"""Draws the neutral placeholder images behind the menu icon paths (simple shapes only)
and writes MenuIcons.qrc, which maps every menu icon path onto one of them."""
import math, os, struct, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32


def png(path, pixel):
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + b"".join(struct.pack("BBBB", *pixel(x + 0.5, y + 0.5)) for x in range(SIZE))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, path), "wb") as f:
        f.write(data)


def square(color, alpha):
    def pixel(x, y):
        inside = 6 <= x <= SIZE - 6 and 6 <= y <= SIZE - 6
        return color + (alpha if inside else 0,)
    return pixel


def ring(color):
    def pixel(x, y):
        d = math.hypot(x - SIZE / 2, y - SIZE / 2)
        return color + (255 if 7 <= d <= 11 else 0,)
    return pixel


IMAGES = {
    "mainWhite.png": square((255, 255, 255), 255),
    "mainDimmed.png": square((255, 255, 255), 120),
    "entry.png": ring((255, 255, 255)),
    "entryHighlight.png": ring((245, 140, 40)),
}

MAIN = [100 * k for k in range(1, 10)]
ENTRIES = {
    "01_monitor": [101, 102, 103, 104, 105, 106, 107, "truck_activity"],
    "02_settings": list(range(201, 210)),
    "03_users": list(range(301, 306)),
    "04_access_control": list(range(401, 408)),
    "05_advanced_control": list(range(501, 507)),
    "06_attendance": list(range(601, 607)),
    "07_additional": [702, 704],
    "08_upload": [801, 802],
    "09_help": [901, 902, 903],
}

if __name__ == "__main__":
    for name, pixel in IMAGES.items():
        png(name, pixel)
    lines = ["<!DOCTYPE RCC>", "<RCC version=\"1.0\">", "<qresource prefix=\"/\">"]
    def add(alias, file):
        lines.append(f"    <file alias=\"images/menu_icons/{alias}\">{file}</file>")
    for n in MAIN:
        add(f"{n}_w.png", "mainWhite.png")
        add(f"{n}_d.png", "mainDimmed.png")
    for folder, names in ENTRIES.items():
        for n in names:
            add(f"{folder}/{n}.png", "entry.png")
            add(f"{folder}/{n}_hover.png" if n == "truck_activity" else f"{folder}/{n}_s.png", "entryHighlight.png")
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(HERE, "MenuIcons.qrc"), "w") as f:
        f.write("\n".join(lines))
