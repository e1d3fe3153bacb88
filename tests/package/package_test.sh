#!/usr/bin/env bash
# The Debian package checked with Debian's own tools, then installed, played and removed:
#   tests/package/package_test.sh DEB          (./run test runs it on ./run package's package)
# Its menu entry and software-centre metadata must validate as installed and carry every language
# of po/ (the game's name as its window title gives it), lintian must find no error in it, its
# manual must name every option --help names, and its changelog must give its version. As root
# it is installed with dpkg, and purged at the end without leaving a file behind; otherwise (or
# when a package of that name is installed already, which it leaves alone) it is unpacked with
# dpkg-deb into a folder of its own. Either way island-survival is run by name from PATH: --help,
# --version, and a short headless game from a first launch on a store in a temporary folder,
# which must end well and warn of no missing asset.
set -euo pipefail

deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
installed=""

say() { echo "package test: $*"; }
fail() {
  echo "package test: FAILED: $*" >&2
  exit 1
}

# dpkg gives up at once while someone else holds its lock (an apt-get of another build); wait.
with_dpkg() {
  local tries=0 log="$work/dpkg.log"
  until dpkg "$@" >"$log" 2>&1; do
    if ! grep -q "lock" "$log" || [ $((tries += 1)) -gt 120 ]; then
      cat "$log" >&2
      return 1
    fi
    sleep 1
  done
}

finish() {
  local code=$?
  if [ -n "$installed" ]; then with_dpkg --purge "$package" || code=1; fi
  rm -rf "$work"
  exit "$code"
}
trap finish EXIT

package=$(dpkg-deb --field "$deb" Package)
version=$(dpkg-deb --field "$deb" Version)
say "$package $version ($deb)"

# ---------------------------------------------------------------- what it holds
dpkg-deb --extract "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/$package.desktop" || fail "the desktop entry"
# The metainfo, with the desktop entry and icon it names, as installed; no issue but pedantic ones.
appstreamcli validate-tree --no-net --strict "$work/unpacked" || fail "the AppStream metainfo"
lintian_flags=(--fail-on error --display-info)
[ "$(id -u)" -ne 0 ] || lintian_flags+=(--allow-root)
lintian "${lintian_flags[@]}" "$deb" || fail "lintian found errors"

