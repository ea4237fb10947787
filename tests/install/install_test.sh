#!/usr/bin/env bash
# install_test.sh SOURCE BUILD: the program built in BUILD, installed by
# ./run's install step and by `cmake --install`, starts from its own folder,
# keeps its records there byte for byte across rebuilds and cleaning, and
# writes new ones there.
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
same() {  # same FILE EXPECTED WHAT
  cmp -s "$1" "$2" || fail "$3"
}

# Starts the program in folder $1 headless: it answers its start windows at
# once (the login skipped) and ends when the menu is up.
start() {
  if ! GEO_BENCH_QUIT_AT_MENU=1 QT_QPA_PLATFORM=offscreen timeout 60 "$1/plane-geometry" \
    </dev/null >"$tmp/started.log" 2>&1; then
    cat "$tmp/started.log" >&2
    fail "the program in $1 did not start and reach its menu"
  fi
}

# A build folder as a rebuild from an empty build/ leaves it, as far as the
# install needs: the install script of this build, which names the built
# program by its full path.
new_build() {
  rm -rf "$1"
  mkdir -p "$1"
  cp "$build/cmake_install.cmake" "$1/"
}

# A term of records: two students, their records, and a last record cut
# short by a crash, which nothing may mend or remove either.
mkdir -p "$tmp/kept"
printf '%-21s%-2s99' Ann 1 Bob 2 >"$tmp/kept/STUDENTS.DAT"
printf '%s' Q599010105260102005004007 Q599020105260301006006009 Q599010105260 \
  >"$tmp/kept/RECORDS.DAT"

# --- ./run's install: the records survive rm -rf build and git clean -xdf.
project=$tmp/project
course=$project/course
mkdir -p "$project"
printf '/build*/\n/course/\n' >"$project/.gitignore"
git init -q "$project" 2>/dev/null || true
new_build "$project/build"
mkdir -p "$course"
cp -p "$tmp/kept/"*.DAT "$course/"
printf 'an older program' >"$course/plane-geometry"
chmod +x "$course/plane-geometry"
# cmake --install keeps a copy no older than the build's, to the second: an
# older program dated now could pass for the one just linked.
touch -d '2000-01-01 00:00' "$course/plane-geometry"

"$src/tools/install-course.sh" "$project/build" "$course"
same "$course/plane-geometry" "$build/plane-geometry" "./run's install did not replace the older program"
start "$course"
for f in STUDENTS.DAT RECORDS.DAT; do
  same "$course/$f" "$tmp/kept/$f" "$f changed at the install and the start"
done

# Nothing changed: the program is left as it is.
before=$(stat -c '%i %Y' "$course/plane-geometry")
"$src/tools/install-course.sh" "$project/build" "$course"
[ "$(stat -c '%i %Y' "$course/plane-geometry")" = "$before" ] ||
  fail "an install with nothing changed wrote the program again"

rm -rf "$project/build"
if command -v git >/dev/null && git -C "$project" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$project" clean -xdfq
fi
new_build "$project/build"
"$src/tools/install-course.sh" "$project/build" "$course"
start "$course"
for f in STUDENTS.DAT RECORDS.DAT; do
  same "$course/$f" "$tmp/kept/$f" "$f did not survive a rebuild from an empty build/"
done

# --- Records an earlier ./run kept in build/ go with it into a new folder,
# copied; a folder that holds records already takes none of them.
old=$tmp/old
new_build "$old/build"
cp -p "$tmp/kept/"*.DAT "$old/build/"
"$src/tools/install-course.sh" "$old/build" "$old/course" >/dev/null
for f in STUDENTS.DAT RECORDS.DAT; do
  same "$old/course/$f" "$tmp/kept/$f" "$f was not carried over from build/"
  same "$old/build/$f" "$tmp/kept/$f" "$f in build/ changed when carried over"
done
mkdir -p "$old/own"
printf '%-21s%-2s99' Cy 1 >"$old/own/students.dat"
"$src/tools/install-course.sh" "$old/build" "$old/own" >/dev/null
[ "$(ls "$old/own")" = "$(printf 'plane-geometry\nstudents.dat')" ] ||
  fail "records of build/ were mixed into a folder with a roster of its own: $(ls "$old/own")"

# Records deleted after the first install (a new term) stay deleted.
rm "$old/course/"*.DAT
"$src/tools/install-course.sh" "$old/build" "$old/course" >/dev/null
[ -z "$(find "$old/course" -maxdepth 1 -iname '*.dat')" ] ||
  fail "records deleted in the folder came back from build/: $(ls "$old/course")"
