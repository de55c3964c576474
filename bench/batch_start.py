"""A batch RTF run as a whole process against starting and quitting an empty Qt application.

    python3 bench/batch_start.py BUILD_FOLDER [RUNS]

Runs the two in turn (batch, empty, batch, empty, ...) after one warm-up each, RUNS times each
(10 by default), both on the offscreen platform with no display, and prints the median wall-clock
and CPU seconds of each and the median of the pairwise ratios. The batch run works on a copy of
the build's program folder: the shipped database and decks, spread 1 (ten positions), Output 1.
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    with tempfile.TemporaryDirectory() as app:
        for item in ["Decks", "RIdara.db", "Tiles", "art", "sound", "CardKey.ini", "AstroKey.ini"]:
            source = os.path.join(build, item)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(app, item))
            elif os.path.exists(source):
                shutil.copy(source, app)
        with open(os.path.join(app, "job.ini"), "wb") as f:
            f.write(b"[QZ Tarot]\r\nUser Name=Ann\r\nQuestion=Will it rain?\r\nCategory=4,9\r\nOutput=1\r\n")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["QT_QPA_PLATFORM"] = "offscreen"
        env["TAROT_APP_PATH"] = app
        batch = [os.path.join(build, "keswin-tarot"), "/cmd", "job.ini"]
        empty = [os.path.join(build, "bench", "bench_empty_app")]
        timed(batch, env)
        timed(empty, env)
        samples = {"batch": [], "empty": []}
        for _ in range(runs):
            samples["batch"].append(timed(batch, env))
            samples["empty"].append(timed(empty, env))
        if not os.path.exists(os.path.join(app, "temp", "Tarot.rtf")):
            sys.exit("the batch run wrote no report")
    for name, values in samples.items():
        print("%-6s wall median %.4f s (min %.4f, max %.4f), cpu median %.4f s" % (
            name, statistics.median(v[0] for v in values), min(v[0] for v in values),
            max(v[0] for v in values), statistics.median(v[1] for v in values)))
    ratios = [b[0] / e[0] for b, e in zip(samples["batch"], samples["empty"])]
    cpu_ratios = [b[1] / e[1] for b, e in zip(samples["batch"], samples["empty"]) if e[1] > 0]
    print("batch / empty: wall %.2f, cpu %.2f (medians of %d pairs)" % (
        statistics.median(ratios), statistics.median(cpu_ratios), runs))


if __name__ == "__main__":
    main()
