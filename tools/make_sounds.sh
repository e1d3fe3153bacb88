#!/usr/bin/env bash
# Makes every sound of the game with sox: the background music loop and the
# effects (taps, coins, water, weather, boat, character), written as Ogg
# Vorbis into assets/sounds/ under the names the game asks for ("tap
# button.mp3" is found as "tap button.ogg").
#
# Rerun after changing a recipe:   tools/make_sounds.sh [output-dir]
# Needs Debian's sox and libsox-fmt-all (plus bash and awk). The output is
# repeatable: sox -R seeds the noise the same way every run.
set -euo pipefail

OUT=${1:-"$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"}
RATE=44100
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# Working files are 32-bit float so mixing stages keep their precision.
wav() { echo "$WORK/$1.wav"; }

# calc EXPR : arithmetic with fractions, for lengths in seconds.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# synth NAME EFFECTS... : renders sox effects from silence into a working file.
synth() {
    local name=$1; shift
    sox -R -r "$RATE" -c 1 -n -e floating-point -b 32 "$(wav "$name")" "$@"
}

# shape IN OUT EFFECTS... : runs a working file through more effects.
shape() {
    local in=$1 out=$2; shift 2
    sox -R "$(wav "$in")" -e floating-point -b 32 "$(wav "$out")" "$@"
}

