#!/usr/bin/env python3
"""Shares each target's sources out into unity batches that compile together.

A unity batch is one translation unit, so two sources that each define the
same file-local name (an anonymous namespace's helper, a static function, a
namespace-scope constant, a class defined in a .cpp) cannot share one, and a
namespace-scope `using namespace` or a macro reaches every source after it.
This reads every source's file-local names and puts sources into batches of
at most N where no name is defined twice; a source with a using-directive
comes last in its batch, one such source a batch.

Input (argv[2]): lines "target<TAB>source". Output (argv[3]): lines
"target<TAB>source<TAB>batch", the sources of each target in compile order.
argv[1] is the batch size, argv[4] a cache of the scans, argv[5] the
source root (its headers' names). argv[6], when given, holds lines
"target<TAB>macro..." naming definitions whose value is a path of this
checkout: a source that uses one (itself or through a header of the project)
gets a line "target<TAB>source<TAB>alone<TAB>macro...", compiles on its own
with them, and the other sources' compile lines stay the same in every
checkout, so a clone elsewhere reuses the cached compiles.
"""
import hashlib
import json
import os
import re
import sys

SIZE = 8

TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<id>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<num>\.?[0-9](?:[eEpP][+-]|[A-Za-z0-9_.'])*)
  | (?P<op>::|->|<<=|>>=|&&|\|\||.)
""", re.S | re.M | re.X)

DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
UNDEF = re.compile(r"^[ \t]*#[ \t]*undef[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
KEYWORDS = {"const", "constexpr", "static", "inline", "extern", "volatile", "unsigned", "signed",
            "int", "long", "short", "char", "bool", "double", "float", "void", "auto", "operator",
            "typename", "template", "thread_local", "mutable", "return", "final", "override",
            "noexcept", "decltype", "sizeof", "alignas", "constinit", "consteval", "true", "false",
            "nullptr", "this", "new", "delete", "default"}


def tokens(text):
    out = []
    macros = set()
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("ws", "comment"):
            continue
        if kind == "pp":
            line = m.group()
            d = DEFINE.match(line)
            if d:
                macros.add(d.group(1))
            u = UNDEF.match(line)
            if u:
                macros.discard(u.group(1))
            continue
        if kind in ("raw", "str", "chr"):
            out.append('""')
        elif kind == "delim":
            continue
        else:
            out.append(m.group())
    return out, macros


def skip_angles(toks, i):
    """toks[i] is '<': index after the matching '>'."""
    depth = 0
    while i < len(toks):
        t = toks[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t == ">>":
            depth -= 2
            if depth <= 0:
                return i + 1
        elif t in (";", "{"):
            return i
        i += 1
    return i


def strip_attributes(stmt):
    out = []
    i = 0
    while i < len(stmt):
        if stmt[i] == "[" and i + 1 < len(stmt) and stmt[i + 1] == "[":
            depth = 0
            while i < len(stmt):
                if stmt[i] == "[":
                    depth += 1
                elif stmt[i] == "]":
                    depth -= 1
                    if depth == 0:
                        break
                i += 1
            i += 1
            continue
        out.append(stmt[i])
        i += 1
    return out


def declared_name(stmt, anonymous, every=False):
    """The file-local name a namespace-scope statement defines, or None
    (with every: any name it declares, as a header's are seen by others)."""
    stmt = strip_attributes(stmt)
    if not stmt:
        return None
    anonymous = anonymous or every
    if stmt[0] == "template" and (len(stmt) < 2 or stmt[1] != "<") or stmt[:2] == ["extern", "template"]:
        return None  # an explicit instantiation names a template declared elsewhere
    i = 0
    while i < len(stmt) and stmt[i] == "template":
        i += 1
        if i < len(stmt) and stmt[i] == "<":
            i = skip_angles(stmt, i)
    stmt = stmt[i:]
    if not stmt:
        return None
    if stmt[0] == "using":
        if len(stmt) > 2 and stmt[2] == "=":
            return stmt[1]
        if len(stmt) > 1 and stmt[1] != "namespace":
            ids = [t for t in stmt if re.match(r"[A-Za-z_]", t)]
            return ids[-1] if ids else None
        return None
    if stmt[0] == "namespace":
        return None  # an alias may be repeated
    if stmt[0] in ("friend", "typedef"):
        ids = [t for t in stmt if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS]
        return ids[-1] if stmt[0] == "typedef" and ids else None
    paren = None
    depth = 0
    for j, t in enumerate(stmt):
        if t == "<":
            depth += 1
        elif t == ">" and depth > 0:
            depth -= 1
        elif t == "(" and depth == 0:
            paren = j
            break
        elif t in ("=", "[") and depth == 0:
            break
    for kw in ("class", "struct", "union", "enum"):
        if kw in stmt and (paren is None or stmt.index(kw) < paren):
            k = stmt.index(kw) + 1
            while k < len(stmt) and stmt[k] in ("class", "struct", "[", "[[", "alignas"):
                k += 1
            if k < len(stmt) and re.match(r"[A-Za-z_]\w*$", stmt[k]):
                if k + 1 < len(stmt) and stmt[k + 1] == "::":
                    return None  # a member class defined out of line: its class's header names it
                return stmt[k]
            return None
    local = anonymous or any(t in ("static", "constexpr", "const", "inline") for t in stmt[:paren])
    if paren is not None:
        if paren == 0 or not re.match(r"[A-Za-z_]\w*$", stmt[paren - 1]):
            return None
        name = stmt[paren - 1]
        if paren >= 2 and stmt[paren - 2] in ("::", "operator", "~", "."):
            return None
        if paren == 1 or name in KEYWORDS:
            return None  # nothing before the name: a macro (TEST, Q_DECLARE_...)
        if name == "static_assert":
            return None
        return name if (anonymous or "static" in stmt[:paren] or "inline" in stmt[:paren]) else None
    if not local:
        return None
    end = len(stmt)
    for j, t in enumerate(stmt):
        if t in ("=", "[", "{"):
            end = j
            break
    for t in reversed(stmt[:end]):
        if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS:
            if end >= 2 and stmt[end - 2] == "::" if end >= 2 else False:
                return None
            return t
    return None


EXTERN_C = "extern \"C\""


def scan(path, every=False):
    """(file-local names, namespaces a using-directive nominates, names a
    using-declaration brings in); each name qualified by its enclosing named
    namespaces. With every: a header's namespace-scope names."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return set(), set(), set()
    toks, macros = tokens(text)
    names = {"#" + m for m in macros}
    nominated = set()
    imported = set()
    stack = []  # per brace: the namespace name it opens ("" anonymous), None for others
    stmt = []
    i = 0
    n = len(toks)

    def path():
        return "::".join(x for x in stack if x and x != EXTERN_C)

    def anonymous():
        return "" in stack

    def add(name, into):
        into.add(path() + "::" + name)

    uses = set()
    linked = set()  # const variables and classes of a named namespace, "=" marked
    while i < n:
        t = toks[i]
        if (not every and i + 2 < n and toks[i + 1] == "::" and re.match(r"[A-Za-z_]\w*$", t)
                and t != "std" and (i == 0 or toks[i - 1] != "::") and path()):
            uses.add("@" + path() + "|" + t + "|" + toks[i + 2])
        if any(x is None for x in stack):
            if t == "{":
                stack.append(None)
            elif t == "}":
                stack.pop()
                if all(x is not None for x in stack):
                    stmt = []
            i += 1
            continue
        if t == "{":
            if stmt and (stmt[0] == "namespace" or stmt[:2] == ["inline", "namespace"]):
                opened = [x for x in stmt if x not in ("inline", "namespace", "::")]
                if every:
                    # a namespace a header opens hides one of that name further out
                    for k in range(1, len(opened) + 1):
                        names.add((path() + "::" if path() else "") + "::".join(opened[:k]))
                stack.append("::".join(opened))
            elif stmt[:2] == ["extern", '""']:
                stack.append(EXTERN_C)
            else:
                name = declared_name(stmt, anonymous(), every)
                if name:
                    add(name, names if every or anonymous() or not (const_variable(stmt) or named_class(stmt))
                        else linked)
                if stmt and stmt[0] == "enum" and "class" not in stmt[:2] and "struct" not in stmt[:2]:
                    # unscoped enumerators are names of the enclosing scope
                    k = i + 1
                    expect = True
                    depth = 0
                    while k < n and not (toks[k] == "}" and depth == 0):
                        if toks[k] in ("(", "{"):
                            depth += 1
                        elif toks[k] in (")", "}"):
                            depth -= 1
                        elif depth == 0 and expect and re.match(r"[A-Za-z_]\w*$", toks[k]):
                            add(toks[k], names)
                            expect = False
                        elif depth == 0 and toks[k] == ",":
                            expect = True
                        k += 1
                stack.append(None)
            stmt = []
        elif t == "}":
            if stack:
                stack.pop()
            stmt = []
        elif t == ";":
            if stmt[:2] == ["using", "namespace"]:
                nominated.add(path() + "|" + "".join(stmt[2:]).lstrip(":"))
            elif stmt and stmt[0] == "using" and len(stmt) > 2 and stmt[2] != "=":
                ids = [x for x in stmt if re.match(r"[A-Za-z_]\w*$", x) and x != "using"]
                if ids:
                    add(ids[-1], imported)
            else:
                name = declared_name(stmt, anonymous(), every)
                if name:
                    add(name, names if every or anonymous() or not const_variable(stmt) else linked)
            stmt = []
        else:
            stmt.append(t)
        i += 1
    return names | {"=" + k for k in linked}, nominated, imported | uses


def const_variable(stmt):
    """A const variable defined without static: file-local, unless a header
    declares it (extern), when this defines that header's variable."""
    stmt = strip_attributes(stmt)
    if not stmt or stmt[0] in ("using", "typedef", "template", "friend") or "static" in stmt:
        return False
    end = next((j for j, t in enumerate(stmt) if t in ("=", "{", "[")), len(stmt))
    head = stmt[:end]
    return ("const" in head or "constexpr" in head) and "(" not in head and \
        not any(k in head for k in ("class", "struct", "union", "enum"))


def named_class(stmt):
    """A class defined in a named namespace: a header may declare it (class
    X;), when this completes that header's class."""
    stmt = strip_attributes(stmt)
    return bool(stmt) and stmt[0] in ("class", "struct", "union")


def file_local(source, names, declarers, closure):
    """(the names a source defines, those of them a header it includes
    declares too): "=" marked names are const variables and classes of a
    named namespace, which complete a header's declaration when the source
    includes that header, so that header sees no second one of its name."""
    out = {k.lstrip("=") for k in names}
    linked = [k[1:] for k in names if k.startswith("=")]
    included = closure(source) if linked and declarers is not None else set()
    own = set()
    for k in linked:
        ns, _, name = k.rpartition("::")
        if declarers and declarers.get((ns, name), set()) & included:
            own.add(k)
    return out, own


def batches(sources, size, scanned, headers, declarers=None, closure=None):
    """[(source, batch index)] in compile order. headers: namespace ->
    names its headers declare there; declarers: (namespace, name) -> the
    headers declaring it, closure(source): the project headers a source
    includes, directly or not. With both, a source whose name or
    using-directive clashes with a header's name batches with the sources
    that do not include that header (the clash needs both in one unit);
    without, it compiles alone."""
    groups = []
    placed = []
    plain = []
    leakers = []
    first = set()
    guarded = set()  # headers some source must not share a batch with
    hidden = {}  # source -> those headers, as pseudo-names it makes "seen"
    facts = {}  # source placed by the loop below -> what decides where it fits

    def clash_headers(keys):
        found = set()
        for ns, name in keys:
            found |= declarers.get((ns, name), set())
        return found

    for s in sources:
        names, nominated, imported = scanned(s)
        names, own = file_local(s, names, declarers, closure)
        uses = {u for u in imported if u.startswith("@")}
        imported -= uses
        if any(outer_use(u, headers) for u in uses):
            # It names a namespace further out (testing:: for ::testing) that
            # a header's namespace of that name would hide: before every
            # other source of its batch, so no such header comes before it.
            if nominated or any(k.startswith("#") for k in names):
                groups.append(Batch(size, s))
                placed.append((s, len(groups) - 1))
                continue
            first.add(s)
        clashing = [(k.rsplit("::", 1)[0] if "::" in k else "", k.rsplit("::", 1)[-1])
                    for k in names - own if not k.startswith("#")]
        clashing = [(ns, n) for ns, n in clashing if n in headers.get(ns, ())]
        if clashing:
            # A file-local name that a header declares in the same namespace:
            # beside a source that includes that header, a use is ambiguous.
            if declarers is None:
                groups.append(Batch(size, s))
                placed.append((s, len(groups) - 1))
                continue
            found = clash_headers(clashing)
            hidden.setdefault(s, set()).update(found)
            guarded |= found
        if any(k.rsplit("::", 1)[-1] in headers.get(k.rsplit("::", 1)[0] if "::" in k else "", ())
               for k in imported):
            # A using-declaration of a name that a header declares in the
            # namespace it brings it into: a later header's use is ambiguous.
            groups.append(Batch(size, s))
            placed.append((s, len(groups) - 1))
            continue
        # What a using-directive makes visible: the nominated namespace's
        # names, as if declared where the directive stands.
        seen = set()
        for entry in nominated:
            where, what = entry.split("|", 1)
            for ns in {what, (where + "::" + what) if where else what}:
                seen |= {(where + "::" if where else "::") + nm for nm in headers.get(ns, ())}
        if any(k.startswith("#") for k in names):
            leaks = s  # a macro: alone among the leaking sources of its batch
        elif nominated and not any(headers.get(what, set()) & headers.get(where, set()) or
                                   headers.get(where + "::" + what, set()) & headers.get(where, set())
                                   for where, what in (e.split("|", 1) for e in nominated)):
            # Beside others that nominate the same: nothing it nominates is
            # named in the namespace it is nominated into as well, so a header
            # a later source includes first cannot become ambiguous.
            leaks = "\n".join(sorted(nominated))
        elif nominated:
            # What it nominates shares names with the namespace it is
            # nominated into: a use is ambiguous once both are declared. With
            # no header of the batch declaring the nominated one, beside
            # others that nominate the same; otherwise alone.
            found = set()
            for where, what in (e.split("|", 1) for e in nominated):
                for ns in (what, where + "::" + what if where else what):
                    both = headers.get(ns, set()) & headers.get(where, set())
                    found |= clash_headers((ns, n) for n in both) if declarers is not None else {None}
            if None in found or found & closure(s):
                groups.append(Batch(size, s))
                placed.append((s, len(groups) - 1))
                continue
            hidden.setdefault(s, set()).update(found)
            guarded |= found
            leaks = "\n".join(sorted(nominated))
        else:
            leaks = None
        (leakers if leaks else plain).append((s, names, imported, seen, leaks))
    # Sources that leak nothing first, then the others after them in their batch.
    for s, names, imported, seen, leaks in plain + leakers:
        includes = closure(s) & guarded if guarded else set()
        hides = hidden.get(s, set())
        for g, group in enumerate(groups):
            if group.fits(names, imported, seen, leaks) and group.apart(includes, hides):
                break
        else:
            groups.append(Batch(0, False))
            g = len(groups) - 1
        groups[g].add(names, imported, seen, leaks)
        groups[g].includes |= includes
        groups[g].hides |= hides
        placed.append((s, g))
        facts[s] = (names, imported, seen, leaks, includes, hides)
    fold_single_batches(groups, placed, facts)
    return [p for p in placed if p[0] in first] + [p for p in placed if p[0] not in first]


def fold_single_batches(groups, placed, facts):
    """A batch left with one source (the rest of a target's sources, or one
    that fitted nowhere else) costs a compile of its own headers: it joins
    another batch it fits in, past the batch size by up to a quarter. Its
    place in the compile order stays (a leaking source after the others)."""
    global SIZE
    size = SIZE
    for i, (s, g) in enumerate(placed):
        if s not in facts or groups[g].count != 1:
            continue
        names, imported, seen, leaks, includes, hides = facts[s]
        SIZE = size + max(1, size // 4)
        try:
            target = next((h for h, group in enumerate(groups)
                           if h != g and group.count > 0 and group.count < SIZE
                           and group.fits(names, imported, seen, leaks)
                           and group.apart(includes, hides)), None)
        finally:
            SIZE = size
        if target is None:
            continue
        groups[g].count = 0
        groups[target].add(names, imported, seen, leaks)
        groups[target].includes |= includes
        groups[target].hides |= hides
        placed[i] = (s, target)


def outer_use(use, headers):
    """use: "@P|N|X", code in namespace P naming N::X. True when a header
    declares a namespace N in P or a namespace around it that has no X."""
    where, name, member = use[1:].split("|")
    parts = where.split("::")
    for k in range(len(parts), 0, -1):
        scope = "::".join(parts[:k])
        if name in headers.get(scope, ()) and (scope + "::" + name) in headers \
                and member not in headers[scope + "::" + name]:
            return True
    return False


class Batch:
    def __init__(self, count, leaks):
        self.names = set()
        self.imported = set()
        self.seen = set()
        self.count = count
        self.leaks = leaks  # what its leaking sources nominate, or False
        self.includes = set()  # guarded headers its sources include
        self.hides = set()  # headers whose names its sources clash with

    def apart(self, includes, hides):
        return not (self.includes & hides) and not (self.hides & includes)

    def fits(self, names, imported, seen, leaks):
        return (self.count < SIZE and (self.leaks is False or (leaks and self.leaks == leaks))
                and not (self.names & (names | imported | seen))
                and not (self.imported & names) and not (self.seen & names))

    def add(self, names, imported, seen, leaks):
        self.names |= names
        self.imported |= imported
        self.seen |= seen
        self.count += 1
        if leaks:
            self.leaks = leaks


class Scanner:
    """scan() results kept between configure runs, by file time and size."""

    def __init__(self, path):
        self.path = path
        self.cache = {}
        self.changed = False
        # Scans made by another version of this script are of no use.
        with open(__file__, "rb") as f:
            self.version = hashlib.sha1(f.read()).hexdigest()
        try:
            with open(path, encoding="utf-8") as f:
                cache = json.load(f)
            if cache.get("version") == self.version:
                self.cache = cache
        except (OSError, ValueError):
            pass
        self.cache["version"] = self.version

    def __call__(self, source, every=False):
        try:
            st = os.stat(source)
        except OSError:
            return set(), set(), set()
        key = ("h:" if every else "s:") + source
        stamp = [st.st_mtime_ns, st.st_size]
        hit = self.cache.get(key)
        if hit and hit[0] == stamp:
            return set(hit[1]), set(hit[2]), set(hit[3])
        found = scan(source, every)
        self.cache[key] = [stamp] + [sorted(x) for x in found]
        self.changed = True
        return found

    def save(self):
        if self.changed:
            with open(self.path + ".tmp", "w", encoding="utf-8") as f:
                json.dump(self.cache, f)
            os.replace(self.path + ".tmp", self.path)


def header_names(root, scanned, declarers=None):
    """namespace -> names the project's headers declare there; declarers,
    when given, gets (namespace, name) -> the headers that declare it."""
    by_namespace = {}
    for top in ("src", "tests"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(".h"):
                    header = os.path.normpath(os.path.join(folder, f))
                    for key in scanned(header, True)[0]:
                        if key.startswith("#"):
                            continue
                        ns, _, name = key.rpartition("::")
                        by_namespace.setdefault(ns, set()).add(name)
                        if declarers is not None:
                            declarers.setdefault((ns, name), set()).add(header)
    return by_namespace


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


class MacroUses:
    """Which of some macro names a source mentions, itself or through the
    project headers it includes (found beside the includer or under src/,
    tests/ or the root), with each file read once."""

    def __init__(self, root):
        self.dirs = [os.path.join(root, d) for d in ("src", "tests", "")]
        self.seen = {}  # path -> (words mentioned, included paths)

    def _read(self, path):
        hit = self.seen.get(path)
        if hit is None:
            try:
                text = open(path, encoding="utf-8", errors="replace").read()
            except OSError:
                text = ""
            words = set(re.findall(r"\bKIVU_[A-Z0-9_]+\b", text))
            included = []
            for name in INCLUDE.findall(text):
                for d in [os.path.dirname(path)] + self.dirs:
                    candidate = os.path.normpath(os.path.join(d, name))
                    if os.path.isfile(candidate):
                        included.append(candidate)
                        break
            hit = self.seen[path] = (words, included)
        return hit

    def closure(self, source):
        """The project headers source includes, directly or not."""
        done = set()
        todo = list(self._read(source)[1])
        while todo:
            path = todo.pop()
            if path in done:
                continue
            done.add(path)
            todo.extend(self._read(path)[1])
        return done

    def __call__(self, source, macros):
        found = set()
        todo = [source]
        done = set()
        while todo:
            path = todo.pop()
            if path in done:
                continue
            done.add(path)
            words, included = self._read(path)
            found |= words & macros
            todo.extend(included)
        return found


def main():
    global SIZE
    SIZE = size = int(sys.argv[1])
    scanned = Scanner(sys.argv[4])
    declarers = {}
    shared = header_names(sys.argv[5], scanned, declarers)
    path_macros = {}
    if len(sys.argv) > 6:
        with open(sys.argv[6], encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if len(fields) == 2 and fields[1].strip():
                    path_macros[fields[0]] = set(fields[1].split())
    uses = MacroUses(sys.argv[5])
    by_target = {}
    with open(sys.argv[2], encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            target, source = line.split("\t", 1)
            by_target.setdefault(target, []).append(source)
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        for target, sources in by_target.items():
            macros = path_macros.get(target)
            if macros:
                alone = {s: uses(s, macros) for s in sources}
                alone = {s: m for s, m in alone.items() if m}
                for source in sources:
                    if source in alone:
                        out.write(f"{target}\t{source}\talone\t{' '.join(sorted(alone[source]))}\n")
                sources = [s for s in sources if s not in alone]
            for source, g in batches(sources, size, scanned, shared, declarers, uses.closure):
                out.write(f"{target}\t{source}\t{g}\n")
    scanned.save()


if __name__ == "__main__":
    main()
