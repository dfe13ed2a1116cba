#!/usr/bin/env python3
"""The unity batcher's reading of a source's file-local names: a name it
misses lets two sources that both define it share a batch (the batch does
not compile); a name it invents keeps a source in a batch of its own."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake"))
import unity_groups  # noqa: E402


def scan(text):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write(text)
    try:
        return unity_groups.scan(f.name)
    finally:
        os.unlink(f.name)


class FileLocalNames(unittest.TestCase):
    CASES = [
        # (source, the file-local names it defines; "=" marks a const
        # variable or a class of a named namespace, which is file-local
        # unless a header the source includes declares it)
        ("namespace kivu { namespace { int Helper() { return 1; } } }", {"kivu::Helper"}),
        ("namespace kivu { static int Twice(int a) { return 2 * a; } }", {"kivu::Twice"}),
        ("namespace kivu { const int kLimit = 3; }", {"=kivu::kLimit"}),
        ("namespace kivu { static const int kLimit = 3; }", {"kivu::kLimit"}),
        ("namespace kivu { struct TRow { int a; }; }", {"=kivu::TRow"}),
        ("namespace kivu { namespace { struct TRow { int a; }; } }", {"kivu::TRow"}),
        # An explicit instantiation names a template declared elsewhere.
        ("namespace kivu { template class TList<int>; }", set()),
        # Out-of-line definitions of what a header declares: nothing file-local.
        ("namespace kivu { struct TLoanPlan::TRun { int a; }; }", set()),
        ("namespace kivu { class TPlan::TStep final { int a; }; }", set()),
        ("namespace kivu { void TPlan::Clear() {} }", set()),
        ("namespace kivu { int Exported(int a) { return a; } }", set()),
    ]

    def test_each_source_defines_what_it_should(self):
        for text, expected in self.CASES:
            with self.subTest(text=text):
                names, _, _ = scan(text)
                self.assertEqual({n for n in names if not n.startswith("#")}, expected)

    def test_a_using_directive_is_noted_with_its_namespace(self):
        _, nominated, _ = scan("namespace kivu { using namespace rows; }")
        self.assertEqual(nominated, {"kivu|rows"})


class Batching(unittest.TestCase):
    def test_sources_defining_one_name_compile_apart_and_others_together(self):
        sources = {
            "a.cpp": "namespace kivu { namespace { int Helper() { return 1; } } }",
            "b.cpp": "namespace kivu { namespace { int Helper() { return 2; } } }",
            "c.cpp": "namespace kivu { struct TLoanPlan::TRun { int a; }; }",
            "d.cpp": "namespace kivu { struct TLoanPlan::TRun2 { int a; }; }",
        }
        scanned = {name: scan(text) for name, text in sources.items()}
        placed = dict(unity_groups.batches(list(sources), 16, lambda s: scanned[s], {}))
        self.assertNotEqual(placed["a.cpp"], placed["b.cpp"])
        self.assertEqual(placed["c.cpp"], placed["d.cpp"])

    def test_a_name_a_header_declares_is_the_headers_own_only_where_the_source_includes_it(self):
        declarers = {("kivu", "kLimit"): {"limits.h"}}
        names = {"=kivu::kLimit", "kivu::Helper"}
        out, own = unity_groups.file_local("a.cpp", names, declarers, lambda s: {"limits.h"})
        self.assertEqual(out, {"kivu::kLimit", "kivu::Helper"})
        self.assertEqual(own, {"kivu::kLimit"})
        _, own = unity_groups.file_local("a.cpp", names, declarers, lambda s: {"other.h"})
        self.assertEqual(own, set())

    def test_two_sources_defining_one_const_variable_compile_apart(self):
        sources = {
            "a.cpp": "namespace kivu { const int kLimit = 3; }",
            "b.cpp": "namespace kivu { const int kLimit = 4; }",
        }
        scanned = {name: scan(text) for name, text in sources.items()}
        placed = dict(unity_groups.batches(list(sources), 16, lambda s: scanned[s], {}, {}, lambda s: set()))
        self.assertNotEqual(placed["a.cpp"], placed["b.cpp"])


if __name__ == "__main__":
    unittest.main()
