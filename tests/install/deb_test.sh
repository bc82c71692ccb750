#!/usr/bin/env bash
# The Debian package: built with CPack from the build folder, its control
# fields, and the game unpacked into a throwaway root (dpkg -x) telling its
# version from there.
set -euo pipefail
build="$1" version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "deb: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -20 "$work/cpack.log")"
packages=("$work"/package/euchre_*.deb)
[[ ${#packages[@]} == 1 && -f "${packages[0]}" ]] || fail "not one euchre_*.deb: ${packages[*]}"
package="${packages[0]}"

field() { dpkg-deb -f "$package" "$1"; }
[[ "$(field Package)" == euchre ]] || fail "Package is \"$(field Package)\""
[[ "$(field Version)" == "$version" ]] || fail "Version is \"$(field Version)\", not $version"
[[ "$(field Section)" == games ]] || fail "Section is \"$(field Section)\""
[[ -n "$(field Description)" ]] || fail "no Description"
depends="$(field Depends)"
for library in libncursesw6 libasound2 libstdc++6 libc6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg -x "$package" "$work/root"
[[ -f "$work/root/usr/share/man/man6/euchre.6" ]] || fail "the package has no manual page"
shown="$("$work/root/usr/bin/euchre" --version)"
[[ "$shown" == "euchre $version" ]] || fail "the unpacked game says \"$shown\""
