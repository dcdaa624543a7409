#!/usr/bin/env python3
"""The mutation runner's choice of sites and its mutations, on a small piece of code."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import mutants  # noqa: E402

SOURCE = """\
#include <vector>
// if (commented < out) return;
namespace game {

constexpr std::array<int, 3> kSteps = {10, 20, 30};

void Barracks::Speed(uint64_t id, uint32_t seconds) {
    const auto batch = std::ranges::find(list_, id, &Batch::id);
    if (batch != list_.end()) Deduct(batch->left, seconds);
    Refresh();
    Log("a < b || c, if (x) 5");
    total_ += seconds * 2;
    for (auto& b : list_) {
        b.left = 0;
    }
}

bool Barracks::Full() const {
    Touch();
    return list_.size() >= std::vector<int>{1.5f}.size();
}

int Barracks::Count() const {
    return count_;
}

}  // namespace game
"""

HEADER = """\
struct Batch {
    uint64_t id = 0;
    bool Late(int now) const { return now > end + 1; }
};
"""


def found(path, text):
    return {(m.line, m.kind, m.old, m.new) for ms in mutants.file_mutations(path, text).values() for m in ms}


class Sites(unittest.TestCase):
    def test_each_kind_of_mutation_is_found_where_it_applies_and_nowhere_else(self):
        sites = found("src/barracks.cpp", SOURCE)
        expected = {
            (5, "constant", "10", "9"), (5, "constant", "10", "11"), (5, "constant", "3", "2"),
            (5, "constant", "3", "4"),
            (9, "negated condition", "batch != list_.end()", "!(batch != list_.end())"),
            (9, "flipped comparison", "!=", "=="),
            (9, "dropped statement", "if (batch != list_.end()) Deduct(batch->left, seconds);", "{}"),
            (9, "early return", "", "return; "),
            (10, "dropped statement", "Refresh();", "{}"), (10, "early return", "", "return; "),
            (12, "operator", "+=", "-="), (12, "operator", "*", "/"), (12, "constant", "2", "3"),
            (12, "dropped statement", "total_ += seconds * 2;", "{}"), (14, "dropped statement", "b.left = 0;", "{}"),
            (19, "early return", "", "return false; "), (20, "flipped comparison", ">=", ">"),
        }
        self.assertLessEqual(expected, sites)
        # Comments, strings, templates, floats, arrows and returns give nothing, nor do the lines of functions that
        # return another type; an early return goes only among the function's own statements.
        self.assertEqual({s for s in sites if s[0] in (1, 2, 11)}, {
            (11, "dropped statement", 'Log("a < b || c, if (x) 5");', "{}"), (11, "early return", "", "return; ")})
        self.assertEqual({s for s in sites if s[0] in (20, 24)}, {(20, "flipped comparison", ">=", ">")})
        self.assertEqual({s for s in sites if s[0] == 5 and s[1] != "constant"}, set())
        self.assertEqual({s[1] for s in sites if s[0] == 14}, {"dropped statement", "constant"})

    def test_a_header_gives_only_the_lines_of_its_functions(self):
        self.assertEqual({(s[0], s[1]) for s in found("src/batch.h", HEADER)},
                         {(3, "flipped comparison"), (3, "operator"), (3, "constant")})

    def test_a_mutation_changes_its_own_place_and_refuses_a_changed_line(self):
        mutation = next(m for ms in mutants.file_mutations("src/barracks.cpp", SOURCE).values() for m in ms
                        if m.kind == "negated condition")
        changed = mutation.apply(SOURCE).split("\n")
        self.assertEqual(changed[8], "    if (!(batch != list_.end())) Deduct(batch->left, seconds);")
        self.assertEqual(changed[:8] + changed[9:], SOURCE.split("\n")[:8] + SOURCE.split("\n")[9:])
        with self.assertRaises(ValueError):
            mutation.apply(SOURCE.replace("batch != list_", "batch == list_"))

    def test_the_same_seed_picks_the_same_sites(self):
        sites = {(path, n): ms for path in ("src/a.cpp", "src/b.cpp")
                 for n, ms in mutants.file_mutations(path, SOURCE).items()}
        first = mutants.pick(sites, 4, seed=7)
        self.assertEqual(first, mutants.pick(sites, 4, seed=7))
        self.assertEqual(len({(m.path, m.line) for m in first}), 4)
        self.assertNotEqual([m.key() for m in first], [m.key() for m in mutants.pick(sites, 4, seed=8)])


if __name__ == "__main__":
    unittest.main()
