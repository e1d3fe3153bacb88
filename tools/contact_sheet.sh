#!/usr/bin/env bash
# Plays the scripted runs of tools/contact_sheet/AREA/*.txt headless, each taking screenshots of
# the screens it passes, and lays every area's screenshots out as one labelled sheet, AREA.png.
#   tools/contact_sheet.sh [--lang CODE]... [--all-languages] [OUT_DIR]   (default build/contact_sheet)
# English goes to OUT_DIR, each language asked for to OUT_DIR/CODE (--lang de, --all-languages:
# every one of po/). A run's "# seed: N" line seeds it (default 1); its "# store: TYPE KEY VALUE"
# lines are the saved game it starts from (none: a first launch). "@SHOTS@" in a run stands for its
# area's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
languages=() out_arg=""
while [ $# -gt 0 ]; do
  case "$1" in
    --lang) languages+=("${2:?--lang needs a language code}"); shift 2 ;;
    --all-languages)
      languages+=(en)
      for po in po/*.po; do languages+=("$(basename "$po" .po)"); done
      shift ;;
    *) out_arg=$1; shift ;;
  esac
done
[ ${#languages[@]} -gt 0 ] || languages=(en)
out=$(realpath -m "${out_arg:-build/contact_sheet}")

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DISLAND_BENCH=OFF >/dev/null
cmake --build build -j"${JOBS:-4}" --target island >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for language in "${languages[@]}"; do
  sheets=$out
  [ "$language" = en ] || sheets=$out/$language
  for area in tools/contact_sheet/*/; do
    shots="$sheets/$(basename "$area")"
    rm -rf "$shots"
    mkdir -p "$shots"
    for run in "$area"*.txt; do
      seed=$(sed -n 's/^# seed: //p' "$run" | head -n 1)
      rm -f "$work/settings.dat"
      if grep -q '^# store: ' "$run"; then
        { echo "island-settings 1"; sed -n 's/^# store: //p' "$run"; } > "$work/settings.dat"
      fi
      sed "s|@SHOTS@|$shots|g" "$run" > "$work/script.txt"
      if ! build/island --headless --seed "${seed:-1}" --store "$work/settings.dat" --lang "$language" \
          --script "$work/script.txt" > /dev/null 2> "$work/log"; then
        echo "$run ($language): the run failed; its sheet misses the shots after that point" >&2
        grep -v '^warning: settings value' "$work/log" | tail -n 3 >&2
        failed=1
      fi
    done
  done
  /usr/bin/python3 tools/contact_sheet.py "$sheets"
done
exit $failed
