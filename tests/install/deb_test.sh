#!/usr/bin/env bash
# The Debian package: built with CPack from the build folder, its control
# fields, its files the same as those of an install under /usr, the game
# unpacked into a throwaway root (dpkg -x) telling its version from there,
# and lintian reporting no error and no warning on it.
set -euo pipefail
build="$1" version="$2" changelog="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "deb: $*" >&2; exit 1; }
skip() { echo "deb: skipped: $*"; exit 77; }

command -v dpkg-deb > /dev/null || skip "dpkg-deb is missing (apt-get install dpkg)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -20 "$work/cpack.log")"
packages=("$work"/package/euchre_*.deb)
[[ ${#packages[@]} == 1 && -f "${packages[0]}" ]] || fail "not one euchre_*.deb: ${packages[*]}"
package="${packages[0]}"

field() { dpkg-deb -f "$package" "$1"; }
[[ "$(field Package)" == euchre ]] || fail "Package is \"$(field Package)\""
[[ "$(field Version)" == "$version" ]] || fail "Version is \"$(field Version)\", not $version"
[[ "$(field Section)" == games ]] || fail "Section is \"$(field Section)\""
[[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" == "$version" ]] ||
    fail "the changelog's newest entry is not $version"
[[ -n "$(field Description)" ]] || fail "no Description"
depends="$(field Depends)"
for library in libncursesw6 libasound2 libsqlite3-0 libstdc++6 libc6; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# The package and an install under /usr hold these files and no others.
expected="usr/games/euchre
usr/share/applications/euchre.desktop
usr/share/bash-completion/completions/euchre
usr/share/doc/euchre/changelog.Debian.gz
usr/share/doc/euchre/copyright
usr/share/icons/hicolor/scalable/apps/euchre.svg
usr/share/man/man6/euchre.6.gz"
packaged="$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)"
[[ "$packaged" == "$expected" ]] || fail "the package holds:"$'\n'"$packaged"
DESTDIR="$work/install" cmake --install "$build" --prefix /usr > /dev/null
installed="$(cd "$work/install" && find . -type f | sed 's|^\./||' | sort)"
[[ "$installed" == "$expected" ]] || fail "an install under /usr puts:"$'\n'"$installed"

dpkg -x "$package" "$work/root"
shown="$("$work/root/usr/games/euchre" --version)"
[[ "$shown" == "euchre ${version%-*}" ]] || fail "the unpacked game says \"$shown\""

command -v lintian > /dev/null || skip "lintian is missing (apt-get install lintian)"
status=0
lintian --fail-on error,warning "$package" > "$work/lintian.out" 2>&1 || status=$?
if [[ $status != 0 ]] || grep -qE '^[EW]: ' "$work/lintian.out"; then
    fail "lintian (status $status):"$'\n'"$(cat "$work/lintian.out")"
fi
