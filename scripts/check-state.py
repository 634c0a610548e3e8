#!/usr/bin/python3
"""Checks that every mutable global in a header of src/ is its folder's state record.

Each folder keeps its mutable state in one record, a variable of type
<name>state, where <name> is the folder's own name (for base: geometry).
Any other variable at namespace scope in a header that can change is named:
an inline variable that is not const, an extern variable, a definition.
Constants (constexpr, const) and functions pass.

    scripts/check-state.py [SRC]     (default: the src/ beside this script)

Prints each global outside its record and exits with 1 when there is one.
"""

import os
import re
import sys

# Folders whose record is not named after the folder.
RECORDNAMES = {"base": "geometry"}
# Folders that may hold more than one level below src/.
NESTED = ("platform",)


def folderof(path):
    """The folder of a header, relative to src/: a top folder, or platform/<part>."""
    parts = path.split("/")
    if parts[0] in NESTED and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def recordtype(folder):
    return RECORDNAMES.get(folder, folder.split("/")[-1]) + "state"


def blankout(text):
    """Comments, strings, characters and preprocessor lines as spaces; lines kept."""
    out = list(text)
    i, n = 0, len(text)
    linestart = True

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if c == "\n":
            linestart = True
            i += 1
            continue
        if linestart and c in " \t":
            i += 1
            continue
        if linestart and c == "#":
            j = i
            while j < n and text[j] != "\n":
                j += 2 if text.startswith("\\\n", j) else 1
            blank(i, j)
            i = j
            continue
        linestart = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            raw = c == '"' and i > 0 and text[i - 1] == "R"
            if raw:
                m = re.match(r'"([^(\s]*)\(', text[i:])
                end = text.find(")" + m.group(1) + '"', i) if m else -1
                j = n if end < 0 else end + len(m.group(1)) + 2
            else:
                j = i + 1
                while j < n and text[j] != c:
                    j += 2 if text[j] == "\\" else 1
                j += 1
            blank(i + 1, min(j, n) - 1)
            i = j
        else:
            i += 1
    return "".join(out)


def statements(code):
    """(line, text) of every statement at namespace scope, brace bodies as {}."""
    stack = []  # True: a namespace's braces
    found = []
    current = []
    start = None
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        atscope = all(stack)
        if c == "{":
            head = "".join(current)
            if atscope and re.search(r'(\bnamespace\b[\w:\s]*|\bextern\s*"\s*")\s*$', head):
                stack.append(True)
                current, start = [], None
            else:
                if atscope:
                    current.append("{}")
                stack.append(False)
        elif c == "}":
            wasns = stack.pop() if stack else True
            if wasns:
                current, start = [], None
            elif all(stack):
                head = "".join(current)
                # A function's body ends its definition; a record or an
                # initialiser goes on to its semicolon.
                if re.search(r"\)[\w\s:&*<>,]*(->[^{}=;]*)?\{\}$", head) and not re.search(
                    r"=[^()]*\{\}$", head
                ):
                    found.append((start, head))
                    current, start = [], None
        elif atscope:
            if c == ";":
                found.append((start, "".join(current)))
                current, start = [], None
            else:
                if start is None and not c.isspace():
                    start = code.count("\n", 0, i) + 1
                current.append(c)
        i += 1
    return [(line, " ".join(text.split())) for line, text in found if text.strip()]


def toplevel(text, chars):
    """Index of the first of chars outside brackets, or -1."""
    depth = 0
    for k, c in enumerate(text):
        if c in chars and depth == 0:
            return k
        if c in "([<":
            depth += 1
        elif c in ")]>":
            depth -= 1
    return -1


def variable(statement):
    """(name, type word) when the statement declares a variable that can change."""
    s = statement
    if re.match(r"(using|typedef|template|static_assert|friend|namespace)\b", s):
        return None
    if re.match(r"(struct|class|union|enum)\b[^{}=]*(\{\})?$", s):
        return None
    if "operator" in s:
        return None
    pointerfn = re.search(r"\(\s*[*&]\s*(\w+)\s*\)", s)
    if pointerfn and pointerfn.start() == toplevel(s, "("):
        before = s[: pointerfn.start()]
        if "constexpr" in before.split():
            return None
        after = s[pointerfn.start() :]
        if re.match(r"\(\s*\*\s*const\b", after):
            return None
        return pointerfn.group(1), "function pointer"
    paren = toplevel(s, "(")
    equals = toplevel(s, "=")
    if paren >= 0 and (equals < 0 or paren < equals):
        return None  # a function
    cut = min(k for k in (toplevel(s, "="), toplevel(s, "{"), len(s)) if k >= 0)
    declarator = re.sub(r"(\s*\[[^\]]*\])+$", "", s[:cut].strip())
    m = re.search(r"(\w+)$", declarator)
    if not m:
        return None
    name = m.group(1)
    typepart = declarator[: m.start()]
    words = re.findall(r"[\w:]+|[*&<>]", typepart)
    if "constexpr" in words:
        return None
    if "*" in typepart:
        if re.search(r"\*\s*const\s*$", typepart):
            return None
    elif "const" in words:
        return None
    types = [w for w in words if w not in ("inline", "static", "extern", "constinit", "thread_local", "volatile", "const")]
    typeword = types[0].split("::")[-1] if types else ""
    return name, typeword


def check(src):
    problems = []
    records = {}
    for dirpath, _, files in os.walk(src):
        for f in sorted(files):
            if not f.endswith(".h"):
                continue
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            folder = folderof(rel)
            expected = recordtype(folder)
            with open(path, encoding="utf-8", errors="replace") as stream:
                code = blankout(stream.read())
            for line, statement in statements(code):
                found = variable(statement)
                if not found:
                    continue
                name, typeword = found
                if typeword == expected:
                    if folder in records:
                        problems.append(
                            f"src/{rel}:{line}: {name}: a second state record of {folder} "
                            f"(the first is {records[folder]})"
                        )
                    else:
                        records[folder] = f"src/{rel}"
                    continue
                problems.append(
                    f"src/{rel}:{line}: {name}: a mutable global outside {folder}'s state "
                    f"record ({expected})"
                )
    return sorted(problems)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} mutable global(s) outside their folder's state record")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
