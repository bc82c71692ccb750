#!/usr/bin/env bash
# The layer check of the build: the tree as it stands passes, and a tree
# with a curses header in the rules, a Linux header in a screen header,
# SQLite in the platform, the expert in the cards or a folder the layer
# table does not name fails, each stray include named; the rules may
# still include the expert.
#   check_layers_test.sh SOURCE_DIR
set -u
root="${1:?usage: $0 SOURCE_DIR}"
script="$root/cmake/check-layers.cmake"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -DROOT="$root" -P "$script" || { echo "FAIL: the tree itself crosses the layers"; exit 1; }

mkdir -p "$scratch/src/rules" "$scratch/src/screen" "$scratch/src/platform" "$scratch/src/cards" \
    "$scratch/src/undo" "$scratch/docs"
cp "$root/docs/ARCHITECTURE.md" "$scratch/docs/"
printf '#include <curses.h>\n#include "expert/expert.h"\n' > "$scratch/src/rules/eugame.cpp"
printf '#include "cards/euchre.h"\n  # include "expert/expert.h"\n' > "$scratch/src/cards/eucard.cpp"
printf '#include "cards/euchre.h"\n' > "$scratch/src/undo/undo.cpp"
printf '  #  include <sys/stat.h>\n' > "$scratch/src/screen/eumess.h"
printf '#include <sqlite3.h>\n#include <unistd.h>\n' > "$scratch/src/platform/files.cpp"
printf '#include <curses.h>\n' > "$scratch/src/platform/terminal.cpp"
if output=$(cmake -DROOT="$scratch" -P "$script" 2>&1); then
    echo "FAIL: stray includes passed the check"
    exit 1
fi
for stray in "src/rules/eugame.cpp: <curses.h>" "src/screen/eumess.h: <sys/stat.h>" \
    "src/platform/files.cpp: <sqlite3.h>" "src/cards/eucard.cpp: includes expert/" \
    "src/undo/undo.cpp: the folder undo/ has no row"; do
    grep -qF "$stray" <<<"$output" || { echo "FAIL: not named: $stray"; echo "$output"; exit 1; }
done
for allowed in "src/platform/files.cpp: <unistd.h>" "src/platform/terminal.cpp" \
    "src/rules/eugame.cpp: includes" "src/cards/eucard.cpp: includes cards/"; do
    grep -qF "$allowed" <<<"$output" && { echo "FAIL: wrongly named: $allowed"; echo "$output"; exit 1; }
done
echo "the layer check passes the tree and names every stray include"
