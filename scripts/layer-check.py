#!/usr/bin/env python3
"""Fails when a layer's link list and the layers its files include differ.

A layer is a folder src/<name> built as the static library tq_<name> (tq_layer in
CMakeLists.txt).  The check configures the dev, asan and release builds and reads what each
records: every layer's link list and sources as CMake holds them (<build>/layers.tsv) and
the compile command of every source (compile_commands.json).  It preprocesses each source
of a layer with its own command, the precompiled header read as the build makes it and its
text once per layer, and each header of the layer that no source reads with the command of
one that does, every layer's include root added last; the compiler's record of that (-dI
and its line markers) gives every include it obeys and the file it opens for it.

An include counts for the layer of the file that holds it or, in a file of no layer, for
the layer of the file that included that one (so an include in cmake/pch.h counts for
every layer that reads it).  It reaches the layer whose folder its file really lies in
(links followed); files outside the source tree or in a build are in no layer.  Prints:
  <layer>: includes <other> but does not link it: <file> includes <target>
  <layer>: links <other> but includes nothing of it
  <layer>: links <other>, which is not defined above it
  <layer>: <file> includes <target>, which is in no layer
      (a file of the source tree outside every layer: src/main.cpp, cmake/pch.h, ...)
  <layer>: <file> includes <name>, which climbs out of an include root
  <layer>: <file> includes <name>, which names no file
      (found nowhere, even given every layer's include root)
  <layer>: <file> does not preprocess: <error>
  <layer>: <file> is one file under <n> names (a hard link)
and then fails.  A finding that holds in some of the builds only says in which.
"layer-check.py <layer>..." checks only those layers.
"""
import functools, json, os, re, shlex, stat, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

BUILDS = ["dev", "asan", "release"]
ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
os.chdir(ROOT)

# Each build configured now, so that what it records is today's.
presets = json.load(open("CMakePresets.json"))["configurePresets"]
BUILD_DIRS = {p["name"]: os.path.realpath(p["binaryDir"].replace("${sourceDir}", ROOT))
              for p in presets if p["name"] in BUILDS}
runs = {b: subprocess.Popen(["cmake", "--preset", b], stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True) for b in BUILDS}
for b, run in runs.items():
    log = run.communicate()[0]
    if run.returncode:
        sys.exit(f"cmake --preset {b} fails:\n{log}")


def generated(path):
    return any(os.path.realpath(path).startswith(d + "/") for d in BUILD_DIRS.values())


# name -> its folder, include root (per build), links and sources, in the order defined
layers = {}
for build, bdir in BUILD_DIRS.items():
    for line in open(f"{bdir}/layers.tsv"):
        name, folder, root, links, sources = line.rstrip("\n").split("\t")
        layer = layers.setdefault(name, {"folder": os.path.realpath(folder), "roots": {},
                                         "links": set(), "sources": set()})
        layer["roots"][build] = root
        layer["links"] |= {l[3:] for l in links.split(";") if l.startswith("tq_")}
        layer["sources"] |= {s for s in sources.split(";") if not generated(s)}
checked = sys.argv[1:] or list(layers)
for name in checked:
    if name not in layers:
        sys.exit(f"no tq_layer line for {name} in CMakeLists.txt")


@functools.cache
def where(path):
    """The layer a file lies in, "-" for the source tree outside every layer, else None."""
    real = os.path.realpath(path)
    if not real.startswith(ROOT + "/") or generated(real):
        return None
    return next((n for n, l in layers.items() if real.startswith(l["folder"] + "/")), "-")


def rel(path):
    return os.path.relpath(os.path.realpath(path), ROOT)


def lookup(cwd, args, includer, kind, spelling, name):
    """The file that an include the compiler passed over (its file read already) names:
    the first in the folders the command searches."""
    dirs = {"-iquote": [], "-I": [], "-isystem": []}
    for opt, value in zip(args, args[1:] + [""]):
        for flag in dirs:
            if opt.startswith(flag):
                dirs[flag].append(opt[len(flag):] or value)
    chain = dirs["-I"] + dirs["-isystem"]
    if spelling[0] == '"':
        chain = dirs["-iquote"] + chain
        if kind != "include_next":
            chain.insert(0, os.path.dirname(includer))
    return next((p for d in chain if os.path.isfile(p := os.path.join(cwd, d, name))), None)


MARKER = re.compile(r'# \d+ "((?:[^"\\]|\\.)*)"((?: \d)*)$')
DIRECTIVE = re.compile(r"#(include|include_next|import) ([<\"](.*)[>\"])$")


def preprocess(unit):
    """Every include the compiler obeys in the unit, as (layer it counts for, includer,
    name as written, None for a forced include; file opened, None for none), and the
    error that stops the compiler, if any."""
    build, _, cwd, args, file = unit
    args = args + ["-I" + l["roots"][build] for l in layers.values()]
    command = shlex.join(args + ["-E", "-dI", "-o", "-", file])
    run = subprocess.run(["bash", "-c", f"set -o pipefail; {command} | grep -a '^#'"],
                         cwd=cwd, capture_output=True, text=True, errors="surrogateescape")
    paths, owners, stack, includes = [], [], [], []
    directive = None  # the last directive, until the compiler opens a file for it or not

    def enter(path):
        layer = where(path)
        paths.append(path)
        owners.append(layer if layer not in (None, "-") else owners[stack[-1]] if stack else None)
        stack.append(len(paths) - 1)

    def settle(target):
        nonlocal directive
        if directive:
            node, kind, spelling, name = directive
            if target is None and where(paths[node]) is not None:
                target = lookup(cwd, args, paths[node], kind, spelling, name)
            if target:
                includes.append((owners[node], paths[node], spelling, target))
        directive = None

    enter(os.path.join(cwd, file))
    for line in run.stdout.splitlines():
        if m := MARKER.match(line):  # entering a file (1), back in the one that included it (2)
            if "1" in m[2].split():
                path = os.path.join(cwd, re.sub(r"\\(.)", r"\1", m[1]))
                directive = directive or (stack[-1], "include", None, None)
                settle(path)
                enter(path)
            elif "2" in m[2].split():
                settle(None)
                if len(stack) > 1:
                    stack.pop()
        elif m := DIRECTIVE.match(line):
            settle(None)
            directive = (stack[-1], m[1], m[2], m[3])
    if run.returncode and directive and "No such file or directory" in run.stderr:
        includes.append((owners[directive[0]], paths[directive[0]], directive[2], None))
        return includes, None
    settle(None)
    error = next((l for l in run.stderr.splitlines() if "error" in l), run.stderr.strip())
    return includes, error if run.returncode else None


