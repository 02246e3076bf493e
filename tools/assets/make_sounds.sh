#!/usr/bin/env bash
# Builds every named sound of the game from content/audio/sounds.txt into content/audio/<Name>.ogg
# (22050 Hz mono Ogg Vorbis). Effects are synthesised with sox, voice lines spoken by espeak-ng.
# Noise is seeded (sox -R), so a rerun gives the same sounds.
#
#   tools/assets/make_sounds.sh            build every sound in the list
#   tools/assets/make_sounds.sh Step Jump  build only the named ones
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
LIST="$ROOT/content/audio/sounds.txt"
OUT="$ROOT/content/audio"
RATE=22050
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

"$ROOT/scripts/install-deps.sh" assets

# ---------------------------------------------------------------------------------------------- helpers
# syn FILE DURATION SYNTH-AND-EFFECTS...  one synthesised layer
# The source is lowered 8 dB before its effects so filters and overdrive have headroom; emit normalises.
syn() { local f="$1" d="$2" kind="$3"; shift 3; local src=("$kind")
  case "$kind" in *noise) ;; *) src+=("$1"); shift ;; esac
  sox -R -V1 -n -r "$RATE" -c 1 -b 16 "$TMP/$f.wav" synth "$d" "${src[@]}" gain -8 "$@"; }
# at FILE SECONDS  delay a layer by prepending silence
at() { sox -R -V1 "$TMP/$1.wav" "$TMP/t.wav" pad "$2" 0; mv "$TMP/t.wav" "$TMP/$1.wav"; }
# fx FILE EFFECTS...  process a layer in place
fx() { local f="$1"; shift; sox -R -V1 "$TMP/$f.wav" "$TMP/t.wav" "$@"; mv "$TMP/t.wav" "$TMP/$f.wav"; }
# mix OUT IN...  sum layers (sox scales them down; the final pass normalises)
mix() { local o="$1"; shift; local a=(); for f in "$@"; do a+=("$TMP/$f.wav"); done
  if [ "${#a[@]}" -eq 1 ]; then cp "${a[0]}" "$TMP/$o.wav"; else sox -R -V1 -m "${a[@]}" "$TMP/$o.wav"; fi; }
# join OUT IN...  play layers one after another
join() { local o="$1"; shift; local a=(); for f in "$@"; do a+=("$TMP/$f.wav"); done
  sox -R -V1 "${a[@]}" "$TMP/$o.wav"; }
# emit NAME FILE LEVEL-DB [EFFECTS...]  normalise, trim to the sound and write the Ogg
emit() { local n="$1" f="$2" lvl="$3"; shift 3
  sox -R -V1 "$TMP/$f.wav" -r "$RATE" -c 1 -C 1 "$OUT/$n.ogg" "$@" norm "$lvl"; }
# loop_edges FILE  short fades so a looped clip does not click at the seam
loop_edges() { fx "$1" fade t 0.01 0 0.01; }

no_recipe() { echo "make_sounds: no recipe for '$1'" >&2; exit 1; }

# one metal ping at a given pitch and start time, used by keys, glass and chimes
ping() { syn "$1" "$3" sine "$2" fade l 0 "$3" "$3"; at "$1" "$4"; }

