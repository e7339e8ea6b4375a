#!/usr/bin/env bash
# Fails when a C++ file of the repository is off .clang-format, a Python file off black (its
# settings in pyproject.toml) or a JavaScript file breaks a rule of eslint (eslint.config.js; the
# version pinned in package.json, installed into node_modules), naming each; scripts/test.sh
# runs it first. To mend them all (eslint mends what it can):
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
npm ci --no-audit --no-fund --loglevel=error >/dev/null
if [ $fix = yes ]; then
  clang-format -i "${cpp[@]}"
  black --quiet "${py[@]}"
  node_modules/.bin/eslint --fix .
  exit 0
fi
status=0
clang-format --dry-run -Werror "${cpp[@]}" || status=1
black --check "${py[@]}" || status=1
node_modules/.bin/eslint . || status=1
if [ $status -ne 0 ]; then
  echo "check-format: the files above are off their format; ./scripts/check-format.sh --fix" >&2
fi
exit $status
