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

# An earlier ./run started the program in BUILD, so its records are there.
# They are copied (never moved) into a folder that holds no records yet, all
# together, so that a roster and its records stay one set.
records_in() {  # the data files in folder $1, names in any case
  find "$1" -maxdepth 1 -type f -iregex '.*/\(students\|records\|diag\)\.dat'
}
if [ -z "$(records_in "$folder")" ]; then
  mapfile -t old < <(records_in "$build")
  if [ ${#old[@]} -gt 0 ]; then
    cp -p "${old[@]}" "$folder"/
    echo "The records kept in $build were copied into $folder, where they stay from now on."
  fi
fi

cmake --install "$build" --prefix "$folder" >/dev/null
