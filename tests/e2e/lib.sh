# Helpers for driving the real game binary in a private tmux server.
#
# A test script sources this file, then:
#   e2e_init "$1"                      binary path; temporary folder; clean-up on exit
#   e2e_start [options] [-- args...]   the game in an 80 x 25 pane, UTF-8 locale
#       --size WxH   pane size          --term NAME   TERM inside the pane
#       --locale L   LANG and LC_ALL    (the game runs in its own folder, where
#                                        EUCHRE.CFG lands)
#   e2e_wait_for TEXT [seconds]        polls the screen until TEXT shows
#   e2e_keys KEY...                    tmux key names: Escape F10 M-Space C-Space
#   e2e_click COLUMN ROW [left|right|both]
#                                      press and release through the mouse protocol
#                                      the game switched on (X10 or SGR)
#   e2e_wait_exit [seconds]            the exit status, once the game has ended
#   e2e_poll SECONDS MESSAGE CMD...    waits for CMD to succeed, fails after SECONDS
#   e2e_within SECONDS CMD...          the same, but returns false instead
#   e2e_expect_terminal_restored, e2e_expect_config_size, e2e_fail MESSAGE
#   e2e_game_pid, e2e_stop             for signals; a new e2e_start replaces the run
set -euo pipefail

E2E_SOCKET="euchre-e2e-$$-${RANDOM}"
E2E_TARGET="game"
E2E_TIMEOUT=10
E2E_ESCAPE_GAP=0.1
unset TMUX
# Screen checks count characters, not bytes.
export LC_ALL=C.UTF-8

e2e_init() {
    E2E_BINARY="$(realpath "${1:?usage: $0 path/to/euchre}")"
    [[ -x "$E2E_BINARY" ]] || {
        echo "not an executable: $E2E_BINARY" >&2
        exit 1
    }
    E2E_DIR="$(mktemp -d "${TMPDIR:-/tmp}/euchre-e2e.XXXXXX")"
    E2E_WORK="$E2E_DIR/work"
    mkdir "$E2E_WORK"
    # The history and the options file of the test runs stay in the
    # temporary folder.
    export XDG_DATA_HOME="$E2E_DIR/data" XDG_CONFIG_HOME="$E2E_DIR/config"
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    e2e_stop
    if [[ -z "${E2E_KEEP:-}" ]]; then
        rm -rf "$E2E_DIR"
    fi
}

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

# Ends the tmux server, and the game with it if it still runs.
e2e_stop() { e2e_tmux kill-server 2>/dev/null || true; }

# The pane runs a small script that records the terminal settings before and
# after the game, its process id (for signals) and its exit status. It then
# sets the pane title, which tells that tmux has read all the game wrote,
# and stays, so that the terminal's modes after the game can be read.
e2e_write_runner() {
    local term="$1" locale="$2"
    shift 2
    {
        echo 'cd "$1"; shift'
        echo 'ulimit -c 0'
        [[ -n "$term" ]] && printf 'export TERM=%q\n' "$term"
        printf 'export LANG=%q LC_ALL=%q\n' "$locale" "$locale"
        echo 'stty -a > ../stty.before'
        echo 'bash -c '\''echo $$ > ../pid; exec "$@"'\'' game "$@" 2> ../stderr'
        echo 'echo $? > ../status.tmp && mv ../status.tmp ../status'
        echo 'stty -a > ../stty.after'
        echo 'printf "\033]2;%s\033\\\\" e2e-finished'
        echo 'exec sleep 3600'
    } > "$E2E_DIR/run.sh"
}

e2e_start() {
    local width=80 height=25 term="" locale="C.UTF-8"
    while (($#)); do
        case "$1" in
        --size)
            width="${2%x*}"
            height="${2#*x}"
            shift 2
            ;;
        --term)
            term="$2"
            shift 2
            ;;
        --locale)
            locale="$2"
            shift 2
            ;;
        --)
            shift
            break
            ;;
        *) break ;;
        esac
    done
    e2e_stop
    # A server just killed may still hold its socket: every run gets its own.
    E2E_RUNS=$((${E2E_RUNS:-0} + 1))
    E2E_SOCKET="euchre-e2e-$$-${RANDOM}-${E2E_RUNS}"
    rm -f "$E2E_DIR"/{pid,status,stderr,stty.before,stty.after}
    e2e_write_runner "$term" "$locale"
    # Without a short escape time tmux holds a lone Esc for half a second.
    e2e_tmux -f /dev/null new-session -d -s "$E2E_TARGET" -x "$width" -y "$height" \
        bash "$E2E_DIR/run.sh" "$E2E_WORK" "$E2E_BINARY" "$@" \; \
        set-option -s escape-time 10 \; \
        set-option -t "$E2E_TARGET" remain-on-exit on
}

# e2e_start_game [e2e_start's arguments]: the program started as e2e_start
# does, waiting until the about screen asks to go on.
e2e_start_game() {
    e2e_start "$@"
    e2e_wait_for "<C>ONTINUE"
}

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }
e2e_screen_with_colors() { e2e_tmux capture-pane -p -e -t "$E2E_TARGET"; }

