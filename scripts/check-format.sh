#!/usr/bin/env bash
# Fails when a C++ file of the repository is off .clang-format or a Python file off black (its
# settings in pyproject.toml), naming each; scripts/test.sh runs it first. To mend them all:
#   ./scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
fix=no
case "${1:-}" in
  "") ;;
  --fix) fix=yes ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
# Files in the repository and new ones not yet added, without what .gitignore leaves out.
mapfile -t cpp < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
mapfile -t py < <(git ls-files --cached --others --exclude-standard -- '*.py')
if [ $fix = yes ]; then
  clang-format -i "${cpp[@]}"
  black --quiet "${py[@]}"
  exit 0
fi
status=0
clang-format --dry-run -Werror "${cpp[@]}" || status=1
black --check "${py[@]}" || status=1
if [ $status -ne 0 ]; then
  echo "check-format: the files above are off their format; ./scripts/check-format.sh --fix" >&2
fi
exit $status
