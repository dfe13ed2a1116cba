#!/usr/bin/env python3
"""Fails, naming the file and the line, when a file of src/ includes a file
of a higher layer.

The layers are the top-level folders of src/, listed bottom to top in
src/layers.txt (one folder a line; "#" starts a comment). A file may include
files of its own folder and of the folders listed before it. A top-level
folder missing from the list fails too, so a new folder gets its place
before its first include. tests/ and bench/ may include any layer and are
not read.

The same order is shown in the "Layers" table of docs/architecture.md; its
rows name their folder first, as `src/<folder>`, and a table that differs
from the list fails, so the two cannot drift apart.

Usage: check-layers.py [--layers FILE] [repository root]
(default root: this script's folder's parent; default list: src/layers.txt)
"""
import os
import re
import sys
from collections import Counter

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = ('.h', '.hpp', '.cpp', '.c', '.inc', '.in')


def read_layers(path):
    layers = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            name = line.split('#', 1)[0].strip()
            if name:
                layers.append(name)
    return layers


def docs_layers(path):
    """The folders of the docs' layer table, in its order (None without one)."""
    if not os.path.exists(path):
        return None
    folders, in_section = [], False
    with open(path, encoding='utf-8') as f:
        for line in f:
            if line.startswith('## '):
                if in_section:
                    break
                in_section = line.strip() == '## Layers'
                continue
            if in_section and line.startswith('|'):
                m = re.match(r'\|\s*`src/([a-z_0-9]+)`', line)
                if m:
                    folders.append(m.group(1))
    return folders


def main():
    args = sys.argv[1:]
    layers_file = None
    if len(args) >= 2 and args[0] == '--layers':
        layers_file, args = args[1], args[2:]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    src = os.path.join(root, 'src')
    layers = read_layers(layers_file or os.path.join(src, 'layers.txt'))
    rank = {name: i for i, name in enumerate(layers)}
    problems = []

    tops = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    for d in tops:
        if d not in rank:
            problems.append(f'src/{d}: a top-level folder that src/layers.txt does not list')
    for name in layers:
        if name not in tops:
            problems.append(f'src/layers.txt: "{name}" is no folder of src/')

    files = set()
    for d, _, names in os.walk(src):
        for n in names:
            if n.endswith(SOURCES):
                files.add(os.path.relpath(os.path.join(d, n), src))

    pairs = Counter()
    for rel in sorted(files):
        parts = rel.split(os.sep)
        if len(parts) < 2:
            continue  # a file directly in src/ belongs to no layer
        here = parts[0]
        with open(os.path.join(src, rel), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                # Includes are written from src/; a bare name is the includer's neighbour.
                beside = os.path.normpath(os.path.join(os.path.dirname(rel), name))
                target = beside if beside in files else os.path.normpath(name)
                there = target.split(os.sep)[0]
                if there == here or there not in rank or here not in rank:
                    continue
                if rank[there] > rank[here]:
                    problems.append(f'src/{rel}:{number}: includes "{name}": '
                                    f'{there} is above {here} in src/layers.txt')
                    pairs[(here, there)] += 1

    shown = docs_layers(os.path.join(root, 'docs', 'architecture.md'))
    if shown is not None and shown != layers:
        problems.append('docs/architecture.md: the Layers table lists ' + ', '.join(shown or ['nothing']) +
                        '; src/layers.txt lists ' + ', '.join(layers))

    for p in problems:
        print('check-layers: ' + p, file=sys.stderr)
    if pairs:
        print('check-layers: includes going up, by folder pair:', file=sys.stderr)
        for (a, b), n in sorted(pairs.items(), key=lambda kv: (-kv[1], kv[0])):
            print(f'check-layers:   {a} -> {b}: {n}', file=sys.stderr)
    if problems:
        return 1
    print(f'check-layers: every include of src/ goes down ({len(layers)} layers)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