# Every source of the checked layers in every build, then each header of theirs that no
# source read in that build.
units = []
for build, bdir in BUILD_DIRS.items():
    for entry in json.load(open(f"{bdir}/compile_commands.json")):
        file = os.path.join(entry["directory"], entry["file"])
        layer = next((n for n in checked if file in layers[n]["sources"]), None)
        if layer:
            args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
            out = args.index("-o")
            args = [a for a in args[:out] + args[out + 2:] if a not in ("-c", entry["file"])]
            units.append((build, layer, entry["directory"], args, file))
# The header a command forces in first (-include <pch>, the precompiled header) is made
# now where the build makes it (<pch>.gch), and each source reads it from there, quicker
# (-fpch-preprocess); its text is read once per layer, what it includes counting for the
# layer.
pchs = {(u[0], u[3][u[3].index("-include") + 1]) for u in units if "-include" in u[3]}
makes = {(b, p): subprocess.Popen(["cmake", "--build", BUILD_DIRS[b], "--target",
                                   os.path.relpath(p + ".gch", BUILD_DIRS[b])],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
         for b, p in pchs}
made = {key for key, run in makes.items() if run.wait() == 0}
pch_units = {}
for build, layer, cwd, args, file in units:
    if "-include" in args:
        at = args.index("-include")
        pch_units.setdefault((build, layer), (build, layer, cwd, args[:at] + args[at + 2:]
                                              + ["-x", "c++"], args[at + 1]))
        if (build, args[at + 1]) in made:
            args.append("-fpch-preprocess")
units += pch_units.values()
with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
    results = list(pool.map(preprocess, units))
    read = {(u[0], os.path.realpath(f)) for u, (includes, _) in zip(units, results)
            for f in [u[4]] + [i[3] for i in includes if i[3] and where(i[3])]}
    alone = []
    for build in BUILDS:
        for name in checked:
            first = next((u for u in units if u[:2] == (build, name)), None)
            for header in sorted(layers[name]["sources"] - {u[4] for u in units}):
                if first and (build, os.path.realpath(header)) not in read:
                    alone.append((build, name, first[2], first[3] + ["-x", "c++"], header))
    units += alone
    results += pool.map(preprocess, alone)

# What each layer includes of the others, with a first example, and what else each is
# refused for; each with the builds it holds in.
edges, refusals = {}, {}
for (build, layer, _, _, file), (includes, error) in zip(units, results):
    if error:
        refusals.setdefault((layer, f"{rel(file)} does not preprocess: {error}"), set()).add(build)
    for owner, includer, spelling, target in includes:
        owner = owner or layer  # in a file of no layer that the build forces in first
        if owner not in checked:
            continue
        root = next((r for l in layers.values() for r in [l["roots"][build] + "/"]
                     if target and target.startswith(r)), None)
        other = where(target) if target else None
        if target is None:
            text = f"{rel(includer)} includes {spelling}, which names no file"
        elif root and os.path.normpath(target[len(root):]).startswith("../"):
            text = f"{rel(includer)} includes {spelling}, which climbs out of an include root"
        elif other == "-" and where(includer) is not None:
            text = f"{rel(includer)} includes {rel(target)}, which is in no layer"
        elif other not in (None, "-", owner):
            edge = edges.setdefault((owner, other), [f"{rel(includer)} includes {rel(target)}"])
            edge.append(build)
            continue
        else:
            continue
        refusals.setdefault((owner, text), set()).add(build)
for folder, _, files in os.walk("src"):
    for path in (os.path.join(folder, f) for f in files):
        if stat.S_ISREG((st := os.lstat(path)).st_mode) and st.st_nlink > 1:
            text = f"{path} is one file under {st.st_nlink} names (a hard link)"
            refusals[where(path), text] = set(BUILDS)


def builds(seen):
    seen = [b for b in BUILDS if b in seen]
    return "" if len(seen) == len(BUILDS) else f" (in the {' and '.join(seen)} build" + \
        ("s)" if len(seen) > 1 else ")")


found = [text for (layer, text) in refusals if layer in (None, "-")]
for layer in (l for l in layers if l in checked):
    links, below = layers[layer]["links"], list(layers)[: list(layers).index(layer)]
    included = [o for o in layers if (layer, o) in edges]
    found += sorted(f"{layer}: {t}{builds(s)}" for (l, t), s in refusals.items() if l == layer)
    found += [f"{layer}: links {o}, which is not defined above it"
              for o in layers if o in links and o not in below]
    found += [f"{layer}: includes {o} but does not link it: {edges[layer, o][0]}"
              f"{builds(edges[layer, o][1:])}" for o in included if o not in links]
    found += [f"{layer}: links {o} but includes nothing of it"
              for o in layers if o in links and o not in included]
print("\n".join(found), end="\n" if found else "")
sys.exit(1 if found else 0)
