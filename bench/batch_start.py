"""The program's start as whole processes, each against the toolkit's floor.

    python3 bench/batch_start.py BUILD_FOLDER [RUNS]

1. A batch RTF run against a Qt application that starts and quits at once, both on the offscreen
   platform with no display. The batch run works on a copy of the build's program folder: the
   shipped database and decks, spread 1 (ten positions), Output 1.
2. The interactive start to the first painted main window against an empty Qt main window and
   against one with a menu bar and a line of text (bench/TextQtWindow.cpp: the toolkit's floor
   for a window that shows text), all on a private Xvfb display, ended by
   bench/FirstPaintQuit.cpp (preloaded) once painted.
3. The resident memory 2 s after start of the same (the preloaded library reads it).

Each pair runs in turn (A, B, A, B, ...) after one warm-up each, RUNS times (10 by default); it
prints the medians of each and the median of the pairwise ratios.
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


def timed_pairs(a, b, env, runs):
    timed(a, env)
    timed(b, env)
    samples = {"a": [], "b": []}
    for _ in range(runs):
        samples["a"].append(timed(a, env))
        samples["b"].append(timed(b, env))
    return samples["a"], samples["b"]


def report(label_a, a, label_b, b):
    for name, values in ((label_a, a), (label_b, b)):
        print("%-11s wall median %.4f s (min %.4f, max %.4f), cpu median %.4f s" % (
            name, statistics.median(v[0] for v in values), min(v[0] for v in values),
            max(v[0] for v in values), statistics.median(v[1] for v in values)))
    ratios = [x[0] / y[0] for x, y in zip(a, b)]
    cpu_ratios = [x[1] / y[1] for x, y in zip(a, b) if y[1] > 0]
    print("%s / %s: wall %.2f, cpu %.2f (medians of %d pairs)" % (
        label_a, label_b, statistics.median(ratios), statistics.median(cpu_ratios), len(a)))


def resident(command, env, runs, rss_file):
    values = []
    for _ in range(runs):
        if os.path.exists(rss_file):
            os.remove(rss_file)
        subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(rss_file) as f:
            values.append(int(f.read().split()[0]))
    return values


def start_display():
    for number in range(87, 120):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists("/tmp/.X11-unix/X%d" % number):
                    return server, ":%d" % number
                time.sleep(0.05)
            server.kill()
    sys.exit("no Xvfb display could be started")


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
        program = os.path.join(build, "keswin-tarot")
        batch, batch_floor = [program, "/cmd", "job.ini"], [os.path.join(build, "bench", "bench_empty_app")]
        a, b = timed_pairs(batch, batch_floor, env, runs)
        if not os.path.exists(os.path.join(app, "temp", "Tarot.rtf")):
            sys.exit("the batch run wrote no report")
        report("batch", a, "empty app", b)

        server, display = start_display()
        try:
            home = os.path.join(app, "home")
            os.makedirs(home)
            shown = dict(env, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
                         LD_PRELOAD=os.path.join(build, "bench", "bench_first_paint_quit.so"))
            window_floor = [os.path.join(build, "bench", "bench_empty_window")]
            a, b = timed_pairs([program], window_floor, shown, runs)
            report("interactive", a, "empty win", b)
            text_floor = [os.path.join(build, "bench", "bench_text_window")]
            a, b = timed_pairs([program], text_floor, shown, runs)
            report("interactive", a, "text win", b)
            rss_file = os.path.join(app, "rss.txt")
            later = dict(shown, BENCH_QUIT_AFTER_MS="2000", BENCH_RSS_FILE=rss_file)
            memory_runs = max(3, runs // 4)
            ours = resident([program], later, memory_runs, rss_file)
            for name, floor_command in (("empty window", window_floor), ("text window", text_floor)):
                floor = resident(floor_command, later, memory_runs, rss_file)
                print("resident 2 s after start: program %.1f MB, %s %.1f MB, ratio %.2f (medians of %d runs)" % (
                    statistics.median(ours) / 1024, name, statistics.median(floor) / 1024,
                    statistics.median(ours) / statistics.median(floor), memory_runs))
        finally:
            server.kill()


if __name__ == "__main__":
    main()
