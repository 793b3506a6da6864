#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them all at once, each for SECONDS (default
# 60) on its seed corpus: fuzz.sh [SECONDS]. A crash, leak or hang fails it and leaves the
# input in build/fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
dir="$root/build/fuzz"
"$root/scripts/setup.sh" clang libclang-rt-14-dev
# -O1 with line tables only: two thirds of the build time of -O2 -g, still fast to fuzz and
# symbolized where a crash is reported.
CC=clang CXX=clang++ "$root/scripts/build.sh" "$dir" -DZUV_FUZZ=ON -DZUV_TESTS=OFF -DZUV_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only"

# Seeds per target: its own corpus and the shipped files of the same kind.
declare -A seeds=(
  [ContentReaderFuzz]="$root/fuzz/corpus/ContentReaderFuzz $root/content/scenes $root/tests/content/scenes"
  [SettingsRecordFuzz]="$root/fuzz/corpus/SettingsRecordFuzz"
  [SessionScriptFuzz]="$root/content/sessions $root/tests/content/sessions"
  [TextTableJsonFuzz]="$root/fuzz/corpus/TextTableJsonFuzz $root/content/resources/LanguageText"
  [TextTableXmlFuzz]="$root/fuzz/corpus/TextTableXmlFuzz $root/tests/content/tables"
  [TextTableCsvFuzz]="$root/fuzz/corpus/TextTableCsvFuzz $root/tests/content/tables"
  [RemoteValuesFuzz]="$root/fuzz/corpus/RemoteValuesFuzz $root/content/streaming"
  [StorePageFuzz]="$root/fuzz/corpus/StorePageFuzz"
  [StoreRecordFuzz]="$root/fuzz/corpus/StoreRecordFuzz"
  [RaceRunFuzz]="$root/fuzz/corpus/RaceRunFuzz"
  [SoundClipFuzz]="$root/fuzz/corpus/SoundClipFuzz $root/content/resources/Sounds/NonLanguage"
)
mkdir -p "$dir/artifacts" "$dir/logs"
# Leaks of the system libraries themselves are listed there, each with why.
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
pids=()
for target in "${!seeds[@]}"; do
  work="$(mktemp -d)"  # new inputs go here; the seed folders stay as they are
  dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=("-dict=$root/fuzz/$target.dict")
  # Long inputs reach deep nesting; a slow input counts as a hang.
  # shellcheck disable=SC2086
  "$dir/fuzz/$target" -max_total_time="$seconds" -max_len=262144 -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/$target-" "${dict[@]}" "$work" ${seeds[$target]} \
    > "$dir/logs/$target.log" 2>&1 &
  pids+=("$!:$target")
done
failed=0
for entry in "${pids[@]}"; do
  pid="${entry%%:*}" target="${entry#*:}"
  if wait "$pid"; then
    echo "$target: $(grep -a -m1 'stat::number_of_executed_units' "$dir/logs/$target.log" | awk '{print $2}') runs," \
      "$(grep -a -m1 'stat::average_exec_per_sec' "$dir/logs/$target.log" | awk '{print $2}') exec/s, no crash"
  else
    failed=1
    echo "$target FAILED:"
    tail -n 60 "$dir/logs/$target.log"
  fi
done
exit "$failed"
