#!/usr/bin/env python3
"""Writes the dog game's four preset custom levels (content/LevelCustomPreset/1..4.bytes).

Each file is one CustomLevel record in the custom-level file form (docs/content-format.md,
"Custom level files"): an MS-NRBF stream whose root is the CustomLevel object, its item list
a List`1 of LevelItemInfo with an array of the list's capacity (null past the size). These
presets are small first levels (a dog, hives and a platform) until the level editor's items
exist to build richer ones; run again after changing them:

    python3 tools/presets/make_custom_presets.py
"""
import datetime
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir  # noqa: E402

LIB = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
LIST = ("System.Collections.Generic.List`1[[LevelItemInfo, " + LIB + "]]")
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "LevelCustomPreset")

# Record types, binary types and primitive types of the format.
SERIALIZED_STREAM_HEADER, CLASS_WITH_ID, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 0, 1, 4
CLASS_WITH_MEMBERS_AND_TYPES, BINARY_OBJECT_STRING, BINARY_ARRAY = 5, 6, 7
MEMBER_REFERENCE, OBJECT_NULL, MESSAGE_END, BINARY_LIBRARY, OBJECT_NULL_MULTIPLE_256 = 9, 10, 11, 12, 13
BT_PRIMITIVE, BT_STRING, BT_SYSTEM_CLASS, BT_CLASS, BT_PRIMITIVE_ARRAY = 0, 1, 3, 4, 7
PT_BOOLEAN, PT_BYTE, PT_INT32, PT_SINGLE, PT_DATETIME = 1, 2, 8, 11, 13


def lps(text):
    data = text.encode("utf-8")
    n, out = len(data), bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out) + data


def i32(v):
    return struct.pack("<i", v)


def f32(v):
    return struct.pack("<f", v)


class Writer:
    def __init__(self):
        self.out = bytearray()
        self.next_id = 1
        self.vector_meta = None
        self.item_meta = None

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def string(self, text):
        self.out += bytes([BINARY_OBJECT_STRING]) + i32(self.new_id()) + lps(text)

    def vector(self, v):
        oid = self.new_id()
        if self.vector_meta is None:
            self.vector_meta = oid
            self.out += bytes([CLASS_WITH_MEMBERS_AND_TYPES]) + i32(oid) + lps("CustomVector3") + i32(3)
            for m in ("X", "Y", "Z"):
                self.out += lps("<%s>k__BackingField" % m)
            self.out += bytes([BT_PRIMITIVE] * 3) + bytes([PT_SINGLE] * 3) + i32(2)
        else:
            self.out += bytes([CLASS_WITH_ID]) + i32(oid) + i32(self.vector_meta)
        for c in v:
            self.out += f32(c)


