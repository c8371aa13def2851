"""Writes the class that answers, with a warning, the contract's calls that no topic of the stand-in overrides."""
import pathlib, re, sys

src, out = map(pathlib.Path, sys.argv[1:])
def code(path): return re.sub(r"//[^\n]*", "", path.read_text())
def classes(text): return re.findall(r"(?ms)^class (\w+)([^{;]*)\{(.*?)^\};", text)

overridden = {}
for path in src.glob("standin/**/*.h"):
    for _, bases, body in classes(code(path)):
        names = re.findall(r"(\w+)\((?:[^(){};]|\{\}|\([^()]*\))*\)\s*(?:override|final)", body)
        for base in re.findall(r"virtual (\w+)", bases): overridden.setdefault(base, set()).update(names)

bases, declared, defined, seen = [], [], [], set()
for path in sorted(src.glob("core/*.h")):
    for name, _, body in classes(code(path)):
        if not re.search(r"(Data|Requests|PlayerInfo)$", name): continue
        for result, method, params in re.findall(r"virtual\s+([^;(]+?)\s*\b(\w+)\(([^;]*?)\)\s*=\s*0;", body):
            if method in overridden.get(name, ()): continue
            params = [re.sub(r"\s*=.*", "", p.strip(), flags=re.S) for p in re.split(r",(?![^<]*>)", params) if p.strip()]
            types = ", ".join(re.sub(r"(?<=[\w&*>])\s+\w+$", "", p) for p in params)
            if name not in bases:
                bases.append(name); declared.append(""); defined.append("")
            if (method, types) in seen: continue
            seen.add((method, types))
            declared.append(f"    {result} {method}({types}) override;")
            answer = "unbuilt" if result == "void" else f"return unbuilt<{result}>"
            defined.append(f"{result} Unbuilt::{method}({types}) {{ {answer}(__func__); }}")

def write(name, text):
    out.mkdir(parents=True, exist_ok=True)
    if not (out / name).exists() or (out / name).read_text() != text: (out / name).write_text(text)

nl = "\n"
write("unbuilt.h", f"""#pragma once

#include "core/services.h"

namespace kiv::standin {{

/// The calls that only screens still to be built make. Each logs a warning and answers nothing.
class Unbuilt {": " if bases else ""}{", ".join("public virtual " + b for b in bases)} {{
public:{nl.join(declared) and nl.join(declared)}
}};

}}  // namespace kiv::standin
""")
write("unbuilt.cpp", f"""#include "standin/unbuilt.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace kiv::standin {{
namespace {{

template <class Answer = void>
Answer unbuilt(const char* call) {{
    logWarning("The stand-in core does not answer %s yet", call);
    return Answer();
}}

}}  // namespace
{nl.join(defined)}

}}  // namespace kiv::standin
""")