# mix OUT IN... : sums working files at their own levels (longest one wins).
mix() {
    local out=$1; shift
    local args=() name
    for name in "$@"; do args+=(-v 1 "$(wav "$name")"); done
    if [ $# -eq 1 ]; then
        cp "$(wav "$1")" "$(wav "$out")"
    else
        sox -R -m "${args[@]}" -e floating-point -b 32 "$(wav "$out")"
    fi
}

# loopXfade IN OUT LENGTH XFADE : folds the last XFADE seconds of IN (which
# must be LENGTH+XFADE long) over its head with equal-power fades, so noise
# loops play on without a seam.
loopXfade() {
    local in=$1 out=$2 len=$3 xf=$4
    shape "$in" "$out.head" trim 0 "$len" fade q "$xf"
    shape "$in" "$out.tail" trim "$len" "$xf" fade q 0 -0 "$xf"
    mix "$out" "$out.head" "$out.tail"
}

# rotateToZero IN OUT [WITHIN] : turns a seamless loop round so it starts
# at its quietest pair of samples (searching the first WITHIN samples, or
# all of it), so the first play starts without a click.
rotateToZero() {
    local in=$1 out=$2 search=() at
    [ $# -ge 3 ] && search=(trim 0 "${3}s")
    at=$(sox "$(wav "$in")" -t dat - "${search[@]}" | awk '
        /^;/ { next }
        {
            level = 0
            for (c = 2; c <= NF; c++) level += ($c < 0 ? -$c : $c)
            if (n > 0 && (best == "" || level + prev < bestLevel)) {
                best = n; bestLevel = level + prev
            }
            prev = level; n++
        }
        END { print (best == "" ? 0 : best) }')
    shape "$in" "$out.from" trim "${at}s"
    shape "$in" "$out.upto" trim 0 "${at}s"
    sox -R "$(wav "$out.from")" "$(wav "$out.upto")" "$(wav "$out")"
}

# publish IN GAME_NAME [QUALITY] : peaks at -3 dBFS and encodes to Vorbis.
publish() {
    local in=$1 name=$2 quality=${3:-4}
    sox -R "$(wav "$in")" -C "$quality" "$OUT/$name.ogg" gain -n -3
}

# publishShot IN GAME_NAME : as publish, for one-shot effects; a few ms of
# silence either side keep the codec's ringing off the first and last samples.
publishShot() {
    shape "$1" "$1.padded" pad 0.003 0.012
    publish "$1.padded" "$2"
}

# ---------------------------------------------------------------- effects

makeTap() {
    synth tap.tone synth 0.03 sine 1400:700 gain -10 fade q 0.002 -0 0.026
    synth tap.noise synth 0.03 pinknoise gain -24 highpass 2000 fade q 0.001 -0 0.02
    mix tap tap.tone tap.noise
    publishShot tap "tap button"
}

makeCoin() {
    synth coin.1 synth 0.09 square B5 gain -18 lowpass 4000 lowpass 6000 fade q 0.003 -0 0.05
    synth coin.2 synth 0.32 square E6 gain -18 lowpass 5000 lowpass 7000 fade l 0.003 -0 0.3
    shape coin.2 coin.2p pad 0.08
    mix coin coin.1 coin.2p
    publishShot coin "Coin collect"
}

makeReward() {
    local notes=(C6 E6 G6 C7 E7) i=0 parts=() note len
    for note in "${notes[@]}"; do
        len=0.5
        [ "$note" = E7 ] && len=0.9
        synth "reward.$i.raw" synth "$len" triangle "$note" synth "$len" sine mix "$note" \
            gain -16 fade l 0.004 -0 "$len"
        shape "reward.$i.raw" "reward.$i" pad "$(calc "$i * 0.075")"
        parts+=("reward.$i")
        i=$((i + 1))
    done
    synth reward.sparkle synth 0.7 whitenoise gain -42 highpass 7000 fade h 0.2 -0 0.5
    shape reward.sparkle reward.sparkle.p pad 0.3
    mix reward.dry "${parts[@]}" reward.sparkle.p
    shape reward.dry reward pad 0 0.5 reverb 40 50 60 100 0 -6
    publishShot reward "Reward_Collect"
}

makeWaterPut() {
    synth water.splash synth 0.5 whitenoise gain -14 lowpass 3500 highpass 400 fade q 0.004 -0 0.45
    synth water.bloop synth 0.14 sine 260/900 gain -12 fade h 0.01 -0 0.1
    shape water.bloop water.bloop.p pad 0.03
    synth water.drops synth 0.3 sine 1200/1800 gain -22 fade h 0.005 -0 0.28
    shape water.drops water.drops.p pad 0.18
    mix water water.splash water.bloop.p water.drops.p
    publishShot water "WaterPut"
}

makeLog() {
    synth log.body synth 0.22 sine 190:140 gain -8 fade l 0.002 -0 0.21
    synth log.overtone synth 0.08 sine 520:430 gain -16 fade l 0.001 -0 0.08
    synth log.knock synth 0.03 whitenoise gain -12 bandpass 1600 1q fade q 0.001 -0 0.028
    mix log log.body log.overtone log.knock
    publishShot log "LogCollect"
}

makeFall() {
    synth fall.raw synth 1.1 sine 1700/380 synth 1.1 sine fmod 6 gain -10 fade h 0.03 -0 0.35
    shape fall.raw fall pad 0 0.05
    publishShot fall "Character_Fall"
}

makeJump() {
    synth jump.raw synth 0.28 triangle 180/720 gain -12 lowpass 2500 \
        tremolo 28 35 fade q 0.005 -0 0.12
    publishShot jump.raw "Jump_Character"
}

makeFishDeath() {
    synth fish.noise synth 0.2 brownnoise gain -6 lowpass 1400 fade q 0.002 -0 0.18
    synth fish.drop synth 0.16 sine 420/70 gain -14 fade h 0.003 -0 0.12
    mix fish fish.noise fish.drop
    publishShot fish "Fish_deth"
}

makeWhoosh() {
    synth whoosh.raw synth 1.45 pinknoise gain -10 bandpass 900 0.7q highpass 250 \
        trim 1 phaser 0.8 0.74 3 0.4 1.5 -t fade h 0.22 0.45 0.2
    publishShot whoosh.raw "object out"
}

makeTsunami() {
    synth tsu.roar synth 5 brownnoise gain -4 lowpass 900 trim 1 fade p 3.4 -0 0.6
    synth tsu.hiss synth 5 pinknoise gain -20 highpass 1500 lowpass 6000 trim 1 fade p 3.6 -0 0.4
    synth tsu.rumble synth 4 sine 38/80 gain -12 fade t 3 -0 0.6
    mix tsu tsu.roar tsu.hiss tsu.rumble
    publishShot tsu "Tsunami_snd"
}

makeThunder() {
    synth thunder.crack synth 1.8 whitenoise gain -14 lowpass 2500 trim 1 fade l 0.004 -0 0.8
    synth thunder.roll synth 6 brownnoise gain -2 lowpass 220 lowpass 220 trim 1 \
        tremolo 1.3 40 fade q 0.08 -0 4.2
    synth thunder.echo synth 3.5 brownnoise gain -6 lowpass 160 trim 1 fade h 0.6 -0 1.8
    shape thunder.echo thunder.echo.p pad 1.6
    mix thunder.dry thunder.crack thunder.roll thunder.echo.p
    # soft edges so the storm loop breathes instead of cutting
    shape thunder.dry thunder fade q 0.05 5 0.6
    publish thunder "Thunder_Sound1"
}

# ------------------------------------------------------------ loops

makeRain() {
    # one second of lead-in lets the filters settle before the loop window
    synth rain.bed synth 5.6 pinknoise gain -12 highpass 400 lowpass 5000 trim 1
    synth rain.patter synth 5.6 whitenoise gain -26 bandpass 4000 1q lowpass 9000 trim 1 tremolo 9 40
    mix rain.raw rain.bed rain.patter
    loopXfade rain.raw rain.loop 4 0.6
    rotateToZero rain.loop rain
    publish rain "rain_Snd"
}

makeBoatWater() {
    # two swells (and four laps) every three seconds, so the fold lands in phase
    synth bwater.bed synth 4.6 brownnoise gain -6 lowpass 700 highpass 80 trim 1 tremolo 0.6667 60
    synth bwater.lap synth 4.6 pinknoise gain -20 bandpass 1800 1q trim 1 tremolo 1.3333 80
    mix bwater.raw bwater.bed bwater.lap
    loopXfade bwater.raw bwater.loop 3 0.5
    rotateToZero bwater.loop bwater
    publish bwater "boat_water" 6
}

makeBoatEngine() {
    # Every part repeats a whole number of times in three seconds (55 Hz,
    # 110 Hz, 7 putts per second) and the filters settle during a one-second
    # lead-in, so the trimmed window repeats sample for sample.
    synth engine.hum synth 4 sawtooth 55 gain -8 lowpass 300 trim 1 3
    synth engine.over synth 4 square 110 gain -20 lowpass 500 trim 1 3
    mix engine.tone engine.hum engine.over
    shape engine.tone engine.raw synth 3 sine amod 7 0 75
    publish engine.raw "boat_engine"
}

# ------------------------------------------------------------ music

BEAT=31752                 # samples per beat: 0.72 s, about 83 bpm
EIGHTH=$((BEAT / 2))
BAR=$((BEAT * 4))
LOOP=$((BAR * 4))          # four bars, 11.52 s

# note NAME START_SAMPLES LEN_SECONDS WAVE FREQ LEVEL_DB ATTACK RELEASE
note() {
    local name=$1 start=$2 len=$3 wave=$4 freq=$5 level=$6 attack=$7 release=$8
    synth "$name.raw" synth "$len" "$wave" "$freq" gain "$level" \
        fade h "$attack" -0 "$release"
    shape "$name.raw" "$name" pad "${start}s"
}

makeMusic() {
    local parts=() i=0 pos=0 token pitch eighths secs bar beat chord tone padLen

    # Gentle C major pentatonic tune, in NOTE:EIGHTHS (R is a rest).
    local melody="E5:2 G5:1 A5:1 G5:2 E5:2
                  C5:2 D5:1 E5:1 A4:4
                  C5:2 A4:1 C5:1 D5:2 E5:1 G5:1
                  D5:3 C5:1 D5:2 R:2"
    for token in $melody; do
        pitch=${token%%:*}
        eighths=${token##*:}
        if [ "$pitch" != R ]; then
            secs=$(calc "$eighths * $EIGHTH / $RATE + 0.35")
            note "mel.$i" "$pos" "$secs" triangle "$pitch" -20 0.008 "$secs"
            note "mel.$i.oct" "$pos" 0.3 sine "$pitch" -30 0.004 0.3
            parts+=("mel.$i" "mel.$i.oct")
        fi
        pos=$((pos + eighths * EIGHTH))
        i=$((i + 1))
    done

    # Soft pads: each chord swells in and rings past its bar into the next.
    local chords=("C3 E3 G3" "A2 C3 E3" "F2 A2 C3" "G2 B2 D3")
    local roots=(C2 A1 F1 G1)
    padLen=$(calc "$BAR / $RATE + 0.8")
    for bar in 0 1 2 3; do
        chord=${chords[$bar]}
        for tone in $chord; do
            note "pad.$bar.$tone" $((bar * BAR)) "$padLen" sine "$tone" -26 0.5 1.4
            parts+=("pad.$bar.$tone")
        done
        for beat in 0 2; do
            note "bass.$bar.$beat" $((bar * BAR + beat * BEAT)) 1.2 sine "${roots[$bar]}" -16 0.01 1.1
            note "bass.$bar.$beat.h" $((bar * BAR + beat * BEAT)) 0.6 triangle "${roots[$bar]}" -30 0.01 0.6
            parts+=("bass.$bar.$beat" "bass.$bar.$beat.h")
        done
    done

    # Render with room for the reverb tail, then fold everything past the
    # loop end back over the start: the loop joins exactly as it would if
    # the piece kept playing.
    mix music.dry "${parts[@]}"
    shape music.dry music.wet pad 0 3 channels 2 reverb 55 50 80 100 10
    shape music.wet music.head trim 0 "${LOOP}s"
    shape music.wet music.tail trim "${LOOP}s"
    mix music.loop music.head music.tail
    rotateToZero music.loop music $((RATE / 50))
    publish music "Island_GameBG" 3
}

makeTap
makeCoin
makeReward
makeWaterPut
makeLog
makeFall
makeJump
makeFishDeath
makeWhoosh
makeTsunami
makeThunder
makeRain
makeBoatWater
makeBoatEngine
makeMusic
echo "sounds written to $OUT"
