#!/bin/sh
# The design file's type as a desktop's file dialogs see it, once installed:
# by its name, by its first bytes under any name, and for a file an earlier
# version wrote (its keys in alphabetical order, "cells" first, which the
# notebook type sniffs); and --json's output kept in a file.
# Arguments: the cmake program, the build folder, the program, an old file.
set -eu
cmake=$1 build=$2 gridvale=$3 old=$4

for tool in update-mime-database xdg-mime gio; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gridvale" block --save-design "$work/design.gridvale" >/dev/null
cp "$work/design.gridvale" "$work/design"
cp "$work/design.gridvale" "$work/design.json"
cp "$old" "$work/earlier.gridvale"
"$gridvale" block --json >"$work/state"

failed=0
expect() {
    type=$(xdg-mime query filetype "$work/$1")
    if [ "$type" = "$2" ]; then
        echo "$1: $type"
    else
        echo "FAILED: $1 is taken for '$type', not $2"
        failed=1
    fi
}

# xdg-mime asks gio on GNOME, which reads the shared MIME database; on an
# unknown desktop it asks file(1), which does not.
export XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$work/home"

# Where Gridvale is not installed a design is plain text, not a notebook.
export XDG_DATA_DIRS=/usr/share
expect design.gridvale text/plain
expect design text/plain
expect state text/plain

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
update-mime-database "$work/prefix/share/mime"
export XDG_DATA_DIRS="$work/prefix/share:/usr/share"
for name in design.gridvale design design.json earlier.gridvale; do
    expect "$name" application/x-gridvale-design
done
exit $failed
