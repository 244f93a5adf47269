#!/usr/bin/env python3
"""Seeds the fuzz corpora with real resources of the resource build.

Run by hand after a build (the test build's data folder by default):
    fuzz/seed_corpora.py [build/test/data]
It copies a few small resources of each kind the fuzz targets read out of
the built archives into fuzz/corpus/<target>/ (names start with "built-"),
repacks some of them into a small archive for the archive reader, and cuts
a song to a short stream. Run again after the resource formats change; the
files it writes are checked in.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def read_archive(path):
    """The entries of a .prf archive: {(type, number): bytes}."""
    with open(path, 'rb') as f:
        data = f.read()
    order = '<' if struct.unpack_from('<I', data, 0)[0] == 1 else '>'
    _, _, _, _, _, dir_offset = struct.unpack_from(order + '6I', data, 0)
    count, names = struct.unpack_from(order + '2I', data, dir_offset)
    entries = {}
    at = dir_offset + 8
    for _ in range(count):
        kind = data[at:at + 4].decode('latin-1').strip()
        number, offset, size = struct.unpack_from(order + '3I', data, at + 4)
        at += 16
        body = data[offset:offset + size]
        if names:
            cut = body.index(b'\0')
            body = body[cut + 1:]
        entries.setdefault((kind, number), body)
    return entries


def write_archive(entries):
    """A little-endian archive with names holding `entries` [(type, number, name, bytes)]."""
    out = bytearray(24)
    directory = []
    for kind, number, name, body in entries:
        offset = len(out)
        blob = name.encode('latin-1') + b'\0' + body
        out += blob
        directory.append((kind, number, offset, len(blob)))
    dir_offset = len(out)
    out += struct.pack('<2I', len(directory), 1)
    for kind, number, offset, size in directory:
        out += kind.ljust(4).encode('latin-1') + struct.pack('<3I', number, offset, size)
    struct.pack_into('<6I', out, 0, 1, 0, 0, 0, len(out) - dir_offset, dir_offset)
    return bytes(out)


def cut_song(wave, data_bytes):
    """The song's header with its first `data_bytes` sample bytes, sizes mended."""
    body = wave[44:44 + data_bytes]
    head = bytearray(wave[:44])
    struct.pack_into('<I', head, 4, 36 + len(body))
    struct.pack_into('<I', head, 40, len(body))
    return bytes(head) + body


def put(target, name, body):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'built-' + name), 'wb') as f:
        f.write(body)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'build', 'test', 'data')
    disc = os.path.join(data, 'disc')
    main_archive = read_archive(os.path.join(disc, 'VARDEK.PRF'))
    optional = read_archive(os.path.join(disc, 'Optional.prf'))
    chars = read_archive(os.path.join(disc, 'chars.prf'))

    def smallest(entries, kind, count):
        found = sorted((len(b), n) for (k, n), b in entries.items() if k == kind)
        return [n for _, n in found[:count]]

    put('fuzz_palette', 'pal1002.pal', main_archive[('PAL', 1002)])
    for n in (1, 6, 11):
        put('fuzz_plyr', 'plyr%d.bin' % n, chars.get(('PLYR', n)) or main_archive[('PLYR', n)])
    put('fuzz_mouth', 'mouth9980.bin', main_archive[('SYNC', 9980)])
    for n in smallest(main_archive, 'TEX', 3):
        put('fuzz_sprite', 'tex%d.tex' % n, main_archive[('TEX', n)])
    for n in (2, 4):
        put('fuzz_font', 'font%d.fnt' % n, main_archive[('FONT', n)])
    put('fuzz_sound', 'wave3057.wav', main_archive[('WAVE', 3057)])
    for n in smallest(main_archive, 'CMP', 1):
        put('fuzz_sound', 'cmp%d.cmp' % n, main_archive[('CMP', n)])
    for n in smallest(main_archive, 'SYNC', 1) + [1138]:
        put('fuzz_sound', 'sync%d.rls' % n, main_archive[('SYNC', n)])
    songs = [k for k in optional if k[0] == 'WAVE']
    put('fuzz_song', 'song%d-cut.wav' % songs[0][1], cut_song(optional[songs[0]], 70000))
    tex = smallest(main_archive, 'TEX', 1)[0]
    put('fuzz_prf', 'mini.prf', write_archive([
        ('PAL', 1002, 'display palette', main_archive[('PAL', 1002)]),
        ('TEX', tex, 'sprite', main_archive[('TEX', tex)]),
        ('FONT', 2, 'font', main_archive[('FONT', 2)]),
    ]))
    with open(os.path.join(data, 'tarvel.inf'), 'rb') as f:
        put('fuzz_ini', 'tarvel.inf', f.read())


if __name__ == '__main__':
    main()