# Row N (1-based) of the screen as text.
e2e_row() { e2e_screen | sed -n "${1}p"; }

e2e_fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    e2e_screen >&2 2>/dev/null || true
    echo "--- stderr of the game ---" >&2
    cat "$E2E_DIR/stderr" >&2 2>/dev/null || true
    exit 1
}

e2e_now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls until the command succeeds; fails with the message after the limit.
e2e_poll() {
    local seconds="$1" message="$2"
    shift 2
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    until "$@"; do
        if (($(e2e_now_ms) > deadline)); then
            e2e_fail "$message"
        fi
        sleep 0.02
    done
}

e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }
e2e_screen_lacks() { ! e2e_screen_has "$1"; }

e2e_wait_for() {
    e2e_poll "${2:-$E2E_TIMEOUT}" "\"$1\" did not appear" e2e_screen_has "$1"
}

e2e_wait_gone() {
    e2e_poll "${2:-$E2E_TIMEOUT}" "\"$1\" did not go away" e2e_screen_lacks "$1"
}

e2e_keys() {
    e2e_tmux send-keys -t "$E2E_TARGET" "$@"
    # A key sent right after Esc would join it into an escape sequence.
    if [[ " $* " == *" Escape "* ]]; then
        sleep "$E2E_ESCAPE_GAP"
    fi
}

# True once the command succeeds within the time, false after it: for a
# test that acts again when nothing came.
e2e_within() {
    local seconds="$1"
    shift
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    until "$@"; do
        (($(e2e_now_ms) > deadline)) && return 1
        sleep 0.02
    done
}

e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l "$1"; }

e2e_bytes() { e2e_tmux send-keys -t "$E2E_TARGET" -H "$@"; }

e2e_pane_flag() { e2e_tmux display-message -p -t "$E2E_TARGET" "#{$1}"; }

e2e_mouse_on() { [[ "$(e2e_pane_flag mouse_any_flag)" == 1 ]]; }

# The bytes of one mouse report: button 0 left, 2 right; X10 encodes the
# release as 3.
e2e_mouse_report_bytes() {
    local button="$1" column="$2" row="$3" action="$4" sgr="$5"
    if [[ "$sgr" == 1 ]]; then
        local final=M
        [[ "$action" == release ]] && final=m
        printf '%s' $'\e'"[<${button};${column};${row}${final}" | od -An -tx1
    else
        [[ "$action" == release ]] && button=3
        printf '1b 5b 4d %02x %02x %02x\n' $((32 + button)) $((32 + column)) $((32 + row))
    fi
}

# Every report of the click goes out in one write, so that the game reads
# the second button of a chord within the click wait of the first, however
# busy the machine.
e2e_click() {
    local column="$1" row="$2" which="${3:-left}"
    e2e_poll "$E2E_TIMEOUT" "the game did not switch the mouse on" e2e_mouse_on
    local buttons
    case "$which" in
    left) buttons=(0) ;;
    right) buttons=(2) ;;
    both) buttons=(0 2) ;;
    esac
    local sgr action button bytes=()
    sgr="$(e2e_pane_flag mouse_sgr_flag)"
    for action in press release; do
        for button in "${buttons[@]}"; do
            bytes+=($(e2e_mouse_report_bytes "$button" "$column" "$row" "$action" "$sgr"))
        done
    done
    e2e_bytes "${bytes[@]}"
}

e2e_resize() { e2e_tmux resize-window -t "$E2E_TARGET" -x "$1" -y "$2"; }

e2e_game_pid() {
    e2e_poll "$E2E_TIMEOUT" "the game did not start" test -s "$E2E_DIR/pid"
    cat "$E2E_DIR/pid"
}

e2e_exited() { [[ -s "$E2E_DIR/status" ]]; }

e2e_wait_exit() {
    e2e_poll "${1:-$E2E_TIMEOUT}" "the game did not end" e2e_exited
    e2e_poll "$E2E_TIMEOUT" "the terminal settings were not read after the game" \
        test -s "$E2E_DIR/stty.after"
    cat "$E2E_DIR/status"
}

e2e_expect_status() {
    local status
    status="$(e2e_wait_exit)"
    [[ "$status" == "$1" ]] || e2e_fail "exit status $status, expected $1"
}

# The window size may change during a test; every other setting must be back.
e2e_tty_settings() { sed -E 's/rows [0-9]+; columns [0-9]+;//' "$1"; }

# The tty settings as stty shows them, and the modes the game switched on
# in the terminal itself: mouse reports, the alternate screen, no cursor.
e2e_expect_terminal_restored() {
    diff <(e2e_tty_settings "$E2E_DIR/stty.before") <(e2e_tty_settings "$E2E_DIR/stty.after") >&2 ||
        e2e_fail "the terminal settings differ after the game"
    e2e_poll "$E2E_TIMEOUT" "the pane did not finish" \
        eval '[[ "$(e2e_pane_flag pane_title)" == e2e-finished ]]'
    [[ "$(e2e_pane_flag mouse_any_flag)" == 0 ]] || e2e_fail "mouse reports stay on after the game"
    [[ "$(e2e_pane_flag alternate_on)" == 0 ]] || e2e_fail "the alternate screen stays after the game"
    [[ "$(e2e_pane_flag cursor_flag)" == 1 ]] || e2e_fail "the cursor stays hidden after the game"
}

