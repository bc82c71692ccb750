#!/usr/bin/env bash
# The desktop entry: the keys that start the game in a terminal and file it
# with the card games, an icon that is a square SVG image, and
# desktop-file-validate with nothing to say.
set -euo pipefail
entry="$1" icon="$2"
fail() { echo "desktop: $*" >&2; exit 1; }

for key in Type=Application Name=Euchre Exec=euchre Icon=euchre Terminal=true \
    "Categories=Game;CardGame;"; do
    grep -qxF "$key" "$entry" || fail "the entry lacks $key"
done
python3 - "$icon" << 'PYTHON' || fail "the icon is no square SVG image"
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
box = [float(n) for n in root.get("viewBox", "").split()]
sys.exit(0 if root.tag == "{http://www.w3.org/2000/svg}svg" and len(box) == 4
         and box[2] == box[3] > 0 else 1)
PYTHON

if ! command -v desktop-file-validate > /dev/null; then
    echo "desktop: skipped: desktop-file-validate is missing (apt-get install desktop-file-utils)"
    exit 77
fi
said="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate failed: $said"
[[ -z "$said" ]] || fail "desktop-file-validate says: $said"
