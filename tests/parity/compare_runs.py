#!/usr/bin/env python3
"""Runs scenarios with a native script runner and with the wasm one, and compares them.

    compare_runs.py --native HOSTS --web HOSTS --res DIR --out DIR SCENARIO.scn...

Each scenario runs in a folder of its own under --out (native/NAME, web/NAME), so the shots
of the two runs land side by side. The runs must agree on the exit status, the standard output
and the set of shots; a pair of shots may differ only as text anti-aliasing does: a few pixels
(at most MAX_DIFFERING of the picture) off by more than a rounding step (NOISE). A shot that
does not pass is kept with a picture of its differences (NAME.diff.png, white where it differs).
Exits 77 when HOSTS of the native build has no runner, 1 when a scenario does not agree.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys

from PIL import Image, ImageChops

NOISE = 2  # channel steps below which two pixels count as the same
MAX_DIFFERING = 0.005  # share of a shot's pixels that may differ


def runner_for(scenario):
    name = os.path.basename(scenario)
    return "nekoniwa-testscene" if name.startswith("testscene_") else "nekoniwa"


def run(hosts, scenario, res, folder):
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    done = subprocess.run(
        [os.path.join(hosts, runner_for(scenario)), "--script", scenario, "--res", res],
        cwd=folder,
        capture_output=True,
        text=True,
        timeout=600,
    )
    shots = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
    return done.returncode, done.stdout, shots


def compare_shot(native_png, web_png):
    """The share of differing pixels, and None when the two pictures agree, else why not."""
    a = Image.open(native_png).convert("RGBA")
    b = Image.open(web_png).convert("RGBA")
    if a.size != b.size:
        return 1.0, f"size {a.size} against {b.size}"
    # A pixel differs when one of its channels does by more than NOISE.
    channels = [
        band.point(lambda v: 255 if v > NOISE else 0)
        for band in ImageChops.difference(a, b).split()
    ]
    mask = channels[0]
    for band in channels[1:]:
        mask = ImageChops.lighter(mask, band)
    differing = mask.histogram()[255]
    share = differing / (a.size[0] * a.size[1])
    if share <= MAX_DIFFERING:
        return share, None
    mask.save(web_png[:-4] + ".diff.png")
    return share, f"{differing} pixels ({share:.2%}) differ"


def compare(args, scenario):
    name = os.path.splitext(os.path.basename(scenario))[0]
    native_dir = os.path.join(args.out, "native", name)
    web_dir = os.path.join(args.out, "web", name)
    native = run(args.native, scenario, args.res, native_dir)
    web = run(args.web, scenario, args.res, web_dir)
    problems = []
    if native[0] != web[0]:
        problems.append(f"exit status {native[0]} native, {web[0]} web")
    if native[1] != web[1]:
        problems.append("standard output differs")
        with open(os.path.join(args.out, name + ".native.txt"), "w") as f:
            f.write(native[1])
        with open(os.path.join(args.out, name + ".web.txt"), "w") as f:
            f.write(web[1])
    if native[2] != web[2]:
        problems.append(f"shots {native[2]} native, {web[2]} web")
    shares = []
    for shot in sorted(set(native[2]) & set(web[2])):
        share, why = compare_shot(os.path.join(native_dir, shot), os.path.join(web_dir, shot))
        if why:
            problems.append(f"{shot}: {why}")
        shares.append(share)
    return name, problems, shares


def main():
    parser = argparse.ArgumentParser()
    for option in ("--native", "--web", "--res", "--out"):
        parser.add_argument(option, required=True)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("scenarios", nargs="+")
    args = parser.parse_args()
    for option in ("native", "web", "res", "out"):
        setattr(args, option, os.path.abspath(getattr(args, option)))
    if not os.access(os.path.join(args.native, "nekoniwa"), os.X_OK):
        print(f"no native runner in {args.native}: nothing to compare with")
        return 77
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda s: compare(args, os.path.abspath(s)), args.scenarios))
    failed = 0
    shares = []
    for name, problems, compared in results:
        shares += compared
        for problem in problems:
            print(f"{name}: {problem}")
        failed += bool(problems)
    print(
        f"{len(results) - failed} of {len(results)} scenarios agree; {len(shares)} shots "
        f"compared, at most {max(shares, default=0):.3%} of a shot's pixels differing"
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