# -------------------------------------------------------------------------------------------- effects
make_effect() {
  local n="$1"
  case "$n" in
  CollectItem)    # two rising bell tones
    ping a 880 0.35 0; ping b 1320 0.4 0.09; ping c 1760 0.3 0.18; mix m a b c
    emit "$n" m -3 reverb 30 ;;
  OpenRoad)       # stone block grinding aside, then a settling thud
    syn a 1.2 brownnoise lowpass 500 tremolo 9 60 fade q 0.2 1.2 0.3
    syn b 1.2 sine 45-38 fade q 0.1 1.2 0.4
    syn c 0.3 brownnoise lowpass 150 fade l 0 0.3 0.28; at c 1.0
    mix m a b c; emit "$n" m -3 ;;
  LoseScreen)     # falling minor chord, like a last breath
    syn a 1.4 sawtooth 220-110 lowpass 1200 fade q 0.02 1.4 0.8
    syn b 1.4 sawtooth 261.6-130.8 lowpass 1200 fade q 0.02 1.4 0.8
    syn c 1.4 sawtooth 329.6-155.6 lowpass 1000 fade q 0.02 1.4 0.8
    mix m a b c; emit "$n" m -3 reverb 50 trim 0 1.5 ;;
  WinScreen)      # rising major arpeggio
    ping a 523.3 0.6 0; ping b 659.3 0.6 0.15; ping c 784 0.6 0.3; ping d 1046.5 0.8 0.45
    mix m a b c d; emit "$n" m -3 reverb 40 trim 0 1.4 ;;
  CollectKey)     # a bunch of keys jingling
    ping a 3100 0.18 0; ping b 4200 0.15 0.05; ping c 3700 0.2 0.11; ping d 5100 0.12 0.16
    ping e 2900 0.22 0.22; syn f 0.3 whitenoise highpass 5000 fade l 0 0.3 0.3
    mix m a b c d e f; emit "$n" m -3 ;;
  MoveEvelator)   # lift motor starting and humming
    syn a 1.4 square 55-62 lowpass 400 fade q 0.3 1.4 0.3
    syn b 1.4 sine 110-124 tremolo 6 30 fade q 0.3 1.4 0.3
    syn c 0.15 whitenoise bandpass 1500 300 fade l 0 0.15 0.14
    mix m a b c; emit "$n" m -3 ;;
  OpenPaper)      # a sheet of paper rustled open
    syn a 0.12 whitenoise highpass 2500 fade q 0.01 0.12 0.08
    syn b 0.18 whitenoise bandpass 3500 1500 fade q 0.02 0.18 0.12; at b 0.1
    syn c 0.14 whitenoise highpass 3000 fade q 0.01 0.14 0.1; at c 0.27
    mix m a b c; emit "$n" m -3 ;;
  Step)           # two footfalls on a hard floor, looped while walking
    syn a 0.12 brownnoise lowpass 350 fade l 0.003 0.12 0.11
    syn b 0.07 pinknoise bandpass 900 400 fade l 0 0.07 0.07
    mix s1 a b; fx s1 pad 0 0.33
    syn c 0.12 brownnoise lowpass 300 fade l 0.003 0.12 0.11; fx c pad 0 0.33
    join m s1 c; emit "$n" m -3 trim 0 0.9 ;;
  Jump)           # short effort whoosh
    syn a 0.35 pinknoise bandpass 600 300 fade q 0.02 0.35 0.3
    syn b 0.35 sine 180-420 fade q 0.01 0.35 0.3
    mix m a b; emit "$n" m -3 ;;
  PickKey)        # one bright key clink
    ping a 3400 0.25 0; ping b 4600 0.2 0.04; syn c 0.02 whitenoise highpass 4000
    mix m a b c; emit "$n" m -3 ;;
  OpenDoorKey)    # key turning in the lock: two clacks and a short squeak
    syn a 0.05 whitenoise bandpass 2500 800 fade l 0 0.05 0.05
    syn b 0.06 whitenoise bandpass 1800 600 fade l 0 0.06 0.06; at b 0.25
    syn c 0.35 sawtooth 700-950 bandpass 1200 400 fade q 0.05 0.35 0.2; at c 0.4
    mix m a b c; emit "$n" m -3 ;;
  OpenDoorNotKey) # a push button and the latch giving way
    syn a 0.1 square 1200 fade l 0 0.1 0.1
    syn b 0.25 brownnoise lowpass 400 fade l 0 0.25 0.24; at b 0.18
    syn c 0.04 whitenoise bandpass 2000 600; at c 0.18
    mix m a b c; emit "$n" m -3 ;;
  NotOpenDoorKey) # refused: two low buzzes and a locked rattle
    syn a 0.14 square 98 lowpass 1500 fade t 0.005 0.14 0.03
    syn b 0.14 square 92 lowpass 1500 fade t 0.005 0.14 0.03; at b 0.2
    syn c 0.3 whitenoise bandpass 1200 500 tremolo 25 90 fade l 0 0.3 0.3
    mix m a b c; emit "$n" m -3 ;;
  OpenDoor)       # a long wooden door creak
    syn a 1.3 sawtooth 180-420 bandpass 900 600 tremolo 17 70 fade q 0.1 1.3 0.4
    syn b 1.3 sawtooth 260-520 bandpass 1400 500 tremolo 23 60 fade q 0.2 1.3 0.5
    mix m a b; emit "$n" m -3 ;;
  CorrectCheckLamp) # a clear "right" ding
    ping a 1318.5 0.6 0; ping b 1975.5 0.5 0.08
    mix m a b; emit "$n" m -3 reverb 30 trim 0 0.8 ;;
  ColliderItem)   # a hollow bonk
    syn a 0.3 sine 170-70 fade l 0 0.3 0.28
    syn b 0.05 pinknoise lowpass 2000 fade l 0 0.05 0.05
    mix m a b; emit "$n" m -3 ;;
  KangarooAttack) # growl and swipe
    syn a 0.9 sawtooth 70-55 lowpass 500 tremolo 28 80 overdrive 20 fade q 0.05 0.9 0.3
    syn b 0.25 whitenoise bandpass 2500 2000 fade q 0.02 0.25 0.15; at b 0.5
    mix m a b; emit "$n" m -3 ;;
  KangarooStep)   # heavy hop landing
    syn a 0.35 sine 65-35 fade l 0 0.35 0.33
    syn b 0.25 brownnoise lowpass 200 fade l 0 0.25 0.24
    mix m a b; emit "$n" m -3 ;;
  ReleaseBatteriesTrolley) # battery snapped in, power rising
    syn a 0.05 whitenoise bandpass 2000 600
    syn b 0.7 sine 200-900 tremolo 40 30 fade q 0.05 0.7 0.2; at b 0.08
    mix m a b; emit "$n" m -3 ;;
  ClickButton3D)  # chunky mechanical switch
    syn a 0.03 whitenoise bandpass 3000 1000
    syn b 0.1 sine 1900 fade l 0 0.1 0.1
    syn c 0.03 whitenoise bandpass 1500 600; at c 0.06
    mix m a b c; emit "$n" m -3 ;;
  TrainStart)     # brakes release with a hiss, wheels start turning, a short horn
    syn a 1.4 whitenoise highpass 3000 fade q 0.01 0.6 0.5
    syn b 1.4 brownnoise lowpass 250 fade q 0.6 1.4 0.3
    syn c 0.5 sawtooth 311 lowpass 1500 fade q 0.05 0.5 0.1; at c 0.7
    syn d 0.5 sawtooth 370 lowpass 1500 fade q 0.05 0.5 0.1; at d 0.7
    mix m a b c d; emit "$n" m -3 trim 0 1.45 ;;
  KangarooBreakDoor) # splintering wood
    syn a 0.9 whitenoise lowpass 3000 fade l 0 0.9 0.85
    syn b 0.4 sine 80-40 fade l 0 0.4 0.38
    syn c 0.3 pinknoise bandpass 700 300 tremolo 30 80 fade l 0 0.3 0.3; at c 0.15
    mix m a b c; emit "$n" m -3 ;;
  AttackJester)   # a wobbling cackle and a slash
    syn a 0.8 square 520-380 tremolo 9 100 lowpass 2500 fade q 0.02 0.8 0.2
    syn b 0.2 whitenoise bandpass 3000 2500 fade q 0.01 0.2 0.15; at b 0.6
    mix m a b; emit "$n" m -3 ;;
  TrainImpact)    # a heavy crash with a ringing metal tail
    syn a 1.4 brownnoise lowpass 800 fade l 0 1.4 1.35
    syn b 0.6 whitenoise fade l 0 0.6 0.58
    ping c 430 1.2 0.02; ping d 617 1.0 0.03
    mix m a b c d; emit "$n" m -2 trim 0 1.45 ;;
  TrainNormalRun) # rumble with the wheel clack of the rail joints, looped
    syn r 2.0 brownnoise lowpass 200 tremolo 3 20
    syn k1 0.06 pinknoise bandpass 1200 600 fade l 0 0.06 0.06
    cp "$TMP/k1.wav" "$TMP/k2.wav"; cp "$TMP/k1.wav" "$TMP/k3.wav"; cp "$TMP/k1.wav" "$TMP/k4.wav"
    at k2 0.18; at k3 1.0; at k4 1.18
    mix m r k1 k2 k3 k4; loop_edges m; emit "$n" m -3 trim 0 2.0 ;;
  JumpScareJester) # a dissonant screech
    syn a 1.2 sawtooth 800-1400 overdrive 30 fade t 0 1.2 0.6
    syn b 1.2 sawtooth 845-1480 overdrive 30 fade t 0 1.2 0.6
    syn c 1.2 whitenoise highpass 2000 fade t 0 1.2 0.8
    mix m a b c; emit "$n" m -1 ;;
  StreeringWheel) # a wheel ratchet turning, looped
    for i in 0 1 2 3 4 5 6 7 8 9; do
      syn "t$i" 0.03 whitenoise bandpass 2200 900 fade l 0 0.03 0.03; at "t$i" "0.$i"
    done
    syn c 1.0 sawtooth 150 bandpass 400 200 tremolo 5 40
    mix m t0 t1 t2 t3 t4 t5 t6 t7 t8 t9 c; loop_edges m; emit "$n" m -3 trim 0 1.0 ;;
  JesterPurpleAttack) # low warped swoop
    syn a 0.9 square 300-90 tremolo 14 90 lowpass 1200 fade q 0.02 0.9 0.3
    syn b 0.9 sine 150-45 fade q 0.02 0.9 0.3
    mix m a b; emit "$n" m -3 ;;
  JesterGreenAttack) # high warped swoop
    syn a 0.9 square 500-1300 tremolo 14 90 lowpass 4000 fade q 0.02 0.9 0.3
    syn b 0.9 sine 1000-2600 fade q 0.02 0.9 0.3
    mix m a b; emit "$n" m -3 ;;
  PrepareKillPlayer) # a tense pulsing drone, looped until the pounce
    syn a 2.0 sawtooth 55 lowpass 600 tremolo 4 60
    syn b 2.0 sawtooth 58.3 lowpass 600 tremolo 4 60
    syn c 2.0 sine 880 tremolo 8 90 gain -12
    mix m a b c; loop_edges m; emit "$n" m -3 ;;
  FlowerKill)     # a wet snap and a gulp
    syn a 0.15 whitenoise bandpass 1500 800 fade l 0 0.15 0.14
    syn b 0.45 square 220-60 lowpass 800 fade l 0 0.45 0.4; at b 0.08
    mix m a b; emit "$n" m -3 ;;
  ReleaseFlower)  # a soft shimmer as the flower is set in the vase
    ping a 1568 0.5 0; ping b 2093 0.5 0.1; ping c 2637 0.5 0.2; ping d 3136 0.5 0.3
    mix m a b c d; emit "$n" m -4 reverb 60 trim 0 1.1 ;;
  MoveDoorMaze)   # a heavy maze wall sliding on stone
    syn a 1.4 brownnoise lowpass 350 tremolo 6 70 fade q 0.2 1.4 0.4
    syn b 1.4 sine 40 fade q 0.2 1.4 0.4
    syn c 1.4 pinknoise bandpass 250 100 fade q 0.2 1.4 0.4
    mix m a b c; emit "$n" m -3 ;;
  JesterDisplayRoomFlower) # a music-box figure falling into a minor key
    ping a 1046.5 0.4 0; ping b 987.8 0.4 0.22; ping c 830.6 0.4 0.44; ping d 659.3 0.6 0.66
    ping e 622.3 0.7 0.88; mix m a b c d e; emit "$n" m -3 reverb 50 trim 0 1.45 ;;
  BGMJesterRoomFlower) # eerie music-box waltz over a low drone, looped
    local notes=(659.3 783.99 987.8 659.3 783.99 987.8 622.3 739.99 987.8 587.3 698.5 880
                 659.3 783.99 987.8 523.3 659.3 783.99)
    local parts=() i=0
    for f in "${notes[@]}"; do
      ping "n$i" "$f" 0.55 0; fx "n$i" pad "$(awk "BEGIN{print $i*0.6}")" 0; parts+=("n$i"); i=$((i+1))
    done
    syn d 11.0 sine 82.4 tremolo 0.3 40
    syn e 11.0 sine 123.5 tremolo 0.2 50 gain -6
    mix m "${parts[@]}" d e; loop_edges m; emit "$n" m -6 reverb 40 trim 0 11.0 ;;
  BGMJesterRoomLeaf) # darker room: a slow heartbeat pulse under a detuned drone, looped
    syn d 12.0 sawtooth 49 lowpass 300 tremolo 0.25 60
    syn e 12.0 sawtooth 51.9 lowpass 300 tremolo 0.17 60
    local beats=() i=0
    for t in 0 0.3 1.5 1.8 3 3.3 4.5 4.8 6 6.3 7.5 7.8 9 9.3 10.5 10.8; do
      syn "b$i" 0.2 sine 60-40 fade l 0 0.2 0.2; at "b$i" "$t"; beats+=("b$i"); i=$((i+1))
    done
    mix m d e "${beats[@]}"; loop_edges m; emit "$n" m -6 trim 0 12.0 ;;
  MoveSlide)      # sliding down a chute, looped
    syn a 2.0 pinknoise bandpass 800 500 tremolo 1.5 40
    syn b 2.0 brownnoise lowpass 300 tremolo 11 30
    mix m a b; loop_edges m; emit "$n" m -3 ;;
  KangarooColliderTrain) # a body hitting the train: thud and a squeal
    syn a 0.4 sine 90-40 fade l 0 0.4 0.38
    syn b 0.4 brownnoise lowpass 600 fade l 0 0.4 0.38
    syn c 0.6 sawtooth 900-500 bandpass 900 300 fade q 0.05 0.6 0.3; at c 0.15
    mix m a b c; emit "$n" m -3 ;;
  SpikeAttackPlayer) # spikes punching out with a metal ring
    syn a 0.08 whitenoise highpass 1500 fade l 0 0.08 0.08
    ping b 1800 0.5 0.02; ping c 2450 0.4 0.03
    syn d 0.3 sine 120-50 fade l 0 0.3 0.28
    mix m a b c d; emit "$n" m -3 ;;
  RotLockCircle)  # a heavy dial turning notch by notch, looped while held
    for i in 0 1 2 3 4 5 6 7; do
      syn "t$i" 0.05 sine 600 fade l 0 0.05 0.05; at "t$i" "$(awk "BEGIN{print $i*0.125}")"
    done
    syn c 1.0 brownnoise lowpass 500 gain -10
    mix m t0 t1 t2 t3 t4 t5 t6 t7 c; loop_edges m; emit "$n" m -3 trim 0 1.0 ;;
  UnlockableLockCircle) # the lock gives: a deep clunk and a chime
    syn a 0.4 sine 110-60 fade l 0 0.4 0.38
    syn b 0.06 whitenoise bandpass 1500 700
    ping c 1046.5 0.7 0.25; ping d 1568 0.7 0.3
    mix m a b c d; emit "$n" m -3 reverb 30 trim 0 1.1 ;;
  CkeckUnlockLockCircle) # the dial is tried: a tock and a questioning tone
    syn a 0.08 sine 400 fade l 0 0.08 0.08
    syn b 0.25 sine 700-900 fade q 0.02 0.25 0.15; at b 0.1
    mix m a b; emit "$n" m -3 ;;
  WindBlow)       # a fan's wind gusting, looped
    syn a 3.0 pinknoise bandpass 500 400 tremolo 0.7 50
    syn b 3.0 whitenoise bandpass 1800 900 tremolo 0.4 70 gain -6
    mix m a b; loop_edges m; emit "$n" m -4 ;;
  Wipers)         # a lever thrown: swish and clack
    syn a 0.35 pinknoise bandpass 1200 900 fade q 0.1 0.35 0.2
    syn b 0.05 whitenoise bandpass 2000 800; at b 0.35
    syn c 0.15 sine 300 fade l 0 0.15 0.14; at c 0.35
    mix m a b c; emit "$n" m -3 ;;
  ActiveLight)    # a switch click and a fluorescent tube buzzing on
    syn a 0.03 whitenoise bandpass 2500 800
    syn b 0.6 square 100 lowpass 900 tremolo 12 80 fade q 0.02 0.6 0.2; at b 0.06
    mix m a b; emit "$n" m -3 ;;
  TokLockCircle)  # wooden tock
    syn a 0.15 sine 420 fade l 0 0.15 0.14
    syn b 0.02 pinknoise lowpass 1500
    mix m a b; emit "$n" m -3 ;;
  TikLockCircle)  # small bright tick
    syn a 0.08 sine 2600 fade l 0 0.08 0.08
    syn b 0.01 whitenoise highpass 3000
    mix m a b; emit "$n" m -3 ;;
  BrokenGlass)    # a pane shattering into shards
    syn a 0.5 whitenoise highpass 2500 fade l 0 0.5 0.48
    ping b 3900 0.3 0.02; ping c 5200 0.25 0.1; ping d 4400 0.3 0.2; ping e 6100 0.2 0.3
    ping f 3300 0.35 0.42; mix m a b c d e f; emit "$n" m -3 ;;
  DragDrawer)     # a wooden drawer scraping open, looped while it moves
    syn a 1.2 brownnoise bandpass 500 300 tremolo 19 70
    syn b 1.2 sawtooth 95 bandpass 600 300 tremolo 7 50 gain -6
    mix m a b; loop_edges m; emit "$n" m -3 ;;
  DischargeTestTube) # liquid draining with bubbles, looped
    syn a 1.5 brownnoise lowpass 700 tremolo 3 30
    local bubbles=() i=0
    for t in 0.05 0.22 0.4 0.51 0.73 0.9 1.04 1.21 1.35; do
      syn "u$i" 0.06 sine "$((300 + i * 47))-$((700 + i * 61))" fade q 0.005 0.06 0.03
      at "u$i" "$t"; bubbles+=("u$i"); i=$((i+1))
    done
    mix m a "${bubbles[@]}"; loop_edges m; emit "$n" m -3 trim 0 1.5 ;;
  SprayTestTube)  # a hissing spray
    syn a 0.8 whitenoise highpass 3500 fade q 0.02 0.8 0.4
    syn b 0.8 pinknoise bandpass 6000 2000 fade q 0.02 0.8 0.4
    mix m a b; emit "$n" m -4 ;;
  SharpThornPoke) # a thorn stabbing up
    syn a 0.04 whitenoise bandpass 4000 2000
    syn b 0.3 sine 1400-300 fade l 0 0.3 0.28
    syn c 0.2 brownnoise lowpass 300 fade l 0 0.2 0.2
    mix m a b c; emit "$n" m -3 ;;
  JumpingPoleFall) # a pole toppling with a whistle, then hitting the ground
    syn a 0.9 sine 900-250 fade q 0.05 0.9 0.1
    syn b 0.9 pinknoise bandpass 700 500 fade q 0.3 0.9 0.1
    syn c 0.45 brownnoise lowpass 250 fade l 0 0.45 0.44; at c 0.9
    syn d 0.35 sine 70-40 fade l 0 0.35 0.34; at d 0.9
    mix m a b c d; emit "$n" m -3 ;;
  *) no_recipe "$1" ;;
  esac
}