def level_bytes(name, items, capacity, when):
    w = Writer()
    w.out += bytes([SERIALIZED_STREAM_HEADER]) + i32(1) + i32(-1) + i32(1) + i32(0)
    root = w.new_id()  # 1
    lib = w.new_id()  # 2
    w.out += bytes([BINARY_LIBRARY]) + i32(lib) + lps(LIB)
    members = ["Name", "Image", "Time", "LevelItemsInfo", "IsValid", "CameraPosition", "CameraOrtho"]
    w.out += bytes([CLASS_WITH_MEMBERS_AND_TYPES]) + i32(root) + lps("CustomLevel") + i32(len(members))
    for m in members:
        w.out += lps("<%s>k__BackingField" % m)
    w.out += bytes([BT_STRING, BT_PRIMITIVE_ARRAY, BT_PRIMITIVE, BT_SYSTEM_CLASS, BT_PRIMITIVE, BT_CLASS, BT_PRIMITIVE])
    w.out += bytes([PT_BYTE, PT_DATETIME]) + lps(LIST) + bytes([PT_BOOLEAN]) + lps("CustomVector3") + i32(lib)
    w.out += bytes([PT_SINGLE]) + i32(lib)
    # Member values.
    w.string(name)
    w.out += bytes([OBJECT_NULL])  # no thumbnail yet
    ticks = int((when - datetime.datetime(1, 1, 1)).total_seconds()) * 10_000_000
    w.out += struct.pack("<Q", ticks | (2 << 62))  # local time
    list_id = w.new_id()
    w.out += bytes([MEMBER_REFERENCE]) + i32(list_id)
    w.out += bytes([1])  # IsValid
    w.vector((0.0, 0.0, -10.0))
    w.out += f32(5.0)
    # The list, then its array, then the records.
    w.out += bytes([SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES]) + i32(list_id) + lps(LIST) + i32(3)
    w.out += lps("_items") + lps("_size") + lps("_version")
    w.out += bytes([BT_CLASS, BT_PRIMITIVE, BT_PRIMITIVE]) + lps("LevelItemInfo[]") + i32(lib) + bytes([PT_INT32, PT_INT32])
    array_id = w.new_id()
    w.out += bytes([MEMBER_REFERENCE]) + i32(array_id) + i32(len(items)) + i32(len(items))
    w.out += bytes([BINARY_ARRAY]) + i32(array_id) + bytes([0]) + i32(1) + i32(capacity) + bytes([BT_CLASS])
    w.out += lps("LevelItemInfo") + i32(lib)
    item_ids = [w.new_id() for _ in items]
    for iid in item_ids:
        w.out += bytes([MEMBER_REFERENCE]) + i32(iid)
    if capacity > len(items):
        w.out += bytes([OBJECT_NULL_MULTIPLE_256, capacity - len(items)])
    for iid, (item_name, pos, rot, scale, kinematic) in zip(item_ids, items):
        if w.item_meta is None:
            w.item_meta = iid
            names = ["Name", "Position", "Rotation", "Scale", "IsKinematic"]
            w.out += bytes([CLASS_WITH_MEMBERS_AND_TYPES]) + i32(iid) + lps("LevelItemInfo") + i32(len(names))
            for m in names:
                w.out += lps("<%s>k__BackingField" % m)
            w.out += bytes([BT_STRING, BT_CLASS, BT_CLASS, BT_CLASS, BT_PRIMITIVE])
            for _ in range(3):
                w.out += lps("CustomVector3") + i32(lib)
            w.out += bytes([PT_BOOLEAN]) + i32(lib)
        else:
            w.out += bytes([CLASS_WITH_ID]) + i32(iid) + i32(w.item_meta)
        w.string(item_name)
        w.vector(pos)
        w.vector(rot)
        w.vector(scale)
        w.out += bytes([1 if kinematic else 0])
    w.out += bytes([MESSAGE_END])
    return bytes(w.out)


ONE = (1.0, 1.0, 1.0)
ZERO = (0.0, 0.0, 0.0)
PRESETS = {
    "1": [("Dog", (-1.0, -1.5, 0.0), ZERO, ONE, False), ("Hive", (1.5, 2.5, 0.0), ZERO, ONE, True)],
    "2": [("Dog", (0.0, -1.5, 0.0), ZERO, ONE, False), ("Hive", (-2.0, 2.5, 0.0), ZERO, ONE, True),
          ("Hive", (2.0, 2.5, 0.0), ZERO, (-1.0, 1.0, 1.0), True)],
    "3": [("Dog", (-1.5, -1.5, 0.0), ZERO, ONE, False), ("Dog", (1.5, -1.5, 0.0), ZERO, (-1.0, 1.0, 1.0), False),
          ("Hive", (0.0, 3.0, 0.0), ZERO, ONE, True)],
    "4": [("Platform", (0.0, -2.5, 0.0), (0.0, 0.0, 10.0), ONE, True), ("Dog", (0.5, -1.5, 0.0), ZERO, ONE, False),
          ("Hive", (-2.0, 2.0, 0.0), ZERO, ONE, True), ("Hive", (2.0, 3.0, 0.0), ZERO, ONE, True),
          ("Platform", (2.0, 0.5, 0.0), ZERO, (0.6, 1.0, 1.0), True)],
}


def main():
    global OUT
    OUT = os.path.join(str(content_dir("The dog game's preset custom levels.")), "LevelCustomPreset")
    os.makedirs(OUT, exist_ok=True)
    for name, items in PRESETS.items():
        capacity = 4 if len(items) <= 4 else 8  # how the list grows: 4, then 8
        data = level_bytes(name, items, capacity, datetime.datetime(2026, 1, 1, 12, 0, int(name)))
        path = os.path.join(OUT, name + ".bytes")
        with open(path + ".tmp", "wb") as f:  # via a temporary name: a failed run leaves no half file
            f.write(data)
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