# Either guard alone keeps them deleted: the mark (the program removed as
# well), or the program (installed before the mark was kept).
for guard in .records-offered plane-geometry; do
  alone=$old/only-${guard#.}
  mkdir -p "$alone"
  cp -p "$old/course/$guard" "$alone/"
  "$src/tools/install-course.sh" "$old/build" "$alone" >/dev/null
  [ -z "$(find "$alone" -maxdepth 1 -iname '*.dat')" ] ||
    fail "$guard alone: records deleted in the folder came back from build/: $(ls -A "$alone")"
done

# Records kept through links (to a share, say) are records: nothing of
# build/ is written over them or through them, whether the link's target is
# there or not (yet).
printf '%-21s%-2s99' Dee 1 >"$tmp/newer-roster"
printf '%s' Q599010112260102005005003 >"$tmp/newer-records"
for kind in linked dangling; do
  share=$tmp/share-$kind
  mkdir -p "$share" "$old/$kind"
  if [ $kind = linked ]; then
    cp -p "$tmp/newer-roster" "$share/STUDENTS.DAT"
    cp -p "$tmp/newer-records" "$share/RECORDS.DAT"
  fi
  for f in STUDENTS.DAT RECORDS.DAT; do ln -s "$share/$f" "$old/$kind/$f"; done
  "$src/tools/install-course.sh" "$old/build" "$old/$kind" >/dev/null
  for f in STUDENTS.DAT RECORDS.DAT; do
    [ -L "$old/$kind/$f" ] || fail "$kind: $f is no longer a link"
  done
  if [ $kind = linked ]; then
    same "$share/STUDENTS.DAT" "$tmp/newer-roster" "linked: build/'s roster was written through the link"
    same "$share/RECORDS.DAT" "$tmp/newer-records" "linked: build/'s records were written through the link"
  elif [ -n "$(ls -A "$share")" ]; then
    fail "dangling: build/'s records were written through the links: $(ls -A "$share")"
  fi
  [ -z "$(find "$old/$kind" -maxdepth 1 -iname '*.dat' ! -type l)" ] ||
    fail "$kind: records of build/ were mixed in: $(ls "$old/$kind")"
done

# --- The carry-over is all or nothing. A copy that fails mid-set (a full
# disk), or a name that another program takes while the set is put in place,
# leaves the folder as it was, with no mark: the install stops with a word
# on what failed, and the next one offers the whole set again; a name taken
# stays, and the install says to move it aside first. The shims in a case's
# folder go first on PATH and count their calls (across both installs of
# the case); each goes wrong at its second call.
mkdir -p "$tmp/set" "$tmp/shims/full-disk" "$tmp/shims/taken" "$tmp/shims/no-links" \
  "$tmp/shims/mv-race"
cp -p "$tmp/kept/"*.DAT "$tmp/set/"
printf '%-21s%s' Ann 0102030405 >"$tmp/set/Diag.dat"
cat >"$tmp/shims/full-disk/cp" <<'EOF'
#!/usr/bin/env bash
# The disk fills up at the second copy, part of the file written.
PATH=${PATH#*:}
echo >>"${0%/*}/../calls"
if [ "$(wc -l <"${0%/*}/../calls")" -eq 2 ]; then
  head -c 7 "${@: -2:1}" >"${@: -1}"
  echo "cp: error writing '${@: -1}': No space left on device" >&2
  exit 1
fi
exec cp "$@"
EOF
cat >"$tmp/shims/take" <<'EOF'
#!/usr/bin/env bash
# take NAME: at the second call, another program puts at NAME what $TAKE
# says: a link to its share, not mounted yet (link), a folder (folder), or
# a link to a folder (folder-link). NAME is noted in took.
here=${0%/*}
echo >>"$here/calls"
[ "$(wc -l <"$here/calls")" -eq 2 ] || exit 0
case $TAKE in
  link) ln -s /nonexistent/share/record "$1" ;;
  folder) mkdir "$1" ;;
  folder-link) ln -s "$(mktemp -d "$here/elsewhere.XXXXXX")" "$1" ;;
esac
printf '%s' "$1" >"$here/took"
EOF
cat >"$tmp/shims/taken/ln" <<'EOF'
#!/usr/bin/env bash
# Another program takes the second name just before it is linked; in
# no-links/, on a file system without hard links.
PATH=${PATH#*:}
"${0%/*}/../take" "${@: -1}"
if [ "$(basename "${0%/*}")" = no-links ]; then
  echo "ln: failed to create hard link '${@: -1}': Operation not permitted" >&2
  exit 1
fi
exec ln "$@"
EOF
cp "$tmp/shims/taken/ln" "$tmp/shims/no-links/ln"
cat >"$tmp/shims/mv-race/ln" <<'EOF'
#!/usr/bin/env bash
# A file system without hard links.
echo "ln: failed to create hard link '${@: -1}': Operation not permitted" >&2
exit 1
EOF
cat >"$tmp/shims/mv-race/mv" <<'EOF'
#!/usr/bin/env bash
# Another program takes the second name between the install's look at it and
# its mv -n, which then moves nothing and succeeds all the same.
PATH=${PATH#*:}
"${0%/*}/../take" "${@: -1}"
exec mv "$@"
EOF
chmod +x "$tmp/shims/take" "$tmp/shims/"*/*
shimmed() {  # shimmed SHIMS COMMAND...: COMMAND with those shims (- for none)
  if [ "$1" = - ]; then
    "${@:2}"
  else
    PATH=$tmp/shims/$1:$PATH "${@:2}"
  fi
}
as_taken() {  # as_taken NAME KIND: NAME holds what the take shim put there, and nothing more
  case $2 in
    link) [ "$(readlink "$1")" = /nonexistent/share/record ] ;;
    folder) [ -d "$1" ] && [ ! -L "$1" ] && [ -z "$(ls -A "$1")" ] ;;
    folder-link) [ -L "$1" ] && [ -d "$1" ] && [ -z "$(ls -A "$1/")" ] ;;
    *) false ;;
  esac
}
# case (its shims), what another program puts at the name (- for nothing),
# shims of the next install
while read -r case take next <&3; do
  dir=$tmp/carry-$case-$take
  new_build "$dir/build"
  cp -p "$tmp/set/"* "$dir/build/"
  mkdir -p "$dir/course"
  rm -f "$tmp/shims/calls" "$tmp/shims/took"
  export TAKE=$take
  if shimmed "$case" "$src/tools/install-course.sh" "$dir/build" "$dir/course" \
    >/dev/null 2>"$tmp/failed.log"; then
    fail "$case, $take: the install went on after the carry-over failed"
  fi
  grep -q "$dir/build/[A-Za-z]*\.\(DAT\|dat\).*nothing .* was carried over" "$tmp/failed.log" ||
    fail "$case, $take: the install did not say what failed: $(cat "$tmp/failed.log")"
  taken=$(cat "$tmp/shims/took" 2>/dev/null || true)
  left=$(find "$dir/course" -mindepth 1 -maxdepth 1 ! -path "$taken")
  [ -z "$left" ] || fail "$case, $take: a failed carry-over left $left"
  if [ "$take" = - ]; then
    grep -q "the next ./run offers them again" "$tmp/failed.log" ||
      fail "$case: the install did not say that the next ./run offers the records again"
  else
    as_taken "$taken" "$take" ||
      fail "$case, $take: the name another program took was not left as it was: $(ls -lAR "$dir")"
    # No promise that would not hold: while the name taken stays, no install
    # offers the records, so the install says what is in the way.
    ! grep -q "the next ./run offers them again" "$tmp/failed.log" ||
      fail "$case, $take: the install promised what the next ./run does not do"
    grep -q "move $taken aside before the next ./run" "$tmp/failed.log" ||
      fail "$case, $take: the install did not say what is in the way: $(cat "$tmp/failed.log")"
    cp -a "$dir/course" "$dir/left-as-is"
    shimmed "$next" "$src/tools/install-course.sh" "$dir/build" "$dir/left-as-is" >/dev/null ||
      fail "$case, $take: an install with the name still taken failed"
    [ -e "$dir/left-as-is/.records-offered" ] &&
      [ -z "$(find "$dir/left-as-is" -maxdepth 1 -iname '*.dat' -type f)" ] &&
      as_taken "$dir/left-as-is/${taken##*/}" "$take" ||
      fail "$case, $take: with the name still taken, the records were carried over after all"
    [ -z "$taken" ] || rm -rf -- "$taken"
  fi

  # Once that name is free again, the next install offers the whole set.
  shimmed "$next" "$src/tools/install-course.sh" "$dir/build" "$dir/course" >/dev/null ||
    fail "$case, $take: the install after the failed one failed as well"
  for f in STUDENTS.DAT RECORDS.DAT Diag.dat; do
    same "$dir/course/$f" "$tmp/set/$f" "$case, $take: $f was not carried over at the install after the failed one"
    same "$dir/build/$f" "$tmp/set/$f" "$case, $take: $f in build/ changed when carried over"
  done
  [ -e "$dir/course/.records-offered" ] ||
    fail "$case, $take: the install that carried the set over did not mark it offered"
  left=$(find "$dir/course" -mindepth 1 -name '.*' ! -name .records-offered)
  [ -z "$left" ] || fail "$case, $take: the carry-over left $left"
done 3<<'EOF'
full-disk -           -
taken     link        -
no-links  link        no-links
mv-race   link        mv-race
taken     folder      -
taken     folder-link -
mv-race   folder      mv-race
mv-race   folder-link mv-race
EOF
unset TAKE

# --- cmake --install into a new prefix: the program alone, started from
# there, makes its roster there.
prefix=$tmp/opt/course
cmake --install "$build" --prefix "$prefix" >/dev/null
[ "$(ls -A "$prefix")" = "plane-geometry" ] ||
  fail "the install put more than the program into the prefix: $(ls -A "$prefix")"
start "$prefix"
[ -f "$prefix/STUDENTS.DAT" ] || fail "the installed program did not make STUDENTS.DAT in its folder"

exit $((failures > 0))
