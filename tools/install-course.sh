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
# (never moved) all together, so that a roster and its records stay one set,
# and only into a folder whose data files are all absent: an entry of any
# kind, a link to a share included, is a record and is never written over
# or through.
marker="$folder/.records-offered"
records_in() {  # the data files in folder $1, names in any case, any kind
  find "$1" -mindepth 1 -maxdepth 1 -iregex '.*/\(students\|records\|diag\)\.dat'
}
carry_over() {
  mapfile -t old < <(find "$build" -mindepth 1 -maxdepth 1 -type f \
    -iregex '.*/\(students\|records\|diag\)\.dat')
  [ ${#old[@]} -gt 0 ] || return 0
  local copied=() f name tmp
  for f in "${old[@]}"; do
    name=$(basename "$f")
    tmp=$(mktemp "$folder/.$name.XXXXXX")
    cp -p "$f" "$tmp"
    # A hard link never replaces an existing name, so a file or link that
    # appeared meanwhile stays as it is.
    if ln "$tmp" "$folder/$name" 2>/dev/null; then
      copied+=("$name")
    elif [ ! -e "$folder/$name" ] && [ ! -L "$folder/$name" ] && mv -n "$tmp" "$folder/$name"; then
      copied+=("$name")  # a file system without hard links
    else
      echo "$folder/$name exists; the one in $build was not copied." >&2
    fi
    rm -f "$tmp"
  done
  if [ ${#copied[@]} -gt 0 ]; then
    echo "The records kept in $build (${copied[*]}) were copied into $folder, where they stay" \
      "from now on."
  fi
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
