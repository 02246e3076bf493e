#!/usr/bin/env python3
"""Kill test for the saves: plays the autoplay on one data folder, kills the game
(SIGKILL) at a random moment, and checks what the kill left on disk, again and
again. After every kill:

  - the key store passes SQLite's full integrity check, and no key that was on
    disk after an earlier kill is gone;
  - each list file decodes, starts with its default entry, repeats no entry, and
    keeps every entry it held after an earlier kill, in the same order;
  - the next start sets nothing aside as damaged, and leaves no temporary file
    of an interrupted write behind.

What a killed process leaves on disk is what was durably written, so each
snapshot is the reference the next start must honour.

usage: killtest.py GAME_EXE [--kills N] [--seed S] [--content DIR] [--max-delay SECONDS]
CI runs a few dozen kills; a long run is `killtest.py build/release/app/game --kills 2000`.
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

LISTS = {"mapActive.vyr": ("mapActive", 0), "fbLevelStartMap.vyr": ("fbLevelStartMap", "")}


def cbor(data, at=0, depth=0):
    """Decodes one CBOR item (the subset the list files use); returns (value, next)."""
    if depth > 16:
        raise ValueError("nested too deep")
    head = data[at]
    major, info = head >> 5, head & 31
    at += 1
    if info < 24:
        n = info
    elif info in (24, 25, 26, 27):
        size = 1 << (info - 24)
        n = int.from_bytes(data[at:at + size], "big")
        at += size
    else:
        raise ValueError("unsupported length")
    if major == 0:
        return n, at
    if major == 1:
        return -1 - n, at
    if major in (2, 3):
        raw = data[at:at + n]
        return (raw if major == 2 else raw.decode()), at + n
    if major == 4:
        out = []
        for _ in range(n):
            v, at = cbor(data, at, depth + 1)
            out.append(v)
        return out, at
    if major == 5:
        out = {}
        for _ in range(n):
            k, at = cbor(data, at, depth + 1)
            v, at = cbor(data, at, depth + 1)
            out[k] = v
        return out, at
    if major == 7 and info in (20, 21, 22):
        return {20: False, 21: True, 22: None}[info], at
    raise ValueError("unsupported item")


def snapshot(data_dir):
    """The durable state: every key of the store and every list, or a failure."""
    keys = {}
    store = os.path.join(data_dir, "prefs.sqlite")
    if os.path.exists(store):
        # A copy, so the check never writes into the game's folder (a WAL file
        # left by the kill is replayed into the copy only).
        scratch = tempfile.mkdtemp()
        try:
            for suffix in ("", "-wal"):
                if os.path.exists(store + suffix):
                    shutil.copy(store + suffix, os.path.join(scratch, "prefs.sqlite" + suffix))
            db = sqlite3.connect(os.path.join(scratch, "prefs.sqlite"))
            result = db.execute("PRAGMA integrity_check").fetchone()[0]
            if result != "ok":
                raise AssertionError("key store fails its integrity check: " + result)
            if db.execute("SELECT count(*) FROM sqlite_master WHERE name='kv'").fetchone()[0]:
                keys = dict(db.execute("SELECT k, v FROM kv"))
            db.close()
        finally:
            shutil.rmtree(scratch)
    lists = {}
    for name, (field, default) in LISTS.items():
        path = os.path.join(data_dir, name)
        if not os.path.exists(path):
            continue
        raw = open(path, "rb").read()
        record, end = cbor(raw)
        if end != len(raw) or record.get("format") != "eng.record" or record.get("type") != "Save":
            raise AssertionError(name + " is not a whole record")
        entries = record["fields"][field]
        if not entries or entries[0] != default or len(set(entries)) != len(entries):
            raise AssertionError(name + " holds a malformed list: %r" % (entries,))
        lists[name] = entries
    return keys, lists


def check_kept(before, after):
    keys_before, lists_before = before
    keys_after, lists_after = after
    lost = sorted(set(keys_before) - set(keys_after))
    if lost:
        raise AssertionError("keys lost: %s" % lost)
    for name, entries in lists_before.items():
        if lists_after.get(name, [])[:len(entries)] != entries:
            raise AssertionError("%s lost entries: %r became %r" % (name, entries, lists_after.get(name)))


def leftovers(data_dir):
    return sorted(n for n in os.listdir(data_dir) if ".damaged-" in n or ".tmp" in n)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game")
    ap.add_argument("--kills", type=int, default=30)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--content", default="content")
    ap.add_argument("--max-delay", type=float, default=0.4, help="latest kill, in seconds after the start")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="killtest-")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    cmd = [args.game, "--content", args.content, "--headless", "--autoplay", "--data-dir", data_dir]
    previous = ({}, {})
    try:
        for kill in range(1, args.kills + 1):
            game = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0.0, args.max_delay))
            killed = game.poll() is None
            if killed:
                game.send_signal(signal.SIGKILL)
            game.wait()
            now = snapshot(data_dir)
            check_kept(previous, now)
            # What an earlier start found must not have been set aside; the
            # temporaries of this kill are the next start's to remove.
            damaged = [n for n in leftovers(data_dir) if ".damaged-" in n]
            if damaged:
                raise AssertionError("set aside as damaged: %s" % damaged)
            previous = now
            print("kill %d/%d %s: %d keys, lists %s" % (kill, args.kills, "killed" if killed else "ended",
                  len(now[0]), {k: len(v) for k, v in now[1].items()}))
        # One last start with nothing to kill: it must clean up after the kills.
        subprocess.run(cmd + ["--frames", "30"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        left = leftovers(data_dir)
        if left:
            raise AssertionError("left behind after a clean start: %s" % left)
        check_kept(previous, snapshot(data_dir))
    except AssertionError as e:
        print("FAILED: %s (data folder kept at %s)" % (e, data_dir))
        return 1
    shutil.rmtree(data_dir)
    print("passed: %d kills" % args.kills)
    return 0


if __name__ == "__main__":
    sys.exit(main())
