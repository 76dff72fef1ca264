#!/usr/bin/env bash
# run_fuzz.sh TARGET SEEDS CORPUS SECONDS: runs a fuzz target for SECONDS on a fresh
# copy of the seeds; a finding fails the run and leaves its input in CORPUS/../.
set -euo pipefail
target=$1 seeds=$2 corpus=$3 seconds=$4
rm -rf "$corpus" && mkdir -p "$corpus" && cp -r "$seeds"/. "$corpus"/
cd "$(dirname "$corpus")"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 "$corpus"
