#!/usr/bin/env bash
# Runs each case of a test program in a process of its own, one after another,
# as the suite runs them (one CTest test a case): a case never meets what an
# earlier one left in the process. Fails when any case fails.
#   bvAPPEachCaseApart.sh PROGRAM [ARGUMENT...]
set -u
program=$1
shift
cases=$("$program" --gtest_list_tests | awk '
  /^[^ ]/ { suite = $1; next }
  /^  [^ ]/ { print suite $1 }') || { echo "cannot list the cases of $program" >&2; exit 1; }
failed=()
for name in $cases; do
  "$program" --gtest_filter="$name" "$@" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  printf 'failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