e2e_expect_config_size() {
    local file="$E2E_WORK/EUCHRE.CFG"
    [[ -f "$file" ]] || e2e_fail "no EUCHRE.CFG was written"
    local size
    size="$(stat -c %s "$file")"
    [[ "$size" == "$1" ]] || e2e_fail "EUCHRE.CFG has $size bytes, expected $1"
}

# The colours of one cell (1-based column and row) as "foreground background",
# SGR numbers as tmux reports them (30-37 and 90-97, 40-47 and 100-107;
# "default" when unset). tmux only writes what changes from the cell before,
# across line ends too, so the rows above are read for their colours.
e2e_cell_colors() {
    local column="$1" row="$2" line fg=default bg=default number=0
    while IFS= read -r line; do
        number=$((number + 1))
        local cell=0 i=0 length=${#line}
        while ((i < length)); do
            if [[ "${line:i:2}" == $'\e[' ]]; then
                local rest="${line:i+2}"
                local params="${rest%%m*}"
                i=$((i + 3 + ${#params}))
                local code
                for code in ${params//;/ }; do
                    case "$code" in
                    0) fg=default bg=default ;;
                    3[0-7] | 9[0-7]) fg="$code" ;;
                    39) fg=default ;;
                    4[0-7] | 10[0-7]) bg="$code" ;;
                    49) bg=default ;;
                    esac
                done
                [[ -n "$params" ]] || fg=default bg=default
                continue
            fi
            cell=$((cell + 1))
            if ((number == row && cell == column)); then
                echo "$fg $bg"
                return
            fi
            i=$((i + 1))
        done
        ((number < row)) || break
    done < <(e2e_screen_with_colors)
    echo "default default"
}

# The video attributes of one cell (1-based column and row) that stand in
# for colours on a terminal without them: "reverse", "underline" and "bold",
# space-separated, or "plain". Read as e2e_cell_colors reads the colours.
e2e_cell_attributes() {
    local column="$1" row="$2" line number=0 reverse="" underline="" bold=""
    while IFS= read -r line; do
        number=$((number + 1))
        local cell=0 i=0 length=${#line}
        while ((i < length)); do
            if [[ "${line:i:2}" == $'\e[' ]]; then
                local rest="${line:i+2}"
                local params="${rest%%m*}"
                i=$((i + 3 + ${#params}))
                local code codes="${params//;/ }"
                for code in ${codes:-0}; do
                    case "$code" in
                    0) reverse="" underline="" bold="" ;;
                    1) bold=1 ;;
                    4) underline=1 ;;
                    7) reverse=1 ;;
                    22) bold="" ;;
                    24) underline="" ;;
                    27) reverse="" ;;
                    esac
                done
                continue
            fi
            cell=$((cell + 1))
            if ((number == row && cell == column)); then
                local attributes="${reverse:+reverse }${underline:+underline }${bold:+bold }"
                attributes="${attributes% }"
                echo "${attributes:-plain}"
                return
            fi
            i=$((i + 1))
        done
        ((number < row)) || break
    done < <(e2e_screen_with_colors)
    echo plain
}

# The speed marker: the one cell of columns 15 to 24 on row 1 with a black
# background; its column is 14 + speed (speeds 1 to 10).
e2e_speed_marker_column() {
    local column
    for column in $(seq 15 24); do
        if [[ "$(e2e_cell_colors "$column" 1)" == *" 40" ]]; then
            echo "$column"
            return
        fi
    done
    echo none
}
e2e_speed_marker_at() { [[ "$(e2e_speed_marker_column)" == "$1" ]]; }
e2e_expect_speed_marker() {
    e2e_poll "$E2E_TIMEOUT" "speed marker not at column $1 but $(e2e_speed_marker_column)" \
        e2e_speed_marker_at "$1"
}

# Steps the speed with + and - to the given speed, one key at a time: a
# speed key empties the key queue.
e2e_set_speed() {
    local target=$((14 + $1)) now
    now="$(e2e_speed_marker_column)"
    [[ "$now" == none ]] && e2e_fail "no speed marker"
    while ((now != target)); do
        if ((now < target)); then e2e_type +; else e2e_type -; fi
        e2e_poll "$E2E_TIMEOUT" "the speed did not move from column $now" \
            eval '! e2e_speed_marker_at '"$now"
        now="$(e2e_speed_marker_column)"
    done
}

# The 1-based column where TEXT starts on row ROW, or nothing.
e2e_column_of() {
    local line before
    line="$(e2e_row "$2")"
    [[ "$line" == *"$1"* ]] || return 0
    before="${line%%"$1"*}"
    echo $((${#before} + 1))
}
