#!/usr/bin/env python3
"""Writes content/templates/audio/Audio.json from content/audio/sounds.txt: the
audio manager with one source per effect and per voice line, the two music beds
and the click, and the two mute lists. Run it again after editing sounds.txt."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parents[2]
sections = {}
current = None
for raw in (root / "content/audio/sounds.txt").read_text().splitlines():
    line = raw.split("#", 1)[0].strip()
    if not line:
        continue
    if line.startswith("["):
        current = line.strip("[]")
        sections[current] = []
        continue
    name, loop, volume = line.split()
    sections[current].append((name, loop == "1", float(volume)))

effects, speech = sections["effects"], sections["speech"]
assert effects[7][0] == "Step" and effects[24][0] == "TrainNormalRun", "fixed rows moved"
(bed, bed_ingame), (click,) = sections["music"], sections["ui"]


def source(name, clip=None, loop=False, volume=1.0):
    comp = {"type": "AudioSource", "playOnAwake": False, "loop": loop, "volume": volume}
    if clip:
        comp["clip"] = clip
    return {"name": name, "id": name, "components": [comp]}


def sound(name, loop, volume):
    return {"name": name, "clip": name, "volume": volume, "loop": loop}


children = [source("fx" + str(k) + "_" + n) for k, (n, _, _) in enumerate(effects)]
children += [source("voice" + str(k) + "_" + n) for k, (n, _, _) in enumerate(speech)]
children += [source("BackGround", bed[0], True, bed[2]), source("BackGroundIngame", bed_ingame[0], True, bed_ingame[2]),
             source("Click", click[0], False, click[2])]
fx_refs = ["@" + c["id"] for c in children[:len(effects)]]
voice_refs = ["@" + c["id"] for c in children[len(effects):len(effects) + len(speech)]]
manager = {
    "type": "AudioManager",
    "sounds": [sound(*e) for e in effects],
    "soundsSpeech": [sound(*e) for e in speech],
    "audioSourceOncePlay": fx_refs,
    "audioSourceSpeech": voice_refs,
    "sourceBackGround": "@BackGround",
    "sourceBackGroundIngame": "@BackGroundIngame",
    "sourceClick": "@Click",
    "settingsMusic": ["@BackGround", "@BackGroundIngame"],
    "settingsSound": fx_refs + voice_refs + ["@Click"],
}
template = {"name": "AudioManager", "components": [manager], "children": children}
out = root / "content/templates/audio/Audio.json"
header = "// Made by tools/content/make_audio_template.py from content/audio/sounds.txt; edit those instead.\n"
out.write_text(header + json.dumps(template, indent=1) + "\n")
print(f"wrote {out.relative_to(root)}: {len(effects)} effects, {len(speech)} voice lines")
