"""Mends what clang-tidy 14 gets wrong in the renaming of scripts/rename-identifiers.

before FIXES FAILED: drops the replacements that would rename a lambda's capture default (they
  do not cover the old name's length).
after FIXES FAILED: renames the members in designated initializers everywhere, and the members
  reached through "." or "->" (or, private, by their name) in the units clang-tidy could not parse.
"""

import glob
import re
import subprocess
import sys

MESSAGE = re.compile(r"Message:\s*'invalid case style for ([a-z ]+) ''(\w+)'''")
REPLACEMENT = re.compile(r"\n *- FilePath: *[^\n]*\n *Offset: *\d+\n *Length: *(\d+)\n *ReplacementText: *'?(\w*)'?")


def diagnostics(text):
    """The fixes file split at its diagnostics: the head, then one chunk per diagnostic."""
    return re.split(r"(?=\n  - DiagnosticName:)", text)


def mend(name):
    with open(name, encoding="utf-8") as f:
        chunks = diagnostics(f.read())
    for i, chunk in enumerate(chunks):
        m = MESSAGE.search(chunk)
        if m:
            old = m.group(2)
            chunk = REPLACEMENT.sub(lambda r: r.group(0) if int(r.group(1)) == len(old) else "", chunk)
            chunks[i] = re.sub(r"Replacements: *\n(?! *- FilePath)", "Replacements: []\n", chunk)
    with open(name, "w", encoding="utf-8") as f:
        f.write("".join(chunks))


def member_renames(names):
    """Old -> new for each member renamed without a change of its suffix."""
    renames = {}
    for name in names:
        with open(name, encoding="utf-8") as f:
            for chunk in diagnostics(f.read()):
                m = MESSAGE.search(chunk)
                r = REPLACEMENT.search(chunk)
                if m and r and m.group(1).endswith("member"):
                    old, new = m.group(2), r.group(2)
                    if old.endswith("_") == new.endswith("_"):
                        renames[old] = new
    return renames


def rewrite(path, change):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    changed = change(text)
    if changed != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)


def main():
    step, fixes, failed = sys.argv[1:4]
    names = glob.glob(fixes + "/*.yaml")
    if step == "before":
        for name in names:
            mend(name)
        return
    renames = member_renames(names)
    public = {old: new for old, new in renames.items() if not old.endswith("_")}

    def designators(text):
        for old, new in public.items():
            text = re.sub(r"([{,(]\s*)\.%s\b(?=\s*[={])" % old, r"\1." + new, text)
        return text

    def members(text):
        for old, new in renames.items():
            pattern = r"\b%s\b" % old if old.endswith("_") else r"(?<=\.|>)%s\b" % old
            text = re.sub(pattern, new, text)
        return text

    sources = subprocess.run(["git", "ls-files", "src", "tests", "bench", "fuzz"], capture_output=True,
                             text=True, check=True).stdout.split()
    for path in sources:
        if path.endswith((".cpp", ".h")):
            rewrite(path, designators)
    with open(failed, encoding="utf-8") as f:
        for path in sorted(set(f.read().split())):
            print("members only (clang-tidy could not parse it):", path, file=sys.stderr)
            rewrite(path, members)


main()
