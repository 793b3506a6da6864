#!/usr/bin/env bash
# Makes the game's sound set from nothing: effects and music synthesised by sox, voice phrases
# spoken by espeak-ng, all as small mono OGG/Vorbis files under content/resources/Sounds.
# Installs sox and espeak-ng from Debian when they are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" sox libsox-fmt-all espeak-ng
out="$root/content/resources/Sounds"
fx="$out/NonLanguage"
rm -rf "$out"
mkdir -p "$fx"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Output options come before the output file: small mono OGG at a low quality.
fmt=(-r 22050 -c 1 -C 0)
tone() { sox -n "${fmt[@]}" "$@"; }                     # out effects...
notes() {  # out gain type seconds:hertz...
  local file="$1" gain="$2" type="$3" parts=() i=0
  shift 3
  for note in "$@"; do
    sox -n -r 22050 -c 1 "$tmp/n$i.wav" synth "${note%%:*}" "$type" "${note##*:}" fade q 0.005 "${note%%:*}" 0.03
    parts+=("$tmp/n$i.wav"); i=$((i + 1))
  done
  sox "${parts[@]}" "${fmt[@]}" "$file" gain "$gain"
}

tone "$fx/Button - Click.ogg" synth 0.04 square 1800 fade q 0 0.04 0.03 gain -8
notes "$fx/Coin.ogg" -6 sine 0.08:1320 0.22:1760
notes "$fx/Purchase.ogg" -6 sine 0.1:880 0.1:1108 0.3:1318
notes "$fx/Checkpoint.ogg" -6 triangle 0.12:988 0.25:1318
notes "$fx/Race Won.ogg" -14 square 0.15:523 0.15:659 0.15:784 0.5:1046
notes "$fx/Race Failed.ogg" -16 sawtooth 0.25:392 0.25:370 0.6:330
notes "$fx/Mission Start.ogg" -6 triangle 0.12:659 0.3:988
notes "$fx/Mission Step.ogg" -6 sine 0.15:1046
notes "$fx/Mission Complete.ogg" -6 triangle 0.12:784 0.12:988 0.4:1568
notes "$fx/Mission Failed.ogg" -6 triangle 0.3:440 0.5:311
tone "$fx/Collision.ogg" synth 0.25 brownnoise lowpass 400 fade q 0 0.25 0.22 gain -2
# The garage door: a rolling rumble as long as its movement.
tone "$fx/Garage Door.ogg" synth 1.2 brownnoise lowpass 300 tremolo 9 35 fade q 0.1 1.2 0.3 gain -4
tone "$fx/Tyre Squeal.ogg" synth 1.0 pinknoise bandpass 2400 300 tremolo 23 40 gain 4
# The engine note: a low buzz looped by the car, its pitch following the wheels.
tone "$fx/Car Engine.ogg" synth 1.0 sawtooth 55 lowpass 900 gain -10
# The menu music: a short chord loop.
for chord in "220 277 330" "196 247 294" "175 220 262" "196 247 294"; do
  set -- $chord
  sox -n -r 22050 -c 1 "$tmp/chord-$1.wav" synth 1.0 triangle "$1" triangle "$2" triangle "$3" channels 1 fade q 0.05 1.0 0.2 gain -3
done
sox "$tmp"/chord-220.wav "$tmp"/chord-196.wav "$tmp"/chord-175.wav "$tmp"/chord-196.wav "${fmt[@]}" "$fx/Menu Music.ogg"

# The voice phrases, per shipped language: espeak-ng voice and the phrases' texts.
phrase() {  # folder voice name text
  mkdir -p "$out/MultiLanguage/$1"
  espeak-ng -v "$2" -s 150 -w "$tmp/phrase.wav" "$4"
  sox "$tmp/phrase.wav" "${fmt[@]}" "$out/MultiLanguage/$1/$3.ogg"
}
phrase English en "Go" "Go!"
phrase English en "Race Won" "You win!"
phrase English en "Mission Complete" "Mission complete"
phrase Russian ru "Go" "Вперёд!"
phrase Russian ru "Race Won" "Победа!"
phrase Russian ru "Mission Complete" "Задание выполнено"
phrase German de "Go" "Los!"
phrase German de "Race Won" "Gewonnen!"
phrase German de "Mission Complete" "Auftrag erledigt"
phrase Ukrainian uk "Go" "Вперед!"
phrase Ukrainian uk "Race Won" "Перемога!"
phrase Ukrainian uk "Mission Complete" "Завдання виконано"
phrase Spanish es "Go" "¡Vamos!"
phrase Spanish es "Race Won" "¡Has ganado!"
phrase Spanish es "Mission Complete" "Misión cumplida"
du -sh "$out"
