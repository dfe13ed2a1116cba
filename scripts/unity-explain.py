#!/usr/bin/env python3
"""Why a source compiles in a unity batch of its own: for each batch of one
in a target that has others, the file-local names it shares with the
target's other sources, and whether it leaks a macro or a using-directive
or -declaration. Run from a unity build folder:

    python3 ../scripts/unity-explain.py [build-dir] [target-substring]
"""
import collections
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "cmake"))
import unity_groups  # noqa: E402


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "."
    only = sys.argv[2] if len(sys.argv) > 2 else ""
    root = os.path.normpath(os.path.join(here, ".."))
    scanned = unity_groups.Scanner(os.path.join(build, "kivu_unity_scan_cache.json"))
    declarers = {}
    shared = unity_groups.header_names(root, scanned, declarers)
    closure = unity_groups.MacroUses(root).closure

    def local_names(source):
        return unity_groups.file_local(source, scanned(source)[0], declarers, closure)[0]
    batches = collections.defaultdict(lambda: collections.defaultdict(list))
    with open(os.path.join(build, "kivu_unity_batches.txt"), encoding="utf-8") as f:
        for line in f:
            target, source, batch = line.rstrip("\n").split("\t")[:3]
            if batch != "alone":
                batches[target][batch].append(source)
    for target, groups in sorted(batches.items()):
        if only not in target or len(groups) < 2:
            continue
        sources = [s for g in groups.values() for s in g]
        for group in groups.values():
            if len(group) != 1:
                continue
            s = group[0]
            _, nominated, imported = scanned(s)
            names, own = unity_groups.file_local(s, scanned(s)[0], declarers, closure)
            local = {n for n in names if not n.startswith("#")}
            reasons = []
            if any(n.startswith("#") for n in names):
                reasons.append("defines macros " + " ".join(sorted(n[1:] for n in names if n.startswith("#"))[:6]))
            if nominated:
                reasons.append("using namespace " + " ".join(sorted(nominated)))
            declared = {i for i in imported if not i.startswith("@")}
            header_clash = [k for k in local - own
                            if k.rsplit("::", 1)[-1] in shared.get(k.rsplit("::", 1)[0] if "::" in k else "", ())]
            if header_clash:
                reasons.append("names a header declares too: " + " ".join(sorted(header_clash)[:6]))
            if declared:
                reasons.append("using-declarations " + " ".join(sorted(declared)[:6]))
            clashes = collections.Counter()
            for t in sources:
                if t == s:
                    continue
                other = local_names(t)
                for n in local & other:
                    clashes[n] += 1
            if clashes:
                reasons.append("shares " + ", ".join(f"{n} ({c})" for n, c in clashes.most_common(8)))
            print(f"{target}\t{os.path.relpath(s, root)}\t" + "; ".join(reasons or ["fits nowhere else"]))


if __name__ == "__main__":
    main()
