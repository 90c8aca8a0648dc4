#!/usr/bin/env bash
# tests/sound/measure_sound.sh: plays the Morse trainer's exercises into the null sink of a sound
# server of its own, records what is heard, and checks that multimon-ng reads from it the text that
# the screen shows, with every tone and silence within 2 ms of its length. Keys are typed while the
# Morse sounds. It installs what it needs (on Debian) and takes about three minutes.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

need_packages "${build_packages[@]}" "${test_packages[@]}" pulseaudio pulseaudio-utils \
  libasound2-plugins multimon-ng sox
build build suite -DKRT_TESTS=ON >/dev/null
cmake --build "$root/build" --target tone_marks >/dev/null
tone_marks=$root/build/tests/krttonemarks

rate=48000
dit_ms=43.956 # The default duration unit of 80: a dit is 0.8 clock ticks.

scratch=$(mktemp -d)
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$scratch/station"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$HOME/.asoundrc"
tmux=(tmux -L "sound$$")
recorder=

finish() {
  [ -z "$recorder" ] || kill "$recorder" 2>/dev/null || true
  "${tmux[@]}" kill-server 2>/dev/null || true
  pulseaudio -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=stderr --log-level=error \
  -L module-native-protocol-unix -L 'module-null-sink sink_name=out'

screen() { "${tmux[@]}" capture-pane -p -t trainer; }
keys() { "${tmux[@]}" send-keys -t trainer "$@"; }

# await TEXT: until the screen shows it, for at most two minutes.
await() {
  local i
  for ((i = 0; i < 1200; i++)); do
    screen | grep -qF -- "$1" && return
    sleep 0.1
  done
  echo "The screen never showed \"$1\":" >&2
  screen >&2
  exit 1
}

# The text of a screen row inside the frame, without the blanks round it.
row() { screen | sed -n "${1}p" | sed 's/║//g; s/^ *//; s/ *$//'; }

record() {
  parec -d out.monitor --rate=$rate --channels=1 --format=s16le --raw >"$scratch/$1.raw" &
  recorder=$!
  sleep 0.5
}

# The server may start a stream late, so the end of the sound can follow the screen by a second or
# two.
stop_recording() {
  sleep 3
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  recorder=
}

failures=0

# measure NAME EXPECTED TONE_DITS... / SILENCE_DITS...: what was recorded as NAME against the text.
measure() {
  local name=$1 expected=$2 raw=$scratch/$1.raw figures span decoded
  shift 2
  echo "== $name"
  echo "screen:      $expected"
  figures=$("$tone_marks" "$raw" $rate 800 $dit_ms "$@") || failures=$((failures + 1))
  # Only the Morse, and silence after it for the decoder to finish: the beeps and buzzes round it
  # would read as more signs.
  span=($(sed -n 's/^Morse from \(.*\) to \(.*\) s$/\1 \2/p' <<<"$figures"))
  decoded=$(sox -t raw -r $rate -e signed -b 16 -c 1 "$raw" -t raw -r 22050 -e signed -b 16 -c 1 - \
    trim "$(awk "BEGIN { print ${span[0]} - 0.1 }")" "=$(awk "BEGIN { print ${span[1]} + 0.1 }")" \
    pad 0 2 | multimon-ng -q -t raw -a MORSE_CW - 2>/dev/null | tr -s ' \n' ' ' |
    sed 's/^ *//; s/ *$//')
  echo "multimon-ng: $decoded"
  echo "$figures"
  if [ "$decoded" != "$expected" ]; then
    echo "MISMATCH" >&2
    failures=$((failures + 1))
  fi
}

# A station with a callsign, which the contest exchange sends first.
printf '%-20s%-20s' LU1ZZV 'JUAN PEREZ' >"$scratch/station/datos.krt"
"${tmux[@]}" new-session -d -s trainer -x 80 -y 25 "$root/build/bin/krtconcu $scratch/station"
await "Práctica de CW"
keys 7
await "nombre de pila"
keys Enter
await "luego:"
keys Enter
await "<ESC> sale"

# Listening practice: groups of signs, each character marked on the screen as it sounds, and a key
# read after every element.
keys F8
await "Opciones de 1 a 9"
record groups
keys 4
sleep 1
for ((i = 0; i < 20; i++)); do
  keys x
  sleep 0.3
done
await "vamos por otra.."
groups=$(row 16)
stop_recording
measure groups "$groups" 1 4 / 1 5 29

# Listening practice: messages, with their shorter word gaps.
keys Escape
await "Opciones de 1 a 9"
record messages
keys 1
await "vamos por otra.."
message=$(row 16)
keys Escape
stop_recording
measure messages "$message" 1 4 / 1 5 12.333
keys Escape

# The contest exchange drill, with the answer typed and taken back while it sounds.
await "<ESC> sale"
keys 1
await "230 ( doscientos treinta )"
keys Enter
await "para comenzar"
record exchange
keys Enter
sleep 2
for ((i = 0; i < 15; i++)); do
  keys X
  sleep 0.2
  keys BSpace
  sleep 0.2
done
await "vamos por otra"
exchange=$(row 16)
stop_recording
# KN follows the last character with a letter's gap; its pattern is the decoder's "(".
measure exchange "$exchange(" 1 4 / 1 5 5.667 10

echo "$failures failed"
[ "$failures" -eq 0 ]
