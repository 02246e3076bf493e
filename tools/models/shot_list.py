"""Prints, per model in content/models, the model-shot arguments that picture
its rest pose and each of its clips a third of the way in (make_all.sh --shots)."""
import json
import os
import struct

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "models")

for name in sorted(os.listdir(ROOT)):
    if not name.endswith(".glb"):
        continue
    with open(os.path.join(ROOT, name), "rb") as f:
        data = f.read()
    length = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + length])
    shots = ["--shot -:0"]
    for anim in doc.get("animations", []):
        inputs = [doc["accessors"][s["input"]] for s in anim["samplers"]]
        end = max(a["max"][0] for a in inputs)
        shots.append("--shot %s:%.2f" % (anim["name"], end / 3))
    print(name[:-4], " ".join(shots))
