#!/usr/bin/env python3
"""Runs the screen benchmarks and prints, per screen, the full paint (again, and anew with
no frame kept), its picture floor (F1) and their ratios, and the hover pairs beside the
check for changed picture files every event makes (floor plus check: the least a hover
that changes a picture can cost).
Usage: bench/paint_ratios.py [BUILD_DIR] [extra benchmark flags...]"""
import json
import os
import subprocess
import sys

build = sys.argv[1] if len(sys.argv) > 1 else "build"
flags = sys.argv[2:]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
out = subprocess.run([os.path.join(build, "bench", "numira_bench"), "--benchmark_filter=BM_Paint|BM_Hover|BM_ScreenCopy|BM_PictureNotificationsTaken",
                      "--benchmark_format=json", *flags], env=env, check=True, capture_output=True, text=True).stdout
# The hovers are timed by hand: their names end in "/manual_time".
# Every time in microseconds, whatever unit each benchmark reports in.
per_us = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
times = {b["name"].removesuffix("/manual_time"): b["real_time"] * per_us[b["time_unit"]]
         for b in json.loads(out)["benchmarks"] if "error_occurred" not in b}
print(f"{'screen':>7} {'paint us':>9} {'F1 us':>8} {'ratio':>6} {'anew us':>8} {'ratio':>6}")
worst = 0.0
for name, paint in times.items():
    if not name.startswith("BM_Paint/"):
        continue
    screen = name.split("/", 1)[1]
    floor = times.get(f"BM_PaintFloor/{screen}")
    ratio = paint / floor if floor else float("nan")
    worst = max(worst, ratio)
    anew = times.get(f"BM_PaintAnew/{screen}", float("nan"))
    print(f"{screen:>7} {paint:9.1f} {floor:8.1f} {ratio:6.2f} {anew:8.1f} {anew / floor if floor else float('nan'):6.2f}")
print(f"screen copy: {times.get('BM_ScreenCopy', float('nan')):.1f} us; largest paint "
      f"{max((v for k, v in times.items() if k.startswith('BM_Paint/')), default=float('nan')):.1f} us; worst ratio {worst:.2f}; "
      f"largest paint anew {max((v for k, v in times.items() if k.startswith('BM_PaintAnew/')), default=float('nan')):.1f} us")
check = times.get("BM_PictureNotificationsTaken", float("nan"))
print(f"check for changed picture files: {check:.3f} us")
print(f"{'hover':>7} {'change us':>10} {'floor us':>9} {'ratio':>6} {'nothing us':>11} {'floor+check':>12}")
for name, change in times.items():
    if not name.startswith("BM_HoverChange/"):
        continue
    screen = name.split("/", 1)[1]
    floor = times.get(f"BM_HoverFloor/{screen}", float("nan"))
    nothing = times.get(f"BM_HoverNothing/{screen}", float("nan"))
    print(f"{screen:>7} {change:10.2f} {floor:9.2f} {change / floor:6.2f} {nothing:11.2f} {(floor + check) / floor:11.2f}x")
