#!/usr/bin/env bash
# install-course.sh BUILD FOLDER: installs the program built in BUILD into
# FOLDER, the program's own folder, where it keeps its records. Only the
# program is replaced (and only when it changed); the records in FOLDER are
# never touched.
set -euo pipefail
build=$1
folder=$2
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

# `git clean -xdf` removes ignored folders but leaves a repository of its
# own (only a second -f removes that): an empty one keeps the records safe.
if [ ! -e "$folder/.git" ] && command -v git >/dev/null &&
  git -C "$folder/.." rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git init -q "$folder" || echo "$folder is not kept from git clean -xdf." >&2
fi

# An earlier ./run started the program in BUILD, so its records may be
# there. They are offered once, at the first install into FOLDER: records
# deleted there later (a new term) must not come back. They are copied
# (never moved), all or none, so that a roster and its records stay one set,
# and only into a folder whose data files are all absent: an entry of any
# kind, a link to a share included, is a record and is never written over
# or through.
marker="$folder/.records-offered"
records_in() {  # the data files in folder $1, names in any case, any kind
  find "$1" -mindepth 1 -maxdepth 1 -iregex '.*/\(students\|records\|diag\)\.dat'
}
# Until the whole set is in place, leaving (a failure, or a signal) takes
# back what this run made in FOLDER: a part of the set there would count as
# records of its own, and the rest would never be offered.
temps=() placed=()
undo_carry_over() {
  rm -f -- "${placed[@]}" "${temps[@]}"
}
give_up() {  # give_up WHAT [IN_THE_WAY]: WHAT failed, IN_THE_WAY a data file that stays
  if [ $# -gt 1 ]; then
    # A data file there counts as the folder's own records: the next install
    # that finds it marks build/'s as offered, for good.
    echo "$1: nothing of the records kept in $build was carried over into $folder." \
      "A ./run that finds $2 there takes it as the folder's own records and never offers" \
      "those of $build again: to have them carried over, move $2 aside before the next ./run." >&2
  else
    echo "$1: nothing of the records kept in $build was carried over into $folder;" \
      "the next ./run offers them again." >&2
  fi
  exit 1
}
carry_over() {
  local old=() f name tmp i
  mapfile -t old < <(find "$build" -mindepth 1 -maxdepth 1 -type f \
    -iregex '.*/\(students\|records\|diag\)\.dat')
  [ ${#old[@]} -gt 0 ] || return 0
  trap undo_carry_over EXIT
  # Every file is copied before any is put in place. Each step is checked
  # here, so that a failure says what failed, even where errexit is off.
  for f in "${old[@]}"; do
    name=$(basename "$f")
    tmp=$(mktemp "$folder/.$name.XXXXXX") || give_up "Copying $f failed"
    temps+=("$tmp")
    cp -p "$f" "$tmp" || give_up "Copying $f failed"
  done
  for i in "${!old[@]}"; do
    name=$(basename "${old[i]}")
    tmp=${temps[i]}
    # A hard link never replaces an existing name, so a file or link that
    # appeared meanwhile stays as it is; -T (here and for mv) so that a
    # folder, or a link to one, is such a name too and not a place to put
    # the records in.
    if ln -T "$tmp" "$folder/$name" 2>/dev/null; then
      placed+=("$folder/$name")
    elif [ ! -e "$folder/$name" ] && [ ! -L "$folder/$name" ] &&
      mv -nT "$tmp" "$folder/$name" && [ ! -e "$tmp" ]; then
      # A file system without hard links. mv -n that finds the name taken
      # moves nothing and still succeeds: the temporary left tells.
      placed+=("$folder/$name")
    elif [ -e "$folder/$name" ] || [ -L "$folder/$name" ]; then
      give_up "$folder/$name appeared meanwhile, so $build/$name was not copied" "$folder/$name"
    else
      give_up "Putting $build/$name in place as $folder/$name failed"
    fi
  done
  trap - EXIT
  rm -f -- "${temps[@]}"
  echo "The records kept in $build (${old[*]##*/}) were copied into $folder, where they stay" \
    "from now on."
}
if [ ! -e "$marker" ]; then
  # A folder the program was installed into before it kept this mark has
  # had its first install.
  if [ ! -e "$folder/plane-geometry" ] && [ -z "$(records_in "$folder")" ]; then
    carry_over
  fi
  : >"$marker"
fi

cmake --install "$build" --prefix "$folder" >/dev/null
