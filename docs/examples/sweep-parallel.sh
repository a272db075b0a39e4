#!/bin/sh
# Runs a sweep as N shards with GNU parallel and puts the shards' files
# together in order: the result is byte for byte the file one run writes,
# or for a .csv.zst name a file that decompresses to it.
#
# Usage: docs/examples/sweep-parallel.sh N OUT [SWEEP OPTION]...
#   N      number of shards
#   OUT    the file to write, ending in .csv or .csv.zst; the shards' files
#          are kept in OUT.shards/ (a shard that is run again replaces its
#          file whole)
#   GRIDVALE, when set, names the program (gridvale unless set).
#   PARALLEL_JOBS, when set, is how many shards run at once (every core
#          unless set); give each --threads to match.
#
# Example: docs/examples/sweep-parallel.sh 4 variants.csv.zst \
#              --vary W3=1:6:1 --vary W5=4:8:0.01 --threads 2
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 N OUT [SWEEP OPTION]..." >&2
    exit 2
fi
n=$1
out=$2
shift 2
gridvale=${GRIDVALE:-gridvale}
shards=$out.shards
name=$(basename -- "$out")
mkdir -p -- "$shards"

# -q passes each option to the program as it is, whatever it holds; a shard
# that fails is tried again, and a second failure stops the others.
seq "$n" | parallel --will-cite -q --jobs "${PARALLEL_JOBS:-100%}" --retries 2 --halt now,fail=1 \
    "$gridvale" sweep "$@" --shard "{}/$n" --out "$shards/{}.$name"

# In shard order (not the shell's sorted order, where 10 comes before 2).
k=1
while [ "$k" -le "$n" ]; do
    cat -- "$shards/$k.$name"
    k=$((k + 1))
done >"$out.joining"
mv -- "$out.joining" "$out"
