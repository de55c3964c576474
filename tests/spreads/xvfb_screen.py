#!/usr/bin/env python3
"""Reads the screen of a virtual display from the frame-buffer file it keeps (Xvfb -fbdir).

  xvfb_screen.py FILE bbox X Y W H R G B   prints "x y w h": where the colour lies in the rectangle
  xvfb_screen.py FILE save OUT             writes width and height (two little-endian 32-bit
                                           numbers), then the RGB bytes of every pixel
  xvfb_screen.py FILE digest X Y W H ...   prints a short digest of each rectangle's pixels,
                                           reading only their rows (quick enough to poll)
"""
import hashlib
import struct
import sys


def read_screen(path):
    with open(path, "rb") as f:
        data = f.read()
    order = ">"
    if struct.unpack(">I", data[:4])[0] > 4096:
        order = "<"
    fields = struct.unpack(order + "25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    colours = fields[19]
    if bits_per_pixel != 32:
        raise SystemExit(f"unexpected {bits_per_pixel} bits per pixel")
    start = header_size + colours * 12
    pixel = "<I" if byte_order == 0 else ">I"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(red_mask), shift(green_mask), shift(blue_mask)]
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = start + y * bytes_per_line
        for x in range(width):
            (value,) = struct.unpack_from(pixel, data, row + x * 4)
            i = (y * width + x) * 3
            rgb[i] = (value >> shifts[0]) & 0xFF
            rgb[i + 1] = (value >> shifts[1]) & 0xFF
            rgb[i + 2] = (value >> shifts[2]) & 0xFF
    return width, height, rgb


def digests(path, numbers):
    with open(path, "rb") as f:
        data = f.read()
    order = ">" if struct.unpack(">I", data[:4])[0] <= 4096 else "<"
    fields = struct.unpack(order + "25I", data[:100])
    header_size, width, height, bits_per_pixel, bytes_per_line = fields[0], fields[4], fields[5], fields[11], fields[12]
    if bits_per_pixel != 32:
        raise SystemExit(f"unexpected {bits_per_pixel} bits per pixel")
    start = header_size + fields[19] * 12
    out = []
    for i in range(0, len(numbers) - 3, 4):
        x, y, w, h = numbers[i:i + 4]
        x0, x1 = max(0, x), min(width, x + w)
        digest = hashlib.sha1()
        for row in range(max(0, y), min(height, y + h)):
            line = start + row * bytes_per_line
            digest.update(data[line + x0 * 4:line + x1 * 4])
        out.append(digest.hexdigest()[:12])
    return out


def main():
    path, command = sys.argv[1], sys.argv[2]
    if command == "digest":
        print(" ".join(digests(path, [int(v) for v in sys.argv[3:]])))
        return
    width, height, rgb = read_screen(path)
    if command == "save":
        with open(sys.argv[3], "wb") as out:
            out.write(struct.pack("<II", width, height))
            out.write(rgb)
    elif command == "bbox":
        x0, y0, w, h, r, g, b = (int(v) for v in sys.argv[3:10])
        wanted = bytes((r, g, b))
        xs, ys = [], []
        for y in range(max(0, y0), min(height, y0 + h)):
            for x in range(max(0, x0), min(width, x0 + w)):
                i = (y * width + x) * 3
                if rgb[i:i + 3] == wanted:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            raise SystemExit("colour not found")
        print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    else:
        raise SystemExit(f"unknown command {command}")


if __name__ == "__main__":
    main()
