#!/usr/bin/env bash
# Checks the layout of the C++ sources (clang-format, .clang-format) and lints
# the JavaScript (ESLint, web/lint/eslint.config.mjs), and that the core's
# folders include only the layers below them (scripts/check-layers.sh).
# Installs what is missing.
#   bash scripts/lint.sh          check both; exit 1 on any finding
#   bash scripts/lint.sh --js     check the JavaScript only
#   bash scripts/lint.sh --fix    rewrite the C++ files in place and let ESLint fix what it can
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(clang-format git)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
bash scripts/install-missing.sh "${packages[@]}"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
(cd web/lint && npm ci --no-audit --no-fund --loglevel=error)
eslint=(web/lint/node_modules/.bin/eslint --config web/lint/eslint.config.mjs --max-warnings 0 web)

if [ "${1:-}" = --fix ]; then
    clang-format -i "${sources[@]}"
    "${eslint[@]}" --fix
elif [ "${1:-}" = --js ]; then
    "${eslint[@]}"
    echo "lint: the JavaScript is clean"
    exit 0
else
    clang-format --dry-run --Werror "${sources[@]}"
    bash scripts/check-layers.sh
    "${eslint[@]}"
fi
echo "lint: ${#sources[@]} C++ files and the JavaScript are clean"
