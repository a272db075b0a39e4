#!/bin/bash
# A sweep as a Slurm job array: one shard per array task, each on the cores
# Slurm gives it. Submit from the folder the files should go to:
#
#   jobid=$(sbatch --parsable docs/examples/sweep-slurm.sbatch)
#   sbatch --dependency=afterok:"$jobid" --wrap \
#       'for k in $(seq 16); do cat shards/$k.variants.csv.zst; done > variants.csv.zst'
#
# The second job runs only once every task has ended well, and concatenates
# the shards in order; zstd -d (or zstdcat) gives the whole CSV back.
#SBATCH --job-name=gridvale-sweep
#SBATCH --array=1-16
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=8
#SBATCH --time=01:00:00
#SBATCH --output=shards/%A_%a.log
# Slurm opens the log before the script runs: create shards/ before
# submitting (mkdir -p shards).
#SBATCH --requeue

set -euo pipefail
# Array tasks 1..N: shard K of N is task K, whatever the array's size.
shard="${SLURM_ARRAY_TASK_ID}/${SLURM_ARRAY_TASK_COUNT}"
# A task that is requeued writes its file again; the file is replaced whole,
# so a shard's file is either absent, the old one, or complete.
exec gridvale sweep --edit W2=60 --norm fsi=0.8:1.6 \
    --vary W3=1:6:1 --vary W5=4:8:0.01 --vary N2=30:90:1 \
    --threads "${SLURM_CPUS_PER_TASK}" --shard "$shard" \
    --out "shards/${SLURM_ARRAY_TASK_ID}.variants.csv.zst"