# Both speak every language of the game's catalogues: each text of the entry and of the metainfo
# has its translation, and the game's name is the one the game's own window title gives it.
entry="$work/unpacked/usr/share/applications/$package.desktop"
metainfo=$(echo "$work/unpacked/usr/share/metainfo/"*.metainfo.xml)
languages=()
for po in "$here"/../../po/*.po; do
  code=$(basename "$po" .po)
  languages+=("$code")
  title=$(msggrep --msgctxt --fixed-strings --regexp="window title" "$po" | msgattrib --no-wrap --no-obsolete |
            sed -n '/^msgid "Island Survival"$/{n;s/^msgstr "\(.*\)"$/\1/p}')
  [ -n "$title" ] || fail "$po does not translate the window title"
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$code\]=." "$entry" || fail "the desktop entry has no $key[$code]"
  done
  grep -qxF "Name[$code]=$title" "$entry" || fail "the desktop entry's Name[$code] is not the window's \"$title\""
  grep -qF "<name xml:lang=\"$code\">$title</name>" "$metainfo" \
    || fail "the metainfo's name in $code is not the window's \"$title\""
  for element in name summary p li caption; do
    english=$(grep -o "<$element>" "$metainfo" | wc -l)
    translated=$(grep -o "<$element xml:lang=\"$code\">" "$metainfo" | wc -l)
    [ "$english" -gt 0 ] && [ "$translated" -eq "$english" ] \
      || fail "the metainfo has $translated <$element> in $code for $english in English"
  done
done
say "menu entry and metainfo in ${languages[*]}"

changelog="$here/../../packaging/changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] \
  || fail "packaging/changelog's latest entry is not for version $version"
[ "$(dpkg-parsechangelog -l "$changelog" -S Maintainer)" = "$(dpkg-deb --field "$deb" Maintainer)" ] \
  || fail "packaging/changelog's latest entry is not signed by the package's maintainer"

# ---------------------------------------------------------------- install
if [ "$(id -u)" -eq 0 ]; then
  # One install of this package at a time on this machine, whoever's test it is.
  exec 9>/tmp/island-survival-package-test.lock
  flock 9
fi
if [ "$(id -u)" -eq 0 ] && ! dpkg-query --show --showformat='${Status}' "$package" 2>/dev/null | grep -q installed; then
  say "installing with dpkg"
  dpkg-deb --contents "$deb" | awk '{ print substr($0, index($0, "./") + 1) }' | grep -v '/$' >"$work/files"
  installed=yes
  with_dpkg --install "$deb" || fail "dpkg could not install the package"
  # Where a login shell of Debian finds games.
  case ":$PATH:" in *:/usr/games:*) ;; *) PATH="$PATH:/usr/games" ;; esac
  want=/usr/games/island-survival
else
  say "not installing (not root, or $package is installed already): running it unpacked"
  PATH="$work/unpacked/usr/games:$PATH"
  want="$work/unpacked/usr/games/island-survival"
fi
[ "$(command -v island-survival)" = "$want" ] || fail "island-survival on PATH is $(command -v island-survival), not $want"

# ---------------------------------------------------------------- play
island-survival --help >"$work/help" || fail "--help exits with $?"
grep -q "^usage: island-survival " "$work/help" || fail "--help does not print the usage: $(cat "$work/help")"
man_page=$(zcat "$work/unpacked/usr/share/man/man6/$package.6.gz" | sed 's/\\-/-/g')
for option in $(grep -o -- '--[a-z]*' "$work/help" | sort -u); do
  grep -q -- "$option" <<<"$man_page" || fail "the manual does not describe $option"
done
[ "$(island-survival --version)" = "Island Survival $version" ] \
  || fail "--version prints \"$(island-survival --version)\", not the package's version $version"

mkdir "$work/game"
if ! (cd "$work/game" && island-survival --headless --seed 1 --store "$work/game/settings.dat" \
        --script "$here/short_game.txt" >"$work/game/out" 2>"$work/game/err"); then
  cat "$work/game/err" >&2
  fail "the short game did not end well"
fi
if grep -E "missing |could not be decoded|not a readable" "$work/game/err" >&2; then
  fail "the game did not find every asset"
fi
grep -qx "int ILG_Day 2" "$work/game/settings.dat" || fail "the store does not hold the day the water task passed"
[ -s "$work/game/island.png" ] || fail "the game wrote no screenshot"
say "played: $(wc -l <"$work/game/out") lines out, nothing missing"
# The compiled catalogues are installed with the assets: the same start in German.
printf 'until Story_View_1 3\nwait 1\ndump\n' >"$work/game/german.txt"
island-survival --headless --seed 1 --store "$work/game/german.dat" --lang de --script "$work/game/german.txt" \
  >"$work/game/german" 2>"$work/game/german_err" || fail "the German start did not end well"
grep -q 'Skip_Label .*text="Weiter"' "$work/game/german" \
  || fail "the installed game does not speak German: $(grep -i catalogue "$work/game/german_err")"
say "speaks German from its installed catalogue"

# ---------------------------------------------------------------- remove
if [ -n "$installed" ]; then
  installed=""
  with_dpkg --purge "$package" || fail "dpkg could not remove the package"
  ! dpkg-query --show --showformat='${Status}' "$package" 2>/dev/null | grep -q installed \
    || fail "the package is still installed"
  while read -r file; do
    [ ! -e "$file" ] || fail "$file is left after the package was removed"
  done <"$work/files"
  say "installed, played from PATH and purged cleanly"
fi
say "passed"
