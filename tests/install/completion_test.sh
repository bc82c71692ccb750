#!/usr/bin/env bash
# The bash completion, run in a bash subshell as bash would call it, against
# the built game and small histories: switches in any letter case, the
# options of --help, game numbers and names from --games of the history the
# line names, files, both --option value and --option=value, with = a word
# break or not.
set -euo pipefail
script="$1" binary="$2" history_writer="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "completion: $*" >&2; exit 1; }

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME/euchre" "$work/cwd/options.d" "$work/cwd/saved"
"$history_writer" "$XDG_DATA_HOME/euchre/history.sqlite3" ANNA BOB ANNA CLARA
"$history_writer" "$work/cwd/saved/dora.sqlite3" DORA
touch "$work/cwd/options.cfg"
cd "$work/cwd"

# The words bash hands the completion for a line typed up to the cursor:
# split at blanks and, when = is a word break, around each =.
words_of() {
    local line="$1" breaks="$2" word
    local -a typed
    read -ra typed <<< "$line"
    [[ "$line" == *" " ]] && typed+=("")
    for word in "${typed[@]}"; do
        if [[ $breaks == yes && "$word" == *=* ]]; then
            printf '%s\n' "${word%%=*}" = "${word#*=}" | sed '$ { /^$/d }'
        else
            printf '%s\n' "$word"
        fi
    done
}

# The completions of a line, sorted, one a line.
complete_line() {
    local line="${1/#euchre/$binary}" breaks="${2:-yes}"
    mapfile -t words < <(words_of "$line" "$breaks")
    bash -c 'source "$1"; shift
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        _euchre "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "${words[@]}" | sed '/^$/d' | sort
}

expect() {
    local line="$1" want="$2" breaks="${3:-yes}" got
    got="$(complete_line "$line" "$breaks" | tr '\n' ' ')"
    [[ "$got" == "$want" ]] || fail "\"$line\" (= a word break: $breaks) offers \"$got\", not \"$want\""
}

help="$("$binary" --help)"
reoptions="$(grep -oE -- '--re[a-z-]*' <<< "$help" | sort -u | tr '\n' ' ')"
[[ "$reoptions" == *"--replay "* ]] || fail "--help lists no --replay: $reoptions"

# line typed | what it offers (sorted) | = a word break
while IFS='|' read -r line want breaks; do
    expect "$line" "$want" "$breaks"
done << EOF
euchre /ex|/expert /explain |
euchre /EXP|/expert /explain |
euchre --seed 5 /nos|/noskip /nosort /nosound |
euchre --re|$reoptions|
euchre --replay |1 2 3 4 |
euchre --replay=|1 2 3 4 |
euchre --replay=3|3 |
euchre --replay=|--replay=1 --replay=2 --replay=3 --replay=4 |no
euchre --stats |ANNA BOB CLARA |
euchre --stats=b|BOB |
euchre --stats=b|--stats=BOB |no
euchre --stats --gam|--games |
euchre --history saved/dora.sqlite3 --stats |DORA |
euchre --history=saved/dora.sqlite3 --replay |1 |
euchre --seed |
euchre --points=|
EOF

# Every option --help gives a FILE takes a file name.
for option in $(grep -oE -- '--[a-z-]+[ =]FILE' <<< "$help" | grep -oE -- '--[a-z-]+' | sort -u); do
    expect "euchre $option o" "options.cfg options.d "
    expect "euchre $option=s" "saved "
done

# Every switch and option of --help is offered on an empty word.
everything="$(complete_line "euchre ")"
for word in $(grep -oE -- '^  +(/[a-z]+|--[a-z-]+)' <<< "$help"); do
    grep -qxF -- "$word" <<< "$everything" || fail "an empty word does not offer $word"
done