# ------------------------------------------------------------------------------------------ voice lines
# A low, slow narrator with a little room around it; the text matches the line shown on the HUD.
speak() {
  local n="$1" text="$2"
  espeak-ng -v en-us -s 140 -p 30 -a 160 -w "$TMP/v.wav" "$text"
  sox -R -V1 "$TMP/v.wav" -r "$RATE" -c 1 -C 1 "$OUT/$n.ogg" pitch -200 reverb 25 norm -2
}

make_speech() {
  case "$1" in
  map1VoiceC2) speak "$1" "Find 2 batteries for remote." ;;
  map1VoiceC3) speak "$1" "The last one, and can start play. Where are you, little battery?" ;;
  map1VoiceC5) speak "$1" "Ha... can reach things on high with this drone." ;;
  *) no_recipe "$1" ;;
  esac
}

# ------------------------------------------------------------------------------------------- music beds
# Dark ambient drones, 24 s, faded at both ends so the loop breathes rather than clicks.
make_music() {
  local n="$1" len=24
  case "$n" in
  BackGround)       # menu: an open fifth that swells and recedes, with distant air
    syn a "$len" sine 55 tremolo 0.11 40
    syn b "$len" sine 82.4 tremolo 0.07 50
    syn c "$len" sine 110.5 tremolo 0.05 70 gain -6
    syn d "$len" brownnoise lowpass 400 tremolo 0.09 60 gain -8
    syn e "$len" sine 659.3 tremolo 0.13 100 gain -20
    mix m a b c d e ;;
  BackGroundIngame) # play: a lower, unsettled drone with a slowly wandering tone
    syn a "$len" sawtooth 41.2 lowpass 250 tremolo 0.08 40
    syn b "$len" sawtooth 43.6 lowpass 250 tremolo 0.05 40
    syn c "$len" pinknoise bandpass 300 150 tremolo 0.15 70 gain -6
    syn d "$len" sine 300-270 tremolo 0.21 100 gain -18
    mix m a b c d ;;
  *) no_recipe "$1" ;;
  esac
  fx m fade q 2 0 2
  sox -R -V1 "$TMP/m.wav" -r "$RATE" -c 1 -C 0 "$OUT/$n.ogg" reverb 50 trim 0 "$len" norm -6
}

make_ui() {
  case "$1" in
  Click)  # a soft UI tick
    syn a 0.05 sine 1500 fade l 0 0.05 0.05
    syn b 0.015 whitenoise highpass 3000
    mix m a b; emit "$1" m -4 ;;
  *) no_recipe "$1" ;;
  esac
}

# ------------------------------------------------------------------------------------------------ main
declare -A wanted=()
for a in "$@"; do wanted["$a"]=1; done

section=""
made=0
while read -r name _rest; do
  case "$name" in
  ''|'#'*) continue ;;
  '['*']') section="${name//[\[\]]/}"; continue ;;
  esac
  if [ "$#" -gt 0 ] && [ -z "${wanted[$name]:-}" ]; then continue; fi
  rm -f "$TMP"/*
  case "$section" in
  effects) make_effect "$name" ;;
  speech)  make_speech "$name" ;;
  music)   make_music "$name" ;;
  ui)      make_ui "$name" ;;
  *) echo "make_sounds: '$name' is outside a known section" >&2; exit 1 ;;
  esac
  made=$((made + 1))
done < "$LIST"

echo "make_sounds: wrote $made sounds to $OUT"
