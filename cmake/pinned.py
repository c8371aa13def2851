"""Writes the data and player services as the client sees them: each getter answers what a test pinned on it, or else
what the stand-in answers."""
import pathlib, re, sys

src, out = map(pathlib.Path, sys.argv[1:])
def code(path): return re.sub(r"//[^\n]*", "", path.read_text())
def classes(text): return re.findall(r"(?ms)^class (\w+)([^{;]*)\{(.*?)^\};", text)

declared, defined, named, seen = [], [], [], set()
for path in sorted(src.glob("core/*.h")):
    for owner, _, body in classes(code(path)):
        if not re.search(r"(Data|PlayerInfo)$", owner): continue
        service = "player_" if owner == "PlayerInfo" else "doc_"
        for result, method, params in re.findall(r"virtual\s+([^;(]+?)\s*\b(\w+)\(([^;]*?)\)\s*=\s*0;", body):
            params = [re.sub(r"\s*=.*", "", p.strip(), flags=re.S) for p in re.split(r",(?![^<]*>)", params) if p.strip()]
            types = [re.sub(r"(?<=[\w&*>])\s+\w+$", "", p) for p in params]
            if (method, tuple(types)) in seen: continue
            seen.add((method, tuple(types)))
            listed = ", ".join(f"{t} a{i}" for i, t in enumerate(types))
            passed = "".join(f", a{i}" for i in range(len(types)))
            call = f"{service}.{method}({passed[2:]})"
            pointer = f"static_cast<{result} ({owner}::*)({', '.join(types)})>(&{owner}::{method})"
            declared.append(f"    {result} {method}({listed}) override;")
            if result == "void" or result.startswith("std::unique_ptr"):
                defined.append(f"{result} PinnedServices::{method}({listed}) {{ return {call}; }}")
                continue
            defined.append(f"""{result} PinnedServices::{method}({listed}) {{
    if (auto pinned = pins_.answer({pointer}{passed})) return *std::move(pinned);
    return {call};
}}""")
            named.append(f'    if (name == "{method}") pinned |= pins.pinWords({pointer}, name, args, value);')

def write(name, text):
    out.mkdir(parents=True, exist_ok=True)
    if not (out / name).exists() or (out / name).read_text() != text: (out / name).write_text(text)

nl = "\n"
write("pinned.h", f"""#pragma once

#include "core/services.h"
#include "standin/pins.h"

namespace kiv::standin {{

/// The data and player services as the client sees them: each getter answers what is pinned on it, or else what the
/// stand-in answers; every other call goes straight on to the stand-in.
class PinnedServices final : public DocInfo, public PlayerInfo {{
public:
    PinnedServices(DocInfo& doc, PlayerInfo& player, const Pins& pins) : doc_(doc), player_(player), pins_(pins) {{}}

{nl.join(declared)}

private:
    DocInfo& doc_;
    PlayerInfo& player_;
    const Pins& pins_;
}};

/// Pins a script's answer on every getter of that name that takes as many arguments (or any, if none are given).
/// False if there is none.
bool pinByName(Pins& pins, std::string_view name, const std::vector<std::string>& args, const std::string& value);

}}  // namespace kiv::standin
""")
write("pinned.cpp", f"""#include "standin/pinned.h"

#include "engine/scene/node.h"

namespace kiv::standin {{

{(nl + nl).join(defined)}

bool pinByName(Pins& pins, std::string_view name, const std::vector<std::string>& args, const std::string& value) {{
    bool pinned = false;
{nl.join(named)}
    return pinned;
}}

}}  // namespace kiv::standin
""")
