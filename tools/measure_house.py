#!/usr/bin/env python3
"""Measures two things a newcomer trips over, from the sources alone.

1. Per lesson file (a file under lessons/ that registers a lesson): the lines
   that are not its own script, by kind, with the median and the maximum; the
   includes beyond the lesson's own folder; the local names special symbols
   and colours go by.
2. Include loops: files grouped as modules (foo.h with foo.cpp), an arrow from
   a module to every module whose header it includes; every cycle of arrows is
   printed with the number of modules in it and the includes that make it,
   whether inside one folder or across the tree, the largest first.

Usage: tools/measure_house.py [top]   (the top of the tree; default: here)
"""
import os
import re
import statistics
import sys
from collections import defaultdict

TOP = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
SOURCE_DIRS = ["app", "catalogue", "devdocs", "lessons", "output", "platform", "records", "resources",
               "runner", "shell"]

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
NAMESPACE = re.compile(r'^\s*(namespace\b[^;]*\{\s*$|\}\s*//\s*namespace\b)')
ACCESS = re.compile(r'^\s*(public|private|protected)\s*:')
DECLARE_HEAD = re.compile(r'\bstatic\s+(Declaration|LessonInfo)\s+Declare\s*\(')
REGISTRATION = re.compile(r'\bRegisterLesson\s*<')
USING_DECL = re.compile(r'^\s*using\s+(namespace\s+)?[\w:]+::\w+\s*;')
# A second name for something declared elsewhere: `const std::string& A =
# out::kAngle;`, `using L = Lesson;`, `constexpr auto kRed = plat::kRed;`.
ALIAS = re.compile(r'^\s*(?:(?:static|inline|constexpr|const)\s+)+[\w:<>]+\s*[&*]?\s*(\w+)\s*=\s*([\w]+::[\w:]+)\s*;'
                   r'|^\s*using\s+(\w+)\s*=\s*([\w:<>]+)\s*;')
LESSON_CLASS = re.compile(r'^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:les::)?Lesson\s*<')


def source_files():
    for d in SOURCE_DIRS:
        for root, _, files in os.walk(os.path.join(TOP, d)):
            for f in files:
                if f.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(root, f), TOP)


def read(path):
    with open(os.path.join(TOP, path), encoding="utf-8", errors="replace") as f:
        return f.read().split("\n")


def class_extent(lines, start):
    """The index of the line that closes the class opened at `start`."""
    depth = 0
    for i in range(start, len(lines)):
        depth += lines[i].count("{") - lines[i].count("}")
        if depth == 0 and "{" in "".join(lines[start:i + 1]):
            return i
    return len(lines) - 1


def measure_lesson(path):
    lines = read(path)
    kinds = defaultdict(int)
    own_folder = os.path.dirname(path) + "/"
    includes_beyond = 0
    aliases = []
    heads = [i for i, l in enumerate(lines) if LESSON_CLASS.match(l)]
    class_lines = set()
    prototypes = 0
    for h in heads:
        name = LESSON_CLASS.match(lines[h]).group(1)
        end = class_extent(lines, h)
        class_lines.update((h, end))
        defined_outside = set(re.findall(r'\b' + name + r'::(\w+)\s*\(', "\n".join(lines[:h] + lines[end:])))
        i = h + 1
        while i < end:
            m = re.match(r'^\s*(?:[\w:<>&*]+\s+)*(\w+)\s*\(', lines[i])
            if m and m.group(1) in defined_outside and "{" not in lines[i]:
                j = i
                while not lines[j].rstrip().endswith(";") and j < end:
                    j += 1
                prototypes += j - i + 1
                i = j
            i += 1
    for i, line in enumerate(lines):
        m = INCLUDE.match(line)
        if m:
            kinds["include"] += 1
            if not m.group(1).startswith(own_folder):
                includes_beyond += 1
        elif NAMESPACE.match(line):
            kinds["namespace"] += 1
        elif i in class_lines:
            kinds["class head"] += 1
        elif ACCESS.match(line):
            kinds["access"] += 1
        elif DECLARE_HEAD.search(line):
            kinds["Declare head"] += 1
        elif REGISTRATION.search(line):
            kinds["registration"] += 1
        elif USING_DECL.match(line):
            kinds["using"] += 1
        else:
            a = ALIAS.match(line)
            if a:
                kinds["alias"] += 1
                aliases.append((a.group(1) or a.group(3), a.group(2) or a.group(4)))
    kinds["prototype"] = prototypes
    return kinds, includes_beyond, aliases


KINDS = ["include", "namespace", "class head", "access", "Declare head", "registration", "using", "alias",
         "prototype"]
SHORT = ["incl", "ns", "class", "acc", "decl", "reg", "using", "alias", "proto"]


def lessons_report():
    lessons = sorted(p for p in source_files()
                     if p.startswith("lessons/") and p.endswith(".cpp")
                     and any(REGISTRATION.search(l) for l in read(p)))
    print("== Lines of a lesson file that are not its own script")
    print("%-58s %s %6s %7s" % ("lesson", " ".join("%5s" % s for s in SHORT), "total", "beyond"))
    totals, sums = [], defaultdict(int)
    names = defaultdict(set)
    worst_beyond = 0
    for p in lessons:
        kinds, beyond, aliases = measure_lesson(p)
        total = sum(kinds[k] for k in KINDS)
        totals.append(total)
        for k in KINDS:
            sums[k] += kinds[k]
        worst_beyond = max(worst_beyond, beyond)
        for local, target in aliases:
            names[target].add(local)
        print("%-58s %s %6d %7d" % (p, " ".join("%5d" % kinds[k] for k in KINDS), total, beyond))
    print("lessons: %d   median: %g   max: %d" % (len(totals), statistics.median(totals), max(totals)))
    print("all lessons: " + ", ".join("%s %d" % (k, sums[k]) for k in KINDS))
    print("most includes outside the lesson's own folder in one lesson: %d" % worst_beyond)
    many = {t: sorted(n) for t, n in names.items() if len(n | {t.split("::")[-1]}) > 1}
    print("symbols with local names: %d" % len(many))
    for t in sorted(many):
        print("  %s is %s" % (t, ", ".join(many[t])))


def include_loops_report():
    files = list(source_files())
    module = {f: os.path.splitext(f)[0] for f in files}
    headers = {f for f in files if f.endswith(".h")}
    arrows = defaultdict(lambda: defaultdict(list))  # module -> module -> [file includes header]
    for f in files:
        for line in read(f):
            m = INCLUDE.match(line)
            if m and m.group(1) in headers:
                to = module[m.group(1)]
                if to != module[f]:
                    arrows[module[f]][to].append("%s -> %s" % (f, m.group(1)))
    # Tarjan's strongly connected components.
    index, low, stack, on, comps = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in arrows.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                comps.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(set(module.values())):
        if v not in index:
            visit(v)
    print("== Include loops (modules: a header with its .cpp), the largest first")
    for comp in sorted(comps, key=lambda c: (-len(c), c)):
        folders = {os.path.dirname(m) for m in comp}
        where = "in " + folders.pop() + "/" if len(folders) == 1 else "across folders"
        print("loop of %d modules %s: %s" % (len(comp), where, " ".join(os.path.basename(m) for m in comp)))
        for a in comp:
            for b in comp:
                for inc in arrows[a].get(b, []):
                    print("    " + inc)
    print("include loops: %d" % len(comps))


if __name__ == "__main__":
    lessons_report()
    print()
    include_loops_report()
