# bash completion for euchre.
#
# The switches and options are read from the game's own --help each time, so
# the completion always matches the binary it completes. An option's value
# is completed by the name --help gives it: ID from the game numbers and
# NAME from the players of --games, FILE from the files; others (N) have no
# known set.

# One line per switch or option of --help: its name and, when it takes one,
# its value's name (brackets kept for an optional value).
_euchre_options() {
    "$1" --help 2> /dev/null < /dev/null | awk '
        /^  +[-\/]/ {
            count = 0
            value = ""
            for (i = 1; i <= NF; i++) {
                word = $i
                sub(/,$/, "", word)
                if (word ~ /^(--?|\/)[A-Za-z]/) {
                    if (index(word, "=") > 0) {
                        value = substr(word, index(word, "=") + 1)
                        word = substr(word, 1, index(word, "=") - 1)
                    }
                    names[++count] = word
                } else if (count > 0 && word ~ /^\[?[A-Z][A-Z_]*\]?$/) {
                    value = word
                } else {
                    break
                }
            }
            for (n = 1; n <= count; n++) {
                print names[n], value
            }
        }'
}

# The --history of the line being completed, so that game numbers and names
# come from the file the game will read.
_euchre_history() {
    local n word file=''
    for ((n = 1; n < COMP_CWORD; n++)); do
        word=${COMP_WORDS[n]}
        if [[ $word == --history=* ]]; then
            file=${word#--history=}
        elif [[ $word == --history ]]; then
            if [[ ${COMP_WORDS[n + 1]} == = ]]; then
                file=${COMP_WORDS[n + 2]}
            else
                file=${COMP_WORDS[n + 1]}
            fi
        fi
    done
    [[ -n $file ]] && printf '%s\n' --history "${file/#\~/$HOME}"
}

# Column 1 (the game number) or 4 (the player) of the lines of --games.
_euchre_games() {
    local column=$1 command=$2 history
    mapfile -t history < <(_euchre_history)
    "$command" "${history[@]}" --games 2> /dev/null < /dev/null |
        awk -v column="$column" '$1 ~ /^[0-9]+$/ && $4 ~ /^[A-Z]+$/ { print $column }' | sort -u
}

_euchre() {
    local command=$1 cur=${COMP_WORDS[COMP_CWORD]} prev='' option='' value='' prefix=''
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # bash breaks --option=value into three words when = is a word break.
    if [[ $cur == = ]]; then
        option=$prev
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]} value=$cur
    elif [[ $cur == --*=* ]]; then
        option=${cur%%=*} value=${cur#*=} prefix=$option=
    else
        option=$prev value=$cur
    fi

    local options kind
    options=$(_euchre_options "$command")
    kind=$(awk -v option="$option" '$1 == option { print $2; exit }' <<< "$options")
    # An optional value gives way to the next switch or option.
    if [[ $kind == \[*\] && -z $prefix && $cur != = && $prev != = && $cur == [-/]* ]]; then
        kind=
    fi

    local words
    case ${kind//[\[\]]/} in
        ID) words=$(_euchre_games 1 "$command") ;;
        NAME) words=$(_euchre_games 4 "$command") value=${value^^} ;;
        FILE)
            compopt -o filenames 2> /dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$value")
            ;;
        "")
            # Switches are read in any letter case.
            [[ $cur == /* ]] && cur=${cur,,}
            mapfile -t COMPREPLY < <(compgen -W "$(awk '{ print $1 }' <<< "$options")" -- "$cur")
            return
            ;;
        *) return ;;
    esac
    [[ -n $words ]] && mapfile -t COMPREPLY < <(compgen -W "$words" -- "$value")
    if [[ -n $prefix ]]; then
        COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
    fi
}

complete -F _euchre euchre
