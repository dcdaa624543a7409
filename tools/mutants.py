#!/usr/bin/env python3
"""Makes small faults in the code, one at a time, and tells which of them the tests let through.

    tools/mutants.py --range HEAD^..HEAD           what a merge changed
    tools/mutants.py --sites 80 --seed 1           a sample of src/ and realm/ (at HEAD, or --rev)
    tools/mutants.py src/troops/soldier_manager.cpp --sites 20
    tools/mutants.py --list ...                    only shows the sites

The faults are made in a scratch worktree beside this one, whose build folder is kept between runs. Each fault is
built and tried first on the tests whose source names what the changed file defines; those it passes go, a few at a
time, through the whole suite, and a fault found in such a shared run is tried again alone.
"""

import argparse
import fcntl
import json
import math
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOTS = ("src", "realm")
SUFFIXES = (".cpp", ".h")

# ---------------------------------------------------------------------------------------------------------------------
# Reading the code


def blank_text(text):
    """The text with comments, and the inside of string and character literals, turned into spaces.

    Lines and columns stay where they were, so that what is found in the result can be changed in the original."""
    out = list(text)
    i, n = 0, len(text)

    def blank(start, end):
        for k in range(start, end):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            blank(i, end)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(i, end)
            i = end
        elif c == '"' and i > 0 and text[i - 1] == "R" and (i < 2 or not (text[i - 2].isalnum() or text[i - 2] == "_")):
            open_paren = text.find("(", i)
            delimiter = text[i + 1 : open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            blank(i + 1, end - 1)
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            k = i + 1
            while k < n and text[k] != c and text[k] != "\n":
                k += 2 if text[k] == "\\" else 1
            blank(i + 1, min(k, n))
            i = k + 1
        else:
            i += 1
    return "".join(out)


@dataclass(frozen=True)
class Mutation:
    path: str
    line: int  # from 1
    column: int  # from 0, in the original line
    old: str
    new: str
    kind: str

    def apply(self, text):
        lines = text.split("\n")
        original = lines[self.line - 1]
        if original[self.column : self.column + len(self.old)] != self.old:
            raise ValueError(f"{self.path}:{self.line} no longer reads {self.old!r}")
        lines[self.line - 1] = original[: self.column] + self.new + original[self.column + len(self.old) :]
        return "\n".join(lines)

    def describe(self):
        if not self.old:
            return f"{self.kind}: `{self.new.strip()}` put before the line"
        return f"{self.kind}: `{self.old}` -> `{self.new}`"

    def key(self):
        return f"{self.path}:{self.line}:{self.column}:{self.kind}:{self.new}"


KINDS = ("negated condition", "flipped comparison", "operator", "constant", "dropped statement", "early return")

SKIPPED_STARTS = ("#", "static_assert", "namespace", "using ", "template", "WIRE_FIELDS", "OPERATIONS", "WIDGET(",
                  "friend ", "extern ")
COMPARISONS = {"==": "!=", "!=": "==", "<": "<=", "<=": "<", ">": ">=", ">=": ">"}
OPERATORS = {"+": "-", "-": "+", "*": "/", "/": "*", "%": "*", "&&": "||", "||": "&&", "&": "|", "|": "&",
             "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*="}
COMPARISON = re.compile(r"(?<=\s)(==|!=|<=|>=|<|>)(?=\s)")
OPERATOR = re.compile(r"(?<=\s)(\+=|-=|\*=|/=|&&|\|\||\+|-|\*|/|%|&|\|)(?=\s)")
INTEGER = re.compile(r"(?<![\w.'])(\d+)(?=[uUlLzZ]*(?![\w.']))")
CONDITION = re.compile(r"\b(if|while)\s*\(")
# A call, an assignment or a step, alone on its line.
STATEMENT = re.compile(
    r"^\s*(?P<stmt>[A-Za-z_]\w*(?:\s*(?:\.|->|::)\s*~?[A-Za-z_]\w*|\[[^\]]*\]|\([^;]*\))*"
    r"\s*(?:\(.*\)|(?:[-+*/%&|^]|<<|>>)?=(?!=).*|\+\+|--)\s*;)\s*$")
NOT_DROPPED = {"return", "co_return", "co_await", "co_yield", "break", "continue", "goto", "throw", "delete", "case",
               "default", "else", "do", "using", "typedef"}
NOT_RETURNED_BEFORE = NOT_DROPPED | {"public", "private", "protected"}
FUNCTION_HEAD = re.compile(r"^(?:(?:static|inline|constexpr|\[\[\w+\]\])\s+)*(void|bool)\s+[\w:~]+\s*\(")
BLOCK_OPENING = re.compile(r"(\)|\belse|\bdo|\btry|\bmutable|\bconst|\boverride|\bnoexcept|->\s*[\w:<>]+)\s*\{$")


def closing_paren(code, open_at):
    depth = 0
    for k in range(open_at, len(code)):
        if code[k] == "(":
            depth += 1
        elif code[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return None


def balanced(code):
    return all(code.count(a) == code.count(b) for a, b in ("()", "[]", "{}"))


def line_mutations(path, number, original, code, previous, function):
    """Every mutation of one line. `code` is the line blanked, `previous` the code line before it, stripped, and
    `function` the return type of the function at the top level that holds the line ('void', 'bool' or None)."""
    found = []

    def add(column, old, new, kind):
        found.append(Mutation(path, number, column, old, new, kind))

    for match in CONDITION.finditer(code):
        close = closing_paren(code, match.end() - 1)
        if close is None:
            continue
        start = match.end()
        init = code.rfind(";", start, close)
        if init >= 0:
            start = init + 1
        while start < close and code[start] == " ":
            start += 1
        if start < close and not re.search(r"(?<![=!<>])=(?!=)", code[start:close]):
            condition = original[start:close]
            add(start, condition, f"!({condition})", "negated condition")
    for match in COMPARISON.finditer(code):
        add(match.start(), match.group(1), COMPARISONS[match.group(1)], "flipped comparison")
    for match in OPERATOR.finditer(code):
        add(match.start(), match.group(1), OPERATORS[match.group(1)], "operator")
    for match in INTEGER.finditer(code):
        value = int(match.group(1))
        if value > 0:
            add(match.start(), match.group(1), str(value - 1), "constant")
        add(match.start(), match.group(1), str(value + 1), "constant")

    stripped = code.strip()
    first_word = re.match(r"[A-Za-z_]\w*", stripped)
    first_word = first_word.group(0) if first_word else ""
    starts_statement = previous.endswith((";", "}", ":")) or (previous.endswith("{") and BLOCK_OPENING.search(previous))
    statement = STATEMENT.match(code)
    if statement and starts_statement and balanced(code) and first_word not in NOT_DROPPED:
        add(statement.start("stmt"), original[statement.start("stmt") : statement.end("stmt")], "{}",
            "dropped statement")
    if function and starts_statement and first_word and first_word not in NOT_RETURNED_BEFORE:
        indent = len(code) - len(code.lstrip())
        add(indent, "", "return; " if function == "void" else "return false; ", "early return")
    return found


CODE_OPENER = re.compile(r"(\)|\]|\belse|\bdo|\btry)\s*(const|override|final|noexcept|mutable|->\s*[\w:<>&*]+|\s)*$")


def file_mutations(path, text, only_lines=None):
    """Every mutation of a file, by line, for the lines that carry behaviour (or those of `only_lines` among them).

    In a header those are the lines of inline functions; a source file's tables count too."""
    blanked = blank_text(text).split("\n")
    originals = text.split("\n")
    header = path.endswith(".h")
    by_line = {}
    blocks = []  # for each open brace, whether it holds code
    function, function_depth = None, 0
    previous = ""
    for index, code in enumerate(blanked):
        number = index + 1
        stripped = code.strip()
        if code[:1].strip() and code[:1] not in "}#{":
            head = FUNCTION_HEAD.match(code)
            function, function_depth = (head.group(1) if head else None), len(blocks)
        in_code = bool(blocks) and blocks[-1]
        # A function on one line, such as a header's getter: only what follows its brace.
        opens_at = None
        if not in_code:
            depth_kinds = list(blocks)
            for k, c in enumerate(code):
                if c == "{":
                    opens = (bool(depth_kinds) and depth_kinds[-1]) or bool(CODE_OPENER.search(code[:k].strip()))
                    if opens and code[k + 1 :].strip(" }"):
                        opens_at = k
                        break
                    depth_kinds.append(opens)
                elif c == "}" and depth_kinds:
                    depth_kinds.pop()
        if (stripped and not stripped.startswith(SKIPPED_STARTS) and "static_assert" not in code
                and (in_code or opens_at is not None or not header) and (only_lines is None or number in only_lines)):
            # Early returns are put only among the function's own statements, not in its inner blocks.
            inside = function if len(blocks) == function_depth + 1 else None
            mutations = line_mutations(path, number, originals[index], code, previous, inside)
            if not in_code:
                loose = ("flipped comparison", "operator", "constant")
                mutations = [m for m in mutations if (opens_at is None and m.kind in loose)
                             or (opens_at is not None and m.column > opens_at and m.kind != "early return"
                                 and m.kind != "dropped statement")]
            if mutations:
                by_line[number] = mutations
        for k, c in enumerate(code):
            if c == "{":
                before = code[:k].strip() or previous
                blocks.append((bool(blocks) and blocks[-1]) or bool(CODE_OPENER.search(before)))
            elif c == "}" and blocks:
                blocks.pop()
        if stripped:
            previous = stripped
    return by_line


def pick(sites, count, seed):
    """A seeded choice of `count` lines, and of one mutation on each: first its kind, then which."""
    rng = random.Random(seed)
    lines = sorted(sites)
    chosen = sorted(rng.sample(lines, min(count, len(lines))))
    picked = []
    for place in chosen:
        mutations = sites[place]
        kinds = sorted({m.kind for m in mutations}, key=KINDS.index)
        kind = rng.choice(kinds)
        picked.append(rng.choice([m for m in mutations if m.kind == kind]))
    return picked


# ---------------------------------------------------------------------------------------------------------------------
# Choosing the tests


TEST_MACRO = re.compile(r"^\s*TEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)\s*\)", re.M)


def stem_words(path):
    parts = Path(path).with_suffix("").parts
    return {p for p in parts[1:] if p not in ("features", "core", "windows")}


def defined_names(text):
    """What a source file defines or speaks of that a test would name."""
    names = set()
    for match in re.finditer(r"^[\w:<>,&* \t]*?\b(\w+)::(~?\w+)\s*\(", text, re.M):
        names.update(match.groups())
    names.update(re.findall(r"^(?:static\s+)?[\w:<>,&*]+\s+(\w+)\s*\(", text, re.M))
    names.update(re.findall(r"(?:PrefabName|MB_TEXT)::(\w+)", text))
    names.update(re.findall(r"\b((?:CTS|STC)_\w+|GAMECMD_\w+)", text))
    names.update(re.findall(r"^(?:class|struct)\s+(\w+)", text, re.M))
    return {n for n in names if len(n) >= 5 and n[0].isupper()}


class TestMap:
    def __init__(self, repo):
        self.files = {}
        for path in sorted((repo / "tests").rglob("*_test.cpp")):
            text = path.read_text(errors="replace")
            tests = [f"{suite}.{name}" for suite, name in TEST_MACRO.findall(text)]
            if tests:
                self.files[str(path.relative_to(repo))] = (text, tests)

    def related(self, repo, path):
        """The tests whose source names what `path` defines, the nearest first."""
        source = (repo / path).read_text(errors="replace")
        names = defined_names(source)
        header = Path(path).with_suffix(".h")
        if (repo / header).exists() and header != Path(path):
            names |= defined_names((repo / header).read_text(errors="replace"))
        include = str(header.relative_to(header.parts[0])) if header.parts[0] == "src" else str(header)
        words = stem_words(path)
        total = len(self.files)
        found = {n: [f for f, (text, _) in self.files.items() if re.search(rf"\b{re.escape(n)}\b", text)]
                 for n in names}
        score = {}
        for name, files in found.items():
            if files and len(files) <= total // 3:
                for f in files:
                    score[f] = score.get(f, 0) + math.log(total / len(files))
        for f, (text, _) in self.files.items():
            test_path = Path(f)
            if words & set(test_path.with_suffix("").parts[1:]) or Path(f).stem.removesuffix("_test") in words:
                score[f] = score.get(f, 0) + 5
            if f'"{include}"' in text:
                score[f] = score.get(f, 0) + 5
        ordered = sorted(score, key=lambda f: (-score[f], f))
        return [t for f in ordered for t in self.files[f][1]]


# ---------------------------------------------------------------------------------------------------------------------
# The scratch worktree


def kill(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def git(*args, cwd, check=True):
    return subprocess.run(["git", *args], cwd=cwd, check=check, text=True, capture_output=True).stdout.strip()


class Scratch:
    def __init__(self, repo, folder, revision, build_jobs, test_jobs, log):
        self.repo, self.folder, self.revision = repo, folder, revision
        self.build_jobs, self.test_jobs, self.log = build_jobs, test_jobs, log
        self.build = folder / "build" / "check"
        self.changed = {}
        self.durations = {}
        self.running = {}

    def prepare(self):
        if not (self.folder / ".git").exists():
            self.log(f"Making the scratch worktree {self.folder}")
            git("worktree", "add", "--detach", str(self.folder), self.revision, cwd=self.repo)
        self.lock = open(self.folder.parent / f".{self.folder.name}.lock", "w")
        try:
            fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            sys.exit(f"mutants: another run is using {self.folder}")
        git("checkout", "--quiet", "--force", "--detach", self.revision, cwd=self.folder)
        glyphs = self.repo / "build" / "glyphs"
        if not (self.folder / "build" / "glyphs").exists() and glyphs.exists():
            shutil.copytree(glyphs, self.folder / "build" / "glyphs")
        subprocess.run([str(self.folder / "tools" / "fetch-glyphs")], check=True)
        if not (self.build / "build.ninja").exists():
            subprocess.run(["cmake", "--preset", "check"], cwd=self.folder, check=True, capture_output=True)

    def make(self, build_log=None):
        """Builds the tests. Returns the sources that failed to build, or None when all was built."""
        result = subprocess.run(
            ["cmake", "--build", "--preset", "check", f"-j{self.build_jobs}", "--target", "ostrevan-tests", "--",
             "-k", "0"], cwd=self.folder, text=True, capture_output=True)
        if result.returncode == 0:
            return None
        failed = set(re.findall(r"^FAILED: \S*?\.dir/(\S+?)\.o\b", result.stdout, re.M))
        if build_log:
            build_log.write_text(result.stdout[-20000:] + result.stderr[-5000:])
        return failed or {"?"}

    def apply(self, mutations):
        for m in mutations:
            path = self.folder / m.path
            text = self.changed.setdefault(m.path, path.read_text())
            path.write_text(m.apply(text))

    def stop(self):
        for process in list(self.running.values()):
            kill(process)
        self.restore()

    def restore(self):
        for relative, text in self.changed.items():
            (self.folder / relative).write_text(text)
        self.changed = {}

    def list_tests(self):
        out = subprocess.run([str(self.build / "ostrevan-tests"), "--gtest_list_tests"], cwd=self.build, text=True,
                             capture_output=True, check=True).stdout
        tests, suite = [], ""
        for line in out.splitlines():
            if not line.startswith(" "):
                suite = line.split("#")[0].strip()
            elif line.strip():
                tests.append(suite + line.split("#")[0].strip())
        return [t for t in tests if not t.startswith("WholeRun.")]

    def run_tests(self, tests, timeouts, stop_at_failure):
        """Runs each test in a process of its own, a few at a time. Returns the tests that failed."""
        notes = Path(tempfile.mkdtemp(prefix="notes-", dir=self.build))
        env = dict(os.environ, OSTREVAN_RUN_NOTES=str(notes), UBSAN_OPTIONS="print_stacktrace=1")
        failed, running, lock = [], self.running, threading.Lock()
        pending = list(tests)

        def worker():
            while True:
                with lock:
                    if not pending or (stop_at_failure and failed):
                        return
                    test = pending.pop(0)
                process = subprocess.Popen(
                    [str(self.build / "ostrevan-tests"), f"--gtest_filter={test}", "--gtest_also_run_disabled_tests"],
                    cwd=self.build, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                    start_new_session=True)
                with lock:
                    running[test] = process
                begin = time.monotonic()
                try:
                    code = process.wait(timeout=timeouts.get(test, 120))
                except subprocess.TimeoutExpired:
                    code = "timeout"
                    kill(process)
                    process.wait()
                with lock:
                    running.pop(test, None)
                    self.durations[test] = round(time.monotonic() - begin, 2)
                    if code != 0 and not (stop_at_failure and failed):
                        failed.append(test)
                    if stop_at_failure and failed:
                        for other in running.values():
                            kill(other)

        threads = [threading.Thread(target=worker, daemon=True) for _ in range(self.test_jobs)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        shutil.rmtree(notes, ignore_errors=True)
        return failed


# ---------------------------------------------------------------------------------------------------------------------
# The run


@dataclass
class Outcome:
    mutation: Mutation
    verdict: str = "pending"  # killed, survived, not built
    by: str = ""
    tried: set = field(default_factory=set)


def baseline(scratch, log):
    """The tests that pass on the unchanged code, and how long each takes. Kept per tree in the build folder."""
    tree = git("rev-parse", f"{scratch.revision}^{{tree}}", cwd=scratch.repo)
    stored = scratch.build / "mutants-baseline.json"
    if stored.exists():
        data = json.loads(stored.read_text())
        if data.get("tree") == tree:
            return data["tests"]
    log("Building and running the unchanged suite once")
    if scratch.make(scratch.build / "mutants-build.log"):
        sys.exit(f"mutants: the unchanged code does not build: see {scratch.build / 'mutants-build.log'}")
    tests = scratch.list_tests()
    started = time.monotonic()
    # Run through the same runner, so that a test that fails by itself is known before mutants are blamed for it.
    failing = scratch.run_tests(tests, {t: 600 for t in tests}, False)
    times = scratch.durations
    log(f"  {len(tests)} tests in {time.monotonic() - started:.0f} s; failing without any mutation: "
        f"{', '.join(failing) or 'none'}")
    passing = {t: times[t] for t in tests if t not in failing}
    stored.write_text(json.dumps({"tree": tree, "tests": passing}, indent=0))
    return passing


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="*", help="files to mutate (default: all of src/ and realm/)")
    parser.add_argument("--range", help="a git range: mutate only the lines that it adds or changes")
    parser.add_argument("--sites", type=int, default=80, help="how many lines to mutate (default 80)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rev", default="HEAD", help="the commit to test (default HEAD)")
    parser.add_argument("--list", action="store_true", help="print the chosen mutations and stop")
    parser.add_argument("--scratch", type=Path, help="the scratch worktree (default: beside this one)")
    parser.add_argument("--build-jobs", type=int, default=3)
    parser.add_argument("--test-jobs", type=int, default=4)
    parser.add_argument("--first", type=int, default=40, help="how many of the nearest tests a mutant meets alone")
    parser.add_argument("--batch", type=int, default=4, help="mutants of different files in one run of the suite")
    parser.add_argument("--results", type=Path, help="a file to which each verdict is added as a JSON line")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("mutants: stopped"))

    repo = Path(git("rev-parse", "--show-toplevel", cwd=Path.cwd()))
    revision = git("rev-parse", args.rev, cwd=repo)
    only = {}
    if args.range:
        revision = git("rev-parse", args.range.split("..")[-1] or "HEAD", cwd=repo)
        diff = git("diff", "-U0", "--no-color", args.range, "--", *ROOTS, cwd=repo)
        current = None
        for line in diff.splitlines():
            if line.startswith("+++ "):
                current = line[6:] if line.startswith("+++ b/") else None
            elif line.startswith("@@") and current and current.endswith(SUFFIXES):
                start, _, count = re.match(r"@@ -\S+ \+(\d+)(,(\d+))? @@", line).groups()
                lines = range(int(start), int(start) + (1 if count is None else int(count)))
                only.setdefault(current, set()).update(lines)
        files = sorted(only)
    elif args.files:
        files = sorted(str(Path(f).resolve().relative_to(repo)) for f in args.files)
    else:
        files = sorted(git("ls-files", *ROOTS, cwd=repo).split())
    files = [f for f in files if f.endswith(SUFFIXES) and not f.endswith("/main.cpp")]

    sites = {}
    for path in files:
        text = git("show", f"{revision}:{path}", cwd=repo, check=False)
        for number, mutations in file_mutations(path, text, only.get(path)).items():
            sites[(path, number)] = mutations
    mutations = pick(sites, args.sites, args.seed)
    print(f"{len(mutations)} of {len(sites)} lines, seed {args.seed}, at {revision[:10]}", flush=True)
    if args.list:
        for m in mutations:
            print(f"{m.path}:{m.line}: {m.describe()}")
        return

    log = lambda text: print(text, file=sys.stderr, flush=True)  # noqa: E731
    folder = args.scratch or repo.parent / f"{repo.name}-mutants"
    scratch = Scratch(repo, folder.resolve(), revision, args.build_jobs, args.test_jobs, log)
    results = args.results.open("a") if args.results else None
    try:
        scratch.prepare()
        times = baseline(scratch, log)
        timeouts = {t: max(30.0, 3 * s + 20) for t, s in times.items()}
        suite = sorted(times, key=lambda t: -times[t])
        test_map = TestMap(folder)
        outcomes = [Outcome(m) for m in mutations]
        started = time.monotonic()

        def settle(outcome, verdict, by=""):
            outcome.verdict, outcome.by = verdict, by
            m = outcome.mutation
            log(f"  {verdict:9} {m.path}:{m.line}: {m.describe()}" + (f"  ({by})" if by else ""))
            if results:
                results.write(json.dumps({"path": m.path, "line": m.line, "mutation": m.describe(),
                                          "verdict": verdict, "by": by}) + "\n")
                results.flush()

        def alone(outcome, tests, stop=True):
            scratch.apply([outcome.mutation])
            try:
                if scratch.make():
                    settle(outcome, "not built")
                    return None
                return scratch.run_tests(tests, timeouts, stop)
            finally:
                scratch.restore()

        # First the tests that name what the changed file defines, each mutant alone.
        for number, outcome in enumerate(outcomes, 1):
            related = [t for t in test_map.related(folder, outcome.mutation.path) if t in times][: args.first]
            log(f"[{number}/{len(outcomes)}] {outcome.mutation.path}:{outcome.mutation.line}, {len(related)} tests")
            failed = alone(outcome, related)
            outcome.tried = set(related)
            if failed:
                settle(outcome, "killed", failed[0])

        # Then the whole suite, for those that are left, a few mutants of different files at a time.
        left = [o for o in outcomes if o.verdict == "pending"]
        while left:
            batch, paths = [], set()
            for o in left:
                if o.mutation.path not in paths and len(batch) < args.batch:
                    batch.append(o)
                    paths.add(o.mutation.path)
            left = [o for o in left if o not in batch]
            log(f"Whole suite for {len(batch)} mutants, {len(left)} after them")
            scratch.apply([o.mutation for o in batch])
            try:
                if scratch.make():
                    left = batch[1:] + left  # cannot be built together: one at a time
                    scratch.restore()
                    batch = batch[:1]
                    scratch.apply([batch[0].mutation])
                    if scratch.make():
                        scratch.restore()
                        settle(batch[0], "not built")
                        continue
                rest = [t for t in suite if not all(t in o.tried for o in batch)]
                failed = scratch.run_tests(rest, timeouts, len(batch) == 1)
            finally:
                scratch.restore()
            for o in batch:
                if not failed:
                    settle(o, "survived")
                elif len(batch) == 1:
                    settle(o, "killed", failed[0])
                else:
                    caught = alone(o, failed)
                    if caught:
                        settle(o, "killed", caught[0])
                    elif caught is not None:
                        settle(o, "survived")
    finally:
        scratch.stop()
        if results:
            results.close()

    survivors = [o for o in outcomes if o.verdict == "survived"]
    killed = sum(o.verdict == "killed" for o in outcomes)
    unbuilt = sum(o.verdict == "not built" for o in outcomes)
    print(f"\nSurvivors ({len(survivors)}):")
    for o in survivors:
        print(f"  {o.mutation.path}:{o.mutation.line}: {o.mutation.describe()}")
    judged = killed + len(survivors)
    score = f"{100 * killed / judged:.0f}%" if judged else "-"
    print(f"Score: {killed} of {judged} caught ({score}); {unbuilt} did not build; "
          f"{time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
