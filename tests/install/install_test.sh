#!/usr/bin/env bash
# The install into a throwaway DESTDIR: the binary in games/ runs and tells
# its version, the manual page gzipped in share/man/man6/ renders without a
# warning and describes every switch and option of --help, and the
# copyright, changelog, completion, desktop entry and icon are in their
# places, as the package has them.
set -euo pipefail
build="$1" version="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr > "$root/install.log"
binary="$root/usr/games/euchre"
manual="$root/usr/share/man/man6/euchre.6.gz"
[[ -x "$binary" ]] || fail "no games/euchre"
[[ -f "$manual" ]] || fail "no share/man/man6/euchre.6.gz"
for file in share/doc/euchre/copyright share/doc/euchre/changelog.Debian.gz \
    share/bash-completion/completions/euchre share/applications/euchre.desktop \
    share/icons/hicolor/scalable/apps/euchre.svg; do
    [[ -s "$root/usr/$file" ]] || fail "no $file"
done
for file in "$manual" "$root/usr/share/doc/euchre/changelog.Debian.gz"; do
    gzip -t "$file" || fail "$file is not gzipped"
done

shown="$("$binary" --version)"
[[ "$shown" == "euchre $version" ]] || fail "--version says \"$shown\", not \"euchre $version\""

zcat "$manual" > "$root/euchre.6"
! grep -q '@[A-Z_]*@' "$root/euchre.6" || fail "the manual page has a placeholder left"
groff -man -ww -z "$root/euchre.6" 2> "$root/groff.err" ||
    fail "groff failed: $(cat "$root/groff.err")"
[[ ! -s "$root/groff.err" ]] || fail "groff warns: $(cat "$root/groff.err")"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" > "$root/man.out" 2> "$root/man.err" ||
    fail "man -l failed: $(cat "$root/man.err")"
[[ ! -s "$root/man.err" ]] || fail "man -l warns: $(cat "$root/man.err")"
for section in NAME SYNOPSIS OPTIONS KEYS MOUSE FILES ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$section\$" "$root/man.out" || fail "the manual page has no $section section"
done
grep -q "euchre $version" "$root/man.out" || fail "the manual page does not name version $version"
# Every switch and option that --help lists is in the manual too.
listed="$("$binary" --help | grep -oE '^  (/[a-z]+|--[a-z]+)' | tr -d ' ')"
[[ -n "$listed" ]] || fail "--help lists no switch"
for word in $listed; do
    grep -qF -- "$word" "$root/man.out" || fail "the manual page does not describe $word"
done
