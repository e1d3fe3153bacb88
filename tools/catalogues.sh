#!/usr/bin/env bash
# The catalogues of the game's languages, in po/: island.pot, the template of every English text
# the game shows (taken by xgettext from the code's tr/trc/trn/trMark calls, the page's N_(...)
# words with the context "page", the art scripts' words(...) with the context "picture", and the
# texts of the menu entry and of the software centres' metainfo in packaging/ with the context
# "menu and software centre"), and one CODE.po a language.
#   tools/catalogues.sh           rewrites the template and merges it into every po/CODE.po
#   tools/catalogues.sh --check   fails when the template lacks a text of the code or keeps one the
#                                 code no longer has, or when a language lacks a translation
#   tools/catalogues.sh --new CODE   starts po/CODE.po for a new language
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# extract OUT: the template as the code and the art scripts are now.
extract() {
  local code=() page=() art=() package=()
  mapfile -t code < <(find game app web -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  mapfile -t page < <(find web/page -name '*.js' | LC_ALL=C sort)
  mapfile -t art < <(find tools/art -name '*.py' | LC_ALL=C sort)
  mapfile -t package < <(find packaging -name '*.desktop.in' -o -name '*.metainfo.xml.in' | LC_ALL=C sort)
  xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 \
    --keyword=trMark --add-comments=TRANSLATORS: --package-name="Island Survival" --msgid-bugs-address=none \
    --add-location=file --sort-by-file --output="$work/code.pot" "${code[@]}"
  xgettext --from-code=UTF-8 --language=JavaScript --keyword= --keyword=N_ --add-comments=TRANSLATORS: \
    --omit-header --add-location=file --sort-by-file --output="$work/page.pot" "${page[@]}"
  xgettext --from-code=UTF-8 --language=Python --keyword= --keyword=words --add-comments=TRANSLATORS: \
    --omit-header --add-location=file --sort-by-file --output="$work/art.pot" "${art[@]}"
  # xgettext knows desktop entries and AppStream metainfo by their names (their .in aside).
  xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: \
    --omit-header --add-location=file --sort-by-file --output="$work/package.pot" "${package[@]}"
  # The page's words, those drawn into pictures and those of the package have a context ("page",
  # "picture", "menu and software centre"): a translator sees where they go, and the game's labels
  # never show them. (packaging/merge_translations.cmake takes the package's back out of it.)
  local parts=("$work/code.pot")
  for part in page:page art:picture "package:menu and software centre"; do
    [ -f "$work/${part%%:*}.pot" ] || continue
    awk -v context="${part#*:}" '/^msgid / { print "msgctxt \"" context "\"" } { print }' "$work/${part%%:*}.pot" \
      > "$work/${part%%:*}_in_context.pot"
    parts+=("$work/${part%%:*}_in_context.pot")
  done
  msgcat --use-first --sort-by-file --output-file="$work/all.pot" "${parts[@]}"
  # A creation date would change the file on every run.
  grep -v '^"POT-Creation-Date: ' "$work/all.pot" |
    sed '1s/.*/# Every text Island Survival shows, in English: the template of its catalogues./' > "$1"
}

case "${1:-}" in
  "")
    extract po/island.pot
    for po in po/*.po; do
      [ -e "$po" ] || continue
      msgmerge --quiet --update --backup=off --previous --add-location=file "$po" po/island.pot
    done
    ;;
  --check)
    extract "$work/now.pot"
    status=0 current=yes
    # Both ways, so that the message lists what is missing and what is stale at once.
    msgcmp --use-untranslated "$work/now.pot" po/island.pot 2> "$work/stale" || current=""
    msgcmp --use-untranslated po/island.pot "$work/now.pot" 2> "$work/missing" || current=""
    if [ -z "$current" ]; then
      echo "po/island.pot is not the code's texts; run tools/catalogues.sh and translate what it adds:" >&2
      sed 's/^/  /' "$work/missing" "$work/stale" >&2
      status=1
    fi
    for po in po/*.po; do
      [ -e "$po" ] || continue
      if ! msgcmp "$po" po/island.pot 2> "$work/untranslated"; then
        echo "$po lacks translations (untranslated or fuzzy):" >&2
        sed 's/^/  /' "$work/untranslated" >&2
        status=1
      fi
    done
    exit $status
    ;;
  --new)
    code=${2:?"--new needs a language code such as it or pt_BR"}
    msginit --no-translator --locale="$code.UTF-8" --input=po/island.pot --output-file="po/$code.po"
    echo "po/$code.po: translate it, then rebuild; the game finds it as --lang $code"
    ;;
  *)
    echo "usage: tools/catalogues.sh [--check | --new CODE]" >&2
    exit 2
    ;;
esac
