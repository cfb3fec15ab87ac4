#!/usr/bin/env bash
# The end-to-end runner fails a scenario that bash cannot read or that
# defines no scenario(): either would otherwise run no step and pass.
#
#   runner_test.sh <run_scenario.sh>
set -uo pipefail
runner="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

printf 'scenario() {\n  shot 0-start\n' >"$dir/unclosed.sh"
printf 'senario() {\n  shot 0-start\n}\n' >"$dir/misnamed.sh"

failures=0
for case in unclosed:"could not read" misnamed:"defines no scenario()"; do
  name="${case%%:*}" want="${case#*:}"
  # The editor is never reached: a run that gets that far has gone wrong.
  out="$("$runner" "$dir/$name.sh" /bin/false /bin/false "$dir/shots-$name" "$dir" 2>&1)"
  status=$?
  if [ "$status" -ne 1 ] || ! grep -qF "$want" <<<"$out"; then
    echo "$name: expected status 1 and \"$want\", got status $status:"
    echo "$out" | tail -n 5
    failures=$((failures + 1))
  else
    echo "$name: failed as it should"
  fi
done
exit "$failures"
